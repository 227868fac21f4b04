#include "foundation/WebMemory.h"

#include "foundation/Logger.h"

#include <QElapsedTimer>
#include <QWebSettings>

WQ_DECLARE_LOGGER("WebMemory")

namespace Velbin {
namespace Utils {

namespace {
// The views and the keeper belong to the GUI thread.
WebMemory* s_running = nullptr;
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
    connect(&m_quiet, &QTimer::timeout, this, &WebMemory::clear);
    m_soon.setSingleShot(true);
    m_soon.setInterval(0);
    connect(&m_soon, &QTimer::timeout, this, &WebMemory::clear);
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
    m_quiet.stop();
    if (++m_pagesLeft >= PAGES_BEFORE_CLEARING)
        m_soon.start();
}

void WebMemory::notePageShown()
{
    if (m_pagesLeft > 0)
        m_quiet.start();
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
    logger().debug(QStringLiteral("Freed what %1 left pages held in %2 ms")
                       .arg(m_pagesLeft)
                       .arg(clock.elapsed()));
    m_pagesLeft = 0;
}

} // namespace Utils
} // namespace Velbin
