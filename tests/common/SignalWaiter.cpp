/*
 * Waits on the GUI thread in a local event loop: wait() waits for the signal that arrive() counts,
 * and waitUntil() waits for a condition that a timer looks at.
 */
#include "common/SignalWaiter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {
// How often waitUntil looks at its condition while the event loop has nothing to deliver.
const int POLL_INTERVAL_MS = 10;
} // namespace

SignalWaiter::~SignalWaiter() = default;

bool SignalWaiter::wait(int timeoutMs)
{
    // A signal that came before the wait already counts, so no loop runs.
    if (hasArrived())
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // Lets arrive() end this loop; it is cleared before the loop goes out of scope.
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
    return hasArrived();
}

void SignalWaiter::arrive()
{
    ++m_count;
    if (m_loop)
        m_loop->quit();
}

bool SignalWaiter::waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    // The condition has no signal of its own, so the timer looks at it every POLL_INTERVAL_MS and
    // also ends the loop once the time is up.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    poll.start(POLL_INTERVAL_MS);
    loop.exec();
    return condition();
}
