// Panel-by-panel reading of a manga page in the preview: a double click zooms into the
// quarter (or half) of the page that was clicked and out again, nextPane() and previousPane()
// step through the virtual panels in reading order, and a 30 x 30 indicator shows where.

// manga-preview.html loads manga-template.js before this script.
/* global currentFrame, deviceW, deviceH, ltr, totalPageCount, writingMode, getFrameForPage,
   gotoVirtualPanel, gotoStandardView */
// The preview tab steps with these.
/* exported nextPane, previousPane */

var isZoomed = false;
var currentPage = 1;
var currentPanelString = "start";

var PANEL_RATIO = 1.666;

var PORTRAIT_PANELS = {
    "horizontal-lr": ["start", "tl", "tr", "bl", "br", "start"],
    "horizontal-rl": ["start", "tr", "tl", "br", "bl", "start"],
    "vertical-lr": ["start", "tl", "bl", "tr", "br", "start"],
    "vertical-rl": ["start", "tr", "br", "tl", "bl", "start"]
};
var LANDSCAPE_PANELS = ["start", "tl-tr", "bl-br", "start"];
var SPREAD_PANELS = ["start", "tl-tr", "bl-br", "tl-tr", "bl-br", "start"];
var SPREAD_PAGES = [1, 1, 1, 2, 2, 1];

function setClick(event, page, frameWindow) {
    if (!frameWindow || !frameWindow.document)
        return;
    frameWindow.document.addEventListener("dblclick", function(e) {
        panelDoubleClicked(e, page);
    }, false);
}

function panelDoubleClicked(event, page) {
    var frame = document.getElementById("frameTezzik-" + page);
    if (!frame)
        return;
    var width = parseInt(frame.style.width, 10);
    var height = parseInt(frame.style.height, 10);
    if (!(height >= 500))
        return;
    var x = event.clientX;
    var y = event.clientY;
    var top = y <= height / 2;
    var left = x <= width / 2;
    var name = top ? (left ? "tl" : "tr") : (left ? "bl" : "br");
    console.log("clicked on page " + page + " panel " + name);
    if (!isZoomed)
        enterPanelView(page, name);
    else
        leavePanelView();
}

function frameCorners(frame) {
    var body = frame && frame.contentDocument ? frame.contentDocument.body : null;
    if (!body)
        return null;
    var right = body.scrollWidth - body.clientWidth;
    var bottom = body.scrollHeight - body.clientHeight;
    return { "tl": [0, 0], "tr": [right, 0], "bl": [0, bottom], "br": [right, bottom] };
}

function enterPanelView(page, name) {
    currentPage = page;
    currentPanelString = name;
    drawPanelIndicator();
    if (name == "st") {
        leavePanelView();
        return;
    }
    gotoVirtualPanel(page, name, PANEL_RATIO);
    // First of two steps of the pan towards the top-left corner of the first page.
    var target = getFrameForPage(1);
    var corners = frameCorners(target);
    var active = document.getElementById(currentFrame);
    if (corners && active && active.contentWindow) {
        var from = corners[name] || corners["tl"];
        var distanceX = corners["tl"][0] - from[0];
        var distanceY = corners["tl"][1] - from[1];
        target.setAttribute("transition-srcPage", page);
        target.setAttribute("transition-srcPanel", name);
        target.setAttribute("transition-dstPage", 1);
        target.setAttribute("transition-dstPanel", "");
        target.setAttribute("transition-totalFrames", 2);
        target.setAttribute("transition-distanceX", distanceX);
        target.setAttribute("transition-distanceY", distanceY);
        var win = active.contentWindow;
        var beforeX = win.pageXOffset;
        var beforeY = win.pageYOffset;
        win.scrollBy(parseInt(distanceX / 2, 10), parseInt(distanceY / 2, 10));
        active.setAttribute("data-deltaX", win.pageXOffset - beforeX);
        active.setAttribute("data-deltaY", win.pageYOffset - beforeY);
    }
    var frames = [document.getElementById("frameTezzik-1"), document.getElementById("frameTezzik-2")];
    for (var i = 0; i < frames.length; i++) {
        if (!frames[i])
            continue;
        frames[i].style.left = "";
        frames[i].style.top = "";
        frames[i].style.right = "";
        frames[i].style.bottom = "";
    }
    isZoomed = true;
}

function leavePanelView() {
    currentPage = 1;
    currentPanelString = "";
    gotoStandardView();
    clearPanelIndicator();
    isZoomed = false;
}

function panelProgression() {
    if (totalPageCount == 2)
        return { panels: SPREAD_PANELS, pages: SPREAD_PAGES };
    var panels = deviceW < deviceH ? (PORTRAIT_PANELS[writingMode] || PORTRAIT_PANELS["horizontal-lr"])
                                   : LANDSCAPE_PANELS;
    var pages = [];
    for (var i = 0; i < panels.length; i++)
        pages.push(1);
    return { panels: panels, pages: pages };
}

function nextPane() {
    var progression = panelProgression();
    for (var i = 0; i < progression.panels.length - 1; i++) {
        if (progression.panels[i].indexOf(currentPanelString) >= 0
            && progression.pages[i] == currentPage) {
            enterPanelView(progression.pages[i + 1], progression.panels[i + 1].substring(0, 2));
            return;
        }
    }
}

function previousPane() {
    var progression = panelProgression();
    for (var i = progression.panels.length - 1; i >= 1; i--) {
        if (progression.panels[i].indexOf(currentPanelString) >= 0
            && progression.pages[i] == currentPage) {
            enterPanelView(progression.pages[i - 1], progression.panels[i - 1].substring(0, 2));
            return;
        }
    }
}

function indicatorContext() {
    var canvas = document.getElementById("myCanvas");
    return canvas && canvas.getContext ? canvas.getContext("2d") : null;
}

function drawPanelIndicator() {
    var div = document.getElementById("canvasDiv");
    if (div) {
        div.style.left = (deviceW + 25) + "px";
        div.style.top = (deviceH + 25) + "px";
    }
    var context = indicatorContext();
    if (!context)
        return;
    context.fillStyle = "#FFFFFF";
    context.fillRect(0, 0, 30, 30);
    context.strokeStyle = "#000000";
    context.strokeRect(0, 0, 30, 30);
    context.strokeRect(1, 1, 28, 28);
    context.fillStyle = "#000000";
    var name = currentPanelString;
    var topPanel = name.charAt(0) == "t";
    if (totalPageCount == 1) {
        if (deviceW < deviceH) {
            var corners = { "tl": [0, 0], "tr": [15, 0], "bl": [0, 15], "br": [15, 15] };
            if (corners[name])
                context.fillRect(corners[name][0], corners[name][1], 15, 15);
        } else if (topPanel) {
            context.fillRect(3, 0, 24, 15);
        } else {
            context.fillRect(3, 15, 24, 15);
        }
    } else {
        var leftColumn = (currentPage == 1 && ltr == 1) || (currentPage == 2 && ltr != 1);
        context.fillRect(leftColumn ? 0 : 15, topPanel ? 0 : 15, 15, 15);
    }
}

function clearPanelIndicator() {
    var context = indicatorContext();
    if (context)
        context.clearRect(0, 0, 30, 30);
}

// Each page shown in a frame zooms on a double click. Bound as listeners: the page runs no
// handler written into its markup.
window.addEventListener("load", function() {
    [1, 2].forEach(function(page) {
        var frame = document.getElementById("frameTezzik-" + page);
        if (!frame)
            return;
        frame.addEventListener("load", function(event) {
            setClick(event, page, frame.contentWindow);
        }, false);
    });
}, false);
