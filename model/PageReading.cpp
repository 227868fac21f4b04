#include "model/PageReading.h"

#include "foundation/Logger.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/OpeningSteps.h"

#include <QDeadlineTimer>

WQ_DECLARE_LOGGER("FixedLayoutBook.PageReading")

namespace Velbin {

namespace {
#ifdef STORIOLA_WITH_TESTS
bool s_heldAfterFirstPages = false;
// How far apart the turns of a held reading are.
const int HELD_TURN_MS = 5;
#endif
} // namespace

#ifdef STORIOLA_WITH_TESTS
bool PageReading::setHeldAfterFirstPages(bool held)
{
    const bool previous = s_heldAfterFirstPages;
    s_heldAfterFirstPages = held;
    return previous;
}
#endif

PageReading::PageReading(FixedLayoutBook* book, const QAtomicInt* cancel, QObject* parent)
    : QObject(parent)
    , m_book(book)
    , m_cancel(cancel)
{
    // A timer, not a queued call: the window's own timers and events take their turns between
    // the steps, where a chain of queued calls would run ahead of them.
    m_nextTurn.setSingleShot(true);
    m_nextTurn.setInterval(0);
    connect(&m_nextTurn, &QTimer::timeout, this, &PageReading::turn);
}

void PageReading::start()
{
    if (m_running || m_turns > 0)
        return;
    m_running = true;
    logger().info(QStringLiteral("Reading %1 pages").arg(m_book->getPageCount()));
    m_nextTurn.start();
}

void PageReading::turn()
{
    if (!m_running)
        return;
#ifdef STORIOLA_WITH_TESTS
    // Held, it takes no step: it only looks at the cancel.
    if (s_heldAfterFirstPages && m_turns > 0) {
        if (OpeningSteps::stopped(m_cancel))
            finish(false);
        else
            m_nextTurn.start(HELD_TURN_MS);
        return;
    }
#endif
    if (OpeningSteps::stopBefore(OpeningSteps::Reading, m_cancel)) {
        finish(false);
        return;
    }
    const int count = m_book->getPageCount();
    if (m_read >= count) {
        finish(true);
        return;
    }
    const QDeadlineTimer deadline(STEP_MS);
    do {
        // A page the program does not read, or one read already, is left as it is.
        if (Page* page = m_book->getPage(unsigned(m_read)))
            page->parsePage();
        ++m_read;
    } while (m_read < count && !deadline.hasExpired());
    ++m_turns;
    emit progress(m_read, count);
    // The end is a turn of its own, so that the last pages' progress is shown first.
    m_nextTurn.start(0);
}

void PageReading::finish(bool complete)
{
    m_running = false;
    if (complete)
        logger().info(QStringLiteral("Read %1 pages in %2 turns").arg(m_read).arg(m_turns));
    else
        logger().info(QStringLiteral("Reading the pages stopped after %1").arg(m_read));
    emit finished(complete);
}

} // namespace Velbin
