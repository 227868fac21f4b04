/*
 * Forwards a counter name from page scripts to the shared manager, which records it under the
 * current feature.
 */
#include "services/MetricsBridge.h"

#include "services/CounterMetric.h"
#include "services/MetricManager.h"

namespace Velbin {
namespace Metrics {

MetricsBridge::MetricsBridge(QObject* parent)
    : QObject(parent)
{ }

void MetricsBridge::logCounterMetric(const QString& name)
{
    MetricManager::getInstance()->updateCounter(CounterMetric::fromString(name));
}

} // namespace Metrics
} // namespace Velbin
