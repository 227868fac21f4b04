#ifndef STORIOLA_SERVICES_METRICUNITTYPE_H
#define STORIOLA_SERVICES_METRICUNITTYPE_H

#include <QString>

namespace Velbin {
namespace Metrics {
namespace MetricUnitType {

// Milliseconds, the unit of timer metrics.
extern const QString TIME;
// Counters have no unit.
extern const QString COUNT;

} // namespace MetricUnitType
} // namespace Metrics
} // namespace Velbin

#endif
