/*
 * Tests of the comic page model: pane counts, turning detected pixel regions into percentage
 * regions, rounding, region sorting, the page-level stylesheet, page names, and panel detection on
 * drawn images. Each test makes a comic book in a fresh folder of the temporary directory and
 * appends an image page to it. Detection tests write a drawn page as a source file, adopt it with
 * updateImagePath and call findAndSortRegions. They then compare the found regions with the known
 * panels to within one percentage point, printing the regions on failure. cleanup runs after each
 * test and waits until no image scaling is in progress.
 */
#include "BookFixture.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "layout/ComicPageLayout.h"
#include "model/ComicBook.h"
#include "model/ComicPage.h"
#include "model/ImageElement.h"
#include "model/ScaleImageThread.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>
#include <memory>

using namespace Velbin;
using namespace BookFixture;

namespace {

// Upper bound in milliseconds for every wait in this file, both for background scaling to end and
// for the detection thread to finish.
const int WAIT_MS = 60000;

// A drawn comic page of 600 x 800 units: white panels framed in black on white, two side by
// side over one as wide as both. The scale makes larger pages of the same drawing.
QImage drawnPage(int scale = 1)
{
    QImage image(QSize(600, 800) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3 * scale));
    painter.setBrush(Qt::white);
    // The panels are drawn top right, bottom, top left, so a match with DRAWN_PANELS, which lists
    // them in reading order, shows that detection reorders them.
    for (const QRect& panel :
        { QRect(320, 40, 240, 300), QRect(40, 380, 520, 380), QRect(40, 40, 240, 300) }) {
        painter.drawRect(QRect(panel.topLeft() * scale, panel.size() * scale));
    }
    return image;
}

// The drawn panels in percent, in reading order.
const QList<QRectF> DRAWN_PANELS { QRectF(40 / 6.0, 5, 40, 37.5), QRectF(320 / 6.0, 5, 40, 37.5),
    QRectF(40 / 6.0, 47.5, 520 / 6.0, 47.5) };

bool near(const QList<ComicRegion>& regions, const QList<QRectF>& expected)
{
    if (regions.size() != expected.size())
        return false;
    // In percentage points of the page: the first panel's left edge, 40 of 600 pixels or about
    // 6.67 %, matches anything from about 5.67 to 7.67. A list of another length does not match at
    // all.
    const double tolerance = 1.0;
    for (int i = 0; i < regions.size(); ++i) {
        const QRectF actual = regions.at(i).getStdRect();
        const QRectF wanted = expected.at(i);
        if (qAbs(actual.x() - wanted.x()) > tolerance || qAbs(actual.y() - wanted.y()) > tolerance
            || qAbs(actual.width() - wanted.width()) > tolerance
            || qAbs(actual.height() - wanted.height()) > tolerance) {
            return false;
        }
    }
    return true;
}

// Gives each region as "(left,top widthxheight)" on one line, for the failure messages of the
// detection tests.
QString describe(const QList<ComicRegion>& regions)
{
    QStringList parts;
    for (const ComicRegion& region : regions) {
        parts << QStringLiteral("(%1,%2 %3x%4)")
                     .arg(region.left())
                     .arg(region.top())
                     .arg(region.width())
                     .arg(region.height());
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

class ComicPageTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString source(const QString& name) { return m_dir.filePath("sources/" + name); }

    // A comic book with an original size of 600 x 1024 in a fresh folder, so no test sees
    // another's pages or files. The record is handed over at construction and once more through
    // setBookMetadata.
    std::unique_ptr<ComicBook> comicBook()
    {
        BookMetadata record = metadata(COMIC_BOOK);
        record.originalWidth = 600;
        record.originalHeight = 1024;
        auto book = std::make_unique<ComicBook>(record, freshFolder(m_dir));
        book->setBookMetadata(record);
        return book;
    }

    // Inserts an image page at index getPageCount(), so after all existing pages; qobject_cast
    // gives null if the inserted page is not a ComicPage.
    static ComicPage* newPage(ComicBook& book)
    {
        return qobject_cast<ComicPage*>(book.insertImagePage(COMIC_BOOK, book.getPageCount()));
    }

private slots:
    void cleanup()
    {
        // Scaling started by a test may still run on its own thread after the test returns;
        // waiting here keeps it from overlapping the next test, and the test fails if it lasts
        // past WAIT_MS.
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

    void panes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hasPanes");
        // -1 is the count a fresh page starts with, as panes checks; only the positive count among
        // these rows gives hasPanes.
        QTest::newRow("unknown") << -1 << false;
        QTest::newRow("none") << 0 << false;
        QTest::newRow("three") << 3 << true;
    }

    void panes()
    {
        QFETCH(int, count);
        QFETCH(bool, hasPanes);
        auto book = comicBook();
        ComicPage* page = newPage(*book);
        QCOMPARE(page->paneCount(), -1);
        page->setPaneCount(count);
        QCOMPARE(page->hasPanes(), hasPanes);
    }

    void pixelsBecomePercentages()
    {
        RegionDetection::Region region;
        // 150 of 1200 pixels is 12.5 %, while 600 of 1200 and 800 of 1600 are both 50 %: the
        // expected rectangle is the plain ratio times 100, with no shift to a pixel's middle.
        region.x = 150;
        region.y = 0;
        region.width = 600;
        region.height = 800;
        const QList<ComicRegion> regions
            = ComicPage::convertToComicRegions({ region }, QSize(1200, 1600));
        QCOMPARE(regions.size(), 1);
        QCOMPARE(regions.first().getStdRect(), QRectF(12.5, 0, 50, 50));
    }

    void pixelPerfectPercentages_data()
    {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<int>("total");
        QTest::addColumn<double>("expected");
        // Expected is the pixel's middle in percent of the total: pixel 10 of 200 gives 10.5 / 200
        // * 100 = 5.25, and pixel 0 gives 0.25. Below zero the half pixel is taken away instead,
        // so -3 gives -3.5 / 200 * 100 = -1.75. A total of 0 gives 0 rather than a division by
        // zero.
        QTest::newRow("middle of pixel 10") << 10 << 200 << 5.25;
        QTest::newRow("first pixel") << 0 << 200 << 0.25;
        QTest::newRow("left of the page") << -3 << 200 << -1.75;
        QTest::newRow("nothing to measure") << 5 << 0 << 0.0;
    }

    void pixelPerfectPercentages()
    {
        QFETCH(int, pixel);
        QFETCH(int, total);
        QFETCH(double, expected);
        QCOMPARE(ComicPage::getPixelPerfectPercentage(pixel, total), expected);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        // Halves round away from zero in both signs, 2.5 to 3 and -2.5 to -3; anything short of a
        // half rounds toward zero, so -2.49 gives -2 while -2.51 gives -3.
        QTest::newRow("half up") << 2.5 << 3;
        QTest::newRow("half down below zero") << -2.5 << -3;
        QTest::newRow("below half") << 2.49 << 2;
        QTest::newRow("below half below zero") << -2.49 << -2;
        QTest::newRow("above half below zero") << -2.51 << -3;
        QTest::newRow("whole") << 10.0 << 10;
    }

    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(ComicPage::round(value), expected);
    }

    void recomputedPercentageMapsBackToItsPixel()
    {
        // 5 % of 200 is exactly pixel 10, whose middle 10.5 is 5.25 % of 200.
        QCOMPARE(ComicPage::recomputePixelPerfectPercentage(5.0, 200), 5.25);
        // 12.3 % of 600 is pixel 73.8, so pixel 74.
        QCOMPARE(ComicPage::recomputePixelPerfectPercentage(12.3, 600), 74.5 / 6);
    }

    void panelsAreSortedOnce()
    {
        auto book = comicBook();
        ComicPage* page = newPage(*book);
        // A single region, not yet sorted: the flag stays false until sortRegions runs.
        page->setRegions({ ComicRegion(10, 10, 20, 20) });
        QVERIFY(!page->areRegionsSorted());
        page->sortRegions();
        QVERIFY(page->areRegionsSorted());

        const QList<ComicRegion> unsorted { ComicRegion(10, 60, 30, 30),
            ComicRegion(10, 10, 30, 30) };
        // Regions set after the page was sorted keep the flag true, and a second sortRegions
        // leaves them as given: the region at top 60 stays first though it lies below the other.
        page->setRegions(unsorted);
        QVERIFY(page->areRegionsSorted());
        page->sortRegions();
        QCOMPARE(page->regions().first().top(), 60.0);
    }

    void emptyPageStyleSheetIsRefused()
    {
        auto book = comicBook();
        ComicPage* page = newPage(*book);
        LogCapture log;
        // An empty string is refused with a warning and the earlier stylesheet stays; a non-empty
        // one replaces it and logs that the earlier one is discarded.
        page->setCreatedStyleSheet("div.fs {}");
        page->setCreatedStyleSheet(QString(""));
        QCOMPARE(page->getCreatedStyleSheet(), QStringLiteral("div.fs {}"));
        QVERIFY(log.contains("WARN", "New page level CSS is empty !!!"));
        page->setCreatedStyleSheet("img {}");
        QVERIFY(log.contains("INFO", "Discarding earlier page level CSS"));
        QCOMPARE(page->getCreatedStyleSheet(), QStringLiteral("img {}"));
    }

    void nameOfAParsedPage()
    {
        auto book = comicBook();
        // With no name given, the page is named after the last part of its HTML path; a given name
        // wins.
        ComicPage page(book->getHtmlFolder() + "/Page-3.html", QString(), book.get());
        QCOMPARE(page.getName(), QStringLiteral("Page-3.html"));
        ComicPage named(book->getHtmlFolder() + "/Page-4.html", "Cover", book.get());
        QCOMPARE(named.getName(), QStringLiteral("Cover"));
    }

    // Panel detection on a drawn page finds the three panels, in reading order.
    void detectionFindsThePanelsInReadingOrder()
    {
        auto book = comicBook();
        ComicPage* page = newPage(*book);
        QVERIFY(writeImage(source("drawn.png"), drawnPage()));
        page->updateImagePath(source("drawn.png"), "p1-", QRect());
        // Cleared first, so the check after detection shows that finding regions asks for the
        // page's HTML to be generated again.
        page->comicLayout()->setNeedHTMLGeneration(false);
        LogCapture log;
        QVERIFY(page->findAndSortRegions());
        QVERIFY2(near(page->regions(), DRAWN_PANELS), qPrintable(describe(page->regions())));
        QVERIFY(page->areRegionsSorted());
        QVERIFY(page->comicLayout()->needHTMLGeneration());
        // Detection fills the regions but leaves the pane count at its starting -1.
        QCOMPARE(page->paneCount(), -1);
        // Exactly one message of each kind, so detection ran once.
        QVERIFY(log.messages("INFO").filter("Beginning Region Detection").size() == 1);
        QVERIFY(log.messages("INFO").filter("Found Regions in").size() == 1);
    }

    void detectionUsesThePageSettings()
    {
        auto book = comicBook();
        ComicPage* page = newPage(*book);
        QVERIFY(writeImage(source("margins.png"), drawnPage()));
        page->updateImagePath(source("margins.png"), "p1-", QRect());
        // The top panels span pixels 40 to 340 and the bottom one starts at 380, so a top margin
        // of 360 cuts both top panels away and leaves the bottom one whole.
        Comic::PaneDetectionParams params;
        // Only the bottom panel is left once the top 360 pixels are ignored.
        params.topMargin = 360;
        page->setPaneDetectionParams(params);
        QVERIFY(page->findAndSortRegions());
        QVERIFY2(
            near(page->regions(), { DRAWN_PANELS.last() }), qPrintable(describe(page->regions())));
    }

    // An image too small once the margins are cut off, and a file the detector cannot
    // read: no panels, and the page takes the empty list.
    void nothingToDetect()
    {
        auto book = comicBook();
        ComicPage* page = newPage(*book);
        QVERIFY(writeImage(source("small.png"), drawnPage()));
        page->updateImagePath(source("small.png"), "p1-", QRect());
        // A stale region, so the empty result afterwards shows detection replaced the list.
        page->setRegions({ ComicRegion(1, 2, 3, 4) });
        Comic::PaneDetectionParams params;
        // 298 + 298 of the 600-pixel width leave 4 pixels to search.
        params.leftMargin = 298;
        params.rightMargin = 298;
        page->setPaneDetectionParams(params);
        // Finding nothing still counts as success: true, with an empty and sorted list.
        QVERIFY(page->findAndSortRegions());
        QVERIFY(page->regions().isEmpty());
        QVERIFY(page->areRegionsSorted());

        // The file goes bad after it was adopted and measured.
        QVERIFY(writeFile(page->getImagePath(), "no image"));
        page->setRegions({ ComicRegion(1, 2, 3, 4) });
        // Default settings again, so this time only the unreadable file can empty the list.
        page->setPaneDetectionParams(Comic::PaneDetectionParams());
        QVERIFY(page->findAndSortRegions());
        QVERIFY(page->regions().isEmpty());
    }

    // A large image is only named when it is adopted; detection waits for its prepared file
    // instead of reading a file that is not written yet.
    void detectionWaitsForThePreparedImage()
    {
        auto book = comicBook();
        ComicPage* page = newPage(*book);
        QVERIFY(writeImage(source("large.png"), drawnPage(4)));
        // drawnPage(4) makes a 2400 x 3200 source.
        page->updateImagePath(source("large.png"), "p1-", QRect());
        // Right after adoption the image is only named, not yet scaled.
        QVERIFY(!page->isScaled());
        QVERIFY(page->findAndSortRegions());
        QCOMPARE(page->getLayout()->getScalingState(), int(ImageElement::SCALED));
        // The prepared file is 1440 x 1920, 0.6 of each side of the source, and the layout reports
        // the same size. The regions come out as in the unscaled test because they are percentages
        // of the page.
        QCOMPARE(QImageReader(page->getImagePath()).size(), QSize(1440, 1920));
        QCOMPARE(page->getLayout()->getImageSize(), QSize(1440, 1920));
        QVERIFY2(near(page->regions(), DRAWN_PANELS), qPrintable(describe(page->regions())));
    }

    // On a detection thread the page polls the image's state while the GUI thread waits.
    void detectionOnADetectionThread()
    {
        auto book = comicBook();
        ComicPage* page = newPage(*book);
        QVERIFY(writeImage(source("threaded.png"), drawnPage(4)));
        page->updateImagePath(source("threaded.png"), "p1-", QRect());
        bool detected = false;
        // The lambda holds the page pointer and detected by reference; detected is read only after
        // the thread has finished.
        std::unique_ptr<QThread> detection(
            QThread::create([page, &detected] { detected = page->findAndSortRegions(); }));
        detection->start();
        // qWaitFor keeps processing this thread's events while it waits, unlike blocking in
        // QThread::wait.
        QVERIFY(QTest::qWaitFor([&detection] { return detection->isFinished(); }, WAIT_MS));
        QVERIFY(detected);
        QVERIFY2(near(page->regions(), DRAWN_PANELS), qPrintable(describe(page->regions())));
    }

    void failedPreparationSkipsDetection()
    {
        auto book = comicBook();
        ComicPage* page = newPage(*book);
        // The prepared copy cannot be written into a folder that does not exist.
        page->setPageImageFolder(book->getImagesPath() + "/missing");
        QVERIFY(writeImage(source("unwritable.png"), drawnPage(4)));
        page->updateImagePath(source("unwritable.png"), "p1-", QRect());
        const QList<ComicRegion> before { ComicRegion(1, 2, 3, 4) };
        page->setRegions(before);
        LogCapture log;
        // Detection returns false, the scaling state ends as SCALE_FAILED and the earlier region
        // list is kept; one error is logged and detection never begins.
        QVERIFY(!page->findAndSortRegions());
        QCOMPARE(page->getLayout()->getScalingState(), int(ImageElement::SCALE_FAILED));
        QCOMPARE(page->regions().size(), 1);
        QVERIFY(log.messages("ERROR").filter("could not be prepared").size() == 1);
        QVERIFY(log.messages("INFO").filter("Beginning Region Detection").isEmpty());
    }

    void undecodableImageSkipsDetection()
    {
        auto book = comicBook();
        ComicPage* page = newPage(*book);
        QVERIFY(writeFile(source("broken.png"), "no image"));
        page->updateImagePath(source("broken.png"), "p1-", QRect());
        LogCapture log;
        // A file that is no image fails as well, leaves the list empty and logs an error.
        QVERIFY(!page->findAndSortRegions());
        QVERIFY(page->regions().isEmpty());
        QVERIFY(!log.messages("ERROR").isEmpty());
    }

    void pageWithoutImageHasNoSizeToDetectOn()
    {
        auto book = comicBook();
        ComicPage* page = newPage(*book);
        LogCapture log;
        // No image was ever adopted, so scaling has no size to report and detection fails with
        // that error.
        QVERIFY(!page->findAndSortRegions());
        QVERIFY(log.contains("ERROR", "Scaling failed to return scaled size for pane detection"));
    }
};

STORIOLA_TEST(ComicPageTest)

#include "tst_comicpage.moc"
