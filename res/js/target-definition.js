/*
 * The page side of the "Edit Panel View" dialog: one movable, resizable rectangle inside the
 * page's artwork area that chooses the region a panel view magnifies.
 */

function TargetDefinition() {
    var self = this;
    var rectClass = mrvkPrefix + "target-definition";

    function fullSpread() {
        return $("div.fs").first();
    }

    function appendLink(id, href) {
        var link = document.createElement("link");
        link.id = id;
        link.rel = "stylesheet";
        link.type = "text/css";
        link.href = href;
        document.getElementsByTagName("head")[0].appendChild(link);
    }

    self.init = function () {
        appendLink("common-css", "qrc:/css/css/common.css");
        appendLink("jquery-css", "qrc:/css/css/jquery-ui.css");
        disableImageDragging();
    };

    // Places the rectangle at CSS lengths (a number followed by px); false when an argument
    // is missing.
    self.setRect = function (x, y, width, height) {
        $("." + rectClass).remove();
        if (isUndefined(x) || isUndefined(y) || isUndefined(width) || isUndefined(height))
            return false;
        var fs = fullSpread();
        var rect = $("<div></div>").addClass(rectClass).css({
            position: "absolute",
            left: x,
            top: y,
            width: width,
            height: height,
            border: "2px solid #fff000"
        });
        fs.append(rect);
        rect.draggable({ containment: fs });
        rect.resizable({ handles: "ne , nw, se, sw", containment: fs });
        var offset = rect.offset();
        window.scrollTo(offset.left, offset.top);
        return true;
    };

    // The rectangle relative to the artwork area, in pixels.
    self.getRect = function () {
        var rect = $("." + rectClass).first();
        if (rect.length === 0)
            return {};
        var position = rect.position();
        return { x: position.left, y: position.top, width: rect.width(), height: rect.height() };
    };
}

var targetDefinition = new TargetDefinition();
window.addEventListener("load", function () {
    targetDefinition.init();
});
