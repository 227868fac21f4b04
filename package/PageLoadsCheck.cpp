#include "package/PageLoadsCheck.h"

#include "foundation/Logger.h"
#include "foundation/PageCheck.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

WQ_DECLARE_LOGGER("BookController.PageLoadsCheck")

namespace Velbin {

PageLoadsCheck::PageLoadsCheck(const QString& bookFolder, const QList<Item>& pages, QObject* parent)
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
    const auto shown = [&book](const QString& file) {
        return QDir::toNativeSeparators(book.relativeFilePath(file));
    };
    const QDeadlineTimer deadline(STEP_MS);
    do {
        const Item& page = m_pages.at(m_checked++);
        // The page as the page list names it, its file beside: the file's own number is
        // not the one the list shows (a book's first page is in "Page-0.html").
        //: A page of the book by the name the page list shows ("Page-2"), then its file.
        const QString name = page.name.isEmpty() ? shown(page.file)
                                                 : tr("%1 (%2)").arg(page.name, shown(page.file));
        for (const PageCheck::Problem& problem : PageCheck::of(m_bookFolder, page.file)) {
            const QString why = problem.why.text();
            if (problem.loaded.isEmpty()) {
                m_ofPage = true;
                m_lines << tr("%1: %2").arg(name, why);
                continue;
            }
            const QString loaded
                = QFileInfo(problem.loaded).isAbsolute() ? shown(problem.loaded) : problem.loaded;
            if (problem.in.isEmpty() || problem.in == page.file) {
                m_inMarkup = true;
                //: A page, what it loads, why: the load is in the page's own markup.
                m_lines << tr("%1 loads %2 in its markup: %3").arg(name, loaded, why);
            } else {
                m_inStyleSheet = true;
                //: A page, what it loads, the stylesheet file that loads it, why.
                m_lines << tr("%1 loads %2 in the stylesheet %3: %4")
                               .arg(name, loaded, shown(problem.in), why);
            }
        }
    } while (m_checked < count && !deadline.hasExpired());
    emit progress(m_checked, count);
    // The end is a turn of its own, so that the last pages' progress is shown first.
    m_nextTurn.start(0);
}

QString PageLoadsCheck::advice() const
{
    QStringList advice;
    if (m_inMarkup)
        advice << tr("Take out of a page's markup what it loads, in the HTML tab, or delete "
                     "the page in the Page Manager.");
    if (m_inStyleSheet)
        advice << tr("Take out of a stylesheet what it loads, with Edit CSS, which lists the "
                     "stylesheets of the page shown (its own as Page Specific CSS), or delete "
                     "the page that links it in the Page Manager.");
    if (m_ofPage)
        advice << tr("Mend a page the program does not show whole in the HTML tab, or delete "
                     "it in the Page Manager.");
    return advice.join(QLatin1Char(' '));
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
