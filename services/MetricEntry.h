#ifndef STORIOLA_SERVICES_METRICENTRY_H
#define STORIOLA_SERVICES_METRICENTRY_H

#include <QMetaType>
#include <QString>

namespace Velbin {
namespace Metrics {

class Metric;

// One measurement: the kind of book it belongs to, its metric and, for a timer, the
// elapsed milliseconds in decimal (empty for a counter).
class MetricEntry
{
public:
    MetricEntry() = default;
    MetricEntry(const QString& feature, const Metric* metric, const QString& value);

    QString getFeature() const { return m_feature; }
    const Metric* getMetric() const { return m_metric; }
    QString getValue() const { return m_value; }

    // The application log's form: "TimerMetricEntry : kidsbook-open:5000ms".
    QString toLogString() const;
    // The upload's path segment: "kids:book-open@v=5000:u=ms", "kids:text-popup-create".
    QString toQueryString() const;

private:
    bool isCounter() const;
    QString metricName() const;

    QString m_feature;
    const Metric* m_metric = nullptr;
    QString m_value;
};

} // namespace Metrics
} // namespace Velbin

Q_DECLARE_METATYPE(Velbin::Metrics::MetricEntry)

#endif
