// Shows one manga page, or the two pages of a spread, in the inline frames of the manga
// template page: each page is scaled to fit its area and aligned, and the virtual panels
// (quarters or halves of a page) can be zoomed into.

// The program shows pages with these (designview/MangaViewUtils).
/* exported setWritingMode, getPagePathDetails, loadPage, loadTwoPages, disableImageDragging */

var INVALID_PAGE_VALUE = -1;
var LOADED = "loaded";
var LOADING = "loading";
var PAGE_SPREAD_LEFT = "page-spread-left";
var PAGE_SPREAD_RIGHT = "page-spread-right";
var FACING_PAGE_LEFT = "facing-page-left";
var FACING_PAGE_RIGHT = "facing-page-right";
var CENTER = "center";
var MANGA = "manga";
var DEVICE_BORDER = 80;

var currentFrame = "frameTezzik-1";
var deviceW = 0;
var deviceH = 0;
var ltr = 1;
var orientationLock = "unlocked";
var curBasePage = INVALID_PAGE_VALUE;
var curPairedPage = INVALID_PAGE_VALUE;
var oriContentWidth = 0;
var oriContentHeight = 0;
var firstPagePath = "";
var secondPagePath = "";
var writingMode = "horizontal-lr";
var totalPageCount = 1;

var PANEL_ATTRIBUTES = ["data-panelFitZoom", "data-panelLeft", "data-panelTop", "data-panelWidth",
    "data-panelHeight", "data-scrollWidth", "data-scrollHeight", "data-panelTargetId",
    "data-panelType", "data-originalWidth", "data-originalHeight"];

function allFrames() {
    return document.getElementsByTagName("iframe");
}

function frameDocument(frame) {
    try {
        return frame ? frame.contentDocument : null;
    } catch (e) {
        return null;
    }
}

function frameBody(frame) {
    var doc = frameDocument(frame);
    return doc ? doc.body : null;
}

function hasProperty(text, property) {
    return !!text && text.indexOf(property) >= 0;
}

function setWritingMode(mode) {
    writingMode = mode;
}

function getPagePathDetails(firstPath, secondPath) {
    firstPagePath = firstPath;
    secondPagePath = secondPath;
    totalPageCount = firstPath == secondPath ? 1 : 2;
}

function getFrameForPage(page) {
    var frames = allFrames();
    for (var i = 0; i < frames.length; i++) {
        if (frames[i].getAttribute("page") == String(page))
            return frames[i];
    }
    return null;
}

function getFreeFrame() {
    var frames = allFrames();
    for (var i = 0; i < frames.length; i++) {
        var page = Number(frames[i].getAttribute("page"));
        if (page == INVALID_PAGE_VALUE)
            return frames[i];
        if (frames[i].getAttribute("data-frameStatus") == "hidden" && page != curBasePage - 1
            && page != curBasePage && page != curBasePage + 1)
            return frames[i];
    }
    return null;
}

function clearFrameAttributes(frame) {
    if (!frame)
        return;
    for (var i = 0; i < PANEL_ATTRIBUTES.length; i++)
        frame.removeAttribute(PANEL_ATTRIBUTES[i]);
}

function hideFrame(frame) {
    if (!frame)
        return;
    frame.style.width = "0px";
    frame.style.height = "0px";
    frame.setAttribute("data-frameStatus", "hidden");
}

function isTwoPages() {
    return deviceW > deviceH && orientationLock != "landscape"
        && curPairedPage != INVALID_PAGE_VALUE;
}

function prepareBody(body) {
    body.style.setProperty("margin", "0px", "important");
    body.style.border = "none";
    body.style.cssFloat = "none";
}

function alignContent(frame, contentW, contentH, w, h, zoom, alignment) {
    var body = frameBody(frame);
    if (!body)
        return;
    var leftOffset = contentW * zoom < w ? Math.floor((w - contentW * zoom) / (2 * zoom)) : 0;
    var topOffset = contentH * zoom < h ? Math.floor((h - contentH * zoom) / (2 * zoom)) : 0;
    if (hasProperty(alignment, PAGE_SPREAD_LEFT)) {
        body.style.cssFloat = "right";
        body.style.setProperty("margin-top", topOffset + "px", "important");
    } else if (hasProperty(alignment, PAGE_SPREAD_RIGHT)) {
        body.style.setProperty("margin-left", "0px", "important");
        body.style.setProperty("margin-top", topOffset + "px", "important");
    } else {
        body.style.cssFloat = "none";
        body.style.setProperty("margin-left", leftOffset + "px", "important");
        body.style.setProperty("margin-top", topOffset + "px", "important");
    }
}

function fitFrame(frame, w, h) {
    var scroll = document.getElementById("divScroll");
    if (scroll) {
        scroll.style.overflow = "hidden";
        scroll.scrollLeft = 0;
        scroll.scrollTop = 0;
    }
    var body = frameBody(frame);
    if (!body)
        return;
    prepareBody(body);
    frame.style.width = "";
    frame.style.height = "";
    if (body.parentNode && body.parentNode.style)
        body.parentNode.style.overflow = "hidden";
    var images = body.getElementsByTagName("img");
    for (var i = 0; i < images.length; i++) {
        var image = images[i];
        image.style.width = "";
        image.style.height = "";
        image.style.margin = "";
        for (var node = image; node && node != body; node = node.parentNode)
            node.style.setProperty("text-align", "left", "important");
    }
    var contentW, contentH;
    if (!frame.getAttribute("data-originalWidth") || !frame.getAttribute("data-originalHeight")) {
        body.style.zoom = 1;
        if (oriContentWidth != 0 && oriContentHeight != 0) {
            contentW = oriContentWidth;
            contentH = oriContentHeight;
        } else {
            contentW = body.scrollWidth;
            contentH = body.scrollHeight;
        }
    } else {
        contentW = Number(frame.getAttribute("data-originalWidth"));
        contentH = Number(frame.getAttribute("data-originalHeight"));
    }
    if (contentW <= 0 || contentH <= 0)
        return;
    var zoom = Math.min(w / contentW, h / contentH);
    frame.setAttribute("data-fitZoom", zoom);
    body.style.zoom = zoom;
    var alignment = CENTER;
    if (isTwoPages() && frame.getAttribute("data-pageProperty"))
        alignment = frame.getAttribute("data-pageProperty");
    alignContent(frame, contentW, contentH, w, h, zoom, alignment);
    frame.style.width = w + "px";
    frame.style.height = h + "px";
    frame.setAttribute("data-originalWidth", contentW);
    frame.setAttribute("data-originalHeight", contentH);
}

function showFullPage(frame, fit) {
    var frames = allFrames();
    for (var i = 0; i < frames.length; i++) {
        if (frames[i] != frame)
            hideFrame(frames[i]);
    }
    frame.style.position = "absolute";
    frame.style.left = "0px";
    frame.style.top = "0px";
    frame.style.margin = "0px";
    frame.style.border = "none";
    frame.setAttribute("data-frameStatus", "shown");
    if (fit)
        fitFrame(frame, deviceW, deviceH);
}

function placeFrame(frame, side, left, fit) {
    frame.style.position = "absolute";
    frame.style.left = left + "px";
    frame.style.top = "0px";
    frame.setAttribute("side", side);
    frame.setAttribute("data-frameStatus", "shown");
    if (fit)
        fitFrame(frame, deviceW / 2, deviceH);
}

function showTwoPages(first, second, fit) {
    if (!first)
        return;
    if (!second || Number(second.getAttribute("page")) == INVALID_PAGE_VALUE) {
        showFullPage(first, fit);
        return;
    }
    var frames = allFrames();
    for (var i = 0; i < frames.length; i++) {
        if (frames[i] != first && frames[i] != second) {
            hideFrame(frames[i]);
            frames[i].style.left = deviceW + "px";
        }
    }
    var property = first.getAttribute("data-pageProperty");
    var leftFrame, rightFrame;
    if (hasProperty(property, PAGE_SPREAD_LEFT) || hasProperty(property, FACING_PAGE_LEFT)) {
        leftFrame = first;
        rightFrame = second;
    } else if (hasProperty(property, PAGE_SPREAD_RIGHT) || hasProperty(property, FACING_PAGE_RIGHT)) {
        leftFrame = second;
        rightFrame = first;
    } else {
        var lower = Number(first.getAttribute("page")) <= Number(second.getAttribute("page"));
        var earlier = lower ? first : second;
        var later = lower ? second : first;
        leftFrame = ltr == 1 ? earlier : later;
        rightFrame = ltr == 1 ? later : earlier;
    }
    placeFrame(leftFrame, "left", 0, fit);
    placeFrame(rightFrame, "right", Math.floor(deviceW / 2), fit);
}

function adjustToDeviceBorder() {
    var first = getFrameForPage(curBasePage);
    var second = getFrameForPage(curPairedPage);
    if (!first || !second)
        return;
    if (ltr != 1) {
        var swap = first;
        first = second;
        second = swap;
    }
    first.style.left = "";
    first.style.top = "";
    second.style.top = "";
    second.style.left = (deviceW / 2 + DEVICE_BORDER) + "px";
}

function frameLoaded(event) {
    var frame = event.target;
    if (!frame || !frame.getAttribute("src"))
        return;
    var two = isTwoPages();
    fitFrame(frame, two ? deviceW / 2 : deviceW, deviceH);
    var doc = frameDocument(frame);
    if (doc && doc.body) {
        var style = doc.createElement("style");
        style.textContent = "img { margin: 0px !important; padding: 0px !important; }";
        (doc.head || doc.body).appendChild(style);
    }
    frame.setAttribute("data-pageLoadStatus", LOADED);
    if (frame.id == "frameTezzik-2") {
        showTwoPages(getFrameForPage(curBasePage), getFrameForPage(curPairedPage), true);
        adjustToDeviceBorder();
    } else if (frame.id == "frameTezzik-1") {
        frame.style.left = "";
        frame.style.top = "";
    }
}

function startFrameLoad(frame, path) {
    frame.setAttribute("data-pageLoadStatus", LOADING);
    frame.setAttribute("src", "");
    frame.setAttribute("src", path);
}

function loadPage(page, property, w, h, leftToRight, orientation) {
    deviceW = w;
    deviceH = h;
    orientationLock = orientation;
    ltr = leftToRight;
    hideFrame(getFrameForPage(curBasePage));
    curBasePage = page;
    curPairedPage = INVALID_PAGE_VALUE;
    var frame = getFrameForPage(page);
    if (!frame) {
        frame = getFreeFrame();
        if (!frame)
            return;
        clearFrameAttributes(frame);
        frame.setAttribute("data-frameStatus", "shown");
        startFrameLoad(frame, firstPagePath);
        frame.setAttribute("page", page);
        frame.setAttribute("data-pageProperty", property);
        currentFrame = frame.id;
        showFullPage(frame, false);
    } else {
        currentFrame = frame.id;
        frame.setAttribute("data-frameStatus", "shown");
        showFullPage(frame, false);
        if (frame.getAttribute("data-pageLoadStatus") == LOADED)
            fitFrame(frame, deviceW, deviceH);
    }
}

function takeFrameForPage(page, path, property) {
    var frame = getFrameForPage(page);
    if (!frame) {
        frame = getFreeFrame();
        if (!frame)
            return null;
        console.log("LOG: Available frame Id : " + frame.id);
        clearFrameAttributes(frame);
        startFrameLoad(frame, path);
    }
    frame.setAttribute("page", page);
    frame.setAttribute("data-pageProperty", property);
    clearFrameAttributes(frame);
    currentFrame = frame.id;
    frame.setAttribute("data-frameStatus", "shown");
    return frame;
}

function loadTwoPages(firstPage, secondPage, firstProperty, secondProperty, w, h, leftToRight,
    orientation) {
    console.log("loadTwoPages " + firstPage + " " + secondPage + " " + firstProperty + " "
        + secondProperty + " " + w + " " + h + " " + leftToRight + " " + orientation);
    hideFrame(getFrameForPage(curBasePage));
    hideFrame(getFrameForPage(curPairedPage));
    deviceW = w;
    deviceH = h;
    orientationLock = orientation;
    ltr = leftToRight;
    curBasePage = firstPage;
    curPairedPage = secondPage;
    var first = takeFrameForPage(firstPage, firstPagePath, firstProperty);
    var second = takeFrameForPage(secondPage, secondPagePath, secondProperty);
    var frames = [first, second];
    for (var i = 0; i < frames.length; i++) {
        if (frames[i] && frames[i].getAttribute("data-pageLoadStatus") == LOADED)
            fitFrame(frames[i], deviceW / 2, deviceH);
    }
}

function gotoVirtualPanel(page, panel, ratio) {
    clearFrameAttributes(document.getElementById(currentFrame));
    var frame = getFrameForPage(page);
    if (!frame)
        return;
    frame.style.width = "";
    frame.style.height = "";
    currentFrame = frame.id;
    if (totalPageCount == 1)
        showFullPage(frame, true);
    else
        showTwoPages(getFrameForPage(curBasePage), getFrameForPage(curPairedPage), true);
    var body = frameBody(frame);
    if (!body)
        return;
    var contentW = Number(frame.getAttribute("data-originalWidth"));
    var contentH = Number(frame.getAttribute("data-originalHeight"));
    var zoom = Number(frame.getAttribute("data-fitZoom")) * ratio;
    body.style.zoom = zoom;
    frame.style.overflow = "hidden";
    var win = frame.contentWindow;
    var right = body.scrollWidth - body.clientWidth * zoom;
    if (panel == "tl" || panel == "top")
        win.scrollTo(0, 0);
    else if (panel == "tr")
        win.scrollTo(right, 0);
    else if (panel == "bl" || panel == "bottom")
        win.scrollTo(0, deviceH);
    else if (panel == "br")
        win.scrollTo(right, deviceH);
    frame.setAttribute("data-panelFitZoom", zoom);
    frame.setAttribute("data-panelLeft", win.pageXOffset);
    frame.setAttribute("data-panelTop", win.pageYOffset);
    frame.setAttribute("data-panelHeight", contentH * zoom / ratio);
    if ((panel == "tl" || panel == "bl") && !(deviceW < deviceH) && orientationLock != "landscape")
        frame.setAttribute("data-panelWidth", contentW * zoom);
    else
        frame.setAttribute("data-panelWidth", contentW * zoom / ratio);
    if (totalPageCount == 2) {
        frame.style.width = deviceW + "px";
        frame.style.height = deviceH + "px";
        var frames = allFrames();
        for (var i = 0; i < frames.length; i++) {
            if (frames[i] != frame)
                hideFrame(frames[i]);
        }
    }
    prepareBody(body);
    alignContent(frame, contentW, contentH, deviceW, deviceH, zoom, CENTER);
    frame.setAttribute("data-panelType", MANGA);
}

function gotoStandardView() {
    if (totalPageCount == 1) {
        var frame = document.getElementById(currentFrame);
        clearFrameAttributes(frame);
        if (frame && frame.contentWindow)
            frame.contentWindow.scrollTo(0, 0);
        fitFrame(frame, deviceW, deviceH);
        return;
    }
    var frames = allFrames();
    for (var i = 0; i < frames.length; i++) {
        clearFrameAttributes(frames[i]);
        if (frames[i].contentWindow)
            frames[i].contentWindow.scrollTo(0, 0);
    }
    showTwoPages(getFrameForPage(curBasePage), getFrameForPage(curPairedPage), true);
    adjustToDeviceBorder();
}

window.addEventListener("load", function() {
    var frames = allFrames();
    for (var i = 0; i < frames.length; i++) {
        frames[i].addEventListener("load", frameLoaded, false);
        frames[i].setAttribute("data-frameStatus", "hidden");
        frames[i].setAttribute("page", INVALID_PAGE_VALUE);
    }
}, false);

// The pictures of the shown pages cannot be dragged out of the view.
function disableImageDragging() {
    var frames = allFrames();
    for (var i = 0; i < frames.length; i++) {
        var doc = frameDocument(frames[i]);
        if (!doc)
            continue;
        var images = doc.getElementsByTagName("img");
        for (var j = 0; j < images.length; j++)
            images[j].setAttribute("draggable", "false");
    }
}
