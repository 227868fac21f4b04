/*
 * Tests of Comparator: the pairwise test that decides which of two rectangles comes first in
 * reading order, and sortRegions on lists of panels. compare is checked in both directions for
 * every pair, since both can be false or both true. key and ordered give a total order that is
 * used only to compare lists as collections. operator== lets QList compare panels.
 */
#include "common/TestRegistry.h"
#include "model/ComicRegion.h"
#include "model/Comparator.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <tuple>

using namespace Velbin;

Q_DECLARE_METATYPE(QRectF)

namespace {
// Left, top, width and height, compared in that order by the tuple.
auto key(const ComicRegion& region)
{
    return std::make_tuple(region.left(), region.top(), region.width(), region.height());
}

QList<ComicRegion> ordered(QList<ComicRegion> regions)
{
    std::sort(regions.begin(), regions.end(),
        [](const ComicRegion& a, const ComicRegion& b) { return key(a) < key(b); });
    return regions;
}
} // namespace

namespace Velbin {
// Found by argument lookup when lists of panels are compared.
static bool operator==(const ComicRegion& a, const ComicRegion& b)
{
    return key(a) == key(b);
}
} // namespace Velbin

class ComparatorTest : public QObject
{
    Q_OBJECT

private slots:
    void compare_data()
    {
        QTest::addColumn<QRectF>("a");
        QTest::addColumn<QRectF>("b");
        QTest::addColumn<bool>("aFirst");
        QTest::addColumn<bool>("bFirst");
        // Tops 10 and 18 with heights 40 put both in one row, so the one further left comes first
        // and the reverse is false.
        QTest::newRow("one row by tops")
            << QRectF(10, 10, 30, 40) << QRectF(50, 18, 30, 40) << true << false;
        // The test expects compare to be false in both directions for this pair.
        QTest::newRow("row by bottoms only for the taller")
            << QRectF(50, 10, 30, 40) << QRectF(10, 45, 30, 8) << false << false;
        QTest::newRow("rows apart")
            << QRectF(10, 10, 30, 40) << QRectF(10, 60, 30, 40) << true << false;
        // Identical rectangles each come first, so compare is no strict ordering;
        // anyInputStaysInTheList needs the sort to survive that.
        QTest::newRow("identical")
            << QRectF(10, 10, 30, 40) << QRectF(10, 10, 30, 40) << true << true;
        // At the same top, the flat one does not come first but the taller one does; in the next
        // row the flat one is higher and comes first.
        QTest::newRow("flat first is in no row")
            << QRectF(50, 10, 30, 0) << QRectF(10, 10, 30, 40) << false << true;
        QTest::newRow("flat first, higher")
            << QRectF(50, 10, 30, 0) << QRectF(10, 20, 30, 40) << true << false;
    }

    void compare()
    {
        QFETCH(QRectF, a);
        QFETCH(QRectF, b);
        QFETCH(bool, aFirst);
        QFETCH(bool, bFirst);
        QCOMPARE(Comparator::compare(a, b), aFirst);
        QCOMPARE(Comparator::compare(b, a), bFirst);
    }

    void panelsComeInReadingOrder()
    {
        const ComicRegion topLeft(5, 5, 40, 40);
        const ComicRegion topRight(55, 8, 40, 40);
        const ComicRegion bottomLeft(5, 55, 40, 40);
        // The right panels sit 3 units off the left ones in their rows, yet each row is read left
        // to right: bottomRight at top 52 comes after bottomLeft at 55.
        const ComicRegion bottomRight(55, 52, 40, 40);
        QList<ComicRegion> regions { bottomRight, topRight, bottomLeft, topLeft };
        Comparator::sortRegions(regions);
        const QList<ComicRegion> expected { topLeft, topRight, bottomLeft, bottomRight };
        QVERIFY(regions == expected);
    }

    void tiesKeepTheirOrder()
    {
        const ComicRegion first(10, 10, 30, 40);
        const ComicRegion second(10, 12, 30, 40);
        QList<ComicRegion> regions { second, first };
        Comparator::sortRegions(regions);
        // The same left and tops 2 units apart put both in one row, and the test expects the given
        // order kept.
        QVERIFY((regions == QList<ComicRegion> { second, first }));
    }

    // Duplicates, flat panels and overlapping rows make the order inconsistent; the sort
    // must still give back exactly the panels it was given.
    void anyInputStaysInTheList()
    {
        // Fixed seed 7, so every run builds the same 50 lists: 1 to 40 panels with lefts and tops
        // of 0 to 30, widths of 10 to 30 and heights of 0 to 20, in steps of 10. Every fifth round
        // adds two copies of the first panel.
        QRandomGenerator random(7);
        for (int round = 0; round < 50; ++round) {
            QList<ComicRegion> regions;
            const int count = 1 + random.bounded(40);
            for (int i = 0; i < count; ++i) {
                regions << ComicRegion(random.bounded(4) * 10, random.bounded(4) * 10,
                    10 + random.bounded(3) * 10, random.bounded(3) * 10);
            }
            if (round % 5 == 0)
                regions << regions.first() << regions.first();
            QList<ComicRegion> sorted = regions;
            Comparator::sortRegions(sorted);
            // Both lists are put in key order first, so only which panels are present and how
            // often counts, not where they stand.
            QVERIFY(ordered(sorted) == ordered(regions));
        }
    }
};

STORIOLA_TEST(ComparatorTest)

#include "tst_comparator.moc"
