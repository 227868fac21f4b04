#ifndef STORIOLA_FOUNDATION_WQQFILENETWORKREPLY_H
#define STORIOLA_FOUNDATION_WQQFILENETWORKREPLY_H

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

class QFile;

namespace Velbin {
namespace Utils {

// An answer to a page's request for a local file: the bytes of a file already opened (and
// looked at) by whoever serves it, read a part at a time, each part on a turn of the event
// loop of its own. The web engine reads all a reply has whenever it announces data: a file
// handed over whole (as the toolkit's own file reply does) would be read whole in one go on
// the application's thread, which then neither paints nor hears the author until it is done.
// The server bounds the file's size; this reply bounds how much of it is read at a time.
// Like any reply, it announces its data and its end on later turns of the event loop, never
// from its constructor; what its reader has not taken yet waits for it.
//
// A copy may go along: every part read is written to it as well, so that what is served is
// what is copied, read once. A copy cut short (the file shrank while it was read, a write
// failed, the engine gave up the reply) is removed, never left short.
class WQQFileNetworkReply : public QNetworkReply
{
    Q_OBJECT

public:
    // The most bytes read at a time.
    static constexpr qint64 PART_SIZE = 1024 * 1024;

    // Serves the file (taken over, open for reading) from its start; its size, as it is now,
    // is the content length, and a file that ends before it fails the reply.
    WQQFileNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
        std::unique_ptr<QFile> file, QObject* parent);
    ~WQQFileNetworkReply() override;

    // Writes every part also to the copy (taken over, open for writing, empty); call it
    // before returning to the event loop. copyEnded() tells how it went.
    void copyTo(std::unique_ptr<QFile> copy);

    // The type the web engine is told the content is, in place of the one it would take
    // from the address's name; call it before returning to the event loop.
    void setContentType(const QByteArray& type);

    bool isSequential() const override;
    qint64 bytesAvailable() const override;
    void abort() override;

signals:
    // The copy holds the whole file (true), or was cut short and is removed (false, with what
    // went wrong); emitted once, before finished().
    void copyEnded(bool whole, const QString& problem);

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void readPart();
    void readNextPartLater();
    void end();
    void fail(NetworkError error, const QString& problem);
    void endCopy(bool whole, const QString& problem);

    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QFile> m_copy;
    qint64 m_size = 0;
    // The bytes read from the file so far.
    qint64 m_read = 0;
    QByteArray m_part;
    qint64 m_offset = 0;
    bool m_partAsked = false;
    bool m_ended = false;
};

} // namespace Utils
} // namespace Velbin

#endif
