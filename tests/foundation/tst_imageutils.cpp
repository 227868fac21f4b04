/*
 * Exercises ImageUtils and PictureReader on pictures written into one temporary folder: resolution
 * and pixel limits, suffix tests and output formats, file-dialog filters, loading by content,
 * scaled loading, two-page spreads, validation codes, thumbnails that stand in for their pictures,
 * hostile pictures, files too large to read and damaged files. Pictures come from filled for exact
 * pixel checks or from noisy for encodings that take many kilobytes, and encoded turns either into
 * bytes in memory. Slots that count decodes install an observer through setDecodeObserver and
 * restore the returned previous one afterwards, so the next slot sees the observer it had before.
 */
#include "common/AccessWatch.h"
#include "common/HostileMarkup.h"
#include "common/MemoryCeiling.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "foundation/ImageUtils.h"
#include "foundation/PictureReader.h"
#include "foundation/QFileUtils.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

using Velbin::ImageUtils;

namespace {

// A solid RGB32 picture, so any pixel can be compared with the colour.
QImage filled(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A picture whose compressed forms take many kilobytes: seeded noise.
QImage noisy(int width, int height)
{
    // Seed 7 gives the same pixels, and so the same encoded sizes, on every run; the top byte is
    // forced to 0xFF so every pixel is opaque.
    QRandomGenerator random(7);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    }
    return image;
}

// Encodes into memory through a QBuffer; where the format cannot be written, save fails and the
// bytes stay empty, which damagedFiles_data checks for.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Least significant byte first: 0x01020304 at 10 puts 04 03 02 01 in bytes 10 to 13.
void putLittleEndian(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

class ImageUtilsTest : public QObject
{
    Q_OBJECT

private:
    // Shared by every slot and removed with the test object; a name reused by two slots is
    // overwritten.
    QTemporaryDir m_dir;

    // Saves a plain picture in the given format under the given name.
    QString save(const QString& name, int width, int height, Qt::GlobalColor color = Qt::red,
        const char* format = "PNG")
    {
        const QString path = m_dir.filePath(name);
        if (!filled(width, height, color).save(path, format))
            return QString();
        return path;
    }

private slots:
    void resolutionLimit_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("allowed");
        // 1920 on both sides is allowed; 1921 on either side is not.
        QTest::newRow("1920 x 1920") << 1920 << 1920 << true;
        QTest::newRow("1921 x 10") << 1921 << 10 << false;
        QTest::newRow("10 x 1921") << 10 << 1921 << false;
    }

    void resolutionLimit()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, allowed);
        QCOMPARE(ImageUtils::isImageResolutionAllowed(width, height), allowed);
    }

    void suffixes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("imageExtension");
        QTest::addColumn<QString>("outputFormat");
        // The rows expect the suffix test to depend on case (.JPG, .TIF and .GIF fail, .jpeg and
        // .bmp pass) and a name without a dot to pass; JPEG, TIFF and PPM map to jpg, all others
        // to png.
        QTest::newRow("page.JPG") << "page.JPG" << false << "jpg";
        QTest::newRow("page.jpeg") << "page.jpeg" << true << "jpg";
        QTest::newRow("page.tiff") << "page.tiff" << false << "jpg";
        QTest::newRow("page.TIF") << "page.TIF" << false << "jpg";
        QTest::newRow("page.ppm") << "page.ppm" << false << "jpg";
        QTest::newRow("page.bmp") << "page.bmp" << true << "png";
        QTest::newRow("page.svg") << "page.svg" << true << "png";
        // A copy of a GIF (one fitted to the page) is written: the toolkit writes no GIF.
        QTest::newRow("page.GIF") << "page.GIF" << false << "png";
        QTest::newRow("no dot") << "mypng" << true << "png";
        QTest::newRow("page.webp") << "page.webp" << false << "png";
    }

    void suffixes()
    {
        QFETCH(QString, name);
        QFETCH(bool, imageExtension);
        QFETCH(QString, outputFormat);
        QCOMPARE(ImageUtils::isImageFileExtension(name), imageExtension);
        QCOMPARE(ImageUtils::getOutputImageFormat(name), outputFormat);
    }

    void filters()
    {
        // Compared as whole strings, so the order of the patterns counts.
        QCOMPARE(ImageUtils::getSupportedInputImageFormatFilter(),
            QString("Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)"));
        QCOMPARE(ImageUtils::getCoverImageFilterForKidsBook(),
            QString("Images (*.png *.jpg *.jpeg *.bmp *.pdf)"));
        QCOMPARE(ImageUtils::getSupportedSingleImageFormatFilter(),
            QString("Images (*.png *.jpg *.jpeg *.bmp)"));
        QCOMPARE(ImageUtils::getPDFFilter(), QString("PDF Files (*.pdf)"));
    }

    void loadsByContentNotByName()
    {
        // A PNG under a .jpg name must still decode; a file that does not exist gives a null
        // picture.
        const QString path = save("really-a-png.jpg", 30, 20, Qt::green);
        QVERIFY(!path.isEmpty());
        const QImage image = ImageUtils::getContentSpecificQImage(path);
        QCOMPARE(image.size(), QSize(30, 20));
        QCOMPARE(image.pixel(5, 5), QColor(Qt::green).rgb());
        QVERIFY(ImageUtils::getContentSpecificQImage(m_dir.filePath("none.png")).isNull());
    }

    void scaledLoading_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("target");
        QTest::addColumn<QSize>("loaded");
        // 3000 x 2000 into 1000 x 1000 scales by 1000 / 3000: 2000 becomes 666.7, rounded to 667.
        QTest::newRow("landscape reduced")
            << QSize(3000, 2000) << QSize(1000, 1000) << QSize(1000, 667);
        // A picture that already fits is not enlarged.
        QTest::newRow("fits already") << QSize(500, 400) << QSize(1000, 1000) << QSize(500, 400);
        QTest::newRow("portrait reduced") << QSize(200, 300) << QSize(100, 100) << QSize(67, 100);
        // The scale comes from the longer side, 300 to 150, so the height is 100 even though the
        // box allows 50.
        QTest::newRow("ratio from longer side")
            << QSize(300, 200) << QSize(150, 50) << QSize(150, 100);
    }

    void scaledLoading()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, target);
        QFETCH(QSize, loaded);
        // Saved as JPEG under a .jpg name; only the size of the result is compared.
        const QString path = save("scaled.jpg", size.width(), size.height(), Qt::blue, "JPEG");
        QCOMPARE(ImageUtils::getContentSpecificScaledQImage(path, target).size(), loaded);
        // The overload with one length is checked only where the box is square, where both ask for
        // the same size.
        if (target.width() == target.height())
            QCOMPARE(
                ImageUtils::getContentSpecificScaledQImage(path, qint64(target.width())).size(),
                loaded);
    }

    void dimensionFromHeader()
    {
        QCOMPARE(ImageUtils::getImageDimension(save("d.png", 123, 45)), QSize(123, 45));
        // A missing file gives -1 x -1, which is no valid size.
        QCOMPARE(ImageUtils::getImageDimension(m_dir.filePath("none.png")), QSize(-1, -1));
    }

    void spreadComposition()
    {
        const QString left = save("left.png", 100, 150, Qt::red);
        const QString right = save("right.png", 100, 200, Qt::blue);
        // Each side gets a 100 x 200 box and the spread is 200 x 200. The left, 100 x 150, is
        // centred: (200 - 150) / 2 = 25 white rows, red from 25 to 174, white again from 175; the
        // right fills its half.
        const QImage spread = ImageUtils::getContentSpecificScaledQImageDPS(left, right, 100, 200);
        QCOMPARE(spread.size(), QSize(200, 200));
        const QRgb white = QColor(Qt::white).rgb();
        QCOMPARE(spread.pixel(50, 24), white);
        QCOMPARE(spread.pixel(50, 25), QColor(Qt::red).rgb());
        QCOMPARE(spread.pixel(50, 174), QColor(Qt::red).rgb());
        QCOMPARE(spread.pixel(50, 175), white);
        QCOMPARE(spread.pixel(100, 0), QColor(Qt::blue).rgb());
        QCOMPARE(spread.pixel(199, 199), QColor(Qt::blue).rgb());
    }

    void spreadSidesAreFittedIntoTheBox()
    {
        const QString small = save("small.png", 50, 50, Qt::red);
        const QString wide = save("wide.png", 400, 100, Qt::blue);
        const QImage spread = ImageUtils::getContentSpecificScaledQImageDPS(small, wide, 100, 200);
        // The small side is enlarged to 100 x 100, the wide one reduced to 100 x 25.
        QCOMPARE(spread.size(), QSize(200, 100));
        QCOMPARE(spread.pixel(150, 36), QColor(Qt::white).rgb());
        QCOMPARE(spread.pixel(150, 37), QColor(Qt::blue).rgb());
        QCOMPARE(spread.pixel(150, 61), QColor(Qt::blue).rgb());
        QCOMPARE(spread.pixel(150, 62), QColor(Qt::white).rgb());
        QCOMPARE(spread.pixel(99, 99), QColor(Qt::red).rgb());
    }

    void spreadWithOneSide()
    {
        const QString right = save("right.png", 100, 200, Qt::blue);
        // An empty left path leaves the left half white at full width; with no side at all, or
        // with both missing, the result is null.
        const QImage spread = ImageUtils::getContentSpecificScaledQImageDPS("", right, 100, 200);
        QCOMPARE(spread.size(), QSize(200, 200));
        QCOMPARE(spread.pixel(0, 0), QColor(Qt::white).rgb());
        QCOMPARE(spread.pixel(99, 199), QColor(Qt::white).rgb());
        QCOMPARE(spread.pixel(100, 0), QColor(Qt::blue).rgb());
        QVERIFY(ImageUtils::getContentSpecificScaledQImageDPS("", "", 100, 200).isNull());
        QVERIFY(ImageUtils::getContentSpecificScaledQImageDPS(
            m_dir.filePath("a.png"), m_dir.filePath("b.png"), 100, 200)
                    .isNull());
    }

    void validation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("status");
        // Codes in the rows: 0 usable, 1 not a picture, 2 too small, 3 missing, 4 empty path; 400
        // on either side passes, 399 on both fails.
        QTest::newRow("400 x 10 is usable") << "wide.png" << QSize(400, 10) << 0;
        QTest::newRow("10 x 400 is usable") << "tall.png" << QSize(10, 400) << 0;
        QTest::newRow("399 x 399 is too small") << "small.png" << QSize(399, 399) << 2;
        QTest::newRow("text named .png") << "text.png" << QSize() << 1;
        QTest::newRow("missing file") << "missing.png" << QSize() << 3;
        QTest::newRow("empty path") << "" << QSize() << 4;
    }

    void validation()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, status);
        // Rows without a size keep an unwritten path; text.png then gets plain text under a
        // picture's name.
        QString path = name.isEmpty() ? QString() : m_dir.filePath(name);
        if (size.isValid())
            path = save(name, size.width(), size.height());
        if (name == "text.png") {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write("not an image\n");
        }
        QCOMPARE(ImageUtils::getImageValidationStatus(path), status);
    }

    // Validation reads the header alone: a header that claims more than 100 megapixels is
    // refused, one that claims 100 is taken, and neither is decoded.
    void pixelLimit_data()
    {
        QTest::addColumn<QSize>("claimed");
        QTest::addColumn<int>("status");
        // 10000 x 10000 is exactly 100,000,000 pixels; one row more is 100,010,000.
        QTest::newRow("100 megapixels") << QSize(10000, 10000) << int(ImageUtils::ImageValid);
        QTest::newRow("one row more") << QSize(10000, 10001) << int(ImageUtils::ImageTooLarge);
        QTest::newRow("30000 x 30000") << QSize(30000, 30000) << int(ImageUtils::ImageTooLarge);
    }

    void pixelLimit()
    {
        QFETCH(QSize, claimed);
        QFETCH(int, status);
        // Named by the claimed height so that each row has its own file.
        const QString path = m_dir.filePath(QStringLiteral("claims-%1.jpg").arg(claimed.height()));
        QVERIFY(writeFile(path, jpegClaiming(claimed)));
        int decodes = 0;
        // Any decode would count; the status must come from the header alone.
        const auto previous
            = ImageUtils::setDecodeObserver([&decodes](const QString&) { ++decodes; });
        QCOMPARE(ImageUtils::getImageValidationStatus(path), status);
        ImageUtils::setDecodeObserver(previous);
        QCOMPARE(decodes, 0);
        // The size check on its own agrees with the status the file gets.
        QCOMPARE(ImageUtils::isWithinPixelLimit(claimed), status == ImageUtils::ImageValid);
    }

    // A thumbnail file serves in place of its picture only while it is not older.
    void previewsFromUpToDateThumbnails()
    {
        // The picture is blue and its thumbnail is drawn from a green one, so the preview's colour
        // shows which file was decoded; 1600 x 800 is thumbnailed to 1000 x 500 and previewed in a
        // 200 x 200 box as 200 x 100.
        const QString picture = save(QStringLiteral("seen.png"), 1600, 800, Qt::blue);
        QVERIFY(ImageUtils::writeThumbnail(filled(1600, 800, Qt::green), picture));
        const QString thumb = QFileUtils::getThumbFileName(picture);
        QCOMPARE(QImage(thumb).size(), QSize(1000, 500));
        QStringList decoded;
        const auto previous
            = ImageUtils::setDecodeObserver([&decoded](const QString& path) { decoded << path; });
        QCOMPARE(ImageUtils::upToDateThumbnail(picture), thumb);
        QImage preview = ImageUtils::getPreviewQImage(picture, QSize(200, 200));
        QCOMPARE(preview.size(), QSize(200, 100));
        QCOMPARE(preview.pixelColor(100, 50), QColor(Qt::green));
        // Only the thumbnail was decoded, never the picture.
        QCOMPARE(decoded, QStringList { thumb });

        // The picture changed after its thumbnail was made.
        QFile file(thumb);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Ten seconds older than the picture, so the thumbnail is out of date.
        QVERIFY(file.setFileTime(
            QFileInfo(picture).lastModified().addSecs(-10), QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(ImageUtils::upToDateThumbnail(picture).isEmpty());
        decoded.clear();
        preview = ImageUtils::getPreviewQImage(picture, QSize(200, 200));
        QCOMPARE(preview.pixelColor(100, 50), QColor(Qt::blue));
        // Now the picture itself is decoded.
        QCOMPARE(decoded, QStringList { picture });
        ImageUtils::setDecodeObserver(previous);

        // Made again with the same pixels: the same bytes, up to date once more.
        const QByteArray before = readFile(thumb);
        // Rewritten with the same pixels, the thumbnail has the same bytes and counts as up to
        // date again.
        QVERIFY(ImageUtils::writeThumbnail(filled(1600, 800, Qt::green), picture));
        QCOMPARE(readFile(thumb), before);
        QCOMPARE(ImageUtils::upToDateThumbnail(picture), thumb);
    }

    // Whatever a picture names, every loader reads the picture alone: nothing outside the
    // book is opened, asked for or waited on, and the picture counts as unreadable.
    void hostilePicturesReachNothing()
    {
        SECLUDED_FOLDER_REQUIRED();
        QVERIFY(QDir(m_dir.path()).mkpath("outside"));
        const QString secret = save(QStringLiteral("outside/secret.png"), 40, 40, Qt::magenta);
        QVERIFY(!secret.isEmpty());
        AccessWatch watch;
        // The folder and the file outside the book are both watched; any access shows up as an
        // event.
        QVERIFY(watch.watch(QFileInfo(secret).path()));
        QVERIFY(watch.watch(secret));
        HostileMarkup hostile(secret);
        const QStringList pictures = hostile.writePictures(m_dir.filePath("hostile"));
        QVERIFY(!pictures.isEmpty());

        // Every loader must fail on every hostile picture: null pictures, no valid size, the
        // unreadable code.
        for (const QString& path : pictures) {
            QVERIFY2(ImageUtils::getContentSpecificQImage(path).isNull(), qPrintable(path));
            QVERIFY(ImageUtils::getContentSpecificScaledQImage(path, qint64(200)).isNull());
            QVERIFY(ImageUtils::getReducibleQImage(path, QSize(100, 100)).isNull());
            QVERIFY(!ImageUtils::getImageDimension(path).isValid());
            QCOMPARE(ImageUtils::getImageValidationStatus(path), int(ImageUtils::ImageUnreadable));
            QVERIFY(ImageUtils::getPreviewQImage(path, QSize(200, 200)).isNull());
            QVERIFY(ImageUtils::getContentSpecificScaledQImageDPS(path, path, 100, 200).isNull());
        }
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        // No network connection and no opening of a named pipe may have been made either.
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.pipeOpens(), 0);
    }

    // A thumbnail is a file of the book like its picture: one that is no picture the program
    // reads does not stand for its picture, which is shown itself, and draws nothing of what
    // it names.
    void aPreviewPassesOverAThumbnailThatIsNoPicture()
    {
        SECLUDED_FOLDER_REQUIRED();
        // Each drawing is written as the thumbnail after the picture, so it is newer, yet it must
        // not count as up to date; the preview then comes from the 600 x 300 blue picture, fitted
        // to 200 x 100.
        QVERIFY(QDir(m_dir.path()).mkpath("outside") && QDir(m_dir.path()).mkpath("thumbs"));
        const QString secret = save(QStringLiteral("outside/secret.png"), 40, 40, Qt::magenta);
        AccessWatch watch;
        QVERIFY(watch.watch(QFileInfo(secret).path()));
        HostileMarkup hostile(secret);
        const QString picture = save(QStringLiteral("thumbs/page.png"), 600, 300, Qt::blue);
        const QString thumb = QFileUtils::getThumbFileName(picture);
        for (const HostileMarkup::Picture& drawing : hostile.pictures()) {
            if (!drawing.id.startsWith(QLatin1String("svg-path")))
                continue;
            QVERIFY(writeFile(thumb, drawing.bytes));
            QVERIFY(ImageUtils::upToDateThumbnail(picture).isEmpty());
            const QImage preview = ImageUtils::getPreviewQImage(picture, QSize(200, 200));
            QCOMPARE(preview.size(), QSize(200, 100));
            QCOMPARE(preview.pixelColor(100, 50), QColor(Qt::blue));
        }
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
    }

    void oversizedPicturesAreNotRead_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("refused");
        // 20 GB is 20 << 30 bytes; one byte beyond the limit is refused, the limit itself is
        // taken.
        const qint64 limit = FileLimits::PICTURE_BYTES;
        QTest::newRow("PNG of 20 GB") << QByteArray("PNG") << (qint64(20) << 30) << true;
        QTest::newRow("JPEG of 20 GB") << QByteArray("JPG") << (qint64(20) << 30) << true;
        QTest::newRow("BMP a byte beyond the limit") << QByteArray("BMP") << limit + 1 << true;
        QTest::newRow("PNG of the limit") << QByteArray("PNG") << limit << false;
    }

    // A picture file larger than any picture can be (its first kilobytes a picture's, the rest
    // a hole that takes no room on disk) is refused by every reader, with the reason, before
    // anything reads further: nothing is decoded, and the file is not searched for its end.
    // (A file of the limit is taken; reading its header is all that is asked of it here.)
    void oversizedPicturesAreNotRead()
    {
        QFETCH(QByteArray, format);
        QFETCH(qint64, size);
        QFETCH(bool, refused);
        const QString path = m_dir.filePath(
            QStringLiteral("huge-%1.%2").arg(size).arg(QString::fromLatin1(format).toLower()));
        // The first 1536 bytes of a real 200 x 150 encoding, then a hole up to size; the header
        // stays whole, so a file that is taken still reports 200 x 150.
        QVERIFY(
            writeSparseFile(path, encoded(noisy(200, 150), format.constData()).left(1536), size));
        QStringList decoded;
        const auto previous
            = ImageUtils::setDecodeObserver([&decoded](const QString& file) { decoded << file; });
        // A reading of the whole file fails at once.
        MemoryCeiling ceiling;
        QVERIFY(ceiling.isSet());
        PictureReader picture(path);
        QCOMPARE(picture.canRead(), !refused);
        // Refused files report no size at all; taken ones report the size in their header.
        QCOMPARE(ImageUtils::getImageDimension(path), refused ? QSize() : QSize(200, 150));
        if (refused) {
            // The refusal names the file's size in the program's own size text.
            QVERIFY2(picture.refusal().startsWith(
                         "it is too large (" + FileLimits::sizeText(size) + "); the program"),
                qPrintable(picture.refusal()));
            // The static check gives the same reason as the reader.
            QCOMPARE(PictureReader::check(path), picture.refusal());
            QVERIFY(ImageUtils::getContentSpecificQImage(path).isNull());
            QVERIFY(ImageUtils::getContentSpecificScaledQImage(path, qint64(200)).isNull());
            QVERIFY(ImageUtils::getReducibleQImage(path, QSize(100, 100)).isNull());
            QVERIFY(ImageUtils::getPreviewQImage(path, QSize(200, 200)).isNull());
            QCOMPARE(ImageUtils::getImageValidationStatus(path), int(ImageUtils::ImageUnreadable));
            // Left to the reader, which refuses it unread.
            QVERIFY(ImageUtils::isImageDataComplete(path));
        }
        ImageUtils::setDecodeObserver(previous);
        QVERIFY2(decoded.isEmpty(), qPrintable(decoded.join(", ")));
        // Removed so the file does not stay for later rows.
        QVERIFY(QFile::remove(path));
    }

    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        const QImage picture = noisy(400, 300);
        const QByteArray jpeg = encoded(picture, "JPG");
        const QByteArray png = encoded(picture, "PNG");
        const QByteArray bmp = encoded(picture, "BMP");
        const QByteArray ppm = encoded(filled(400, 20, Qt::red), "PPM");
        QVERIFY(jpeg.size() > 2000 && png.size() > 2000 && !ppm.isEmpty());
        QTest::newRow("whole JPEG") << jpeg << true;
        QTest::newRow("JPEG with bytes after its end") << QByteArray(jpeg + "trailer") << true;
        QTest::newRow("JPEG cut after 2000 bytes") << jpeg.left(2000) << false;
        QTest::newRow("JPEG without its end marker") << jpeg.left(jpeg.size() - 2) << false;
        QTest::newRow("JPEG header closed without a scan")
            << QByteArray(jpeg.left(jpeg.indexOf("\xFF\xDA")) + "\xFF\xD9") << false;
        QTest::newRow("whole PNG") << png << true;
        QTest::newRow("PNG cut short") << png.left(png.size() / 2) << false;
        // What tells that a file is whole lies at its ends, and further in for some.
        QByteArray longHead = jpeg.left(2);
        for (int i = 0; i < 3; ++i)
            longHead += QByteArray("\xFF\xFE\xFF\xFF", 4) + QByteArray(65533, 'w');
        longHead += jpeg.mid(2);
        QTest::newRow("JPEG whose scan starts far into the file") << longHead << true;
        QTest::newRow("PNG with image data after its end chunk")
            << QByteArray(png + QByteArray("\0\0\0\0IDAT\0\0\0\0", 12)) << false;
        QTest::newRow("PNG followed by many bytes of other data")
            << QByteArray(png + QByteArray(100000, 'x')) << true;
        QTest::newRow("whole BMP") << bmp << true;
        QByteArray farOffset = bmp;
        // The data offset now points 100 bytes past the end of the file.
        putLittleEndian(farOffset, 10, quint32(bmp.size() + 100));
        QTest::newRow("BMP data offset past its end") << farOffset << false;
        QTest::newRow("BMP cut inside its pixels") << bmp.left(bmp.size() - 300) << false;
        QTest::newRow("BMP header alone") << bmp.left(20) << false;
        QTest::newRow("other formats are left to their decoders") << ppm << true;
    }

    void damagedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        // Named by the row so each row gets its own file; the .img suffix names no format, so only
        // the bytes decide.
        const QString path
            = m_dir.filePath(QStringLiteral("damaged-%1.img").arg(QTest::currentDataTag()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // A whole file must validate as ImageValid, an incomplete one as ImageUnreadable.
        QCOMPARE(ImageUtils::isImageDataComplete(path), complete);
        QCOMPARE(ImageUtils::getImageValidationStatus(path),
            int(complete ? ImageUtils::ImageValid : ImageUtils::ImageUnreadable));
    }
};

STORIOLA_TEST(ImageUtilsTest)

#include "tst_imageutils.moc"
