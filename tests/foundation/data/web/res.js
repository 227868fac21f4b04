window.resourceScriptRan = true;
