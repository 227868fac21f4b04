#ifndef STORIOLA_MODEL_COMPARATOR_H
#define STORIOLA_MODEL_COMPARATOR_H

#include <QList>
#include <QRectF>

namespace Velbin {

class ComicRegion;

// The reading order of panels: top to bottom, and left to right within a row of roughly
// aligned tops or bottoms, whatever the book's reading direction.
class Comparator
{
public:
    // Whether a is read before b. Not a strict weak ordering: two panels with equal left
    // edges in one row each come first, and the row test uses a's height only.
    static bool compare(const QRectF& a, const QRectF& b);

    // Puts the panels in reading order. An insertion sort, which stays inside the list
    // whatever compare answers; a panel moves before another only when it comes first and
    // the other does not, so such pairs keep the order they had.
    static void sortRegions(QList<ComicRegion>& regions);
};

} // namespace Velbin

#endif
