/*
 * Defines the named counters, each registered under its name when constructed, and the lookup of a
 * counter by name. Every counter reports the COUNT unit type.
 */
#include "services/CounterMetric.h"

#include "foundation/Logger.h"
#include "services/MetricUnitType.h"

WQ_DECLARE_LOGGER("CounterMetric")

namespace Velbin {
namespace Metrics {

namespace {
const CounterMetric* errorMetric()
{
    // A function-local static is built on first use, so it exists whenever fromString needs it,
    // whatever order the statics of other files are initialised in.
    static const CounterMetric s_error(QStringLiteral("error"));
    return &s_error;
}
} // namespace

// These are built during static initialisation, so a lookup made while another file's statics are
// initialised may not find them yet.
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
    : RegisteredMetric(name)
{ }

QString CounterMetric::getMetricUnitType() const
{
    return MetricUnitType::COUNT;
}

const CounterMetric* CounterMetric::fromString(const QString& name)
{
    // lookup comes from RegisteredMetric; a null result means no counter is registered under that
    // name.
    if (const CounterMetric* metric = lookup(name))
        return metric;
    logger().error(QStringLiteral("Trying to lookup an undefined CounterMetric"));
    return errorMetric();
}

} // namespace Metrics
} // namespace Velbin
