// Stand-in for the editor's loader: reports ready at the end of the window's load handler,
// unless the page asks it to stay silent.
window.addEventListener('load', function () {
    if (!document.getElementById('test-never-ready'))
        testBridge.ready();
});
