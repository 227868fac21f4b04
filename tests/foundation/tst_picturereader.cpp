#include "common/AccessWatch.h"
#include "common/HostileMarkup.h"
#include "common/NestedMarkup.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"
#include "foundation/PictureReader.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

const int PIPE_BOUND_MS = 10000;

// A picture of 6 x 4 red pixels in the format, as the toolkit's writer writes it.
QByteArray written(const char* format)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A one-pixel GIF (the toolkit writes none) whose colour 0 is red.
QByteArray gif()
{
    return QByteArray::fromHex("47494638396101000100800000" // "GIF89a", 1 x 1, two colours
                               "ff0000000000" // red, black
                               "21f9040000000000" // no transparency
                               "2c0000000001000100000202440100" // one pixel of colour 0
                               "3b");
}

// An uncompressed true-colour TGA picture of 2 x 1 pixels: its first four bytes are those
// of an icon file's header, the rest is not.
QByteArray tga()
{
    return QByteArray::fromHex("000002000000000000000000" // no colour map, true colour
                               "0200010018" // 2 x 1, 24 bits
                               "20" // top to bottom
                               "0000ff0000ff"); // two red pixels
}

// A cursor file with one 2 x 1 picture, whose bytes follow its directory.
QByteArray cursor()
{
    return QByteArray::fromHex("000002000100" // a cursor file of one picture
                               "02010000" // 2 x 1, no palette
                               "00000000" // hot spot
                               "06000000"
                               "16000000") // 6 bytes, after the directory
        + QByteArray(6, '\0');
}

} // namespace

// The one reader of a book's pictures takes a picture by its bytes, whatever its name, in the
// formats whose readers read the picture alone, and refuses the rest with the reason.
class PictureReaderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void readsThePicturesItTakesByTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("PNG") << written("png") << QByteArray("png") << QSize(6, 4);
        QTest::newRow("JPEG") << written("jpeg") << QByteArray("jpeg") << QSize(6, 4);
        QTest::newRow("TIFF") << written("tiff") << QByteArray("tiff") << QSize(6, 4);
        QTest::newRow("PPM") << written("ppm") << QByteArray("ppm") << QSize(6, 4);
        QTest::newRow("PPM as text")
            << QByteArray("P3\n1 1\n255\n255 0 0\n") << QByteArray("ppm") << QSize(1, 1);
        QTest::newRow("PGM") << written("pgm") << QByteArray("pgm") << QSize(6, 4);
        QTest::newRow("PBM") << written("pbm") << QByteArray("pbm") << QSize(6, 4);
        QTest::newRow("BMP") << written("bmp") << QByteArray("bmp") << QSize(6, 4);
        QTest::newRow("GIF") << gif() << QByteArray("gif") << QSize(1, 1);
    }

    // Named as another format: the bytes decide, from a file and from memory alike.
    void readsThePicturesItTakesByTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        QVERIFY(PictureReader::formats().contains(format));
        const QString path = m_dir.filePath(QStringLiteral("%1.svg").arg(QTest::currentDataTag()));
        QVERIFY(writeFile(path, bytes));
        for (bool fromFile : { true, false }) {
            PictureReader picture = fromFile ? PictureReader(path) : PictureReader(bytes);
            QVERIFY2(picture.canRead(), qPrintable(picture.refusal()));
            QCOMPARE(picture.format(), format);
            QCOMPARE(picture.size(), size);
            const QImage image = picture.read();
            QCOMPARE(image.size(), size);
            // Red as far as the format keeps it (JPEG nearly, grey and two-level not).
            const QColor pixel = image.pixelColor(0, 0);
            if (format != "pbm" && format != "pgm")
                QVERIFY2(pixel.red() > 240 && pixel.green() < 16 && pixel.blue() < 16,
                    qPrintable(pixel.name()));
        }
    }

    void refusesEveryOtherFormatWithItsReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QString other = QStringLiteral("it is in another format; the program reads "
                                             "pictures in PNG, JPEG, TIFF, PPM, BMP and GIF only");
        QTest::newRow("SVG drawing")
            << QByteArray("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "width=\"4\" height=\"4\"><rect width=\"4\" height=\"4\"/></svg>")
            << "it is an SVG drawing";
        QTest::newRow("ICNS icon") << written("icns") << "it is an icon file";
        QTest::newRow("ICO icon") << written("ico") << "it is an icon file";
        QTest::newRow("cursor") << cursor() << "it is an icon file";
        QTest::newRow("TGA picture") << tga() << other;
        QTest::newRow("icon header of no picture") << cursor().replace(4, 1, "\0", 1) << other;
        QTest::newRow("icon entry before its directory's end")
            << cursor().replace(18, 1, "\x05", 1) << other;
        QTest::newRow("WebP") << written("webp") << "it is a WebP picture";
        QTest::newRow("PDF") << QByteArray("%PDF-1.4\n%\xE2\xE3\n") << "it is a PDF document";
        QTest::newRow("X11 pixmap") << written("xpm") << other;
        QTest::newRow("X11 bitmap") << written("xbm") << other;
        QTest::newRow("wireless bitmap") << written("wbmp") << other;
        QTest::newRow("text") << QByteArray("just some words\n") << other;
        QTest::newRow("P7 anymap") << QByteArray("P7\nWIDTH 1\n") << other;
        QTest::newRow("empty") << QByteArray() << "it is empty";
    }

    // The toolkit would read most of these (an SVG drawing draws what it names); none is a
    // picture of a book.
    void refusesEveryOtherFormatWithItsReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QVERIFY(!bytes.isEmpty() || QByteArray(QTest::currentDataTag()) == "empty");
        const QString path = m_dir.filePath(QStringLiteral("%1.png").arg(QTest::currentDataTag()));
        QVERIFY(writeFile(path, bytes));
        for (bool fromFile : { true, false }) {
            PictureReader picture = fromFile ? PictureReader(path) : PictureReader(bytes);
            QVERIFY(!picture.canRead());
            QVERIFY2(picture.refusal().startsWith(reason), qPrintable(picture.refusal()));
            QVERIFY(picture.format().isEmpty());
            QVERIFY(!picture.size().isValid());
            QVERIFY(picture.read().isNull());
        }
        QCOMPARE(PictureReader::check(path), PictureReader(path).refusal());
    }

    void tellsTheFormatsNoReaderMaySee_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"4\"/></svg>");
        const QByteArray xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
        const QString drawing = QStringLiteral("it is an SVG drawing");
        QTest::newRow("SVG drawing") << QByteArray(xml + svg) << drawing;
        QTest::newRow("SVG drawing after a long comment")
            << QByteArray(xml + "<!--" + QByteArray(4000, 'x') + "-->\n" + svg) << drawing;
        QTest::newRow("SVG drawing with a document type and a prefix") << QByteArray(xml
            + "<!DOCTYPE svg:svg [<!ENTITY e \"<b>\">]>\n"
              "<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\"/>") << drawing;
        QTest::newRow("SVG drawing after a byte-order mark")
            << QByteArray("\xEF\xBB\xBF" + svg) << drawing;
        // A quoted "]]>" ends no document type: a count of brackets took the drawing for none.
        QTest::newRow("SVG drawing whose document type quotes ]]>")
            << QByteArray("<!DOCTYPE svg [<!ENTITY a \"]]>\"><!ENTITY q \"QQQQ\">]>" + svg)
            << drawing;
        QTest::newRow("SVG drawing in UTF-16 with its mark")
            << "\xFF\xFE" + NestedMarkup::withoutMark(QString::fromLatin1(xml + svg), "UTF-16LE")
            << drawing;
        QTest::newRow("SVG drawing in UTF-16 without a mark")
            << NestedMarkup::withoutMark(QString::fromLatin1(svg), "UTF-16BE") << drawing;
        QTest::newRow("compressed drawing")
            << QByteArray("\x1F\x8B\x08\x00\x00\x00\x00\x00\x02\x03", 10) << drawing;
        // The toolkit's drawing reader would take it for a drawing.
        QTest::newRow("markup whose root lies beyond what is looked at")
            << QByteArray(xml + "<!--" + QByteArray(PictureReader::CONTENT_HEAD_SIZE, 'x'))
            << drawing;
        QTest::newRow("ICNS icon") << written("icns") << "it is an icon file";
        QTest::newRow("ICO icon") << written("ico") << "it is an icon file";
        QTest::newRow("WebP") << written("webp") << "it is a WebP picture";
        QTest::newRow("PDF") << QByteArray("%PDF-1.4\n%\xE2\xE3\n") << "it is a PDF document";
        // What a page reads: a page may draw inline, which the engine draws itself.
        QTest::newRow("XHTML page drawing inline") << QByteArray(
            xml + "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>" + svg + "</body></html>")
                                                   << QString();
        QTest::newRow("HTML page")
            << QByteArray("<!DOCTYPE html>\n<html><body>" + svg) << QString();
        QTest::newRow("stylesheet") << QByteArray("p { color: red; }\n") << QString();
        QTest::newRow("markup of a comment alone")
            << QByteArray("<!-- p { color: red; } -->\n") << QString();
        QTest::newRow("WOFF font") << QByteArray("wOFF\x00\x01\x00\x00", 8) << QString();
        QTest::newRow("TrueType font") << QByteArray("\x00\x01\x00\x00\x00\x0F", 6) << QString();
        QTest::newRow("PNG") << written("png") << QString();
        QTest::newRow("white space") << QByteArray(" \n\t") << QString();
        QTest::newRow("nothing") << QByteArray() << QString();
    }

    // Whatever its name, and whoever hands it on: a drawing by its root element, not by one
    // it holds inside, and the formats the toolkit would pass to other readers.
    void tellsTheFormatsNoReaderMaySee()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString refusal = PictureReader::refusalByContent(bytes);
        QVERIFY2(
            reason.isEmpty() ? refusal.isEmpty() : refusal.startsWith(reason), qPrintable(refusal));
        if (!reason.isEmpty() && !bytes.isEmpty())
            QVERIFY(PictureReader(bytes).refusal().startsWith(reason));
    }

    // Whatever a picture of the hostile family names, nothing of it is opened, asked for or
    // waited on: the picture is refused before any reader sees it.
    void readsNothingButThePicture()
    {
        SECLUDED_FOLDER_REQUIRED();
        const QString secret = m_dir.filePath("outside/secret.png");
        QVERIFY(writeFile(secret, written("png")));
        AccessWatch watch;
        QVERIFY(watch.watch(QFileInfo(secret).path()));
        QVERIFY(watch.watch(secret));
        HostileMarkup hostile(secret);
        const QStringList pictures = hostile.writePictures(m_dir.filePath("book"));
        QVERIFY(!pictures.isEmpty());

        for (const QString& path : pictures) {
            PictureReader picture(path);
            QVERIFY2(!picture.canRead(), qPrintable(path));
            QVERIFY(!picture.size().isValid());
            QVERIFY(picture.read().isNull());
            PictureReader inMemory(readFile(path));
            QVERIFY(inMemory.read().isNull());
        }
        const QStringList events = watch.events();
        QVERIFY2(events.isEmpty(), qPrintable(events.join(QLatin1String(" | "))));
        QCOMPARE(hostile.connections(), 0);
        QCOMPARE(hostile.pipeOpens(), 0);
    }

    void aFileThatIsNoRegularFileIsNeverWaitedOn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("named pipe") << "pipe"
                                    << "it is not a regular file";
        QTest::newRow("link to a named pipe") << "link"
                                              << "it is not a regular file";
        QTest::newRow("folder") << "folder"
                                << "it cannot be opened";
        QTest::newRow("missing file") << "missing"
                                      << "it cannot be opened";
    }

    // Opening a named pipe would wait until some program writes to it.
    void aFileThatIsNoRegularFileIsNeverWaitedOn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString folder = freshFolder(m_dir);
        UnwrittenPipe pipe(folder + "/pipe.png", PIPE_BOUND_MS);
        QVERIFY(pipe.isValid());
        const QString path = kind == "pipe" ? folder + "/pipe.png" : folder + "/picture.png";
        if (kind == "link")
            QVERIFY(QFile::link(folder + "/pipe.png", path));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));

        PictureReader picture(path);
        QCOMPARE(picture.refusal(), reason);
        QVERIFY(picture.read().isNull());
        QVERIFY(!pipe.wasWaitedOn());
    }
};

STORIOLA_TEST(PictureReaderTest)

#include "tst_picturereader.moc"
