#include "foundation/WQQWebPage.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/QWebUtils.h"
#include "foundation/WQNetworkAccessManager.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QWebFrame>
#include <QWebSettings>

WQ_DECLARE_LOGGER("WQQWebPage")

namespace {
// The console line keeps ASCII only; anything else becomes "?".
QString toAscii(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c.unicode() > 0x7f)
            c = QLatin1Char('?');
    }
    return result;
}
} // namespace

WQQWebPage::WQQWebPage(QObject* parent)
    : QWebPage(parent)
{
    // The engine's media player opens what a page's audio or video names by itself (streams,
    // sockets, files, descriptors), past the network access manager: no page plays media.
    settings()->setAttribute(QWebSettings::MediaEnabled, false);
}

WQQWebPage::~WQQWebPage() = default;

void WQQWebPage::javaScriptAlert(QWebFrame* frame, const QString& message)
{
    Q_UNUSED(frame)
    QMessageBox box(QMessageBox::NoIcon, Velbin::APP_LONG_NAME, message, QMessageBox::Ok);
    box.exec();
}

void WQQWebPage::javaScriptConsoleMessage(
    const QString& message, int lineNumber, const QString& sourceId)
{
    logger().info(toAscii(QStringLiteral("JS Console:%1: line:%2 srcId:%3")
                              .arg(message, QString::number(lineNumber), sourceId)));
}

namespace {
// The address of the document the program last gave a frame.
const char* const PROGRAM_ADDRESS = "wqProgramAddress";

QUrl documentAddress(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveFragment);
}
} // namespace

template <class Load> void WQQWebPage::programLoad(QWebFrame* frame, const QUrl& address, Load load)
{
    if (!frame)
        return;
    frame->setProperty(PROGRAM_ADDRESS,
        documentAddress(address.isEmpty() ? QUrl(QStringLiteral("about:blank")) : address));
    auto* page = qobject_cast<WQQWebPage*>(frame->page());
    QWebFrame* const previous = page ? page->m_programFrame : nullptr;
    if (page)
        page->m_programFrame = frame;
    load();
    if (page)
        page->m_programFrame = previous;
}

void WQQWebPage::setHtml(QWebFrame* frame, const QString& html, const QUrl& baseUrl)
{
    programLoad(frame, baseUrl, [&] { frame->setHtml(html, baseUrl); });
}

void WQQWebPage::setContent(
    QWebFrame* frame, const QByteArray& data, const QString& mimeType, const QUrl& baseUrl)
{
    programLoad(frame, baseUrl, [&] { frame->setContent(data, mimeType, baseUrl); });
}

void WQQWebPage::load(QWebFrame* frame, const QUrl& url)
{
    programLoad(frame, url, [&] { frame->load(url); });
}

bool WQQWebPage::acceptNavigationRequest(
    QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    const QUrl target = request.url();
    if (frame && frame == m_programFrame)
        return QWebPage::acceptNavigationRequest(frame, request, type);
    if (m_scriptFreeFrames && type == NavigationTypeOther && frame && frame != mainFrame()
        && target.isLocalFile()
        && QFileUtils::isHtmlSuffix(QFileInfo(target.toLocalFile()).suffix())) {
        const QPointer<QWebFrame> placed(frame);
        QTimer::singleShot(0, this, [this, placed, target] {
            if (placed)
                showWithoutScripts(placed, target);
        });
        return false;
    }
    // A jump to a mark of the document the program gave the frame; the page's own base
    // address has no say in what that document is.
    if (frame && target.hasFragment()) {
        const QUrl given = frame->property(PROGRAM_ADDRESS).toUrl();
        if (!given.isEmpty() && documentAddress(target) == given)
            return QWebPage::acceptNavigationRequest(frame, request, type);
    }
    logger().info(
        QStringLiteral("A page's own navigation to %1 was refused").arg(target.toString()));
    return false;
}

void WQQWebPage::setFrameMarkups(const QHash<QString, QString>& markups)
{
    m_frameMarkups.clear();
    for (auto it = markups.constBegin(); it != markups.constEnd(); ++it)
        m_frameMarkups.insert(QDir::cleanPath(it.key()), it.value());
}

void WQQWebPage::showWithoutScripts(QWebFrame* frame, const QUrl& url)
{
    const QString path = url.toLocalFile();
    const QString book = Velbin::Utils::WQNetworkAccessManager::bookFolder();
    const auto given = m_frameMarkups.constFind(QDir::cleanPath(path));
    const bool inside = !book.isEmpty() && PathUtils::isInsideFolder(book, path);
    QString markup;
    if (inside && (given != m_frameMarkups.constEnd() || QFileInfo(path).isFile())) {
        const QPointer<QWebFrame> placed(frame);
        // Read without running anything, in a nested event loop that may take the frame.
        markup = Velbin::QWebUtils::withoutPageScripts(
            given != m_frameMarkups.constEnd() ? given.value() : QFileUtils::getContents(path));
        if (!placed)
            return;
    } else {
        logger().warn(
            QStringLiteral("A frame was not given %1: it lies outside the open book").arg(path));
    }
    if (markup.isEmpty())
        setContent(frame, QByteArray(), QStringLiteral("text/html"), url);
    else
        setContent(frame, markup.toUtf8(), Velbin::QWebUtils::PAGE_MIME_TYPE, url);
}
