#ifndef STORIOLA_MODEL_PANEDETECTIONPARAMS_H
#define STORIOLA_MODEL_PANEDETECTIONPARAMS_H

#include <QColor>

namespace Velbin {
namespace Comic {

// The settings of automatic panel detection, held once by a comic book and once by each of
// its pages; every holder keeps its own copy.
class PaneDetectionParams
{
public:
    PaneDetectionParams();
    PaneDetectionParams(const PaneDetectionParams& other) = default;
    PaneDetectionParams& operator=(const PaneDetectionParams& other) = default;
    virtual ~PaneDetectionParams();

    int leftMargin;
    int rightMargin;
    int bottomMargin;
    int topMargin;
    QColor backgroundColor;
    // Stored and shown again by the settings dialog; detection does not read it.
    bool mergeOverlapping;
    // A page with this set keeps its own settings when the book's change.
    bool overrideBookSetting;
};

} // namespace Comic
} // namespace Velbin

#endif
