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

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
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
        feedNow();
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
            m_fed = true;
        });
    }

    // Feeds the image once feedNow() is called, or after latestMs at the latest, so that
    // code that waits for the reader does not wait for ever.
    void feedOnDemand(const QByteArray& image, int latestMs)
    {
        m_writer = std::thread([this, image, latestMs] {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_demand.wait_for(
                    lock, std::chrono::milliseconds(latestMs), [this] { return m_demanded; });
            }
            QFile pipe(m_path);
            if (pipe.open(QIODevice::WriteOnly))
                pipe.write(image);
            m_fed = true;
        });
    }

    void feedNow()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_demanded = true;
        }
        m_demand.notify_all();
    }

    // Whether the image has been written to the reader.
    bool isFed() const { return m_fed; }

    void release()
    {
        if (m_writer.joinable())
            m_writer.join();
    }

private:
    QString m_path;
    bool m_valid = false;
    std::thread m_writer;
    std::mutex m_mutex;
    std::condition_variable m_demand;
    bool m_demanded = false;
    std::atomic<bool> m_fed { false };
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
