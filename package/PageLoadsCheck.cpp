#include "package/PageLoadsCheck.h"

#include "foundation/Logger.h"
#include "foundation/PageCheck.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

WQ_DECLARE_LOGGER("BookController.PageLoadsCheck")

namespace Velbin {

PageLoadsCheck::PageLoadsCheck(const QString& bookFolder, const QStringList& pages, QObject* parent)
    : QObject(parent)
    , m_bookFolder(bookFolder)
    , m_pages(pages)
{
    // A timer, not a queued call: the window's own timers and events take their turns between
    // the steps.
    m_nextTurn.setSingleShot(true);
    m_nextTurn.setInterval(0);
    connect(&m_nextTurn, &QTimer::timeout, this, &PageLoadsCheck::turn);
}

void PageLoadsCheck::start()
{
    if (m_running || m_checked > 0)
        return;
    m_running = true;
    m_nextTurn.start();
}

void PageLoadsCheck::cancel()
{
    m_cancelled = true;
}

void PageLoadsCheck::turn()
{
    if (!m_running)
        return;
    if (m_cancelled) {
        finish(false);
        return;
    }
    const int count = m_pages.size();
    if (m_checked >= count) {
        finish(true);
        return;
    }
    const QDir book(m_bookFolder);
    const QDeadlineTimer deadline(STEP_MS);
    do {
        const QString& page = m_pages.at(m_checked++);
        for (const PageCheck::Problem& problem : PageCheck::of(m_bookFolder, page)) {
            const QString name = QDir::toNativeSeparators(book.relativeFilePath(page));
            if (problem.loaded.isEmpty()) {
                m_lines << tr("%1: %2").arg(name, problem.why.text());
            } else {
                const QString loaded = QFileInfo(problem.loaded).isAbsolute()
                    ? QDir::toNativeSeparators(book.relativeFilePath(problem.loaded))
                    : problem.loaded;
                m_lines << tr("%1 loads %2: %3").arg(name, loaded, problem.why.text());
            }
        }
    } while (m_checked < count && !deadline.hasExpired());
    emit progress(m_checked, count);
    // The end is a turn of its own, so that the last pages' progress is shown first.
    m_nextTurn.start(0);
}

void PageLoadsCheck::finish(bool complete)
{
    m_running = false;
    logger().info(QStringLiteral("Checked %1 of %2 pages for what they load: %3 problems")
                      .arg(m_checked)
                      .arg(m_pages.size())
                      .arg(m_lines.size()));
    emit finished(complete);
}

} // namespace Velbin
