/*
 * Names of the editing layer: the attributes, classes and ids that the page scripts add to
 * page markup, and the constants the page scripts share.
 */
var mrvkPrefix = "data-app-mrvk-wq-";
var mrvkIdPrefix = "mrvk-wq-id-";

var CustomAttributes = {
    selectorJson: mrvkPrefix + "selector-json",
    wqTextPopUpIdx: mrvkPrefix + "text-idx",
    addedAttributesJson: mrvkPrefix + "added-attributes-json"
};

var CustomClasses = {
    positionable: mrvkPrefix + "positionable",
    togglable: mrvkPrefix + "togglable",
    source: mrvkPrefix + "source",
    sourceTapTarget: mrvkPrefix + "source-tap-target",
    sourceBaseText: mrvkPrefix + "source-base-text",
    editable: mrvkPrefix + "editable",
    displayBlock: mrvkPrefix + "display-block",
    displayNone: mrvkPrefix + "display-none",
    currentProperty: mrvkPrefix + "current-property",
    currentPanel: mrvkPrefix + "current-source",
    currentElement: mrvkPrefix + "current-element",
    currentAbsoluteElement: mrvkPrefix + "current-absolute-element",
    highlightValidationError: mrvkPrefix + "highlight-overlap"
};

var CustomTagClasses = {
    ordinalEditable: mrvkPrefix + "ordinal-editable",
    overlapValidation: mrvkPrefix + "validation-error",
    injectedStyle: mrvkPrefix + "injected-style",
    editingStyle: mrvkPrefix + "editing-style",
    dragStyle: mrvkPrefix + "drag-style",
    injectedScript: mrvkPrefix + "injected-script",
    linkState: mrvkPrefix + "links-btn",
    toolBarBar: mrvkPrefix + "toolbar-bar",
    toolBarItem: mrvkPrefix + "toolbar-item",
    toolBarButton: mrvkPrefix + "toolbar-button",
    keyNote: mrvkPrefix + "key-note"
};

var KidsBookConstants = {
    appMrvkMagnifyClass: "app-mrvk-magnify",
    dataAppMrvkMagnifyAttr: "data-app-mrvk-magnify",
    tapTargetAttr: mrvkPrefix + "tap-target",
    sourceElementIdPrefix: "mrvk-wq-txt-cont-",
    anchorElementIdPrefix: "mrvk-wq-anchor-",
    sourceContentIdPrefix: "mrvk-wq-txt-",
    targetElementIdPrefix: "mrvk-wq-txt-mag-",
    targetClass: "target-mag",
    sourceClass: "txt",
    targetZoomFactor: 1.5
};

var CustomTagContentAppended = mrvkPrefix + "content-appended";
var CustomTagClassFullSpread = mrvkPrefix + "fs";
var WQAddedFullSpreadDivClass = "wq-mrvk-fs";
var RTBarAttribute = mrvkIdPrefix + "rtbar";
var RTBarPrefix = mrvkIdPrefix + "rtbar-";
var RTBarImage = RTBarPrefix + "image";

var PageSide = { LEFT_PAGE: 0, RIGHT_PAGE: 1 };

var WQ_TIMEOUT = 300;
var RIGHT_CLICK_BUTTON = 3;

var LEFT_PADDING_POPUP = 30;
var TOP_PADDING_POPUP = 30;
var RIGHT_PADDING_POPUP = 30;
var BOTTOM_PADDING_POPUP = 30;

var LEFT_PADDING = 10;
var TOP_PADDING = 10;
var RIGHT_PADDING = 10;
var BOTTOM_PADDING = 10;

var zoomValue = 1;
var paneParentElement = ".fs";
var PANEL_BORDER_SIZE = 2;

var WqToolBarConstants = { toolBarSize: 24, activeAreaBorderSize: 2 };

var pageLoaded = false;
