#ifndef STORIOLA_SERVICES_COUNTERMETRIC_H
#define STORIOLA_SERVICES_COUNTERMETRIC_H

#include "services/RegisteredMetric.h"

namespace Velbin {
namespace Metrics {

// A metric that counts occurrences. Every counter registers itself under its name, so
// that page scripts can count by name.
class CounterMetric : public RegisteredMetric<CounterMetric>
{
public:
    explicit CounterMetric(const QString& name);

    QString getMetricUnitType() const override;

    // The registered counter of that name. An unknown name is logged as an error and
    // counted as "error", so that the occurrence is not lost.
    static const CounterMetric* fromString(const QString& name);

    static const CounterMetric TEXT_POPUP_CREATE;
    static const CounterMetric TEXT_POPUP_DELETE;
    static const CounterMetric BASE_TEXT_DELETE;
    static const CounterMetric TEXT_POPUP_STYLE;
    static const CounterMetric TEXT_POPUP_BOX_STYLE;
    static const CounterMetric BASE_TEXT_STYLE;
    static const CounterMetric BASE_TEXT_BOX_STYLE;
    static const CounterMetric BASE_TEXT_RESIZE;
    static const CounterMetric BASE_TEXT_MOVE;
    static const CounterMetric METADATA_EDIT;
    static const CounterMetric PREVIEW_HTML;
    static const CounterMetric BOOK_PREVIEW;
    static const CounterMetric TEXT_POPUP_RENUMBER;
    static const CounterMetric TEXT_POPUP_UNLINK;
};

} // namespace Metrics
} // namespace Velbin

#endif
