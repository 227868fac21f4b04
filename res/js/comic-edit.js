/*
 * The comic page editor: constants and element helpers shared by its model, controller and
 * view, and its start-up on the page's load.
 */

var zoomCurrentValue = 1.5;
var decimalCount = 2;

var eventList = {
    TOGGLE_PARENT_DRAGGING: 0,
    NAVIGATE_NEXT_TARGET: 1,
    NAVIGATE_PREVIOUS_TARGET: 2,
    TOGGLE_AUTO_RESIZE: 3,
    UNDO: 4,
    REDO: 5,
    SORT_PANES: 6,
    MODIFY_ORDINALS: 7
};

var ops = { ADD_ZOOM_PANE: 0, ADD_TEXT_PANE: 1, DELETE: 2, CHANGE_MAG_FACTOR: 3 };
var popupType = { TEXT_POPUP: 0, IMAGE_POPUP: 1 };

var GModel;
var GController;
var GView;

function getActiveAreaEl(el) {
    if (isUndefined(el) || $(el).length === 0)
        return $();
    if ($(el).hasClass("app-mrvk-magnify"))
        return $(el);
    return $(el).children("a.app-mrvk-magnify");
}

function getActiveAreaElFromOrdinal(el) {
    if (isUndefined(el) || $(el).length === 0)
        return $();
    if ($(el).hasClass("app-mrvk-magnify"))
        return $(el);
    return $(el).parent().children("a.app-mrvk-magnify");
}

function getActiveAreaFromPanel(targetEl) {
    var view = $(targetEl).hasClass("target-mag") ? $(targetEl) : $(targetEl).find("div.target-mag");
    var targetId = view.parent().attr("id");
    var found = $();
    $("div.fs a.app-mrvk-magnify").each(function () {
        var data = getActiveAreaData($(this), true);
        if (!isUndefined(data) && data.targetId === targetId)
            found = $(this);
    });
    return found;
}

function roundToDecimal(numerator, denominator, count) {
    if (isUndefined(numerator) || isUndefined(denominator) || numerator === 0 || denominator === 0
        || isNaN(numerator) || isNaN(denominator))
        return 0;
    var scale = Math.pow(10, isUndefined(count) ? decimalCount : count);
    var value = numerator / denominator * 100 * scale;
    return (value < 0 ? Math.ceil(value) : Math.floor(value)) / scale;
}

function partial(fn) {
    var bound = Array.prototype.slice.call(arguments, 1);
    return function () {
        return fn.apply(this, bound.concat(Array.prototype.slice.call(arguments)));
    };
}

function JSHandler(eventID, state) {
    switch (eventID) {
    case eventList.TOGGLE_PARENT_DRAGGING:
        GController.toggleParentDragging(GController, state);
        break;
    case eventList.NAVIGATE_NEXT_TARGET:
        GView.navigateTargets(1);
        break;
    case eventList.NAVIGATE_PREVIOUS_TARGET:
        GView.navigateTargets(-1);
        break;
    case eventList.TOGGLE_AUTO_RESIZE:
        GController.toggleResize(GController, state);
        break;
    case eventList.UNDO:
        GController.undoStep(GController);
        break;
    case eventList.SORT_PANES:
        GController.sortPanes(GController);
        break;
    default:
        alert("Unhandled eventId " + eventID);
    }
}

function currentAnchor() {
    var current = panelManager.currentItem();
    return isUndefined(current) ? undefined : $(current).children("a.app-mrvk-magnify");
}

function togglePanelViewHandler() {
    var anchor = currentAnchor();
    if (isUndefined(anchor))
        return;
    if ($(".displayblock").length > 0)
        GView.hidePanelView();
    else
        GView.showPanelView(anchor);
}

function setMagFactorHandler() {
    var anchor = currentAnchor();
    if (!isUndefined(anchor))
        GView.handleMagFactor(GView, anchor);
}

function editPanelViewHandler() {
    var anchor = currentAnchor();
    if (isUndefined(anchor))
        return;
    var index = GModel.getSelectedElementIndex(GModel, anchor.parent());
    if (index < 0 || GModel._arrayOfEls[index].popupType === popupType.TEXT_POPUP)
        return;
    GView.showDefineZoomDialog(GView, anchor);
}

function modifyPanelHandler(x, y, w, h) {
    var current = panelManager.currentItem();
    if (isUndefined(current))
        return;
    var container = $(current);
    var offset = $("div.fs").first().offset();
    x -= offset.left;
    y -= offset.top;
    if (GModel._isTargetPopped) {
        var data = getActiveAreaData(container.children("a.app-mrvk-magnify"), true);
        var view = $(document.getElementById(data.targetId)).find("div.target-mag").first();
        if (view.width() !== w || view.height() !== h) {
            view.css({ width: w + "px", height: h + "px" });
            GController.validateContents(GController);
        }
        view.css({ position: "absolute", left: x + "px", top: y + "px" });
        GView.onDragStop.call(view.get(0), GView);
        GView.notifyChanged(container.children("a.app-mrvk-magnify"));
    } else {
        container.css({ position: "absolute", left: x + "px", top: y + "px", width: w + "px",
            height: h + "px" });
        GView.onDragStop.call(container.get(0), GView);
    }
}

function getComicStyleSheet() {
    var found;
    for (var i = 0; i < document.styleSheets.length; i++) {
        var owner = document.styleSheets[i].ownerNode;
        if (!isUndefined(owner) && $(owner).hasClass(CustomTagClasses.editingStyle))
            found = document.styleSheets[i];
    }
    if (isUndefined(found))
        console.log("getComicStyleSheet(): Undefined stylesheet for rtbar");
    return found;
}

function loadEditingStyle(css) {
    var style = $("style." + CustomTagClasses.editingStyle).first();
    if (style.length === 0) {
        style = $("<style type=\"text/css\"></style>").addClass(CustomTagClasses.editingStyle);
        $("head").append(style);
    }
    style.text(css);
    if (typeof rtbar !== "undefined") {
        rtbar.cleanRTStyles();
        rtbar.setStylesheet(getComicStyleSheet());
    }
}

function setUpContextMenus(view) {
    if (!$.contextMenu)
        return;
    $.contextMenu({
        selector: ".fs",
        callback: function (key, options) {
            var offset = $("div.fs").first().offset();
            var menu = options.$menu.offset();
            var position = { left: menu.left - offset.left, top: menu.top - offset.top };
            if (key === "newZoomPane")
                view.handleAdd(view, ops.ADD_ZOOM_PANE, position);
            else if (key === "newTextPane")
                view.handleAdd(view, ops.ADD_TEXT_PANE, position);
            else if (key === "detectThisPage")
                bridge.detectPanesInThisPage();
            else if (key === "detectAllPages")
                bridge.detectPanesInAllPages();
        },
        items: {
            newZoomPane: { name: MenuLabels.newZoomPane },
            newTextPane: { name: MenuLabels.newTextPane },
            detectPanes: { name: MenuLabels.detectPanes, items: {
                detectThisPage: { name: MenuLabels.detectThisPage },
                detectAllPages: { name: MenuLabels.detectAllPages } } }
        }
    });
    $.contextMenu({
        selector: "a.app-mrvk-magnify, p.ordinalLabel",
        callback: function (key) {
            var anchor = getActiveAreaElFromOrdinal($(this));
            if (key === "setMagLevel")
                view.handleMagFactor(view, anchor);
            else if (key === "deletePane")
                panelManager.removePanelRequest();
            else if (key === "editPanelView")
                view.showDefineZoomDialog(view, anchor);
            else if (key === "showPanelView")
                view.showPanelView(anchor);
        },
        items: {
            setMagLevel: { name: MenuLabels.setMagnificationLevel },
            deletePane: { name: MenuLabels.deletePane },
            editPanelView: { name: MenuLabels.editPanelView, disabled: function () {
                var anchor = getActiveAreaElFromOrdinal($(this));
                var index = GModel.getSelectedElementIndex(GModel, anchor.parent());
                return index < 0 || GModel._arrayOfEls[index].popupType === popupType.TEXT_POPUP;
            } },
            showPanelView: { name: MenuLabels.showPanelView }
        }
    });
    $.contextMenu({
        selector: ".target-mag",
        callback: function () { view.hidePanelView(); },
        items: { hidePanelView: { name: MenuLabels.hidePanelView } }
    });
}

function initializeMarvokComicEditor() {
    panelManager.init(panelManagerBridge);
    GModel = new toolModel();
    GController = new toolController(GModel);
    GView = new toolView(GModel, GController);
    GController.initialise();
    panelManager.setModifyOrdinalsHandler(function (map) {
        GController.modifyOrdinalsFromData(GController, map);
    });
    panelManager.setRemovePanelHandler(function (sourceId) {
        GView.handleDelete(GView, $(document.getElementById(sourceId)).children("a.app-mrvk-magnify"));
    });
    panelManager.setModifyPanelHandler(modifyPanelHandler);
    panelManager.addActionHandler("setMagFactor", setMagFactorHandler);
    panelManager.addActionHandler("editPanelView", editPanelViewHandler);
    panelManager.addActionHandler("showPanelView", togglePanelViewHandler);
    connectSignal(panelManagerBridge.setCurrentItem, function (sourceId) {
        var element = document.getElementById(sourceId);
        if (element !== null && $(element).hasClass(CustomClasses.source))
            GView.notifyChanged($(element));
        else
            console.warn("Panel Manager: Not a valid source");
    });
    panelManager.updateBoundaries();
    bridge.initJSStates();
    if (typeof rtbar !== "undefined") {
        rtbar.initialize("", richtextBridge, getComicStyleSheet());
        rtbar.addRTStyles();
    }
    if (typeof properties !== "undefined" && typeof propertyBridge !== "undefined")
        properties.init(propertyBridge);
    connectSignal(bridge.stylesheetModified, loadEditingStyle);
    disableImageDragging();
}

window.addEventListener("load", function () {
    try {
        initializeMarvokComicEditor();
    } catch (error) {
        console.log("Error in loading the functionalies ... " + error);
    }
    if (typeof bridge !== "undefined")
        bridge.emitLoadingDone();
    console.log("loading done ...");
});
