/*
 * Tests pane detection from two sides: the background region-detection thread that fills a comic
 * page's region list, and the settings dialog that edits detection parameters for a whole book or
 * for one page image. Books are built in a temporary directory, one numbered folder per book, with
 * each image written beside the folder and attached as a page. Scaling then runs in the
 * background, so tests that read page sizes wait for it first, and cleanup waits again so no
 * scaling carries into the next test. Dialog widgets are looked up by object name, so those names
 * are part of what these tests check.
 */
#include "common/ImageComparison.h"
#include "common/TestRegistry.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/ComicBook.h"
#include "model/ComicPage.h"
#include "model/ScaleImageThread.h"
#include "panels/PaneDetectionSettingsDialog.h"
#include "panels/RegionDetectionThread.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Velbin;

namespace {

// Upper bound in milliseconds for background scaling and region detection; reaching it makes the
// wrapping QVERIFY fail rather than letting the test hang.
const int WAIT_MS = 60000;

bool waitForScaling()
{
    // qWaitFor keeps processing events between polls and returns false if scaling is still running
    // at the deadline.
    return QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS);
}

} // namespace

class PaneDetectionTest : public QObject
{
    Q_OBJECT

private:
    // Holds every book made by any test of this object; Qt removes the directory when the object
    // is destroyed.
    QTemporaryDir m_dir;
    // Makes each book folder unique, so the rows of a data-driven test never share files: the
    // first book uses "book1", the next "book2".
    int m_bookCount = 0;

    std::unique_ptr<ComicBook> makeBook(const QList<QImage>& images)
    {
        const QString folder = m_dir.filePath(QString("book%1").arg(++m_bookCount));
        std::unique_ptr<ComicBook> book(qobject_cast<ComicBook*>(
            BookFactory::getInstance()->createBook(BookFixture::metadata(COMIC_BOOK), folder)));
        for (int i = 0; i < images.size(); ++i) {
            // The source image sits beside the book folder, not inside it, for example
            // "book1-source0.png" for the first image of the first book.
            const QString source = folder + QString("-source%1.png").arg(i);
            BookFixture::writeImage(source, images.at(i));
            // Inserting at the current page count appends, so page order matches the order of the
            // given images.
            Page* page = book->insertImagePage(COMIC_BOOK, book->getPageCount());
            page->updateImagePath(source, "p-", QRect());
        }
        return book;
    }

    static ComicPage* comicPage(ComicBook& book, int index)
    {
        // qobject_cast gives null if the page is not a ComicPage, which is why callers check the
        // result with QVERIFY before using it.
        return qobject_cast<ComicPage*>(book.getPage(unsigned(index)));
    }

private slots:
    // Runs after each test function and each data row, so scaling started for one test's book
    // cannot still be running when the next test begins.
    void cleanup() { QVERIFY(waitForScaling()); }

    void threadWithoutPageEndsAtOnce()
    {
        // With a null page the thread has nothing to work on; the test requires only that it ends
        // within five seconds.
        RegionDetectionThread thread(nullptr);
        thread.start();
        QVERIFY(thread.wait(5000));
        QVERIFY(thread.isFinished());
    }

    // The panels found on the thread replace the page's list, in reading order.
    void threadFindsPanelsInReadingOrder()
    {
        std::unique_ptr<ComicBook> book
            = makeBook({ BookFixture::threePanelPage(QSize(600, 960)) });
        ComicPage* page = comicPage(*book, 0);
        QVERIFY(page);
        RegionDetectionThread thread(page);
        thread.start();
        // Unlike QThread::wait, qWaitFor keeps the event loop turning while it polls for the end
        // of the thread.
        QVERIFY(QTest::qWaitFor([&] { return thread.isFinished(); }, WAIT_MS));
        const QList<ComicRegion> found = page->regions();
        QCOMPARE(found.size(), 3);
        // Reading order here means top to bottom first, then left to right: the first panel lies
        // above the second, and the second lies left of the third.
        QVERIFY(found.at(0).top() < found.at(1).top());
        QVERIFY(found.at(1).left() < found.at(2).left());
    }

    // Bad images give no panels and no crash.
    void threadOnUnusableImageFindsNothing_data()
    {
        QTest::addColumn<QImage>("image");
        // Two rows: a 2 by 2 image and a 300 by 400 page that is all white; each must leave the
        // region list empty.
        QTest::newRow("tiny") << BookFixture::plainImage(QSize(2, 2), Qt::white);
        QTest::newRow("blank") << BookFixture::plainImage(QSize(300, 400), Qt::white);
    }

    void threadOnUnusableImageFindsNothing()
    {
        QFETCH(QImage, image);
        std::unique_ptr<ComicBook> book = makeBook({ image });
        ComicPage* page = comicPage(*book, 0);
        QVERIFY(page);
        RegionDetectionThread thread(page);
        thread.start();
        QVERIFY(QTest::qWaitFor([&] { return thread.isFinished(); }, WAIT_MS));
        QVERIFY(page->regions().isEmpty());
    }

    // The margin maxima follow the first page and stay when another page is previewed.
    void bookLevelMarginMaxima()
    {
        // The pages differ in size, 1200 by 1920 and then 400 by 600, so the maxima show which
        // page they were taken from.
        std::unique_ptr<ComicBook> book = makeBook({ BookFixture::threePanelPage(QSize(1200, 1920)),
            BookFixture::threePanelPage(QSize(400, 600)) });
        // The dialog reads the page images, so scaling must end before it is built.
        QVERIFY(waitForScaling());
        PaneDetectionSettingsDialog dialog(book.get());
        auto* left = dialog.findChild<QSpinBox*>("spnLeftMargin");
        auto* right = dialog.findChild<QSpinBox*>("spnRightMargin");
        auto* top = dialog.findChild<QSpinBox*>("spnTopMargin");
        auto* bottom = dialog.findChild<QSpinBox*>("spnBottomMargin");
        auto* pageNumber = dialog.findChild<QSpinBox*>("spnPageNum");
        // Each maximum is half of the first page's side: 1200 / 2 = 600 for left and right, and
        // 1920 / 2 = 960 for top and bottom.
        QCOMPARE(left->maximum(), 600);
        QCOMPARE(right->maximum(), 600);
        QCOMPARE(top->maximum(), 960);
        QCOMPARE(bottom->maximum(), 960);
        // Two pages give a highest page number of 1, so the spin box counts pages from zero.
        QCOMPARE(pageNumber->maximum(), 1);
        QVERIFY(pageNumber->isEnabled());
        QVERIFY(!dialog.previewPixmap().isNull());
        // Previewing the 400 by 600 page would give 200 and 300 if the maxima followed it; they
        // stay at 600 and 960.
        pageNumber->setValue(1);
        QCOMPARE(left->maximum(), 600);
        QCOMPARE(bottom->maximum(), 960);
    }

    void bookWithoutPagesHasNoPreview()
    {
        std::unique_ptr<ComicBook> book = makeBook({});
        PaneDetectionSettingsDialog dialog(book.get());
        // With no pages there is no preview, and every margin maximum falls to zero.
        QVERIFY(dialog.previewPixmap().isNull());
        for (const char* name :
            { "spnLeftMargin", "spnRightMargin", "spnTopMargin", "spnBottomMargin" })
            QCOMPARE(dialog.findChild<QSpinBox*>(name)->maximum(), 0);
    }

    // The colour is always an opaque grey; the merge flag passes through; margins shade the
    // preview, the slider does not.
    void pageLevelAcceptAndPreview()
    {
        Comic::PaneDetectionParams params;
        params.leftMargin = 0;
        params.rightMargin = 0;
        params.topMargin = 0;
        params.bottomMargin = 0;
        params.mergeOverlapping = true;
        // The alpha of 40 lets the test check that the accepted colour comes back fully opaque.
        params.backgroundColor = QColor(10, 20, 30, 40);
        QImage image = BookFixture::plainImage(QSize(600, 720), Qt::white);
        // This constructor works on one image rather than a book, so there is no page to choose
        // and the page spin box is disabled.
        PaneDetectionSettingsDialog dialog(params, image);
        QVERIFY(!dialog.findChild<QSpinBox*>("spnPageNum")->isEnabled());
        const QImage before = dialog.previewPixmap().toImage();
        const QImage white = BookFixture::plainImage(before.size(), Qt::white);
        // With all margins at zero the preview must match plain white within a tolerance of 2.
        STORIOLA_COMPARE_IMAGES(before, white, 2);

        // Moving the slider to 200 sets the label to the grey (200, 200, 200) and leaves the
        // preview exactly as it was.
        dialog.findChild<QSlider*>("hsliderBgColor")->setValue(200);
        QCOMPARE(dialog.previewPixmap().toImage(), before);
        QCOMPARE(dialog.findChild<QLabel*>("lblBgColorSelected")->palette().window().color(),
            QColor(200, 200, 200));
        dialog.findChild<QSpinBox*>("spnLeftMargin")->setValue(100);
        const QImage shaded = dialog.previewPixmap().toImage();
        QVERIFY(shaded != before);
        // 100 of 600 pixels is 50 of the preview's 300.
        bool anyDark = false;
        // Column 40 lies inside the 50-pixel shaded strip; a black pixel in any of the top four
        // rows is enough.
        for (int y = 0; y < 4; ++y)
            anyDark = anyDark || shaded.pixelColor(40, y) == QColor(Qt::black);
        QVERIFY(anyDark);
        // Everything to the right of x 50 must still match plain white.
        const QRect unshaded(50, 0, shaded.width() - 50, shaded.height());
        STORIOLA_COMPARE_IMAGES(shaded.copy(unshaded), white.copy(unshaded), 2);

        dialog.accept();
        const Comic::PaneDetectionParams result = dialog.getDetectionParams();
        QCOMPARE(result.backgroundColor, QColor(200, 200, 200, 255));
        QCOMPARE(result.leftMargin, 100);
        QVERIFY(result.mergeOverlapping);
    }

    // Margins beyond the limits of the shown image are shown and kept as they are.
    void okWithoutChangeKeepsStoredMargins_data()
    {
        QTest::addColumn<bool>("bookLevel");
        QTest::newRow("book level, margins beyond the first page") << true;
        QTest::newRow("page level, unreadable image") << false;
    }

    void okWithoutChangeKeepsStoredMargins()
    {
        QFETCH(bool, bookLevel);
        Comic::PaneDetectionParams stored;
        // At book level the left margin of 250 and the top margin of 400 exceed the 400 by 600
        // page's halves, 200 and 300, while right and bottom stay inside them.
        stored.leftMargin = bookLevel ? 250 : 40;
        stored.rightMargin = bookLevel ? 20 : 30;
        stored.bottomMargin = bookLevel ? 10 : 20;
        stored.topMargin = bookLevel ? 400 : 10;
        const auto margins = [](const Comic::PaneDetectionParams& params) {
            return QList<int> { params.leftMargin, params.rightMargin, params.topMargin,
                params.bottomMargin };
        };
        std::unique_ptr<ComicBook> book;
        Comic::PaneDetectionParams result;
        if (bookLevel) {
            book = makeBook({ BookFixture::threePanelPage(QSize(400, 600)) });
            QVERIFY(waitForScaling());
            book->setPaneDetectionParams(stored);
            PaneDetectionSettingsDialog dialog(book.get());
            // The spin boxes show the stored 250 and 400 even though they are above the limits
            // taken from the image.
            QCOMPARE(dialog.findChild<QSpinBox*>("spnLeftMargin")->value(), 250);
            QCOMPARE(dialog.findChild<QSpinBox*>("spnTopMargin")->value(), 400);
            // Below the stored value the image's own limit still applies.
            QCOMPARE(dialog.findChild<QSpinBox*>("spnRightMargin")->maximum(), 200);
            dialog.accept();
            result = book->getPaneDetectionParams();
            // Accepting at book level also writes the margins to the page, and they arrive
            // unchanged.
            QCOMPARE(margins(comicPage(*book, 0)->getPaneDetectionParams()), margins(stored));
        } else {
            // A default-constructed QImage is null, so the dialog has no image to take limits
            // from.
            QImage unreadable;
            PaneDetectionSettingsDialog dialog(stored, unreadable);
            dialog.accept();
            result = dialog.getDetectionParams();
        }
        QCOMPARE(margins(result), margins(stored));
    }

    void bookLevelAcceptLeavesOverridingPages()
    {
        std::unique_ptr<ComicBook> book = makeBook({ BookFixture::threePanelPage(QSize(600, 800)),
            BookFixture::threePanelPage(QSize(600, 800)) });
        QVERIFY(waitForScaling());
        // Starts from the page's current parameters, so only the override flag and the left margin
        // differ from the book's values.
        Comic::PaneDetectionParams own = comicPage(*book, 1)->getPaneDetectionParams();
        own.overrideBookSetting = true;
        own.leftMargin = 7;
        comicPage(*book, 1)->setPaneDetectionParams(own);

        PaneDetectionSettingsDialog dialog(book.get());
        dialog.findChild<QSpinBox*>("spnLeftMargin")->setValue(42);
        dialog.accept();
        QCOMPARE(book->getPaneDetectionParams().leftMargin, 42);
        QCOMPARE(comicPage(*book, 0)->getPaneDetectionParams().leftMargin, 42);
        // The page that overrides the book setting keeps its own 7, while the other page takes the
        // book's 42.
        QCOMPARE(comicPage(*book, 1)->getPaneDetectionParams().leftMargin, 7);
    }
};

STORIOLA_TEST(PaneDetectionTest)
#include "tst_panedetection.moc"
