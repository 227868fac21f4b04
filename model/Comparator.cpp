/*
 * Orders panels for reading. compare settles a pair by row and then left edge. readStrictlyBefore
 * turns that into a one-way test, and sortRegions uses it in an insertion sort that works within
 * the list.
 */
#include "model/Comparator.h"

#include "model/ComicRegion.h"

#include <QtMath>

namespace Velbin {

namespace {
const double ROW_TOLERANCE = 0.25;

bool readStrictlyBefore(const ComicRegion& a, const ComicRegion& b)
{
    const QRectF first = a.getStdRect();
    const QRectF second = b.getStdRect();
    return Comparator::compare(first, second) && !Comparator::compare(second, first);
}
} // namespace

bool Comparator::compare(const QRectF& a, const QRectF& b)
{
    // Rows are judged by a's height: a at top 10, height 20 gives a tolerance of 5. b at top 13
    // shares the row and is ordered by left edge. b at top 16 with height 30 has bottoms 30 and
    // 46, so a comes first by its top.
    const double tolerance = ROW_TOLERANCE * a.height();
    const double aBottom = a.top() + a.height();
    const double bBottom = b.top() + b.height();
    const bool oneRow = qAbs(a.top() - b.top()) < tolerance || qAbs(aBottom - bBottom) < tolerance;
    if (oneRow)
        return a.left() <= b.left();
    return a.top() < b.top();
}

void Comparator::sortRegions(QList<ComicRegion>& regions)
{
    for (int i = 1; i < regions.size(); ++i) {
        const ComicRegion region = regions.at(i);
        int j = i;
        // Shifting stops at the first earlier panel that this one is not strictly before, so ties
        // and inconsistent pairs stay where they were.
        while (j > 0 && readStrictlyBefore(region, regions.at(j - 1))) {
            regions[j] = regions.at(j - 1);
            --j;
        }
        regions[j] = region;
    }
}

} // namespace Velbin
