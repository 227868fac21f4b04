#ifndef STORIOLA_TESTS_BLOCKINGSOURCE_H
#define STORIOLA_TESTS_BLOCKINGSOURCE_H

#include "foundation/ImageUtils.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A source picture that the image preparation worker is held on until the test lets it go:
// the decoding of this file waits (in the loaders' decode observer, which runs on the decoding
// thread, once the file is opened and found to be a picture) until letGoLater() lets it go.
// Holds the worker at a known point. The picture is a regular file, written at once.
class BlockingSource
{
public:
    BlockingSource(const QString& path, const QImage& image)
        : m_path(QFileInfo(path).absoluteFilePath())
    {
        m_valid = image.save(m_path, "PNG");
        m_previous = Velbin::ImageUtils::setDecodeObserver([this](const QString& decoded) {
            if (decoded == m_path) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_letGo.wait(lock, [this] { return m_open; });
            } else if (m_previous) {
                m_previous(decoded);
            }
        });
    }
    // A source never let go lets go now, so that a failed test does not hold the worker.
    ~BlockingSource()
    {
        open();
        release();
        Velbin::ImageUtils::setDecodeObserver(m_previous);
    }

    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }

    // Lets the worker go on another thread, after the delay.
    void letGoLater(int delayMs)
    {
        m_opener = std::thread([this, delayMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            open();
        });
    }

    void release()
    {
        if (m_opener.joinable())
            m_opener.join();
    }

private:
    void open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_letGo.notify_all();
    }

    QString m_path;
    bool m_valid = false;
    Velbin::ImageUtils::DecodeObserver m_previous;
    std::mutex m_mutex;
    std::condition_variable m_letGo;
    bool m_open = false;
    std::thread m_opener;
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
