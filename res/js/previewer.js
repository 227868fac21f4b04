/*
 * The preview of a page: double clicks open and close the pop-ups of children's pages and
 * show the magnified targets of comic pages, as on a reading device.
 */
function initPreviewRegionMagnifier() {
    $("." + KidsBookConstants.appMrvkMagnifyClass).each(function () {
        injectRegionMagnifier(this, "magnifyRegion", "shrinkRegion");
    });
}

function initPreviewStyles() {
    injectCSS("qrc:/css/css/common.css");
    injectCSS("qrc:/css/css/previewer.css");
}

function initComicBook() {
    $(".fs a." + KidsBookConstants.appMrvkMagnifyClass).each(function () {
        var container = getActiveAreaContainer(this);
        var data = getActiveAreaData(this);
        if (container === null || data === null)
            return;
        var target = $(document.getElementById(data.targetId));
        container.on("dblclick", function () {
            target.addClass("displayblock");
        });
    });
    $("div.target-mag-parent").on("dblclick", function () {
        $(this).removeClass("displayblock");
    });
}

initPreviewRegionMagnifier();
initPreviewStyles();
initComicBook();
