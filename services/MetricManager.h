#ifndef STORIOLA_SERVICES_METRICMANAGER_H
#define STORIOLA_SERVICES_METRICMANAGER_H

#include "services/MetricEntry.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>

namespace Velbin {
namespace Metrics {

class CounterMetric;
class ProfilerScope;
class TimerMetric;

// Times and counts what the author does. Every measurement is written to the application
// log; while the author allows reporting it is also handed on for upload, through logMetric,
// to whatever listens: the program's upload thread, which the program's start-up owns (the
// manager owns no thread). Usable from any thread: the book factory reports from the
// book-opening thread.
class MetricManager : public QObject
{
    Q_OBJECT

public:
    static MetricManager* getInstance();

    // Starts timing an operation. Pass the handle to scopeEnd on every path that finishes
    // the operation; a scope never ended records nothing.
    ProfilerScope* scopeStart(const TimerMetric* metric);
    // Records the elapsed milliseconds of the scope and releases the handle.
    void scopeEnd(ProfilerScope* scope);
    // Releases the handle of an operation that did not finish; nothing is recorded.
    void scopeDiscard(ProfilerScope* scope);
    void updateCounter(const CounterMetric* metric);
    // The scopes started and neither ended nor discarded.
    int openScopeCount() const;

    // Also stores the choice in the settings. Measurements made while reporting is off are
    // never handed on, not even after it is switched on again.
    void toggleMetricsReporting(bool report);

    // The kind of book every measurement carries ("comic", "kids" or "manga").
    void setFeature(const QString& feature);
    QString currentFeature() const;

signals:
    // A measurement for the upload, made while reporting is on.
    void logMetric(const Velbin::Metrics::MetricEntry& entry);

private:
    MetricManager();
    ~MetricManager() override;

    // Logs the entry and hands it on for upload; the caller holds the mutex.
    void recordNTS(const MetricEntry& entry);

    QHash<ProfilerScope*, QElapsedTimer> m_scopes;
    QString m_currentFeature;
    bool m_reportMetrics;
    // Guards the scopes, the feature and the reporting flag, and keeps the entries in order.
    mutable QMutex m_mutex;
};

} // namespace Metrics
} // namespace Velbin

#endif
