/*
 * Starts the children's page editor: injects its stylesheets, then, once the document has
 * loaded, adds the editing functions and, once they are in place, tells the design view that
 * the page is ready.
 */
/* exported pageScriptStarted */
// Set as the editor starts, on the window's load event: the design view asks once the page
// has loaded, so that a page whose script cannot start is told at once, not waited for.
var pageScriptStarted = false;
(function () {
    WQKidsEdit.injectAllCSS();
    function start() {
        pageScriptStarted = true;
        var zoom = typeof bridge !== "undefined" && bridge.getZoomValue ? bridge.getZoomValue() : 1;
        zoomValue = zoom > 0 ? zoom : 1;
        WqToolBarConstants.toolBarSize = 20;
        var told = false;
        function ready() {
            if (told)
                return;
            told = true;
            pageLoaded = true;
            bridge.emitLoadingDone();
            disableImageDragging();
            console.log("loading done ...");
        }
        // The page is ready once every box is editable, some turns of the event loop later.
        try {
            WQKidsEdit.addEditingFunctionality(ready);
        } catch (error) {
            console.log("Error in loading the functionalies ... " + error);
            ready();
        }
    }
    if (document.readyState === "complete")
        start();
    else
        window.addEventListener("load", start, false);
})();
