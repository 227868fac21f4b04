// Stand-in for the children's page script: the calls the book model makes, over plain DOM.
// Text containers are the direct children of div.fs with the class "txt" or the anchors
// "a.app-mrvk-magnify"; a container belongs to the left side when its left position lies
// left of half the page width.
var WQKidsEdit = (function () {
    function canvas() { return document.querySelector('div.fs'); }
    function half() { return canvas().offsetWidth / 2; }
    function containers() {
        return Array.prototype.slice.call(
            document.querySelectorAll('div.fs > .txt, div.fs > a.app-mrvk-magnify'));
    }
    function sideOf(box) { return parseInt(box.style.left, 10) < half() ? 0 : 1; }
    function offset(side) { return side === 1 ? half() : 0; }
    function data(side) {
        return containers().filter(function (box) { return sideOf(box) === side; })
            .map(function (box) {
                return { tag: box.tagName.toLowerCase(), cls: box.className,
                         x: parseInt(box.style.left, 10) - offset(side),
                         y: parseInt(box.style.top, 10), html: box.innerHTML };
            });
    }
    function clear(side) {
        containers().forEach(function (box) {
            if (sideOf(box) === side)
                box.parentNode.removeChild(box);
        });
    }
    function build(side, items) {
        (items || []).forEach(function (item) {
            var box = document.createElement(item.tag);
            box.className = item.cls;
            box.style.position = 'absolute';
            box.style.left = (item.x + offset(side)) + 'px';
            box.style.top = item.y + 'px';
            box.innerHTML = item.html;
            canvas().appendChild(box);
        });
    }
    return {
        getElementsData: function (side) {
            if (side !== 0 && side !== 1)
                return undefined;
            return data(side);
        },
        shiftPageLeft: function (given, stopAtRight) {
            if (document.getElementById('test-script-fails'))
                throw new Error('test failure');
            var left = data(0), right = data(1);
            if (stopAtRight !== 1) {
                clear(0);
                build(0, right);
            }
            clear(1);
            build(1, given);
            return left;
        },
        getStyleSheetFromDOM: function () {
            var style = document.getElementById('mrvk-wq-page-style');
            return style ? style.textContent : '';
        },
        getHTMLBody: function () { return document.body.outerHTML; }
    };
})();
