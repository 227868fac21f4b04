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
#include <memory>
#include <mutex>
#include <thread>

// A source picture that the image preparation worker is held on until the test lets it go:
// the decoding of this file waits (in the loaders' decode observer, which runs on the decoding
// thread, once the file is opened and found to be a picture) until letGoLater() or letGoNow()
// lets it go. Holds the worker at a known point. The picture is a regular file, written at once.
class BlockingSource
{
public:
    BlockingSource(const QString& path, const QImage& image)
        : m_state(std::make_shared<State>())
    {
        m_state->path = QFileInfo(path).absoluteFilePath();
        m_valid = image.save(m_state->path, "PNG");
        // The observer holds the state it waits on: a decoding that is let go as the source
        // goes finds it still there.
        m_state->previous
            = Velbin::ImageUtils::setDecodeObserver([state = m_state](const QString& decoded) {
                  if (decoded == state->path) {
                      std::unique_lock<std::mutex> lock(state->mutex);
                      state->letGo.wait(lock, [&state] { return state->open; });
                  } else if (state->previous) {
                      state->previous(decoded);
                  }
              });
    }
    // A source never let go lets go now, so that a failed test does not hold the worker.
    ~BlockingSource()
    {
        open(m_state);
        release();
        Velbin::ImageUtils::setDecodeObserver(m_state->previous);
    }

    bool isValid() const { return m_valid; }
    QString path() const { return m_state->path; }

    // Lets the worker go on another thread, after the delay, or sooner on letGoNow(): a test
    // of code that must not wait for the worker lets go at the latest after a long delay, so
    // that the code, should it wait, does not wait for ever.
    void letGoLater(int delayMs)
    {
        m_opener = std::thread([state = m_state, delayMs] {
            {
                std::unique_lock<std::mutex> lock(state->mutex);
                state->letGo.wait_for(
                    lock, std::chrono::milliseconds(delayMs), [&state] { return state->open; });
            }
            open(state);
        });
    }

    void letGoNow() { open(m_state); }

    // Whether the worker has been let go.
    bool isLetGo() const
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->open;
    }

    void release()
    {
        if (m_opener.joinable())
            m_opener.join();
    }

private:
    struct State
    {
        QString path;
        Velbin::ImageUtils::DecodeObserver previous;
        std::mutex mutex;
        std::condition_variable letGo;
        bool open = false;
    };

    static void open(const std::shared_ptr<State>& state)
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->open = true;
        state->letGo.notify_all();
    }

    std::shared_ptr<State> m_state;
    bool m_valid = false;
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
