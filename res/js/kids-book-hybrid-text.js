/*
 * The link state of a pop-up: a linked pop-up shows a copy of its text box's text, an
 * unlinked one text of its own.
 */
function HybridTextHelper() {
    var K = KidsBookConstants;

    function isUnlinkedElement(anchorId) {
        var anchor = document.getElementById(anchorId);
        if (!anchor || isUndefined(getParsedMagnificationJson(anchor)))
            return false;
        if (anchor.hasAttribute(K.tapTargetAttr))
            return true;
        var popup = getTargetFromAnchor(anchor);
        if (!popup)
            return false;
        if ($(popup).hasClass(CustomTagContentAppended))
            return false;
        return $.trim(popup.innerHTML) !== "";
    }

    function linkSourceToTarget(anchorId) {
        var anchor = document.getElementById(anchorId);
        var popup = anchor ? getTargetFromAnchor(anchor) : undefined;
        if (!popup)
            return;
        $(popup).empty();
        WQKidsEdit.removeRules("#" + popup.id, WQKidsEdit.textStyles);
        var text = getSourceElementFromAnchor(anchor);
        var rules = [];
        WQKidsEdit.textStyles.forEach(function (name) {
            var value = WQKidsEdit.ruleValue("#" + text.id, name);
            if (!isEmpty(value))
                rules.push({ propName: name, propValue: value });
        });
        if (rules.length > 0)
            WQKidsEdit.richTextCallback(text, rules);
    }

    function unlinkSourceFromTarget(anchorId) {
        var anchor = document.getElementById(anchorId);
        var popup = anchor ? getTargetFromAnchor(anchor) : undefined;
        if (!popup)
            return;
        $(popup).empty().removeClass(CustomTagContentAppended);
        var text = getSourceElementFromAnchor(anchor);
        if (text)
            copyChildren(text, popup);
        countMetric("text-popup-unlink");
    }

    function linkToolBarPosition(owner, box, isText) {
        WQKidsEdit.positionToolbar(owner, box, isText);
    }

    function createLinkToolButton(anchorId, unlinked) {
        if (isUndefined(anchorId) || isUndefined(unlinked))
            console.log("createUI element Invalid arguments");
        var button = $("<div></div>").addClass(CustomTagClasses.linkState)
            .addClass(unlinked ? "link-state-unlink-cue" : "link-state-link-cue");
        var link = $("<a></a>").addClass("app-mrvk-cursor-pointer")
            .attr("title", unlinked ? Messages.linkToolTip || "" : Messages.unlinkToolTip || "");
        link.on("click", function (event) {
            WQKidsEdit.toggleLinkState(anchorId);
            event.stopPropagation();
        });
        link.append($("<span></span>").text(unlinked ? MenuLabels.linkPopup || "Relink to page text"
            : MenuLabels.unlinkPopup || "Unlink from page text"));
        button.append(link);
        return button[0];
    }

    return {
        isUnlinkedElement: isUnlinkedElement,
        linkSourceToTarget: linkSourceToTarget,
        unlinkSourceFromTarget: unlinkSourceFromTarget,
        linkToolBarPosition: linkToolBarPosition,
        createLinkToolButton: createLinkToolButton
    };
}

var hybridTextHelper = HybridTextHelper();
