#ifndef STORIOLA_TESTS_UNWRITTENPIPE_H
#define STORIOLA_TESTS_UNWRITTENPIPE_H

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

// A named pipe in a book that nobody writes to or reads from: whoever opens it waits for the
// other end. So that a test of code that does wait on it fails instead of hanging, a watchdog
// opens and closes the other end once the bound has passed (a reader then reads an empty file,
// a writer's lines go nowhere: the test ignores SIGPIPE while a pipe lives), again for each
// later opener, and notes it.
class UnwrittenPipe
{
public:
    UnwrittenPipe(const QString& path, int boundMs)
        : m_path(path)
    {
        m_valid = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        m_previousHandler = ::signal(SIGPIPE, SIG_IGN);
        m_watchdog = std::thread([this, boundMs] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_stopped.wait_for(
                    lock, std::chrono::milliseconds(boundMs), [this] { return m_done; }))
                return;
            m_waitedOn = true;
            // Both ends at once: opening does not wait, and it lets either kind of opener go.
            // Again and again, for whoever opens the pipe after that.
            do {
                const int pipe = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_NONBLOCK);
                if (pipe >= 0)
                    ::close(pipe);
            } while (!m_stopped.wait_for(
                lock, std::chrono::milliseconds(50), [this] { return m_done; }));
        });
    }
    ~UnwrittenPipe()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_stopped.notify_all();
        m_watchdog.join();
        ::signal(SIGPIPE, m_previousHandler);
    }
    UnwrittenPipe(const UnwrittenPipe&) = delete;
    UnwrittenPipe& operator=(const UnwrittenPipe&) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }
    // Whether the bound passed with the test still going: something waited on the pipe.
    bool wasWaitedOn() const { return m_waitedOn; }

private:
    QString m_path;
    bool m_valid = false;
    std::atomic<bool> m_waitedOn { false };
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_done = false;
    std::thread m_watchdog;
    void (*m_previousHandler)(int) = nullptr;
};

#endif
