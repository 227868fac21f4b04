/*
 * Starts the children's page editor: injects its stylesheets, then, once the document has
 * loaded, adds the editing functions and tells the design view that the page is ready.
 */
(function () {
    WQKidsEdit.injectAllCSS();
    function start() {
        var zoom = typeof bridge !== "undefined" && bridge.getZoomValue ? bridge.getZoomValue() : 1;
        zoomValue = zoom > 0 ? zoom : 1;
        WqToolBarConstants.toolBarSize = 20;
        try {
            WQKidsEdit.addEditingFunctionality();
        } catch (error) {
            console.log("Error in loading the functionalies ... " + error);
        }
        pageLoaded = true;
        bridge.emitLoadingDone();
        disableImageDragging();
        console.log("loading done ...");
    }
    if (document.readyState === "complete")
        start();
    else
        window.addEventListener("load", start, false);
})();
