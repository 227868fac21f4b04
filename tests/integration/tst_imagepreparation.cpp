/*
 * Integration tests for image preparation. The static fitting and thumbnail functions of
 * ImageElement are tested on their own; the rest goes through the ScaleImageThread worker, which
 * decodes a source, fits it to the book's guideline and writes the page picture and its thumbnail.
 * Many tests first start the worker on a BlockingSource so that it stays on one decode while the
 * test queues more work, deletes elements or books, or changes metadata, and then let it go.
 * Results are read from element states, files on disk, captured log lines and counted signals.
 * cleanup() waits for the worker to go idle, so no test starts while an earlier test's work is
 * still running.
 */
#include "KidsFixture.h"
#include "common/BlockingSource.h"
#include "common/DialogAnswerer.h"
#include "common/ImageComparison.h"
#include "common/LogCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/ImageUtils.h"
#include "foundation/QFileUtils.h"
#include "layout/KidsBookPageLayout.h"
#include "model/BookFixture.h"
#include "model/HeldThumbnailFile.h"
#include "model/ImageElement.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "model/UnsavedPictures.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <memory>
#include <mutex>

using namespace Velbin;
using namespace BookFixture;

namespace {

// Upper bound in milliseconds for every wait on the worker. A preparation that hangs makes the
// test fail, not stall.
const int WAIT_MS = 20000;

// Reads only the size from the file's header through QImageReader, without decoding the pixels. It
// returns an invalid QSize when the file is missing or unreadable, so comparing against a real
// size also checks that the file exists.
QSize sizeOf(const QString& path)
{
    return QImageReader(path).size();
}

// Four quarters of four colours: red, green above; blue, yellow below.
QImage quarters(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    // Integer halving gives any odd extra column or row to the right or lower quarters. For
    // example, a width of 5 gives 2 columns on the left and 3 on the right. For 2000 x 1000 each
    // quarter is 1000 x 500.
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    QPainter painter(&image);
    painter.fillRect(0, 0, w, h, Qt::red);
    painter.fillRect(w, 0, size.width() - w, h, Qt::green);
    painter.fillRect(0, h, w, size.height() - h, Qt::blue);
    painter.fillRect(w, h, size.width() - w, size.height() - h, Qt::yellow);
    return image;
}

} // namespace

// Tests the static size rules and the thumbnail writer of ImageElement directly. No book and no
// worker thread are involved.
class ImageFittingTest : public QObject
{
    Q_OBJECT

private slots:
    // Pins the byte limits per book kind and per flag. KIDS_BOOK gets the larger value even with
    // the flag false, while the comic and manga books get it only with the flag true.
    void limits()
    {
        QCOMPARE(ImageElement::getMaxImageAllowableSize(KIDS_BOOK, false), qint64(4194304));
        QCOMPARE(ImageElement::getMaxImageAllowableSize(COMIC_BOOK, true), qint64(4194304));
        QCOMPARE(ImageElement::getMaxImageAllowableSize(COMIC_BOOK, false), qint64(819200));
        QCOMPARE(ImageElement::getMaxImageAllowableSize(MANGA_BOOK, false), qint64(819200));
    }

    // Each row gives a source size and file size, a byte limit, and the Fitting result and output
    // size that fitToGuideline must produce.
    void fitting_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("fitting");
        QTest::addColumn<QSize>("expected");
        const auto reduced = int(ImageElement::Fitting::Reduced);
        // The file is over the limit, so it is reduced. 1600 wide scaled by 1200/1600 = 0.75 gives
        // 1200 x 1800, and 1800 still fits under 1920.
        QTest::newRow("reduced into 1200x1920") << QSize(1600, 2400) << qint64(1500000)
                                                << qint64(819200) << reduced << QSize(1200, 1800);
        // The file is over the larger limit. 3600 scaled by 1920/3600 gives 1280 x 1920, so the
        // long side ends at 1920 instead of the width at 1200.
        QTest::newRow("reduced, then long side") << QSize(2400, 3600) << qint64(10000000)
                                                 << qint64(4194304) << reduced << QSize(1280, 1920);
        // A wide source scaled by 1200/3000 = 0.4 gives 1200 x 800. The width decides, because the
        // height is already far below 1920.
        QTest::newRow("wide reduced into 1200x1920")
            << QSize(3000, 2000) << qint64(5000000) << qint64(819200) << reduced
            << QSize(1200, 800);
        // The file size is under the limit, but the result is still Reduced. 2400 scaled by 0.8
        // gives 1920 x 800, so width over 1920 is reduced whatever the byte size.
        QTest::newRow("too wide under the limit")
            << QSize(2400, 1000) << qint64(700000) << qint64(819200) << reduced << QSize(1920, 800);
        QTest::newRow("meets the guideline")
            << QSize(1000, 1500) << qint64(500000) << qint64(819200)
            << int(ImageElement::Fitting::Unchanged) << QSize(1000, 1500);
        // A file size equal to the limit counts as within it, and the image is left Unchanged.
        QTest::newRow("exactly the limit")
            << QSize(1000, 1500) << qint64(819200) << qint64(819200)
            << int(ImageElement::Fitting::Unchanged) << QSize(1000, 1500);
        // In both MinimumWidth rows the longer side comes out at 400. 500 becomes 400, giving 240
        // wide (a shrink). 300 becomes 400, giving 100 x 4/3 = 133 tall (a growth).
        QTest::newRow("under the minimum width")
            << QSize(300, 500) << qint64(100000) << qint64(819200)
            << int(ImageElement::Fitting::MinimumWidth) << QSize(240, 400);
        QTest::newRow("small and wide grows")
            << QSize(300, 100) << qint64(1000) << qint64(819200)
            << int(ImageElement::Fitting::MinimumWidth) << QSize(400, 133);
    }

    // Runs fitToGuideline on a plain image of the row's size. It checks both the returned Fitting,
    // compared as int, and the size written into out.
    void fitting()
    {
        QFETCH(QSize, source);
        QFETCH(qint64, fileSize);
        QFETCH(qint64, limit);
        QFETCH(int, fitting);
        QFETCH(QSize, expected);
        // Starts as a null image. The result size is read only from what fitToGuideline writes
        // into it.
        QImage out;
        const auto result = ImageElement::fitToGuideline(plainImage(source), fileSize, limit, out);
        QCOMPARE(int(result), fitting);
        QCOMPARE(out.size(), expected);
    }

    // Covers the thumbnail size, the name derived from the image path, the pixel content, a failed
    // save, and a thumbnail name that is a symbolic link.
    void thumbnails()
    {
        QTemporaryDir dir;
        const QString large = dir.filePath("large.png");
        QVERIFY(ImageElement::createImageThumbVersion(quarters(QSize(2000, 1000)), large));
        // The thumbnail name puts "_thumb" before the extension. A 2000 x 1000 image comes out
        // halved at 1000 x 500.
        QCOMPARE(sizeOf(dir.filePath("large_thumb.png")), QSize(1000, 500));
        // Halved whole: the quarters stay where they were, each of its one colour.
        STORIOLA_COMPARE_IMAGES(
            QImage(dir.filePath("large_thumb.png")), quarters(QSize(1000, 500)), 2);
        // With two dots in the name, "_thumb" goes before the last extension only. The 300 x 200
        // image keeps its size.
        const QString small = dir.filePath("small.page.jpg");
        QVERIFY(ImageElement::createImageThumbVersion(plainImage(QSize(300, 200)), small));
        QCOMPARE(sizeOf(dir.filePath("small.page_thumb.jpg")), QSize(300, 200));
        // JPEG is lossy, so the tolerance is looser here (8) than for the PNG above (2).
        STORIOLA_COMPARE_IMAGES(
            QImage(dir.filePath("small.page_thumb.jpg")), plainImage(QSize(300, 200)), 8);
        // The capture must exist before the failing call, so the error line it logs is recorded.
        LogCapture log;
        QVERIFY(!ImageElement::createImageThumbVersion(
            plainImage(QSize(30, 20)), dir.filePath("missing/x.png")));
        QVERIFY(log.contains("ERROR", "Failed to save scaled thumb image"));
        // A thumbnail name that is a link out of the image's folder is not written through.
        QVERIFY(QDir(dir.path()).mkpath("book"));
        // The link's target does not exist, so any write through the link would create stolen.png.
        // Its absence afterwards is what the check relies on.
        QVERIFY(QFile::link(dir.filePath("stolen.png"), dir.filePath("book/p_thumb.png")));
        QVERIFY(!ImageElement::createImageThumbVersion(
            plainImage(QSize(30, 20)), dir.filePath("book/p.png")));
        QVERIFY(!QFileInfo::exists(dir.filePath("stolen.png")));
    }
};

// Tests the background preparation through elements, layouts and books. All rows share one
// temporary folder, and every test leaves the shared worker idle for the next.
class ImagePreparationTest : public QObject
{
    Q_OBJECT

private:
    // Lives for the whole test object. Each test takes a new subfolder from it through
    // freshFolder.
    QTemporaryDir m_dir;
    // Incremented to give input files names never used before in m_dir. Data rows and later tests
    // therefore never read a file left by an earlier one.
    int m_case = 0;

    // Bounded wait on the element's own waitUntilScaled. It returns false if no final state
    // arrives within WAIT_MS.
    static bool waitUntilScaled(const ImageElement& element)
    {
        return element.waitUntilScaled(WAIT_MS);
    }

    // Polls the worker's processing flag until it clears. The QVERIFY only returns from this
    // helper, but it still records the failure on the running test.
    static void waitForIdleWorker()
    {
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

private slots:
    // Qt Test calls this after every test function, including each data row. Work left queued or
    // running by one test cannot then run into the next.
    void cleanup() { waitForIdleWorker(); }

    // Each row gives a layout type, a source, an optional clip, the expected written picture size,
    // and the expected display size for the book's 2400 x 1920 original.
    void preparedImageAndItsResults_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("display");
        QTest::newRow("too wide") << 1 << QSize(2400, 1000) << QRect() << QSize(1920, 800)
                                  << QSize(1920, 800);
        // With layout 2 the 1500 x 1500 picture is written as it is, but it is displayed at 1200 x
        // 1200: scaled by 0.8 to fit a 1200-wide half of 2400.
        QTest::newRow("spread halves the width")
            << 2 << QSize(1500, 1500) << QRect() << QSize(1500, 1500) << QSize(1200, 1200);
        QTest::newRow("single page keeps it")
            << 1 << QSize(1500, 1500) << QRect() << QSize(1500, 1500) << QSize(1500, 1500);
        // The clip is applied before fitting. The written picture is the 500 x 600 cut itself,
        // well within every limit.
        QTest::newRow("clip cuts first") << 1 << QSize(1500, 1500) << QRect(10, 10, 500, 600)
                                         << QSize(500, 600) << QSize(500, 600);
    }

    // Runs a full preparation through setScalingTask. It then checks the element's state, its
    // sizes against the written file, the thumbnail beside it, the book's change notifications,
    // and the save and build flags.
    void preparedImageAndItsResults()
    {
        QFETCH(int, layout);
        QFETCH(QSize, source);
        QFETCH(QRect, clip);
        QFETCH(QSize, image);
        QFETCH(QSize, display);
        BookMetadata record = metadata();
        // The original page size sets the box that displayImageSize is fitted into.
        record.originalWidth = 2400;
        record.originalHeight = 1920;
        record.layoutType = LayoutType(layout);
        TestBook book(freshFolder(m_dir), record);
        int changes = 0;
        // A queued connection delivers each valuesChanged through the event loop. The count
        // therefore grows only while the test waits with qWaitFor.
        connect(
            &book, &FixedLayoutBook::valuesChanged, this, [&changes] { ++changes; },
            Qt::QueuedConnection);
        const QString input = m_dir.filePath(QStringLiteral("in%1.png").arg(++m_case));
        QVERIFY(writeImage(input, plainImage(source)));

        ImageElement element(&book);
        element.setImagePath(book.getImagesPath() + "/p1-in.png");
        // Set directly so the element is treated as holding a picture.
        element.m_isEmpty = false;
        element.setScalingTask(ScalingTask(input, clip, &element, nullptr));
        QCOMPARE(element.inputImage(), input);
        QCOMPARE(element.clipRect(), clip);
        QVERIFY(waitUntilScaled(element));
        QCOMPARE(element.scalingState(), int(ImageElement::SCALED));
        QCOMPARE(element.imageSize(), image);
        QCOMPARE(sizeOf(element.imagePath()), image);
        QCOMPARE(element.imageFileSize(), QFileInfo(element.imagePath()).size());
        QCOMPARE(element.displayImageSize(), display);
        QVERIFY(QFileInfo::exists(book.getImagesPath() + "/p1-in_thumb.png"));
        // The test expects exactly four valueChanged notifications for one successful preparation.
        // qWaitFor keeps the event loop turning so the queued ones are delivered.
        QVERIFY(QTest::qWaitFor([&changes] { return changes == 4; }, WAIT_MS));
        QVERIFY(book.isSaveEnabled());
        // Build is checked only once the book has a page. The page is parented to the book.
        book.appendPage(new TestPage("Page-1", &book));
        QVERIFY(book.isBuildEnabled());
    }

    // A source that cannot be decoded must end in SCALE_FAILED with one console line. The book
    // hears no change, save stays enabled, and no picture is written.
    void undecodableSourceFails()
    {
        TestBook book(freshFolder(m_dir), metadata());
        int changes = 0;
        connect(
            &book, &FixedLayoutBook::valuesChanged, this, [&changes] { ++changes; },
            Qt::QueuedConnection);
        QStringList console;
        const QString input = m_dir.filePath("broken.png");
        // A PNG name with text content, so the failure comes from decoding, not from a missing
        // file.
        QVERIFY(writeFile(input, "no image here"));
        ImageElement element(&book);
        connect(
            &element, &Element::emitConsoleMessage, this,
            [&console](const QString& line) { console << line; }, Qt::QueuedConnection);
        element.setImagePath(book.getImagesPath() + "/broken.png");
        element.setScalingTask(ScalingTask(input, QRect(), &element, nullptr));
        QVERIFY(waitUntilScaled(element));
        QCOMPARE(element.scalingState(), int(ImageElement::SCALE_FAILED));
        QTRY_COMPARE(console, QStringList { "Failed loading " + input });
        // Checked after QTRY_COMPARE has turned the event loop, so any queued valueChanged would
        // already have been counted.
        QCOMPARE(changes, 0);
        QVERIFY(book.isSaveEnabled());
        QVERIFY(!QFileInfo::exists(element.imagePath()));
    }

    // Whatever the path that brings it, a picture beyond the pixel limit is never decoded; the
    // book tells the author, as it tells of the other pictures it does not take.
    void oversizeSourceIsRefusedUnread()
    {
        // Uses the common test book, whose console messages are what the author would see.
        TestBook book(freshFolder(m_dir), metadata());
        const QString input = m_dir.filePath("huge.jpg");
        // The JPEG header states 30000 x 30000, which is 900 million pixels and far above the 100
        // million of the expected message.
        QVERIFY(writeFile(input, jpegClaiming(QSize(30000, 30000))));
        QStringList console;
        ImageElement element(&book);
        connect(
            &book, &FixedLayoutBook::emitConsoleMessage, this,
            [&console](const QString& line) { console << line; }, Qt::QueuedConnection);
        element.setImagePath(book.getImagesPath() + "/huge.jpg");
        QAtomicInt decodes;
        // Counts every decode ImageUtils makes while the element is prepared. The previous
        // observer is kept to be put back.
        const auto previous = ImageUtils::setDecodeObserver(
            [&decodes](const QString&) { decodes.fetchAndAddRelaxed(1); });
        element.setScalingTask(ScalingTask(input, QRect(), &element, nullptr));
        QVERIFY(waitUntilScaled(element));
        // Restored before any check can return early, so the observer holding a reference to the
        // local counter never outlives this function.
        ImageUtils::setDecodeObserver(previous);
        QCOMPARE(element.scalingState(), int(ImageElement::SCALE_FAILED));
        // A refused picture is not reported as unreadable: the two failures are told apart.
        QVERIFY(!element.isSourceUnreadable());
        QCOMPARE(decodes.loadRelaxed(), 0);
        QTRY_COMPARE(console,
            QStringList { input
                + " has more than 100 million pixels and is not taken as a page "
                  "image" });
        QVERIFY(book.isSaveEnabled());
    }

    // A JPEG cut to half its bytes must fail with a console line and a logged ERROR, and must
    // leave no picture at the destination.
    void damagedSourceFails()
    {
        TestBook book(freshFolder(m_dir), metadata());
        const QString input = m_dir.filePath("cut.jpg");
        QVERIFY(writeImage(input, plainImage(QSize(600, 800))));
        const QByteArray whole = readFile(input);
        // Keeps the valid header and drops the rest, so the failure shows up during decoding.
        QVERIFY(writeFile(input, whole.left(whole.size() / 2)));
        QStringList console;
        ImageElement element(&book);
        // Auto connection. QTRY_COMPARE below turns the event loop in case the message arrives as
        // a queued call from the worker.
        connect(&element, &Element::emitConsoleMessage, this,
            [&console](const QString& line) { console << line; });
        element.setImagePath(book.getImagesPath() + "/cut.jpg");
        LogCapture log;
        element.setScalingTask(ScalingTask(input, QRect(), &element, nullptr));
        QVERIFY(waitUntilScaled(element));
        QCOMPARE(element.scalingState(), int(ImageElement::SCALE_FAILED));
        QTRY_COMPARE(console, QStringList { "Failed loading " + input });
        QVERIFY(log.contains("ERROR", "Image " + input + " is cut short or damaged"));
        QVERIFY(!QFileInfo::exists(element.imagePath()));
    }

    // The source is fine, but the destination folder does not exist, so writing fails. The book's
    // save must come back anyway, once the failed job has given back what it took.
    void failedSaveReleasesTheCounters()
    {
        TestBook book(freshFolder(m_dir), metadata());
        const QString input = m_dir.filePath("fine.png");
        QVERIFY(writeImage(input, plainImage(QSize(600, 600))));
        ImageElement element(&book);
        // The subfolder is never created, which makes the write fail after a successful decode.
        element.setImagePath(book.getImagesPath() + "/no-such-folder/fine.png");
        element.setScalingTask(ScalingTask(input, QRect(), &element, nullptr));
        QVERIFY(waitUntilScaled(element));
        QCOMPARE(element.scalingState(), int(ImageElement::SCALE_FAILED));
        // QTRY_VERIFY because save may come back only after a queued notification reaches this
        // thread.
        QTRY_VERIFY(book.isSaveEnabled());
    }

    // An element given a task while the worker is busy must be decoded once, from the task that
    // was actually set.
    void elementQueuedTwiceIsPreparedOnce()
    {
        TestBook book(freshFolder(m_dir), metadata());
        BlockingSource blocker(m_dir.filePath("held1.png"), plainImage(QSize(500, 500)));
        QVERIFY(blocker.isValid());
        ImageElement first(&book);
        first.setImagePath(book.getImagesPath() + "/first.png");
        ImageElement twice(&book);
        twice.setImagePath(book.getImagesPath() + "/twice.png");
        const QString input = m_dir.filePath("twice.png");
        QVERIFY(writeImage(input, plainImage(QSize(600, 600))));

        LogCapture log;
        first.setScalingTask(ScalingTask(blocker.path(), QRect(), &first, nullptr));
        // Waits until the worker has begun on the blocking source, so the next tasks are queued
        // behind it.
        QVERIFY(QTest::qWaitFor([&first] { return first.isScaling(); }, WAIT_MS));
        // A temporary task for twice, made and dropped without being set. The load count below
        // shows it is never decoded.
        ScalingTask(m_dir.filePath("stale.png"), QRect(), &twice, nullptr);
        twice.setScalingTask(ScalingTask(input, QRect(), &twice, nullptr));
        blocker.letGoLater(0);
        QVERIFY(waitUntilScaled(first));
        QVERIFY(waitUntilScaled(twice));
        waitForIdleWorker();
        QCOMPARE(first.scalingState(), int(ImageElement::SCALED));
        QCOMPARE(twice.scalingState(), int(ImageElement::SCALED));
        // Exactly two loads: the blocking source for first, and input for twice. The stale path is
        // never read.
        QCOMPARE(log.count("INFO", "Loading the image"), 2);
        QCOMPARE(sizeOf(twice.imagePath()), QSize(600, 600));
    }

    // The limits a preparation keeps are its book's when it was asked for: a change of the
    // book while the job waits in the queue is not read by the worker (it belongs to the
    // book's thread), and the next request keeps the new ones.
    void theJobKeepsTheGuidelineItWasAskedFor()
    {
        BookMetadata record = metadata();
        record.originalWidth = 2400;
        record.originalHeight = 1920;
        TestBook book(freshFolder(m_dir), record);
        ImageElement holder(&book);
        holder.setImagePath(book.getImagesPath() + "/holder.png");
        BlockingSource blocker(m_dir.filePath("held9.png"), plainImage(QSize(500, 500)));
        QVERIFY(blocker.isValid());
        holder.setScalingTask(ScalingTask(blocker.path(), QRect(), &holder, nullptr));
        // From here on the worker is held, so asked's job waits in the queue while the metadata
        // changes.
        QVERIFY(QTest::qWaitFor([&holder] { return holder.isScaling(); }, WAIT_MS));

        const QString input = m_dir.filePath(QStringLiteral("asked%1.png").arg(++m_case));
        QVERIFY(writeImage(input, plainImage(QSize(600, 960))));
        ImageElement asked(&book);
        asked.setImagePath(book.getImagesPath() + "/asked.png");
        asked.setScalingTask(ScalingTask(input, QRect(), &asked, nullptr));
        // Shrinks the original to 600 x 480 after the request but before the worker reaches it.
        record.originalWidth = 600;
        record.originalHeight = 480;
        book.setBookMetadata(record);
        blocker.letGoNow();
        QVERIFY(waitUntilScaled(asked));
        QCOMPARE(asked.scalingState(), int(ImageElement::SCALED));
        // Fits the box of 2400 x 1920 as it is; the box of 600 x 480 would halve it.
        QCOMPARE(asked.displayImageSize(), QSize(600, 960));

        // A fresh request reads the new metadata. 960 scaled by 480/960 = 0.5 gives 300 x 480.
        asked.setScalingTask(ScalingTask(input, QRect(), &asked, nullptr));
        QVERIFY(waitUntilScaled(asked));
        QCOMPARE(asked.displayImageSize(), QSize(300, 480));
    }

    // The worker takes the book's counters and gives them back on its own thread; what listens
    // to the book hears of it on the book's thread, even through a direct connection.
    void theBookTellsItsCountersOnItsOwnThread()
    {
        TestBook book(freshFolder(m_dir), metadata());
        // Guards the vector, because a direct connection would run the slot on whichever thread
        // emits.
        std::mutex heard;
        QVector<QThread*> threads;
        connect(
            &book, &FixedLayoutBook::valuesChanged, this,
            [&heard, &threads] {
                std::lock_guard<std::mutex> lock(heard);
                threads << QThread::currentThread();
            },
            Qt::DirectConnection);
        const QString input = m_dir.filePath(QStringLiteral("counted%1.png").arg(++m_case));
        QVERIFY(writeImage(input, plainImage(QSize(600, 600))));
        ImageElement element(&book);
        element.setImagePath(book.getImagesPath() + "/counted.png");
        element.setScalingTask(ScalingTask(input, QRect(), &element, nullptr));
        QVERIFY(waitUntilScaled(element));
        QCOMPARE(element.scalingState(), int(ImageElement::SCALED));
        // Waits for the four notifications one preparation gives, reading the size under the same
        // lock.
        QVERIFY(QTest::qWaitFor(
            [&heard, &threads] {
                std::lock_guard<std::mutex> lock(heard);
                return threads.size() == 4;
            },
            WAIT_MS));
        // Held to the end of the function, so the vector is not changed while it is compared.
        std::lock_guard<std::mutex> lock(heard);
        // All four emissions must come from the test's own thread, which owns the book.
        QCOMPARE(threads, QVector<QThread*>(4, QThread::currentThread()));
        QVERIFY(book.isSaveEnabled());
    }

    // Checks that every waiter sees a final state together with its results, on any thread. It
    // also checks that the GUI thread's wait handles no events, and that preparationFinished
    // reaches the GUI thread once.
    void waitersHearTheFinalStateWithItsResults()
    {
        TestBook book(freshFolder(m_dir), metadata());
        BlockingSource blocker(m_dir.filePath("held4.png"), plainImage(QSize(500, 700)));
        QVERIFY(blocker.isValid());
        ImageElement element(&book);
        element.setImagePath(book.getImagesPath() + "/waited.png");
        QList<QThread*> signalThreads;
        connect(&element, &ImageElement::preparationFinished, this,
            [&signalThreads] { signalThreads << QThread::currentThread(); });

        element.setScalingTask(ScalingTask(blocker.path(), QRect(), &element, nullptr));
        // A reader on another thread never sees the final state without its results.
        ImageElement::Snapshot seen;
        // Written by the reader thread and read only after join, which orders the two accesses.
        bool waited = false;
        bool consistent = true;
        // Captures by reference. It is joined before any of the captured locals go out of scope.
        std::thread reader([&] {
            // Watches until the worker has begun, then sleeps until it is woken.
            for (ImageElement::Snapshot now; now.scalingState == ImageElement::SCALE_NOT_STARTED;) {
                // Polls while the state is still SCALE_NOT_STARTED. A default Snapshot must start
                // in that state, or the loop body never runs.
                now = element.snapshot();
                if (now.scalingState == ImageElement::SCALED && !now.imageSize.isValid())
                    consistent = false;
            }
            // The reader's wait runs on a thread other than the GUI thread. Together with the main
            // wait below, it shows the wake reaches both.
            waited = element.waitUntilScaled(WAIT_MS);
            seen = element.snapshot();
        });
        // The GUI thread sleeps through its wait: no event of its loop is handled meanwhile.
        QList<int> levels;
        // Queued for the event loop. If the wait below handled events, the lambda would run during
        // it and levels would no longer be empty.
        QTimer::singleShot(0, this, [&levels] { levels << QThread::currentThread()->loopLevel(); });
        // Releases the source after 100 ms, so both threads are already waiting when the worker
        // finishes.
        blocker.letGoLater(100);
        QVERIFY(element.waitUntilScaled(WAIT_MS));
        QVERIFY2(levels.isEmpty(), "an event was handled inside the wait");
        reader.join();
        QVERIFY(waited);
        QVERIFY(consistent);
        QCOMPARE(seen.scalingState, int(ImageElement::SCALED));
        QCOMPARE(seen.imageSize, QSize(500, 700));
        QCOMPARE(seen.imagePath, book.getImagesPath() + "/waited.png");
        QCOMPARE(seen.imageFileSize, QFileInfo(seen.imagePath).size());
        QTRY_COMPARE(signalThreads, QList<QThread*> { QThread::currentThread() });
        // The timer runs only when QTRY turns events after the wait. It records loop level 0, the
        // top level.
        QTRY_COMPARE(levels, QList<int> { 0 });
    }

    // Waits on an element that was never given a task. They must end by the timeout on the GUI
    // thread and on another thread, and a final state set by hand must wake a sleeping waiter.
    void waitingIsBounded()
    {
        TestBook book(freshFolder(m_dir), metadata());
        ImageElement idle(&book);
        // No task was ever set, so nothing can reach a final state, and the 50 ms wait returns
        // false.
        QVERIFY(!idle.waitUntilScaled(50));
        bool fromThread = true;
        std::thread other([&] { fromThread = idle.waitUntilScaled(50); });
        other.join();
        QVERIFY(!fromThread);
        // A final state set by hand ends a wait on another thread too.
        bool woken = false;
        // Atomic because the GUI thread polls it while the waiter sets it. The flag can go up just
        // before the wait begins. Either order still gives true, since a state set before the wait
        // is already final.
        std::atomic<bool> waiting { false };
        std::thread waiter([&] {
            waiting = true;
            woken = idle.waitUntilScaled(WAIT_MS);
        });
        QTRY_VERIFY(waiting);
        // Setting the state by hand, not through the worker, must also wake the waiter.
        idle.setScalingState(ImageElement::SCALE_FAILED);
        waiter.join();
        QVERIFY(woken);
        // With a final state already set, a zero timeout returns true at once.
        QVERIFY(idle.waitUntilScaled(0));
    }

    // While the worker is held on another image, two sources of the same name each get a
    // converted copy of their own.
    void queuedCopiesNeverShareAName()
    {
        TestBook book(freshFolder(m_dir), metadata());
        // Declared first, gone last: the blocker must let the worker go before.
        ImageElement holder(&book);
        holder.setImagePath(book.getImagesPath() + "/holder.png");
        BlockingSource blocker(m_dir.filePath("held5.png"), plainImage(QSize(500, 500)));
        QVERIFY(blocker.isValid());
        holder.setScalingTask(ScalingTask(blocker.path(), QRect(), &holder, nullptr));
        // The holder keeps the worker busy, so both pages' preparations stay queued while their
        // names are chosen.
        QVERIFY(QTest::qWaitFor([&holder] { return holder.isScaling(); }, WAIT_MS));

        const QList<QColor> colours { Qt::blue, Qt::green };
        QList<TestPage*> pages;
        for (int i = 0; i < colours.size(); ++i) {
            // A different folder per source, so both sources are named scan.png but hold different
            // pixels.
            const QString folder = m_dir.filePath(QStringLiteral("art%1-%2").arg(m_case).arg(i));
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(writeImage(folder + "/scan.png", plainImage(QSize(2000, 1500), colours[i])));
            pages << new TestPage(QStringLiteral("Page-%1").arg(i), &book);
            pages.last()->updateImagePath(folder + "/scan.png", "p-", QRect());
            QVERIFY(pages.last()->getLayout()->isPreparationPending(LEFT_PAGE));
        }
        // The second copy takes a "-1" suffix because the first name is already reserved by a
        // queued job, even though nothing has been written yet.
        QCOMPARE(pages[0]->getImagePath(), book.getImagesPath() + "/p-scan.png");
        QCOMPARE(pages[1]->getImagePath(), book.getImagesPath() + "/p-scan-1.png");

        blocker.letGoLater(0);
        for (int i = 0; i < pages.size(); ++i) {
            QVERIFY(pages[i]->getLayout()->waitUntilScaled(LEFT_PAGE, WAIT_MS));
            const QImage prepared(pages[i]->getImagePath());
            // 2000 x 1500 scaled by 1920/2000 = 0.96 gives 1920 x 1440. The sampled colour shows
            // each copy came from its own source.
            QCOMPARE(prepared.size(), QSize(1920, 1440));
            QCOMPARE(prepared.pixelColor(10, 10), colours[i]);
        }
        // The pages are deleted before the book and the blocker go, while the worker still refers
        // to their elements.
        qDeleteAll(pages);
    }

    // A missing file for a side whose new image is still queued changes nothing.
    void missingFileKeepsTheQueuedPreparation()
    {
        TestBook book(freshFolder(m_dir), metadata());
        // Declared first, gone last: the blocker must let the worker go before.
        ImageElement holder(&book);
        holder.setImagePath(book.getImagesPath() + "/holder.png");
        BlockingSource blocker(m_dir.filePath("held6.png"), plainImage(QSize(500, 500)));
        QVERIFY(blocker.isValid());
        holder.setScalingTask(ScalingTask(blocker.path(), QRect(), &holder, nullptr));
        QVERIFY(QTest::qWaitFor([&holder] { return holder.isScaling(); }, WAIT_MS));

        TestPage page("Page-1", &book);
        const QString input = m_dir.filePath("queued-big.png");
        QVERIFY(writeImage(input, plainImage(QSize(2000, 1500))));
        page.updateImagePath(input, "p-", QRect());
        // The second path does not exist. The preparation queued from the first path must stay
        // pending and unchanged.
        page.updateImagePath(m_dir.filePath("absent.png"), "p-", QRect());
        QVERIFY(page.getLayout()->isPreparationPending(LEFT_PAGE));

        blocker.letGoLater(0);
        QVERIFY(page.getLayout()->waitUntilScaled(LEFT_PAGE, WAIT_MS));
        QCOMPARE(page.getLayout()->getScalingState(LEFT_PAGE), int(ImageElement::SCALED));
        // The written picture is the first source fitted: 2000 x 1500 becomes 1920 x 1440.
        QCOMPARE(sizeOf(page.getImagePath()), QSize(1920, 1440));
    }

    // The page list asks for the thumbnails of a page whose picture is still queued for its
    // preparation (a row painted before its picture is ready): the preparation stays, writes
    // the picture and its thumbnail, and its end is what the list hears.
    void aThumbnailRequestKeepsAQueuedPreparation()
    {
        TestBook book(freshFolder(m_dir), metadata());
        // Declared first, gone last: the blocker must let the worker go before.
        ImageElement holder(&book);
        holder.setImagePath(book.getImagesPath() + "/holder.png");
        BlockingSource blocker(m_dir.filePath("held8.png"), plainImage(QSize(500, 500)));
        QVERIFY(blocker.isValid());
        holder.setScalingTask(ScalingTask(blocker.path(), QRect(), &holder, nullptr));
        QVERIFY(QTest::qWaitFor([&holder] { return holder.isScaling(); }, WAIT_MS));

        TestPage page("Page-1", &book);
        const QString input = m_dir.filePath("listed-big.png");
        QVERIFY(writeImage(input, plainImage(QSize(2000, 1500), Qt::blue)));
        page.updateImagePath(input, "p-", QRect());
        Layout* layout = page.getLayout();
        QVERIFY(layout->isPreparationPending(LEFT_PAGE));
        // As the page list asks for them.
        const QList<ImageElement*> missing = layout->sidesWithoutThumbnailFile();
        // With the picture not yet written, the left side is the only one reported as missing its
        // thumbnail file.
        QCOMPARE(missing, QList<ImageElement*> { layout->element(LEFT_PAGE) });
        QSignalSpy told(missing.first(), &ImageElement::preparationFinished);
        // Asking for the thumbnail must not replace or cancel the pending preparation. The check
        // after it shows it is still pending.
        layout->queueThumbnailFile(missing.first());
        QVERIFY(layout->isPreparationPending(LEFT_PAGE));

        blocker.letGoLater(0);
        QVERIFY(told.wait(WAIT_MS));
        waitForIdleWorker();
        QCOMPARE(layout->getScalingState(LEFT_PAGE), int(ImageElement::SCALED));
        const QImage picture(page.getImagePath());
        QCOMPARE(picture.size(), QSize(1920, 1440));
        QCOMPARE(picture.pixelColor(10, 10), QColor(Qt::blue));
        QVERIFY(!ImageUtils::upToDateThumbnail(page.getImagePath()).isEmpty());
        // One preparationFinished only: the thumbnail request does not add a second end.
        QCOMPARE(told.count(), 1);
    }

    // Asking a children's page for its image while it is queued returns at once, without
    // waiting for the queued work, and asks for no second preparation of the unwritten copy.
    void childrensPageLeavesItsQueuedImageAlone()
    {
        auto book = KidsFixture::newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE);
        // Declared first, gone last: the blocker must let the worker go before.
        ImageElement holder(book.get());
        holder.setImagePath(book->getImagesPath() + "/holder.png");
        BlockingSource blocker(m_dir.filePath("held7.png"), plainImage(QSize(500, 500)));
        QVERIFY(blocker.isValid());
        holder.setScalingTask(ScalingTask(blocker.path(), QRect(), &holder, nullptr));
        QVERIFY(QTest::qWaitFor([&holder] { return holder.isScaling(); }, WAIT_MS));

        auto* page = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 0));
        QVERIFY(page);
        const QString input = m_dir.filePath("kids-big.png");
        QVERIFY(writeImage(input, plainImage(QSize(2400, 1500))));
        page->updateImagePath(LEFT_PAGE, input, "p-", QRect());
        auto* layout = qobject_cast<KidsBookPageLayout*>(page->getLayout());
        QVERIFY(layout->isPreparationPending(LEFT_PAGE));

        LogCapture log;
        // The delayed release is only a fallback, so the test ends even if the call below waits
        // for the worker.
        blocker.letGoLater(WAIT_MS);
        // The blocker is still held here, so returning from this call at all proves it did not
        // wait for the decode.
        layout->scaleImageIfNeeded();
        QVERIFY2(!blocker.isLetGo(), "the page waited for the worker");
        QVERIFY(layout->isPreparationPending(LEFT_PAGE));
        blocker.letGoNow();
        QTRY_COMPARE_WITH_TIMEOUT(
            layout->getScalingState(LEFT_PAGE), int(ImageElement::SCALED), WAIT_MS);
        // 2400 x 1500 scaled by 1920/2400 = 0.8 gives 1920 x 1200.
        QCOMPARE(sizeOf(layout->getImagePath(LEFT_PAGE)), QSize(1920, 1200));
        waitForIdleWorker();
        // One load for the page's source. The blocking source was loaded before this capture
        // began.
        QCOMPARE(log.count("INFO", "Loading the image"), 1);
    }

    // What is asked of the worker about an element it is decoding for, or about its book,
    // returns at once: no call waits for the decode. Work whose element or book is forgotten
    // stops without writing its picture, and its end reaches nobody; work asked for again
    // is done over with the new source; thumbnails asked for meanwhile come with the work
    // under way.
    void callsDuringADecodeReturnAtOnce_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QSize>("writtenSize");
        QTest::addColumn<int>("decodes");
        // Decodes: the blocking source plus the two queued elements make 3. Deleting in-work
        // prevents any second decode of it, and nothing is written under its name.
        QTest::newRow("element deleted") << "forgetElement" << QString() << QSize() << 3;
        // Only the blocking decode happens. The queued elements are children of the book and go
        // with it, so their jobs never load.
        QTest::newRow("book closed") << "forgetBook" << QString() << QSize() << 1;
        // Four decodes: the blocking source, the two queued elements, and in-work again with the
        // new 600 x 600 input.
        QTest::newRow("another picture asked for") << "request"
                                                   << "in-work.png" << QSize(600, 600) << 4;
        // Three decodes. The thumbnail comes from the 500 x 500 picture already being decoded, so
        // its size is 500 x 500 rather than the new input's 600 x 600.
        QTest::newRow("thumbnails asked for") << "requestThumbnail"
                                              << "in-work_thumb.png" << QSize(500, 500) << 3;
    }

    // Each row calls one operation while the worker is held inside a decode for in-work. The call
    // must return before the blocker is let go. Afterwards the test checks the load count, what
    // was written, and the state of the other elements.
    void callsDuringADecodeReturnAtOnce()
    {
        QFETCH(QString, call);
        QFETCH(QString, written);
        QFETCH(QSize, writtenSize);
        QFETCH(int, decodes);
        auto book = std::make_unique<TestBook>(freshFolder(m_dir), metadata());
        const QString folder = book->getImagesPath();
        BlockingSource blocker(m_dir.filePath(QStringLiteral("held2-%1.png").arg(++m_case)),
            plainImage(QSize(500, 500)));
        QVERIFY(blocker.isValid());
        const QString input = m_dir.filePath("queued.png");
        QVERIFY(writeImage(input, plainImage(QSize(600, 600))));
        // Elements live with their book, as they do under its pages.
        auto* inWork = new ImageElement(book.get(), book.get());
        inWork->setImagePath(folder + "/in-work.png");
        QList<ImageElement*> queued;
        for (int i = 0; i < 2; ++i) {
            auto* element = new ImageElement(book.get(), book.get());
            element->setImagePath(folder + QStringLiteral("/q%1.png").arg(i));
            queued << element;
        }

        LogCapture log;
        // Requests directly on the worker instead of through setScalingTask, and waits until the
        // decode has begun.
        ScaleImageThread::request(inWork, blocker.path(), QRect());
        QVERIFY(QTest::qWaitFor([inWork] { return inWork->isScaling(); }, WAIT_MS));
        // A page picture in work holds the pages.
        QVERIFY(ScaleImageThread::isWritingPagePicture());
        for (ImageElement* element : queued)
            element->setScalingTask(ScalingTask(input, QRect(), element, nullptr));
        QSignalSpy told(inWork, &ImageElement::preparationFinished);
        // The decode ends when the test lets its source go, or only after a long while.
        blocker.letGoLater(WAIT_MS);
        // Deleting in-work here leaves the book owning only the queued elements. In the other rows
        // it is deleted when the book is.
        if (call == "forgetElement")
            delete inWork;
        else if (call == "forgetBook")
            book.reset();
        else if (call == "request")
            ScaleImageThread::request(inWork, input, QRect());
        else
            QVERIFY(!ScaleImageThread::requestThumbnail(inWork, input));
        // Passes only if the call returned before the 20 second fallback release.
        QVERIFY2(!blocker.isLetGo(), "the call waited for the decode");

        blocker.letGoNow();
        blocker.release();
        waitForIdleWorker();
        QCOMPARE(log.count("INFO", "Loading the image"), decodes);
        // With nothing expected, no file starting with in-work may exist, including a thumbnail or
        // a partial write.
        if (written.isEmpty()) {
            QCOMPARE(QDir(folder).entryList({ "in-work*" }, QDir::Files), QStringList());
        } else {
            QCOMPARE(sizeOf(folder + "/" + written), writtenSize);
            QTRY_COMPARE(told.count(), 1);
            QCOMPARE(inWork->scalingState(), int(ImageElement::SCALED));
        }
        // Skipped when the book was reset, because its elements were deleted with it.
        for (int i = 0; book && i < queued.size(); ++i)
            QCOMPARE(queued.at(i)->scalingState(), int(ImageElement::SCALED));
        // With the book gone, its queued job must not have written q0.png.
        QVERIFY(book || !QFileInfo::exists(folder + "/q0.png"));
        // The book's save and build were given back by whatever stopped.
        QVERIFY(!book || book->isSaveEnabled());
    }

    // Thumbnail files are made for the views: pages may go meanwhile (isWritingPagePicture),
    // as they may not while a page picture is written. A side that goes while its thumbnail
    // file waits beside its place gets none, neither beside its picture nor where the book
    // holds it, and nothing of it is left there; a side that stays gets its file.
    void thumbnailFileOfASideThatGoesIsDropped_data()
    {
        // heldByBook chooses where the thumbnail is expected: at a place the book's
        // UnsavedPictures holds, or beside the picture. sideGoes chooses whether the element is
        // deleted while the worker is held on that thumbnail.
        QTest::addColumn<bool>("heldByBook");
        QTest::addColumn<bool>("sideGoes");
        QTest::newRow("beside the picture, side gone") << false << true;
        QTest::newRow("held by the book, side gone") << true << true;
        QTest::newRow("beside the picture, side kept") << false << false;
        QTest::newRow("held by the book, side kept") << true << false;
    }

    // Holds the worker at the thumbnail write, optionally deletes the element, then releases. The
    // thumbnail folder must end holding exactly the expected names.
    void thumbnailFileOfASideThatGoesIsDropped()
    {
        QFETCH(bool, heldByBook);
        QFETCH(bool, sideGoes);
        TestBook book(freshFolder(m_dir), metadata());
        const QString picture = book.getImagesPath() + "/side.png";
        QVERIFY(writeImage(picture, plainImage(QSize(1200, 900))));
        // Either path must be non-empty for the listings below to mean anything.
        const QString place = heldByBook ? book.unsavedPictures().holdThumbnail(picture)
                                         : QFileUtils::getThumbFileName(picture);
        QVERIFY(!place.isEmpty());
        const QDir images(book.getImagesPath());
        const QDir placeFolder(QFileInfo(place).absolutePath());
        // Lists hidden and system files too, so a leftover temporary file at the place would show
        // up.
        const auto files = [](const QDir& folder) {
            return folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        };
        // The listing before the work. Only the thumbnail's own name may be added, and only when
        // the side stays.
        QStringList expected = files(placeFolder);
        if (!sideGoes)
            expected << QFileInfo(place).fileName();
        expected.sort();
        auto* element = new ImageElement(&book, &book);
        element->setImagePath(picture);

        // Set up before the request, so the worker stops at this picture's thumbnail write until
        // released.
        HeldThumbnailFile held(picture, WAIT_MS);
        QVERIFY(ScaleImageThread::requestThumbnail(element, picture));
        QVERIFY(held.isHolding(WAIT_MS));
        QVERIFY(ScaleImageThread::isProcessing());
        // Thumbnail work is not a page picture. That is what allows the element to be deleted
        // while it is held.
        QVERIFY(!ScaleImageThread::isWritingPagePicture());
        if (sideGoes)
            delete element;
        held.release();
        waitForIdleWorker();
        QVERIFY(!held.wasLetGoLate());
        QCOMPARE(QFileInfo::exists(place), !sideGoes);
        // Nothing beyond the expected names is left in the folder, whether the side went or
        // stayed.
        QCOMPARE(files(placeFolder), expected);
        if (heldByBook)
            QCOMPARE(files(images), QStringList { "side.png" });
        // The book's images folder must still hold only the picture, so a held thumbnail is never
        // placed beside it.
        if (!sideGoes)
            QCOMPARE(QImage(place).size(), QSize(1000, 750));
    }

    // An element deleted while its job is queued must drop out of the queue. It is never decoded
    // and nothing is written under its name.
    void deletedElementLeavesTheQueue()
    {
        TestBook book(freshFolder(m_dir), metadata());
        BlockingSource blocker(m_dir.filePath("held3.png"), plainImage(QSize(500, 500)));
        QVERIFY(blocker.isValid());
        ImageElement first(&book);
        first.setImagePath(book.getImagesPath() + "/first.png");
        const QString input = m_dir.filePath("gone.png");
        QVERIFY(writeImage(input, plainImage(QSize(600, 600))));
        LogCapture log;
        first.setScalingTask(ScalingTask(blocker.path(), QRect(), &first, nullptr));
        QVERIFY(QTest::qWaitFor([&first] { return first.isScaling(); }, WAIT_MS));
        auto* gone = new ImageElement(&book);
        gone->setImagePath(book.getImagesPath() + "/gone.png");
        gone->setScalingTask(ScalingTask(input, QRect(), gone, nullptr));
        // Deleted while the worker is still held on first, so its job has not started yet.
        delete gone;
        blocker.letGoLater(0);
        QVERIFY(waitUntilScaled(first));
        waitForIdleWorker();
        // The one load is the blocking source for first. The deleted element's input is never
        // read.
        QCOMPARE(log.count("INFO", "Loading the image"), 1);
        QVERIFY(!QFileInfo::exists(book.getImagesPath() + "/gone.png"));
    }

    // A second worker made while the main's lives is refused, and its going leaves the main's
    // in use: a picture asked for afterwards is still prepared on it, not on the caller.
    void secondWorkerLeavesTheFirstInUse()
    {
        TestBook book(freshFolder(m_dir), metadata());
        const QString input = m_dir.filePath("second.png");
        QVERIFY(writeImage(input, plainImage(QSize(600, 600))));
        LogCapture log;
        {
            // Built and destroyed inside this block while the shared worker lives. Exactly one
            // ERROR must mention that a worker already lives.
            ScaleImageThread second;
            const QStringList errors = log.messages("ERROR");
            QCOMPARE(errors.size(), 1);
            QVERIFY2(errors.first().contains("already lives"), qPrintable(errors.first()));
        }
        // Prepared after the second worker is gone. It must still succeed on the shared worker.
        ImageElement element(&book);
        element.setImagePath(book.getImagesPath() + "/second.png");
        element.setScalingTask(ScalingTask(input, QRect(), &element, nullptr));
        QVERIFY(waitUntilScaled(element));
        QCOMPARE(element.scalingState(), int(ImageElement::SCALED));
        // Still one error: the request after the second worker's end adds none.
        QCOMPARE(log.messages("ERROR").size(), 1);
    }

    // The first notice shows a dialog. The test reads its text, ticks its "don't show" box and
    // accepts it. A second notice must then show no dialog.
    void blockingNoticeCanBeSilenced()
    {
        // QSettings persist between runs, so the key is removed to make the dialog appear this
        // time.
        QSettings().remove("dontshow.scaletask");
        QString text;
        {
            DialogAnswerer answerer({ DialogAnswerer::then(
                [&text](QWidget* dialog) {
                    text = dialog->findChild<QLabel*>("text")->text();
                    dialog->findChild<QCheckBox*>("isDontShow")->setChecked(true);
                },
                DialogAnswerer::accept()) });
            // Answered by the DialogAnswerer while the dialog is open. done() confirms its single
            // answer was used.
            ScaleImageThread::showActionBlockDialog();
            QVERIFY(answerer.done());
        }
        QVERIFY2(
            text.contains("Please wait. An image is still being processed."), qPrintable(text));
        QVERIFY(QSettings().value("dontshow.scaletask").toBool());

        // Silenced: no dialog comes (one that did would be noted and rejected).
        DialogAnswerer answerer({});
        // Any dialog that appears would be rejected and recorded in seen(), so the test cannot
        // block on it.
        answerer.rejectRest();
        ScaleImageThread::showActionBlockDialog();
        QCOMPARE(answerer.seen(), QStringList());
    }

    // With no dialog registered (the model on its own) the notice is only logged, and the
    // user's earlier choice is not touched.
    void blockingNoticeWithoutDialogIsLogged()
    {
        // Removed so that the later contains() check shows the logged notice created no key.
        QSettings().remove("dontshow.scaletask");
        // Takes out the registered notice and keeps it to put back.
        const ScaleImageThread::ActionBlockNotice registered
            = ScaleImageThread::setActionBlockNotice(nullptr);
        LogCapture log;
        ScaleImageThread::showActionBlockDialog();
        // Put back before any check can return early, so later tests keep their dialog.
        ScaleImageThread::setActionBlockNotice(registered);
        QVERIFY(registered);
        const QStringList warnings = log.messages("WARN");
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains("Please wait. An image is still being processed."),
            qPrintable(warnings.first()));
        // The logged path does not write the "don't show" choice.
        QVERIFY(!QSettings().contains("dontshow.scaletask"));
    }
};

// Both test classes are handed to the project's test registration macro from
// common/TestRegistry.h.
STORIOLA_TEST(ImageFittingTest)
STORIOLA_TEST(ImagePreparationTest)

#include "tst_imagepreparation.moc"
