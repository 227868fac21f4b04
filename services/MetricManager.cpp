#include "services/MetricManager.h"

#include "foundation/Logger.h"
#include "foundation/WQSettings.h"
#include "services/CounterMetric.h"
#include "services/MetricFeature.h"
#include "services/ProfilerScope.h"
#include "services/TimerMetric.h"

#include <QCoreApplication>
#include <QMutexLocker>

WQ_DECLARE_LOGGER("MetricManager")

namespace Velbin {
namespace Metrics {

MetricManager* MetricManager::getInstance()
{
    // Made on the first measurement, whichever thread makes it; it goes when the process
    // ends, after every thread that measures has been joined.
    static MetricManager instance;
    return &instance;
}

MetricManager::MetricManager()
    : m_currentFeature(MetricFeature::KIDS)
    , m_reportMetrics(Settings::WQSettings::getInstance()->getMetricsReporting())
{
    qRegisterMetaType<MetricEntry>();
    // The first measurement may come from the book-opening thread, which ends soon after;
    // the manager belongs to the GUI thread, where queued deliveries can reach it.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && thread() != application->thread())
        moveToThread(application->thread());
}

MetricManager::~MetricManager()
{
    // The scopes still open belonged to operations that never finished.
    qDeleteAll(m_scopes.keys());
}

ProfilerScope* MetricManager::scopeStart(const TimerMetric* metric)
{
    if (!metric)
        return nullptr;
    QMutexLocker lock(&m_mutex);
    ProfilerScope* scope = new ProfilerScope(metric);
    QElapsedTimer& started = m_scopes[scope];
    started.start();
    return scope;
}

void MetricManager::scopeEnd(ProfilerScope* scope)
{
    QMutexLocker lock(&m_mutex);
    const auto found = m_scopes.constFind(scope);
    if (found == m_scopes.constEnd())
        return;
    const qint64 elapsed = found.value().elapsed();
    m_scopes.erase(found);
    recordNTS(MetricEntry(m_currentFeature, scope->getMetric(), QString::number(elapsed)));
    delete scope;
}

void MetricManager::scopeDiscard(ProfilerScope* scope)
{
    QMutexLocker lock(&m_mutex);
    if (m_scopes.remove(scope) > 0)
        delete scope;
}

int MetricManager::openScopeCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_scopes.size();
}

void MetricManager::updateCounter(const CounterMetric* metric)
{
    if (!metric)
        return;
    QMutexLocker lock(&m_mutex);
    recordNTS(MetricEntry(m_currentFeature, metric, QString()));
}

void MetricManager::toggleMetricsReporting(bool report)
{
    {
        QMutexLocker lock(&m_mutex);
        m_reportMetrics = report;
    }
    Settings::WQSettings::getInstance()->setMetricsReporting(report);
}

void MetricManager::setFeature(const QString& feature)
{
    QMutexLocker lock(&m_mutex);
    m_currentFeature = feature;
}

QString MetricManager::currentFeature() const
{
    QMutexLocker lock(&m_mutex);
    return m_currentFeature;
}

void MetricManager::recordNTS(const MetricEntry& entry)
{
    logger().info(entry.toLogString());
    // The upload queue is fed from here, through logMetric.
    if (m_reportMetrics)
        emit logMetric(entry);
}

} // namespace Metrics
} // namespace Velbin
