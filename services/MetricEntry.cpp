/*
 * Turns one measurement into text in two forms, a log line and an upload path segment. Which form
 * an entry takes depends on whether its metric has a unit.
 */
#include "services/MetricEntry.h"

#include "services/Metric.h"

namespace Velbin {
namespace Metrics {

MetricEntry::MetricEntry(const QString& feature, const Metric* metric, const QString& value)
    : m_feature(feature)
    , m_metric(metric)
    , m_value(value)
{ }

QString MetricEntry::toLogString() const
{
    if (isCounter())
        return QStringLiteral("CounterMetricEntry : %1%2 incremented").arg(m_feature, metricName());
    return QStringLiteral("TimerMetricEntry : %1%2:%3%4")
        .arg(m_feature, metricName(), m_value, m_metric->getMetricUnitType());
}

QString MetricEntry::toQueryString() const
{
    if (isCounter())
        return QStringLiteral("%1:%2").arg(m_feature, metricName());
    return QStringLiteral("%1:%2@v=%3:u=%4")
        .arg(m_feature, metricName(), m_value, m_metric->getMetricUnitType());
}

bool MetricEntry::isCounter() const
{
    // A null metric also counts as a counter, so both string forms read m_metric only on the timer
    // path.
    return !m_metric || m_metric->getMetricUnitType().isEmpty();
}

QString MetricEntry::metricName() const
{
    return m_metric ? m_metric->getName() : QString();
}

} // namespace Metrics
} // namespace Velbin
