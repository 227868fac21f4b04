#include "foundation/WQQWebPage.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"

#include <QMessageBox>
#include <QNetworkRequest>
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
    if (type == NavigationTypeOther)
        return QWebPage::acceptNavigationRequest(frame, request, type);
    const QUrl target = request.url();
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
