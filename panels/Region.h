#ifndef STORIOLA_PANELS_REGION_H
#define STORIOLA_PANELS_REGION_H

namespace RegionDetection {

// One panel found on a page image, in pixels of the whole image file (the margins the
// detector ignored are added back). index is the panel's 0-based position in the result.
struct Region
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int index = 0;
};

} // namespace RegionDetection

#endif
