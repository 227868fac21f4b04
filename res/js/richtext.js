/*
 * The page half of text styling: reports the style at the caret to the native toolbar and
 * applies its actions to the selection (inline spans) or to the current element (its rule
 * in the editing stylesheet).
 */
function RichTextToolbar() {
    var m_actions = { RESET: 0, FONT_FAMILY: 1, FONT_SIZE: 2, FORMAT_BOLD: 3, FORMAT_ITALIC: 4,
        FORMAT_UNDERLINE: 5, FORMAT_FONT_COLOR: 6, FORMAT_LINE_HEIGHT: 7, FORMAT_LETTER_SPACING: 8,
        INSERT_IMAGE: 9, ALIGN: 10 };
    var m_class;
    var m_richtextView;
    var m_currentElement = "";
    var m_selectorName = "";
    var m_editingStylesheet;
    var m_selectorFunc = function (element) { return element; };
    var m_callbackFunc;
    var FOLLOWING_EVENTS = "mouseup.wqrichtext selectionchange.wqrichtext keyup.wqrichtext focusin.wqrichtext";
    var LEAVING_EVENTS = "focusout.wqrichtext";

    function log(text) {
        console.log(text);
        if (m_richtextView && m_richtextView.emitConsoleLog)
            m_richtextView.emitConsoleLog(text);
    }

    function setEnabled(enabled) {
        if (m_richtextView && m_richtextView.setEnabled)
            m_richtextView.setEnabled(enabled);
    }

    function findRule(selector) {
        if (!m_editingStylesheet || !m_editingStylesheet.cssRules)
            return undefined;
        for (var i = m_editingStylesheet.cssRules.length - 1; i >= 0; --i) {
            if (m_editingStylesheet.cssRules[i].selectorText === selector)
                return m_editingStylesheet.cssRules[i];
        }
        return undefined;
    }

    function ruleOrNew(selector) {
        var rule = findRule(selector);
        if (!rule && m_editingStylesheet) {
            m_editingStylesheet.insertRule(selector + " {}", m_editingStylesheet.cssRules.length);
            rule = m_editingStylesheet.cssRules[m_editingStylesheet.cssRules.length - 1];
        }
        return rule;
    }

    function addRule(selector, rules) {
        var rule = ruleOrNew(selector);
        if (!rule)
            return;
        rules.forEach(function (entry) { rule.style.setProperty(entry.propName, entry.propValue, ""); });
    }

    function removeRule(selector, rules) {
        var rule = findRule(selector);
        if (!rule)
            return;
        rules.forEach(function (entry) { rule.style.removeProperty(entry.propName || entry); });
    }

    function setRule(selector, rules, compare) {
        removeRule(selector, rules);
        var element = $(selector).first()[0];
        var kept = rules.filter(function (entry) {
            if (!element)
                return true;
            var computed = window.getComputedStyle(element, null).getPropertyValue(entry.propName);
            return compare(computed) !== compare(entry.propValue);
        });
        if (kept.length > 0)
            addRule(selector, kept);
    }

    function asText(value) { return String(value); }
    function isBold(value) { return value === "bold" || parseInt(value, 10) >= 600; }
    function isItalic(value) { return value === "italic" || value === "oblique"; }
    function underlines(value) { return String(value).toLowerCase().indexOf("underline") >= 0; }

    function callback(rules) {
        if (typeof m_callbackFunc === "function")
            m_callbackFunc(m_currentElement[0], rules);
    }

    function isContentSelected() {
        var selection = window.getSelection();
        return !!selection && selection.rangeCount > 0 && selection.toString() !== "";
    }

    function enclosing() {
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0)
            return null;
        var node = selection.getRangeAt(0).commonAncestorContainer;
        return node.nodeType === 3 ? node.parentNode : node;
    }

    function getCurrentPropertyValue(property) {
        var element = enclosing();
        return element ? window.getComputedStyle(element, null)[property] : "";
    }

    function isMixed(property) {
        if (!isContentSelected())
            return false;
        var range = window.getSelection().getRangeAt(0);
        var ancestor = styler.getAncestorNodeForSelection();
        var last = range.endContainer === ancestor ? styler.getLastLeaf(ancestor) : range.endContainer;
        var values = {};
        var count = 0;
        for (var leaf = range.startContainer; leaf; leaf = styler.getNextLeaf(leaf)) {
            if (leaf.nodeType === 3 && $.trim(leaf.nodeValue) !== "") {
                var value = window.getComputedStyle(leaf.parentNode, null).getPropertyValue(property);
                if (!values.hasOwnProperty(value)) {
                    values[value] = true;
                    ++count;
                }
            }
            if (leaf === last)
                break;
        }
        return count > 1;
    }

    function spacing(property, normal) {
        var element = m_currentElement[0];
        var own = element.id ? findRule("#" + element.id) : undefined;
        var value = own ? own.style.getPropertyValue(property) : "";
        if (!isEmpty(value))
            return String(parseFloat(value));
        var computed = window.getComputedStyle(element, null).getPropertyValue(property);
        if (computed === "normal")
            return normal;
        var size = parseInt(window.getComputedStyle(element, null).fontSize, 10);
        return (parseInt(computed, 10) / size).toFixed(2);
    }

    function report() {
        if (!m_currentElement || m_currentElement.length === 0) {
            setEnabled(false);
            return;
        }
        var map = {};
        map[m_actions.FONT_FAMILY] = isMixed("font-family") ? "" : document.queryCommandValue("fontName");
        map[m_actions.FONT_SIZE] = isMixed("font-size") ? "" : getCurrentPropertyValue("fontSize");
        map[m_actions.FORMAT_BOLD] = isMixed("font-weight") ? "" : document.queryCommandState("bold");
        map[m_actions.FORMAT_ITALIC] = isMixed("font-style") ? "" : document.queryCommandState("italic");
        map[m_actions.FORMAT_UNDERLINE] = isMixed("text-decoration") ? "" : document.queryCommandState("underline");
        map[m_actions.ALIGN] = m_currentElement.css("text-align");
        map[m_actions.FORMAT_FONT_COLOR] = isMixed("color") ? "" : convertRgbToHex(document.queryCommandValue("foreColor"));
        map[m_actions.FORMAT_LINE_HEIGHT] = spacing("line-height", "1.0");
        map[m_actions.FORMAT_LETTER_SPACING] = spacing("letter-spacing", "0.0");
        if (m_richtextView && m_richtextView.updateView)
            m_richtextView.updateView(map);
    }

    // The keyboard focus leaves the element. For another element of the page the toolbar lets
    // the element go; when the focus leaves the page (there is no next element), it goes to
    // the toolbar or to one of its dialogs, which work on this element: it stays current. A
    // press on the page beside the boxes lets it go through the page's own editor.
    function leaving(element, event) {
        var next = event.relatedTarget;
        if (next && next !== element && !$.contains(element, next))
            resetCurrentElement();
    }

    // The toolbar follows the text the author works in. Bound as listeners: the shown page's
    // policy refuses handlers written into its markup.
    function insertHandler(element) {
        var node = element && element.jquery ? element[0] : element;
        if (!node)
            return;
        removeHandler(node);
        $(node).on(FOLLOWING_EVENTS, function () { setCurrentElement(this); })
            .on(LEAVING_EVENTS, function (event) { leaving(this, event); });
    }

    function removeHandler(element) {
        var node = element && element.jquery ? element[0] : element;
        if (node)
            $(node).off(FOLLOWING_EVENTS).off(LEAVING_EVENTS);
    }

    function resetCurrentElement() {
        m_currentElement = "";
        m_selectorName = "";
        setEnabled(false);
    }

    function setCurrentElement(element) {
        resetCurrentElement();
        m_currentElement = $(m_selectorFunc(element));
        var node = m_currentElement[0];
        if (!node)
            return;
        m_selectorName = node.id ? "#" + node.id : "." + m_class;
        node.setAttribute(RTBarAttribute, RTBarAttribute);
        report();
        setEnabled(true);
    }

    function command(name, value) {
        document.execCommand(name, false, value);
    }

    function toggle(name, wanted) {
        command(name);
        if (document.queryCommandState(name) !== wanted)
            command(name);
    }

    function updateModel(action, value) {
        if (!m_currentElement || m_currentElement.length === 0)
            return;
        var selected = isContentSelected();
        var rules;
        switch (action) {
        case m_actions.FONT_FAMILY:
            styler.removeStyleAttributeFromChildNodes("font-family");
            if (selected)
                return command("fontName", value.fontfamily);
            rules = [{ propName: "font-family", propValue: value.fontfamily }];
            setRule(m_selectorName, rules, asText);
            return callback(rules);
        case m_actions.FONT_SIZE:
            if (!isUndefined(value.relfontsize)) {
                if (selected)
                    styler.applyStyleToSelection("rel-font-size", value.relfontsize);
                return;
            }
            styler.removeStyleAttributeFromChildNodes("font-size");
            if (selected)
                return styler.applyStyleToSelection("font-size", value.fontsize);
            var parentSize = parseInt(window.getComputedStyle(m_currentElement[0].parentNode, null).fontSize, 10);
            var em = (parseInt(value.fontsize, 10) / parentSize) + "em";
            log("RichTextToolbar: font size " + em);
            rules = [{ propName: "font-size", propValue: em }];
            addRule(m_selectorName, rules);
            return callback(rules);
        case m_actions.FORMAT_BOLD:
        case m_actions.FORMAT_ITALIC: {
            var bold = action === m_actions.FORMAT_BOLD;
            var wanted = bold ? value.bold : value.italic;
            var css = bold ? (wanted ? "bold" : "normal") : (wanted ? "italic" : "normal");
            var property = bold ? "font-weight" : "font-style";
            log("RichTextToolbar: " + property + " " + css);
            styler.removeStyleAttributeFromChildNodes(property);
            if (selected)
                return toggle(bold ? "bold" : "italic", !!wanted);
            rules = [{ propName: property, propValue: css }];
            setRule(m_selectorName, rules, bold ? isBold : isItalic);
            return callback(rules);
        }
        case m_actions.FORMAT_UNDERLINE: {
            var request = value.underline ? "underline" : "none";
            styler.removeStyleAttributeFromChildNodes("text-decoration");
            if (selected)
                return toggle("underline", !!value.underline);
            removeRule(m_selectorName, [{ propName: "text-decoration" }]);
            var old = m_currentElement.css("text-decoration");
            rules = [];
            if (underlines(request) !== underlines(old)) {
                var result = request === "none" ? old : (old === "none" ? request : request + " " + old);
                rules = [{ propName: "text-decoration", propValue: result }];
                addRule(m_selectorName, rules);
            }
            return callback(rules);
        }
        case m_actions.FORMAT_FONT_COLOR:
            styler.removeStyleAttributeFromChildNodes("color");
            if (selected)
                return command("foreColor", value.fontcolor);
            rules = [{ propName: "color", propValue: value.fontcolor }];
            setRule(m_selectorName, rules, function (v) { return convertRgbToHex(String(v)).toLowerCase(); });
            return callback(rules);
        case m_actions.FORMAT_LINE_HEIGHT:
        case m_actions.FORMAT_LETTER_SPACING:
        case m_actions.ALIGN: {
            var name = action === m_actions.ALIGN ? "text-align"
                : action === m_actions.FORMAT_LINE_HEIGHT ? "line-height" : "letter-spacing";
            var given = action === m_actions.ALIGN ? value.align
                : action === m_actions.FORMAT_LINE_HEIGHT ? value.lineheight : value.letterspacing;
            log("RichTextToolbar: " + name + " " + given);
            rules = [{ propName: name, propValue: given }];
            setRule(m_selectorName, rules, asText);
            return callback(rules);
        }
        case m_actions.INSERT_IMAGE:
            return insertImage(value);
        default:
            log("RichTextToolbar: Unknown Property Action");
        }
    }

    function insertImage(value) {
        log("Inserting Image");
        var selection = window.getSelection();
        if (!selection || selection.rangeCount === 0)
            return;
        var span = document.createElement("span");
        span.setAttribute("style", "display: inline-block; width: " + value.width + "; height: " + value.height
            + "; background-size: 100% 100%; background-image: " + cssUrlText(value.imagesrc) + "; background-repeat: no-repeat;");
        span.setAttribute("contentEditable", "false");
        span.className = RTBarImage;
        selection.getRangeAt(0).insertNode(span);
        disableImageDragging();
    }

    // What the editor puts into a text while it is edited (resize and drag handles, hover
    // toolbars, badges, markers) is no text: its styles never go to the stylesheet.
    function isEditingLayer(node, container) {
        for (; node && node !== container; node = node.parentNode) {
            var $node = $(node);
            if ($node.hasClass("ui-resizable-handle"))
                return true;
            for (var key in CustomTagClasses) {
                if ($node.hasClass(CustomTagClasses[key]))
                    return true;
            }
        }
        return false;
    }

    function textSpans(container) {
        return $(container).find("span, div").filter(function () { return !isEditingLayer(this, container); });
    }

    function cleanRTStyles() {
        $("[" + RTBarAttribute + "]").each(function () {
            var container = this.id;
            textSpans(this).each(function (j) {
                var style = this.getAttribute("style");
                if (style === null)
                    return;
                if ($(this).hasClass(RTBarImage))
                    this.removeAttribute("contentEditable");
                this.removeAttribute("style");
                this.id = RTBarPrefix + container + "-" + (j + 1);
                log("Setting span id " + this.id);
                var rule = ruleOrNew("#" + this.id);
                if (rule)
                    rule.style.cssText = style;
            });
        });
    }

    function addRTStyles() {
        $("[" + RTBarAttribute + "]").each(function () {
            $(this).find("span, div").each(function () {
                var id = this.id || "";
                if (id.indexOf(RTBarPrefix) !== 0)
                    return;
                log("Getting span id " + id);
                if ($(this).hasClass(RTBarImage))
                    this.setAttribute("contentEditable", "false");
                this.removeAttribute("id");
                var rule = findRule("#" + id);
                if (!rule)
                    return;
                this.setAttribute("style", rule.style.cssText);
                for (var i = m_editingStylesheet.cssRules.length - 1; i >= 0; --i) {
                    if (m_editingStylesheet.cssRules[i] === rule)
                        m_editingStylesheet.deleteRule(i);
                }
            });
        });
    }

    function getRelativeBgPath(value) {
        var owner = m_editingStylesheet ? m_editingStylesheet.ownerNode : null;
        var base = owner ? owner.getAttribute("href") || "" : "";
        var urls = cssUrls(value);
        var path = urls.length > 0 ? urls[0].address : "";
        var relative = m_richtextView && m_richtextView.getRelativizedPath ? m_richtextView.getRelativizedPath(base, path) : path;
        return cssUrlText(relative);
    }

    function getStyleContent(selector, recurse) {
        if (isUndefined(selector)) {
            var all = "";
            var rules = m_editingStylesheet ? m_editingStylesheet.cssRules : [];
            for (var i = 0; i < rules.length; ++i)
                all += getStyleContent(rules[i].selectorText) + "\n";
            return all;
        }
        var rule = findRule(selector);
        var text = rule && rule.style.length > 0 ? rule.cssText : "";
        var element;
        try {
            element = $(selector).first();
        } catch (error) {
            // A selector the page scripts cannot parse (an engine's own pseudo-element)
            // matches no element here; its rule is kept as it is.
            element = $();
        }
        if (!isEmpty(text) && element.hasClass(RTBarImage)) {
            var image = element.css("background-image");
            text = text.replace(image, getRelativeBgPath(image)) + "\n";
        }
        if (recurse) {
            element.find("span[id], div[id]").each(function () { text += getStyleContent("#" + this.id, false); });
        }
        return text;
    }

    function initialize(className, view, stylesheet, selectorFunc) {
        log("richtext: initialize");
        if (!isEmpty(className))
            m_class = className;
        m_richtextView = view;
        if (typeof selectorFunc === "function")
            m_selectorFunc = selectorFunc;
        if (stylesheet)
            m_editingStylesheet = stylesheet;
        document.execCommand("styleWithCSS", false, true);
        if (view)
            connectSignal(view.updateModel, updateModel);
        setEnabled(false);
        var fonts = [];
        for (var s = 0; s < document.styleSheets.length; ++s) {
            var rules = document.styleSheets[s].cssRules || [];
            for (var r = 0; r < rules.length; ++r) {
                if (rules[r].type === CSSRule.FONT_FACE_RULE)
                    fonts.push(rules[r].style.getPropertyValue("font-family"));
            }
        }
        if (view && view.addFonts)
            view.addFonts(fonts);
        refresh();
    }

    function refresh() {
        if (isUndefined(m_class)) {
            log("richtext: Empty Class Name");
            return;
        }
        $("." + m_class).each(function () { insertHandler(this); });
    }

    return {
        initialize: initialize,
        updateModel: updateModel,
        updateView: function (action) { if (action === m_actions.RESET) report(); },
        setCurrentElement: setCurrentElement,
        resetCurrentElement: resetCurrentElement,
        insertHandler: insertHandler,
        removeHandler: removeHandler,
        refresh: refresh,
        setEnabled: setEnabled,
        setStylesheet: function (sheet) { m_editingStylesheet = sheet; },
        getStylesheet: function () { return m_editingStylesheet; },
        setCallbackFunc: function (func) { m_callbackFunc = func; },
        removeRule: removeRule,
        isContentSelected: isContentSelected,
        getCurrentPropertyValue: getCurrentPropertyValue,
        getStyleContent: getStyleContent,
        cleanRTStyles: cleanRTStyles,
        addRTStyles: addRTStyles,
        getRelativeBgPath: getRelativeBgPath
    };
}

var rtbar = RichTextToolbar();
