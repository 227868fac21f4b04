// The frame page around a page's design (embed-design-frame.html): shows the page's middle
// when it is taller than the view, or, when the program gives one, the place where the
// author was before the same page was loaded again; and a press beside the page leaves the
// element under editing. Bound as listeners: a page under the program's script policy runs
// no handler written into its markup.

// The design view gives keptScrollPosition, where the view stays when the same page is
// loaded again, and calls showPlace should the template have loaded already.
/* exported designFrame, showPlace */

var designFrame;
var keptScrollPosition;

// The viewport's height without the horizontal scroll bar, which the page's width brings:
// the middle is that of the part of the page that can be seen.
function scrollToCenter() {
    var zoomLevel = 1;
    var contentHeight = document.documentElement.scrollHeight;
    var viewportHeight = document.documentElement.clientHeight * zoomLevel;
    if (contentHeight > viewportHeight)
        window.scrollTo(0, (contentHeight - viewportHeight) / 2);
}

function showPlace() {
    if (keptScrollPosition)
        window.scrollTo(keptScrollPosition.x, keptScrollPosition.y);
    else
        scrollToCenter();
}

function initialize() {
    showPlace();
    designFrame = document.getElementById("designFrame");
}

function leaveCurrentElement() {
    var frame = document.getElementById("designFrame");
    var page = frame ? frame.contentWindow : null;
    if (page && page.WQKidsEdit)
        page.WQKidsEdit.resetCurrentEditElement(true);
}

window.addEventListener("load", initialize);
document.addEventListener("mousedown", leaveCurrentElement);
