#include "foundation/WQQWebPage.h"

#include "foundation/Constants.h"
#include "foundation/EngineMarkup.h"
#include "foundation/EngineText.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQNetworkAccessManager.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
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
    : EnginePage(parent)
{
    connect(this, &EnginePage::navigationRefused, this, [](const QUrl& target) {
        logger().info(QStringLiteral("A page's own navigation to %1 was refused")
                          .arg(target.toString().left(200)));
    });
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

bool WQQWebPage::takesOverNavigation(QWebFrame* frame, const QUrl& target, NavigationType type)
{
    if (!m_scriptFreeFrames || type != NavigationTypeOther || !frame || frame == mainFrame()
        || !target.isLocalFile()
        || !QFileUtils::isHtmlSuffix(QFileInfo(target.toLocalFile()).suffix()))
        return false;
    const QPointer<QWebFrame> placed(frame);
    QTimer::singleShot(0, this, [this, placed, target] {
        if (placed)
            showWithoutScripts(placed, target);
    });
    return true;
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
    EngineDocument document;
    if (inside && (given != m_frameMarkups.constEnd() || QFileInfo(path).isFile())) {
        const QPointer<QWebFrame> placed(frame);
        // Read as every page is shown; a page made XHTML is read in a page of its own, which
        // may let the frame go.
        document = EngineText::shownPage(
            given != m_frameMarkups.constEnd() ? given.value() : QFileUtils::getPageContents(path));
        if (!placed)
            return;
    } else {
        logger().warn(
            QStringLiteral("A frame was not given %1: it lies outside the open book").arg(path));
    }
    setDocument(frame, document.isNull() ? EngineMarkup::empty() : document, url);
}
