/*
 * Gives panel detection settings their defaults: no margins, an opaque white background, merging
 * off, and pages following the book's settings.
 */
#include "model/PaneDetectionParams.h"

namespace Velbin {
namespace Comic {

PaneDetectionParams::PaneDetectionParams()
    : leftMargin(0)
    , rightMargin(0)
    , bottomMargin(0)
    , topMargin(0)
    , backgroundColor(255, 255, 255, 255)
    , mergeOverlapping(false)
    , overrideBookSetting(false)
{ }

PaneDetectionParams::~PaneDetectionParams() = default;

} // namespace Comic
} // namespace Velbin
