/*
 * jQuery plug-in wqtoolbar: a small toolbar on an element, always shown or shown while the
 * pointer is over the element.
 */
(function ($) {
    var dataKey = "wqtoolbar";

    function toolbarOf(element) {
        var settings = $(element).data(dataKey);
        return settings ? $(element).children("div." + settings.toolbarClass) : $();
    }

    var methods = {
        init: function (options) {
            var settings = $.extend({
                toolbarClass: "data-app-mrvk-wq-toolbar-bar",
                mouseTimeout: 700,
                type: "hover",
                zoom: 1
            }, options);
            return this.each(function () {
                var element = $(this);
                element.data(dataKey, settings);
                var bar = $("<div></div>").addClass(settings.toolbarClass);
                element.append(bar);
                if (settings.top !== undefined && settings.top !== null)
                    bar.css("top", settings.top);
                if (settings.right !== undefined && settings.right !== null)
                    bar.css("right", settings.right);
                if (settings.type === "always") {
                    bar.css("display", "inline-block");
                } else {
                    bar.css("display", "none");
                    var hover = settings.hoverElement ? $(settings.hoverElement) : element;
                    var timer = null;
                    var show = function () {
                        if (timer !== null) {
                            clearTimeout(timer);
                            timer = null;
                        }
                        bar.css("display", "block");
                    };
                    var hideLater = function () {
                        if (timer !== null)
                            clearTimeout(timer);
                        timer = setTimeout(function () {
                            timer = null;
                            bar.css("display", "none");
                        }, settings.mouseTimeout);
                    };
                    hover.on("mouseenter.wqtoolbar", show).on("mouseleave.wqtoolbar", hideLater);
                    if (settings.hoverElement)
                        bar.on("mouseenter.wqtoolbar", show).on("mouseleave.wqtoolbar", hideLater);
                }
                bar.css("zoom", settings.zoom);
            });
        },
        addItem: function (item) {
            if (item === undefined || item === null) {
                console.log("ketoolbar-additem: Null element!");
                return this;
            }
            return this.each(function () {
                var settings = $(this).data(dataKey);
                var $item = $(item).addClass("data-app-mrvk-wq-toolbar-item");
                var probe = $("<div></div>").addClass(settings ? settings.toolbarClass : "")
                    .css({ position: "absolute", visibility: "hidden" }).appendTo(document.body);
                probe.append($item);
                $item.css("width", $item.outerWidth() + "px");
                toolbarOf(this).append($item);
                probe.remove();
            });
        },
        removeItem: function (item) {
            if (item === undefined || item === null) {
                console.log("ketoolbar-removeitem: Null element!");
                return this;
            }
            $(item).remove();
            return this;
        },
        setTopPosition: function (top) {
            if (top === undefined || top === null)
                return this;
            return this.each(function () {
                toolbarOf(this).css({ top: top, bottom: "auto" });
            });
        },
        setBottomPosition: function (bottom) {
            if (bottom === undefined || bottom === null)
                return this;
            return this.each(function () {
                toolbarOf(this).css({ top: "auto", bottom: bottom });
            });
        },
        setRightPosition: function (right) {
            if (right === undefined || right === null)
                return this;
            return this.each(function () {
                toolbarOf(this).css("right", right);
            });
        },
        zoomValue: function (zoom) {
            if (zoom === undefined || zoom === null)
                return this;
            return this.each(function () {
                toolbarOf(this).css("zoom", zoom);
            });
        },
        destroy: function () {
            return this.each(function () {
                toolbarOf(this).remove();
                $(this).off(".wqtoolbar").removeData(dataKey);
            });
        }
    };

    $.fn.wqtoolbar = function (method) {
        if (methods[method])
            return methods[method].apply(this, Array.prototype.slice.call(arguments, 1));
        if (typeof method === "object" || !method)
            return methods.init.apply(this, arguments);
        $.error("Method " + method + " does not exist on jQuery.toolbar");
    };
}(jQuery));
