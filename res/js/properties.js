// The classes and inline styles of the element at the caret, sent to the properties dock
// through "propertyBridge", and the dock's changes applied to that element.

function Properties() {
    var ITEM_TYPE = { UNKNOWN_TYPE: 0, CLASS: 1, STYLE: 2 };
    var bridge = null;
    var current = null;
    var listening = false;
    var self = this;

    function valueChanged(change) {
        if (!current) {
            console.log("Properties: No element selected!");
            return;
        }
        var type = Number(change.itemType);
        if (type == ITEM_TYPE.CLASS) {
            if (change.oldPropertyName)
                current.classList.remove(change.oldPropertyName);
            if (change.newPropertyName)
                current.classList.add(change.newPropertyName);
        } else if (type == ITEM_TYPE.STYLE) {
            if (change.oldPropertyName)
                current.style.removeProperty(change.oldPropertyName);
            if (change.newPropertyName && change.newPropertyValue)
                current.style.setProperty(change.newPropertyName, change.newPropertyValue);
        } else {
            console.log("Unknown type");
        }
    }

    this.reset = function() {
        if (current)
            current.classList.remove(CustomClasses.currentProperty);
        current = null;
        if (bridge) {
            bridge.clear();
            bridge.setEnabled(false);
        }
    };

    this.elementChanged = function() {
        var selection = window.getSelection();
        if (!selection || selection.type != "Caret") {
            self.reset();
            return;
        }
        if (bridge)
            bridge.setEnabled(true);
        var node = selection.focusNode;
        while (node && node.nodeType == Node.TEXT_NODE)
            node = node.parentNode;
        if (!node || node.nodeType != Node.ELEMENT_NODE || node == current)
            return;
        if (current)
            current.classList.remove(CustomClasses.currentProperty);
        current = node;
        current.classList.add(CustomClasses.currentProperty);
        var classes = [];
        for (var i = 0; i < current.classList.length; i++)
            classes.push(current.classList[i]);
        var styles = {};
        for (var j = 0; j < current.style.length; j++) {
            var name = current.style[j];
            styles[name] = current.style.getPropertyValue(name);
        }
        var data = {};
        data[String(ITEM_TYPE.CLASS)] = classes;
        data[String(ITEM_TYPE.STYLE)] = styles;
        if (bridge)
            bridge.elementChanged(data);
    };

    // A page that starts clears what the dock showed of the page before.
    this.init = function(propertyBridge) {
        bridge = propertyBridge;
        self.reset();
        if (bridge)
            connectSignal(bridge.valueChanged, valueChanged);
        if (!listening) {
            document.addEventListener("selectionchange", self.elementChanged, false);
            listening = true;
        }
    };
}

var properties = new Properties();
