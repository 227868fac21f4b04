/*
 * Checks the BookUtils helpers and Page::calculateDisplayImageSize against tables of inputs and
 * expected results. Each QtTest _data function feeds the slot of the same name without that
 * suffix. Each case builds throwaway TestBook and TestPage objects from BookFixture inside one
 * QTemporaryDir, so books made by different slots sit in separate subfolders of it and are removed
 * with the test object. Page properties and writing modes are passed as raw ints cast to the
 * enums, so the expected values are compared as plain numbers.
 */
#include "BookFixture.h"
#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "model/BookUtils.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Velbin;
using namespace BookFixture;

class BookUtilsTest : public QObject
{
    Q_OBJECT

private:
    // Scratch folder for every book made here; it lives as long as the test object, so all slots
    // share it.
    QTemporaryDir m_dir;

private slots:
    void addingPagesNeedsAKnownKind()
    {
        // A null book is refused before any type could be read.
        QVERIFY(!BookUtils::isAddPageAllowed(nullptr));
        // Book types 0 to 2 allow adding pages and type 3 does not.
        for (int type : { 0, 1, 2, 3 }) {
            // Each type gets its own folder, so the four books do not share files.
            TestBook book(m_dir.filePath(QString::number(type)), metadata(BookType(type)));
            QCOMPARE(BookUtils::isAddPageAllowed(&book), type != 3);
        }
    }

    void readingDirection()
    {
        // Modes 0, 2 and 7 read left to right, and 1 and 3 read right to left; the pairing test
        // relies on mode ^ 1 swapping 0 with 1 and 2 with 3.
        for (int mode : { 0, 2, 7 })
            QVERIFY(BookUtils::isLTR(BookPrimaryWritingMode(mode)));
        for (int mode : { 1, 3 })
            QVERIFY(!BookUtils::isLTR(BookPrimaryWritingMode(mode)));
    }

    void pageProperties_data()
    {
        QTest::addColumn<int>("old");
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("expected");
        // Each row starts from old, applies addPageProperties with added and fixes the exact int
        // that results; the row names state which flags are kept, replaced or not taken over.
        QTest::newRow("pairing replaced, blank kept") << 16 + 2 << 4 << 20;
        QTest::newRow("nothing added") << 16 + 8 << 0 << 16;
        QTest::newRow("blank not added") << 1 << 16 + 2 << 18;
        QTest::newRow("blank not removed") << 0 << 16 << 16;
    }

    void pageProperties()
    {
        QFETCH(int, old);
        QFETCH(int, added);
        QFETCH(int, expected);
        TestBook book(m_dir.filePath("props"), metadata());
        TestPage page("Page-1", &book);
        // Assigning old directly sets the starting flags without addPageProperties, so only one
        // call is under test.
        page.pageProperties = old;
        page.addPageProperties(added);
        QCOMPARE(page.pageProperties, expected);
    }

    void pairing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("spread");
        QTest::addColumn<int>("earlier");
        QTest::addColumn<int>("later");
        // Each row pairs page 5 (earlier) with page 6 (later) in one writing mode; spread picks a
        // double-page spread rather than facing pages, and the two directions of the same kind
        // swap the earlier and later values.
        QTest::newRow("spread, left to right") << 0 << true << 4 << 8 + 16;
        QTest::newRow("spread, right to left") << 1 << true << 8 << 4 + 16;
        QTest::newRow("facing, left to right") << 2 << false << 1 << 2 + 16;
        QTest::newRow("facing, right to left") << 3 << false << 2 << 1 + 16;
    }

    void pairing()
    {
        QFETCH(int, mode);
        QFETCH(bool, spread);
        QFETCH(int, earlier);
        QFETCH(int, later);
        const auto writingMode = BookPrimaryWritingMode(mode);
        TestBook book(m_dir.filePath("pairs"), metadata());
        TestPage page5("Page-5", &book);
        TestPage page6("Page-6", &book);
        // Page 5 starts from a value that differs from the expected result (FACING_PAGE_RIGHT when
        // earlier is PAGE_SPREAD_LEFT), and page 6 starts from LAYOUT_BLANK, so the pair is not
        // yet recognised and makePairPages must change both.
        page5.pageProperties = PAGE_SPREAD_LEFT == earlier ? FACING_PAGE_RIGHT : PAGE_SPREAD_LEFT;
        page6.pageProperties = LAYOUT_BLANK;
        QVERIFY(!BookUtils::isPairPages(&page5, &page6, writingMode, spread));
        BookUtils::makePairPages(&page5, &page6, writingMode, spread);
        QCOMPARE(page5.pageProperties, earlier);
        QCOMPARE(page6.pageProperties, later);
        QVERIFY(BookUtils::isPairPages(&page5, &page6, writingMode, spread));
        // A made pair counts as a spread or as facing pages, never both, according to the spread
        // flag it was made with.
        QCOMPARE(BookUtils::isDPS(&page5, &page6, writingMode), spread);
        QCOMPARE(BookUtils::isFacingPages(&page5, &page6, writingMode), !spread);
        // The other reading direction sees the pair the wrong way round.
        const auto mirrored = BookPrimaryWritingMode(mode ^ 1);
        QVERIFY(!BookUtils::isPairPages(&page5, &page6, mirrored, spread));
        // Both pages keep a pairing property once paired, whatever direction is asked about.
        QVERIFY(BookUtils::isPairPagePropertySet(&page5));
        QVERIFY(BookUtils::isPairPagePropertySet(&page6));
    }

    void pairingWithoutAPage()
    {
        TestBook book(m_dir.filePath("single"), metadata());
        TestPage page("Page-1", &book);
        page.pageProperties = LAYOUT_BLANK;
        // With a missing partner, makePairPages leaves the single page untouched, and every query
        // with a null page on either side answers false.
        BookUtils::makePairPages(&page, nullptr, WRITINGMODE_HORIZONTAL_LR, true);
        QCOMPARE(page.pageProperties, int(LAYOUT_BLANK));
        QVERIFY(!BookUtils::isDPS(&page, nullptr, WRITINGMODE_HORIZONTAL_LR));
        QVERIFY(!BookUtils::isFacingPages(nullptr, &page, WRITINGMODE_HORIZONTAL_LR));
        QVERIFY(!BookUtils::isPairPagePropertySet(&page));
        QVERIFY(!BookUtils::isPairPagePropertySet(nullptr));
    }

    void insertionIndex_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("expected");
        // Position codes as the rows use them: 0 inserts at the current index, or at 0 when none
        // is current (-1); 1 inserts after current (2 gives 3); 2 inserts at the end (count 5); 3
        // inserts at the beginning; 4 inserts before chosen and falls back to current when none is
        // chosen; 5 inserts after chosen (4 gives 5); 6 inserts between sides (chosen 0 gives 1);
        // an unknown code gives current.
        QTest::newRow("at current") << 0 << 5 << 2 << -1 << 2;
        QTest::newRow("at current, none current") << 0 << 5 << -1 << -1 << 0;
        QTest::newRow("after current") << 1 << 5 << 2 << -1 << 3;
        QTest::newRow("at end") << 2 << 5 << 2 << -1 << 5;
        QTest::newRow("at beginning") << 3 << 5 << 2 << 4 << 0;
        QTest::newRow("before chosen") << 4 << 5 << 2 << 4 << 4;
        QTest::newRow("before chosen, none chosen") << 4 << 5 << 2 << -1 << 2;
        QTest::newRow("after chosen") << 5 << 5 << 2 << 4 << 5;
        QTest::newRow("between sides") << 6 << 5 << 2 << 0 << 1;
        QTest::newRow("unknown position") << 9 << 5 << 2 << 4 << 2;
    }

    void insertionIndex()
    {
        QFETCH(int, position);
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(int, chosen);
        QFETCH(int, expected);
        QCOMPARE(BookUtils::getPageInsertionIndex(position, count, current, chosen), expected);
    }

    void displaySize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        // The image is fitted inside the box keeping its aspect ratio and is never enlarged:
        // 1000x500 in 800x800 scales by 0.8 to 800x400, 600x600 stays as it is, and 1000x700 in
        // 300x600 scales by 0.3 to 300x210.
        QTest::newRow("wide") << QSize(1000, 500) << QSize(800, 800) << QSize(800, 400);
        QTest::newRow("tall") << QSize(500, 1000) << QSize(800, 800) << QSize(400, 800);
        QTest::newRow("fits") << QSize(600, 600) << QSize(800, 800) << QSize(600, 600);
        QTest::newRow("square into tall")
            << QSize(1000, 1000) << QSize(300, 600) << QSize(300, 300);
        QTest::newRow("truncated") << QSize(1000, 700) << QSize(300, 600) << QSize(300, 210);
    }

    void displaySize()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        QCOMPARE(Page::calculateDisplayImageSize(size, box.width(), box.height()), expected);
    }

    void stylesAreStrippedFromEveryElement_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("expected");
        // With EXCLUDED_STYLE_PROPS as passed, the rows expect background-color declarations
        // removed and color kept, a style attribute left empty rather than dropped, the leading
        // meta tag gone from the output and a null string for null input.
        QTest::newRow("row of siblings")
            << "<meta charset='utf-8'><span style=\"color: red; background-color: blue;\">a"
               "</span><b style=\"background-color: rgb(1, 2, 3);\">b</b>"
            << "<span style=\"color: red;\">a</span><b style=\"\">b</b>";
        QTest::newRow("nested") << "<div><span style=\"background-color: red\">x</span></div>"
                                << "<div><span style=\"\">x</span></div>";
        QTest::newRow("nothing to strip") << "<i>plain</i> text"
                                          << "<i>plain</i> text";
        QTest::newRow("empty") << QString() << QString();
    }

    void stylesAreStrippedFromEveryElement()
    {
        QFETCH(QString, html);
        QFETCH(QString, expected);
        QCOMPARE(
            BookUtils::getHtmlWithoutExcludedStyleAttributes(html, Velbin::EXCLUDED_STYLE_PROPS),
            expected);
    }

    void bookSize_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSize>("common");
        QTest::addColumn<QSize>("expected");
        // mostly holds 1200x1920 twice, so that is the most frequent size; the longer side is then
        // capped at 1920 keeping the ratio. The spread row doubles the width to 2400x1920 and
        // scales by 0.8 to 1920x1536, 3000x2000 scales by 0.64 to 1920x1280, and 1500x2400 scales
        // by 0.8 to 1200x1920.
        const QList<QSize> mostly { QSize(1200, 1920), QSize(1200, 1920), QSize(1000, 1600) };
        QTest::newRow("most frequent")
            << mostly << 0 << 1 << QSize(1200, 1920) << QSize(1200, 1920);
        QTest::newRow("spread doubles the width")
            << mostly << 0 << 2 << QSize(1200, 1920) << QSize(1920, 1536);
        // Every size in once occurs a single time, so the chosen size depends on orientation:
        // portrait picks 800x1200 and landscape picks 1000x1000.
        const QList<QSize> once { QSize(1600, 1200), QSize(1200, 1600), QSize(1000, 1000),
            QSize(800, 1200) };
        QTest::newRow("thinned, portrait")
            << once << 0 << 1 << QSize(800, 1200) << QSize(800, 1200);
        QTest::newRow("thinned, landscape")
            << once << 1 << 1 << QSize(1000, 1000) << QSize(1000, 1000);
        QTest::newRow("too wide") << QList<QSize> { QSize(3000, 2000) } << 1 << 0
                                  << QSize(3000, 2000) << QSize(1920, 1280);
        QTest::newRow("too tall") << QList<QSize> { QSize(1000, 2500) } << 0 << 0
                                  << QSize(1000, 2500) << QSize(768, 1920);
        QTest::newRow("only height") << QList<QSize> { QSize(1500, 2400) } << 0 << 0
                                     << QSize(1500, 2400) << QSize(1200, 1920);
        QTest::newRow("equal distance, earlier wins")
            << QList<QSize> { QSize(600, 800), QSize(500, 1000) } << 0 << 0 << QSize(500, 1000)
            << QSize(500, 1000);
        // An empty list yields an invalid QSize from both functions.
        QTest::newRow("empty") << QList<QSize>() << 0 << 0 << QSize() << QSize();
    }

    void bookSize()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, orientation);
        QFETCH(int, layout);
        QFETCH(QSize, common);
        QFETCH(QSize, expected);
        // maxOccuringPair is checked first, so a wrong final size can be told apart from a wrong
        // common size.
        QCOMPARE(BookUtils::maxOccuringPair(sizes, BookOrientation(orientation)), common);
        QCOMPARE(
            BookUtils::calculateBookSize(sizes, BookOrientation(orientation), LayoutType(layout)),
            expected);
    }

    void bookSizeFromImageFiles()
    {
        const QString a = m_dir.filePath("a.png");
        const QString b = m_dir.filePath("b.jpg");
        // The same computation from image files. a and b are 1500x1000 and outnumber c, the spread
        // doubles the width to 3000x1000, and the 1920 cap scales it by 0.64 to 1920x640; the
        // files must exist before calculateBookSize reads them.
        QVERIFY(writeImage(a, plainImage(QSize(1500, 1000))));
        QVERIFY(writeImage(b, plainImage(QSize(1500, 1000))));
        QVERIFY(writeImage(m_dir.filePath("c.png"), plainImage(QSize(900, 1000))));
        QCOMPARE(BookUtils::calculateBookSize(QStringList { a, m_dir.filePath("c.png"), b },
                     ORIENTATION_LANDSCAPE, BOOKLAYOUT_DOUBLEPAGESPREAD),
            QSize(1920, 640));
    }
};

STORIOLA_TEST(BookUtilsTest)

#include "tst_bookutils.moc"
