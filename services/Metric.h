#ifndef STORIOLA_SERVICES_METRIC_H
#define STORIOLA_SERVICES_METRIC_H

#include <QString>

namespace Velbin {
namespace Metrics {

// A named measurement of the program's use. A metric whose unit is empty counts
// occurrences; any other unit makes it a timer.
class Metric
{
public:
    Metric() = default;
    virtual ~Metric() = default;
    Metric(const Metric&) = delete;
    Metric& operator=(const Metric&) = delete;

    virtual QString getMetricUnitType() const = 0;
    virtual QString getName() const = 0;
};

} // namespace Metrics
} // namespace Velbin

#endif
