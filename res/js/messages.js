/*
 * The user-visible texts of the page scripts, by interface language. Placeholders "#1#",
 * "#2#" are filled by sprintf (common.js).
 */
var Messages_L = {};
var MenuLabels_L = {};

Messages_L.en = {
    deleteTextOnly: "Are you sure you want to delete the text box?",
    deletePopupAndText: "Are you sure you want to delete the text pop-up and the text box?",
    deletePopupOnly: "Are you sure you want to delete the pop-up?",
    deletePopupAndTapTarget: "Are you sure you want to delete the pop-up?",
    unlinkPopupMessage: "Are you sure you want to disconnect the pop-up text from the page text? \n"
        + "Changes you make to the page text will no longer appear automatically in this pop-up.",
    relinkPopupMessage: "Are you sure you want to connect the pop-up to the page text? \n"
        + "The text in the pop-up will be replaced with the page text.",
    selectInsideParentMessage: "Please select inside a Source element",
    invalidPopupForMagMessage: "Magnification Level cannot be set to Text Source Element",
    parentDragEnabledMessage: "Source Element Dragging Enabled",
    parentDragDisabledMessage: "Source Element Dragging Disabled",
    targetOverlappingMessage: "Source/Target Elements are overlapping at places",
    missingTargetMessage: "Element #1#  has no corresponding Target element",
    invalidOrdinalMessage: "Element #1#  has no valid Ordinal specified",
    overlappingOrdinalMessage: "Overlapping with Panel #1#",
    namingConflictMessage: "#1# already exists. Possible naming conflict",
    linkToolTip: "Click here to replace the text in the pop-up with the text from the page.",
    unlinkToolTip: "Click here to disconnect the text in the pop-up from the text on the page. "
        + "You can then customize the text in the pop-up.",
    ordinalToolTip: "Click here to change the order in which this text pop-up appears, "
        + "when the reader moves from one pop-up to the next.",
    enterTextHere: "ENTER TEXT HERE",
    openPopupToolTip: "Click to view text pop-up",
    attachPopupToolTip: "Click to create a text pop-up for this text",
    overlappingValidationToolTip: "This text box overlaps with another text box. Readers who "
        + "double-tap in this overlapping region will see just one pop-up. You can move or "
        + "resize the box to avoid this conflict."
};

MenuLabels_L.en = {
    newTextPane: "New Text Panel",
    newZoomPane: "New Velbin Panel",
    deletePane: "Delete Panel",
    setMagnificationLevel: "Set Zoom Level",
    editPanelView: "Edit Panel",
    showPanelView: "Show Panel",
    hidePanelView: "Hide Panel",
    detectPanes: "Detect Panels",
    detectThisPage: "In This Page",
    detectAllPages: "In All Pages",
    warning: "Warning",
    addPopupOnly: "Create Pop-up",
    viewPopup: "View Pop-up",
    linkPopup: "Relink to page text",
    unlinkPopup: "Unlink from page text"
};

/*
 * The other interface languages. Every locale holds every key: a text not yet translated
 * for a locale is the English one until its translation is added here.
 */
(function () {
    function withEnglish(english, translated) {
        var table = {};
        var key;
        for (key in english) {
            if (english.hasOwnProperty(key))
                table[key] = english[key];
        }
        for (key in translated) {
            if (translated.hasOwnProperty(key))
                table[key] = translated[key];
        }
        return table;
    }

    var messages = {
        de: {}, es: {}, fr: {}, it: {}, ja: {}, zh: {}, ru: {}, pt: {},
        nl: { enterTextHere: "HIER TEKST INVOEREN" }
    };
    var menuLabels = { de: {}, es: {}, fr: {}, it: {}, ja: {}, zh: {}, ru: {}, pt: {}, nl: {} };
    var locale;
    for (locale in messages) {
        if (messages.hasOwnProperty(locale))
            Messages_L[locale] = withEnglish(Messages_L.en, messages[locale]);
    }
    for (locale in menuLabels) {
        if (menuLabels.hasOwnProperty(locale))
            MenuLabels_L[locale] = withEnglish(MenuLabels_L.en, menuLabels[locale]);
    }
}());
