/*
 * Answers at each step of a book's opening whether that opening's cancel is set. In test builds, a
 * process-wide observer kept behind a mutex is first told the step's phase.
 */
#include "package/OpeningSteps.h"

#ifdef STORIOLA_WITH_TESTS
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex s_observerMutex;
OpeningSteps::Observer s_observer;
} // namespace

void OpeningSteps::setObserver(const Observer& observer)
{
    QMutexLocker lock(&s_observerMutex);
    s_observer = observer;
}
#endif

bool OpeningSteps::stopBefore(Phase phase, const QAtomicInt* cancel)
{
    // With no cancel given, the reading is never stopped and the observer is not called either.
    if (!cancel)
        return false;
#ifdef STORIOLA_WITH_TESTS
    Observer observer;
    {
        QMutexLocker lock(&s_observerMutex);
        observer = s_observer;
    }
    // Outside the lock: the observer may hold this thread while the test sets another.
    if (observer)
        observer(phase);
#else
    Q_UNUSED(phase)
#endif
    return stopped(cancel);
}

bool OpeningSteps::stopped(const QAtomicInt* cancel)
{
    return cancel && cancel->loadAcquire() != 0;
}
