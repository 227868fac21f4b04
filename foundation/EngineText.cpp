#include "foundation/EngineText.h"

#include "foundation/EngineMarkup.h"
#include "foundation/EnginePage.h"
#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QVariant>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

namespace {

const QString XHTML_NAMESPACE = QStringLiteral("http://www.w3.org/1999/xhtml");

// An HTML document's tree copied into an XML document, whose serialisation closes empty
// elements and escapes the text of scripts and styles. What HTML allows and XML cannot hold
// is made XML first, keeping what the page shows and says: a comment's double hyphens are
// parted by a blank, a prefix that no namespace declaration names gets one on the root
// element, an "xmlns" attribute that HTML ignores goes (the serialiser declares the
// element's namespace itself), an element whose name XML cannot hold becomes a span with
// its attributes and content, an attribute whose name XML cannot hold goes, and characters
// that XML forbids leave text, values and comments.
const QString SERIALISE_AS_XML = QStringLiteral(R"JS((function () {
    var XHTML = '%1';
    var start = 'A-Z_a-z\u00C0-\u00D6\u00D8-\u00F6\u00F8-\u02FF\u0370-\u037D'
        + '\u037F-\u1FFF\u200C-\u200D\u2070-\u218F\u2C00-\u2FEF\u3001-\uD7FF'
        + '\uF900-\uFDCF\uFDF0-\uFFFD';
    var rest = start + '\\-.0-9\u00B7\u0300-\u036F\u203F-\u2040';
    var ncName = '[' + start + '][' + rest + ']*';
    var qualifiedName = new RegExp('^(' + ncName + ')(:' + ncName + ')?$');
    var forbidden = /[\u0000-\u0008\u000B\u000C\u000E-\u001F\uFFFE\uFFFF]|[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/g;
    function allowed(text) {
        return text.replace(forbidden, function (match, before) { return before || ''; });
    }
    var copy = document.implementation.createDocument(XHTML, 'html', null);
    copy.replaceChild(copy.importNode(document.documentElement, true), copy.documentElement);
    var root = copy.documentElement;
    // The policy the reading was given is the program's, not the page's.
    var policy = root.querySelector('#%2');
    if (policy)
        policy.parentNode.removeChild(policy);
    var known = {};
    function declares(element, prefix) {
        for (var e = element; e && e.nodeType === 1; e = e.parentNode) {
            if (e.hasAttribute('xmlns:' + prefix))
                return true;
        }
        return false;
    }
    function needPrefix(element, name) {
        var colon = name.indexOf(':');
        if (colon < 0)
            return;
        var prefix = name.substring(0, colon);
        if (prefix === 'xml' || prefix === 'xmlns' || declares(element, prefix))
            return;
        root.setAttribute('xmlns:' + prefix, known[prefix] || 'urn:app-mrvk:prefix:' + prefix);
    }
    function renamed(element) {
        var span = copy.createElementNS(XHTML, 'span');
        for (var i = 0; i < element.attributes.length; ++i) {
            var a = element.attributes[i];
            if (a.namespaceURI)
                span.setAttributeNS(a.namespaceURI, a.name, a.value);
            else if (qualifiedName.test(a.name))
                span.setAttribute(a.name, a.value);
        }
        while (element.firstChild)
            span.appendChild(element.firstChild);
        element.parentNode.replaceChild(span, element);
        return span;
    }
    var all = [root].concat(Array.prototype.slice.call(root.getElementsByTagName('*')));
    all.forEach(function (element) {
        Array.prototype.forEach.call(element.attributes, function (a) {
            if (!a.namespaceURI && a.name.indexOf('xmlns:') === 0 && a.value)
                known[a.name.substring(6)] = a.value;
        });
    });
    all.forEach(function (element) {
        if (element !== root && !qualifiedName.test(element.localName))
            element = renamed(element);
        if (!element.prefix)
            needPrefix(element, element.localName);
        var names = [];
        for (var i = 0; i < element.attributes.length; ++i) {
            if (!element.attributes[i].namespaceURI)
                names.push(element.attributes[i].name);
        }
        names.forEach(function (name) {
            var value = element.getAttribute(name);
            var declaration = name === 'xmlns' || name.indexOf('xmlns:') === 0;
            if (name === 'xmlns' || !qualifiedName.test(name) || (declaration && !value)) {
                element.removeAttribute(name);
                return;
            }
            if (!declaration)
                needPrefix(element, name);
            if (allowed(value) !== value)
                element.setAttribute(name, allowed(value));
        });
    });
    var walker = copy.createTreeWalker(root, NodeFilter.SHOW_TEXT | NodeFilter.SHOW_COMMENT,
        null, false);
    for (var node = walker.nextNode(); node; node = walker.nextNode()) {
        var data = allowed(node.data);
        if (node.nodeType === 8) {
            while (data.indexOf('--') >= 0)
                data = data.replace(/--/g, '- -');
            if (data.charAt(data.length - 1) === '-')
                data += ' ';
        }
        if (data !== node.data)
            node.data = data;
    }
    return new XMLSerializer().serializeToString(copy);
})())JS");

// A manager that serves nothing: every reply ends at once with an error, having read nothing.
class NothingServed : public QNetworkAccessManager
{
protected:
    QNetworkReply* createRequest(
        Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override
    {
        Q_UNUSED(operation)
        Q_UNUSED(request)
        Q_UNUSED(outgoingData)
        return QNetworkAccessManager::createRequest(
            GetOperation, QNetworkRequest(QUrl(QStringLiteral("refused:"))));
    }
};

// Well-formed XHTML that the engine is handed of a page: read whole by the XML rules, its root
// the XHTML html element, within a page's limits.
bool isPageXhtml(const QString& text)
{
    const MarkupReader::Reading reading = MarkupReader::scan(text, FileLimits::PAGE_BYTES);
    return reading.wellFormed && !reading.tooDeep() && reading.rootName == QLatin1String("html")
        && reading.rootNamespace == XHTML_NAMESPACE;
}

} // namespace

QString EngineText::xhtmlOf(const QString& html)
{
    NothingServed nothing;
    EnginePage page;
    page.setNetworkAccessManager(&nothing);
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    // In memory, the document is read inside the call; what it names outside itself, which
    // the policy and the manager refuse anyway, is stopped rather than waited for.
    EnginePage::setDocument(page.mainFrame(), EngineMarkup::html(html));
    page.triggerAction(QWebPage::Stop);
    if (page.mainFrame()->documentElement().isNull())
        return QString();
    // The page's own scripts never ran: it was read without them. Only the serialiser runs
    // now, on the finished tree.
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    const QVariant xml = page.mainFrame()->evaluateJavaScript(
        SERIALISE_AS_XML.arg(XHTML_NAMESPACE, EngineMarkup::POLICY_ID));
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    return xml.toString();
}

QString EngineText::pageXhtml(const QString& text, Refusal* why)
{
    Refusal refused = FileLimits::markupRefusalOf(text, FileLimits::PAGE_BYTES);
    QString xhtml;
    if (refused.isNull())
        xhtml = isPageXhtml(text) ? text : xhtmlOf(text);
    // What the engine made of it is measured as well: it is what is shown and written.
    if (refused.isNull() && !xhtml.isEmpty() && xhtml.constData() != text.constData())
        refused = FileLimits::markupRefusalOf(xhtml, FileLimits::PAGE_BYTES);
    if (why)
        *why = refused;
    if (!refused.isNull() || xhtml.isEmpty() || !isPageXhtml(xhtml))
        return QString();
    return xhtml;
}

EngineDocument EngineText::shownPage(
    const QString& text, const QStringList& scripts, const QString& scriptClass, Refusal* why)
{
    const QString xhtml = pageXhtml(text, why);
    return xhtml.isNull() ? EngineDocument() : EngineMarkup::shown(xhtml, scripts, scriptClass);
}
