#include "foundation/WQQWebPage.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/QWebUtils.h"
#include "foundation/WQNetworkAccessManager.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QWebFrame>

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
{ }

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

bool WQQWebPage::acceptNavigationRequest(
    QWebFrame* frame, const QNetworkRequest& request, NavigationType type)
{
    const QUrl target = request.url();
    if (m_scriptFreeFrames && type == NavigationTypeOther && frame && frame != mainFrame()
        && frame != m_framePlaced && target.isLocalFile()
        && QFileUtils::isHtmlSuffix(QFileInfo(target.toLocalFile()).suffix())) {
        const QPointer<QWebFrame> placed(frame);
        QTimer::singleShot(0, this, [this, placed, target] {
            if (placed)
                showWithoutScripts(placed, target);
        });
        return false;
    }
    if (type == NavigationTypeOther)
        return QWebPage::acceptNavigationRequest(frame, request, type);
    if (frame && target.hasFragment()) {
        const QUrl document = target.adjusted(QUrl::RemoveFragment);
        if (document == frame->url().adjusted(QUrl::RemoveFragment)
            || document == frame->baseUrl().adjusted(QUrl::RemoveFragment))
            return QWebPage::acceptNavigationRequest(frame, request, type);
    }
    logger().info(
        QStringLiteral("A page's own navigation to %1 was refused").arg(target.toString()));
    return false;
}

void WQQWebPage::showWithoutScripts(QWebFrame* frame, const QUrl& url)
{
    const QString path = url.toLocalFile();
    const QString book = Velbin::Utils::WQNetworkAccessManager::bookFolder();
    QString markup;
    if (!book.isEmpty() && PathUtils::isInsideFolder(book, path) && QFileInfo(path).isFile()) {
        const QPointer<QWebFrame> placed(frame);
        // Read without running anything, in a nested event loop that may take the frame.
        markup = Velbin::QWebUtils::withoutPageScripts(QFileUtils::getContents(path));
        if (!placed)
            return;
    } else {
        logger().warn(
            QStringLiteral("A frame was not given %1: it lies outside the open book").arg(path));
    }
    m_framePlaced = frame;
    frame->setContent(markup.toUtf8(), QStringLiteral("text/html"), url);
    m_framePlaced = nullptr;
}
