#include "foundation/WebMemory.h"

#include "foundation/Logger.h"
#include "foundation/SystemUtils.h"

#include <QElapsedTimer>
#include <QWebSettings>

#ifdef __GLIBC__
#include <malloc.h>
#endif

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
#endif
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
}

WebMemory::~WebMemory()
{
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
    QElapsedTimer clock;
    clock.start();
    const qint64 before = memoryNow();
#ifdef __GLIBC__
    // Every arena's free pages, those among the memory in use too, not only the top of the
    // heap, which the allocator gives back by itself.
    malloc_trim(0);
#endif
    ++m_givings;
    const qint64 after = memoryNow();
    logger().debug(QStringLiteral("Gave back what was free in %1 ms (%2 MiB, %3 before)")
                       .arg(clock.elapsed())
                       .arg(after / (1024 * 1024))
                       .arg(before / (1024 * 1024)));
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
#endif

} // namespace Utils
} // namespace Velbin
