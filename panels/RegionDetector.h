#ifndef STORIOLA_PANELS_REGIONDETECTOR_H
#define STORIOLA_PANELS_REGIONDETECTOR_H

#include "panels/Region.h"

#include <string>
#include <vector>

namespace RegionDetection {

// Finds the panels of a comic page: the areas of drawing that the gutters, a region of
// more or less uniform background grown from one edge of the page, enclose.
//
// One detector serves one detection run on the thread that runs it; it keeps nothing but
// its margins, so several detectors may run at once on different threads.
class RegionDetector
{
public:
    RegionDetector();
    virtual ~RegionDetector();

    // Pixels at each edge of the image that detection ignores.
    void setMargins(int right, int left, int top, int bottom);

    // The panels of the image file at imagePath (UTF-8), in the order the contour search
    // lists them: the last one it meets, scanning down the page, comes first.
    // With red, green and blue all 0 or more, the gutters are taken to have that colour;
    // otherwise the lighter edge of the page decides where the gutters begin.
    // An unreadable image, or one that the margins leave smaller than 5 pixels either way,
    // has no panels.
    std::vector<Region> getRegions(
        const std::string& imagePath, int red, int green, int blue) const;

private:
    int m_rightMargin;
    int m_leftMargin;
    int m_topMargin;
    int m_bottomMargin;
};

} // namespace RegionDetection

#endif
