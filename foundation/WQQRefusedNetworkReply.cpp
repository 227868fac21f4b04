#include "foundation/WQQRefusedNetworkReply.h"

#include <QTimer>

namespace Velbin {
namespace Utils {

WQQRefusedNetworkReply::WQQRefusedNetworkReply(
    QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
    : QNetworkReply(parent)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Whoever asked for the reply connects to it after this constructor returns.
    QTimer::singleShot(0, this, [this] {
        end(ContentAccessDenied, QStringLiteral("Access to %1 is refused").arg(url().toString()));
    });
}

WQQRefusedNetworkReply::~WQQRefusedNetworkReply() = default;

bool WQQRefusedNetworkReply::isSequential() const
{
    return true;
}

qint64 WQQRefusedNetworkReply::bytesAvailable() const
{
    return QNetworkReply::bytesAvailable();
}

void WQQRefusedNetworkReply::abort()
{
    end(OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 WQQRefusedNetworkReply::readData(char* data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}

void WQQRefusedNetworkReply::end(NetworkError code, const QString& text)
{
    if (isFinished())
        return;
    setError(code, text);
    // Readers look at isFinished() in their slots.
    setFinished(true);
    emit errorOccurred(code);
    emit finished();
}

} // namespace Utils
} // namespace Velbin
