#ifndef STORIOLA_PACKAGE_OPENINGSTEPS_H
#define STORIOLA_PACKAGE_OPENINGSTEPS_H

#include <QAtomicInt>

#ifdef STORIOLA_WITH_TESTS
#include <functional>
#endif

// Where the opening of a book looks at its Cancel. The opening's thread reads the book a step
// at a time: a part of the package's bytes parsed, a part of the navigation's, an entry of the
// page order taken; the GUI thread then reads the pages' markup, a turn of its event loop at
// a time (PageReading). Once the cancel (OpenBookThread's, set from any thread) is set, no
// further step is taken and the opening gives no book. A book read anywhere else is given no
// cancel and reads to its end.
class OpeningSteps
{
public:
    // Reading: the pages' markup, on the GUI thread; the others on the opening's thread.
    enum Phase { Package, Navigation, Pages, Reading };

    // At a step of the phase: whether the reading is to stop here, the cancel given and set.
    static bool stopBefore(Phase phase, const QAtomicInt* cancel);
    // Whether the cancel is given and set, between steps.
    static bool stopped(const QAtomicInt* cancel);

#ifdef STORIOLA_WITH_TESTS
    // For tests: called at each step of a reading that has a cancel, on the thread that takes
    // it, before the cancel is looked at, so that a test can hold the opening's thread there
    // (the GUI thread's reading is held by PageReading::setHeldAfterFirstPages); empty for
    // none.
    using Observer = std::function<void(Phase phase)>;
    static void setObserver(const Observer& observer);
#endif
};

#endif
