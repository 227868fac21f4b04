#include "foundation/PageLoader.h"

#include "foundation/FileLimits.h"
#include "foundation/Logger.h"
#include "foundation/MarkupReader.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebViewOptions.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QVariant>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

WQ_DECLARE_LOGGER("PageLoader")

namespace Velbin {

const QString PageLoader::XHTML_NAMESPACE = QStringLiteral("http://www.w3.org/1999/xhtml");
const QString PageLoader::XML_DECLARATION
    = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
const QString PageLoader::XHTML_DOCTYPE
    = QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                     "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">");

namespace {

const QString XHTML_MIME_TYPE = QStringLiteral("application/xhtml+xml");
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

#ifdef STORIOLA_WITH_TESTS
bool s_suspended = false;
#endif

// Where the root element starts: after the declaration, DOCTYPE, comments and processing
// instructions before it.
int afterProlog(const QString& markup)
{
    int position = 0;
    for (;;) {
        while (position < markup.size()
            && (markup.at(position).isSpace() || markup.at(position) == QChar(0xfeff)))
            ++position;
        int end = -1;
        if (markup.midRef(position, 2) == QLatin1String("<?")) {
            end = markup.indexOf(QStringLiteral("?>"), position);
            end = end < 0 ? -1 : end + 2;
        } else if (markup.midRef(position, 4) == QLatin1String("<!--")) {
            end = markup.indexOf(QStringLiteral("-->"), position + 4);
            end = end < 0 ? -1 : end + 3;
        } else if (markup.midRef(position, 9)
                       .compare(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive)
            == 0) {
            end = markup.indexOf(QLatin1Char('>'), position);
            const int subset = markup.indexOf(QLatin1Char('['), position);
            if (subset >= 0 && subset < end) {
                const int close = markup.indexOf(QLatin1Char(']'), subset);
                end = close < 0 ? -1 : markup.indexOf(QLatin1Char('>'), close);
            }
            end = end < 0 ? -1 : end + 1;
        } else {
            return position;
        }
        if (end < 0)
            return position;
        position = end;
    }
}

// Where the root element of well-formed XHTML starts; -1 for anything else. Entity
// references are refused: outside a known DTD they are undeclared. Markup nested deeper than
// markup may be is no XHTML the engine is given, and says so through tooDeep; nor is markup
// whose entities make it longer than a page may be, which is not read.
int rootStart(const QString& markup, bool* tooDeep = nullptr)
{
    const MarkupReader::Reading reading = MarkupReader::scan(markup, FileLimits::PAGE_BYTES);
    if (tooDeep)
        *tooDeep = reading.wellFormed && reading.tooDeep();
    if (!reading.wellFormed || reading.tooDeep() || reading.rootName != QLatin1String("html")
        || reading.rootNamespace != PageLoader::XHTML_NAMESPACE)
        return -1;
    return afterProlog(markup);
}

// Well-formed XHTML whose document type holds declarations of its own (entities above all)
// with what they declare put in place, as the XML reader reads the document: the prolog every
// page is given declares none of them, and a use of an entity it does not declare would make
// the page no XHTML at all. Any other markup as it is.
QString ownDeclarationsInPlace(const QString& markup)
{
    QXmlStreamReader reader(markup);
    // Names are written as they are, prefixes and namespace declarations included.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::DTD
        && reader.tokenType() != QXmlStreamReader::StartElement) { }
    if (reader.tokenType() != QXmlStreamReader::DTD || !reader.text().contains(QLatin1Char('[')))
        return markup;
    QString written;
    QXmlStreamWriter writer(&written);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                writer.writeAttribute(
                    attribute.qualifiedName().toString(), attribute.value().toString());
            break;
        case QXmlStreamReader::EndDocument:
            break;
        default:
            writer.writeCurrentToken(reader);
        }
    }
    if (reader.hasError())
        return markup;
    logger().info(QStringLiteral("The entities the page's document type declares are put in "
                                 "place of their uses"));
    return written;
}

QString withProlog(const QString& markup, int root)
{
    return PageLoader::XML_DECLARATION + QLatin1Char('\n') + PageLoader::XHTML_DOCTYPE
        + QLatin1Char('\n') + markup.mid(root);
}

// Loads in-memory markup, which the engine parses inside the call: no event loop is turned.
// What the document names outside itself (frames, objects, addresses the manager refuses)
// loads on later turns; none of it is part of the document, so it is stopped rather than
// waited for.
bool loadInCall(QWebPage& page, const std::function<void()>& start)
{
#ifdef STORIOLA_WITH_TESTS
    if (s_suspended) {
        logger().error(QStringLiteral("Page loading is suspended; nothing was loaded"));
        return false;
    }
#endif
    bool finished = false;
    bool succeeded = false;
    const QMetaObject::Connection result
        = QObject::connect(&page, &QWebPage::loadFinished, [&](bool ok) {
              finished = true;
              succeeded = ok;
          });
    start();
    const bool finishedInCall = finished;
    if (!finishedInCall)
        page.triggerAction(QWebPage::Stop);
    QObject::disconnect(result);
    if (finishedInCall) {
        if (!succeeded)
            logger().error(QStringLiteral("Page markup was refused"));
        return succeeded;
    }
    if (page.mainFrame()->documentElement().isNull()) {
        logger().error(QStringLiteral("Page markup did not load inside the call; nothing was "
                                      "loaded"));
        return false;
    }
    logger().info(QStringLiteral("Page markup loaded; what it names outside the document was "
                                 "still loading and was stopped"));
    return true;
}

// Markup that is not well-formed XHTML, read as HTML and written as XML.
QString htmlAsXml(const QString& html)
{
    Utils::WQNetworkAccessManager refuseAll(Utils::WQQWebViewOptions::LOAD_NOTHING);
    QWebPage page;
    page.setNetworkAccessManager(&refuseAll);
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    if (!PageLoader::loadHtml(page, html))
        return QString();
    // The page's own scripts never ran: it was loaded without them. Only the serialiser
    // runs now, on the finished tree.
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
    const QVariant xml
        = page.mainFrame()->evaluateJavaScript(SERIALISE_AS_XML.arg(PageLoader::XHTML_NAMESPACE));
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    return xml.toString();
}

} // namespace

bool PageLoader::load(QWebPage& page, const QString& markup, const QUrl& baseUrl)
{
#ifdef STORIOLA_WITH_TESTS
    if (s_suspended)
        return loadInCall(page, [] {});
#endif
    // Nor is markup loaded that nests deeper than markup may, as XML or as the engine reads
    // HTML: the engine and the walks over what it loads would follow it down; nor markup
    // whose entities make more than a page may hold, which the engine would build whole.
    const QString refused = FileLimits::markupRefusal(markup, FileLimits::PAGE_BYTES);
    if (!refused.isEmpty()) {
        logger().warn(QStringLiteral("Page markup is not loaded: %1").arg(refused));
        return false;
    }
    const QString xhtml = toXhtml(markup);
    bool nested = false;
    if (rootStart(xhtml, &nested) < 0) {
        if (nested) {
            logger().warn(QStringLiteral("Page markup is not loaded: read as HTML, %1")
                              .arg(FileLimits::depthClause()));
            return false;
        }
        // Nothing better can be had: the page still opens, as HTML.
        logger().warn(QStringLiteral("Page markup could not be made XHTML; it is read as HTML"));
        return loadHtml(page, markup, baseUrl);
    }
    const QByteArray bytes = xhtml.toUtf8();
    return loadInCall(
        page, [&] { WQQWebPage::setContent(page.mainFrame(), bytes, XHTML_MIME_TYPE, baseUrl); });
}

bool PageLoader::load(QWebPage& page, const QByteArray& bytes, const QUrl& baseUrl)
{
    return load(page, decode(bytes), baseUrl);
}

bool PageLoader::loadHtml(QWebPage& page, const QString& html, const QUrl& baseUrl)
{
    return loadInCall(page, [&] { WQQWebPage::setHtml(page.mainFrame(), html, baseUrl); });
}

QString PageLoader::toXhtml(const QWebPage& page)
{
    return toXhtml(page.mainFrame()->toHtml());
}

QString PageLoader::toXhtml(const QString& markup)
{
    if (markup.trimmed().isEmpty())
        return QString();
    int root = rootStart(markup);
    if (root >= 0) {
        const QString xhtml = ownDeclarationsInPlace(markup);
        if (xhtml.constData() == markup.constData())
            return withProlog(markup, root);
        root = rootStart(xhtml);
        if (root >= 0)
            return withProlog(xhtml, root);
        logger().warn(QStringLiteral("Page markup with its own declarations in place is no "
                                     "XHTML; reading it as HTML"));
    }
    logger().info(QStringLiteral("Page markup is not well-formed XHTML; reading it as HTML"));
    const QString xml = htmlAsXml(markup);
    root = rootStart(xml);
    if (root < 0) {
        logger().error(QStringLiteral("Page markup could not be written as XHTML"));
        return xml.isEmpty() ? markup : xml;
    }
    return withProlog(xml, root);
}

bool PageLoader::isXhtml(const QString& markup)
{
    return rootStart(markup) >= 0;
}

PageLoader::Rewrite PageLoader::rewriteOf(const QString& markup)
{
    if (markup.trimmed().isEmpty())
        return Rewrite::None;
    if (rootStart(markup) < 0)
        return Rewrite::FromHtml;
    const QString xhtml = ownDeclarationsInPlace(markup);
    return xhtml.constData() == markup.constData() ? Rewrite::None : Rewrite::OwnDeclarations;
}

PageLoader::XhtmlProblem PageLoader::xhtmlProblem(const QString& markup)
{
    if (markup.trimmed().isEmpty())
        return { QCoreApplication::translate("Velbin::PageLoader", "the page is empty"), 1, 1 };
    qsizetype deepest = 0;
    const QString refused = FileLimits::markupRefusal(markup, FileLimits::PAGE_BYTES, &deepest);
    if (!refused.isEmpty()) {
        const QStringRef before = markup.leftRef(int(deepest));
        return { refused, before.count(QLatin1Char('\n')) + 1,
            before.size() - before.lastIndexOf(QLatin1Char('\n')) };
    }
    QXmlStreamReader reader(markup);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() != QLatin1String("html") || reader.namespaceUri() != XHTML_NAMESPACE) {
            return { QCoreApplication::translate(
                         "Velbin::PageLoader", "the first element is not the XHTML html element"),
                reader.lineNumber(), reader.columnNumber() };
        }
        reader.skipCurrentElement();
        while (!reader.atEnd() && !reader.hasError())
            reader.readNext();
    }
    if (reader.hasError()) {
        // The parser's text is a sentence, ended by the full stop of the interface language
        // (Japanese and Chinese "。" or "．"); the messages that show it put it in brackets
        // and end the sentence themselves.
        QString message = reader.errorString();
        if (message.endsWith(QChar(0x3002)) || message.endsWith(QChar(0xff0e))
            || (message.endsWith(QLatin1Char('.')) && !message.endsWith(QLatin1String(".."))))
            message.chop(1);
        return { message, reader.lineNumber(), reader.columnNumber() };
    }
    return {};
}

QString PageLoader::decode(const QByteArray& bytes)
{
    return MarkupReader::pageText(bytes);
}

#ifdef STORIOLA_WITH_TESTS
void PageLoader::setLoadingSuspended(bool suspended)
{
    s_suspended = suspended;
}
#endif

} // namespace Velbin
