#ifndef STORIOLA_SERVICES_METRICSBRIDGE_H
#define STORIOLA_SERVICES_METRICSBRIDGE_H

#include <QObject>
#include <QString>

namespace Velbin {
namespace Metrics {

// Lets the program's page scripts count user actions: published to a page's script context
// as "metricsBridge", it records one occurrence of the named counter metric.
class MetricsBridge : public QObject
{
    Q_OBJECT

public:
    explicit MetricsBridge(QObject* parent = nullptr);

public slots:
    // An unknown name is logged and counted as "error"; the script never gets an exception.
    void logCounterMetric(const QString& name);
};

} // namespace Metrics
} // namespace Velbin

#endif
