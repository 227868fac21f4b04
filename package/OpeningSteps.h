#ifndef STORIOLA_PACKAGE_OPENINGSTEPS_H
#define STORIOLA_PACKAGE_OPENINGSTEPS_H

#include <QAtomicInt>

#ifdef STORIOLA_WITH_TESTS
#include <functional>
#endif

// Where the opening of a book looks at its Cancel. The opening's thread reads the book a step
// at a time: a part of the package's bytes parsed, a part of the navigation's, an entry of the
// page order taken; once the cancel (OpenBookThread's, set from any thread) is set, it takes
// no further step and the opening gives no book. A book read anywhere else is given no cancel
// and reads to its end.
class OpeningSteps
{
public:
    enum Phase { Package, Navigation, Pages };

    // At a step of the phase: whether the reading is to stop here, the cancel given and set.
    static bool stopBefore(Phase phase, const QAtomicInt* cancel);
    // Whether the cancel is given and set, between steps.
    static bool stopped(const QAtomicInt* cancel);

#ifdef STORIOLA_WITH_TESTS
    // For tests: called on the opening's thread at each step of a reading that has a cancel,
    // before the cancel is looked at, so that a test can hold the opening there; empty for
    // none.
    using Observer = std::function<void(Phase phase)>;
    static void setObserver(const Observer& observer);
#endif
};

#endif
