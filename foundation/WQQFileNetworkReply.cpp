/*
 * Streams an already opened local file as a network reply, one part of at most PART_SIZE bytes per
 * queued call to readPart(). readPart() appends each part to m_part, behind what the reader has
 * not taken yet, and announces it. It then queues the next read until m_read reaches the size
 * taken at construction, and readData() drains m_part from m_offset. end() and fail() both set
 * m_ended, which stops further reads and makes whichever comes second do nothing. endCopy()
 * settles any copy once, removing it unless it was written whole.
 */
#include "foundation/WQQFileNetworkReply.h"

#include <QDateTime>
#include <QFile>
#include <QMetaObject>

#include <cstring>

namespace Velbin {
namespace Utils {

WQQFileNetworkReply::WQQFileNetworkReply(QNetworkAccessManager::Operation operation,
    const QNetworkRequest& request, std::unique_ptr<QFile> file, QObject* parent)
    : QNetworkReply(parent)
    , m_file(std::move(file))
    , m_size(m_file->size())
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // What the toolkit's own reply for a local file tells.
    setHeader(QNetworkRequest::ContentLengthHeader, QVariant(m_size));
    setHeader(QNetworkRequest::LastModifiedHeader,
        QVariant(m_file->fileTime(QFileDevice::FileModificationTime)));
    // Whoever asked for the reply connects to it after this constructor returns.
    readNextPartLater();
}

WQQFileNetworkReply::~WQQFileNetworkReply()
{
    // Does nothing when the copy has already ended; otherwise the partial copy of a reply dropped
    // mid-read is removed.
    endCopy(false, QStringLiteral("the reply went before the file was read whole"));
}

void WQQFileNetworkReply::copyTo(std::unique_ptr<QFile> copy)
{
    m_copy = std::move(copy);
}

void WQQFileNetworkReply::setContentType(const QByteArray& type)
{
    setHeader(QNetworkRequest::ContentTypeHeader, QVariant(type));
}

bool WQQFileNetworkReply::isSequential() const
{
    return true;
}

qint64 WQQFileNetworkReply::bytesAvailable() const
{
    return m_part.size() - m_offset + QNetworkReply::bytesAvailable();
}

void WQQFileNetworkReply::abort()
{
    fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 WQQFileNetworkReply::readData(char* data, qint64 maxSize)
{
    const qint64 left = m_part.size() - m_offset;
    // 0 while more parts are still to come, so the reader waits for the next readyRead; -1 only
    // after the end.
    if (left <= 0)
        return m_ended ? -1 : 0;
    const qint64 count = qMin(left, maxSize);
    // A read of nothing may come without a buffer at all.
    if (count <= 0)
        return 0;
    std::memcpy(data, m_part.constData() + m_offset, size_t(count));
    m_offset += count;
    if (m_offset == m_part.size()) {
        m_part.clear();
        m_offset = 0;
    }
    return count;
}

void WQQFileNetworkReply::readNextPartLater()
{
    if (m_partAsked || m_ended)
        return;
    m_partAsked = true;
    QMetaObject::invokeMethod(this, &WQQFileNetworkReply::readPart, Qt::QueuedConnection);
}

void WQQFileNetworkReply::readPart()
{
    m_partAsked = false;
    if (m_ended)
        return;
    // For a file of 2.5 MiB the parts are 1, 1 and 0.5 MiB; an empty file ends on the first call.
    const qint64 count = qMin(PART_SIZE, m_size - m_read);
    if (count <= 0) {
        endCopy(true, QString());
        end();
        return;
    }
    const QByteArray part = m_file->read(count);
    if (part.size() != count) {
        fail(UnknownContentError,
            QStringLiteral("the file ended at %1 of the %2 bytes it held when it was opened")
                .arg(m_read + part.size())
                .arg(m_size));
        return;
    }
    m_read += count;
    // A failed write ends only the copy; the reply goes on serving the file.
    if (m_copy && m_copy->write(part) != count)
        endCopy(false, m_copy->errorString());
    // What the reader has not taken yet stays, behind what it took.
    m_part.remove(0, int(m_offset));
    m_offset = 0;
    m_part.append(part);
    if (m_read < m_size) {
        readNextPartLater();
        emit readyRead();
        return;
    }
    // The copy is settled before finished(), as the copyEnded() signal promises.
    endCopy(true, QString());
    emit readyRead();
    end();
}

void WQQFileNetworkReply::end()
{
    if (m_ended)
        return;
    m_ended = true;
    m_file.reset();
    // Readers look at isFinished() in their finished() slot.
    setFinished(true);
    emit finished();
}

void WQQFileNetworkReply::fail(NetworkError error, const QString& problem)
{
    if (m_ended)
        return;
    m_ended = true;
    m_part.clear();
    m_offset = 0;
    m_file.reset();
    endCopy(false, problem);
    setError(error, problem);
    setFinished(true);
    emit errorOccurred(error);
    emit finished();
}

void WQQFileNetworkReply::endCopy(bool whole, const QString& problem)
{
    if (!m_copy)
        return;
    QString why = problem;
    if (whole && !m_copy->flush()) {
        whole = false;
        why = m_copy->errorString();
    }
    m_copy->close();
    // An error left on the copy after close() still counts it as cut short.
    if (whole && m_copy->error() != QFileDevice::NoError) {
        whole = false;
        why = m_copy->errorString();
    }
    // Never left short.
    if (!whole)
        m_copy->remove();
    m_copy.reset();
    emit copyEnded(whole, why);
}

} // namespace Utils
} // namespace Velbin
