#include "foundation/EnginePage.h"

#include "foundation/EngineMarkup.h"

#include <QFile>
#include <QNetworkRequest>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>

namespace {

// The address of the document the program last gave a frame.
const char* const PROGRAM_ADDRESS = "wqProgramAddress";

QUrl documentAddress(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment);
}

} // namespace

EnginePage::EnginePage(QObject* parent)
    : QWebPage(parent)
{
    QWebSettings* pageSettings = settings();
    pageSettings->setAttribute(QWebSettings::PluginsEnabled, false);
    pageSettings->setAttribute(QWebSettings::JavaEnabled, false);
    // The engine's media player opens what a page's audio or video names by itself (streams,
    // sockets, files, descriptors), past the network access manager: no page plays media.
    pageSettings->setAttribute(QWebSettings::MediaEnabled, false);
    pageSettings->setAttribute(QWebSettings::LocalContentCanAccessRemoteUrls, false);
}

EnginePage::~EnginePage() = default;

void EnginePage::setDocument(QWebFrame* frame, const EngineDocument& document, const QUrl& baseUrl)
{
    if (!frame || document.isNull())
        return;
    programLoad(frame, document.bytes(), document.mimeType(), baseUrl);
}

#ifdef STORIOLA_WITH_TESTS
void EnginePage::setContentAsGiven(
    QWebFrame* frame, const QByteArray& bytes, const QString& mimeType, const QUrl& baseUrl)
{
    programLoad(frame, bytes, mimeType, baseUrl);
}
#endif

void EnginePage::programLoad(
    QWebFrame* frame, const QByteArray& bytes, const QString& mimeType, const QUrl& baseUrl)
{
    const QUrl address = baseUrl.isEmpty() ? QUrl(QStringLiteral("about:blank")) : baseUrl;
    frame->setProperty(PROGRAM_ADDRESS, documentAddress(address));
    auto* page = qobject_cast<EnginePage*>(frame->page());
    QWebFrame* const previous = page ? page->m_programFrame : nullptr;
    if (page)
        page->m_programFrame = frame;
    frame->setContent(bytes, mimeType, baseUrl);
    if (page)
        page->m_programFrame = previous;
}

bool EnginePage::setResource(QWebFrame* frame, const QString& resourcePath)
{
    QFile resource(resourcePath);
    if (!resourcePath.startsWith(QLatin1Char(':')) || !resource.open(QIODevice::ReadOnly))
        return false;
    setDocument(frame, EngineMarkup::program(QString::fromUtf8(resource.readAll())),
        QUrl(QStringLiteral("qrc") + resourcePath));
    return true;
}

bool EnginePage::carriesPolicy(const QWebFrame* frame)
{
    if (!frame)
        return false;
    const QWebElement element
        = frame->findFirstElement(QStringLiteral("meta#") + EngineMarkup::POLICY_ID);
    const QWebElement parent = element.parent();
    const QString policy = element.attribute(QStringLiteral("content"));
    return !element.isNull() && parent.firstChild() == element
        && (parent == frame->documentElement()
            || parent.localName().compare(QLatin1String("head"), Qt::CaseInsensitive) == 0)
        && (policy == EngineMarkup::BOOK_POLICY || policy == EngineMarkup::PROGRAM_POLICY);
}

bool EnginePage::acceptNavigationRequest(
    QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    const QUrl target = request.url();
    if (frame && frame == m_programFrame)
        return QWebPage::acceptNavigationRequest(frame, request, type);
    if (takesOverNavigation(frame, target, type))
        return false;
    // A jump to a mark of the document the program gave the frame; the page's own base
    // address has no say in what that document is.
    if (frame && target.hasFragment()) {
        const QUrl given = frame->property(PROGRAM_ADDRESS).toUrl();
        if (!given.isEmpty() && documentAddress(target) == given)
            return QWebPage::acceptNavigationRequest(frame, request, type);
    }
    emit navigationRefused(target);
    return false;
}

bool EnginePage::takesOverNavigation(QWebFrame* frame, const QUrl& target, NavigationType type)
{
    Q_UNUSED(frame)
    Q_UNUSED(target)
    Q_UNUSED(type)
    return false;
}
