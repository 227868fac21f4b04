#include "foundation/PendingPictureReply.h"

#include <QNetworkRequest>

#include <cstring>

PendingPictureReply::PendingPictureReply(
    QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
    : QNetworkReply(parent)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

PendingPictureReply::~PendingPictureReply() = default;

void PendingPictureReply::deliver(const QByteArray& bytes, const QByteArray& type)
{
    if (isFinished())
        return;
    m_content = bytes;
    m_offset = 0;
    setHeader(QNetworkRequest::ContentTypeHeader, QVariant(type));
    setHeader(QNetworkRequest::ContentLengthHeader, QVariant(m_content.size()));
    emit metaDataChanged();
    emit readyRead();
    // Readers look at isFinished() in their finished() slot.
    setFinished(true);
    emit finished();
}

void PendingPictureReply::fail()
{
    end(ContentNotFoundError, QStringLiteral("%1 could not be made").arg(url().toString()));
}

bool PendingPictureReply::isSequential() const
{
    return true;
}

qint64 PendingPictureReply::bytesAvailable() const
{
    return m_content.size() - m_offset + QNetworkReply::bytesAvailable();
}

void PendingPictureReply::abort()
{
    m_offset = m_content.size();
    end(OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 PendingPictureReply::readData(char* data, qint64 maxSize)
{
    const qint64 left = m_content.size() - m_offset;
    if (left <= 0)
        return isFinished() ? -1 : 0;
    const qint64 count = qMin(left, maxSize);
    // A read of nothing may come without a buffer at all.
    if (count <= 0)
        return 0;
    std::memcpy(data, m_content.constData() + m_offset, size_t(count));
    m_offset += count;
    return count;
}

void PendingPictureReply::end(NetworkError code, const QString& text)
{
    if (isFinished())
        return;
    setError(code, text);
    setFinished(true);
    emit errorOccurred(code);
    emit finished();
}
