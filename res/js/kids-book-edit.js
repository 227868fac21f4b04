/*
 * The children's page editor: text boxes, tap targets and their pop-ups on one page, the
 * page stylesheet while editing, and the stylesheet and body handed back when the page is
 * saved. Creating and removing the boxes is kids-book-add-popup.js; the link state of a
 * pop-up is kids-book-hybrid-text.js.
 */
/* global editorForAuthor */
var ElementTypes = { OUTSIDE: 0, FS: 1, BASETEXTONLY: 2, BASETEXTWITHTEXTPOPUP: 3, TAPTARGET: 4, TEXTPOPUP: 5 };
var TextPopupActions = {
    ADD_POPUP_WITH_TEXT: 0, ADD_POPUP_WITH_TAPTARGET: 1, DELETE_POPUP_ONLY: 2,
    DELETE_POPUP_WITH_TEXT: 3, DELETE_POPUP_WITH_TAPTARGET: 4, DELETE_TEXT_ONLY: 5, ATTACH_POPUP: 6
};

// Counting never stops an edit: a missing or stale bridge only loses the count.
function countMetric(name) {
    try {
        if (typeof metricsBridge !== "undefined" && metricsBridge)
            metricsBridge.logCounterMetric(name);
    } catch (error) {
        console.log("count " + name + " failed: " + error);
    }
}

function createWQKidsEdit() {
    var DEFAULT_BASETEXT_WIDTH = 400;
    var DEFAULT_BASETEXT_HEIGHT = 200;
    var DELETE_KEY = 46;
    var BACKSPACE_KEY = 8;
    var PASTE_KEY = 86;
    var TEXT_STYLES = ["text-align", "font-family", "font-size", "font-weight", "font-style",
        "text-decoration", "line-height", "letter-spacing", "color"];
    var currentEditData = { elementId: "", elementType: ElementTypes.OUTSIDE };
    var lastClickedPoint;
    var ignoredEvent;
    var baseTextBorderSelected = false;
    var openedPopup;
    var adder;
    var self = {};
    // Whether the page is edited by the author, or only read and changed by the program (a
    // shift of a book's sides): then nothing of what the author's editing needs is made (no
    // handles, toolbars, ordinal badges, overlap marks), only what the page's data needs.
    var forAuthor = typeof editorForAuthor === "undefined" || editorForAuthor !== false;

    function hasBridgeFunction(name) {
        return typeof bridge !== "undefined" && bridge && typeof bridge[name] === "function";
    }

    // Ids that this editor writes into handler text must be plain names.
    function checkedId(id) {
        return isPlainIdentifier(id) ? id : undefined;
    }

    function editingSheet() {
        var sheets = document.styleSheets;
        for (var i = sheets.length - 1; i >= 0; --i) {
            var owner = sheets[i].ownerNode;
            if (owner && $(owner).hasClass(CustomTagClasses.editingStyle))
                return sheets[i];
        }
        return undefined;
    }

    function editingStyleElement() {
        var style = $("style." + CustomTagClasses.editingStyle).last();
        if (style.length === 0) {
            style = $("<style type='text/css'></style>").addClass(CustomTagClasses.editingStyle);
            $("head").append(style);
        }
        return style;
    }

    function findRule(sheet, selector) {
        if (!sheet || !sheet.cssRules)
            return -1;
        for (var i = sheet.cssRules.length - 1; i >= 0; --i) {
            if (sheet.cssRules[i].selectorText === selector)
                return i;
        }
        return -1;
    }

    function modifyCustomCreatedStyleSheet(selector, properties) {
        var sheet = editingSheet();
        if (!sheet)
            return;
        var index = findRule(sheet, selector);
        if (index < 0) {
            index = sheet.cssRules.length;
            sheet.insertRule(selector + " {}", index);
            // The engine may write the selector differently; look it up again.
            index = findRule(sheet, sheet.cssRules[index].selectorText);
        }
        var rule = sheet.cssRules[index];
        for (var i = 0; i < properties.length; ++i)
            rule.style.setProperty(properties[i].propName, properties[i].propValue, "");
    }

    function removeRules(selector, properties) {
        var sheet = editingSheet();
        var index = findRule(sheet, selector);
        if (index < 0)
            return;
        if (isUndefined(properties)) {
            sheet.deleteRule(index);
            return;
        }
        for (var i = 0; i < properties.length; ++i)
            sheet.cssRules[index].style.removeProperty(properties[i]);
    }

    function ruleValue(selector, property) {
        var sheet = editingSheet();
        var index = findRule(sheet, selector);
        return index < 0 ? "" : sheet.cssRules[index].style.getPropertyValue(property);
    }

    function getStyleProperties(element) {
        var result = {};
        if (!element || !element.id)
            return result;
        var names = ["font-size", "font-family", "font-weight", "text-decoration", "font-style",
            "line-height", "letter-spacing", "color", "text-align"];
        for (var i = 0; i < names.length; ++i) {
            var value = ruleValue("#" + element.id, names[i]);
            if (!isEmpty(value))
                result[names[i]] = value;
        }
        return result;
    }

    function injectAllCSS() {
        var head = $("head");
        ["qrc:/css/css/common.css", "qrc:/css/css/jquery-ui.css", "qrc:/css/css/wqdraggable.css"]
            .forEach(function (href) {
                var link = $(createLinkTag(href)).addClass(CustomTagClasses.injectedStyle);
                var anchor = head.find("style, link").first();
                if (anchor.length > 0)
                    link.insertBefore(anchor);
                else
                    head.append(link);
            });
        head.append($(createLinkTag("qrc:/css/css/kids-book-edit.css")).addClass(CustomTagClasses.injectedStyle));
        var text = hasBridgeFunction("getStyleSheetFromModel") ? bridge.getStyleSheetFromModel() : "";
        var href = hasBridgeFunction("getCSSPath") ? bridge.getCSSPath() : "";
        var style = document.createElement("style");
        style.setAttribute("type", "text/css");
        style.className = CustomTagClasses.editingStyle;
        style.setAttribute("href", href || "");
        style.appendChild(document.createTextNode(text || ""));
        document.getElementsByTagName("head")[0].appendChild(style);
    }

    function fsDiv() {
        var fs = getFullSpreadDiv();
        return fs ? $(fs) : $("div.fs").first();
    }

    function isTapTarget(id) {
        var anchor = getAnchorElement(document.getElementById(id));
        return !isUndefined(anchor) && anchor.hasAttribute(KidsBookConstants.tapTargetAttr);
    }

    function anchorOf(element) {
        return getAnchorElement(element);
    }

    function popupOf(anchor) {
        return anchor ? getTargetFromAnchor(anchor) : undefined;
    }

    function containerOf(anchor) {
        return anchor ? anchor.parentNode : undefined;
    }

    function resetCurrentEditElement(outside) {
        if (typeof rtbar !== "undefined")
            rtbar.resetCurrentElement();
        removeKeyNote();
        currentEditData.elementId = "";
        currentEditData.elementType = outside ? ElementTypes.OUTSIDE : ElementTypes.FS;
        $("." + CustomClasses.currentElement).removeClass(CustomClasses.currentElement);
        $("." + CustomClasses.currentAbsoluteElement).removeClass(CustomClasses.currentAbsoluteElement);
        console.log("Resetting current edit element");
    }

    function setCurrentEditElement(id) {
        resetCurrentEditElement(false);
        var element = document.getElementById(id);
        if (!element)
            return;
        var anchor = anchorOf(element);
        var box;
        var type;
        if (!isUndefined(anchor)) {
            element = getSourceElementFromAnchor(anchor) || element;
            if (anchor.hasAttribute(KidsBookConstants.tapTargetAttr))
                type = ElementTypes.TAPTARGET;
            else
                type = hasTarget(anchor) ? ElementTypes.BASETEXTWITHTEXTPOPUP : ElementTypes.BASETEXTONLY;
            box = containerOf(anchor);
        } else {
            type = ElementTypes.TEXTPOPUP;
            box = element;
        }
        currentEditData.elementId = element.id;
        currentEditData.elementType = type;
        equipBox(box);
        $(element).addClass(CustomClasses.currentElement);
        $(box).addClass(CustomClasses.currentAbsoluteElement);
        console.log("Setting current element " + element.id);
        var linkedPopup = type === ElementTypes.TEXTPOPUP && !isUnlinkedPopup(element);
        if (typeof rtbar !== "undefined" && type !== ElementTypes.TAPTARGET && !linkedPopup)
            rtbar.setCurrentElement(element);
        giveKeysTo(type === ElementTypes.TAPTARGET ? anchor : element);
    }

    // The keys go where the author sees the chosen element: into its text when it takes text,
    // else nowhere. The focus or a selection left in another box would take them there, where
    // she no longer sees a box chosen (the engine types into the selection, wherever the
    // focus is); an element that takes no focus (a linked pop-up) leaves none elsewhere.
    function giveKeysTo(element) {
        element.focus();
        var focused = document.activeElement;
        if (focused && focused !== element && focused !== document.body && !$.contains(element, focused))
            focused.blur();
        var selection = window.getSelection();
        if (selection && selection.rangeCount > 0) {
            var held = selection.getRangeAt(0).commonAncestorContainer;
            if (held !== element && !$.contains(element, held))
                selection.removeAllRanges();
        }
    }

    // The placeholder a new box or pop-up holds until the author types its text, in any of the
    // languages the program speaks: a book begun in one is edited in another.
    function isPlaceholder(element) {
        var copy = element.cloneNode(true);
        cleanElement(copy);
        if ($(copy).children().length > 0)
            return false;
        var text = $.trim((copy.textContent || "").replace(/\u00a0/g, " "));
        for (var language in Messages_L) {
            if (Messages_L[language].enterTextHere === text)
                return true;
        }
        return false;
    }

    // The author's first key in a pop-up she opens takes the place of its placeholder, as in
    // a new text box; where it holds her text, the key goes after it (before the editor's own
    // additions, its toolbar).
    function prepareTyping(element) {
        if (isPlaceholder(element)) {
            selectContents(element);
            return;
        }
        var end = element.childNodes.length;
        while (end > 0 && isEditorAddition(element.childNodes[end - 1]))
            --end;
        var range = document.createRange();
        range.setStart(element, end);
        range.collapse(true);
        var selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
    }

    function isEditorAddition(node) {
        if (node.nodeType !== 1)
            return false;
        for (var key in CustomTagClasses) {
            if ($(node).hasClass(CustomTagClasses[key]))
                return true;
        }
        return $(node).hasClass("ui-resizable-handle");
    }

    // Whether the keys of the event go into text: a box's or a pop-up's, an ordinal's field.
    function typesText(event) {
        var target = event.target;
        return !!target && (target.isContentEditable || /^(input|textarea)$/i.test(target.tagName || ""));
    }

    // The character a key press types; undefined for Enter, a command (Ctrl, Alt, the
    // command key) and what types nothing.
    function typedCharacter(event) {
        var code = event.which || event.keyCode;
        if (event.ctrlKey || event.metaKey || event.altKey || !code || code < 32 || code === 127)
            return undefined;
        return String.fromCharCode(code);
    }

    function isEnter(event) {
        return (event.which || event.keyCode) === 13 && !event.ctrlKey && !event.metaKey && !event.altKey;
    }

    // A note by the element, drawn over the page, says why what the author typed went into no
    // text; it goes when another element is chosen or she presses on the page. An addition of
    // the editor's: no save takes it.
    function refuseKeys(element, message) {
        removeKeyNote();
        var fs = fsDiv();
        var box = getAbsoluteContainer(element) || element;
        if (fs.length === 0 || !box)
            return;
        var note = $("<div></div>").addClass(CustomTagClasses.keyNote).attr("role", "alert").text(message);
        fs.append(note);
        var origin = fs.offset();
        var at = $(box).offset();
        var left = Math.max(0, Math.min(at.left - origin.left, fs.width() - note.outerWidth()));
        // Below the element, clear of its toolbar above it; above the toolbar when the page
        // ends first.
        var top = at.top - origin.top + $(box).outerHeight() + 4;
        if (top + note.outerHeight() > fs.height())
            top = at.top - origin.top - note.outerHeight() - WqToolBarConstants.toolBarSize - 12;
        note.css({ left: left + "px", top: Math.max(0, Math.min(top, fs.height() - note.outerHeight())) + "px" });
        console.log("Keys refused: " + message);
    }

    function removeKeyNote() {
        $("." + CustomTagClasses.keyNote).remove();
    }

    // Opens the pop-up of a box for typing, as View Pop-up does; false when it has none.
    function openPopupOf(anchor) {
        var json = getParsedMagnificationJson(anchor);
        if (!json || !document.getElementById(json.targetId))
            return false;
        self.openTextPopup(anchor.id, json.targetId);
        return true;
    }

    // A tap target holds no text: its pop-up does. What the author types while it is chosen
    // goes there, the pop-up opened as View Pop-up opens it; Enter opens it alone.
    function typeIntoPopupOf(anchor, event) {
        var typed = typedCharacter(event);
        if (isUndefined(typed) && !isEnter(event))
            return true;
        event.preventDefault();
        event.stopPropagation();
        if (!openPopupOf(anchor)) {
            refuseKeys(anchor, Messages.tapTargetHoldsNoText);
            return false;
        }
        if (!isUndefined(typed))
            document.execCommand("insertText", false, typed);
        return false;
    }

    // Keys typed where no text takes them while an element is chosen (a tap target, a pop-up
    // that shows its text box's text), wherever the focus is: they go to the chosen tap
    // target's pop-up, or the author is told where to type instead.
    function keyOutsideText(event) {
        var typed = typedCharacter(event);
        var chosen = document.getElementById(currentEditData.elementId);
        if ((isUndefined(typed) && !isEnter(event)) || typesText(event) || !chosen)
            return true;
        if (currentEditData.elementType === ElementTypes.TAPTARGET)
            return typeIntoPopupOf(anchorOf(chosen), event);
        if (currentEditData.elementType !== ElementTypes.TEXTPOPUP || isUnlinkedPopup(chosen))
            return true;
        event.preventDefault();
        refuseKeys(chosen, sprintf(Messages.linkedPopupTakesNoKeys, MenuLabels.unlinkPopup));
        return false;
    }

    // The element of a box or pop-up whose text the node is in, when it takes text.
    function textHolderOf(node) {
        var element = node && node.nodeType === 1 ? node : node ? node.parentNode : undefined;
        var holder = element ? $(element).closest("." + CustomClasses.editable)[0] : undefined;
        if (!holder || !holder.id)
            return undefined;
        return !isUndefined(anchorOf(holder)) || $(holder).hasClass(KidsBookConstants.targetClass) ? holder : undefined;
    }

    // What puts the selection into the text of another box than the chosen one (the page's
    // undo and redo, a selection dragged into another box and cut short there) makes that box
    // the chosen one: it is drawn where the keys go.
    function followSelection() {
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0)
            return;
        var holder = textHolderOf(selection.getRangeAt(0).commonAncestorContainer);
        if (!holder || holder.id === currentEditData.elementId)
            return;
        baseTextBorderSelected = false;
        setCurrentEditElement(holder.id);
    }

    // The keyboard (Tab) that brings the focus to a box makes it the chosen one.
    function followFocus(event) {
        var anchor = event.target;
        if (!anchor || !$(anchor).hasClass(KidsBookConstants.appMrvkMagnifyClass))
            return;
        var text = getSourceElementFromAnchor(anchor);
        if (!text || !text.id || text.id === currentEditData.elementId)
            return;
        baseTextBorderSelected = anchor.hasAttribute(KidsBookConstants.tapTargetAttr);
        setCurrentEditElement(text.id);
    }

    function isUnlinkedPopup(popup) {
        var anchor = getAnchorFromTarget(popup);
        return !isUndefined(anchor) && typeof hybridTextHelper !== "undefined"
            && hybridTextHelper.isUnlinkedElement(anchor.id);
    }

    function uniqueSelector(element) {
        if (!element.id)
            element.id = getNonExistingId(mrvkIdPrefix + "random");
        var selector = "";
        var rules = window.getMatchedCSSRules ? window.getMatchedCSSRules(element) : null;
        if (rules) {
            for (var i = 0; i < rules.length; ++i) {
                var style = rules[i].style;
                if (style.left || style.top || style.width || style.height)
                    selector = rules[i].selectorText.trim();
            }
        }
        if (isEmpty(selector))
            return "#" + element.id;
        return selector.indexOf("#" + element.id) >= 0 ? selector : selector + "#" + element.id;
    }

    function selectorOf(box) {
        var json = box.getAttribute(CustomAttributes.selectorJson);
        if (isEmpty(json))
            return undefined;
        try {
            var selector = JSON.parse(json).selector;
            return isEmpty($.trim(selector || "")) ? undefined : selector;
        } catch (error) {
            return undefined;
        }
    }

    function parentSize(box) {
        var parent = box.offsetParent || document.documentElement;
        return { width: $(parent).width(), height: $(parent).height() };
    }

    // Position inside the positioned parent, without the editor's border margins.
    function geometry(box) {
        var position = $(box).position();
        return { left: position.left, top: position.top, width: $(box).width(), height: $(box).height() };
    }

    function alterRegion(box, isMove, keepInline) {
        var selector = box ? selectorOf(box) : undefined;
        if (isUndefined(selector)) {
            console.log("Alter region input element does not exist or does not have selector json");
            return;
        }
        var size = parentSize(box);
        var g = geometry(box);
        if (!size.width || !size.height || isNaN(g.left) || isNaN(g.top))
            return;
        if (isMove) {
            modifyCustomCreatedStyleSheet(selector, [
                { propName: "left", propValue: (g.left / size.width * 100) + "%" },
                { propName: "top", propValue: (g.top / size.height * 100) + "%" }]);
        } else {
            modifyCustomCreatedStyleSheet(selector, [{ propName: "width", propValue: (g.width / size.width * 100) + "%" }]);
            var anchor = $(box).children("a." + KidsBookConstants.appMrvkMagnifyClass)[0];
            var text = anchor ? getSourceElementFromAnchor(anchor) : undefined;
            if (text)
                modifyCustomCreatedStyleSheet("#" + text.id, [{ propName: "min-height", propValue: Math.floor(g.height) + "px" }]);
            else
                modifyCustomCreatedStyleSheet(selector, [{ propName: "min-height", propValue: (g.height / size.height * 100) + "%" }]);
        }
        if (!keepInline) {
            ["width", "height", "position", "top", "left"].forEach(function (name) {
                box.style.removeProperty(name);
            });
            if (isEmpty(box.getAttribute("style")))
                box.removeAttribute("style");
        }
    }

    function popupHasBeenOpened(popup) {
        return popup && popup.getAttribute("isOpened") === "true";
    }

    function fsRectangle() {
        var fs = fsDiv();
        return { left: 0, top: 0, right: fs.width(), bottom: fs.height() };
    }

    // The pop-up goes to the box's place; with resize, at 1.5 times the size the box had.
    function followBox(box, popup, resize, measured) {
        var g = measured || geometry(box);
        var width = resize ? g.width * KidsBookConstants.targetZoomFactor : $(popup).width();
        var height = resize ? g.height * KidsBookConstants.targetZoomFactor : $(popup).height();
        var place = rectifyRegion({ left: g.left, top: g.top, width: width, height: height }, fsRectangle(), true);
        popup.style.left = place.left + "px";
        popup.style.top = place.top + "px";
        if (resize) {
            popup.style.width = width + "px";
            popup.style.height = height + "px";
            alterRegion(popup, true, true);
            alterRegion(popup, false, true);
        }
    }

    function moveRegion(box, keepInline) {
        var anchor = $(box).children("a." + KidsBookConstants.appMrvkMagnifyClass)[0];
        var popup = popupOf(anchor);
        if (anchor && popup && !popupHasBeenOpened(popup))
            followBox(box, popup, false);
        countMetric("base-text-move");
        alterRegion(box, true, keepInline);
        if (anchor)
            updateOverlap(box);
    }

    function resizeRegion(box, keepInline) {
        var anchor = $(box).children("a." + KidsBookConstants.appMrvkMagnifyClass)[0];
        var measured = geometry(box);
        countMetric("base-text-resize");
        alterRegion(box, false, keepInline);
        if (!anchor)
            return;
        updateOverlap(box);
        var popup = popupOf(anchor);
        if (popup && !anchor.hasAttribute(KidsBookConstants.tapTargetAttr) && !popupHasBeenOpened(popup))
            followBox(box, popup, true, measured);
    }

    function boxes() {
        return $("a." + KidsBookConstants.appMrvkMagnifyClass).map(function () {
            return containerOf(this);
        }).get();
    }

    function mark(box, on) {
        var anchor = $(box).children("a." + KidsBookConstants.appMrvkMagnifyClass);
        if (on) {
            if (anchor.children("." + CustomTagClasses.overlapValidation).length === 0) {
                var marker = $("<div><a><span></span></a></div>").addClass(CustomTagClasses.overlapValidation);
                marker.children("a").attr("title", Messages.overlappingValidationToolTip || "");
                anchor.append(marker);
            }
            $(box).addClass(CustomClasses.highlightValidationError);
        } else {
            anchor.children("." + CustomTagClasses.overlapValidation).remove();
            $(box).removeClass(CustomClasses.highlightValidationError);
        }
    }

    // The boxes with where each stands, each measured once: a measure after a mark would lay
    // the page out again.
    function measuredBoxes() {
        return boxes().map(function (box) { return { box: box, at: geometry(box) }; });
    }

    function overlapAt(p, q) {
        return p.left <= q.left + q.width && q.left <= p.left + p.width
            && p.top <= q.top + q.height && q.top <= p.top + p.height;
    }

    function crossesEdgeAt(g, r) {
        return (g.left <= r.left && r.left <= g.left + g.width) || (g.left <= r.right && r.right <= g.left + g.width)
            || (g.top <= r.top && r.top <= g.top + g.height) || (g.top <= r.bottom && r.bottom <= g.top + g.height);
    }

    function failsFullCheckAt(one, all, edges) {
        for (var i = 0; i < all.length; ++i) {
            if (all[i].box !== one.box && overlapAt(one.at, all[i].at))
                return true;
        }
        return crossesEdgeAt(one.at, edges);
    }

    // Every box is measured first, then marked.
    function resetOverlapWarnings() {
        if (!forAuthor)
            return;
        var all = measuredBoxes();
        var edges = fsRectangle();
        var failing = all.map(function (one) { return failsFullCheckAt(one, all, edges); });
        all.forEach(function (one, i) { mark(one.box, failing[i]); });
    }

    function updateOverlap(moved) {
        if (!forAuthor)
            return;
        var all = measuredBoxes();
        var edges = fsRectangle();
        var at = geometry(moved);
        var hit = false;
        var marks = [];
        all.forEach(function (one) {
            if (one.box === moved)
                return;
            if (overlapAt(one.at, at)) {
                hit = true;
                marks.push([one.box, true]);
            } else {
                marks.push([one.box, failsFullCheckAt(one, all, edges)]);
            }
        });
        marks.forEach(function (pair) { mark(pair[0], pair[1]); });
        mark(moved, hit);
    }

    function isContainerOverlapping(box) {
        var all = measuredBoxes();
        return failsFullCheckAt({ box: box, at: geometry(box) }, all, fsRectangle());
    }

    // Makes the element editable: its classes, its ordinal badge, its selector. The handles
    // that move and resize its box come at once, or, with lazy, when the pointer first comes
    // over the box or the box becomes current (see equipBox).
    function setContentEditability(element, ordinal, isBox, linked, lazy) {
        var box = getAbsoluteContainer(element);
        if (!element || !box)
            return;
        var $element = $(element);
        if (forAuthor && isBox && !isUndefined(ordinal)
            && $element.children("." + CustomTagClasses.ordinalEditable).length === 0) {
            var badge = $("<a></a>").addClass(CustomTagClasses.ordinalEditable)
                .attr("title", Messages.ordinalToolTip || "").text(ordinal).css("zoom", 1 / zoomValue);
            $element.append(badge);
            badge.on("click", function (event) { self.editOrdinal(element.id, event); });
        }
        $element.addClass(CustomClasses.togglable);
        if (isBox) {
            $(box).addClass(CustomClasses.source).addClass(element.hasAttribute(KidsBookConstants.tapTargetAttr)
                ? CustomClasses.sourceTapTarget : CustomClasses.sourceBaseText);
            if (!element.hasAttribute(KidsBookConstants.tapTargetAttr))
                $(getSourceElementFromAnchor(element)).addClass(CustomClasses.editable);
        } else if (!linked) {
            $element.addClass(CustomClasses.editable);
        }
        $(box).addClass(CustomClasses.positionable);
        if (!box.hasAttribute(CustomAttributes.selectorJson))
            injectAttribute(box, CustomAttributes.selectorJson, JSON.stringify({ selector: uniqueSelector(box) }));
        if (!isBox && !linked && typeof rtbar !== "undefined")
            rtbar.insertHandler(element);
        $(box).removeData(EQUIPPED).off(".wqequip");
        if (!forAuthor)
            return;
        if (lazy) {
            $(box).one("mouseenter.wqequip", function () {
                equipBox(box);
                // The pointer is over the box already: its toolbar (View Pop-up) shows as it
                // does whenever the pointer comes over the box.
                $(box).children("a." + KidsBookConstants.appMrvkMagnifyClass).triggerHandler("mouseenter.wqtoolbar");
            });
        } else
            equipBox(box);
    }

    // Whether a box has its handles and toolbar (jQuery data of the box).
    var EQUIPPED = "wqequipped";

    // The handles that resize the box and the edges that move it, and the toolbar of a text
    // box or tap target: each lays the page out as it is made, so a page's boxes get them as
    // the author comes to them, not all at once as the page loads.
    function equipBox(box) {
        var $box = $(box);
        if (!forAuthor || !box.parentNode || $box.data(EQUIPPED) || !$box.hasClass(CustomClasses.positionable))
            return;
        $box.off(".wqequip").data(EQUIPPED, true);
        if ($.fn.resizable) {
            if ($box.hasClass("ui-resizable"))
                $box.resizable("destroy");
            $box.resizable({
                containment: "div.fs", handles: "ne, nw, se, sw",
                start: function () {
                    // The engine gives a top written in percent as a percentage, which the
                    // library reads against the page's width: the resize starts from the
                    // box's place in pixels instead.
                    var resizable = $box.resizable("instance");
                    var at = $box.position();
                    resizable.position = { left: at.left, top: at.top };
                    resizable.originalPosition = { left: at.left, top: at.top };
                    removeRules("#" + box.id, ["min-height"]);
                },
                stop: function () {
                    clearBodyCursor();
                    moveRegion(box, true);
                    resizeRegion(box);
                }
            });
        }
        if ($.fn.wqdraggable) {
            try { $box.wqdraggable("destroy"); } catch (error) { /* not draggable yet */ }
            $box.wqdraggable({ containment: "div.fs", stop: function () {
                clearBodyCursor();
                moveRegion(box);
            } });
        }
        $box.children(".ui-resizable-handle, ." + CustomTagClasses.dragStyle).on("mousedown", function (event) {
            baseTextBorderSelected = true;
            ignoredEvent = event.originalEvent;
            var anchor = $box.children("a." + KidsBookConstants.appMrvkMagnifyClass)[0];
            setCurrentEditElement(anchor ? getSourceElementFromAnchor(anchor).id : box.id);
        });
        var anchor = $box.children("a." + KidsBookConstants.appMrvkMagnifyClass)[0];
        var json = anchor ? getParsedMagnificationJson(anchor) : undefined;
        if (anchor && !openedPopup)
            buildBoxToolbar(anchor, json ? json.targetId : undefined);
    }

    // The library leaves the cursor it showed while a box was dragged or resized in the style
    // of the page's body, which would be saved with the page.
    function clearBodyCursor() {
        document.body.style.removeProperty("cursor");
        if (isEmpty(document.body.getAttribute("style")))
            document.body.removeAttribute("style");
    }

    function removeEditability(element) {
        var box = getAbsoluteContainer(element);
        if (!element || !box)
            return;
        $(element).removeClass(CustomClasses.togglable).removeClass(CustomClasses.editable);
        $(element).find("." + CustomClasses.editable).removeClass(CustomClasses.editable);
        $(box).removeClass([CustomClasses.source, CustomClasses.sourceTapTarget, CustomClasses.sourceBaseText,
            CustomClasses.positionable].join(" "));
        var json = getInjectedAttributesList(box);
        if (json[CustomAttributes.selectorJson]) {
            box.removeAttribute(CustomAttributes.selectorJson);
            delete json[CustomAttributes.selectorJson];
            box.setAttribute(CustomAttributes.addedAttributesJson, JSON.stringify(json));
        }
        var $box = $(box);
        $box.removeData(EQUIPPED).off(".wqequip");
        if ($box.hasClass("ui-resizable"))
            $box.resizable("destroy");
        try { $box.wqdraggable("destroy"); } catch (error) { /* not draggable yet */ }
        if (typeof rtbar !== "undefined" && $(element).hasClass(KidsBookConstants.targetClass))
            rtbar.removeHandler(element);
    }

    function pagePressHandler(event) {
        var offset = fsDiv().offset() || { left: 0, top: 0 };
        lastClickedPoint = { left: event.pageX - offset.left, top: event.pageY - offset.top };
        if (ignoredEvent === event.originalEvent)
            return;
        resetCurrentEditElement(false);
        event.stopPropagation();
    }

    function registerPagePress() {
        var fs = fsDiv();
        if (!isEventPresent(fs[0], "mousedown", "basetext"))
            fs.on("mousedown.basetext", pagePressHandler);
    }

    function anchorPress(event) {
        var anchor = this;
        var tap = anchor.hasAttribute(KidsBookConstants.tapTargetAttr);
        baseTextBorderSelected = tap;
        ignoredEvent = event.originalEvent;
        var text = getSourceElementFromAnchor(anchor);
        if (text && text.id !== currentEditData.elementId)
            setCurrentEditElement(text.id);
    }

    function anchorKey(event) {
        var anchor = this;
        // A paste on a tap target goes into its pop-up, as typing does.
        if (event.target === anchor && anchor.hasAttribute(KidsBookConstants.tapTargetAttr)
            && (event.ctrlKey || event.metaKey) && !event.altKey && event.which === PASTE_KEY) {
            if (!openPopupOf(anchor))
                refuseKeys(anchor, Messages.tapTargetHoldsNoText);
            return true;
        }
        if ((event.which === DELETE_KEY || event.which === BACKSPACE_KEY) && baseTextBorderSelected) {
            event.preventDefault();
            event.stopPropagation();
            var action = anchor.hasAttribute(KidsBookConstants.tapTargetAttr) ? TextPopupActions.DELETE_POPUP_WITH_TAPTARGET
                : hasTarget(anchor) ? TextPopupActions.DELETE_POPUP_WITH_TEXT : TextPopupActions.DELETE_TEXT_ONLY;
            deleteWithConfirmation(anchor, action);
            return false;
        }
        return true;
    }

    // Makes a text box or tap target editable. Within a batch (many boxes made editable in
    // turn, whose overlaps the batch checks once at its end), its handles and toolbar come
    // when the author first comes to the box; alone, at once, with its overlaps checked.
    function prepareBox(anchor, batch) {
        var json = getParsedMagnificationJson(anchor);
        var ordinal = json ? json.ordinal : undefined;
        setContentEditability(anchor, ordinal, true, undefined, !!batch);
        registerPagePress();
        var $anchor = $(anchor);
        $anchor.off("mousedown.wqanchor").on("mousedown.wqanchor", anchorPress);
        anchor.setAttribute("tabindex", "0");
        $anchor.off("keydown.wqanchor").on("keydown.wqanchor", anchorKey);
        var text = getSourceElementFromAnchor(anchor);
        if (text && !anchor.hasAttribute(KidsBookConstants.tapTargetAttr)) {
            $(text).off("keypress.wqtext").on("keypress.wqtext", function (event) {
                baseTextBorderSelected = false;
                return keypressEditHelper(event);
            });
        }
        if (!batch && forAuthor)
            resetOverlapWarnings();
    }

    function buildBoxToolbar(anchor, popupId) {
        var $anchor = $(anchor);
        if (!$.fn.wqtoolbar)
            return;
        $anchor.wqtoolbar("destroy");
        var item;
        var link = $("<a></a>").addClass("app-mrvk-cursor-pointer");
        if (!isUndefined(popupId)) {
            item = $("<div></div>").addClass("open-text-popup");
            link.attr("title", Messages.openPopupToolTip || "");
            var anchorId = anchor.id;
            link.on("click", function (event) {
                self.openTextPopup(anchorId, popupId);
                event.stopPropagation();
            });
            link.append($("<span></span>").text(MenuLabels.viewPopup || "View Pop-up"));
        } else {
            item = $("<div></div>").addClass("attach-text-popup");
            link.attr("title", Messages.attachPopupToolTip || "");
            link.on("click", function (event) {
                self.addTextPopupOnly(anchor);
                event.stopPropagation();
            });
            link.append($("<span></span>").text(MenuLabels.addPopupOnly || "Create Pop-up"));
        }
        item.append(link);
        $anchor.wqtoolbar({ zoom: 1 / zoomValue });
        positionToolbar(anchor, containerOf(anchor), true);
        $anchor.wqtoolbar("addItem", item[0]);
    }

    function positionToolbar(owner, box, isText) {
        var allowance = isText ? 4 : parseInt($(box).css("border-top-width"), 10) || 0;
        var distance = WqToolBarConstants.toolBarSize + allowance + 4;
        if (getValuesInPixels(box, "top", false) <= distance)
            $(owner).wqtoolbar("setBottomPosition", -(distance - 1) + "px");
        else
            $(owner).wqtoolbar("setTopPosition", -distance + "px");
    }

    function deleteWithConfirmation(anchor, action) {
        var messages = {};
        messages[TextPopupActions.DELETE_POPUP_ONLY] = Messages.deletePopupOnly;
        messages[TextPopupActions.DELETE_POPUP_WITH_TEXT] = Messages.deletePopupAndText;
        messages[TextPopupActions.DELETE_POPUP_WITH_TAPTARGET] = Messages.deletePopupAndTapTarget;
        messages[TextPopupActions.DELETE_TEXT_ONLY] = Messages.deleteTextOnly;
        var style = anchor.getAttribute("style");
        anchor.style.backgroundColor = "blue";
        var confirmed = hasBridgeFunction("showConfirmation") && bridge.showConfirmation(messages[action]);
        if (style === null)
            anchor.removeAttribute("style");
        else
            anchor.setAttribute("style", style);
        if (!confirmed)
            return false;
        switch (action) {
        case TextPopupActions.DELETE_POPUP_ONLY:
            return self.removeTextPopupOnly(anchor);
        case TextPopupActions.DELETE_TEXT_ONLY:
            return self.removeBaseTextOnly(anchor);
        default:
            return self.removeBaseTextAndTextPopup(anchor);
        }
    }

    function closeOpenPopup() {
        if (openedPopup)
            self.closeTextPopup(openedPopup.anchorId, openedPopup.popupId);
    }

    function defaultPosition(width, height) {
        var fs = fsDiv();
        return { left: (fs.width() - width) / 2, top: (fs.height() - height) / 2 };
    }

    function addBox(tapTarget, position, width, height, silent) {
        if (!silent && hasBridgeFunction("confirmAdditionOfTextPopup"))
            bridge.confirmAdditionOfTextPopup();
        width = width || DEFAULT_BASETEXT_WIDTH;
        height = height || DEFAULT_BASETEXT_HEIGHT;
        position = position || defaultPosition(width, height);
        closeOpenPopup();
        var anchor = tapTarget ? adder.addTapTargetWithTextPopup(position, width, height)
            : adder.addBaseTextWithTextPopup(position, width, height);
        if (!anchor)
            return undefined;
        prepareBox(anchor);
        // The new box is the chosen one and takes the keys: a text box in its placeholder,
        // which the first key replaces. A tap target holds no text: the author's command opens
        // its pop-up, whose placeholder the first key replaces.
        var text = getSourceElementFromAnchor(anchor);
        baseTextBorderSelected = tapTarget;
        setCurrentEditElement(text.id);
        if (!tapTarget)
            selectContents(text);
        else if (!silent)
            openPopupOf(anchor);
        return anchor;
    }

    // The new box's placeholder is selected: the first key the author types replaces it.
    function selectContents(element) {
        var range = document.createRange();
        range.selectNodeContents(element);
        var selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
    }

    function anchorOfCurrent() {
        var element = document.getElementById(currentEditData.elementId);
        if (!element)
            return undefined;
        var anchor = anchorOf(element);
        return isUndefined(anchor) ? getAnchorFromTarget(element) : anchor;
    }

    function contextMenuCallback(action) {
        var point = lastClickedPoint;
        lastClickedPoint = undefined;
        if (action === TextPopupActions.ADD_POPUP_WITH_TEXT || action === TextPopupActions.ADD_POPUP_WITH_TAPTARGET) {
            var position = point ? { left: point.left, top: point.top } : undefined;
            addBox(action === TextPopupActions.ADD_POPUP_WITH_TAPTARGET, position);
            return;
        }
        var anchor = anchorOfCurrent();
        if (!anchor)
            return;
        if (action === TextPopupActions.ATTACH_POPUP)
            self.addTextPopupOnly(anchor);
        else
            deleteWithConfirmation(anchor, action);
    }

    function restoreZoom(value) {
        if (isUndefined(value) || value === 0)
            return;
        zoomValue = value;
        $("." + CustomTagClasses.toolBarBar + ", ." + CustomTagClasses.ordinalEditable).css("zoom", 1 / value);
    }

    function refreshSettings() {
        $("a." + KidsBookConstants.appMrvkMagnifyClass + "[" + KidsBookConstants.dataAppMrvkMagnifyAttr + "]").each(function () {
            var anchor = this;
            var popup = popupOf(anchor);
            removeEditability(anchor);
            if (popup)
                removeEditability(popup);
            prepareBox(anchor, true);
            $(anchor).addClass(CustomClasses.displayBlock);
            if (popup && $(popup).is(":visible"))
                setContentEditability(popup, undefined, false, !hybridTextHelper.isUnlinkedElement(anchor.id));
        });
        resetOverlapWarnings();
    }

    function selectionGuard() {
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0) {
            console.log("zero range");
            return;
        }
        var range = selection.getRangeAt(0);
        var start = geParentAnchorNode(range.startContainer);
        var end = geParentAnchorNode(range.endContainer);
        var common = range.commonAncestorContainer;
        var valid = start === end && (common.nodeType === 3 || (common.outerHTML || "").indexOf(KidsBookConstants.appMrvkMagnifyClass) < 0 || start === null);
        if (!valid)
            selection.collapse(range.endContainer, range.endOffset);
    }

    // New text makes the style element a new sheet: the rich-text controller must write its
    // styles into that one, not into the sheet the element held before.
    function replaceStyleSheet(text) {
        editingStyleElement().text(text);
        if (typeof rtbar !== "undefined")
            rtbar.setStylesheet(editingSheet());
    }

    // Time the page's boxes are made editable in one turn of the event loop before the rest wait
    // for the next, in milliseconds.
    var BOX_TURN_MS = 10;

    // Makes the page editable and calls done (when given) once it is. Each box gets its
    // classes, its badge and its handlers; its handles and toolbar come when the author first
    // comes to it, and the overlaps of all the boxes are checked once, measured together, at
    // the end: what lays the page out is done once, not once a box. The boxes are made
    // editable a few at a time, in turns of the event loop of their own, so that a page of
    // very many boxes does not hold the window. What works on all the boxes (the rich-text
    // toolbar) comes once every box is editable. A page that only the program reads and
    // changes is made ready in one go.
    function addEditingFunctionality(done) {
        if (typeof bridge !== "undefined" && bridge) {
            var connections = [
                ["stylesheetModified", replaceStyleSheet],
                ["emitAddBaseTextWithTextPopup", function () { self.addBaseTextWithTextPopupSlot(); }],
                ["emitAddTapTargetWithTextPopup", function () { self.addTapTargetWithTextPopup(); }],
                ["contextMenuCallback", contextMenuCallback],
                ["restoreZoomCallback", restoreZoom],
                ["settingsModified", refreshSettings]];
            connections.forEach(function (pair) {
                connectSignal(bridge[pair[0]], pair[1]);
            });
        }
        adder = createWQKidsEditPopUpAdder({ modifyCustomCreatedStyleSheet: modifyCustomCreatedStyleSheet,
            removeRules: removeRules, moveRegion: moveRegion, resizeRegion: resizeRegion });
        registerPagePress();
        var anchors = $("a." + KidsBookConstants.appMrvkMagnifyClass).toArray();
        function finish() {
            try {
                resetOverlapWarnings();
                if (typeof rtbar !== "undefined" && typeof richtextBridge !== "undefined") {
                    rtbar.initialize(CustomClasses.editable, richtextBridge, editingSheet());
                    rtbar.setCallbackFunc(self.richTextCallback);
                    rtbar.addRTStyles();
                }
                if (typeof properties !== "undefined" && typeof propertyBridge !== "undefined")
                    properties.init(propertyBridge);
                resetCurrentEditElement(false);
                $(document).on("mouseup.wqselection", selectionGuard);
                if (forAuthor) {
                    $(document).on("selectionchange.wqkeys", followSelection).on("focusin.wqkeys", followFocus)
                        .on("keypress.wqkeys", keyOutsideText);
                }
            } catch (error) {
                console.log("Error in loading the functionalies ... " + error);
            }
            if (done)
                done();
        }
        function prepareSome() {
            var start = Date.now();
            do {
                var anchor = anchors.shift();
                try {
                    // A box a script call removed meanwhile is no longer the page's.
                    if (anchor && document.body.contains(anchor))
                        prepareBox(anchor, true);
                } catch (error) {
                    console.log("Error in making a box editable ... " + error);
                }
            } while (anchors.length > 0 && (!forAuthor || Date.now() - start < BOX_TURN_MS));
            if (anchors.length > 0)
                setTimeout(prepareSome, 0);
            else
                finish();
        }
        if (anchors.length > 0 && forAuthor)
            setTimeout(prepareSome, 0);
        else if (anchors.length > 0)
            prepareSome();
        else
            finish();
    }

    function commitOrdinals() {
        $("." + CustomTagClasses.ordinalEditable + " input").each(function () {
            var anchor = anchorOf(this);
            if (anchor)
                self.ordinalModified(anchor.id, { target: this });
        });
    }

    function cleanElement(element) {
        var classes = [];
        for (var key in CustomTagClasses)
            classes.push(CustomTagClasses[key]);
        var $element = $(element);
        for (var i = 0; i < classes.length; ++i) {
            if ($element.hasClass(classes[i])) {
                $element.remove();
                return;
            }
        }
        if ($element.hasClass("ui-resizable-handle")) {
            $element.remove();
            return;
        }
        for (var name in CustomClasses)
            $element.removeClass(CustomClasses[name]);
        var uiClasses = (element.getAttribute("class") || "").split(/\s+/).filter(function (c) { return c.indexOf("ui-") === 0; });
        $element.removeClass(uiClasses.join(" "));
        if (element.hasAttribute("class") && $.trim(element.getAttribute("class")) === "")
            element.removeAttribute("class");
        var added = getInjectedAttributesList(element);
        for (var attribute in added)
            element.removeAttribute(attribute);
        element.removeAttribute(CustomAttributes.addedAttributesJson);
        if (element.hasAttribute("style") && $.trim(element.getAttribute("style")) === "")
            element.removeAttribute("style");
        if ($element.hasClass(CustomTagContentAppended)) {
            $element.empty().removeClass(CustomTagContentAppended);
            if ($.trim(element.getAttribute("class") || "") === "")
                element.removeAttribute("class");
            return;
        }
        $element.children().each(function () { cleanElement(this); });
    }

    // The id of the span a rule styles when the rule is one the rich-text toolbar writes
    // ("#" and an id it gave): such rules are found by id, so no selector has to be parsed,
    // and a rule the page scripts could not parse (an engine's own pseudo-element) is none.
    function richTextSpanId(rule) {
        var selector = rule.selectorText || "";
        return /^#[\w-]+$/.test(selector) && selector.indexOf("#" + RTBarPrefix) === 0 ? selector.substring(1) : undefined;
    }

    function isRichTextImageRule(rule) {
        var id = richTextSpanId(rule);
        var element = id ? document.getElementById(id) : null;
        return !!element && $(element).hasClass(RTBarImage);
    }

    // A rule for a styled span that is no longer there, left behind by an earlier save: it
    // could never be given back to its span.
    function isOrphanRichTextRule(rule) {
        var id = richTextSpanId(rule);
        return !isUndefined(id) && !document.getElementById(id);
    }

    // The engine writes every address of a rule in full; those of the book's own files are
    // saved relative to the page, as the stylesheet file holds them, so that the book can be
    // moved. An address outside the book is kept as it is.
    function relativeUrls(text) {
        var base = $("style." + CustomTagClasses.editingStyle).last().attr("href");
        if (isEmpty(base) || typeof richtextBridge === "undefined" || !richtextBridge
            || typeof richtextBridge.getRelativizedPath !== "function")
            return text;
        var urls = cssUrls(text);
        // From the last, so that the places of the others stay where they were.
        for (var i = urls.length - 1; i >= 0; --i) {
            var address = urls[i].address;
            if (!/^file:/i.test(address))
                continue;
            var relative = richtextBridge.getRelativizedPath(base, address);
            if (isEmpty(relative)) {
                console.log("Page stylesheet: " + address + " lies outside the book and is kept as it is");
                continue;
            }
            text = text.substring(0, urls[i].start) + cssUrlText(relative)
                + text.substring(urls[i].start + urls[i].length);
        }
        return text;
    }

    function getStyleSheetFromDOM() {
        if (!pageLoaded) {
            console.log("Page not loaded");
            return "";
        }
        if (typeof rtbar !== "undefined")
            rtbar.cleanRTStyles();
        var sheet = editingSheet();
        var text = "";
        if (!sheet)
            return text;
        for (var i = 0; i < sheet.cssRules.length; ++i) {
            var rule = sheet.cssRules[i];
            if (isOrphanRichTextRule(rule))
                continue;
            var ruleText = rule.cssText;
            if (typeof rtbar !== "undefined" && isRichTextImageRule(rule)) {
                var image = rule.style.getPropertyValue("background-image");
                var path = rtbar.getRelativeBgPath(image);
                // An image outside the book is never written into it.
                if (path === "url()")
                    ruleText = ruleText.replace(/background-image:[^;}]*;?/, "");
                else
                    ruleText = ruleText.replace(image, path);
            }
            text += relativeUrls(ruleText) + "\r\n";
        }
        return text;
    }

    function getHTMLBody() {
        if (!pageLoaded) {
            console.log("Page not loaded");
            return "";
        }
        commitOrdinals();
        var copy = document.body.cloneNode(true);
        cleanElement(copy);
        if (typeof rtbar !== "undefined")
            rtbar.addRTStyles();
        return outerMarkup(copy);
    }

    self.injectAllCSS = injectAllCSS;
    self.addEditingFunctionality = addEditingFunctionality;
    self.setCurrentEditElement = setCurrentEditElement;
    self.resetCurrentEditElement = resetCurrentEditElement;
    self.getCurrentEditElement = function () { return currentEditData; };
    self.keypressEditHelper = keypressEditHelper;
    self.setContentEditability = setContentEditability;
    self.removeEditability = removeEditability;
    self.getStyleSheetFromDOM = getStyleSheetFromDOM;
    self.getHTMLBody = getHTMLBody;
    self.isTapTarget = isTapTarget;
    self.isContainerOverlapping = isContainerOverlapping;
    self.resetOverlapWarnings = resetOverlapWarnings;
    self.getStyleProperties = getStyleProperties;
    self.modifyCustomCreatedStyleSheet = modifyCustomCreatedStyleSheet;
    self.removeRules = removeRules;
    self.moveRegion = moveRegion;
    self.resizeRegion = resizeRegion;
    self.prepareBox = prepareBox;
    self.prepareTyping = prepareTyping;
    self.cleanElement = cleanElement;
    self.positionToolbar = positionToolbar;
    self.textStyles = TEXT_STYLES;
    self.ruleValue = ruleValue;
    self.checkedId = checkedId;
    self.adder = function () { return adder; };
    self.fsDiv = fsDiv;
    self.fsRectangle = fsRectangle;
    self.geometry = geometry;
    self.deleteWithConfirmation = deleteWithConfirmation;
    self.setOpenedPopup = function (value) { openedPopup = value; };
    self.getOpenedPopup = function () { return openedPopup; };
    self.addBaseTextWithTextPopup = function (position, width, height, silent) {
        return addBox(false, position, width, height, silent);
    };
    self.addBaseTextWithTextPopupSlot = function () { return addBox(false); };
    self.addTapTargetWithTextPopup = function (position, width, height, silent) {
        return addBox(true, position, width, height, silent);
    };
    self.pagePressHandler = pagePressHandler;
    self.anchorPress = anchorPress;
    self.anchorKey = anchorKey;
    self.registerPagePress = registerPagePress;
    return self;
}

var WQKidsEdit = createWQKidsEdit();

// Pop-ups, ordinals and the link state.
(function (self) {
    var K = KidsBookConstants;

    function magnifiedAnchors() {
        return $("a." + K.appMrvkMagnifyClass + "[" + K.dataAppMrvkMagnifyAttr + "]");
    }

    self.getMaxOrdinal = function () { return magnifiedAnchors().length; };
    self.getNextOrdinal = function () { return self.getMaxOrdinal() + 1; };

    function setOrdinal(anchor, ordinal) {
        var json = getParsedMagnificationJson(anchor);
        if (!json)
            return;
        json.ordinal = ordinal;
        anchor.setAttribute(K.dataAppMrvkMagnifyAttr, JSON.stringify(json));
        $(anchor).children("." + CustomTagClasses.ordinalEditable).text(ordinal);
    }

    self.renumberOrdinalsAfterDelete = function (removed) {
        magnifiedAnchors().each(function () {
            var json = getParsedMagnificationJson(this);
            if (json && json.ordinal > removed)
                setOrdinal(this, json.ordinal - 1);
        });
    };

    self.editOrdinal = function (anchorId, event) {
        var anchor = document.getElementById(anchorId);
        var badge = anchor ? $(anchor).children("." + CustomTagClasses.ordinalEditable) : $();
        if (event && event.stopPropagation)
            event.stopPropagation();
        if (badge.length === 0 || badge.children("input").length > 0)
            return;
        var json = getParsedMagnificationJson(anchor);
        if (!json)
            return;
        var input = $("<input type='text' size='2'/>").val(json.ordinal).attr("originalValue", json.ordinal);
        input.on("focusout", function (e) { self.ordinalModified(anchorId, e); });
        input.on("click", function (e) { e.stopPropagation(); });
        badge.empty().append(input);
        input.focus();
    };

    self.ordinalModified = function (anchorId, event) {
        var anchor = document.getElementById(anchorId);
        var input = event && event.target ? $(event.target) : $();
        if (!anchor || input.length === 0)
            return;
        var original = parseInt(input.attr("originalValue"), 10);
        var value = parseInt(input.val(), 10);
        var max = self.getMaxOrdinal();
        var result = original;
        if (!isNaN(value) && getParsedMagnificationJson(anchor) && value >= 1 && value <= max) {
            magnifiedAnchors().each(function () {
                if (this === anchor)
                    return;
                var o = getParsedMagnificationJson(this).ordinal;
                if (original < value && o > original && o <= value)
                    setOrdinal(this, o - 1);
                else if (original > value && o >= value && o < original)
                    setOrdinal(this, o + 1);
            });
            result = value;
            countMetric("text-popup-renumber");
        }
        $(anchor).children("." + CustomTagClasses.ordinalEditable).empty().text(result);
        setOrdinal(anchor, result);
    };

    function rebuildToolbars() {
        magnifiedAnchors().each(function () {
            self.prepareBox(this, true);
        });
        self.resetOverlapWarnings();
    }

    self.openTextPopup = function (anchorId, popupId) {
        var anchor = document.getElementById(anchorId);
        var popup = document.getElementById(popupId);
        if (!anchor || !popup)
            return;
        injectAttribute(popup, "isOpened", "true");
        if (!getParsedMagnificationJson(anchor))
            return;
        self.removeEditability(anchor);
        self.removeEditability(popup);
        magnifyRegion(anchorId, popupId, true);
        var unlinked = hybridTextHelper.isUnlinkedElement(anchorId);
        self.setContentEditability(anchor, getParsedMagnificationJson(anchor).ordinal, true);
        self.setContentEditability(popup, undefined, false, !unlinked);
        self.setCurrentEditElement(popupId);
        if ($.fn.wqtoolbar) {
            $(popup).wqtoolbar("destroy");
            if (!anchor.hasAttribute(K.tapTargetAttr)) {
                $(popup).wqtoolbar({ zoom: 1 / zoomValue });
                hybridTextHelper.linkToolBarPosition(popup, popup, false);
                $(popup).wqtoolbar("addItem", hybridTextHelper.createLinkToolButton(anchorId, unlinked));
            }
            magnifiedAnchors().each(function () { $(this).wqtoolbar("destroy"); });
        }
        var fs = self.fsDiv();
        fs.off("mousedown.basetext");
        $(anchor).off("mousedown.wqanchor keydown.wqanchor");
        fs.on("mousedown.wqpopup", function (event) {
            if (event.which === RIGHT_CLICK_BUTTON && typeof bridge !== "undefined" && bridge.setContextMenuIgnored)
                bridge.setContextMenuIgnored(true);
            self.closeTextPopup(anchorId, popupId);
        });
        $(popup).on("mousedown.wqpopup", function (event) { event.stopPropagation(); });
        $(popup).on("keypress.wqpopup", keypressEditHelper);
        self.setOpenedPopup({ anchorId: anchorId, popupId: popupId });
        if (unlinked)
            self.prepareTyping(popup);
    };

    self.closeTextPopup = function (anchorId, popupId) {
        if (isUndefined(anchorId)) {
            var current = document.getElementById(self.getCurrentEditElement().elementId);
            var found = current ? getAnchorFromTarget(current) : undefined;
            if (!found)
                return;
            anchorId = found.id;
            popupId = current.id;
        }
        var anchor = document.getElementById(anchorId);
        var popup = document.getElementById(popupId);
        if (!anchor || !popup || !getParsedMagnificationJson(anchor))
            return;
        self.removeEditability(anchor);
        self.removeEditability(popup);
        shrinkRegion(anchorId, popupId);
        $(popup).off(".wqpopup");
        if ($.fn.wqtoolbar)
            $(popup).wqtoolbar("destroy");
        self.fsDiv().off("mousedown.wqpopup");
        self.setOpenedPopup(undefined);
        rebuildToolbars();
        var text = getSourceElementFromAnchor(anchor);
        if (text)
            self.setCurrentEditElement(text.id);
    };

    self.toggleLinkState = function (anchorId) {
        var anchor = document.getElementById(anchorId);
        if (!anchor || !getParsedMagnificationJson(anchor))
            return;
        var json = getParsedMagnificationJson(anchor);
        var unlinked = hybridTextHelper.isUnlinkedElement(anchorId);
        var message = unlinked ? Messages.relinkPopupMessage : Messages.unlinkPopupMessage;
        if (!(typeof bridge !== "undefined" && bridge.showConfirmation && bridge.showConfirmation(message)))
            return;
        self.closeTextPopup(anchorId, json.targetId);
        if (unlinked)
            hybridTextHelper.linkSourceToTarget(anchorId);
        else
            hybridTextHelper.unlinkSourceFromTarget(anchorId);
        self.openTextPopup(anchorId, json.targetId);
    };

    self.richTextCallback = function (element, rules) {
        var anchor = getAnchorElement(element);
        var popup = anchor ? getTargetFromAnchor(anchor) : undefined;
        if (!popup) {
            console.log("Could not style popup: Could not find text popup!");
            return;
        }
        if (hybridTextHelper.isUnlinkedElement(anchor.id)) {
            console.log("Not styling text popup. Popup is not linked");
            return;
        }
        if (element.id !== self.getCurrentEditElement().elementId) {
            console.log("Could not style popup: Current Element ids does not match");
            return;
        }
        countMetric("text-popup-style");
        var copy = rules.map(function (rule) { return { propName: rule.propName, propValue: rule.propValue }; });
        if (copy.length > 0 && copy[0].propName === "font-size") {
            var number = parseFloat(copy[0].propValue);
            var unit = String(copy[0].propValue).replace(/^[-\d.]+/, "");
            if (!isNaN(number) && unit === "em")
                copy[0].propValue = (number * K.targetZoomFactor) + "em";
        }
        self.modifyCustomCreatedStyleSheet("#" + popup.id, copy);
    };

    // Whether the box of the anchor, or its pop-up, is the chosen element.
    function isChosen(anchor) {
        var current = document.getElementById(self.getCurrentEditElement().elementId);
        return !!current && (getAnchorElement(current) === anchor || getAnchorFromTarget(current) === anchor);
    }

    function rebuildBox(anchor, change) {
        var container = anchor.parentNode;
        var chosen = isChosen(anchor);
        self.removeEditability(anchor);
        self.cleanElement(container);
        var result = change(anchor);
        var fresh = document.getElementById(anchor.id);
        if (fresh)
            self.prepareBox(fresh);
        // The cleaning took the marks of the chosen box: the box, its text taking the keys,
        // is drawn chosen again.
        var text = fresh ? getSourceElementFromAnchor(fresh) : undefined;
        if (chosen && text)
            self.setCurrentEditElement(text.id);
        return result;
    }

    self.addTextPopupOnly = function (anchor) {
        return rebuildBox(anchor, function (a) { return self.adder().addTextPopupOnly(a); });
    };
    self.removeTextPopupOnly = function (anchor) {
        return rebuildBox(anchor, function (a) { return self.adder().removeTextPopupOnly(a); });
    };
    self.removeBaseTextOnly = function (anchor) {
        self.resetCurrentEditElement(false);
        return self.adder().removeBaseTextOnly(anchor);
    };
    self.removeBaseTextAndTextPopup = function (anchor) {
        self.resetCurrentEditElement(false);
        return self.adder().removeBaseTextAndTextPopup(anchor);
    };
})(WQKidsEdit);

// Text boxes of two-page spreads: reading, deleting and writing one side.
(function (self) {
    var K = KidsBookConstants;

    function spine() {
        return Math.floor(self.fsDiv().width() / 2);
    }

    function sideWindow(side) {
        var fs = self.fsDiv();
        return side === PageSide.LEFT_PAGE ? { left: 0, top: 0, right: spine(), bottom: fs.height() }
            : { left: spine(), top: 0, right: fs.width(), bottom: fs.height() };
    }

    function sideOf(element) {
        var hidden = !$(element).is(":visible");
        if (hidden)
            element.style.display = "block";
        var left = self.geometry(element).left;
        if (hidden)
            element.style.removeProperty("display");
        return left < spine() ? PageSide.LEFT_PAGE : PageSide.RIGHT_PAGE;
    }

    function containers() {
        return $("a." + K.appMrvkMagnifyClass).map(function () { return this.parentNode; }).get();
    }

    function keepInside(element, window, isPopup) {
        var g = self.geometry(element);
        var spot = rectifyRegion(g, window, isPopup);
        if (spot.left !== g.left || spot.top !== g.top) {
            element.style.left = spot.left + "px";
            element.style.top = spot.top + "px";
            self.moveRegion(element);
        }
    }

    function withDisplay(element, work) {
        var hidden = !$(element).is(":visible");
        if (hidden)
            element.style.display = "block";
        work();
        if (hidden)
            element.style.removeProperty("display");
    }

    function normalise(side) {
        var window = sideWindow(side);
        containers().forEach(function (box) {
            if (sideOf(box) !== side)
                return;
            keepInside(box, window, false);
            var anchor = $(box).children("a." + K.appMrvkMagnifyClass)[0];
            var popup = anchor ? getTargetFromAnchor(anchor) : undefined;
            if (!popup)
                return;
            withDisplay(popup, function () {
                var g = self.geometry(popup);
                if (g.left > window.right || g.left + g.width < window.left) {
                    popup.style.left = self.geometry(box).left + "px";
                    popup.style.top = self.geometry(box).top + "px";
                    self.moveRegion(popup);
                }
                keepInside(popup, window, true);
            });
        });
        $("." + K.targetClass).each(function () {
            var popup = this;
            var anchor = getAnchorFromTarget(popup);
            if (!anchor)
                return;
            withDisplay(popup, function () {
                if (sideOf(popup) !== side)
                    return;
                var box = anchor.parentNode;
                if (sideOf(box) !== side) {
                    popup.style.left = self.geometry(box).left + "px";
                    popup.style.top = self.geometry(box).top + "px";
                    self.moveRegion(popup);
                }
                keepInside(popup, sideWindow(sideOf(popup)), true);
            });
        });
    }

    function styleList(element) {
        var map = self.getStyleProperties(element);
        var list = [];
        for (var name in map)
            list.push({ propName: name, propValue: map[name] });
        return list;
    }

    function data(element, content, type, offset) {
        var g = self.geometry(element);
        return { type: type, left: Math.round(g.left - offset), top: Math.round(g.top),
            width: Math.round(g.width), height: Math.round(g.height), content: content, styles: styleList(element) };
    }

    function readSide(side) {
        var offset = side === PageSide.RIGHT_PAGE ? spine() : 0;
        var list = [];
        containers().forEach(function (box) {
            if (sideOf(box) !== side)
                return;
            var anchor = $(box).children("a." + K.appMrvkMagnifyClass)[0];
            var text = getSourceElementFromAnchor(anchor);
            var clean = text.cloneNode(true);
            self.cleanElement(clean);
            var item = data(box, innerMarkup(clean), anchor.hasAttribute(K.tapTargetAttr) ? 4 : 2, offset);
            item.styles = styleList(text);
            var json = getParsedMagnificationJson(anchor);
            item.ordinal = json ? json.ordinal : -1;
            var popup = anchor ? getTargetFromAnchor(anchor) : undefined;
            if (popup) {
                withDisplay(popup, function () {
                    var copy = popup.cloneNode(true);
                    self.cleanElement(copy);
                    item.target = data(popup, innerMarkup(copy), 5, offset);
                });
            }
            list.push(item);
        });
        list.sort(function (a, b) { return a.ordinal - b.ordinal; });
        list.forEach(function (item) { delete item.ordinal; });
        return list.length > 0 ? list : undefined;
    }

    function deleteSide(side) {
        containers().forEach(function (box) {
            if (sideOf(box) !== side)
                return;
            var anchor = $(box).children("a." + K.appMrvkMagnifyClass)[0];
            console.log("deleteTextContainers - deleting anchor id:" + anchor.id);
            if (hasTarget(anchor))
                self.removeBaseTextAndTextPopup(anchor);
            else
                self.removeBaseTextOnly(anchor);
        });
    }

    function writeSide(side, items) {
        if (!items)
            return;
        var offset = side === PageSide.RIGHT_PAGE ? spine() : 0;
        var adder = self.adder();
        JSON.parse(JSON.stringify(items)).forEach(function (item) {
            var position = { left: item.left + offset, top: item.top };
            var anchor;
            if (item.type === 2 && !item.target) {
                anchor = adder.addBaseTextOnly(position, item.width, item.height);
            } else if (item.type === 2) {
                anchor = adder.addBaseTextWithTextPopup(position, item.width, item.height);
            } else {
                anchor = adder.addTapTargetWithTextPopup(position, item.width, item.height);
            }
            var text = getSourceElementFromAnchor(anchor);
            if (item.type === 2) {
                text.innerHTML = item.content || "";
                if (item.styles && item.styles.length > 0)
                    self.modifyCustomCreatedStyleSheet("#" + text.id, item.styles);
            }
            var popup = getTargetFromAnchor(anchor);
            if (popup && item.target) {
                popup.style.display = "block";
                adder.place(popup, { left: item.target.left + offset, top: item.target.top }, item.target.width, item.target.height);
                popup.style.removeProperty("display");
                popup.innerHTML = item.target.content || "";
                if (item.target.styles && item.target.styles.length > 0)
                    self.modifyCustomCreatedStyleSheet("#" + popup.id, item.target.styles);
            }
            self.prepareBox(anchor);
        });
    }

    self.getElementsData = function (side) {
        if (side !== PageSide.LEFT_PAGE && side !== PageSide.RIGHT_PAGE)
            return undefined;
        normalise(side);
        return readSide(side);
    };

    // A shift of the page's sides to the left in three calls, so that other work can take
    // turns between them: beginShiftPageLeft reads both sides and answers what leaves the left
    // one, shiftLeftSide puts the right side's text boxes on the left side (unless partial is
    // 1: the shift stops at the right side), shiftRightSide puts the given ones on the right
    // side and ends the shift.
    var shiftUnderWay;

    self.beginShiftPageLeft = function (given, partial) {
        shiftUnderWay = undefined;
        if (!isUndefined(given))
            console.log("ShiftPageLeft: " + JSON.stringify(given));
        normalise(PageSide.RIGHT_PAGE);
        if (partial !== 1)
            normalise(PageSide.LEFT_PAGE);
        var right = readSide(PageSide.RIGHT_PAGE);
        var left = readSide(PageSide.LEFT_PAGE);
        // A copy: the given content is kept past the call that handed it over.
        shiftUnderWay = { given: isUndefined(given) ? given : JSON.parse(JSON.stringify(given)),
            partial: partial, right: right };
        return left;
    };

    function shiftInProgress() {
        if (isUndefined(shiftUnderWay))
            throw new Error("no shift of the page's sides under way");
        return shiftUnderWay;
    }

    self.shiftLeftSide = function () {
        var shift = shiftInProgress();
        if (shift.partial === 1)
            return;
        deleteSide(PageSide.LEFT_PAGE);
        writeSide(PageSide.LEFT_PAGE, shift.right);
    };

    self.shiftRightSide = function () {
        var shift = shiftInProgress();
        shiftUnderWay = undefined;
        deleteSide(PageSide.RIGHT_PAGE);
        writeSide(PageSide.RIGHT_PAGE, shift.given);
    };

    self.shiftPageLeft = function (given, partial) {
        var left = self.beginShiftPageLeft(given, partial);
        self.shiftLeftSide();
        self.shiftRightSide();
        return left;
    };

    // The element that shows the picture of one side, by the id and the class the page's
    // stylesheet and the book's give it: "present" when the page has it; "made" when the page
    // kept no trace of it and it was made again in the page's canvas, behind the text boxes
    // (after the element with the id afterId, when that one is in the canvas, else first);
    // "missing" when the page leaves no sound place for it: only its id or only its class is
    // left, or the page has not one canvas.
    self.sidePictureElement = function (id, className, afterId) {
        var element = document.getElementById(id);
        if (element && $(element).hasClass(className))
            return "present";
        var canvases = $("div.fs");
        if (element || $("." + className).length > 0 || canvases.length !== 1)
            return "missing";
        var canvas = canvases[0];
        var made = document.createElement("div");
        made.className = className;
        made.id = id;
        var after = afterId ? document.getElementById(afterId) : null;
        var before = after && after.parentNode === canvas ? after.nextSibling : canvas.firstChild;
        canvas.insertBefore(made, before);
        console.log("sidePictureElement: made " + id);
        return "made";
    };
})(WQKidsEdit);
