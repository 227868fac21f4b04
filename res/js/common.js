/*
 * General functions of the page scripts. Loaded after jQuery, jQuery UI, custom-values.js,
 * messages.js and the two jQuery plug-ins (see common.js.requires).
 */

/* Basics */

function isUndefined(object) {
    return object === undefined || object === null;
}

function isEmpty(text) {
    return isUndefined(text) || text.length === 0;
}

function sprintf(text) {
    if (arguments.length === 0)
        return "";
    var result = String(text);
    for (var i = 1; i < arguments.length; i++) {
        // Spliced by position: "$" in a value is no replacement pattern.
        var placeholder = "#" + i + "#";
        var at = result.indexOf(placeholder);
        if (at >= 0)
            result = result.substring(0, at) + String(arguments[i]) + result.substring(at + placeholder.length);
    }
    return result;
}

// Connects a handler to a signal of a bridge object. An exception that leaves a handler called
// by the native side takes the whole program down with it, so it is caught and logged here.
function connectSignal(signal, handler) {
    if (!signal || !signal.connect)
        return false;
    signal.connect(function () {
        try {
            handler.apply(this, arguments);
        } catch (error) {
            console.log("A page script failed to handle a call of the program: " + error);
        }
    });
    return true;
}

// The markup of an element. A page is an XHTML document, which writes the namespace on an
// element it is asked to write alone; the saved page declares it once, on its root.
function outerMarkup(element) {
    var node = element && element.jquery ? element[0] : element;
    if (!node)
        return "";
    return node.outerHTML.replace(/^(<[^\s\/>]+) xmlns="http:\/\/www\.w3\.org\/1999\/xhtml"/, "$1");
}

// The markup of an element's children, written as outerMarkup writes an element.
function innerMarkup(element) {
    var node = element && element.jquery ? element[0] : element;
    if (!node)
        return "";
    var markup = "";
    for (var child = node.firstChild; child; child = child.nextSibling) {
        if (child.nodeType === Node.ELEMENT_NODE) {
            markup += outerMarkup(child);
        } else {
            var holder = node.cloneNode(false);
            holder.appendChild(child.cloneNode(true));
            markup += holder.innerHTML;
        }
    }
    return markup;
}

// Gives the target copies of the source's children in place of its own.
function copyChildren(source, target) {
    $(target).empty().append($(source).contents().clone());
}

function convertRgbToHex(rgb) {
    if (isUndefined(rgb) || typeof rgb !== "string") {
        console.log("convertrgbtohex is taking null argument");
        return rgb;
    }
    var parts = /^rgb\((\d{1,3}), ?(\d{1,3}), ?(\d{1,3})\)$/.exec(rgb);
    if (!parts)
        return rgb;
    var hex = "#";
    for (var i = 1; i <= 3; i++) {
        var digits = parseInt(parts[i], 10).toString(16).toUpperCase();
        hex += digits.length < 2 ? "0" + digits : digits;
    }
    return hex;
}

function keypressEditHelper(event) {
    if (event.keyCode !== 13 && event.which !== 13)
        return true;
    var selection = window.getSelection();
    if (selection.rangeCount > 0) {
        var range = selection.getRangeAt(0);
        range.deleteContents();
        var lineBreak = document.createElement("br");
        range.insertNode(lineBreak);
        range.setStartAfter(lineBreak);
        range.collapse(true);
        selection.removeAllRanges();
        selection.addRange(range);
    }
    if (event.preventDefault)
        event.preventDefault();
    return false;
}

function disableImageDragging() {
    $("img").attr("draggable", "false");
}

/* Attribute bookkeeping */

function getInjectedAttributesList(element) {
    var text = $(element).attr(CustomAttributes.addedAttributesJson);
    if (isEmpty(text))
        return {};
    try {
        var parsed = JSON.parse(text);
        return typeof parsed === "object" && parsed !== null ? parsed : {};
    } catch (error) {
        return {};
    }
}

function injectAttributes(element, attributes, shouldAdd) {
    if (isUndefined(element) || isUndefined(attributes))
        return;
    if (shouldAdd === undefined)
        shouldAdd = true;
    var $element = $(element);
    var added = getInjectedAttributesList(element);
    for (var name in attributes) {
        if (!attributes.hasOwnProperty(name))
            continue;
        if (shouldAdd)
            $element.attr(name, attributes[name]);
        added[name] = true;
    }
    added[CustomAttributes.addedAttributesJson] = true;
    $element.attr(CustomAttributes.addedAttributesJson, JSON.stringify(added));
}

function injectAttribute(element, name, value) {
    var attributes = {};
    attributes[name] = value;
    injectAttributes(element, attributes, true);
}

/* Ids */

function getNonExistingId(prefix) {
    var candidate = isUndefined(prefix) ? "" : String(prefix);
    for (var tries = 0; tries < 4; tries++) {
        if (!document.getElementById(candidate))
            return candidate;
        candidate += "-" + new Date().getTime();
    }
    return candidate;
}

function getNewAnchorId(ordinal) {
    return getNonExistingId(mrvkIdPrefix + "anchor-" + ordinal);
}

/* Events and links */

function isEventPresent(element, eventType, namespace) {
    if (isUndefined(element))
        return false;
    var events = $._data($(element).get(0), "events");
    if (isUndefined(events) || isUndefined(events[eventType]))
        return false;
    for (var i = 0; i < events[eventType].length; i++) {
        if (events[eventType][i].namespace === namespace)
            return true;
    }
    return false;
}

function createLinkTag(href) {
    var link = document.createElement("link");
    link.setAttribute("rel", "stylesheet");
    link.setAttribute("type", "text/css");
    link.setAttribute("href", href);
    return link;
}

function injectCSS(href) {
    var link = createLinkTag(href);
    document.getElementsByTagName("head")[0].appendChild(link);
    return link;
}

function getCSSPath(styleSheet) {
    if (isUndefined(styleSheet) || isUndefined(styleSheet.ownerNode))
        return "";
    var href = styleSheet.ownerNode.getAttribute("href");
    return isUndefined(href) ? "" : href;
}

// The design views ask for these when they save a page.
/* exported getStyleSheetPaths */
function getStyleSheetPaths() {
    var paths = [];
    $("link[rel='stylesheet'][href]").each(function () {
        if (!$(this).hasClass(CustomTagClasses.injectedStyle))
            paths.push($(this).attr("href"));
    });
    return paths;
}

/* The url()s of stylesheet text, read as CSS reads them (the program's reader of stylesheets
   reads them the same way, case by case) */

function isCssBlank(c) {
    return c === " " || c === "\t" || c === "\n" || c === "\r" || c === "\f";
}

function isCssNewline(c) {
    return c === "\n" || c === "\r" || c === "\f";
}

function skipCssBlanks(css, at) {
    while (at < css.length && isCssBlank(css.charAt(at)))
        at++;
    return at;
}

// "\r\n" counts as one newline.
function cssNewlineLength(css, at) {
    return css.substr(at, 2) === "\r\n" ? 2 : 1;
}

function codePointText(code) {
    if (code === 0 || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
        code = 0xfffd;
    if (code <= 0xffff)
        return String.fromCharCode(code);
    code -= 0x10000;
    return String.fromCharCode(0xd800 + (code >> 10), 0xdc00 + (code & 0x3ff));
}

// The escape whose backslash stands at the index (followed by no newline): the character it
// stands for and the index after it.
function readCssEscape(css, at) {
    var i = at + 1;
    if (i >= css.length)
        return { text: "\ufffd", next: i };
    var digits = /^[0-9a-fA-F]{1,6}/.exec(css.substr(i, 6));
    if (!digits) {
        var code = css.charCodeAt(i);
        var length = code >= 0xd800 && code <= 0xdbff && i + 1 < css.length ? 2 : 1;
        return { text: css.substr(i, length), next: i + length };
    }
    i += digits[0].length;
    if (i < css.length && isCssBlank(css.charAt(i)))
        i += cssNewlineLength(css, i);
    return { text: codePointText(parseInt(digits[0], 16)), next: i };
}

// The string whose quote stands at the index: its value, whether it was closed, and the index
// after it (after its closing quote, at the newline that breaks it, or at the end).
function readCssString(css, at) {
    var quote = css.charAt(at);
    var value = "";
    var i = at + 1;
    while (i < css.length) {
        var c = css.charAt(i);
        if (c === quote)
            return { value: value, closed: true, next: i + 1 };
        if (isCssNewline(c))
            return { value: value, closed: false, next: i };
        if (c !== "\\") {
            value += c;
            i++;
        } else if (i + 1 < css.length && isCssNewline(css.charAt(i + 1))) {
            i += 1 + cssNewlineLength(css, i + 1);
        } else {
            var escape = readCssEscape(css, i);
            value += escape.text;
            i = escape.next;
        }
    }
    return { value: value, closed: true, next: i };
}

// The index after the rest of a broken url(): its ")" or the end, escapes skipped.
function skipBrokenCssUrl(css, at) {
    for (var i = at; i < css.length; i++) {
        if (css.charAt(i) === ")")
            return i + 1;
        if (css.charAt(i) === "\\")
            i++;
    }
    return css.length;
}

// The url() whose "url(" stands at the index: its address (undefined when CSS reads it as
// broken) and the index after it.
function readCssUrl(css, at) {
    var i = skipCssBlanks(css, at + 4);
    var c = css.charAt(i);
    if (c === "\"" || c === "'") {
        var string = readCssString(css, i);
        if (!string.closed)
            return { next: skipBrokenCssUrl(css, string.next) };
        i = skipCssBlanks(css, string.next);
        if (i < css.length && css.charAt(i) !== ")")
            return { next: skipBrokenCssUrl(css, i) };
        return { address: string.value, next: Math.min(i + 1, css.length) };
    }
    var address = "";
    while (i < css.length) {
        c = css.charAt(i);
        if (c === ")")
            return { address: address, next: i + 1 };
        if (isCssBlank(c)) {
            i = skipCssBlanks(css, i);
            if (i < css.length && css.charAt(i) !== ")")
                return { next: skipBrokenCssUrl(css, i) };
            continue;
        }
        var code = css.charCodeAt(i);
        if (code < 0x20 || code === 0x7f || c === "\"" || c === "'" || c === "("
            || (c === "\\" && i + 1 < css.length && isCssNewline(css.charAt(i + 1))))
            return { next: skipBrokenCssUrl(css, i) };
        if (c === "\\") {
            var escape = readCssEscape(css, i);
            address += escape.text;
            i = escape.next;
        } else {
            address += c;
            i++;
        }
    }
    return { address: address, next: i };
}

function startsCssUrl(css, at) {
    if (css.substr(at, 4).toLowerCase() !== "url(")
        return false;
    return at === 0 || !/[A-Za-z0-9_\-\u0080-\uffff]/.test(css.charAt(at - 1));
}

// The url()s of the text in their order, each with where it stands (from "url(" up to and
// including its ")") and the address it names, quotes and escapes resolved and its
// percent-encoding left as it is. Those inside comments and strings are no url()s; a broken
// one (a blank or a quote inside an unquoted address, a string left open) names nothing.
function cssUrls(css) {
    var found = [];
    var text = String(css);
    var i = 0;
    while (i < text.length) {
        var c = text.charAt(i);
        if (text.substr(i, 2) === "/*") {
            var end = text.indexOf("*/", i + 2);
            i = end < 0 ? text.length : end + 2;
        } else if (c === "\"" || c === "'") {
            i = readCssString(text, i).next;
        } else if (c === "\\") {
            i += 2;
        } else if (startsCssUrl(text, i)) {
            var url = readCssUrl(text, i);
            if (!isUndefined(url.address))
                found.push({ start: i, length: url.next - i, address: url.address });
            i = url.next;
        } else {
            i++;
        }
    }
    return found;
}

// "url(address)", every character that would end it or start an escape escaped.
function cssUrlText(address) {
    var value = isUndefined(address) ? "" : String(address);
    var text = "url(";
    for (var i = 0; i < value.length; i++) {
        var c = value.charAt(i);
        var code = value.charCodeAt(i);
        if (code < 0x20 || code === 0x7f)
            text += "\\" + code.toString(16) + " ";
        else if ("\\\"'() ".indexOf(c) >= 0)
            text += "\\" + c;
        else
            text += c;
    }
    return text + ")";
}

/* Styles and geometry */

function getPropertyStyle(element, property) {
    if (isUndefined(element))
        return undefined;
    var node = $(element).get(0);
    return window.getComputedStyle(node, null).getPropertyValue(property);
}

function getAbsolutelyPositionedDOMNode(element) {
    var node = isUndefined(element) ? undefined : $(element).get(0);
    while (!isUndefined(node) && node !== document && node.nodeType === 1) {
        if (getPropertyStyle(node, "position") === "absolute")
            return node;
        node = node.parentNode;
    }
    return undefined;
}

function getValuesInPixels(element, property, isXAxis) {
    if (isUndefined(element) || isUndefined(property)) {
        console.log("getValuesInPixels: invalid arguments");
        return 0;
    }
    var value = getPropertyStyle(element, property);
    if (isEmpty(value))
        return 0;
    if (/px$/.test(value))
        return parseFloat(value);
    var spread = $(paneParentElement);
    var whole = isXAxis ? spread.width() : spread.height();
    var pixels = parseFloat(value) * whole / 100;
    return pixels > whole ? whole : pixels;
}

function rectifyRegion(box, window, isPopup) {
    var left = box.left;
    var top = box.top;
    var leftPadding = isPopup ? LEFT_PADDING_POPUP : LEFT_PADDING;
    var topPadding = isPopup ? TOP_PADDING_POPUP : TOP_PADDING;
    var rightPadding = isPopup ? RIGHT_PADDING_POPUP : RIGHT_PADDING;
    var bottomPadding = isPopup ? BOTTOM_PADDING_POPUP : BOTTOM_PADDING;
    if (left + box.width + rightPadding > window.right)
        left = window.right - box.width - rightPadding;
    if (top + box.height + bottomPadding > window.bottom)
        top = window.bottom - box.height - bottomPadding;
    if (left <= window.left)
        left = window.left + leftPadding;
    if (top <= window.top)
        top = window.top + topPadding;
    return { top: top, left: left };
}

function getFullSpreadDiv() {
    var fs = $(".fs").first();
    if (fs.length > 0 && fs.css("position") !== "static") {
        console.log("getFullSpreadDiv: Found non statically positioned .fs div");
        return fs.get(0);
    }
    var added = $("." + WQAddedFullSpreadDivClass).first();
    if (added.length > 0 && added.css("position") === "relative") {
        console.log("getFullSpreadDiv: Found a .wq-mrvk-fs div");
        return added.get(0);
    }
    var divs = $("body div");
    for (var i = 0; i < divs.length; i++) {
        if ($(divs[i]).css("position") === "relative") {
            console.log("getFullSpreadDiv: Found a relatively positioned div in body");
            return divs[i];
        }
    }
    console.log("getFullSpreadDiv: Couldn't find any .fs or .wq-mrvk-fs div");
    return null;
}

function setDisplayBlock(element) {
    if (isUndefined(element))
        return;
    $(element).removeClass(CustomClasses.displayNone).addClass(CustomClasses.displayBlock);
}

function setDisplayNone(element) {
    if (isUndefined(element))
        return;
    $(element).removeClass(CustomClasses.displayBlock).addClass(CustomClasses.displayNone);
}

/* Text boxes and pop-ups of children's pages */

function getParsedMagnificationJson(element) {
    if (isUndefined(element))
        return undefined;
    var text = $(element).attr(KidsBookConstants.dataAppMrvkMagnifyAttr);
    if (isEmpty(text))
        return undefined;
    var data = JSON.parse(text);
    if (isUndefined(data) || isUndefined(data.ordinal) || isUndefined(data.targetId))
        return undefined;
    return data;
}

// The box around a comic page's or a preview's magnified anchor; null, after an alert, for an
// element that is no such anchor.
function getActiveAreaContainer(el) {
    if (!$(el).hasClass(KidsBookConstants.appMrvkMagnifyClass)) {
        alert("Element " + $(el).attr("id") + " does not have the class "
            + KidsBookConstants.appMrvkMagnifyClass);
        return null;
    }
    return $(el).parent();
}

// The parsed JSON of the anchor; quiet skips the alert for an element that is no anchor.
function getActiveAreaData(el, quiet) {
    var anchor = $(el).first();
    if (!anchor.hasClass(KidsBookConstants.appMrvkMagnifyClass)) {
        if (!quiet)
            alert("Element " + anchor.attr("id") + " does not have the class "
                + KidsBookConstants.appMrvkMagnifyClass);
        return null;
    }
    var text = anchor.attr(KidsBookConstants.dataAppMrvkMagnifyAttr);
    if (isEmpty(text))
        return null;
    try {
        return JSON.parse(text);
    } catch (error) {
        console.log("getActiveAreaData: " + error);
        return null;
    }
}

function getAnchorElement(element) {
    if (isUndefined(element))
        return undefined;
    var node = $(element).get(0);
    if (isUndefined(node) || node.nodeType !== 1)
        return undefined;
    var magnify = KidsBookConstants.appMrvkMagnifyClass;
    if ($(node).hasClass(magnify))
        return node;
    var inside = $(node).find("." + magnify);
    if (inside.length === 1)
        return inside.get(0);
    if (inside.length > 1)
        return undefined;
    var parent = node.parentNode;
    while (!isUndefined(parent) && parent.nodeType === 1 && parent !== document.body) {
        if ($(parent).hasClass(magnify))
            return parent;
        parent = parent.parentNode;
    }
    return undefined;
}

function getSourceElementFromAnchor(anchor) {
    if (isUndefined(anchor))
        return undefined;
    var text = $(anchor).attr(KidsBookConstants.dataAppMrvkMagnifyAttr);
    if (!isEmpty(text)) {
        var data = JSON.parse(text);
        if (!isUndefined(data) && !isUndefined(data.sourceId)) {
            var source = document.getElementById(data.sourceId);
            return isUndefined(source) ? undefined : source;
        }
    }
    if ($(anchor).hasClass(KidsBookConstants.sourceClass))
        return $(anchor).get(0);
    var first = $(anchor).find("." + KidsBookConstants.sourceClass).first();
    return first.length > 0 ? first.get(0) : undefined;
}

function getSourceContainerElementFromAnchor(element) {
    if (isUndefined(element))
        return undefined;
    var node = $(element).get(0);
    if (getPropertyStyle(node, "position") === "absolute"
        && $(node).find("." + KidsBookConstants.appMrvkMagnifyClass).length === 1)
        return node;
    if ($(node).hasClass(KidsBookConstants.appMrvkMagnifyClass))
        return node.parentNode;
    return undefined;
}

function getAbsoluteContainer(element) {
    var container = getSourceContainerElementFromAnchor(element);
    return isUndefined(container) ? getAbsolutelyPositionedDOMNode(element) : container;
}

function getTargetFromAnchor(anchor) {
    var data = getParsedMagnificationJson(anchor);
    if (isUndefined(data))
        return undefined;
    var target = document.getElementById(data.targetId);
    return isUndefined(target) ? undefined : target;
}

function hasTarget(anchor) {
    return !isUndefined(anchor) && !isUndefined($(anchor).attr(KidsBookConstants.dataAppMrvkMagnifyAttr));
}

function getAnchorFromTarget(target) {
    if (isUndefined(target) || !$(target).hasClass(KidsBookConstants.targetClass))
        return undefined;
    var id = $(target).attr("id");
    var anchors = $("[" + KidsBookConstants.dataAppMrvkMagnifyAttr + "]");
    for (var i = 0; i < anchors.length; i++) {
        var data;
        try {
            data = getParsedMagnificationJson(anchors[i]);
        } catch (error) {
            data = undefined;
        }
        if (!isUndefined(data) && data.targetId === id)
            return anchors[i];
    }
    return undefined;
}

function geParentAnchorNode(node) {
    while (!isUndefined(node) && node !== document) {
        if (node.nodeType === 1 && node.tagName.toLowerCase() === "a"
            && (node.getAttribute("class") || "").indexOf(KidsBookConstants.appMrvkMagnifyClass) >= 0)
            return node;
        node = node.parentNode;
    }
    return null;
}

function magnifyRegion(anchorId, popupId, showBoth) {
    var anchor = document.getElementById(anchorId);
    var popup = document.getElementById(popupId);
    if (isUndefined(anchor) || isUndefined(popup))
        return;
    if (!showBoth)
        setDisplayNone(anchor);
    setDisplayBlock(popup);
    var source = getSourceElementFromAnchor(anchor);
    if (isUndefined(source))
        return;
    if ($.trim($(popup).text()).length === 0 && $(popup).children().length === 0
        || $(popup).hasClass(CustomTagContentAppended)) {
        copyChildren(source, popup);
        $(popup).addClass(CustomTagContentAppended);
    }
}

function shrinkRegion(anchorId, popupId) {
    setDisplayBlock(document.getElementById(anchorId));
    setDisplayNone(document.getElementById(popupId));
}

// Ids and function names that may be written into handler text: nothing that could end the
// quoted argument or start another statement.
function isPlainIdentifier(text) {
    return typeof text === "string" && /^[A-Za-z_][\w\-.:]*$/.test(text);
}

// Bound as a listener, never written into the page as script text: the shown page's policy
// refuses handlers in markup, and no id of the page is ever spliced into a script.
function setDoubleClickHandler(element, functionName, anchorId, popupId) {
    $(element).off("dblclick.wqmagnify").on("dblclick.wqmagnify", function () {
        var call = window[functionName];
        if (typeof call === "function")
            call(anchorId, popupId);
    });
}

function injectMagnificationFunctions(anchorId, popupId, magnifyFunction, shrinkFunction) {
    var anchor = document.getElementById(anchorId);
    var popup = document.getElementById(popupId);
    if (!isUndefined(anchor))
        setDoubleClickHandler(anchor, magnifyFunction, anchorId, popupId);
    if (!isUndefined(popup))
        setDoubleClickHandler(popup, shrinkFunction, anchorId, popupId);
}

function injectRegionMagnifier(anchor, magnifyFunction, shrinkFunction) {
    if (isUndefined(anchor))
        return;
    var data = getParsedMagnificationJson(anchor);
    if (isUndefined(data))
        return;
    var anchorId = $(anchor).attr("id");
    if (isEmpty(anchorId)) {
        anchorId = getNewAnchorId(data.ordinal);
        $(anchor).attr("id", anchorId);
    }
    injectMagnificationFunctions(anchorId, data.targetId, magnifyFunction, shrinkFunction);
}

/* Locale: the views define it before any page script runs. */

if (typeof locale === "undefined" || isUndefined(Messages_L[locale]))
    var locale = "en";
var Messages = Messages_L[locale];
var MenuLabels = MenuLabels_L[locale];
