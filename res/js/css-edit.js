/* The stylesheet editor page: asks the program's bridge for the selected stylesheet and
   shows it in a CSS editor, read-only when the program says so. */
var WQCSSEdit = {
    editor: null,

    init: function () {
        var info = bridge.getCSSInfo();
        var status = document.getElementById("status");
        status.innerHTML = info.status;
        if (info.status !== "") {
            status.className += " highlight";
        }
        WQCSSEdit.editor = CodeMirror(document.body, {
            lineWrapping: true,
            readOnly: info.readOnly,
            value: info.cssText,
            mode: "css",
            autofocus: true
        });
    },

    getEditedCSS: function () {
        return WQCSSEdit.editor ? WQCSSEdit.editor.getValue() : undefined;
    }
};

window.onload = WQCSSEdit.init;
