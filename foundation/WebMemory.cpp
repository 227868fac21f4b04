#include "foundation/WebMemory.h"

#include "foundation/Logger.h"
#include "foundation/SystemUtils.h"

#include <QElapsedTimer>
#include <QWebSettings>

#include <jemalloc/jemalloc.h>
#include <pthread.h>

WQ_DECLARE_LOGGER("WebMemory")

namespace Velbin {
namespace Utils {

namespace {
// The views and the keeper belong to the GUI thread.
WebMemory* s_running = nullptr;
#ifdef STORIOLA_WITH_TESTS
std::function<qint64()>& memoryReader()
{
    static std::function<qint64()> reader;
    return reader;
}
std::function<void()>& giveBackObserver()
{
    static std::function<void()> observer;
    return observer;
}
#endif

// The allocator's time after which it gives back by itself what was freed (ms, -1 never): for
// every arena made from now on, and for those made already. The value before, or -1 when it
// cannot be read.
qint64 setDecay(const char* kind, qint64 milliseconds)
{
    ssize_t before = -1;
    std::size_t length = sizeof before;
    ssize_t value = ssize_t(milliseconds);
    if (mallctl(
            QByteArray("arenas.").append(kind).constData(), &before, &length, &value, sizeof value)
        != 0)
        return -1;
    unsigned arenas = 0;
    std::size_t count = sizeof arenas;
    if (mallctl("arenas.narenas", &arenas, &count, nullptr, 0) == 0) {
        // An arena not made yet takes the value of the arenas to come.
        for (unsigned i = 0; i < arenas; ++i)
            mallctl(QByteArray("arena.")
                        .append(QByteArray::number(i))
                        .append('.')
                        .append(kind)
                        .constData(),
                nullptr, nullptr, &value, sizeof value);
    }
    return before;
}
} // namespace

WebMemory::WebMemory()
{
    if (s_running)
        logger().error(
            QStringLiteral("A web memory keeper already lives; the new one is not used"));
    else
        s_running = this;
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QUIET_MS);
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        m_workDone = true;
        clear();
    });
    m_soon.setSingleShot(true);
    m_soon.setInterval(0);
    connect(&m_soon, &QTimer::timeout, this, &WebMemory::clear);
    m_giveBack.setSingleShot(true);
    m_giveBack.setInterval(GIVE_BACK_QUIET_MS);
    connect(&m_giveBack, &QTimer::timeout, this, &WebMemory::giveBack);
    // The allocator would give back by itself, on whichever thread frees or takes memory (the
    // window's, for the engine), what has been free for some seconds, even while an
    // operation's pages come and would take it again: the keeper gives back instead, at the
    // moments it chooses and on its own thread.
    m_dirtyDecayBefore = setDecay("dirty_decay_ms", -1);
    m_muzzyDecayBefore = setDecay("muzzy_decay_ms", -1);
    m_giver = std::thread([this] { giveBackWhenAsked(); });
    pthread_setname_np(m_giver.native_handle(), "WebMemory");
}

WebMemory::~WebMemory()
{
    {
        std::lock_guard<std::mutex> lock(m_giverMutex);
        m_giverStops = true;
    }
    m_giverWake.notify_one();
    m_giver.join();
    if (m_dirtyDecayBefore >= 0)
        setDecay("dirty_decay_ms", m_dirtyDecayBefore);
    if (m_muzzyDecayBefore >= 0)
        setDecay("muzzy_decay_ms", m_muzzyDecayBefore);
    if (s_running == this)
        s_running = nullptr;
}

WebMemory* WebMemory::running()
{
    return s_running;
}

void WebMemory::pageLeft()
{
    if (s_running)
        s_running->notePageLeft();
}

void WebMemory::pageShown()
{
    if (s_running)
        s_running->notePageShown();
}

void WebMemory::notePageLeft()
{
    m_workDone = false;
    m_quiet.stop();
    // Pages come: the giving back waits until they have stopped.
    m_giveBack.stop();
    const qint64 now = memoryNow();
    if (m_pagesLeft++ == 0 || m_clearedAt <= 0)
        m_clearedAt = now;
    // Where the growth cannot be read, the count of pages left bounds what one clearing
    // collects.
    const bool grown = now > 0 && m_clearedAt > 0 && now - m_clearedAt >= GROWTH_BEFORE_CLEARING;
    const bool counted = now <= 0 && m_pagesLeft >= PAGES_BEFORE_CLEARING;
    if (grown || counted)
        m_soon.start();
}

void WebMemory::runStarted()
{
    if (s_running) {
        s_running->m_inRun = true;
        s_running->m_giveBack.stop();
    }
}

void WebMemory::runEnded()
{
    if (s_running)
        s_running->noteRunEnded();
}

void WebMemory::notePageShown()
{
    // A page that came after an operation (the view showing its page again) puts the giving
    // back off; the quiet counts from the page shown. Outside a run, what the pages before it
    // freed since the last giving back (the page it replaced among them, which the engine
    // frees by itself later) is given back once the views are left alone, cleared or not.
    if (!m_inRun) {
        m_giveBackPending = true;
        m_giveBack.start();
    }
    if (m_pagesLeft >= QUIET_PAGES)
        m_quiet.start();
}

void WebMemory::noteRunEnded()
{
    m_inRun = false;
    if (m_pagesLeft > 0) {
        m_workDone = true;
        m_soon.start();
    }
}

void WebMemory::clear()
{
    m_quiet.stop();
    m_soon.stop();
    if (m_pagesLeft == 0)
        return;
    QElapsedTimer clock;
    clock.start();
    QWebSettings::clearMemoryCaches();
    ++m_clearings;
    const qint64 before = m_clearedAt;
    m_clearedAt = memoryNow();
    logger().debug(QStringLiteral("Freed what %1 left pages held in %2 ms (%3 MiB, %4 before)")
                       .arg(m_pagesLeft)
                       .arg(clock.elapsed())
                       .arg(m_clearedAt / (1024 * 1024))
                       .arg(before / (1024 * 1024)));
    m_pagesLeft = 0;
    // A clearing while pages keep coming gives nothing back: the next pages take what it
    // freed, and the giving back would hold the operation.
    if (m_workDone && !m_inRun) {
        m_giveBackPending = true;
        m_giveBack.start();
    }
    m_workDone = false;
}

void WebMemory::giveBack()
{
    m_giveBack.stop();
    m_giveBackPending = false;
    {
        std::lock_guard<std::mutex> lock(m_giverMutex);
        m_giveBackAsked = true;
    }
    m_giverWake.notify_one();
}

void WebMemory::giveBackWhenAsked()
{
    std::unique_lock<std::mutex> lock(m_giverMutex);
    for (;;) {
        m_giverWake.wait(lock, [this] { return m_giveBackAsked || m_giverStops; });
        if (m_giverStops)
            return;
        m_giveBackAsked = false;
        lock.unlock();
#ifdef STORIOLA_WITH_TESTS
        if (giveBackObserver())
            giveBackObserver()();
#endif
        QElapsedTimer clock;
        clock.start();
        // The kernel's figures, for the log: a test's reader belongs to the GUI thread.
        const qint64 before = SystemUtils::residentMemory();
        // Every arena's free pages, those among the memory in use too. The allocator holds
        // each arena's lock only for a moment at a time while it does, so that the threads
        // that take and free memory meanwhile are not held.
        mallctl(QByteArray("arena.")
                    .append(QByteArray::number(MALLCTL_ARENAS_ALL))
                    .append(".purge")
                    .constData(),
            nullptr, nullptr, nullptr, 0);
        const qint64 after = SystemUtils::residentMemory();
        const qint64 milliseconds = clock.elapsed();
        QMetaObject::invokeMethod(
            this,
            [this, before, after, milliseconds] { noteGivenBack(before, after, milliseconds); },
            Qt::QueuedConnection);
        lock.lock();
    }
}

void WebMemory::noteGivenBack(qint64 before, qint64 after, qint64 milliseconds)
{
    ++m_givings;
    logger().debug(QStringLiteral("Gave back what was free in %1 ms (%2 MiB, %3 before)")
                       .arg(milliseconds)
                       .arg(after / (1024 * 1024))
                       .arg(before / (1024 * 1024)));
    emit gaveBack();
}

qint64 WebMemory::memoryNow()
{
#ifdef STORIOLA_WITH_TESTS
    if (memoryReader())
        return memoryReader()();
#endif
    return SystemUtils::residentMemory();
}

#ifdef STORIOLA_WITH_TESTS
void WebMemory::setMemoryReader(std::function<qint64()> reader)
{
    memoryReader() = std::move(reader);
}

void WebMemory::setGiveBackObserver(std::function<void()> observer)
{
    giveBackObserver() = std::move(observer);
}
#endif

} // namespace Utils
} // namespace Velbin
