#include "foundation/WebMemory.h"

#include "foundation/Logger.h"

#include <QElapsedTimer>
#include <QWebSettings>

WQ_DECLARE_LOGGER("WebMemory")

namespace Velbin {
namespace Utils {

WebMemory* WebMemory::getInstance()
{
    static WebMemory* instance = new WebMemory();
    return instance;
}

WebMemory::WebMemory()
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(QUIET_MS);
    connect(&m_quiet, &QTimer::timeout, this, &WebMemory::clear);
}

void WebMemory::pageLeft()
{
    m_quiet.stop();
    if (++m_pagesLeft >= PAGES_BEFORE_CLEARING)
        clear();
}

void WebMemory::pageShown()
{
    if (m_pagesLeft > 0)
        m_quiet.start();
}

void WebMemory::clear()
{
    m_quiet.stop();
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
