#ifndef STORIOLA_PACKAGE_PAGELOADSCHECK_H
#define STORIOLA_PACKAGE_PAGELOADSCHECK_H

#include <QObject>
#include <QStringList>
#include <QTimer>

namespace Velbin {

// What the saved pages of a book load that the book compiler would refuse (PageCheck), told
// before a build in the interface language, one line a problem: the page by the name the page
// list shows, its file, what it loads and where, in the page's markup or in which stylesheet,
// and why, so that the author mends or deletes the right page. It runs on the GUI thread (a
// page of HTML is made XHTML by a web page), a few pages on each turn of the event loop, each
// turn given some milliseconds (one page at least), so that the window answers meanwhile.
// finished(true) once every page is checked, finished(false) when cancel() stopped it; never
// inside start().
class PageLoadsCheck : public QObject
{
    Q_OBJECT

public:
    // A page to check: its file, and its name as the page list shows it (Page::getName()).
    struct Item
    {
        QString file;
        QString name;
    };

    PageLoadsCheck(const QString& bookFolder, const QList<Item>& pages, QObject* parent = nullptr);

    void start();
    // No page is checked after the turn under way.
    void cancel();
    // The problems found so far: the page by its name, with its file (relative to the book
    // folder), what it loads, where and why.
    QStringList lines() const { return m_lines; }
    // What the author may do about the problems found, where they are: in a page's markup, in
    // a stylesheet, or the page itself; empty when none was found.
    QString advice() const;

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
    const QList<Item> m_pages;
    QStringList m_lines;
    bool m_inMarkup = false;
    bool m_inStyleSheet = false;
    bool m_ofPage = false;
    QTimer m_nextTurn;
    int m_checked = 0;
    bool m_running = false;
    bool m_cancelled = false;
};

} // namespace Velbin

#endif
