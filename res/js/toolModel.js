/*
 * The model of the comic page editor: the panels of the page, their naming and ordinals,
 * creating, removing, sorting and validating them, the undo snapshots, and the page markup
 * and stylesheet written when the page is saved.
 */

function toolModel() {
    this._arrayOfEls = [];
    this._numTargets = 0;
    this._nextTargetOrdinal = 1;
    this._targetNamePrefix = "reg";
    this._imgFileName = null;
    this._loggerHandle = typeof bridge === "undefined" ? undefined : bridge;
    this._lastTargetPopped = 0;
    this._isTargetPopped = false;
    this._isParentDraggable = true;
    this._isTargetResizable = true;
    this._isDraggableTimerRunning = false;
    this._errorStates = { OVERLAPPING_ELEMENTS: false };
    this._overlappingElements = [];
    this._eventStack = [];
    this._eventStackSize = 0;
}

function eventStackEl(event) {
    this._event = event;
    this._cssState = [];
    this._addId = null;
    this._deleteInfo = null;
    this._ordinalInfo = {};
}

toolModel.prototype.logEvent = function (msg, level) {
    if (isUndefined(level))
        level = "warn";
    if (!isUndefined(this._loggerHandle))
        this._loggerHandle.log(String(msg), level);
    if (level !== "info")
        console.log(msg);
};

toolModel.prototype.fs = function () {
    return $("div.fs").first();
};

toolModel.prototype.anchors = function () {
    return this.fs().find("a.app-mrvk-magnify");
};

toolModel.prototype.initializeModel = function () {
    try {
        this.initializeState();
        this.initializeFiles();
        this.processDOM();
        this.notePlacedValues();
    } catch (error) {
        console.log("initializeModel: " + error);
    }
};

toolModel.prototype.initializeState = function () {
    $("a.app-mrvk-magnify").each(function () {
        var data = getActiveAreaData($(this));
        if (isUndefined(data) || isUndefined(data.sourceId))
            return;
        var source = document.getElementById(data.sourceId);
        var target = document.getElementById(data.targetId);
        if (source !== null && target !== null)
            copyChildren(source, target);
    });
    var first = $("a.app-mrvk-magnify").first();
    var id = first.length === 0 ? "" : first.parent().attr("id");
    if (isEmpty(id))
        this._targetNamePrefix = "reg";
    else if (id.indexOf("-") >= 0)
        this._targetNamePrefix = id.substring(0, id.lastIndexOf("-"));
    else
        this._targetNamePrefix = id.replace(/[0-9]+$/, "");
};

toolModel.prototype.initializeFiles = function () {
    var img = $("img").first();
    if (img.length > 0 && img.get(0).complete)
        this._imgFileName = img.attr("src");
};

toolModel.prototype.popupTypeOf = function (target) {
    var t = $(target);
    if (t.find("div.target-mag-text").length > 0)
        return popupType.TEXT_POPUP;
    if ($.trim(t.find("div.target-mag").first().text()) !== "")
        return popupType.TEXT_POPUP;
    return popupType.IMAGE_POPUP;
};

toolModel.prototype.processDOM = function () {
    var self = this;
    self._arrayOfEls = [];
    self._numTargets = 0;
    var largest = 0;
    self.fs().find("a").each(function () {
        self._numTargets++;
        var data = getActiveAreaData($(this), true);
        if (isUndefined(data) || isUndefined(data.targetId))
            return;
        var target = document.getElementById(data.targetId);
        if (target === null)
            return;
        var ordinal = isUndefined(data.ordinal) ? null : parseInt(data.ordinal, 10);
        if (isNaN(ordinal))
            ordinal = null;
        self._arrayOfEls.push({
            sourceId: $(this).parent().attr("id"),
            targetId: data.targetId,
            ordinal: ordinal,
            popupType: self.popupTypeOf(target)
        });
        if (ordinal !== null && ordinal > largest)
            largest = ordinal;
    });
    self._nextTargetOrdinal = largest + 1;
    self._arrayOfEls.sort(self.compareElements);
};

toolModel.prototype.compareElements = function (a, b) {
    if (a.ordinal === null && b.ordinal === null)
        return 0;
    if (a.ordinal === null)
        return 1;
    if (b.ordinal === null)
        return -1;
    return a.ordinal - b.ordinal;
};

// The top, left, height and width that place an element, as the page gives them: in its own
// style, else in its rule of the page stylesheet; null when the page does not give all four.
toolModel.prototype.placedValues = function (element, selector, sheet) {
    var node = $(element).get(0);
    if (isUndefined(node))
        return null;
    var rule;
    var rules = isUndefined(sheet) || isUndefined(sheet.cssRules) ? [] : sheet.cssRules;
    for (var r = 0; r < rules.length; r++)
        if (rules[r].selectorText === selector)
            rule = rules[r];
    var values = [];
    var names = ["top", "left", "height", "width"];
    for (var i = 0; i < names.length; i++) {
        var value = node.style.getPropertyValue(names[i]);
        if (isEmpty(value) && !isUndefined(rule))
            value = rule.style.getPropertyValue(names[i]);
        if (isEmpty(value))
            return null;
        values.push(value);
    }
    return values;
};

// Notes, for every panel of the page as it was loaded, the values that place its container,
// its panel view and the view's image. A panel that is where they put it is saved with them,
// so that saving and loading it again never moves it.
toolModel.prototype.notePlacedValues = function () {
    var self = this;
    var sheet = typeof getComicStyleSheet === "function" ? getComicStyleSheet() : undefined;
    self._placed = {};
    self._loadedGeometry = {};
    for (var i = 0; i < self._arrayOfEls.length; i++) {
        var record = self._arrayOfEls[i];
        var view = $(document.getElementById(record.targetId)).find("div.target-mag").first();
        var viewSelector = "#" + view.attr("id");
        self._placed[record.sourceId] = {
            container: self.placedValues(document.getElementById(record.sourceId),
                "#" + record.sourceId, sheet),
            view: self.placedValues(view, viewSelector, sheet),
            image: self.placedValues(view.children("img").first(), viewSelector + " img", sheet)
        };
    }
};

// The geometry a panel is saved from, in pixels: its container's top, left, height and width
// (relative to div.fs), its panel view's (relative to the target parent) and its image's top
// and left with the size of the view and of the image. Measured with the target parent shown;
// the page is left as it was.
toolModel.prototype.measureGeometry = function (record) {
    var container = $(document.getElementById(record.sourceId));
    var target = $(document.getElementById(record.targetId));
    if (container.length === 0 || target.length === 0)
        return null;
    var position = container.position();
    var geometry = { container: [position.top, position.left, container.height(), container.width()],
        view: null, image: null };
    var display = target.get(0).style.display;
    target.css("display", "block");
    var view = target.find("div.target-mag").first();
    if (view.length > 0) {
        var viewPosition = view.position();
        geometry.view = [viewPosition.top, viewPosition.left, view.height(), view.width()];
        var img = view.children("img").first();
        if (img.length > 0) {
            var imgPosition = img.position();
            geometry.image = [imgPosition.top, imgPosition.left, view.height(), view.width(),
                img.width(), img.height()];
        }
    }
    target.get(0).style.display = display;
    return geometry;
};

// Notes where every panel lies once the page has settled after its load.
toolModel.prototype.noteLoadedGeometry = function () {
    this._loadedGeometry = {};
    for (var i = 0; i < this._arrayOfEls.length; i++)
        this._loadedGeometry[this._arrayOfEls[i].sourceId] = this.measureGeometry(this._arrayOfEls[i]);
};

// The values the page placed a part of a panel with, when the part is still where they put it.
toolModel.prototype.keptValues = function (record, part, geometry) {
    var placed = isUndefined(this._placed) ? undefined : this._placed[record.sourceId];
    var loaded = isUndefined(this._loadedGeometry) ? undefined : this._loadedGeometry[record.sourceId];
    if (isUndefined(placed) || isUndefined(loaded) || isUndefined(geometry)
        || isUndefined(placed[part]) || isUndefined(loaded[part]) || isUndefined(geometry[part])
        || String(loaded[part]) !== String(geometry[part]))
        return null;
    return placed[part];
};

// The text of the style rule for the selector without the given properties, or "".
toolModel.prototype.ruleTextWithout = function (selector, names) {
    if (typeof rtbar === "undefined" || isUndefined(rtbar.getStylesheet))
        return "";
    var sheet = rtbar.getStylesheet();
    var rules = isUndefined(sheet) || isUndefined(sheet.cssRules) ? [] : sheet.cssRules;
    var rule;
    for (var r = 0; r < rules.length; r++)
        if (rules[r].selectorText === selector)
            rule = rules[r];
    if (isUndefined(rule))
        return "";
    var style = document.createElement("div").style;
    style.cssText = rule.style.cssText;
    for (var i = 0; i < names.length; i++)
        style.removeProperty(names[i]);
    return style.length > 0 ? rule.selectorText + " { " + style.cssText + " }" : "";
};

toolModel.prototype.hideShownView = function () {
    if (!this._isTargetPopped && $("div.target-mag-parent.displayblock").length === 0)
        return;
    $("div.target-mag-parent.displayblock").removeClass("displayblock");
    this._isTargetPopped = false;
    $("a.app-mrvk-magnify").removeClass("hide");
};

toolModel.prototype.create = function (elPos, pType) {
    this.hideShownView();
    var sourceId, targetId, viewId, ordinal, kind;
    if (!isUndefined(elPos)) {
        var n = this._nextTargetOrdinal;
        var bumped = false;
        while (document.getElementById(this._targetNamePrefix + "-" + n + "-magTargetParent") !== null
            || document.getElementById(this._targetNamePrefix + "-" + n) !== null) {
            n++;
            bumped = true;
        }
        if (bumped)
            this.logEvent(sprintf(Messages.namingConflictMessage,
                "<div id=" + this._targetNamePrefix + "-" + (n - 1) + ">"));
        sourceId = this._targetNamePrefix + "-" + n;
        targetId = sourceId + "-magTargetParent";
        viewId = sourceId + "-magTarget";
        ordinal = n;
        kind = pType;
        this._nextTargetOrdinal = n + 1;
    } else {
        var info = this._eventStack[this._eventStackSize]._deleteInfo;
        sourceId = info.sourceId;
        targetId = info.targetId;
        viewId = info.targetChildId;
        ordinal = info.ordinal;
        kind = info.popupType;
    }
    this._arrayOfEls.push({ sourceId: sourceId, targetId: targetId, ordinal: ordinal,
        popupType: kind });
    this._numTargets++;
    this._arrayOfEls.sort(this.compareElements);
    var json = "{\"targetId\": \"" + targetId + "\", \"ordinal\": " + ordinal + "}";
    var content = kind === popupType.TEXT_POPUP
        ? "<div class=\"target-mag-text\">&#160;</div>"
        : "<img src=\"" + this._imgFileName + "\"/>";
    var html = "<div id=\"" + sourceId + "\"><a class=\"app-mrvk-magnify\" data-app-mrvk-magnify='"
        + json + "'></a></div>"
        + "<div id=\"" + targetId + "\" class=\"target-mag-parent\"><div class=\"target-mag-lb\"></div>"
        + "<div id=\"" + viewId + "\" class=\"target-mag\">" + content + "</div></div>";
    return { html: html, sourceId: sourceId, ordinal: ordinal, popupType: kind };
};

toolModel.prototype.removeElement = function (index) {
    if (index < 0 || index >= this._arrayOfEls.length)
        return;
    var record = this._arrayOfEls[index];
    var snapshot = this.registerEvent("Delete");
    var view = $(document.getElementById(record.targetId)).find("div.target-mag").first();
    snapshot._deleteInfo = $.extend({}, record, { targetChildId: view.attr("id") });
    $(document.getElementById(record.sourceId)).remove();
    $(document.getElementById(record.targetId)).remove();
    this._arrayOfEls.splice(index, 1);
    this._numTargets--;
    this._lastTargetPopped = this._arrayOfEls.length === 0
        ? 0 : this._lastTargetPopped % this._arrayOfEls.length;
};

toolModel.prototype.removeOnUndo = function () {
    var addId = this._eventStack[this._eventStackSize]._addId;
    for (var i = 0; i < this._arrayOfEls.length; i++) {
        if (this._arrayOfEls[i].sourceId === addId) {
            this._arrayOfEls.splice(i, 1);
            this._numTargets--;
            break;
        }
    }
    if (this._arrayOfEls.length > 0)
        this._lastTargetPopped %= this._arrayOfEls.length;
    else
        this._lastTargetPopped = 0;
};

toolModel.prototype.registerEvent = function (event) {
    this._arrayOfEls.sort(this.compareElements);
    var shown = $("div.target-mag-parent.displayblock");
    shown.removeClass("displayblock");
    var snapshot = new eventStackEl(event);
    // In pixels as measured, so that an undo puts everything back exactly where it was.
    function px(value) {
        return value + "px";
    }
    for (var i = 0; i < this._arrayOfEls.length; i++) {
        var record = this._arrayOfEls[i];
        var geometry = this.measureGeometry(record);
        if (geometry === null)
            continue;
        var g = geometry.container;
        snapshot._cssState.push({ selector: "#" + record.sourceId,
            css: { top: px(g[0]), left: px(g[1]), height: px(g[2]), width: px(g[3]) } });
        var view = $(document.getElementById(record.targetId)).find("div.target-mag").first();
        if (geometry.view !== null) {
            g = geometry.view;
            snapshot._cssState.push({ selector: "#" + view.attr("id"),
                css: { top: px(g[0]), left: px(g[1]), height: px(g[2]), width: px(g[3]) } });
        }
        if (record.popupType === popupType.IMAGE_POPUP && geometry.image !== null) {
            g = geometry.image;
            snapshot._cssState.push({ selector: "#" + view.attr("id") + " img",
                css: { top: px(g[0]), left: px(g[1]), width: px(g[4]), height: px(g[5]) } });
        }
    }
    snapshot._ordinalInfo = this.ordinalMap();
    snapshot._ordinalInfo.length = this._arrayOfEls.length;
    shown.addClass("displayblock");
    this._eventStack[this._eventStackSize] = snapshot;
    this._eventStackSize++;
    this._eventStack.length = this._eventStackSize;
    return snapshot;
};

toolModel.prototype.ordinalMap = function () {
    var map = {};
    for (var i = 0; i < this._arrayOfEls.length; i++)
        map[this._arrayOfEls[i].sourceId] = this._arrayOfEls[i].ordinal;
    return map;
};

toolModel.prototype.writeOrdinals = function () {
    for (var i = 0; i < this._arrayOfEls.length; i++) {
        var record = this._arrayOfEls[i];
        var anchor = $(document.getElementById(record.sourceId)).children("a.app-mrvk-magnify");
        var data = getActiveAreaData(anchor, true);
        if (isUndefined(data))
            continue;
        data.ordinal = record.ordinal;
        anchor.attr("data-app-mrvk-magnify", JSON.stringify(data));
    }
};

toolModel.prototype.sortPanes = function () {
    this.registerEvent(eventList.SORT_PANES);
    function box(record) {
        var element = $(document.getElementById(record.sourceId));
        var position = element.length === 0 ? { top: 0, left: 0 } : element.position();
        return { top: position.top, left: position.left, height: element.height() || 0 };
    }
    // a is always the record listed earlier, whose height sets the row's tolerance.
    function compare(a, b) {
        var ba = box(a);
        var bb = box(b);
        var quarter = ba.height / 4;
        var sameRow = Math.abs(ba.top - bb.top) < quarter
            || Math.abs(ba.top + ba.height - (bb.top + bb.height)) < quarter;
        if (!sameRow)
            return ba.top < bb.top ? -1 : 1;
        return ba.left > bb.left ? 1 : -1;
    }
    var sorted = [];
    for (var r = 0; r < this._arrayOfEls.length; r++) {
        var record = this._arrayOfEls[r];
        var at = sorted.length;
        for (var k = 0; k < sorted.length; k++) {
            if (compare(sorted[k], record) > 0) {
                at = k;
                break;
            }
        }
        sorted.splice(at, 0, record);
    }
    this._arrayOfEls = sorted;
    for (var i = 0; i < this._arrayOfEls.length; i++)
        this._arrayOfEls[i].ordinal = i + 1;
    this.writeOrdinals();
};

toolModel.prototype.updateOrdinalsFromData = function (ordinalInfo) {
    if (isUndefined(ordinalInfo) || parseInt(ordinalInfo.length, 10) !== this._arrayOfEls.length) {
        console.warn("Event Stack: Ordinal Info length mismatch");
        return;
    }
    for (var i = 0; i < this._arrayOfEls.length; i++) {
        var value = ordinalInfo[this._arrayOfEls[i].sourceId];
        if (!isUndefined(value))
            this._arrayOfEls[i].ordinal = parseInt(value, 10);
    }
    this._arrayOfEls.sort(this.compareElements);
    this.writeOrdinals();
};

toolModel.prototype.getZoomLevel = function (index) {
    var record = this._arrayOfEls[index];
    if (isUndefined(record))
        return 100;
    var target = $(document.getElementById(record.targetId));
    var hidden = !target.hasClass("displayblock");
    if (hidden)
        target.css("display", "block");
    var img = target.find("div.target-mag img").first();
    var level = img.length === 0 ? 100 : roundToDecimal(img.width(), this.fs().width(), decimalCount);
    if (hidden)
        target.css("display", "");
    return level === 0 ? 100 : level;
};

toolModel.prototype.findTapTargetIndex = function (targetId) {
    var i;
    if (this._isTargetPopped && isUndefined(targetId)) {
        for (i = 0; i < this._arrayOfEls.length; i++)
            if ($(document.getElementById(this._arrayOfEls[i].targetId)).hasClass("displayblock"))
                this._lastTargetPopped = i;
    } else if (!isUndefined(targetId)) {
        for (i = 0; i < this._arrayOfEls.length; i++)
            if (this._arrayOfEls[i].targetId === targetId)
                this._lastTargetPopped = i;
    }
    return this._lastTargetPopped;
};

toolModel.prototype.getSelectedElementIndex = function (self, element) {
    if (isUndefined(element) || $(element).length === 0)
        return -1;
    var id = $(element).attr("id");
    for (var i = 0; i < self._arrayOfEls.length; i++)
        if (self._arrayOfEls[i].sourceId === id)
            return i;
    return -1;
};

toolModel.prototype.validateContents = function (self, issueStats) {
    self._isDraggableTimerRunning = false;
    self._overlappingElements = [];
    var errors = 0;
    var warnings = 0;
    var overlapped = false;
    var fs = self.fs();
    var W = fs.width();
    var H = fs.height();
    var seen = {};
    var boxes = [];
    var containers = [];
    var recordIndexes = [];
    function separated(a, b) {
        return a.left > b.right || b.left > a.right || a.top > b.bottom || b.top > a.bottom;
    }
    function recordIndexOf(id) {
        for (var r = 0; r < self._arrayOfEls.length; r++)
            if (self._arrayOfEls[r].sourceId === id)
                return r;
        return -1;
    }
    function noteOverlap(r, other) {
        if (r < 0)
            return;
        var list = self._overlappingElements[r];
        self._overlappingElements[r] = isUndefined(list) ? String(other + 1) : list + "," + (other + 1);
    }
    self.anchors().each(function () {
        var container = $(this).parent();
        var id = container.attr("id");
        var data = getActiveAreaData($(this), true);
        if (isUndefined(data) || isUndefined(data.targetId)
            || document.getElementById(data.targetId) === null) {
            errors++;
            self.logEvent(sprintf(Messages.missingTargetMessage, "#" + id), "error");
        }
        var ordinal = isUndefined(data) ? undefined : parseInt(data.ordinal, 10);
        if (isUndefined(ordinal) || isNaN(ordinal) || ordinal <= 0) {
            errors++;
            self.logEvent(sprintf(Messages.invalidOrdinalMessage, "#" + id), "error");
        } else if (seen[ordinal]) {
            errors++;
            self.logEvent(sprintf(Messages.overlappingOrdinalMessage, "#" + ordinal), "error");
        } else {
            seen[ordinal] = true;
        }
        var position = container.position();
        var box = { left: position.left, top: position.top,
            right: position.left + container.width() + PANEL_BORDER_SIZE,
            bottom: position.top + container.height() + PANEL_BORDER_SIZE };
        container.css("border", "solid 2px lime");
        container.find(".warning-tool-button").hide();
        var r = recordIndexOf(id);
        var outside = box.left < 0 || box.top < 0 || box.right > W + PANEL_BORDER_SIZE
            || box.bottom > H + PANEL_BORDER_SIZE;
        if (outside) {
            container.css("border", "solid 2px #FF0000");
            container.find(".warning-tool-button").show();
            overlapped = true;
            warnings++;
        }
        for (var j = 0; j < boxes.length; j++) {
            if (separated(box, boxes[j]))
                continue;
            container.css("border", "solid 2px #FF0000");
            containers[j].css("border", "solid 2px #FF0000");
            container.find(".warning-tool-button").show();
            containers[j].find(".warning-tool-button").show();
            noteOverlap(r, recordIndexes[j]);
            noteOverlap(recordIndexes[j], r);
            overlapped = true;
            warnings++;
        }
        boxes.push(box);
        containers.push(container);
        recordIndexes.push(r);
    });
    for (var ordinal = 1; ordinal < self._nextTargetOrdinal; ordinal++)
        if (!seen[ordinal])
            errors++;
    // Panel views are checked against the page's own area.
    var viewBoxes = [];
    var views = [];
    fs.find("div.target-mag").each(function () {
        var view = $(this);
        if (view.find("div.target-mag-text").length > 0)
            return;
        var parent = view.parent();
        var hidden = !parent.hasClass("displayblock");
        if (hidden)
            parent.css("display", "block");
        var left = getValuesInPixels(view, "left", true);
        var top = getValuesInPixels(view, "top", false);
        var box = { left: left, top: top, right: left + getValuesInPixels(view, "width", true),
            bottom: top + getValuesInPixels(view, "height", false) };
        if (box.left < 0 || box.top < 0 || box.right > W || box.bottom > H) {
            view.css("outline", "solid 2px #FF0000");
            overlapped = true;
            warnings++;
        }
        for (var k = 0; k < viewBoxes.length; k++) {
            if (separated(box, viewBoxes[k]))
                continue;
            view.css("outline", "solid 2px #FF0000");
            views[k].css("outline", "solid 2px #FF0000");
            overlapped = true;
            warnings++;
        }
        viewBoxes.push(box);
        views.push(view);
        if (hidden)
            parent.css("display", "");
    });
    if (overlapped && !self._errorStates.OVERLAPPING_ELEMENTS) {
        self._errorStates.OVERLAPPING_ELEMENTS = true;
        self.logEvent(Messages.targetOverlappingMessage, "error");
    } else if (!overlapped) {
        self._errorStates.OVERLAPPING_ELEMENTS = false;
    }
    if (!isUndefined(issueStats)) {
        issueStats.errors = errors;
        issueStats.warnings = warnings;
    }
    return errors === 0 && warnings === 0;
};

toolModel.prototype.cssRule = function (selector, properties) {
    var text = selector + " {\n";
    for (var i = 0; i < properties.length; i++)
        text += properties[i][0] + ": " + properties[i][1] + ";\n";
    return text + "}\n";
};

// The page stylesheet to save, from where the panels lie now; a panel part that is still where
// the page placed it keeps the values it was placed with. Leaves the page as it is, except
// that the rich-text styles are moved into the editing stylesheet until generateHTML() puts
// them back.
toolModel.prototype.generateCSS = function () {
    var self = this;
    self._arrayOfEls.sort(self.compareElements);
    if (typeof rtbar !== "undefined")
        rtbar.cleanRTStyles();
    var fs = self.fs();
    var W = fs.width();
    var H = fs.height();
    var css = self.cssRule("div.fs", [["margin-top", fs.css("margin-top")],
        ["margin-bottom", fs.css("margin-bottom")], ["margin-left", fs.css("margin-left")],
        ["margin-right", fs.css("margin-right")], ["width", W + "px"], ["height", H + "px"]]);
    var image = $("img.singlePage").first();
    css += self.cssRule("img.singlePage", [["width", self.ruleValue(image, "width")],
        ["height", self.ruleValue(image, "height")]]);
    var P = self._targetNamePrefix;
    function percent(value) {
        return value + "%";
    }
    for (var i = 0; i < self._arrayOfEls.length; i++) {
        var record = self._arrayOfEls[i];
        var n = i + 1;
        var target = $(document.getElementById(record.targetId));
        var geometry = self.measureGeometry(record);
        if (geometry === null)
            continue;
        var values = self.keptValues(record, "container", geometry);
        if (values === null) {
            var g = geometry.container;
            var top = Math.max(0, roundToDecimal(g[0], H, decimalCount));
            var left = Math.max(0, roundToDecimal(g[1], W, decimalCount));
            values = [percent(top), percent(left),
                percent(Math.min(roundToDecimal(100 - top, 100, decimalCount) * 100 / 100,
                    roundToDecimal(g[2] + 2 * PANEL_BORDER_SIZE, H, decimalCount))),
                percent(Math.min(roundToDecimal(100 - left, 100, decimalCount) * 100 / 100,
                    roundToDecimal(g[3] + 2 * PANEL_BORDER_SIZE, W, decimalCount)))];
        }
        css += self.cssRule("#" + P + "-" + n, [["top", values[0]], ["left", values[1]],
            ["height", values[2]], ["width", values[3]]]);
        var view = target.find("div.target-mag").first();
        if (geometry.view === null)
            continue;
        values = self.keptValues(record, "view", geometry);
        if (values === null) {
            var v = geometry.view;
            values = [percent(roundToDecimal(v[0], H, decimalCount)),
                percent(roundToDecimal(v[1], W, decimalCount)),
                percent(roundToDecimal(v[2], H, decimalCount)),
                percent(roundToDecimal(v[3], W, decimalCount))];
        }
        css += self.cssRule("#" + P + "-" + n + "-magTarget", [["top", values[0]],
            ["left", values[1]], ["height", values[2]], ["width", values[3]]]);
        var oldId = view.attr("id");
        if (record.popupType === popupType.TEXT_POPUP) {
            if (!isEmpty(oldId)) {
                var rules = self.ruleTextWithout("#" + oldId, ["top", "left", "height", "width"]);
                if (!isEmpty(rules))
                    css += String(rules).replace(oldId, P + "-" + n + "-magTarget");
            }
        } else if (geometry.image !== null) {
            values = self.keptValues(record, "image", geometry);
            var m = geometry.image;
            if (values === null)
                values = [percent(roundToDecimal(m[0], m[2], decimalCount)),
                    percent(roundToDecimal(m[1], m[3], decimalCount)), m[5] + "px", m[4] + "px"];
            css += self.cssRule("#" + P + "-" + n + "-magTarget img", [["top", values[0]],
                ["left", values[1]], ["width", values[3]], ["height", values[2]]]);
        }
    }
    return css;
};

// The value the page's style rules give the image, or its rendered size.
toolModel.prototype.ruleValue = function (image, property) {
    var value = "";
    if (image.length === 0)
        return "0px";
    var element = image.get(0);
    for (var s = 0; s < document.styleSheets.length; s++) {
        var rules;
        try {
            rules = document.styleSheets[s].cssRules;
        } catch (error) {
            continue;
        }
        if (isUndefined(rules))
            continue;
        for (var r = 0; r < rules.length; r++) {
            var rule = rules[r];
            if (isUndefined(rule.selectorText) || isUndefined(rule.style))
                continue;
            var matches = false;
            try {
                matches = element.webkitMatchesSelector(rule.selectorText);
            } catch (error) {
                matches = false;
            }
            var set = rule.style.getPropertyValue(property);
            if (matches && !isEmpty(set) && set !== "0px")
                value = set;
        }
    }
    if (isEmpty(value))
        value = (property === "width" ? image.width() : image.height()) + "px";
    return value;
};

// What of an element's content is saved: a copy without the editing layer, inline div styles
// and the properties tracker's mark.
function savedContent(element) {
    var copy = $(element).first().clone();
    copy.find(".ui-resizable-handle, div." + CustomTagClasses.dragStyle + ", style").remove();
    copy.find("div").removeAttr("style");
    copy.find("." + CustomClasses.currentProperty).each(function () {
        $(this).removeClass(CustomClasses.currentProperty);
        if (isEmpty(this.getAttribute("class")))
            this.removeAttribute("class");
    });
    return innerMarkup(copy);
}

// The page markup to save, built from the panel records and copies of the page: the page
// being edited keeps its editing layer. Puts back the rich-text styles that generateCSS()
// moved into the editing stylesheet.
toolModel.prototype.generateHTML = function () {
    var self = this;
    self._arrayOfEls.sort(self.compareElements);
    var oldTargets = [];
    for (var i = 0; i < self._arrayOfEls.length; i++)
        oldTargets.push($(document.getElementById(self._arrayOfEls[i].targetId)));
    var head = $("head").first().clone();
    head.find("#common-css, #cx-css, #jquery-css, #contextmenu-css, #wqdraggable-css, "
        + "#app-mrvk-script-policy, script, style")
        .remove();
    var html = "<!DOCTYPE html SYSTEM \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"> \n"
        + "<html xmlns=\"http://www.w3.org/1999/xhtml\"> \n<head>";
    if (head.find("meta[content*='charset']").length === 0)
        html += "\n<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/>\n";
    html += innerMarkup(head) + "</head>\n\n";
    html += "<body>\n<div class=\"fs\">\n\n<div>\n\t<img src=\"" + self._imgFileName
        + "\" class=\"singlePage\"/>\n</div>\n\n";
    var P = self._targetNamePrefix;
    var n;
    for (n = 1; n <= self._arrayOfEls.length; n++) {
        html += "<div id=\"" + P + "-" + n + "\">\n\t<a class=\"app-mrvk-magnify\" "
            + "data-app-mrvk-magnify='{\"targetId\": \"" + P + "-" + n
            + "-magTargetParent\", \"ordinal\": " + n + "}'></a>\n</div>\n\n";
    }
    for (n = 1; n <= self._arrayOfEls.length; n++) {
        var record = self._arrayOfEls[n - 1];
        var target = oldTargets[n - 1];
        var newViewId = P + "-" + n + "-magTarget";
        var oldView = target.find("div.target-mag").first();
        var oldViewId = oldView.attr("id");
        var rt = target.find("[" + RTBarAttribute + "]").length > 0
            ? RTBarAttribute + "=\"" + RTBarAttribute + "\" " : "";
        html += "<div id=\"" + P + "-" + n + "-magTargetParent\" class=\"target-mag-parent\">\n"
            + "\t<div class=\"target-mag-lb\"></div>\n"
            + "\t<div id=\"" + newViewId + "\" class=\"target-mag\" " + rt + ">\n";
        if (record.popupType === popupType.TEXT_POPUP) {
            var textContainer = target.find("div.target-mag-text").first();
            if (textContainer.length === 0)
                textContainer = oldView;
            var text;
            var textId;
            if (textContainer.length === 0) {
                text = "<!--Failed to create the hybrid text due to absence of -->";
                console.log("generateHTML: Failed to find text container for " + record.targetId);
                textId = RTBarPrefix + newViewId;
            } else {
                text = savedContent(textContainer);
                if (!isEmpty(oldViewId))
                    text = text.replace(oldViewId, newViewId);
                var containerId = textContainer.attr("id");
                textId = isEmpty(containerId) || isEmpty(oldViewId)
                    ? RTBarPrefix + newViewId : containerId.replace(oldViewId, newViewId);
            }
            html += "\t\t<div class=\"target-mag-text\" id=\"" + textId + "\">\n"
                + $.trim(text) + "\n</div>\n";
        } else {
            html += "\t\t<img src=\"" + self._imgFileName + "\" class=\"target-mag\"/>\n";
        }
        html += "\t</div>\n</div>\n\n\n";
    }
    html += "</div>\n</body>\n</html>\n";
    if (typeof rtbar !== "undefined")
        rtbar.addRTStyles();
    return html;
};
