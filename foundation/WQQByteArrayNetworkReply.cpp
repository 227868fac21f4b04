/*
 * Serves bytes held in memory as a network reply. The constructor sets the request and the length
 * header and queues two announcements; readData() then hands out the bytes from m_offset onward.
 * abort() ends the reply early with a cancel error and sets m_aborted, so that the queued
 * announcements emit nothing afterwards. isFinished() keeps abort() from acting on a reply that
 * has already ended.
 */
#include "foundation/WQQByteArrayNetworkReply.h"

#include <QTimer>

#include <cstring>

namespace Velbin {
namespace Utils {

WQQByteArrayNetworkReply::WQQByteArrayNetworkReply(QNetworkAccessManager::Operation operation,
    const QNetworkRequest& request, const QByteArray& content, QObject* parent)
    : QNetworkReply(parent)
    , m_content(content)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setHeader(QNetworkRequest::ContentLengthHeader, QVariant(m_content.size()));
    // Whoever asked for the reply connects to it after this constructor returns.
    QTimer::singleShot(0, this, &WQQByteArrayNetworkReply::announceData);
    // Queued after announceData(), so readyRead reaches readers before finished. The timers are
    // tied to this object and go with it.
    QTimer::singleShot(0, this, &WQQByteArrayNetworkReply::announceEnd);
}

WQQByteArrayNetworkReply::~WQQByteArrayNetworkReply() = default;

void WQQByteArrayNetworkReply::setContentType(const QByteArray& type)
{
    setHeader(QNetworkRequest::ContentTypeHeader, QVariant(type));
}

bool WQQByteArrayNetworkReply::isSequential() const
{
    return true;
}

qint64 WQQByteArrayNetworkReply::bytesAvailable() const
{
    return m_content.size() - m_offset + QNetworkReply::bytesAvailable();
}

void WQQByteArrayNetworkReply::abort()
{
    if (m_aborted || isFinished())
        return;
    m_aborted = true;
    // Moving the offset to the end makes readData() return -1 from now on.
    m_offset = m_content.size();
    setError(OperationCanceledError, QStringLiteral("Operation canceled"));
    setFinished(true);
    emit errorOccurred(OperationCanceledError);
    emit finished();
}

qint64 WQQByteArrayNetworkReply::readData(char* data, qint64 maxSize)
{
    const qint64 left = m_content.size() - m_offset;
    // -1 marks the end, e.g. once all 10 of 10 bytes were taken.
    if (left <= 0)
        return -1;
    const qint64 count = qMin(left, maxSize);
    // A read of nothing may come without a buffer at all.
    if (count <= 0)
        return 0;
    std::memcpy(data, m_content.constData() + m_offset, size_t(count));
    m_offset += count;
    return count;
}

void WQQByteArrayNetworkReply::announceData()
{
    if (!m_aborted)
        emit readyRead();
}

void WQQByteArrayNetworkReply::announceEnd()
{
    if (m_aborted)
        return;
    // Readers look at isFinished() in their finished() slot.
    setFinished(true);
    emit finished();
}

} // namespace Utils
} // namespace Velbin
