/*
 * The controller of the comic page editor: runs the tools the native view sends, and wraps
 * every change in validation and undo snapshots.
 */

function toolController(model) {
    this._model = model;
    this._view = null;
}

toolController.prototype.initialise = function () {
    var self = this;
    self._model.initializeModel();
    self._view.initializeView();
    self.validateContents(self, true);
    setTimeout(function () {
        self._model._eventStack = [];
        self._model._eventStackSize = 0;
        self._model.registerEvent("Misc");
        pageLoaded = true;
        self._model.noteLoadedGeometry();
        self._view.noteSaved();
    }, WQ_TIMEOUT);
    if (typeof bridge !== "undefined") {
        connectSignal(bridge.JSHandler, JSHandler);
        connectSignal(bridge.zoomRectChanged, function (x, y, w, h) {
            self._view.defineZoomHandler(self._view, x, y, w, h);
        });
    }
    var records = self._model._arrayOfEls;
    for (var i = 0; i < records.length; i++) {
        var container = $(document.getElementById(records[i].sourceId));
        if (container.length === 0)
            continue;
        var offset = container.offset();
        panelManager.addPanel(records[i].sourceId, records[i].popupType === popupType.TEXT_POPUP,
            offset.left, offset.top, container.width(), container.height(), records[i].ordinal);
    }
};

toolController.prototype.deleteElement = function (index) {
    this._model.removeElement(index);
    this.validateContents(this, true);
};

toolController.prototype.changeMagnificationFactor = function (self, index) {
    var record = self._model._arrayOfEls[index];
    var anchor = $(document.getElementById(record.sourceId)).children("a.app-mrvk-magnify");
    if (record.popupType === popupType.TEXT_POPUP) {
        self._view.viewAlert(Messages.invalidPopupForMagMessage);
        anchor.css("background-color", "transparent");
        return;
    }
    var current = self._model.getZoomLevel(index);
    var factor = self._view.viewMagnificationDialog(Math.floor(current));
    anchor.css("background-color", "transparent");
    if (isUndefined(factor) || factor <= 0 || factor === current / 100)
        return;
    self._view.changeMagnificationFactor(self._view, index, factor);
    self._model.registerEvent("Misc");
    self.validateContents(self, false);
};

toolController.prototype.onDragStop = function (self) {
    self._view.onDragStop.call(this, self._view);
};

toolController.prototype.toggleParentDragging = function (self, state) {
    var model = self._model;
    if (state === model._isParentDraggable)
        return;
    $.each(model._arrayOfEls, function (i, record) {
        var container = $(document.getElementById(record.sourceId));
        if (state)
            container.wqdraggable({ containment: ".fs",
                stop: partial(self._view.onDragStop, self._view) });
        else
            container.wqdraggable("destroy");
    });
    model._isParentDraggable = state;
};

toolController.prototype.toggleResize = function (self, state) {
    self._model._isTargetResizable = state;
};

toolController.prototype.modifyOrdinalsFromData = function (self, map) {
    self._model.updateOrdinalsFromData(map);
    self._model.registerEvent(eventList.MODIFY_ORDINALS);
    self._view.updateOrdinals();
    self.validateContents(self, true);
};

toolController.prototype.createTarget = function (elPos, pType) {
    zoomCurrentValue = 1.5;
    return this._model.create(elPos, pType);
};

toolController.prototype.validateContents = function (self, eventRegistered) {
    if (eventRegistered === false)
        self._model.registerEvent("Misc");
    self._view.detectAndFixOverflowingPanes(self._view);
    self._model.validateContents(self._model);
    self._view.disableEl(eventList.UNDO, self._model._eventStackSize <= 1);
};

toolController.prototype.undoStep = function (self) {
    var model = self._model;
    var view = self._view;
    if (model._eventStackSize <= 1)
        return;
    model._eventStackSize--;
    var undone = model._eventStack[model._eventStackSize];
    var below = model._eventStack[model._eventStackSize - 1];
    if (undone._event === "Add") {
        view.hidePanelView();
        model.removeOnUndo();
        view.removeOnUndo(undone._addId);
    } else if (undone._event === "Delete") {
        var created = model.create();
        var added = view.initNewTarget(created.html, created.sourceId, created.ordinal, undefined,
            created.popupType);
        var offset = added.offset();
        panelManager.addPanel(created.sourceId, created.popupType === popupType.TEXT_POPUP,
            offset.left, offset.top, added.width(), added.height(), created.ordinal);
    } else if (undone._event === eventList.SORT_PANES
        || undone._event === eventList.MODIFY_ORDINALS) {
        model.updateOrdinalsFromData(below._ordinalInfo);
        view.updateOrdinals();
    }
    view.renderCSSfromStack(below);
    model._eventStack.length = model._eventStackSize;
    if (model._eventStackSize <= 1)
        view.disableEl(eventList.UNDO, true);
    model.validateContents(model);
    panelManager.updateAllPanels();
    var current = $("." + CustomClasses.currentPanel).first();
    if (current.length > 0)
        view.notifyChanged(current);
    view.updateUIState(view);
};

toolController.prototype.sortPanes = function (self) {
    self._view.hidePanelView();
    self._model.sortPanes();
    self._view.updateOrdinals();
    panelManager.updateOrdinals(self._model.ordinalMap());
    self._view.disableEl(eventList.UNDO, self._model._eventStackSize <= 1);
};
