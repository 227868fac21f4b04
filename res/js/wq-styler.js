/*
 * Applies a style to exactly the selected text, splitting text nodes into spans where the
 * selection starts or ends inside them.
 */
function Styler() {
    function getNextLeaf(node) {
        while (node && !node.nextSibling)
            node = node.parentNode;
        if (!node)
            return null;
        node = node.nextSibling;
        while (node.firstChild)
            node = node.firstChild;
        return node;
    }

    function getPreviousLeaf(node) {
        while (node && !node.previousSibling)
            node = node.parentNode;
        if (!node)
            return null;
        node = node.previousSibling;
        while (node.lastChild)
            node = node.lastChild;
        return node;
    }

    function getLastLeaf(node) {
        while (node && node.lastChild)
            node = node.lastChild;
        return node;
    }

    function getFirstLeaf(node) {
        while (node && node.firstChild)
            node = node.firstChild;
        return node;
    }

    function getAncestorNodeForSelection() {
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0)
            return null;
        var range = selection.getRangeAt(0);
        if (range.startContainer === range.endContainer)
            return range.startContainer.parentNode;
        return range.commonAncestorContainer;
    }

    function pixels(element) {
        return parseInt(window.getComputedStyle(element, null).fontSize, 10);
    }

    function converted(style, element, value) {
        if (!element || isUndefined(value)) {
            console.log("styler: element or value is not defined");
            return undefined;
        }
        var parent = element.parentNode;
        if (!parent || parent.nodeType !== 1) {
            console.log("styler: parent is not defined");
            return undefined;
        }
        if (style === "font-size")
            return (parseInt(value, 10) / pixels(parent)) + "em";
        var size = Math.max(1, pixels(element) + parseInt(value, 10));
        console.log("Setting relative font size value: " + size);
        return (size / pixels(parent)) + "em";
    }

    function applyCSSStyle(element, style, value) {
        if (style === "font-size" && window.getComputedStyle(element.parentNode, null).fontSize === value)
            return;
        var size = converted(style, element, value);
        if (isUndefined(size))
            return;
        element.style.removeProperty("font-size");
        element.style.setProperty("font-size", size, "");
    }

    function styleLeaf(node, style, value) {
        if (node.nodeType === 3 && $.trim(node.nodeValue) === "")
            return node;
        var parent = node.parentNode;
        if (!parent)
            return node;
        if (parent.nodeName.toLowerCase() === "span" && parent.childNodes.length === 1) {
            applyCSSStyle(parent, style, value);
            return parent;
        }
        var span = document.createElement("span");
        parent.replaceChild(span, node);
        span.appendChild(node);
        applyCSSStyle(span, style, value);
        return span;
    }

    function stylePart(node, from, to, style, value) {
        var text = node.nodeValue;
        from = from < 0 ? 0 : from;
        to = to < 0 ? text.length : to;
        if (from === 0 && to >= text.length)
            return styleLeaf(node, style, value);
        var parent = node.parentNode;
        var span = document.createElement("span");
        span.appendChild(document.createTextNode(text.substring(from, to)));
        if (from > 0)
            parent.insertBefore(document.createTextNode(text.substring(0, from)), node);
        parent.insertBefore(span, node);
        if (to < text.length)
            parent.insertBefore(document.createTextNode(text.substring(to)), node);
        parent.removeChild(node);
        applyCSSStyle(span, style, value);
        return span;
    }

    function styleNode(node, style, value) {
        if (!node.firstChild)
            return styleLeaf(node, style, value);
        var child = node.firstChild;
        while (child) {
            var next = child.nextSibling;
            styleNode(child, style, value);
            child = next;
        }
        return node;
    }

    function styleBetween(node, from, to, style, value) {
        if (node.nodeType === 3)
            return stylePart(node, from, to, style, value);
        var children = Array.prototype.slice.call(node.childNodes, from, to);
        children.forEach(function (child) { styleNode(child, style, value); });
        return node;
    }

    function precedes(a, b) {
        return (a.compareDocumentPosition(b) & Node.DOCUMENT_POSITION_PRECEDING) !== 0;
    }

    function applyStyleToSelection(style, value) {
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0 || selection.isCollapsed) {
            console.log("styler: Error! Selection Empty");
            return;
        }
        if (style !== "font-size" && style !== "rel-font-size") {
            console.log("styler: Error! No helper found for style");
            return;
        }
        var range = selection.getRangeAt(0);
        var sc = range.startContainer, so = range.startOffset, ec = range.endContainer, eo = range.endOffset;
        var result = document.createRange();
        if (sc === ec) {
            var node = styleBetween(sc, so, eo, style, value);
            result.selectNodeContents(node);
            selection.removeAllRanges();
            selection.addRange(result);
            return;
        }
        var startLeaf, newStart, endLeaf, newEnd;
        if (sc.nodeType === 1) {
            startLeaf = sc.childNodes[so] || getNextLeaf(sc);
            newStart = startLeaf;
        } else {
            startLeaf = getNextLeaf(sc);
            newStart = stylePart(sc, so, -1, style, value);
        }
        if (ec.nodeType === 1) {
            endLeaf = eo > 0 ? ec.childNodes[eo - 1] : getPreviousLeaf(ec);
            newEnd = endLeaf;
        } else {
            endLeaf = getPreviousLeaf(ec);
            newEnd = stylePart(ec, 0, eo, style, value);
        }
        var leaf = startLeaf;
        while (leaf && endLeaf && !precedes(leaf, endLeaf)) {
            var next = getNextLeaf(leaf);
            styleLeaf(leaf, style, value);
            if (leaf === endLeaf)
                break;
            leaf = next;
        }
        result.setStartBefore(newStart);
        result.setEndAfter(newEnd);
        selection.removeAllRanges();
        selection.addRange(result);
    }

    function removeStyleAttributeFromChildNodes(property) {
        var selection = window.getSelection();
        var selected = selection && selection.rangeCount > 0 && selection.toString() !== "";
        console.log("Content selected = " + selected);
        var ancestor, first, last, range;
        if (selected) {
            range = selection.getRangeAt(0);
            ancestor = getAncestorNodeForSelection();
            first = range.startContainer;
            last = range.endContainer === ancestor ? getLastLeaf(ancestor) : range.endContainer;
        } else {
            var node = selection && selection.rangeCount > 0 ? selection.getRangeAt(0).startContainer : null;
            while (node && !(node.nodeType === 1 && node.hasAttribute(RTBarAttribute)))
                node = node.parentNode;
            if (!node)
                return;
            ancestor = node;
            first = getFirstLeaf(node);
            last = getLastLeaf(node);
        }
        var leaf = first;
        while (leaf) {
            for (var n = leaf.parentNode; n; n = n.parentNode) {
                if (n.nodeType === 1 && n.style && (!selected || range.intersectsNode(n) && selection.containsNode(n, false)))
                    n.style.removeProperty(property);
                if (n === ancestor)
                    break;
            }
            if (leaf === last)
                break;
            leaf = getNextLeaf(leaf);
        }
    }

    return {
        applyStyleToSelection: applyStyleToSelection,
        removeStyleAttributeFromChildNodes: removeStyleAttributeFromChildNodes,
        getAncestorNodeForSelection: getAncestorNodeForSelection,
        getNextLeaf: getNextLeaf,
        getPreviousLeaf: getPreviousLeaf,
        getLastLeaf: getLastLeaf
    };
}

var styler = Styler();
