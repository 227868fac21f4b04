/*
 * jQuery plug-in wqdraggable: a jQuery UI draggable that is moved only by four thin strips
 * along its edges, so that a click inside the box places the caret.
 */
(function ($) {
    var handleClass = "data-app-mrvk-wq-drag-style";
    var sides = ["data-app-mrvk-wq-drag-n", "data-app-mrvk-wq-drag-s", "data-app-mrvk-wq-drag-e",
        "data-app-mrvk-wq-drag-w"];

    var methods = {
        init: function (options) {
            var settings = $.extend({
                cursor: "move",
                handle: "div." + handleClass,
                create: function () {
                    var element = $(this);
                    for (var i = 0; i < sides.length; i++)
                        element.append($("<div></div>").addClass(handleClass).addClass(sides[i]));
                }
            }, options);
            return this.each(function () {
                $(this).draggable(settings);
            });
        },
        destroy: function () {
            return this.each(function () {
                var element = $(this);
                if (element.data("ui-draggable"))
                    element.draggable("destroy");
                element.children("div." + handleClass).remove();
            });
        },
        enable: function () {
            return this.draggable("enable");
        },
        disable: function () {
            return this.draggable("disable");
        }
    };

    $.fn.wqdraggable = function (method) {
        if (methods[method])
            return methods[method].apply(this, Array.prototype.slice.call(arguments, 1));
        if (typeof method === "object" || !method)
            return methods.init.apply(this, arguments);
        $.error("Method " + method + " does not exist on jQuery.wqdraggable");
    };
}(jQuery));
