/*
 * Tests the image fitting rules and the background preparation of a book's images, using fixture
 * books and their elements. ImageFittingTest calls the static helpers on ImageElement directly:
 * the byte limits, fitToGuideline, and thumbnail writing. ImagePreparationTest sets an element's
 * scaling task and then polls the shared ScaleImageThread until the element reports that it is
 * scaled. BlockingSource lets a test hold the worker on one element while others wait in the
 * queue. Each test ends by waiting for the worker to go idle, so no job carries over into the next
 * test.
 */
#include "BookFixture.h"
#include "common/BlockingSource.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/QFileUtils.h"
#include "model/ImageElement.h"
#include "model/ScaleImageThread.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Velbin;
using namespace BookFixture;

namespace {

// Upper bound in milliseconds for each polled wait. The tests pass as soon as their condition
// holds, so this only limits how long a hung worker can stall them.
const int WAIT_MS = 20000;

// Reads only the image header through QImageReader, so sizes are checked without decoding the
// pixels.
QSize sizeOf(const QString& path)
{
    return QImageReader(path).size();
}

} // namespace

class ImageFittingTest : public QObject
{
    Q_OBJECT

private slots:
    void limits()
    {
        // 4194304 is 4 * 1024 * 1024 and 819200 is 800 * 1024. Only non-kids books without the
        // true flag get the smaller limit.
        QCOMPARE(ImageElement::getMaxImageAllowableSize(KIDS_BOOK, false), qint64(4194304));
        QCOMPARE(ImageElement::getMaxImageAllowableSize(COMIC_BOOK, true), qint64(4194304));
        QCOMPARE(ImageElement::getMaxImageAllowableSize(COMIC_BOOK, false), qint64(819200));
        QCOMPARE(ImageElement::getMaxImageAllowableSize(MANGA_BOOK, false), qint64(819200));
    }

    void fitting_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("fitting");
        QTest::addColumn<QSize>("expected");
        // Holds the enum as an int, because the data column and the compared result are plain
        // ints.
        const auto reduced = int(ImageElement::Fitting::Reduced);
        // 1600x2400 is over the limit. A 1200x1920 box gives factors of 0.75 by width and 0.8 by
        // height. The smaller factor wins, giving 1200x1800.
        QTest::newRow("reduced into 1200x1920") << QSize(1600, 2400) << qint64(1500000)
                                                << qint64(819200) << reduced << QSize(1200, 1800);
        // With the larger limit, the long side is taken to 1920. 3600 * (1920/3600) = 1920 and
        // 2400 * 0.5333 = 1280, rather than the 1200x1800 that the box would give.
        QTest::newRow("reduced, then long side") << QSize(2400, 3600) << qint64(10000000)
                                                 << qint64(4194304) << reduced << QSize(1280, 1920);
        QTest::newRow("wide reduced into 1200x1920")
            << QSize(3000, 2000) << qint64(5000000) << qint64(819200) << reduced
            << QSize(1200, 800);
        // The file is under the limit but 2400 is wider than 1920, so the image is still reduced
        // by 0.8, to 1920x800.
        QTest::newRow("too wide under the limit")
            << QSize(2400, 1000) << qint64(700000) << qint64(819200) << reduced << QSize(1920, 800);
        QTest::newRow("meets the guideline")
            << QSize(1000, 1500) << qint64(500000) << qint64(819200)
            << int(ImageElement::Fitting::Unchanged) << QSize(1000, 1500);
        // A file size equal to the limit counts as within it.
        QTest::newRow("exactly the limit")
            << QSize(1000, 1500) << qint64(819200) << qint64(819200)
            << int(ImageElement::Fitting::Unchanged) << QSize(1000, 1500);
        // Both MinimumWidth rows end with the longer side at 400. Here 500 -> 400 scales by 0.8,
        // giving 240x400. In the next row 300 -> 400 scales by 4/3, giving 400x133 with the height
        // truncated.
        QTest::newRow("under the minimum width")
            << QSize(300, 500) << qint64(100000) << qint64(819200)
            << int(ImageElement::Fitting::MinimumWidth) << QSize(240, 400);
        QTest::newRow("small and wide grows")
            << QSize(300, 100) << qint64(1000) << qint64(819200)
            << int(ImageElement::Fitting::MinimumWidth) << QSize(400, 133);
    }

    void fitting()
    {
        QFETCH(QSize, source);
        QFETCH(qint64, fileSize);
        QFETCH(qint64, limit);
        QFETCH(int, fitting);
        QFETCH(QSize, expected);
        QImage out;
        // fitToGuideline returns which rule applied and writes the resulting image into out. In
        // the Unchanged rows that image keeps its source size.
        const auto result = ImageElement::fitToGuideline(plainImage(source), fileSize, limit, out);
        QCOMPARE(int(result), fitting);
        QCOMPARE(out.size(), expected);
    }

    void thumbnails()
    {
        QTemporaryDir dir;
        const QString large = dir.filePath("large.png");
        QVERIFY(ImageElement::createImageThumbVersion(plainImage(QSize(2000, 1000)), large));
        // The thumbnail name puts _thumb before the extension. A 2000x1000 source is halved to
        // 1000x500, while a 300x200 source is kept at its own size.
        QCOMPARE(sizeOf(dir.filePath("large_thumb.png")), QSize(1000, 500));
        const QString small = dir.filePath("small.page.jpg");
        QVERIFY(ImageElement::createImageThumbVersion(plainImage(QSize(300, 200)), small));
        // Only the last extension is split off, so small.page.jpg gets small.page_thumb.jpg.
        QCOMPARE(sizeOf(dir.filePath("small.page_thumb.jpg")), QSize(300, 200));
        LogCapture log;
        // The parent folder does not exist, so the save fails, returns false and logs an error.
        QVERIFY(!ImageElement::createImageThumbVersion(
            plainImage(QSize(30, 20)), dir.filePath("missing/x.png")));
        QVERIFY(log.contains("ERROR", "Failed to save scaled thumb image"));
        // A thumbnail name that is a link out of the image's folder is not written through.
        QVERIFY(QDir(dir.path()).mkpath("book"));
        QVERIFY(QFile::link(dir.filePath("stolen.png"), dir.filePath("book/p_thumb.png")));
        QVERIFY(!ImageElement::createImageThumbVersion(
            plainImage(QSize(30, 20)), dir.filePath("book/p.png")));
        // Besides returning false, nothing may be created at the link's target.
        QVERIFY(!QFileInfo::exists(dir.filePath("stolen.png")));
    }
};

class ImagePreparationTest : public QObject
{
    Q_OBJECT

private:
    // Shared root for every test in this class. Each test gets its own subfolder through
    // freshFolder.
    QTemporaryDir m_dir;
    // Incremented by freshFolder, so book folders are named book1, book2 and so on.
    // preparedImageAndItsResults also reuses it in its input file name, which keeps the data rows
    // apart.
    int m_case = 0;

    QString freshFolder() { return m_dir.filePath(QStringLiteral("book%1").arg(++m_case)); }

    // isScaled is also true after a failed preparation, since the failure tests wait on it and
    // then expect SCALE_FAILED.
    static bool waitUntilScaled(const ImageElement& element)
    {
        return QTest::qWaitFor([&element] { return element.isScaled(); }, WAIT_MS);
    }

    static void waitForIdleWorker()
    {
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

private slots:
    // Runs after every test function, so a job still queued or in work cannot run into the next
    // test's book.
    void cleanup() { waitForIdleWorker(); }

    void preparedImageAndItsResults_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("display");
        // Layout 1 is a single page and 2 is a spread. The image column is the written file's
        // size, and the display column is the size used for showing it.
        QTest::newRow("too wide") << 1 << QSize(2400, 1000) << QRect() << QSize(1920, 800)
                                  << QSize(1920, 800);
        // The book's original width is 2400, so a spread page gets half of it. The display width
        // is capped at 1200 while the written image keeps 1500x1500.
        QTest::newRow("spread halves the width")
            << 2 << QSize(1500, 1500) << QRect() << QSize(1500, 1500) << QSize(1200, 1200);
        QTest::newRow("single page keeps it")
            << 1 << QSize(1500, 1500) << QRect() << QSize(1500, 1500) << QSize(1500, 1500);
        // The clip rectangle is cut out before any fitting, so the 500x600 region becomes the
        // whole image.
        QTest::newRow("clip cuts first") << 1 << QSize(1500, 1500) << QRect(10, 10, 500, 600)
                                         << QSize(500, 600) << QSize(500, 600);
    }

    void preparedImageAndItsResults()
    {
        QFETCH(int, layout);
        QFETCH(QSize, source);
        QFETCH(QRect, clip);
        QFETCH(QSize, image);
        QFETCH(QSize, display);
        BookMetadata record = metadata();
        record.originalWidth = 2400;
        record.originalHeight = 1920;
        record.layoutType = LayoutType(layout);
        TestBook book(freshFolder(), record);
        int changes = 0;
        // The connection is queued, so the emissions are only counted as the event loop runs
        // inside the qWaitFor calls below.
        connect(
            &book, &FixedLayoutBook::valuesChanged, this, [&changes] { ++changes; },
            Qt::QueuedConnection);
        const QString input = m_dir.filePath(QStringLiteral("in%1.png").arg(m_case));
        QVERIFY(writeImage(input, plainImage(source)));

        ImageElement element(&book);
        element.m_imagePath = book.getImagesPath() + "/p1-in.png";
        element.m_isEmpty = false;
        // The two comparisons that follow show that giving the element a task also stores the
        // task's input path and clip rectangle on the element.
        element.m_scalingTask = ScalingTask(input, clip, &element, nullptr);
        QCOMPARE(element.m_inputImage, input);
        QCOMPARE(element.m_clipRect, clip);
        QVERIFY(waitUntilScaled(element));
        QCOMPARE(element.scalingState(), int(ImageElement::SCALED));
        QCOMPARE(element.m_imageSize, image);
        QCOMPARE(sizeOf(element.m_imagePath), image);
        // The recorded file size must match the bytes actually written, not an estimate.
        QCOMPARE(element.m_imageFileSize, QFileInfo(element.m_imagePath).size());
        QCOMPARE(element.m_displayImageSize, display);
        // A thumbnail is written next to the prepared image, with the same _thumb naming as above.
        QVERIFY(QFileInfo::exists(book.getImagesPath() + "/p1-in_thumb.png"));
        // A successful preparation emits valuesChanged exactly four times. The test waits for that
        // count rather than reading it once.
        QVERIFY(QTest::qWaitFor([&changes] { return changes == 4; }, WAIT_MS));
        QVERIFY(book.isSaveEnabled());
        // Building also needs a page, so it is checked only after one is appended.
        book.appendPage(new TestPage("Page-1", &book));
        QVERIFY(book.isBuildEnabled());
    }

    void undecodableSourceFails()
    {
        TestBook book(freshFolder(), metadata());
        int changes = 0;
        connect(
            &book, &FixedLayoutBook::valuesChanged, this, [&changes] { ++changes; },
            Qt::QueuedConnection);
        QStringList console;
        const QString input = m_dir.filePath("broken.png");
        // The file exists but holds text, so loading it fails rather than the path being missing.
        QVERIFY(writeFile(input, "no image here"));
        ImageElement element(&book);
        connect(
            &element, &Element::emitConsoleMessage, this,
            [&console](const QString& line) { console << line; }, Qt::QueuedConnection);
        element.m_imagePath = book.getImagesPath() + "/broken.png";
        element.m_scalingTask = ScalingTask(input, QRect(), &element, nullptr);
        QVERIFY(waitUntilScaled(element));
        QCOMPARE(element.scalingState(), int(ImageElement::SCALE_FAILED));
        // The message arrives through a queued connection, so the comparison is retried until it
        // appears.
        QTRY_COMPARE(console, QStringList { "Failed loading " + input });
        // A failed load changes no book values, and saving stays possible.
        QCOMPARE(changes, 0);
        QVERIFY(book.isSaveEnabled());
        QVERIFY(!QFileInfo::exists(element.m_imagePath));
    }

    void failedSaveReleasesTheCounters()
    {
        TestBook book(freshFolder(), metadata());
        const QString input = m_dir.filePath("fine.png");
        QVERIFY(writeImage(input, plainImage(QSize(600, 600))));
        ImageElement element(&book);
        // The source decodes, but the target folder does not exist, so the failure happens only
        // when the result is written.
        element.m_imagePath = book.getImagesPath() + "/no-such-folder/fine.png";
        element.m_scalingTask = ScalingTask(input, QRect(), &element, nullptr);
        QVERIFY(waitUntilScaled(element));
        QCOMPARE(element.scalingState(), int(ImageElement::SCALE_FAILED));
        // Even on this late failure the book must end up able to save again. QTRY allows that to
        // happen after the state change.
        QTRY_VERIFY(book.isSaveEnabled());
    }

    void elementQueuedTwiceIsPreparedOnce()
    {
        TestBook book(freshFolder(), metadata());
        BlockingSource blocker(m_dir.filePath("pipe1.png"));
        QVERIFY(blocker.isValid());
        ImageElement first(&book);
        first.m_imagePath = book.getImagesPath() + "/first.png";
        ImageElement twice(&book);
        twice.m_imagePath = book.getImagesPath() + "/twice.png";
        const QString input = m_dir.filePath("twice.png");
        QVERIFY(writeImage(input, plainImage(QSize(600, 600))));

        LogCapture log;
        // The blocking source keeps the worker busy with first, so the task given to twice below
        // waits in the queue.
        first.m_scalingTask = ScalingTask(blocker.path(), QRect(), &first, nullptr);
        QVERIFY(QTest::qWaitFor([&first] { return first.isScaling(); }, WAIT_MS));
        // A temporary task for twice is built and destroyed right away. The later checks show that
        // its stale path is never loaded.
        ScalingTask(m_dir.filePath("stale.png"), QRect(), &twice, nullptr);
        twice.m_scalingTask = ScalingTask(input, QRect(), &twice, nullptr);
        blocker.feedLater(pngBytes(plainImage(QSize(500, 500))), 0);
        QVERIFY(waitUntilScaled(first));
        QVERIFY(waitUntilScaled(twice));
        waitForIdleWorker();
        QCOMPARE(first.scalingState(), int(ImageElement::SCALED));
        QCOMPARE(twice.scalingState(), int(ImageElement::SCALED));
        // Only two loads are logged, one for first and one for twice, and twice's output comes
        // from the 600x600 input rather than the stale one.
        QCOMPARE(log.count("INFO", "Loading the image"), 2);
        QCOMPARE(sizeOf(twice.m_imagePath), QSize(600, 600));
    }

    void closingABookDuringPreparation()
    {
        auto book = std::make_unique<TestBook>(freshFolder(), metadata());
        BlockingSource blocker(m_dir.filePath("pipe2.png"));
        QVERIFY(blocker.isValid());
        const QString input = m_dir.filePath("queued.png");
        QVERIFY(writeImage(input, plainImage(QSize(600, 600))));
        // Elements live with their book, as they do under its pages.
        auto* inWork = new ImageElement(book.get(), book.get());
        inWork->m_imagePath = book->getImagesPath() + "/in-work.png";
        QList<ImageElement*> queued;
        for (int i = 0; i < 3; ++i) {
            auto* element = new ImageElement(book.get(), book.get());
            element->m_imagePath = book->getImagesPath() + QStringLiteral("/q%1.png").arg(i);
            queued << element;
        }

        LogCapture log;
        inWork->m_scalingTask = ScalingTask(blocker.path(), QRect(), inWork, nullptr);
        QVERIFY(QTest::qWaitFor([inWork] { return inWork->isScaling(); }, WAIT_MS));
        for (ImageElement* element : queued)
            element->m_scalingTask = ScalingTask(input, QRect(), element, nullptr);
        // The worker is still held on inWork, so all three queued tasks are pending.
        QVERIFY(ScaleImageThread::isProcessing());

        // The book goes while the worker still waits for its source.
        QElapsedTimer clock;
        clock.start();
        // The source is fed 200 ms from now. Resetting the book must block until then, so the
        // elapsed time has to reach it, with 10 ms of slack.
        blocker.feedLater(pngBytes(plainImage(QSize(500, 500))), 200);
        const QString folder = book->getImagesPath();
        book.reset();
        // Closing waited for the element in work to be finished.
        QVERIFY(clock.elapsed() >= 190);
        // The element that was in work is finished and its file written, even though its book is
        // gone.
        QVERIFY(QFileInfo::exists(folder + "/in-work.png"));
        // Unblocks the source so the worker can drain and the test's final checks can run.
        blocker.release();
        waitForIdleWorker();
        // Only the element in work was loaded. The queued elements were dropped with the book and
        // wrote nothing.
        QCOMPARE(log.count("INFO", "Loading the image"), 1);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/q%1.png").arg(i)));
    }

    void deletedElementLeavesTheQueue()
    {
        TestBook book(freshFolder(), metadata());
        BlockingSource blocker(m_dir.filePath("pipe3.png"));
        QVERIFY(blocker.isValid());
        ImageElement first(&book);
        first.m_imagePath = book.getImagesPath() + "/first.png";
        const QString input = m_dir.filePath("gone.png");
        QVERIFY(writeImage(input, plainImage(QSize(600, 600))));
        LogCapture log;
        first.m_scalingTask = ScalingTask(blocker.path(), QRect(), &first, nullptr);
        QVERIFY(QTest::qWaitFor([&first] { return first.isScaling(); }, WAIT_MS));
        auto* gone = new ImageElement(&book);
        gone->m_imagePath = book.getImagesPath() + "/gone.png";
        gone->m_scalingTask = ScalingTask(input, QRect(), gone, nullptr);
        // The element is deleted while its task is still queued behind first, and its job must go
        // with it.
        delete gone;
        blocker.feedLater(pngBytes(plainImage(QSize(500, 500))), 0);
        QVERIFY(waitUntilScaled(first));
        waitForIdleWorker();
        QCOMPARE(log.count("INFO", "Loading the image"), 1);
        QVERIFY(!QFileInfo::exists(book.getImagesPath() + "/gone.png"));
    }

    void blockingNoticeCanBeSilenced()
    {
        // Clears the stored choice, so the first call is sure to show the dialog.
        QSettings().remove("dontshow.scaletask");
        QString text;
        // A zero-delay timer runs inside the modal dialog's own event loop. It reads the label
        // named text, ticks isDontShow and accepts, so showActionBlockDialog returns.
        QTimer::singleShot(0, this, [&text] {
            auto* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            text = dialog->findChild<QLabel*>("text")->text();
            dialog->findChild<QCheckBox*>("isDontShow")->setChecked(true);
            qobject_cast<QDialog*>(dialog)->accept();
        });
        ScaleImageThread::showActionBlockDialog();
        QVERIFY2(
            text.contains("Please wait. An image is still being processed."), qPrintable(text));
        // Ticking the box stores the choice under the same key that was cleared above.
        QVERIFY(QSettings().value("dontshow.scaletask").toBool());

        bool shown = false;
        QTimer::singleShot(0, this, [&shown] {
            if (auto* dialog = QApplication::activeModalWidget()) {
                shown = true;
                qobject_cast<QDialog*>(dialog)->accept();
            }
        });
        // With the choice stored, no dialog should open. The short wait lets the queued timer fire
        // and find no modal widget, so shown stays false.
        ScaleImageThread::showActionBlockDialog();
        QTest::qWait(50);
        QVERIFY(!shown);
    }
};

STORIOLA_TEST(ImageFittingTest)
STORIOLA_TEST(ImagePreparationTest)

#include "tst_imagepreparation.moc"
