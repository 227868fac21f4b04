#ifndef STORIOLA_FOUNDATION_WEBMEMORY_H
#define STORIOLA_FOUNDATION_WEBMEMORY_H

#include <QObject>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef STORIOLA_WITH_TESTS
#include <functional>
#endif

namespace Velbin {
namespace Utils {

// The web engine frees a page that a view has left (its document, its script objects, its
// decoded pictures) only at its next full garbage collection, which it runs late: a view that
// changes pages one after the other piles up the pages it left. The views report here when
// they leave a page for another and when a page has finished loading, those on the screen and
// those off it that work through a book's pages one after the other (a side shift goes
// through every later page), and the engine's memory is cleared (its caches emptied, its
// garbage collected and the free memory given back) once the views have been left alone for
// a moment after a page came (and more than one page was left), or, while pages keep coming,
// once the program has grown by a set amount since the last clearing (a set number of pages
// left where the growth cannot be read); and when a run of pages through a view off the
// screen has ended.
//
// The engine takes its memory from the program's allocator, which keeps what the engine frees
// for the next pages: it gives nothing back by itself (the keeper turns the allocator's own
// giving back off while it lives), so that an operation's pages take again, without asking the
// system, what the pages before them freed. Once the views have been left alone for a moment after
// a clearing that follows the pages' end (a run ended, or the views left alone), or after any page
// shown outside a run (what the engine freed meanwhile by itself, the page it replaced among it),
// what is free is given back to the system, on a thread of the keeper's own: the giving back takes
// a time in proportion to what is free, much longer on a busy machine (where every page given back
// waits for the other processors to forget it), and the allocator's threads, the window's among
// them, go on taking and freeing memory meanwhile. It is not made while pages come one after the
// other, as they do through an operation, nor while a run of pages goes on, but once it has ended:
// the next pages would only take again, from the system, what it gave.
//
// A clearing empties more than the left pages: the engine's only way to collect them also
// drops what every page of the program shares (its scripts read and compiled, its fonts),
// which the next pages build again. So it is made no more often than the memory needs: the
// growth of the process, measured as pages are left, decides, and the count of pages bounds
// the garbage one clearing collects where the growth cannot be read. A clearing holds the
// window for a time in proportion to what the left pages hold: it is made in a turn of the
// event loop of its own, never inside the load of a page, and never over more pages than
// one clearing collects in a moment.
//
// An ordinary object of the GUI thread, made by the program's start-up after the application
// object and gone before it (and likewise by the test executables of the user interface):
// while it lives the views' reports reach it; with none living they change nothing. It owns
// the thread that gives back, which it stops and joins as it goes.
class WebMemory : public QObject
{
    Q_OBJECT

public:
    // Growth of the process since the last clearing after which the next turn clears: about
    // a dozen pages of a picture book, whose clearing holds the window a moment only.
    static const qint64 GROWTH_BEFORE_CLEARING = qint64(96) * 1024 * 1024;
    // Pages left since the last clearing after which the next turn clears, where the growth
    // of the process cannot be read.
    static const int PAGES_BEFORE_CLEARING = 8;
    // Quiet time after a page came before the memory is cleared, and the pages that must have
    // been left since the last clearing for it to clear: a clearing costs a moment whatever
    // it frees, and the author who looks at the page she chose is not held for one page.
    static const int QUIET_MS = 500;
    static const int QUIET_PAGES = 2;
    // Quiet time after a clearing before what is free is given back: no page left meanwhile.
    static const int GIVE_BACK_QUIET_MS = 1000;

    WebMemory();
    ~WebMemory() override;

    // The one that lives; null when none does.
    static WebMemory* running();

    // A view is about to load a page in place of the one it shows.
    static void pageLeft();
    // A view's page has finished loading.
    static void pageShown();
    // A run of pages through a view (a side shift) begins: until it has ended, nothing is
    // given back, however slowly its pages come.
    static void runStarted();
    // A run of pages through a view (a side shift) has ended: what its pages left is cleared
    // on the next turn, within the run's own time, so that what follows the run (the author
    // back at her page) is not held by it.
    static void runEnded();
    // How often the memory was cleared.
    int clearings() const { return m_clearings; }
    // Pages left since the last clearing.
    int pagesLeft() const { return m_pagesLeft; }
    // Whether the next turn of the event loop clears.
    bool isClearingDue() const { return m_soon.isActive(); }
    // How often what was free was given back to the system (a giving back is counted once
    // its thread has made it).
    int givings() const { return m_givings; }
    // Whether what is free is to be given back once the views have been left alone.
    bool isGivingBackDue() const { return m_giveBack.isActive(); }

#ifdef STORIOLA_WITH_TESTS
    // Tests only: how the process's memory is read (bytes); an empty function restores the
    // kernel's figure.
    static void setMemoryReader(std::function<qint64()> reader);
    // Tests only: the quiet time before a clearing (QUIET_MS when not set).
    void setQuietMs(int milliseconds)
    {
        m_quiet.setInterval(milliseconds);
    }
    // Tests only: the quiet time after a clearing before what is free is given back
    // (GIVE_BACK_QUIET_MS when not set); a giving back due waits that long from now.
    void setGiveBackQuietMs(int milliseconds)
    {
        m_giveBack.setInterval(milliseconds);
    }
    // Tests only: called on the thread that gives back, each time before it gives back, so
    // that a test can hold it there; an empty function lets it go on at once.
    static void setGiveBackObserver(std::function<void()> observer);
#endif

signals:
    // What was free has been given back to the system (givings() counts it).
    void gaveBack();

private:
    void notePageLeft();
    void notePageShown();
    void noteRunEnded();
    void clear();
    // Asks the thread that gives back to give back what is free.
    void giveBack();
    // The thread that gives back: waits for a request, then gives back, until the keeper goes.
    void giveBackWhenAsked();
    void noteGivenBack(qint64 before, qint64 after, qint64 milliseconds);
    // The process's memory now, in bytes; 0 when it cannot be read.
    static qint64 memoryNow();

    QTimer m_quiet;
    // The next turn of the event loop, when the memory needs clearing.
    QTimer m_soon;
    // The quiet time after a clearing, before what is free is given back.
    QTimer m_giveBack;
    int m_pagesLeft = 0;
    int m_clearings = 0;
    int m_givings = 0;
    // The pages have stopped coming (the views left alone, a run ended) since the last page
    // left: the clearing due gives back afterwards.
    bool m_workDone = false;
    // A run of pages goes on.
    bool m_inRun = false;
    // What an operation freed waits to be given back, once no page has come for a moment.
    bool m_giveBackPending = false;
    // The process's memory after the last clearing (or at the first page left since).
    qint64 m_clearedAt = 0;
    // The allocator's own giving back as it was before the keeper turned it off: the time
    // after which it gives back what was freed (ms; -1 never), for the pages it had merely
    // freed and for those it had marked for the system to take.
    qint64 m_dirtyDecayBefore = -1;
    qint64 m_muzzyDecayBefore = -1;
    // The thread that gives back, and what it is asked; the flags under the mutex.
    std::thread m_giver;
    std::mutex m_giverMutex;
    std::condition_variable m_giverWake;
    bool m_giveBackAsked = false;
    bool m_giverStops = false;
};

} // namespace Utils
} // namespace Velbin

#endif
