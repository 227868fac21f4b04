#ifndef STORIOLA_TESTS_BLOCKINGSOURCE_H
#define STORIOLA_TESTS_BLOCKINGSOURCE_H

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <thread>

// An image source that a reader blocks on until the test feeds it: reading a named pipe only
// ends once a writer has delivered the image. Holds the image preparation worker at a known
// point.
class BlockingSource
{
public:
    explicit BlockingSource(const QString& path)
        : m_path(path)
    {
        m_valid = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }
    // A source never fed is closed, so that a failed test does not hold the worker.
    ~BlockingSource()
    {
        if (m_valid && !m_writer.joinable()) {
            const int pipe = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
            if (pipe >= 0)
                ::close(pipe);
        }
        release();
    }

    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }

    // Feeds the image on another thread, after the delay.
    void feedLater(const QByteArray& image, int delayMs)
    {
        m_writer = std::thread([this, image, delayMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            QFile pipe(m_path);
            if (pipe.open(QIODevice::WriteOnly))
                pipe.write(image);
        });
    }

    void release()
    {
        if (m_writer.joinable())
            m_writer.join();
    }

private:
    QString m_path;
    bool m_valid = false;
    std::thread m_writer;
};

inline QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

#endif
