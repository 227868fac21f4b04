#ifndef STORIOLA_TESTS_TESTHTTPSERVER_H
#define STORIOLA_TESTS_TESTHTTPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 for the tests of the program's online services. Each
// request gets the answer set for its path, else the next queued answer, else the default one; GET
// answers honour "Range: bytes=a-b" with 206 unless told to ignore it. Every request is recorded.
class TestHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        // Milliseconds before the answer is written.
        int delay = 0;
        // Answer a range request with the whole body and 200.
        bool ignoreRange = false;
        // When not negative: send the headers for the whole answer, then only this many
        // bytes of the body, and close the connection.
        int breakOffAfter = -1;
        // Send the headers without a length, then the body again and again until the
        // client goes away (or 256 MiB have been sent).
        bool endless = false;
        // Send the body gzip-compressed, with "Content-Encoding: gzip", whatever encoding
        // the request asked for.
        bool gzip = false;
    };

    struct Request
    {
        QByteArray method;
        // Path and query, as sent.
        QByteArray target;
        // Header names in lower case.
        QHash<QByteArray, QByteArray> headers;
    };

    explicit TestHttpServer(QObject* parent = nullptr);

    // Listens on a free port of 127.0.0.1; false when that fails.
    bool start();
    // "http://127.0.0.1:<port>" followed by the path.
    QString url(const QString& path = QString()) const;

    void setDefaultAnswer(const Answer& answer);
    void queueAnswer(const Answer& answer);
    // The answer to every request of the path (without query).
    void setAnswerFor(const QByteArray& path, const Answer& answer);
    static Answer answer(int status, const QByteArray& body = QByteArray(), int delay = 0);
    // The bytes in the gzip format.
    static QByteArray gzipped(const QByteArray& bytes);

    QList<Request> requests() const;
    int requestCount() const;

signals:
    void requestReceived();

private:
    void readRequest(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Answer& answer, const Request& request);
    void respondEndlessly(QTcpSocket* socket, const QByteArray& body);

    Answer m_default;
    QList<Answer> m_queued;
    QHash<QByteArray, Answer> m_byPath;
    QList<Request> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

#endif
