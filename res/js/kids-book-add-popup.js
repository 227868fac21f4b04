/*
 * Creates and removes the text boxes, tap targets and pop-ups of a children's page.
 */
function createWQKidsEditPopUpAdder(editor) {
    if (!editor || !editor.modifyCustomCreatedStyleSheet || !editor.removeRules || !editor.moveRegion || !editor.resizeRegion) {
        console.log("Invalid argument for creating WQKidsEditPopUpAdder");
        return null;
    }
    var K = KidsBookConstants;

    function fullSpread() {
        var fs = getFullSpreadDiv();
        if (fs)
            return fs;
        var div = $("<div></div>").addClass(WQAddedFullSpreadDivClass).addClass(CustomTagClassFullSpread);
        $("body").append(div);
        editor.modifyCustomCreatedStyleSheet("." + CustomTagClassFullSpread, [
            { propName: "position", propValue: "relative" }, { propName: "width", propValue: "100%" },
            { propName: "height", propValue: "100%" }]);
        return div[0];
    }

    function nextIndex() {
        var max = 0;
        $("[" + CustomAttributes.wqTextPopUpIdx + "]").each(function () {
            var value = parseInt(this.getAttribute(CustomAttributes.wqTextPopUpIdx), 10);
            if (!isNaN(value) && value > max)
                max = value;
        });
        return max + 1;
    }

    function maxOrdinal() {
        return $("a." + K.appMrvkMagnifyClass + "[" + K.dataAppMrvkMagnifyAttr + "]").length;
    }

    function rectangle() {
        var fs = $(fullSpread());
        return { left: 0, top: 0, right: fs.width(), bottom: fs.height() };
    }

    function place(element, position, width, height, keepInline) {
        element.style.left = position.left + "px";
        element.style.top = position.top + "px";
        editor.moveRegion(element, keepInline);
        element.style.width = width + "px";
        element.style.height = height + "px";
        editor.resizeRegion(element, keepInline);
    }

    function createBox(position, width, height, tapTarget) {
        var n = nextIndex();
        var container = document.createElement("div");
        container.id = K.sourceElementIdPrefix + n;
        container.setAttribute(CustomAttributes.wqTextPopUpIdx, n);
        var anchor = document.createElement("a");
        anchor.id = K.anchorElementIdPrefix + n;
        anchor.className = K.appMrvkMagnifyClass;
        if (tapTarget)
            anchor.setAttribute(K.tapTargetAttr, "true");
        var text = document.createElement("div");
        text.id = K.sourceContentIdPrefix + n;
        text.className = K.sourceClass;
        if (tapTarget)
            text.appendChild(document.createTextNode("\u00a0"));
        else
            text.appendChild(document.createTextNode(Messages.enterTextHere));
        anchor.appendChild(text);
        container.appendChild(anchor);
        fullSpread().appendChild(container);
        editor.modifyCustomCreatedStyleSheet("#" + container.id, [{ propName: "position", propValue: "absolute" }]);
        injectAttribute(container, CustomAttributes.selectorJson, JSON.stringify({ selector: "#" + container.id }));
        place(container, position, width, height);
        if (!tapTarget && typeof rtbar !== "undefined")
            rtbar.insertHandler(text);
        return anchor;
    }

    function createPopup(anchor) {
        anchor = getAnchorElement(anchor);
        if (isUndefined(anchor))
            return undefined;
        var container = anchor.parentNode;
        var n = container.getAttribute(CustomAttributes.wqTextPopUpIdx);
        var popup = document.createElement("div");
        popup.id = K.targetElementIdPrefix + n;
        popup.className = K.targetClass;
        popup.setAttribute(CustomAttributes.wqTextPopUpIdx, n);
        if (anchor.hasAttribute(K.tapTargetAttr))
            popup.appendChild(document.createTextNode(Messages.enterTextHere));
        fullSpread().appendChild(popup);
        editor.modifyCustomCreatedStyleSheet("#" + popup.id, [{ propName: "position", propValue: "absolute" }]);
        injectAttribute(popup, CustomAttributes.selectorJson, JSON.stringify({ selector: "#" + popup.id }));
        var width = $(container).width() * K.targetZoomFactor;
        var height = $(container).height() * K.targetZoomFactor;
        var spot = rectifyRegion({ left: $(container).position().left, top: $(container).position().top, width: width, height: height }, rectangle(), true);
        popup.style.display = "block";
        place(popup, spot, width, height);
        popup.style.removeProperty("display");
        var source = $(anchor).children("div").first()[0];
        anchor.setAttribute(K.dataAppMrvkMagnifyAttr, JSON.stringify({
            sourceId: source ? source.id : "", targetId: popup.id, ordinal: maxOrdinal() + 1 }));
        return popup;
    }

    function renumberAfter(removed) {
        $("a." + K.appMrvkMagnifyClass + "[" + K.dataAppMrvkMagnifyAttr + "]").each(function () {
            var json = getParsedMagnificationJson(this);
            if (json && json.ordinal > removed) {
                json.ordinal -= 1;
                this.setAttribute(K.dataAppMrvkMagnifyAttr, JSON.stringify(json));
                $(this).children("." + CustomTagClasses.ordinalEditable).text(json.ordinal);
            }
        });
    }

    // The selector the box is positioned by, as recorded when it was made editable.
    function getSelectorOf(box) {
        try {
            return JSON.parse(box.getAttribute(CustomAttributes.selectorJson) || "{}").selector;
        } catch (error) {
            return undefined;
        }
    }

    function removeBox(anchor) {
        if (!anchor)
            return false;
        if (hasTarget(anchor)) {
            console.log("Cannot delete Base text as Text popup is present: " + anchor.id);
            return false;
        }
        var container = anchor.parentNode;
        var text = getSourceElementFromAnchor(anchor);
        // The rules of this box only: a rule for every anchor of the page is the author's.
        var selectors = ["#" + container.id, "a." + K.appMrvkMagnifyClass + "#" + anchor.id, "#" + anchor.id];
        var recorded = getSelectorOf(container);
        if (recorded && selectors.indexOf(recorded) < 0)
            selectors.push(recorded);
        if (text)
            selectors.push("#" + text.id);
        selectors.forEach(function (selector) { editor.removeRules(selector); });
        $(container).remove();
        if (typeof WQKidsEdit !== "undefined")
            WQKidsEdit.resetOverlapWarnings();
        countMetric("base-text-delete");
        return true;
    }

    function removePopup(anchor) {
        var popup = anchor ? getTargetFromAnchor(anchor) : undefined;
        if (!popup)
            return false;
        var json = getParsedMagnificationJson(anchor);
        editor.removeRules("#" + popup.id);
        $(popup).remove();
        anchor.removeAttribute(K.dataAppMrvkMagnifyAttr);
        if (json)
            renumberAfter(json.ordinal);
        return true;
    }

    function removeBoth(anchor) {
        if (!removePopup(anchor))
            return false;
        if (!removeBox(anchor))
            return false;
        countMetric("text-popup-delete");
        return true;
    }

    function keepInside(position, width, height) {
        return rectifyRegion({ left: position.left, top: position.top, width: width, height: height }, rectangle(), false);
    }

    return {
        addBaseTextWithTextPopup: function (position, width, height) {
            countMetric("text-popup-create");
            var spot = keepInside(position, width, height);
            console.log("Adding Base Text and Text Popup at:(" + spot.top + "," + spot.left + ")");
            var anchor = createBox(spot, width, height, false);
            createPopup(anchor);
            return anchor;
        },
        addTapTargetWithTextPopup: function (position, width, height) {
            var anchor = createBox(keepInside(position, width, height), width, height, true);
            createPopup(anchor);
            return anchor;
        },
        addBaseTextOnly: function (position, width, height) {
            return createBox(position, width, height, false);
        },
        addTextPopupOnly: function (anchor) {
            var existing = anchor ? getTargetFromAnchor(anchor) : undefined;
            if (existing) {
                console.log("Text popup already exists for source " + anchor.id);
                return existing;
            }
            return createPopup(anchor);
        },
        removeBaseTextOnly: removeBox,
        removeTextPopupOnly: removePopup,
        removeBaseTextAndTextPopup: removeBoth,
        removeTapTargetAndTextPopup: removeBoth,
        maxOrdinal: maxOrdinal,
        place: place
    };
}
