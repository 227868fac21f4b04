/*
 * Help pages: every clicked link is handed to the program through "bridge", which opens it
 * outside the help window. Loaded after common.js and the JSON plug-in (help.js.requires).
 */

function linkHandler(el) {
    if (isUndefined(el))
        return;
    bridge.linkActivated($(el).attr("href"));
}

function initLinks() {
    $("a").each(function () {
        var anchor = this;
        $(anchor).click(function () {
            linkHandler(anchor);
        });
    });
}

$(document).ready(function () {
    initLinks();
});
