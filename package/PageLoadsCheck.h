#ifndef STORIOLA_PACKAGE_PAGELOADSCHECK_H
#define STORIOLA_PACKAGE_PAGELOADSCHECK_H

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace Velbin {

// What the saved pages of a book load that the book compiler would refuse (PageCheck), told
// before a build in the interface language, one line a problem. It runs on the GUI thread (a
// page of HTML is made XHTML by a web page), a few pages on each turn of the event loop, each
// turn given some milliseconds (one page at least), so that the window answers meanwhile.
// finished(true) once every page is checked, finished(false) when cancel() stopped it; never
// inside start().
class PageLoadsCheck : public QObject
{
    Q_OBJECT

public:
    PageLoadsCheck(const QString& bookFolder, const QStringList& pages, QObject* parent = nullptr);

    void start();
    // No page is checked after the turn under way.
    void cancel();
    // The problems found so far: the page (relative to the book folder), what it loads, why.
    QStringList lines() const { return m_lines; }

    // What one turn of the event loop gives the check, in milliseconds.
    static const int STEP_MS = 20;

signals:
    // After each turn: how many pages are checked of how many.
    void progress(int checked, int count);
    void finished(bool complete);

private:
    void turn();
    void finish(bool complete);

    const QString m_bookFolder;
    const QStringList m_pages;
    QStringList m_lines;
    QTimer m_nextTurn;
    int m_checked = 0;
    bool m_running = false;
    bool m_cancelled = false;
};

} // namespace Velbin

#endif
