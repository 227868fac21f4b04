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
            $(target).html($(source).html());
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
        ? "<div class=\"target-mag-text\">&nbsp;</div>"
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
    var fs = this.fs();
    var W = fs.width();
    var H = fs.height();
    var shown = $("div.target-mag-parent.displayblock");
    shown.removeClass("displayblock");
    var snapshot = new eventStackEl(event);
    for (var i = 0; i < this._arrayOfEls.length; i++) {
        var record = this._arrayOfEls[i];
        var container = $(document.getElementById(record.sourceId));
        var target = $(document.getElementById(record.targetId));
        if (container.length === 0 || target.length === 0)
            continue;
        var position = container.position();
        snapshot._cssState.push({ selector: "#" + record.sourceId, css: {
            top: roundToDecimal(position.top + 1, H, decimalCount) + "%",
            left: roundToDecimal(position.left + 1, W, decimalCount) + "%",
            height: roundToDecimal(container.height() + 1, H, decimalCount) + "%",
            width: roundToDecimal(container.width() + 1, W, decimalCount) + "%"
        } });
        target.css("display", "block");
        var view = target.find("div.target-mag").first();
        if (view.length > 0) {
            var viewPosition = view.position();
            snapshot._cssState.push({ selector: "#" + view.attr("id"), css: {
                top: roundToDecimal(viewPosition.top + 1, H, decimalCount) + "%",
                left: roundToDecimal(viewPosition.left + 1, W, decimalCount) + "%",
                height: roundToDecimal(view.height() + 1, H, decimalCount) + "%",
                width: roundToDecimal(view.width() + 1, W, decimalCount) + "%"
            } });
            var img = view.children("img").first();
            if (record.popupType === popupType.IMAGE_POPUP && img.length > 0) {
                var imgPosition = img.position();
                snapshot._cssState.push({ selector: "#" + view.attr("id") + " img", css: {
                    top: roundToDecimal(imgPosition.top - 1, view.height(), decimalCount) + "%",
                    left: roundToDecimal(imgPosition.left - 1, view.width(), decimalCount) + "%",
                    width: img.width() + "px",
                    height: img.height() + "px"
                } });
            }
        }
        target.css("display", "");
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
    for (var i = 0; i < self._arrayOfEls.length; i++) {
        var record = self._arrayOfEls[i];
        var n = i + 1;
        var container = $(document.getElementById(record.sourceId));
        var target = $(document.getElementById(record.targetId));
        if (container.length === 0 || target.length === 0)
            continue;
        var position = container.position();
        var top = Math.max(0, roundToDecimal(position.top + 1, H, decimalCount));
        var left = Math.max(0, roundToDecimal(position.left + 1, W, decimalCount));
        var height = Math.min(roundToDecimal(100 - top, 100, decimalCount) * 100 / 100,
            roundToDecimal(container.height() + 2 * PANEL_BORDER_SIZE + 1, H, decimalCount));
        var width = Math.min(roundToDecimal(100 - left, 100, decimalCount) * 100 / 100,
            roundToDecimal(container.width() + 2 * PANEL_BORDER_SIZE + 1, W, decimalCount));
        css += self.cssRule("#" + P + "-" + n, [["top", top + "%"], ["left", left + "%"],
            ["height", height + "%"], ["width", width + "%"]]);
        target.css("display", "block");
        var view = target.find("div.target-mag").first();
        if (view.length > 0) {
            var vp = view.position();
            css += self.cssRule("#" + P + "-" + n + "-magTarget", [
                ["top", roundToDecimal(vp.top + 1, H, decimalCount) + "%"],
                ["left", roundToDecimal(vp.left + 1, W, decimalCount) + "%"],
                ["height", roundToDecimal(view.height() + 1, H, decimalCount) + "%"],
                ["width", roundToDecimal(view.width() + 1, W, decimalCount) + "%"]]);
            var oldId = view.attr("id");
            if (record.popupType === popupType.TEXT_POPUP) {
                if (typeof rtbar !== "undefined" && !isEmpty(oldId)) {
                    rtbar.removeRule("#" + oldId, ["top", "left", "height", "width"]);
                    var rules = rtbar.getStyleContent("#" + oldId);
                    if (!isEmpty(rules))
                        css += String(rules).replace(oldId, P + "-" + n + "-magTarget");
                }
            } else {
                var img = view.children("img").first();
                if (img.length > 0) {
                    var ip = img.position();
                    css += self.cssRule("#" + P + "-" + n + "-magTarget img", [
                        ["top", roundToDecimal(ip.top - 1, view.height(), decimalCount) + "%"],
                        ["left", roundToDecimal(ip.left - 1, view.width(), decimalCount) + "%"],
                        ["width", img.width() + "px"], ["height", img.height() + "px"]]);
                }
            }
        }
        target.css("display", "none");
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

toolModel.prototype.generateHTML = function () {
    var self = this;
    self._arrayOfEls.sort(self.compareElements);
    $("#common-css, #cx-css, #jquery-css, #contextmenu-css, #wqdraggable-css").remove();
    $("head script").remove();
    var oldTargets = [];
    for (var i = 0; i < self._arrayOfEls.length; i++)
        oldTargets.push($(document.getElementById(self._arrayOfEls[i].targetId)));
    $("div").removeAttr("style");
    $("style").remove();
    if (typeof properties !== "undefined")
        properties.reset();
    var head = $("head");
    var html = "<!DOCTYPE html SYSTEM \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"> \n"
        + "<html xmlns=\"http://www.w3.org/1999/xhtml\"> \n<head>";
    if (head.find("meta[content*='charset']").length === 0)
        html += "\n<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\n";
    html += head.html() + "</head>\n\n";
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
                text = textContainer.html();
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
    if (typeof GView !== "undefined" && !isUndefined(GView))
        GView.initializeCSS();
    if (typeof rtbar !== "undefined")
        rtbar.addRTStyles();
    return html;
};
