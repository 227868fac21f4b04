#include "foundation/PageLoader.h"

#include "foundation/Logger.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebViewOptions.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QTextCodec>
#include <QVariant>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QXmlStreamReader>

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
// elements and escapes the text of scripts and styles.
const QString SERIALISE_AS_XML
    = QStringLiteral("(function() {"
                     "  var copy = document.implementation.createDocument('%1', 'html', null);"
                     "  copy.replaceChild(copy.importNode(document.documentElement, true),"
                     "      copy.documentElement);"
                     "  return new XMLSerializer().serializeToString(copy);"
                     "})()");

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
// references are refused: outside a known DTD they are undeclared.
int rootStart(const QString& markup)
{
    QXmlStreamReader reader(markup);
    bool rootSeen = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EntityReference)
            return -1;
        if (token == QXmlStreamReader::StartElement && !rootSeen) {
            if (reader.name() != QLatin1String("html")
                || reader.namespaceUri() != PageLoader::XHTML_NAMESPACE)
                return -1;
            rootSeen = true;
        }
    }
    if (reader.hasError() || !rootSeen)
        return -1;
    return afterProlog(markup);
}

QString withProlog(const QString& markup, int root)
{
    return PageLoader::XML_DECLARATION + QLatin1Char('\n') + PageLoader::XHTML_DOCTYPE
        + QLatin1Char('\n') + markup.mid(root);
}

bool waitForLoad(QWebPage& page, const std::function<void()>& start, int timeoutMs)
{
#ifdef STORIOLA_WITH_TESTS
    if (s_suspended) {
        logger().error(QStringLiteral("Page loading is suspended; nothing was loaded"));
        return false;
    }
#endif
    bool succeeded = false;
    const QMetaObject::Connection result
        = QObject::connect(&page, &QWebPage::loadFinished, [&](bool ok) { succeeded = ok; });
    SignalWaiter loaded(&page, &QWebPage::loadFinished);
    start();
    const bool arrived = loaded.wait(timeoutMs);
    QObject::disconnect(result);
    if (!arrived) {
        logger().error(QStringLiteral("Page markup did not load in time"));
        return false;
    }
    if (!succeeded)
        logger().error(QStringLiteral("Page markup was refused"));
    return succeeded;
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

bool PageLoader::load(QWebPage& page, const QString& markup, const QUrl& baseUrl, int timeoutMs)
{
#ifdef STORIOLA_WITH_TESTS
    if (s_suspended)
        return waitForLoad(
            page, [] {}, timeoutMs);
#endif
    const QString xhtml = toXhtml(markup);
    if (xhtml.isEmpty() || !isXhtml(xhtml)) {
        // Nothing better can be had: the page still opens, as HTML.
        logger().warn(QStringLiteral("Page markup could not be made XHTML; it is read as HTML"));
        return loadHtml(page, markup, baseUrl, timeoutMs);
    }
    const QByteArray bytes = xhtml.toUtf8();
    return waitForLoad(
        page, [&] { WQQWebPage::setContent(page.mainFrame(), bytes, XHTML_MIME_TYPE, baseUrl); },
        timeoutMs);
}

bool PageLoader::load(QWebPage& page, const QByteArray& bytes, const QUrl& baseUrl, int timeoutMs)
{
    return load(page, decode(bytes), baseUrl, timeoutMs);
}

bool PageLoader::loadHtml(QWebPage& page, const QString& html, const QUrl& baseUrl, int timeoutMs)
{
    return waitForLoad(
        page, [&] { WQQWebPage::setHtml(page.mainFrame(), html, baseUrl); }, timeoutMs);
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
    if (root >= 0)
        return withProlog(markup, root);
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

QString PageLoader::decode(const QByteArray& bytes)
{
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec) {
        static const QRegularExpression declared(
            QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
        const QRegularExpressionMatch match = declared.match(QString::fromLatin1(bytes.left(200)));
        if (match.hasMatch())
            codec = QTextCodec::codecForName(match.captured(1).toLatin1());
    }
    if (!codec)
        codec = QTextCodec::codecForHtml(bytes, QTextCodec::codecForName("UTF-8"));
    QString text = codec->toUnicode(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

#ifdef STORIOLA_WITH_TESTS
void PageLoader::setLoadingSuspended(bool suspended)
{
    s_suspended = suspended;
}
#endif

} // namespace Velbin
