/*
 * Tests BookMetadata: its defaults, how getUpdatedSource rewrites the source around the program's
 * stamp, its enumeration conversions in both directions, and how page-turn and panel directions
 * set the writing mode. CoverCopyTest covers copyCover and copyToc, which bring a cover or a table
 * of contents into the folder of the given package. copyCover scales covers to a size the book
 * type allows, and the copied flags decide whether either runs at all. The cover tests share one
 * temporary directory, and m_case numbers the files they write there so that no row overwrites
 * another's.
 */
#include "BookFixture.h"
#include "PagePictures.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/ImageUtils.h"
#include "model/BookMetadata.h"
#include "model/ImageElement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace Velbin;
using namespace BookFixture;

namespace {
// The value getCreatorWithVersion must return; its prefix is the part before the first slash.
const QString STAMP = QStringLiteral("QTRV/1.003/baebfe4/mac");
}

class BookMetadataTest : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const BookMetadata record;
        QVERIFY(record.isTocCopied());
        QVERIFY(record.isCoverCopied());
        QCOMPARE(record.borderColor, QColor(Qt::black));
        QCOMPARE(record.borderWidth, 3);
        QCOMPARE(record.hdImages, false);
        QCOMPARE(record.writingMode, WRITINGMODE_HORIZONTAL_LR);
        QCOMPARE(record.layoutType, BOOKLAYOUT_NONE);
        QCOMPARE(record.startSide, STARTSIDE_LEFT);
        QVERIFY(record.cover.getCoverItemId().isEmpty());
        QVERIFY(record.cover.getCoverPath().isEmpty());
        QCOMPARE(BookMetadata::getCreatorWithVersion(), STAMP);
        QCOMPARE(BookMetadata::getCreatorPrefix(), QStringLiteral("QTRV"));
    }

    void updatedSource_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        // In these rows, the source is split on '#'. Empty pieces and any piece containing the
        // prefix with its exact case are dropped, and the stamp goes last. For example,
        // "A##QTRV/1.002/0000000/mac#B" keeps A and B and gives "A#B#" plus the stamp.
        QTest::newRow("empty") << "" << STAMP;
        QTest::newRow("foreign kept whole") << "Other tool#2"
                                            << "Other tool#2#" + STAMP;
        QTest::newRow("foreign kept, old stamp dropped")
            << "Other tool#2#" + STAMP << "Other tool#2#" + STAMP;
        QTest::newRow("pieces") << "A##QTRV/1.002/0000000/mac#B"
                                << "A#B#" + STAMP;
        QTest::newRow("prefix in lower case is foreign") << "qtrv/1.0"
                                                         << "qtrv/1.0#" + STAMP;
        QTest::newRow("own stamp only") << STAMP << STAMP;
        QTest::newRow("prefix inside a piece") << "xQTRVx#C"
                                               << "C#" + STAMP;
    }

    void updatedSource()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        BookMetadata record;
        record.source = source;
        LogCapture log;
        // The call also writes the result back into source and logs the old source and the stamp.
        // The second call gives the same value, so the rewrite can be repeated without change.
        QCOMPARE(record.getUpdatedSource(), expected);
        QCOMPARE(record.source, expected);
        QVERIFY(log.contains("INFO", "Previous source was " + source));
        QVERIFY(log.contains("INFO", "Current stamp is " + STAMP));
        QCOMPARE(record.getUpdatedSource(), expected);
    }

    void stringsFromValues()
    {
        QCOMPARE(BookMetadata::getOrientationString(ORIENTATION_PORTRAIT), "portrait");
        QCOMPARE(BookMetadata::getOrientationString(ORIENTATION_LANDSCAPE), "landscape");
        // Out-of-range values fall back to "none" for orientation and layout, start-left, and
        // horizontal-lr. Manga reports as a comic book, and an unknown book type as "Book".
        QCOMPARE(BookMetadata::getOrientationString(BookOrientation(7)), "none");
        QCOMPARE(BookMetadata::getLayoutTypeString(BOOKLAYOUT_SINGLEPAGE), "singlepage");
        QCOMPARE(
            BookMetadata::getLayoutTypeString(BOOKLAYOUT_DOUBLEPAGESPREAD), "doublepagespread");
        QCOMPARE(BookMetadata::getLayoutTypeString(LayoutType(9)), "none");
        QCOMPARE(BookMetadata::getStartSideString(STARTSIDE_RIGHT), "start-right");
        QCOMPARE(BookMetadata::getStartSideString(StartSide(5)), "start-left");
        QCOMPARE(
            BookMetadata::getBookPrimaryWritingModeString(WRITINGMODE_VERTICAL_RL), "vertical-rl");
        QCOMPARE(BookMetadata::getBookPrimaryWritingModeString(BookPrimaryWritingMode(7)),
            "horizontal-lr");
        QCOMPARE(BookMetadata::getBookTypeString(COMIC_BOOK), "Comic Book");
        QCOMPARE(BookMetadata::getBookTypeString(MANGA_BOOK), "Comic Book");
        QCOMPARE(BookMetadata::getBookTypeString(KIDS_BOOK), "Kids' Book");
        QCOMPARE(BookMetadata::getBookTypeString(BookType(3)), "Book");
    }

    void valuesFromStrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("mode");
        // Each text is parsed by all four conversions, ignoring case, as "LANDSCAPE" and
        // "Start-Right" show. Empty, "none" and unknown texts give orientation 2 and zero for the
        // other three.
        QTest::newRow("empty") << "" << 2 << 0 << 0 << 0;
        QTest::newRow("LANDSCAPE") << "LANDSCAPE" << 1 << 0 << 0 << 0;
        QTest::newRow("portrait") << "portrait" << 0 << 0 << 0 << 0;
        QTest::newRow("none") << "none" << 2 << 0 << 0 << 0;
        QTest::newRow("SinglePage") << "SinglePage" << 2 << 1 << 0 << 0;
        QTest::newRow("doublepagespread") << "doublepagespread" << 2 << 2 << 0 << 0;
        QTest::newRow("Start-Right") << "Start-Right" << 2 << 0 << 1 << 0;
        QTest::newRow("horizontal-rl") << "horizontal-rl" << 2 << 0 << 0 << 1;
        QTest::newRow("VERTICAL-LR") << "VERTICAL-LR" << 2 << 0 << 0 << 2;
        QTest::newRow("vertical-rl") << "vertical-rl" << 2 << 0 << 0 << 3;
        QTest::newRow("unknown") << "sideways" << 2 << 0 << 0 << 0;
    }

    void valuesFromStrings()
    {
        QFETCH(QString, text);
        QFETCH(int, orientation);
        QFETCH(int, layout);
        QFETCH(int, side);
        QFETCH(int, mode);
        QCOMPARE(int(BookMetadata::getOrientationFromString(text)), orientation);
        QCOMPARE(int(BookMetadata::getLayoutTypeFromString(text)), layout);
        QCOMPARE(int(BookMetadata::getStartSideFromString(text)), side);
        QCOMPARE(int(BookMetadata::getPrimaryWritingModeFromString(text)), mode);
    }

    void directions()
    {
        BookMetadata record;
        record.writingMode = WRITINGMODE_VERTICAL_LR;
        // A right-to-left page turn turns vertical-lr into vertical-rl. Horizontal panel movement
        // then keeps the right-to-left direction but makes the mode horizontal.
        record.setPageTurnDirection(PAGE_TURN_RIGHT_TO_LEFT);
        QCOMPARE(record.writingMode, WRITINGMODE_VERTICAL_RL);
        record.setPanelMovementDirection(PANEL_MOVEMENT_HORIZONTAL);
        QCOMPARE(record.writingMode, WRITINGMODE_HORIZONTAL_RL);
        QCOMPARE(record.getPageTurnDirection(), PAGE_TURN_RIGHT_TO_LEFT);
        QCOMPARE(record.getPanelMovementDirection(), PANEL_MOVEMENT_HORIZONTAL);
        BookMetadata other;
        other.setPanelMovementDirection(PANEL_MOVEMENT_VERTICAL);
        // Setting the two in the reverse order reaches vertical-rl too.
        other.setPageTurnDirection(PAGE_TURN_RIGHT_TO_LEFT);
        QCOMPARE(other.writingMode, WRITINGMODE_VERTICAL_RL);
    }
};

class CoverCopyTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // A counter that numbers the source and expected files of each row, so they share a number and
    // never clash.
    int m_case = 0;

    // A fresh book folder and a metadata record whose cover waits to be copied.
    BookMetadata coverRecord(const QString& coverPath, BookType type = COMIC_BOOK)
    {
        BookMetadata record = BookFixture::metadata(type);
        record.cover = CoverImage(QStringLiteral("cover-image"), coverPath);
        // A default record counts its cover as copied and copyCover then leaves it alone, as
        // copiedFlagsStopTheCopies shows; clearing the flag makes the copy happen.
        record.coverCopied = false;
        return record;
    }

    static QSize sizeOf(const QString& path) { return QImageReader(path).size(); }

private slots:
    void coverIsFittedToTheGuideline_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<int>("bookType");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<bool>("noisy");
        // 300 x 300 grows to the 400 minimum. 300 x 1000 is fitted to a height of 400 with its
        // aspect kept, 300 / 1000 × 400 = 120 wide. 800 x 600 is kept as it is.
        QTest::newRow("small square grows to the minimum")
            << QSize(300, 300) << 0 << QSize(400, 400) << false;
        QTest::newRow("narrow tall") << QSize(300, 1000) << 0 << QSize(120, 400) << false;
        QTest::newRow("meets the guideline") << QSize(800, 600) << 1 << QSize(800, 600) << false;
        // About 3.6 MB of noise: kept whole under the children's limit, reduced into
        // 1200 x 1920 with the comic limit.
        QTest::newRow("children's book keeps it")
            << QSize(1100, 1100) << 1 << QSize(1100, 1100) << true;
        QTest::newRow("comic reduces into 1200x1920")
            << QSize(1100, 1100) << 0 << QSize(1200, 1200) << true;
    }

    void coverIsFittedToTheGuideline()
    {
        QFETCH(QSize, source);
        QFETCH(int, bookType);
        QFETCH(QSize, expected);
        QFETCH(bool, noisy);
        const QString folder = freshFolder(m_dir);
        const QString cover = m_dir.filePath(QStringLiteral("source%1.png").arg(++m_case));
        QVERIFY(writeImage(cover, noisy ? noisyImage(source) : plainImage(source)));
        BookMetadata record = coverRecord(cover, BookType(bookType));
        record.copyCover(folder + "/content.opf");
        QVERIFY(record.isCoverCopied());
        // The copy lies in the package's folder as "cover-image" with the source's suffix.
        const QString target = QDir(folder).absoluteFilePath("cover-image.png");
        QCOMPARE(record.cover.getCoverPath(), target);
        QCOMPARE(sizeOf(target), expected);
    }

    // A rendered PDF page given as the cover (a binary PPM file beyond the page's sides) is
    // the file its reduction in 32-bit RGB gives: grey levels, a pixel in colour near the
    // foot, and grey noise that the comic limit reduces further.
    void renderedPageCoverAsFromItsPixels_data()
    {
        QTest::addColumn<QImage>("page");
        QTest::addColumn<int>("bookType");
        const QSize size(2000, 2600);
        QTest::newRow("scanned page") << PagePictures::picture("scan", size) << 1;
        QTest::newRow("a pixel in colour") << PagePictures::picture("scan in colour", size) << 1;
        QTest::newRow("grey noise, comic") << BookFixture::noisyImage(size)
                                                  .convertToFormat(QImage::Format_Grayscale8)
                                                  .convertToFormat(QImage::Format_RGB32)
                                           << 0;
    }

    void renderedPageCoverAsFromItsPixels()
    {
        QFETCH(QImage, page);
        QFETCH(int, bookType);
        // The same m_case number names the expected file below, pairing each row's page with its
        // expected output.
        const QString cover = m_dir.filePath(QStringLiteral("page%1.ppm").arg(++m_case));
        QVERIFY(page.save(cover));
        const QString folder = freshFolder(m_dir);
        BookMetadata record = coverRecord(cover, BookType(bookType));
        record.copyCover(folder + "/content.opf");
        QVERIFY(record.isCoverCopied());

        const QString expected = m_dir.filePath(QStringLiteral("expected%1.jpg").arg(m_case));
        QImage out;
        // The expected file is produced by scaling the page with ImageUtils to 1920 and fitting it
        // to the allowed size for the book type. The copied cover must match it byte for byte.
        record.fitToSizeAndSave(ImageUtils::getContentSpecificScaledQImage(cover, 1920),
            ImageElement::getMaxImageAllowableSize(BookType(bookType), false), out, expected);
        // A file that cannot be opened gives an empty array. The emptiness check therefore stops
        // two missing files from comparing equal.
        const auto bytes = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QVERIFY(!bytes(expected).isEmpty());
        QCOMPARE(bytes(record.cover.getCoverPath()), bytes(expected));
    }

    void coverTakesAFreeName()
    {
        const QString folder = freshFolder(m_dir);
        // An existing "cover-image.png" takes the plain name for PNG files. The JPEG source still
        // gets "cover-image.jpg" with its suffix in lower case, the PNG copy falls to
        // "cover-image-1.png", and the existing file is left untouched.
        QVERIFY(writeImage(folder + "/cover-image.png", plainImage(QSize(10, 10))));
        const QString cover = m_dir.filePath("photo.JPG");
        QVERIFY(writeImage(cover, plainImage(QSize(500, 700))));
        QVERIFY(QFile::copy(cover, m_dir.filePath("photo.png")));

        BookMetadata jpeg = coverRecord(cover);
        jpeg.copyCover(folder + "/content.opf");
        QCOMPARE(jpeg.cover.getCoverPath(), folder + "/cover-image.jpg");

        BookMetadata png = coverRecord(m_dir.filePath("photo.png"));
        png.copyCover(folder + "/content.opf");
        QCOMPARE(png.cover.getCoverPath(), folder + "/cover-image-1.png");
        QCOMPARE(sizeOf(folder + "/cover-image.png"), QSize(10, 10));
    }

    void missingOrUnreadableCoverIsNotCopied()
    {
        const QString folder = freshFolder(m_dir);
        LogCapture log;
        // A missing and an unreadable cover are both left uncopied with their paths unchanged, but
        // they log different errors.
        BookMetadata missing = coverRecord(m_dir.filePath("nothing.png"));
        missing.copyCover(folder + "/content.opf");
        QVERIFY(!missing.isCoverCopied());
        QCOMPARE(missing.cover.getCoverPath(), m_dir.filePath("nothing.png"));
        QVERIFY(log.contains("ERROR", "Image file given for scaling does not exist"));

        const QString broken = m_dir.filePath("broken.png");
        QVERIFY(writeFile(broken, "not an image"));
        BookMetadata unreadable = coverRecord(broken);
        unreadable.copyCover(folder + "/content.opf");
        QVERIFY(!unreadable.isCoverCopied());
        QCOMPARE(unreadable.cover.getCoverPath(), broken);
        QVERIFY(log.contains("ERROR", "Image failed to load for pane detection"));
    }

    void copiedFlagsStopTheCopies()
    {
        const QString folder = freshFolder(m_dir);
        const QString cover = m_dir.filePath("flagged.png");
        QVERIFY(writeImage(cover, plainImage(QSize(500, 500))));
        // A default record has both copied flags set, so neither the cover nor the TOC is copied.
        // The folder stays empty and copyToc still returns true.
        BookMetadata record;
        record.cover = CoverImage("cover-image", cover);
        record.tocPath = cover;
        record.copyCover(folder + "/content.opf");
        QVERIFY(record.copyToc(folder + "/content.opf"));
        QCOMPARE(record.cover.getCoverPath(), cover);
        QCOMPARE(record.tocPath, cover);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
    }

    // A table of contents that already lies in the book folder is the book's own.
    void tocInTheBookIsNotCopiedOntoItself()
    {
        const QString folder = freshFolder(m_dir);
        QFile toc(folder + "/contents.html");
        QVERIFY(toc.open(QIODevice::WriteOnly));
        toc.write("<html><body>Contents</body></html>");
        toc.close();
        BookMetadata record;
        record.tocPath = toc.fileName();
        record.tocCopied = false;
        LogCapture log;
        // The TOC already lies in the book folder, so it is not copied. Its path becomes relative
        // to the folder, and no error is logged.
        QVERIFY(record.copyToc(folder + "/content.opf"));
        QVERIFY(record.isTocCopied());
        QCOMPARE(record.tocPath, QStringLiteral("contents.html"));
        QVERIFY(log.messages("ERROR").isEmpty());
    }

    void failedTocCopyIsReported()
    {
        const QString folder = freshFolder(m_dir);
        BookMetadata record;
        record.tocPath = m_dir.filePath("missing-toc.html");
        record.tocCopied = false;
        LogCapture log;
        // A missing TOC makes copyToc return false and leaves both the flag and the path as they
        // were, with an error logged.
        QVERIFY(!record.copyToc(folder + "/content.opf"));
        QVERIFY(!record.isTocCopied());
        QCOMPARE(record.tocPath, m_dir.filePath("missing-toc.html"));
        QVERIFY(!log.messages("ERROR").filter("could not be copied").isEmpty());
    }
};

STORIOLA_TEST(BookMetadataTest)
STORIOLA_TEST(CoverCopyTest)

#include "tst_bookmetadata.moc"
