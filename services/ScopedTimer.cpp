/*
 * Ties one profiler scope to a block: commit ends the scope, and otherwise the destructor discards
 * it.
 */
#include "services/ScopedTimer.h"

#include "services/MetricManager.h"

namespace Velbin {
namespace Metrics {

ScopedTimer::ScopedTimer(const TimerMetric* metric, MetricManager* manager)
    : m_manager(manager ? manager : MetricManager::getInstance())
    , m_scope(m_manager->scopeStart(metric))
{ }

ScopedTimer::~ScopedTimer()
{
    if (m_scope)
        m_manager->scopeDiscard(m_scope);
}

void ScopedTimer::commit()
{
    if (!m_scope)
        return;
    m_manager->scopeEnd(m_scope);
    // Clearing the handle keeps a second commit and the destructor from touching a scope already
    // released.
    m_scope = nullptr;
}

} // namespace Metrics
} // namespace Velbin
