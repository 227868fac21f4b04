#ifndef STORIOLA_MODEL_PAGEREADING_H
#define STORIOLA_MODEL_PAGEREADING_H

#include <QAtomicInt>
#include <QObject>
#include <QTimer>

namespace Velbin {

class FixedLayoutBook;

// The reading of the pages of a book just opened, before the book is shown: on the GUI
// thread, which the pages and the web views that read some of them belong to, a few pages on
// each turn of the event loop, each turn giving it some milliseconds (one page at least), so
// that the window answers meanwhile and whatever else the event loop has takes its turn.
// Before each turn it looks at the opening's cancel (OpeningSteps, phase Reading) and, once
// it is set, reads no further page. finished(true) once every page is read, finished(false)
// when it stopped; never inside start(). The book outlives the reading.
class PageReading : public QObject
{
    Q_OBJECT

public:
    PageReading(FixedLayoutBook* book, const QAtomicInt* cancel, QObject* parent = nullptr);

    void start();
    // The pages read so far.
    int pagesRead() const { return m_read; }

    // What one turn of the event loop gives the reading, in milliseconds.
    static const int STEP_MS = 20;
#ifdef STORIOLA_WITH_TESTS
    // For tests: holds every reading from now on after the turn that read its first pages
    // (before it finishes, however few pages its book has), so that a test sees the program
    // while the pages are read. A held reading's turns, some milliseconds apart, read nothing
    // and look only at the cancel; let go (false), it goes on at its next turn. Returns the
    // previous value.
    static bool setHeldAfterFirstPages(bool held);
#endif

signals:
    // After each turn that read pages: how many are read of how many.
    void progress(int read, int count);
    void finished(bool complete);

private:
    void turn();
    void finish(bool complete);

    FixedLayoutBook* m_book;
    const QAtomicInt* m_cancel;
    QTimer m_nextTurn;
    int m_read = 0;
    int m_turns = 0;
    bool m_running = false;
};

} // namespace Velbin

#endif
