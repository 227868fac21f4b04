/*
 * The page side of the panel manager: keeps the panels of a comic page and the native panel
 * list in step through the bridge published as "panelManagerBridge". Every size sent to the
 * native side includes the border drawn inside a panel's tap area.
 */

function PanelManager() {
    var self = this;
    var bridge;
    var modifyOrdinalsHandler;
    var removePanelHandler;
    var modifyPanelHandler;
    var actionHandlers = {};

    function defaultHandler(operation) {
        console.error("Panel Manager: Invalid handler for Operation : " + operation);
    }

    function defaultModifyOrdinals() {
        defaultHandler("Modify Ordinals");
    }

    function defaultRemovePanel() {
        defaultHandler("Remove Panel");
    }

    function defaultModifyPanel() {
        defaultHandler("Modify Panel");
    }

    function modifyOrdinals(ordinalMap) {
        console.debug("Panel Manager: modify ordinals " + JSON.stringify(ordinalMap));
        modifyOrdinalsHandler(ordinalMap);
    }

    function modifyPanel(x, y, width, height) {
        modifyPanelHandler(x, y, width, height);
    }

    function removePanel(sourceId, removeContent) {
        removePanelHandler(sourceId, removeContent);
    }

    function setCurrentItem(sourceId) {
        if (isUndefined(sourceId))
            return;
        var element = document.getElementById(sourceId);
        if (element === null || !$(element).hasClass(CustomClasses.source)) {
            console.warn("Panel Manager: Not a valid source");
            return;
        }
        $("." + CustomClasses.currentPanel).removeClass(CustomClasses.currentPanel);
        $(element).addClass(CustomClasses.currentPanel);
        $("#context-menu-layer").trigger("mousedown");
    }

    function resetCurrentItem() {
        $("." + CustomClasses.currentPanel).removeClass(CustomClasses.currentPanel);
        if (!isUndefined(bridge))
            bridge.itemSelectionChanged("");
    }

    function handleAction(actionName) {
        console.debug("Panel Manager: action " + actionName);
        var handler = actionHandlers[actionName];
        if (isUndefined(handler))
            defaultHandler(actionName);
        else
            handler(actionName);
    }

    // The element's offset in the document and its size, as the native side counts them.
    function measure(element) {
        var offset = $(element).offset();
        return { x: offset.left, y: offset.top, w: $(element).width(), h: $(element).height() };
    }

    self.init = function (panelBridge) {
        console.debug("Initializing Panel Manager");
        bridge = panelBridge;
        self.reset();
        modifyOrdinalsHandler = defaultModifyOrdinals;
        removePanelHandler = defaultRemovePanel;
        modifyPanelHandler = defaultModifyPanel;
        connectSignal(bridge.ordinalModified, modifyOrdinals);
        connectSignal(bridge.setCurrentItem, setCurrentItem);
        connectSignal(bridge.removePanel, removePanel);
        connectSignal(bridge.panelRectChanged, modifyPanel);
        connectSignal(bridge.actionTriggered, handleAction);
        $("html").on("mousedown", resetCurrentItem);
        console.debug("Initialized Panel Manager");
    };

    self.reset = function () {
        if (!isUndefined(bridge))
            bridge.clear();
        $("." + CustomClasses.source).removeClass(CustomClasses.currentPanel).off("mousedown");
    };

    self.addPanel = function (sourceId, withContent, x, y, w, h, ordinalNum) {
        if (isUndefined(sourceId) || sourceId === "") {
            console.warn("Adding Panel : Invalid Source Id");
            return;
        }
        var element = document.getElementById(sourceId);
        if (isUndefined(x)) {
            if (element === null) {
                console.warn("Adding Panel: Source not found");
                return;
            }
            var box = measure(element);
            x = box.x;
            y = box.y;
            w = box.w;
            h = box.h;
        }
        if (isUndefined(ordinalNum))
            ordinalNum = -1;
        if (element !== null) {
            $(element).addClass(CustomClasses.source);
            $(element).off("mousedown").on("mousedown", function (event) {
                event.stopPropagation();
                bridge.itemSelectionChanged(this.id);
            });
        }
        bridge["addPanel(QString,bool,int,int,int,int,int)"](
            sourceId, !!withContent, x, y, w, h, ordinalNum);
        if (element !== null) {
            $(element).width($(element).width() - 2 * PANEL_BORDER_SIZE);
            $(element).height($(element).height() - 2 * PANEL_BORDER_SIZE);
        }
    };

    self.updatePanel = function (sourceId, x, y, w, h) {
        if (isUndefined(sourceId) || sourceId === "") {
            console.warn("Updating Panel : Invalid Source Id");
            return;
        }
        if (isUndefined(x)) {
            var element = document.getElementById(sourceId);
            if (element === null) {
                console.warn("Updating Panel: Source not found");
                return;
            }
            var box = measure(element);
            x = box.x;
            y = box.y;
            w = box.w;
            h = box.h;
        }
        bridge.updatePanel(sourceId, x, y, w + 2 * PANEL_BORDER_SIZE, h + 2 * PANEL_BORDER_SIZE);
    };

    self.updateAllPanels = function () {
        $("." + CustomClasses.source).each(function () {
            self.updatePanel(this.id);
        });
    };

    self.setModifyPanelHandler = function (handler) {
        if (isUndefined(handler)) {
            console.warn("Panel Manager: Null Modify Panel handler!");
            return;
        }
        modifyPanelHandler = handler;
    };

    self.removePanelRequest = function () {
        bridge.removePanelRequest("");
    };

    self.removeOnUndo = function (sourceId) {
        bridge.removeOnUndo(sourceId);
    };

    self.updateImage = function () {
        bridge.updateImage();
    };

    self.updateOrdinals = function (ordinalMap) {
        bridge.updateOrdinals(ordinalMap);
    };

    self.setModifyOrdinalsHandler = function (handler) {
        if (isUndefined(handler)) {
            console.warn("Panel Manager: Null Modify Ordinal handler!");
            return;
        }
        modifyOrdinalsHandler = handler;
    };

    self.setRemovePanelHandler = function (handler) {
        if (isUndefined(handler)) {
            console.warn("Panel Manager: Null remove panel handler!");
            return;
        }
        removePanelHandler = handler;
    };

    self.currentItem = function () {
        var current = $("." + CustomClasses.currentPanel).first();
        if (current.length === 0) {
            console.error("Panel Manager: Current item is null");
            return undefined;
        }
        return current.get(0);
    };

    self.updateBoundaries = function () {
        var fs = $("div.fs").first();
        if (fs.length === 0)
            return;
        var offset = fs.offset();
        bridge.x = Math.round(offset.left);
        bridge.y = Math.round(offset.top);
        bridge.width = Math.round(fs.width());
        bridge.height = Math.round(fs.height());
    };

    self.addActionHandler = function (actionName, actionHandler) {
        if (isUndefined(actionName) || isUndefined(actionHandler)) {
            console.warn("Adding Action Handler Failed! Null arguments");
            return;
        }
        if (actionHandlers.hasOwnProperty(actionName)) {
            console.warn("Adding Action Handler Failed! Action already exists!");
            return;
        }
        actionHandlers[actionName] = actionHandler;
    };
}

var panelManager = new PanelManager();
