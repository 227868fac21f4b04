#include "services/MetricUnitType.h"

namespace Velbin {
namespace Metrics {
namespace MetricUnitType {

const QString TIME = QStringLiteral("ms");
const QString COUNT = QString();

} // namespace MetricUnitType
} // namespace Metrics
} // namespace Velbin
