#ifndef STORIOLA_FOUNDATION_WEBMEMORY_H
#define STORIOLA_FOUNDATION_WEBMEMORY_H

#include <QObject>
#include <QTimer>

namespace Velbin {
namespace Utils {

// The web engine frees a page that a view has left (its document, its script objects, its
// decoded pictures) only at its next full garbage collection, which it runs late: a view that
// changes pages one after the other piles up the pages it left. The views report here when
// they leave a page for another and when a page has finished loading, those on the screen and
// those off it that work through a book's pages one after the other (a side shift goes
// through every later page), and the engine's memory is cleared (its caches emptied, its
// garbage collected and the free memory given back) once the views have been left alone for
// a moment after a page came, or after every second page left while pages keep coming.
//
// A clearing holds the window for a time in proportion to what the left pages hold: it is
// made while little is left, and in a turn of the event loop of its own, never inside the
// load of a page. Left to pile up over the pages of a long operation, the garbage would be
// collected in one piece when the operation ends, or whenever the engine itself decides to.
//
// An ordinary object of the GUI thread, made by the program's start-up after the application
// object and gone before it (and likewise by the test executables of the user interface):
// while it lives the views' reports reach it; with none living they change nothing.
class WebMemory : public QObject
{
    Q_OBJECT

public:
    // Pages left since the last clearing after which the next load clears first.
    static const int PAGES_BEFORE_CLEARING = 2;
    // Quiet time after a page came before the memory is cleared.
    static const int QUIET_MS = 500;

    WebMemory();
    ~WebMemory() override;

    // The one that lives; null when none does.
    static WebMemory* running();

    // A view is about to load a page in place of the one it shows.
    static void pageLeft();
    // A view's page has finished loading.
    static void pageShown();
    // How often the memory was cleared.
    int clearings() const { return m_clearings; }

private:
    void notePageLeft();
    void notePageShown();
    void clear();

    QTimer m_quiet;
    // The next turn of the event loop, when enough pages were left.
    QTimer m_soon;
    int m_pagesLeft = 0;
    int m_clearings = 0;
};

} // namespace Utils
} // namespace Velbin

#endif
