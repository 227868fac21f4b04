#include "services/MetricFeature.h"

namespace Velbin {
namespace Metrics {
namespace MetricFeature {

const QString COMIC = QStringLiteral("comic");
const QString MANGA = QStringLiteral("manga");
const QString KIDS = QStringLiteral("kids");

} // namespace MetricFeature
} // namespace Metrics
} // namespace Velbin
