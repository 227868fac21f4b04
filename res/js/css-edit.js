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
            autofocus: true,
            // Every line is laid out: the editor is as high as its text and the page scrolls.
            viewportMargin: Infinity
        });
        WQCSSEdit.fillView();
        window.addEventListener("resize", WQCSSEdit.fillView);
    },

    // The editor reaches at least to the bottom of the view, so that a click under its last
    // line places the caret there.
    fillView: function () {
        var scroller = WQCSSEdit.editor.getScrollerElement();
        var top = scroller.getBoundingClientRect().top + window.pageYOffset;
        var margin = parseFloat(window.getComputedStyle(document.body).marginBottom) || 0;
        scroller.style.minHeight = Math.max(0, window.innerHeight - top - margin) + "px";
        WQCSSEdit.editor.refresh();
    },

    getEditedCSS: function () {
        return WQCSSEdit.editor ? WQCSSEdit.editor.getValue() : undefined;
    }
};

window.onload = WQCSSEdit.init;
