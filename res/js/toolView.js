/*
 * The view of the comic page editor: the editing layer on the page (ordinal labels,
 * toolbars, dragging and resizing), panel views shown one at a time, and the page's part of
 * adding, deleting, magnifying and undoing.
 */

function toolView(model, controller) {
    this._model = model;
    this._controller = controller;
    controller._view = this;
}

toolView.prototype.fs = function () {
    return $("div.fs").first();
};

toolView.prototype.recordIndexOfAnchor = function (anchor) {
    return this._model.getSelectedElementIndex(this._model, $(anchor).parent());
};

toolView.prototype.initializeView = function () {
    this.initializeCSS();
    this.renderDOM();
};

toolView.prototype.initializeCSS = function () {
    var links = [["common-css", "qrc:/css/css/common.css"], ["cx-css", "qrc:/css/css/comic-edit.css"],
        ["jquery-css", "qrc:/css/css/jquery-ui.css"],
        ["contextmenu-css", "qrc:/contextmenu/contextmenu/jquery.contextMenu.css"],
        ["wqdraggable-css", "qrc:/css/css/wqdraggable.css"]];
    var head = document.getElementsByTagName("head")[0];
    for (var i = 0; i < links.length; i++) {
        if (document.getElementById(links[i][0]) !== null)
            continue;
        var link = document.createElement("link");
        link.id = links[i][0];
        link.rel = "stylesheet";
        link.type = "text/css";
        link.href = links[i][1];
        link.className = CustomTagClasses.injectedStyle;
        head.appendChild(link);
    }
};

// Wires one panel: its container, target parent and view.
toolView.prototype.wirePanel = function (anchor, isText) {
    var self = this;
    var fs = self.fs();
    var container = $(anchor).parent();
    var data = getActiveAreaData($(anchor), true);
    if (isUndefined(data))
        return;
    var target = $(document.getElementById(data.targetId));
    var view = target.find("div.target-mag").first();
    container.resizable({ handles: "ne, nw, se, sw", containment: fs,
        stop: function () { self.onResizeActiveArea(self, container); } });
    if (self._model._isParentDraggable)
        container.wqdraggable({ containment: fs, stop: partial(self.onDragStop, self) });
    self.addSourceToolbar(container);
    self.addTargetToolbar(target, view);
    container.on("dblclick", function () { togglePanelViewHandler(); });
    view.on("dblclick", function () { togglePanelViewHandler(); });
    container.on("mousedown", function (event) {
        event.stopPropagation();
        self.notifyChanged(container);
    });
    target.on("mousedown", function (event) {
        event.stopPropagation();
        self.notifyChanged(getActiveAreaFromPanel(view));
    });
    target.on("click", function () { target.find("div.target-mag-text").focus(); });
    target.find("div.target-mag-text").on("keypress", keypressEditHelper);
    var ordinal = isUndefined(data.ordinal) || data.ordinal < 0 ? "" : data.ordinal;
    container.children("p.ordinalLabel").remove();
    container.prepend($("<p></p>").addClass("ordinalLabel").text("#" + ordinal));
    if (isText)
        view.wqdraggable({ containment: fs, stop: partial(self.onDragStop, self) });
    else
        view.draggable({ containment: fs, stop: partial(self.onDragStop, self) });
    view.resizable({ handles: "ne, nw, se, sw", containment: fs,
        resize: function () { self.setToolBarPositions(view); },
        stop: function () {
            self.notifyChanged(getActiveAreaFromPanel(view));
            self._controller.validateContents(self._controller);
        } });
    view.on("drag", function () { self.setToolBarPositions(view); });
};

toolView.prototype.renderDOM = function () {
    var self = this;
    self.fs().find("a.app-mrvk-magnify").each(function () {
        var anchor = $(this);
        var data = getActiveAreaData(anchor, true);
        if (isUndefined(data))
            return;
        if (!isUndefined(data.sourceId)) {
            anchor.attr("data-app-mrvk-magnify",
                JSON.stringify({ targetId: data.targetId, ordinal: data.ordinal }));
            var source = document.getElementById(data.sourceId);
            var target = document.getElementById(data.targetId);
            if (source !== null && target !== null) {
                copyChildren(source, target);
                $(source).empty();
            }
        }
        var parent = $(document.getElementById(data.targetId));
        self.wirePanel(anchor, parent.find("div.target-mag-text").length > 0
            || $.trim(parent.find("div.target-mag").first().text()) !== "");
    });
    self.fs().on("mousedown", function () { self.notifyChanged(); });
    setUpContextMenus(self);
    self.updateUIState(self);
};

toolView.prototype.addSourceToolbar = function (container) {
    container.wqtoolbar({ type: "always", top: "0px", right: "0px" });
    container.wqtoolbar("addItem",
        $("<span></span>").addClass("warning-tool-button").text(MenuLabels.warning).hide());
};

toolView.prototype.addTargetToolbar = function (target, view) {
    var self = this;
    target.wqtoolbar({ hoverElement: view });
    var button = $("<span></span>").addClass("hide-pane-button");
    button.on("mousedown", function (event) {
        event.stopPropagation();
        self.hidePanelView();
    });
    target.wqtoolbar("addItem", button);
    self.setToolBarPositions(view);
};

toolView.prototype.linkToolBarPosition = function (view) {
    this.setToolBarPositions(view);
};

toolView.prototype.setToolBarPositions = function (view) {
    if (isUndefined(view) || $(view).length === 0)
        return;
    var target = $(view).parent();
    var fs = this.fs();
    var top = getValuesInPixels(view, "top", false);
    var height = getValuesInPixels(view, "height", false);
    var left = getValuesInPixels(view, "left", true);
    var width = getValuesInPixels(view, "width", true);
    var border = parseInt($(view).css("border-top-width"), 10) || 0;
    var size = WqToolBarConstants.toolBarSize;
    var barTop = top - size;
    if (barTop <= 0)
        barTop = top + height + 2 * border;
    if (barTop > fs.height() - size)
        barTop = 0;
    this.setToolBarTopPosition(target, barTop);
    this.setToolBarRightPosition(target, fs.width() - (left + width + 2 * border));
};

toolView.prototype.setToolBarTopPosition = function (target, top) {
    if ($(target).data("wqtoolbar"))
        $(target).wqtoolbar("setTopPosition", top + "px");
};

toolView.prototype.setToolBarRightPosition = function (target, right) {
    if ($(target).data("wqtoolbar"))
        $(target).wqtoolbar("setRightPosition", right + "px");
};

toolView.prototype.showPanelView = function (anchor) {
    var self = this;
    var data = getActiveAreaData($(anchor));
    if (isUndefined(data))
        return;
    self.hidePanelView();
    var target = $(document.getElementById(data.targetId));
    target.addClass("displayblock");
    self._model._isTargetPopped = true;
    self._model.findTapTargetIndex(data.targetId);
    $("a.app-mrvk-magnify").addClass("hide");
    if ($.contextMenu)
        $(".fs").contextMenu(false);
    var text = target.find("div.target-mag-text");
    if (text.length > 0) {
        text.focus();
        if (typeof rtbar !== "undefined")
            rtbar.setCurrentElement(target.find("div.target-mag").get(0));
    }
    self.disableDragAndResize(true);
    var offset = target.find("div.target-mag").offset();
    if (!isUndefined(offset))
        window.scrollTo(offset.left, offset.top);
    self.notifyChanged($(anchor));
    text.focus();
};

toolView.prototype.hidePanelView = function () {
    var shown = $(".displayblock");
    if (shown.length === 0)
        return;
    shown.removeClass("displayblock");
    this._model._isTargetPopped = false;
    $("a.app-mrvk-magnify").removeClass("hide");
    if (typeof rtbar !== "undefined")
        rtbar.resetCurrentElement();
    if ($.contextMenu)
        $(".fs").contextMenu(true);
    this.disableDragAndResize(false);
    this.notifyChanged(getActiveAreaFromPanel(shown.find("div.target-mag").first()));
};

toolView.prototype.navigateTargets = function (step) {
    var records = this._model._arrayOfEls;
    var n = records.length;
    if (n === 0)
        return;
    var index = this._model._isTargetPopped
        ? (this._model._lastTargetPopped + step + n) % n : this._model._lastTargetPopped % n;
    var anchor = $(document.getElementById(records[index].sourceId)).children("a.app-mrvk-magnify");
    this.showPanelView(anchor);
};

toolView.prototype.notifyChanged = function (anchor) {
    if (typeof bridge === "undefined")
        return;
    if (isUndefined(anchor) || $(anchor).length === 0) {
        bridge.itemSelectionChanged("", "", {});
        return;
    }
    var element = getActiveAreaEl($(anchor));
    var container = element.length > 0 ? element.parent() : $(anchor);
    var index = this._model.getSelectedElementIndex(this._model, container);
    if (index < 0) {
        console.warn("Invalid Element");
        return;
    }
    var record = this._model._arrayOfEls[index];
    var measured = container;
    if (this._model._isTargetPopped)
        measured = $(document.getElementById(record.targetId)).find("div.target-mag").first();
    var offset = measured.offset();
    bridge.itemSelectionChanged(record.sourceId, this._model._isTargetPopped,
        { left: offset.left, top: offset.top, width: measured.width(), height: measured.height() });
};

toolView.prototype.modifyTargetRegion = function (self, element, factor, x, y, w, h) {
    var container = $(element);
    var index = self._model.getSelectedElementIndex(self._model, container);
    var record = self._model._arrayOfEls[index];
    if (index < 0 || record.popupType === popupType.TEXT_POPUP) {
        self._controller.validateContents(self._controller, false);
        return;
    }
    var fs = self.fs();
    var W = fs.width();
    var H = fs.height();
    container.width(container.width() + 2 * PANEL_BORDER_SIZE);
    container.height(container.height() + 2 * PANEL_BORDER_SIZE);
    if (isUndefined(x)) {
        var position = container.position();
        x = position.left;
        y = position.top;
        w = container.width();
        h = container.height();
    }
    var target = $(document.getElementById(record.targetId));
    var view = target.find("div.target-mag").first();
    view.css({ height: h * factor + "px", width: w * factor + "px",
        top: Math.min(Math.max(0, y - (factor - 1) / 2 * h), H - h * factor) + "px",
        left: Math.min(Math.max(0, x - (factor - 1) / 2 * w), W - w * factor) + "px" });
    view.children("img").first().css({ position: "absolute", top: -y * factor + "px",
        left: -x * factor + "px", width: Math.ceil(W * factor) + "px",
        height: Math.ceil(H * factor) + "px" });
    self.setToolBarPositions(view);
    container.width(container.width() - 2 * PANEL_BORDER_SIZE);
    container.height(container.height() - 2 * PANEL_BORDER_SIZE);
};

toolView.prototype.onResizeActiveArea = function (self, element) {
    var container = $(element);
    var index = self._model.getSelectedElementIndex(self._model, container);
    var factor = self._model.getZoomLevel(index) / 100;
    if (self._model._isTargetResizable)
        self.modifyTargetRegion(self, container, factor);
    self._controller.validateContents(self._controller, false);
    var offset = container.offset();
    panelManager.updatePanel(container.attr("id"), offset.left, offset.top, container.width(),
        container.height());
    self.notifyChanged(container);
};

// Called with the dragged element as context.
toolView.prototype.onDragStop = function (self) {
    var element = $(this);
    var fs = self.fs();
    if (!element.hasClass("target-mag") && !element.is("img")) {
        var position = element.position();
        var border = 2 * PANEL_BORDER_SIZE;
        if (element.width() + position.left + border > fs.width())
            element.css("left", Math.max(0, fs.width() - (element.width() + border)) + "px");
        if (element.height() + position.top + border > fs.height())
            element.css("top", Math.max(0, fs.height() - (element.height() + border)) + "px");
        self.onResizeActiveArea(self, element);
    } else {
        self.notifyChanged(getActiveAreaFromPanel(element));
    }
    if (!self._model._isDraggableTimerRunning) {
        self._model._isDraggableTimerRunning = true;
        setTimeout(function () { self._controller.validateContents(self._controller); }, 0);
    }
};

toolView.prototype.getTargetPosition = function (self, anchor) {
    var index = self.recordIndexOfAnchor(anchor);
    var record = self._model._arrayOfEls[index];
    var f = self._model.getZoomLevel(index) / 100;
    var target = $(document.getElementById(record.targetId));
    var hidden = !target.hasClass("displayblock");
    if (hidden)
        target.css("display", "block");
    var view = target.find("div.target-mag").first();
    var img = view.children("img").first();
    var imgPosition = img.length > 0 ? img.position() : { left: 0, top: 0 };
    var region = { left: -imgPosition.left / f, top: -imgPosition.top / f,
        width: view.width() / f, height: view.height() / f };
    if (hidden)
        target.css("display", "");
    return region;
};

toolView.prototype.showDefineZoomDialog = function (self, anchor) {
    var region = self.getTargetPosition(self, anchor);
    bridge.defineZoom(region.left + "px", region.top + "px", region.width + "px",
        region.height + "px");
};

toolView.prototype.defineZoomHandler = function (self, x, y, w, h) {
    var current = panelManager.currentItem();
    if (isUndefined(current))
        return;
    var index = self._model.getSelectedElementIndex(self._model, current);
    var factor = self._model.getZoomLevel(index) / 100;
    self.modifyTargetRegion(self, current, factor, Number(x), Number(y), Number(w), Number(h));
    self._controller.validateContents(self._controller, false);
};

toolView.prototype.handleAdd = function (self, operation, position) {
    var kind = operation === ops.ADD_TEXT_PANE ? popupType.TEXT_POPUP : popupType.IMAGE_POPUP;
    var created = self._controller.createTarget(position, kind);
    var container = self.initNewTarget(created.html, created.sourceId, created.ordinal, position,
        kind);
    var offset = container.offset();
    panelManager.addPanel(created.sourceId, kind === popupType.TEXT_POPUP, offset.left,
        offset.top, container.width(), container.height(), created.ordinal);
    var snapshot = self._model.registerEvent("Add");
    snapshot._addId = created.sourceId;
    self.disableEl(eventList.UNDO, self._model._eventStackSize <= 1);
    self._controller.validateContents(self._controller, true);
    self.updateUIState(self);
};

toolView.prototype.initNewTarget = function (html, sourceId, ordinal, elPos, pType) {
    var fs = this.fs();
    fs.append(html);
    var container = $(document.getElementById(sourceId));
    var anchor = container.children("a.app-mrvk-magnify");
    if (!isUndefined(elPos)) {
        var W = fs.width();
        var H = fs.height();
        var w = W * 0.25;
        var h = H * 0.25;
        var left = Math.max(Math.min(elPos.left - w / 2, W - w), 0);
        var top = Math.max(Math.min(elPos.top - h / 2, H - h), 0);
        container.css({ position: "absolute", left: left + "px", top: top + "px",
            width: w + "px", height: h + "px" });
        var data = getActiveAreaData(anchor, true);
        var view = $(document.getElementById(data.targetId)).find("div.target-mag").first();
        if (pType === popupType.TEXT_POPUP) {
            view.css({ left: left + "px", top: top + "px", width: w + "px", height: h + "px" });
        } else {
            var vl = Math.min(Math.max(left - w / 4, 0), W - 1.5 * w);
            var vt = Math.min(Math.max(top - h / 4, 0), H - 1.5 * h);
            view.css({ left: vl + "px", top: vt + "px", width: 1.5 * w + "px",
                height: 1.5 * h + "px" });
            var image = $("img.singlePage").first();
            view.children("img").css({ position: "absolute", top: -top * 1.5 + "px",
                left: -left * 1.5 + "px", width: image.width() * 1.5 + "px",
                height: image.height() * 1.5 + "px" });
        }
    }
    this.wirePanel(anchor, pType === popupType.TEXT_POPUP && !isUndefined(elPos));
    disableImageDragging();
    return container;
};

toolView.prototype.handleDelete = function (self, anchor) {
    var container = $(anchor).parent();
    if (container.length === 0)
        return;
    self.hidePanelView();
    var index = self._model.getSelectedElementIndex(self._model, container);
    if (index < 0) {
        self.viewAlert(Messages.selectInsideParentMessage);
        return;
    }
    self._controller.deleteElement(index);
    self.notifyChanged();
    self.updateUIState(self);
};

toolView.prototype.handleMagFactor = function (self, anchor) {
    var container = $(anchor).parent();
    if (container.length === 0)
        return;
    var index = self._model.getSelectedElementIndex(self._model, container);
    if (index < 0) {
        self.viewAlert(Messages.selectInsideParentMessage);
        return;
    }
    $(anchor).css("background-color", "blue");
    self._controller.changeMagnificationFactor(self._controller, index);
};

toolView.prototype.changeMagnificationFactor = function (self, index, factor) {
    var record = self._model._arrayOfEls[index];
    var container = $(document.getElementById(record.sourceId));
    var region = self.getTargetPosition(self, container.children("a.app-mrvk-magnify"));
    self.modifyTargetRegion(self, container, factor, region.left, region.top, region.width,
        region.height);
    self._controller.validateContents(self._controller, false);
};

toolView.prototype.viewMagnificationDialog = function (level) {
    return bridge.getMagnificationFactor(level);
};

toolView.prototype.removeOnUndo = function (addId) {
    $(document.getElementById(addId)).remove();
    $(document.getElementById(addId + "-magTargetParent")).remove();
    panelManager.removeOnUndo(addId);
};

toolView.prototype.renderCSSfromStack = function (snapshot) {
    if (isUndefined(snapshot))
        return;
    for (var i = 0; i < snapshot._cssState.length; i++)
        $(snapshot._cssState[i].selector).css(snapshot._cssState[i].css);
};

toolView.prototype.updateOrdinals = function () {
    this.fs().find("a.app-mrvk-magnify").each(function () {
        var data = getActiveAreaData($(this), true);
        if (!isUndefined(data))
            $(this).siblings("p.ordinalLabel").text("#" + data.ordinal);
    });
};

toolView.prototype.detectAndFixOverflowingPanes = function (self) {
    var fs = self.fs();
    $.each(self._model._arrayOfEls, function (i, record) {
        if (record.popupType !== popupType.IMAGE_POPUP)
            return;
        var target = $(document.getElementById(record.targetId));
        var view = target.find("div.target-mag").first();
        if (view.length === 0)
            return;
        var hidden = !target.hasClass("displayblock");
        if (hidden)
            target.css("display", "block");
        var bl = parseInt(view.css("border-left-width"), 10) || 0;
        var br = parseInt(view.css("border-right-width"), 10) || 0;
        var bt = parseInt(view.css("border-top-width"), 10) || 0;
        var bb = parseInt(view.css("border-bottom-width"), 10) || 0;
        var img = view.children("img").first();
        var position = view.position();
        var d = position.left + view.width() + bl + br - fs.width();
        if (position.left >= 0 && d > 0 && d <= bl + br) {
            if (position.left - d > 0) {
                view.css("left", position.left - d + "px");
            } else {
                view.width(view.width() - d);
                img.css("left", (parseFloat(img.css("left")) || 0) - d / 2 + "px");
            }
        }
        d = position.top + view.height() + bt + bb - fs.height();
        if (position.top >= 0 && d > 0 && d <= bt + bb) {
            if (position.top - d > 0) {
                view.css("top", position.top - d + "px");
            } else {
                view.height(view.height() - d);
                img.css("top", (parseFloat(img.css("top")) || 0) - d / 2 + "px");
            }
        }
        if (hidden)
            target.css("display", "");
    });
};

toolView.prototype.disableDragAndResize = function (state) {
    var fs = this.fs();
    var shown = fs.find(".displayblock");
    fs.find(".ui-draggable").each(function () {
        if (shown.has(this).length === 0)
            $(this).draggable(state ? "disable" : "enable");
    });
    fs.find(".ui-resizable").each(function () {
        if (shown.has(this).length === 0)
            $(this).resizable(state ? "disable" : "enable");
    });
};

toolView.prototype.updateUIState = function (self) {
    if (typeof bridge !== "undefined")
        bridge.setPaneActionsEnabled(self._model._arrayOfEls.length > 0);
    if (typeof rtbar !== "undefined")
        rtbar.refresh();
};

toolView.prototype.updatePaneActionsState = function (self) {
    self.updateUIState(self);
};

toolView.prototype.disableEl = function (id, value) {
    if (typeof bridge !== "undefined")
        bridge.disableEl(id, value);
};

toolView.prototype.restoreColor = function (el) {
    $(el).css("background-color", "transparent");
};

toolView.prototype.viewAlert = function (msg) {
    alert(msg);
};

toolView.prototype.generateCSS = function () {
    if (!pageLoaded) {
        console.log("Page not loaded");
        return "";
    }
    return this._model.generateCSS();
};

toolView.prototype.generateHTML = function () {
    if (!pageLoaded) {
        console.log("Page not loaded");
        return "";
    }
    var html = this._model.generateHTML();
    return isUndefined(html) ? "" : html;
};

// What a save would write now: the page stylesheet and the page markup. The page is left as
// it is.
toolView.prototype.savedForm = function () {
    return this.generateCSS() + "\n" + this.generateHTML();
};

// Notes what a save would write now as what the page holds.
toolView.prototype.noteSaved = function () {
    if (pageLoaded)
        this._savedForm = this.savedForm();
};

// Whether a save would now write something else than the page held when it was loaded or
// last saved.
toolView.prototype.hasEdits = function () {
    return pageLoaded && !isUndefined(this._savedForm) && this.savedForm() !== this._savedForm;
};
