#include "services/CounterMetric.h"

#include "foundation/Logger.h"
#include "services/MetricUnitType.h"

#include <QMutex>
#include <QMutexLocker>

WQ_DECLARE_LOGGER("CounterMetric")

namespace Velbin {
namespace Metrics {

namespace {
// Page scripts look counters up on the GUI thread while the error counter may be made.
// Constant-initialised, so it is usable by the named counters' static construction.
QBasicMutex s_registryMutex;

const CounterMetric* errorMetric()
{
    static const CounterMetric s_error(QStringLiteral("error"));
    return &s_error;
}
}

QHash<QString, const CounterMetric*>* CounterMetric::map = nullptr;

const CounterMetric CounterMetric::TEXT_POPUP_CREATE(QStringLiteral("text-popup-create"));
const CounterMetric CounterMetric::TEXT_POPUP_DELETE(QStringLiteral("text-popup-delete"));
const CounterMetric CounterMetric::BASE_TEXT_DELETE(QStringLiteral("base-text-delete"));
const CounterMetric CounterMetric::TEXT_POPUP_STYLE(QStringLiteral("text-popup-style"));
const CounterMetric CounterMetric::TEXT_POPUP_BOX_STYLE(QStringLiteral("text-popup-box-style"));
const CounterMetric CounterMetric::BASE_TEXT_STYLE(QStringLiteral("base-text-style"));
const CounterMetric CounterMetric::BASE_TEXT_BOX_STYLE(QStringLiteral("base-text-box-style"));
const CounterMetric CounterMetric::BASE_TEXT_RESIZE(QStringLiteral("base-text-resize"));
const CounterMetric CounterMetric::BASE_TEXT_MOVE(QStringLiteral("base-text-move"));
const CounterMetric CounterMetric::METADATA_EDIT(QStringLiteral("metadata-edit"));
const CounterMetric CounterMetric::PREVIEW_HTML(QStringLiteral("preview-html"));
const CounterMetric CounterMetric::BOOK_PREVIEW(QStringLiteral("book-preview"));
const CounterMetric CounterMetric::TEXT_POPUP_RENUMBER(QStringLiteral("text-popup-renumber"));
const CounterMetric CounterMetric::TEXT_POPUP_UNLINK(QStringLiteral("text-popup-unlink"));

CounterMetric::CounterMetric(const QString& name)
    : m_name(name)
{
    QMutexLocker lock(&s_registryMutex);
    initializeMap();
    map->insert(name, this);
}

void CounterMetric::initializeMap()
{
    if (!map)
        map = new QHash<QString, const CounterMetric*>;
}

QString CounterMetric::getMetricUnitType() const
{
    return MetricUnitType::COUNT;
}

QString CounterMetric::getName() const
{
    return m_name;
}

const CounterMetric* CounterMetric::fromString(const QString& name)
{
    {
        QMutexLocker lock(&s_registryMutex);
        initializeMap();
        if (const CounterMetric* metric = map->value(name))
            return metric;
    }
    logger().error(QStringLiteral("Trying to lookup an undefined CounterMetric"));
    return errorMetric();
}

} // namespace Metrics
} // namespace Velbin
