#ifndef STORIOLA_SERVICES_METRICFEATURE_H
#define STORIOLA_SERVICES_METRICFEATURE_H

#include <QString>

namespace Velbin {
namespace Metrics {
namespace MetricFeature {

// The kind of book a measurement belongs to.
extern const QString COMIC;
extern const QString MANGA;
extern const QString KIDS;

} // namespace MetricFeature
} // namespace Metrics
} // namespace Velbin

#endif
