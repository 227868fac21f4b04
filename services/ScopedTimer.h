#ifndef STORIOLA_SERVICES_SCOPEDTIMER_H
#define STORIOLA_SERVICES_SCOPEDTIMER_H

namespace Velbin {
namespace Metrics {

class MetricManager;
class ProfilerScope;
class TimerMetric;

// Times one operation of the author from its construction. commit() records the time when
// the operation has finished; a timer that goes without commit() (a refusal, a cancel, an
// early return) records nothing and releases its scope, on every path out of its block.
//
//     ScopedTimer timer(&TimerMetric::BOOK_OPEN);
//     if (!open())
//         return;
//     timer.commit();
class ScopedTimer
{
public:
    explicit ScopedTimer(const TimerMetric* metric, MetricManager* manager = nullptr);
    ~ScopedTimer();
    ScopedTimer(const ScopedTimer&) = delete;
    ScopedTimer& operator=(const ScopedTimer&) = delete;

    // Records the time since construction; only the first call does.
    void commit();

private:
    MetricManager* m_manager;
    ProfilerScope* m_scope;
};

} // namespace Metrics
} // namespace Velbin

#endif
