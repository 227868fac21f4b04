#ifndef STORIOLA_SERVICES_PROFILERSCOPE_H
#define STORIOLA_SERVICES_PROFILERSCOPE_H

namespace Velbin {
namespace Metrics {

class TimerMetric;

// Handle of one running time measurement, from MetricManager::scopeStart to scopeEnd.
class ProfilerScope
{
public:
    explicit ProfilerScope(const TimerMetric* metric)
        : m_metric(metric)
    { }

    const TimerMetric* getMetric() const { return m_metric; }

private:
    const TimerMetric* m_metric;
};

} // namespace Metrics
} // namespace Velbin

#endif
