#include "foundation/PageLoader.h"

#include "foundation/DocumentType.h"
#include "foundation/EngineMarkup.h"
#include "foundation/EnginePage.h"
#include "foundation/EngineText.h"
#include "foundation/FileLimits.h"
#include "foundation/Logger.h"
#include "foundation/MarkupReader.h"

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

namespace {

#ifdef STORIOLA_WITH_TESTS
bool s_suspended = false;
#endif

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
    return DocumentType::rootStart(markup);
}

QString withProlog(const QString& markup, int root)
{
    return EngineMarkup::XML_DECLARATION + QLatin1Char('\n') + EngineMarkup::XHTML_DOCTYPE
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
    const EngineDocument document = EngineMarkup::read(xhtml);
    return loadInCall(page, [&] { EnginePage::setDocument(page.mainFrame(), document, baseUrl); });
}

bool PageLoader::load(QWebPage& page, const QByteArray& bytes, const QUrl& baseUrl)
{
    return load(page, decode(bytes), baseUrl);
}

bool PageLoader::loadHtml(QWebPage& page, const QString& html, const QUrl& baseUrl)
{
    const EngineDocument document = EngineMarkup::html(html);
    return loadInCall(page, [&] { EnginePage::setDocument(page.mainFrame(), document, baseUrl); });
}

QString PageLoader::toXhtml(const QWebPage& page)
{
    // What the program put into the document for the engine is no part of the page: it is
    // taken out while the document is written, and put back (the engine keeps the policy it
    // has read either way).
    struct Taken
    {
        QWebElement element;
        QWebElement parent;
        QWebElement previous;
    };
    QWebFrame* frame = page.mainFrame();
    QList<Taken> taken;
    for (const QString& id :
        { EngineMarkup::POLICY_ID, EngineMarkup::POLICY_ID + QStringLiteral("-pictures") }) {
        for (QWebElement element : frame->findAllElements(QLatin1Char('#') + id)) {
            taken.append({ element, element.parent(), element.previousSibling() });
            element.takeFromDocument();
        }
    }
    QString markup = toXhtml(frame->toHtml());
    // A content policy of the page's own, which the engine was not handed, as the page has it.
    markup.replace(QLatin1Char(' ') + EngineMarkup::HELD_EQUIV + QLatin1Char('='),
        QStringLiteral(" http-equiv="));
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (!it->previous.isNull())
            it->previous.appendOutside(it->element);
        else
            it->parent.prependInside(it->element);
    }
    return markup;
}

QString PageLoader::toXhtml(const QString& markup)
{
    if (markup.trimmed().isEmpty())
        return QString();
    int root = rootStart(markup);
    if (root >= 0)
        return withProlog(markup, root);
    logger().info(QStringLiteral("Page markup is not well-formed XHTML; reading it as HTML"));
    const QString xml = EngineText::xhtmlOf(markup);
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
    return rootStart(markup) < 0 ? Rewrite::FromHtml : Rewrite::None;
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
