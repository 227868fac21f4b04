#ifndef STORIOLA_SERVICES_TIMERMETRIC_H
#define STORIOLA_SERVICES_TIMERMETRIC_H

#include "services/RegisteredMetric.h"

namespace Velbin {
namespace Metrics {

// A metric that times an operation in milliseconds. Every timer registers itself under
// its name.
class TimerMetric : public RegisteredMetric<TimerMetric>
{
public:
    explicit TimerMetric(const QString& name);

    QString getMetricUnitType() const override;

    // The registered timer of that name, or null (logged as an error) for an unknown name.
    static const TimerMetric* fromString(const QString& name);

    static const TimerMetric BOOK_OPEN;
    static const TimerMetric BOOK_CREATE;
    static const TimerMetric IMPORT_IMAGES;
    static const TimerMetric IMPORT_IMAGE;
    static const TimerMetric IMPORT_PDF;
    static const TimerMetric IMPORT_TIFF;
    static const TimerMetric PAGE_UI_LOAD;
    static const TimerMetric VIEW_DELETE;
    static const TimerMetric PAGE_DELETE;
    static const TimerMetric EXPORT_VJ5;
    static const TimerMetric USER_SAVE;
    static const TimerMetric DISK_WRITE;
    static const TimerMetric PAGE_REORDER;
    static const TimerMetric UNDO;
    static const TimerMetric REDO;
    static const TimerMetric VIEW_REORDER;
    static const TimerMetric TEST_METRIC;
};

} // namespace Metrics
} // namespace Velbin

#endif
