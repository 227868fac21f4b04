/*
 * Serves canned HTTP answers on the loopback interface for tests. Bytes from each accepted socket
 * collect in a buffer of their own until a blank line ends the header block. The request is then
 * parsed, recorded and given an answer: the one set for its path, else the next queued one, else
 * the default. A single-shot timer writes that answer after its delay. respond narrows the body
 * for a byte range and may gzip it, while endless answers instead stream the body over and over as
 * the socket drains.
 */
#include "common/TestHttpServer.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

#include <zlib.h>

TestHttpServer::TestHttpServer(QObject* parent)
    : QTcpServer(parent)
{
    // One newConnection signal may cover several sockets, so the loop drains every pending one.
    connect(this, &QTcpServer::newConnection, this, [this]() {
        while (QTcpSocket* socket = nextPendingConnection()) {
            connect(
                socket, &QTcpSocket::readyRead, this, [this, socket]() { readRequest(socket); });
            // Dropping the buffer keeps m_buffers from holding keys of deleted sockets;
            // deleteLater lets handlers still on the stack finish first.
            connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

bool TestHttpServer::start()
{
    return listen(QHostAddress::LocalHost, 0);
}

QString TestHttpServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
}

void TestHttpServer::setDefaultAnswer(const Answer& answer)
{
    m_default = answer;
}

void TestHttpServer::queueAnswer(const Answer& answer)
{
    m_queued.append(answer);
}

void TestHttpServer::setAnswerFor(const QByteArray& path, const Answer& answer)
{
    m_byPath.insert(path, answer);
}

TestHttpServer::Answer TestHttpServer::answer(int status, const QByteArray& body, int delay)
{
    Answer made;
    made.status = status;
    made.body = body;
    made.delay = delay;
    return made;
}

QList<TestHttpServer::Request> TestHttpServer::requests() const
{
    return m_requests;
}

int TestHttpServer::requestCount() const
{
    return m_requests.size();
}

void TestHttpServer::readRequest(QTcpSocket* socket)
{
    // operator[] creates an empty buffer on a socket's first read.
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // Only the header block is awaited; anything after the blank line, such as a request body, is
    // thrown away by the clear below.
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // Splitting on '\n' leaves a trailing '\r' on each line, which the trims below remove.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    buffer.clear();
    Request request;
    // "GET /a?x=1 HTTP/1.1" gives method "GET" and target "/a?x=1"; value() makes missing parts
    // empty.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        // colon > 0 skips lines without a name; a repeated header keeps its last value, since
        // insert replaces.
        if (colon > 0)
            request.headers.insert(
                lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    m_requests.append(request);
    // "/a?x=1" looks up "/a"; a path answer serves every such request, while a queued answer is
    // used once.
    const QByteArray path = request.target.split('?').first();
    const Answer answer = m_byPath.contains(path) ? m_byPath.value(path)
        : m_queued.isEmpty()                      ? m_default
                                                  : m_queued.takeFirst();
    // Emitted before the delay, so a test sees the request even while its answer waits.
    emit requestReceived();
    // The socket may disconnect and be deleted during the delay; the QPointer then turns null and
    // nothing is written.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(answer.delay, this, [this, guarded, answer, request]() {
        if (guarded)
            respond(guarded, answer, request);
    });
}

void TestHttpServer::respond(QTcpSocket* socket, const Answer& answer, const Request& request)
{
    if (answer.endless) {
        respondEndlessly(socket, answer.body);
        return;
    }
    int status = answer.status;
    QByteArray body = answer.body;
    QByteArray extra;
    const QByteArray range = request.headers.value("range");
    static const QRegularExpression rangeForm(QStringLiteral("^bytes=(-?\\d+)-(\\d*)$"));
    const QRegularExpressionMatch match = rangeForm.match(QString::fromLatin1(range));
    // Only 200 answers are narrowed; a leading minus in the first number gives from < 0 and so
    // 416.
    if (status == 200 && !answer.ignoreRange && match.hasMatch()) {
        const qint64 from = match.captured(1).toLongLong();
        const qint64 size = body.size();
        qint64 to = match.captured(2).isEmpty() ? size - 1 : match.captured(2).toLongLong();
        to = qMin(to, size - 1);
        if (from < 0 || from >= size || from > to) {
            status = 416;
            extra = "Content-Range: bytes */" + QByteArray::number(size) + "\r\n";
            body.clear();
        } else if (from > 0 || to < size - 1) {
            status = 206;
            extra = "Content-Range: bytes " + QByteArray::number(from) + '-'
                + QByteArray::number(to) + '/' + QByteArray::number(size) + "\r\n";
            body = body.mid(int(from), int(to - from + 1));
        }
    }
    // Compression comes after the range cut, so Content-Length counts the compressed bytes.
    if (answer.gzip) {
        body = gzipped(body);
        extra += "Content-Encoding: gzip\r\n";
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " Status "
        + QByteArray::number(status) + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Content-Type: application/octet-stream\r\nConnection: close\r\n" + extra + "\r\n";
    socket->write(head);
    // Content-Length still states the full size, so the client sees the body end early.
    socket->write(answer.breakOffAfter >= 0 ? body.left(answer.breakOffAfter) : body);
    socket->flush();
    socket->disconnectFromHost();
}

QByteArray TestHttpServer::gzipped(const QByteArray& bytes)
{
    // Zero-initialised, so zlib uses its default allocators.
    z_stream stream {};
    // 16 above the largest window: the gzip wrapper.
    if (deflateInit2(
            &stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY)
        != Z_OK)
        return QByteArray();
    // deflateBound bounds the output of a single Z_FINISH call, so one deflate fills it; any other
    // result gives an empty array.
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.truncate(int(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

void TestHttpServer::respondEndlessly(QTcpSocket* socket, const QByteArray& body)
{
    socket->write("HTTP/1.1 200 Status 200\r\nContent-Type: application/octet-stream\r\n"
                  "Connection: close\r\n\r\n");
    const qint64 cap = qint64(256) * 1024 * 1024;
    // Shared so that the count survives between calls of the lambda, which the connection keeps
    // alive.
    auto sent = std::make_shared<qint64>(0);
    auto more = [socket, body, sent, cap]() {
        // Keep a little queued: the client's pace decides how much is sent.
        while (socket->state() == QAbstractSocket::ConnectedState
            && socket->bytesToWrite() < 4 * body.size() && *sent < cap) {
            socket->write(body);
            *sent += body.size();
        }
        if (*sent >= cap)
            socket->disconnectFromHost();
    };
    // The socket is the context, so the connection ends when the socket is destroyed.
    connect(socket, &QTcpSocket::bytesWritten, socket, more);
    // The first call fills the queue; bytesWritten drives the rest.
    more();
}
