// The rules of adding pages to a book, without the page manager: the sides of a children's
// spread, cut pages, refused images, closing up a spread behind new pages, what a
// converter's run gives, and the whole insertion of files, which turns no event loop.

#include "common/FakePrograms.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"
#include "foundation/ProgressHandler.h"
#include "integration/KidsFixture.h"
#include "model/BookFixture.h"
#include "model/ComicBook.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/ImageConversionThread.h"
#include "package/PDFImageConversionThread.h"
#include "package/PageInsertion.h"
#include "package/TIFFImageConversionThread.h"
#include "runners/RunnerFixture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

using namespace Velbin;

namespace {

// Each test builds a comic or children's book in a folder under one shared temporary directory,
// puts a PageInsertion on it and checks what a single call leaves behind: the pages by their image
// names or centre colours, the refusal lists, the console signals and the progress reports.
// RecordingProgress stands in for the caller. It keeps every text and value it is given, runs an
// optional check on each report, and turns cancelled once its predicate first holds. The picture
// helpers tint each image by the length of its name, which is how the colour checks tell pages
// apart. WAIT_MS bounds the wait in cleanup.
const int WAIT_MS = 60000;

// "left|right" image names per page of a children's book.
QStringList spreadSides(KidsBook& book)
{
    // One entry per page in page order, so comparing the list checks both the page count and the
    // two sides of each page.
    QStringList sides;
    for (int i = 0; i < book.getPageCount(); ++i)
        sides << KidsFixture::imageNames(qobject_cast<KidsBookPage*>(book.getPage(unsigned(i))));
    return sides;
}

// The caller's side of an insertion as a test plays it: it records what it is told, cancels
// when the test's condition first holds, and turns no event loop.
class RecordingProgress : public PageInsertion::Progress
{
public:
    // Asked on each isCancelled poll until it first returns true. When it is left empty, the
    // progress never cancels.
    std::function<bool(const RecordingProgress&)> cancelWhen;
    QStringList texts;
    QList<int> values;
    bool cancellable = true;
    // Called with each report: what the test checks while the insertion runs.
    std::function<void()> onReport;

    void setText(const QString& text) override
    {
        texts << text;
        report();
    }
    // The range is dropped: the tests check only the sequence of values.
    void setRange(int /*minimum*/, int /*maximum*/) override { }
    void setValue(int value) override
    {
        values << value;
        report();
    }
    void setCancellable(bool allowed) override { cancellable = allowed; }
    // Reports first, so onReport also runs on every poll. Once cancelWhen has held, the cancel is
    // latched and cancelWhen is not asked again.
    bool isCancelled() override
    {
        report();
        if (!m_cancelled && cancelWhen && cancelWhen(*this))
            m_cancelled = true;
        return m_cancelled;
    }

private:
    void report()
    {
        if (onReport)
            onReport();
    }
    bool m_cancelled = false;
};

BookMetadata comicRecord()
{
    // The 600 x 800 original size matches the cut test's images and the whole insertion's p3
    // picture.
    BookMetadata record = BookFixture::metadata(COMIC_BOOK);
    record.originalWidth = 600;
    record.originalHeight = 800;
    return record;
}

} // namespace

class PageInsertionTest : public QObject
{
    Q_OBJECT

private:
    // Holds every picture, and every book folder made with freshFolder, for all tests of this
    // object.
    QTemporaryDir m_dir;

    // A picture named after its page, big enough for every kind of book.
    QString picture(const QString& name, const QSize& size = QSize(500, 800))
    {
        // Pictures go into a shared pictures subfolder, so two calls with one name give the same
        // path.
        const QString path = m_dir.filePath(QStringLiteral("pictures/%1.png").arg(name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The red channel is 30 per letter of the name: "p3" gives 60 and "whole" gives 150, which
        // the colour checks compute the same way.
        BookFixture::writeImage(
            path, BookFixture::plainImage(size, QColor(name.size() * 30, 90, 140)));
        return path;
    }

    QStringList pictures(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names)
            paths << (name.startsWith(QLatin1Char('s')) ? picture(name, QSize(90, 120))
                                                        : picture(name));
        return paths;
    }

    std::unique_ptr<KidsBook> spreadBook(int startSide)
    {
        auto book = KidsFixture::newBook(freshFolder(m_dir), BOOKLAYOUT_DOUBLEPAGESPREAD);
        BookMetadata record = book->getBookMetadata();
        // The data columns carry plain ints, so the start side is cast back to the enum here.
        record.startSide = StartSide(startSide);
        book->setBookMetadata(record);
        return book;
    }

private slots:
    void cleanup()
    {
        // Each test ends only once no ScaleImageThread work is reported, failing after WAIT_MS, so
        // scaling left over from one test does not run into the next.
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

    void imagesFillTheSidesOfANewSpreadBook_data()
    {
        QTest::addColumn<int>("startSide");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<int>("sides");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("small");
        // Starting left, three images fill two spreads, the last right side empty. The count is of
        // sides, not pages.
        QTest::newRow("starting left") << int(STARTSIDE_LEFT) << QStringList { "p1", "p2", "p3" }
                                       << 3 << QStringList { "p1|p2", "p3|-" } << QStringList();
        // The empty first left side counts as a side.
        QTest::newRow("starting right") << int(STARTSIDE_RIGHT) << QStringList { "p1", "p2", "p3" }
                                        << 4 << QStringList { "-|p1", "p2|p3" } << QStringList();
        // A refused image leaves no gap: the next one takes its side.
        QTest::newRow("a small image between")
            << int(STARTSIDE_LEFT) << QStringList { "p1", "s2", "p3", "p4" } << 3
            << QStringList { "p1|p3", "p4|-" } << QStringList { "s2" };
    }

    void imagesFillTheSidesOfANewSpreadBook()
    {
        QFETCH(int, startSide);
        QFETCH(QStringList, images);
        QFETCH(int, sides);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, small);
        std::unique_ptr<KidsBook> book = spreadBook(startSide);
        const BookMetadata before = book->getBookMetadata();
        PageInsertion insertion(book.get());
        RecordingProgress progress;
        const QStringList paths = pictures(images);
        // makePages returns the number of sides filled, counting an empty leading side and leaving
        // out refused images.
        QCOMPARE(insertion.makePages(paths, 0, QStringList(), &progress), sides);
        QCOMPARE(spreadSides(*book), pages);
        QStringList refused;
        // Refusals are compared by base name because the full paths lie in the temporary
        // directory.
        for (const QString& path : insertion.smallImages())
            refused << QFileInfo(path).completeBaseName();
        QCOMPARE(refused, small);
        // The first images give a new children's book its size.
        const BookMetadata after = book->getBookMetadata();
        // Either dimension changing is enough, because the new book's starting size is not pinned
        // here.
        QVERIFY(after.originalWidth != before.originalWidth
            || after.originalHeight != before.originalHeight);
        QVERIFY(book->isBookDirty());
    }

    void cutPagesAreOnePerPieceOrTheWholeImage()
    {
        ComicBook book(comicRecord(), freshFolder(m_dir));
        QImage halves(600, 800, QImage::Format_RGB32);
        halves.fill(Qt::red);
        // Left half red, right half blue.
        QPainter(&halves).fillRect(300, 0, 300, 800, Qt::blue);
        const QString cut = m_dir.filePath(QStringLiteral("pictures/halves.png"));
        QDir().mkpath(QFileInfo(cut).absolutePath());
        QVERIFY(BookFixture::writeImage(cut, halves));
        const QString whole = picture(QStringLiteral("whole"), QSize(600, 800));
        QMap<QString, QList<QRectF>> pieces;
        // The right half is listed first, so page 0 must be blue and page 1 red. Pages follow the
        // list order, not the image's left-to-right order.
        pieces[cut] = { QRectF(300, 0, 300, 800), QRectF(0, 0, 300, 800) };
        PageInsertion insertion(&book);
        RecordingProgress progress;
        // "whole" has no entry in pieces, so it becomes one page of its own: 2 pieces + 1 whole
        // image = 3 pages.
        QCOMPARE(insertion.cutPages({ cut, whole }, 0, { "c", "w" }, pieces, &progress), 3);
        QCOMPARE(book.getPageCount(), 3);
        QVERIFY(RunnerFixture::isNear(
            RunnerFixture::centreColour(book.getPage(0)->getImagePath()), Qt::blue));
        QVERIFY(RunnerFixture::isNear(
            RunnerFixture::centreColour(book.getPage(1)->getImagePath()), Qt::red));
        // "whole" has 5 letters, so its red channel is 5 * 30 = 150.
        QVERIFY(RunnerFixture::isNear(
            RunnerFixture::centreColour(book.getPage(2)->getImagePath()), QColor(5 * 30, 90, 140)));
    }

    void refusedImagesAreListedByReason_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("list");
        // The list column names where the refusal should show. "console" means one consoleMessage
        // and no list; "corrupt" and "small" name those lists; text starting with "it " is the
        // expected start of an unread reason; empty means accepted.
        QTest::newRow("missing") << int(COMIC_BOOK) << "missing" << false << "console";
        QTest::newRow("damaged") << int(COMIC_BOOK) << "damaged" << false << "corrupt";
        // Not damaged: no picture the program reads, listed with why.
        QTest::newRow("drawing") << int(COMIC_BOOK) << "drawing" << false
                                 << "it is an SVG drawing; the program reads pictures in PNG";
        QTest::newRow("TGA picture") << int(KIDS_BOOK) << "tga" << false
                                     << "it is in another format; the program reads pictures";
        QTest::newRow("small, children's") << int(KIDS_BOOK) << "small" << false << "small";
        // The same 90 x 120 picture a children's book refuses is valid for a comic.
        QTest::newRow("small, comic") << int(COMIC_BOOK) << "small" << true << "";
        QTest::newRow("usable") << int(KIDS_BOOK) << "usable" << true << "";
    }

    void refusedImagesAreListedByReason()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        QFETCH(bool, valid);
        QFETCH(QString, list);
        std::unique_ptr<FixedLayoutBook> book;
        if (type == KIDS_BOOK)
            book = KidsFixture::newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE);
        else
            book = std::make_unique<ComicBook>(comicRecord(), freshFolder(m_dir));
        // For "missing" nothing is written, so the path names no file at all.
        QString path = m_dir.filePath(QStringLiteral("pictures/%1.png").arg(kind));
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (kind == QLatin1String("damaged")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Only a PNG signature followed by plain text, so the file claims to be a PNG but
            // cannot be decoded.
            file.write("\x89PNG\r\n\x1a\n not a picture");
        } else if (kind == QLatin1String("drawing")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // SVG text stored under a .png name, so the check goes by content, not suffix.
            file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"900\"/>");
        } else if (kind == QLatin1String("tga")) {
            // An uncompressed true-colour TGA of 1 x 1 pixel: it starts as an icon file does.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromHex("000002000000000000000000010001001820ff0000"));
        } else if (kind == QLatin1String("small")) {
            // Small and usable pictures come from picture(), which returns the same path under the
            // pictures folder.
            path = picture(kind, QSize(90, 120));
        } else if (kind == QLatin1String("usable")) {
            path = picture(kind);
        }
        PageInsertion insertion(book.get());
        QSignalSpy console(&insertion, &PageInsertion::consoleMessage);
        QCOMPARE(insertion.validateImage(path), valid);
        QCOMPARE(
            insertion.corruptImages(), list == "corrupt" ? QStringList { path } : QStringList());
        // Reasons for unread images start with "it ", so a list value with that prefix stands for
        // exactly one unread entry.
        const bool unread = list.startsWith(QLatin1String("it "));
        QCOMPARE(insertion.unreadImages().size(), unread ? 1 : 0);
        if (unread) {
            QCOMPARE(insertion.unreadImages().at(0).first, path);
            // The reason is printed on failure so a wording change can be seen.
            QVERIFY2(insertion.unreadImages().at(0).second.startsWith(list),
                qPrintable(insertion.unreadImages().at(0).second));
        }
        QCOMPARE(insertion.smallImages(), list == "small" ? QStringList { path } : QStringList());
        // None of the rows makes an image too large, so this list stays empty in every case.
        QVERIFY(insertion.largeImages().isEmpty());
        QCOMPARE(console.count(), list == "console" ? 1 : 0);
    }

    // Only the left picture decides whether a spread page stays: one whose right picture
    // cannot be prepared keeps its left picture, its right side left empty.
    void aSpreadPageFollowsItsLeftPicture_data()
    {
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<int>("sides");
        QTest::addColumn<QStringList>("pages");
        // The left side p1 keeps the page and the damaged right side is shown as "-". Two sides
        // are counted.
        QTest::newRow("right picture damaged")
            << QStringList { "p1", "damaged" } << 2 << QStringList { "p1|-" };
        // The damaged left picture drops the whole page, so p2 is not placed either and no sides
        // are filled.
        QTest::newRow("left picture damaged")
            << QStringList { "damaged", "p2" } << 0 << QStringList();
    }

    void aSpreadPageFollowsItsLeftPicture()
    {
        QFETCH(QStringList, images);
        QFETCH(int, sides);
        QFETCH(QStringList, pages);
        // Its header and its end are whole, so only the preparation's decoding finds it out:
        // the bytes after the first data chunk's start are garbled.
        const QString damaged = picture("damaged", QSize(2400, 1800));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const int data = bytes.indexOf("IDAT");
        QVERIFY(data > 0);
        // Replacing 200 bytes with 200 bytes keeps the length, so writing back from offset 0 over
        // the same file needs no truncation and the closing chunk stays in place.
        bytes.replace(data + 8, 200, QByteArray(200, '\x5a'));
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        file.close();
        QStringList paths;
        for (const QString& name : images)
            paths << (name == QLatin1String("damaged") ? damaged : picture(name));

        std::unique_ptr<KidsBook> book = spreadBook(STARTSIDE_LEFT);
        PageInsertion insertion(book.get());
        RecordingProgress progress;
        // Both rows make the damaged image fail during preparation, not during validation, and it
        // is listed as corrupt either way.
        QCOMPARE(insertion.makePages(paths, 0, {}, &progress), sides);
        QCOMPARE(spreadSides(*book), pages);
        QCOMPARE(insertion.corruptImages(), QStringList { damaged });
    }

    void anOddSideInsideASpreadBookClosesUpBehindIt()
    {
        std::unique_ptr<KidsBook> book = spreadBook(STARTSIDE_LEFT);
        PageInsertion insertion(book.get());
        RecordingProgress progress;
        ProgressHandler handler;
        // Four full-size pictures make two spreads: p1|p2 and p3|p4.
        QCOMPARE(insertion.makePages(pictures({ "p1", "p2", "p3", "p4" }), 0, {}, &progress), 4);
        // Inserting at page index 1 gives n1 a spread page of its own, with its right side empty,
        // and pushes p3|p4 down.
        QCOMPARE(insertion.makePages(pictures({ "n1" }), 1, {}, &progress), 1);
        QCOMPARE(spreadSides(*book), QStringList({ "p1|p2", "n1|-", "p3|p4" }));
        // The sides move from the event loop.
        bool closedUp = false;
        // Closing up moves p3 onto n1's empty right side and p4 onto the left of the page after
        // it. The callback's flag says whether sides moved.
        PageInsertion::fixAfterInsertion(book.get(), INSERT_AFTER_PAGE, 1, 1, &handler,
            [&closedUp](bool moved) { closedUp = moved; });
        // QTRY spins the event loop until the callback has set the flag, for up to the same 60
        // seconds as WAIT_MS.
        QTRY_VERIFY_WITH_TIMEOUT(closedUp, 60000);
        QCOMPARE(spreadSides(*book), QStringList({ "p1|p2", "n1|p3", "p4|-" }));
        // At the end nothing follows that could close up: that is told at once.
        QCOMPARE(insertion.makePages(pictures({ "e1" }), 3, {}, &progress), 1);
        // Reset first, so the next check proves that this second call's callback ran.
        closedUp = false;
        PageInsertion::fixAfterInsertion(book.get(), INSERT_AT_END, 3, 1, &handler,
            [&closedUp](bool moved) { closedUp = moved; });
        // Checked with no wait: at the end the callback has already run inside fixAfterInsertion.
        QVERIFY(closedUp);
        QCOMPARE(spreadSides(*book), QStringList({ "p1|p2", "n1|p3", "p4|-", "e1|-" }));
    }

    void converterFollowsTheSuffix_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("converter");
        // The upper-case suffix still picks the PDF converter, so the suffix match ignores case.
        QTest::newRow("pdf") << "book.PDF"
                             << "PDF";
        QTest::newRow("tif") << "scan.tif"
                             << "TIFF";
        QTest::newRow("tiff") << "scan.tiff"
                              << "TIFF";
        // A plain image gets neither converter kind, so kind stays empty.
        QTest::newRow("image") << "page.png"
                               << "";
    }

    void converterFollowsTheSuffix()
    {
        QFETCH(QString, file);
        QFETCH(QString, converter);
        QObject owner;
        ImageConversionThread* thread = PageInsertion::converterFor(m_dir.filePath(file), &owner);
        QString kind;
        if (qobject_cast<PDF::PDFImageConversionThread*>(thread))
            kind = QStringLiteral("PDF");
        else if (qobject_cast<TIFF::TIFFImageConversionThread*>(thread))
            kind = QStringLiteral("TIFF");
        QCOMPARE(kind, converter);
    }

    void aConversionGivesNamedImagesOrSaysWhy_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("error");
        QTest::newRow("two pages")
            << "pdf" << false << true << QStringList { "story", "story" } << false;
        // A broken PDF still returns true, but gives no images and one console message naming the
        // file.
        QTest::newRow("damaged") << "damaged" << false << true << QStringList() << true;
        // Nothing to report: the author stopped it.
        QTest::newRow("cancelled") << "pdf" << true << false << QStringList() << false;
    }

    void aConversionGivesNamedImagesOrSaysWhy()
    {
        QFETCH(QString, content);
        QFETCH(bool, cancel);
        QFETCH(bool, result);
        QFETCH(QStringList, names);
        QFETCH(bool, error);
        const QString pdf = freshFolder(m_dir) + QStringLiteral("/story.pdf");
        if (content == QLatin1String("pdf")) {
            RunnerFixture::writePdf(pdf, { Qt::red, Qt::blue });
        } else {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF-1.4\nbroken");
        }
        ComicBook book(comicRecord(), freshFolder(m_dir));
        PageInsertion insertion(&book);
        QSignalSpy console(&insertion, &PageInsertion::consoleMessage);
        QObject owner;
        ImageConversionThread* converter = PageInsertion::converterFor(pdf, &owner);
        QStringList paths;
        QStringList given;
        RecordingProgress progress;
        // The answer is constant, so in the cancelled row the first poll already cancels.
        progress.cancelWhen = [cancel](const RecordingProgress&) { return cancel; };
        // paths and given are filled in step: one path and one name per page rendered, the name
        // being the PDF's base name.
        const bool converted = insertion.convert(converter, &progress, &paths, &given);
        QCOMPARE(converted, result);
        QCOMPARE(given, names);
        QCOMPARE(paths.size(), names.size());
        QCOMPARE(!console.isEmpty(), error);
        if (error)
            QVERIFY(console.last().first().toString().contains(QStringLiteral("story.pdf")));
    }

    // The whole insertion with no event loop turning: a PDF converted on its thread (its pages
    // prepared as it is rendered), then a picture, made into pages in the files' order, the
    // progress told in order, the temporary files gone; what waits in the event queue stays
    // there until the insertion is over.
    void aWholeInsertionRunsWithoutTheEventLoop()
    {
        const QString folder = freshFolder(m_dir);
        const QString temporary = folder + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(temporary));
        // Temporary files go to a folder of this test's own, so the final listing can show that
        // the insertion removed them all.
        FakeProgramFixture::Environment privateTemp({ { "TMPDIR", temporary.toUtf8() } });
        const QString pdf = folder + QStringLiteral("/story.pdf");
        RunnerFixture::writePdf(pdf, { Qt::red, Qt::blue });
        const QString last = picture(QStringLiteral("p3"), QSize(600, 800));
        ComicBook book(comicRecord(), freshFolder(m_dir));
        PageInsertion insertion(&book);
        bool delivered = false;
        // Queued on the event loop, so it runs only when something turns the loop.
        QTimer::singleShot(0, &insertion, [&delivered] { delivered = true; });
        bool deliveredMeanwhile = false;
        RecordingProgress progress;
        // Checked at every report and poll, so a single delivery during the insertion would be
        // caught.
        progress.onReport = [&] { deliveredMeanwhile = deliveredMeanwhile || delivered; };

        const PageInsertion::Outcome outcome
            = insertion.insertFiles({ pdf, last }, 0, INSERT_AT_END, &progress);
        QVERIFY(!deliveredMeanwhile);
        QVERIFY(!delivered);
        QVERIFY(!outcome.cancelled);
        // Two PDF pages plus p3 make three wanted images, and all three are placed.
        QCOMPARE(outcome.wantedImages, 3);
        QCOMPARE(outcome.placedImages, 3);
        QCOMPARE(book.getPageCount(), 3);
        // The PDF pages come first in page order, then p3 with red 2 * 30 = 60.
        const QList<QColor> colours { Qt::red, Qt::blue, QColor(2 * 30, 90, 140) };
        for (int i = 0; i < colours.size(); ++i)
            QVERIFY2(RunnerFixture::isNear(
                         RunnerFixture::centreColour(book.getPage(unsigned(i))->getImagePath()),
                         colours.at(i)),
                qPrintable(QString::number(i)));
        QStringList steps;
        // Texts are cut at the first ": " and repeats in a row are dropped, so each step is
        // compared once whatever follows it.
        for (const QString& text : qAsConst(progress.texts))
            if (steps.isEmpty() || steps.last() != text.section(QStringLiteral(": "), 0, 0))
                steps << text.section(QStringLiteral(": "), 0, 0);
        QCOMPARE(steps,
            QStringList({ "Importing Images from story.pdf <br/> Please wait, this may take a "
                          "while...",
                "Importing image p3.png ...", "Processing pages...", "Processing page 1 of 3",
                "Processing page 2 of 3", "Processing page 3 of 3", "Cleaning up..." }));
        // One value per page processed, starting at 0.
        QCOMPARE(progress.values, QList<int>({ 0, 1, 2 }));
        QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        // The event was there all along.
        QTRY_VERIFY(delivered);
    }

    // A file the author picks that is no regular file (a named pipe, whatever its suffix, or a
    // link to one) is refused on the console before anything opens it: no picture reader, no
    // converter, no cutting dialog, nor the size of a new children's book. The others are
    // added.
    void namedPipesAreRefusedUnopened_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<int>("pages");
        QTest::newRow("comic") << int(COMIC_BOOK) << false << 2;
        QTest::newRow("comic, cut") << int(COMIC_BOOK) << true << 2;
        QTest::newRow("new children's spread book") << int(KIDS_BOOK) << false << 1;
    }

    void namedPipesAreRefusedUnopened()
    {
        QFETCH(int, type);
        QFETCH(bool, cut);
        QFETCH(int, pages);
        const QString folder = freshFolder(m_dir);
        const QStringList good = pictures({ "p1", "p2" });
        std::vector<std::unique_ptr<UnwrittenPipe>> pipes;
        QStringList refused;
        // Three suffixes, one picture and two converter kinds, show that the refusal comes before
        // the choice by suffix.
        for (const char* name : { "pipe.png", "pipe.pdf", "pipe.tif" }) {
            pipes.push_back(
                std::make_unique<UnwrittenPipe>(folder + "/" + QLatin1String(name), 5000));
            QVERIFY(pipes.back()->isValid());
            refused << pipes.back()->path();
        }
        // A link to the .png pipe, which must be refused as the pipe itself is.
        QVERIFY(QFile::link(refused.first(), folder + "/linked.png"));
        refused << folder + "/linked.png";
        std::unique_ptr<FixedLayoutBook> book;
        if (type == KIDS_BOOK)
            book = KidsFixture::newBook(freshFolder(m_dir), BOOKLAYOUT_DOUBLEPAGESPREAD);
        else
            book = std::make_unique<ComicBook>(comicRecord(), freshFolder(m_dir));
        QStringList shownToCut;
        PageInsertion::PieceChooser choosePieces;
        if (cut)
            choosePieces = [&shownToCut](const QStringList& images, QMap<QString, QList<QRectF>>*) {
                shownToCut = images;
                return true;
            };
        PageInsertion insertion(book.get());
        QSignalSpy console(&insertion, &PageInsertion::consoleMessage);
        QSignalSpy shown(&insertion, &PageInsertion::forceShowConsole);
        RecordingProgress progress;

        const PageInsertion::Outcome outcome
            = insertion.insertFiles({ good.first(), refused.at(0), refused.at(1), refused.at(3),
                                        refused.at(2), good.last() },
                0, INSERT_AT_END, &progress, choosePieces);
        // No pipe may have been opened for reading while the insertion ran.
        for (const auto& pipe : pipes)
            QVERIFY2(!pipe->wasWaitedOn(), qPrintable(pipe->path()));
        QVERIFY(!outcome.cancelled);
        // Only the two regular pictures count as wanted.
        QCOMPARE(outcome.wantedImages, 2);
        QCOMPARE(outcome.placedImages, 2);
        // The two pictures make two comic pages but one children's spread page, p1|p2.
        QCOMPARE(book->getPageCount(), pages);
        // With a chooser, only the regular files are offered for cutting.
        QCOMPARE(shownToCut, cut ? good : QStringList());
        QStringList lines;
        for (const QList<QVariant>& line : qAsConst(console))
            lines << line.first().toString();
        QStringList expected;
        for (const QString& path : { refused.at(0), refused.at(1), refused.at(3), refused.at(2) })
            expected << QStringLiteral("Could not open %1: it is not a regular file.").arg(path);
        QCOMPARE(lines, expected);
        // Every refusal also asks for the console to be shown.
        QCOMPARE(shown.count(), 4);
    }

    // The author's cancel reaches the rules through the progress alone: after the first page
    // the pages made stay; while a converter runs it is stopped at once and nothing is added.
    void aCancelIsHeardWithoutTheEventLoop_data()
    {
        QTest::addColumn<bool>("converting");
        QTest::addColumn<int>("wanted");
        QTest::addColumn<int>("placed");
        QTest::newRow("after the first page") << false << 3 << 1;
        QTest::newRow("while converting") << true << 0 << 0;
    }

    void aCancelIsHeardWithoutTheEventLoop()
    {
        QFETCH(bool, converting);
        QFETCH(int, wanted);
        QFETCH(int, placed);
        // pdftoppm is replaced by a fake whose behaviour the environment below sets.
        FakeProgramFixture::FakePrograms fakes({ "pdftoppm" });
        const QString folder = freshFolder(m_dir);
        const QString temporary = folder + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(temporary));
        FakeProgramFixture::Environment privateTemp({ { "TMPDIR", temporary.toUtf8() } });
        const QString record = folder + QStringLiteral("/record.json");
        // The delay keeps the fake running for ten minutes unless it is ended, and its record file
        // shows when it ran.
        FakeProgramFixture::Environment slow({ { "FAKEPROCESS_PDFTOPPM_DELAY_MS", "600000" },
            { "FAKEPROCESS_PDFTOPPM_CREATE_FILES", "-1.ppm" },
            { "FAKEPROCESS_RECORD", record.toUtf8() } });
        QStringList files = pictures({ "p1", "p2", "p3" });
        RecordingProgress progress;
        if (converting) {
            const QString pdf = folder + QStringLiteral("/slow.pdf");
            RunnerFixture::writePdf(pdf, { Qt::red });
            // The PDF comes first, so the cancel arrives while it converts, before p1 is reached.
            files = QStringList { pdf, files.first() };
            // Once the converter runs.
            // Once the converter runs and has told so: the file appears before its line.
            progress.cancelWhen
                = [record](const RecordingProgress&) { return readFile(record).contains('\n'); };
        } else {
            progress.cancelWhen
                = [](const RecordingProgress& told) { return !told.values.isEmpty(); };
        }
        ComicBook book(comicRecord(), freshFolder(m_dir));
        PageInsertion insertion(&book);
        QSignalSpy console(&insertion, &PageInsertion::consoleMessage);
        const PageInsertion::Outcome outcome
            = insertion.insertFiles(files, 0, INSERT_AT_END, &progress);
        // The converter, which would have run for ten minutes, was ended.
        QVERIFY(!converting || FakeProgramFixture::endedEarly(record));
        QVERIFY(outcome.cancelled);
        QCOMPARE(outcome.wantedImages, wanted);
        QCOMPARE(outcome.placedImages, placed);
        QCOMPARE(book.getPageCount(), placed);
        // The cancel during conversion comes before any page is processed, so no value is ever
        // reported.
        QCOMPARE(progress.values, converting ? QList<int>() : QList<int>({ 0 }));
        // A cancel is no error.
        for (const QList<QVariant>& line : qAsConst(console))
            QVERIFY2(!line.first().toString().startsWith(QStringLiteral("Error importing")),
                qPrintable(line.first().toString()));
        // Temporary files are removed after a cancel as well.
        QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
};

STORIOLA_TEST(PageInsertionTest)
#include "tst_pageinsertion.moc"
