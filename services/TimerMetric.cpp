/*
 * Defines the timer metrics. Each registers under its name during static initialisation, reports
 * the unit "ms" so its entries print in the timer form, and can be found again by name.
 */
#include "services/TimerMetric.h"

#include "foundation/Logger.h"
#include "services/MetricUnitType.h"

// Lookup failures of both metric kinds go to the same log.
WQ_DECLARE_LOGGER("CounterMetric")

namespace Velbin {
namespace Metrics {

// Each constant registers itself while it is built, and RegisteredMetric makes the registry on
// first use, so their order against other translation units does not matter.
const TimerMetric TimerMetric::BOOK_OPEN(QStringLiteral("book-open"));
const TimerMetric TimerMetric::BOOK_CREATE(QStringLiteral("book-create"));
const TimerMetric TimerMetric::IMPORT_IMAGES(QStringLiteral("import-images"));
const TimerMetric TimerMetric::IMPORT_IMAGE(QStringLiteral("import-image"));
const TimerMetric TimerMetric::IMPORT_PDF(QStringLiteral("import-pdf"));
const TimerMetric TimerMetric::IMPORT_TIFF(QStringLiteral("import-tiff"));
const TimerMetric TimerMetric::PAGE_UI_LOAD(QStringLiteral("page-ui-load"));
const TimerMetric TimerMetric::VIEW_DELETE(QStringLiteral("view-delete"));
const TimerMetric TimerMetric::PAGE_DELETE(QStringLiteral("page-delete"));
const TimerMetric TimerMetric::EXPORT_VJ5(QStringLiteral("export-vj5"));
const TimerMetric TimerMetric::USER_SAVE(QStringLiteral("user-save"));
const TimerMetric TimerMetric::DISK_WRITE(QStringLiteral("disk-write"));
const TimerMetric TimerMetric::PAGE_REORDER(QStringLiteral("page-reorder"));
const TimerMetric TimerMetric::UNDO(QStringLiteral("undo"));
const TimerMetric TimerMetric::REDO(QStringLiteral("redo"));
const TimerMetric TimerMetric::VIEW_REORDER(QStringLiteral("view-reorder"));
const TimerMetric TimerMetric::TEST_METRIC(QStringLiteral("test-metric"));

TimerMetric::TimerMetric(const QString& name)
    : RegisteredMetric(name)
{ }

QString TimerMetric::getMetricUnitType() const
{
    // A non-empty unit makes MetricEntry print the entry as a timer, with its value and unit.
    return MetricUnitType::TIME;
}

const TimerMetric* TimerMetric::fromString(const QString& name)
{
    if (const TimerMetric* metric = lookup(name))
        return metric;
    // The caller gets null, and MetricManager::scopeStart returns no scope for a null metric, so
    // nothing is timed.
    logger().error(QStringLiteral("Trying to use an undefined TimerMetric"));
    return nullptr;
}

} // namespace Metrics
} // namespace Velbin
