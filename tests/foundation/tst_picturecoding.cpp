// The program's own picture coding: JPEG decoding by the library (reduced by the decoder's
// halving scales, straight into 32-bit RGB), JPEG writing from 32-bit rows, PNG writing with
// the chosen row filter and compression, both in one channel for pictures of grey levels,
// PPM reading whole, in bands or reduced row by row, the reduction by area averages, and the
// memory that large pictures reuse.

#include "common/ImageComparison.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/AreaReducer.h"
#include "foundation/GreyLevels.h"
#include "foundation/ImageBuffers.h"
#include "foundation/ImageUtils.h"
#include "foundation/JpegReader.h"
#include "foundation/JpegWriter.h"
#include "foundation/PngWriter.h"
#include "foundation/PpmReader.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>

#include <zlib.h>

using Velbin::AreaReducer;
using Velbin::ImageBuffers;
using Velbin::ImageUtils;
using Velbin::JpegReader;
using Velbin::JpegWriter;
using Velbin::PngWriter;

namespace {

// A painted picture without hard edges: gradients and soft blobs, and seeded grain.
QImage painted(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(250, 210, 150));
    sky.setColorAt(1, QColor(40, 90, 170));
    painter.fillRect(image.rect(), sky);
    QRadialGradient sun(size.width() / 3, size.height() / 3, size.width() / 4);
    sun.setColorAt(0, QColor(255, 240, 120));
    sun.setColorAt(1, Qt::transparent);
    painter.fillRect(image.rect(), sun);
    painter.end();
    QRandomGenerator random(3);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = int(random.bounded(5)) - 2;
            line[x] = qRgb(qBound(0, qRed(line[x]) + grain, 255),
                qBound(0, qGreen(line[x]) + grain, 255), qBound(0, qBlue(line[x]) + grain, 255));
        }
    }
    return image;
}

// A page of a novel: lines of black letters on white paper, with margins and white rows
// between the lines.
QImage textPage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(qMax(6, size.height() / 30));
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int line = 0; line < 16; ++line)
        painter.drawText(size.width() / 8, size.height() / 8 + line * size.height() / 20,
            QStringLiteral("The long road ran on over the hill, and on."));
    return image;
}

// A scanned page of grey levels: the text page darkened a little, with seeded grain.
QImage scanned(const QSize& size)
{
    QImage image = textPage(size);
    QRandomGenerator random(11);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int level = qBound(0, qGray(line[x]) - 20 + int(random.bounded(17)) - 8, 255);
            line[x] = qRgb(level, level, level);
        }
    }
    return image;
}

// Each pixel of the result the exact average of the source area it covers.
// A row handed over by the reducer, as 32-bit pixels.
void copyRow(const Velbin::GreyLevels::Row& row, uchar* out, int width)
{
    if (row.levels)
        Velbin::GreyLevels::pixelsOf(row.levels, reinterpret_cast<QRgb*>(out), width);
    else
        std::memcpy(out, row.pixels, size_t(width) * sizeof(QRgb));
}

QImage exactReduction(const QImage& source, const QSize& size)
{
    const int width = source.width();
    const int height = source.height();
    // The share of source pixel i in result pixel t, along a side of n pixels made m.
    const auto share = [](int n, int m, int t, int i) {
        const double begin = double(t) * n / m;
        const double end = double(t + 1) * n / m;
        return qMax(0.0, qMin(end, i + 1.0) - qMax(begin, double(i))) * m / n;
    };
    QImage result(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            double sum[3] = {};
            for (int j = int(double(y) * height / size.height()); j < height; ++j) {
                const double down = share(height, size.height(), y, j);
                if (down <= 0)
                    break;
                const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(j));
                for (int i = int(double(x) * width / size.width()); i < width; ++i) {
                    const double weight = down * share(width, size.width(), x, i);
                    if (weight <= 0)
                        break;
                    sum[0] += qRed(line[i]) * weight;
                    sum[1] += qGreen(line[i]) * weight;
                    sum[2] += qBlue(line[i]) * weight;
                }
            }
            result.setPixel(x, y, qRgb(qRound(sum[0]), qRound(sum[1]), qRound(sum[2])));
        }
    }
    return result;
}

QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// The toolkit writer's JPEG file with Huffman tables made for the picture.
QByteArray optimisedJpeg(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setOptimizedWrite(true);
    writer.write(image);
    return bytes;
}

// The JPEG file with comments of the largest size a segment takes, as many as given, right
// after its start marker.
QByteArray withComments(const QByteArray& jpeg, int count)
{
    QByteArray comments;
    for (int i = 0; i < count; ++i)
        comments += QByteArray("\xFF\xFE\xFF\xFF", 4) + QByteArray(65533, 'w');
    return jpeg.left(2) + comments + jpeg.mid(2);
}

// The pixel format in which the toolkit's reader gives the picture of the file.
QImage::Format storedFormat(const QByteArray& file)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).imageFormat();
}

// The filter byte of every row of an 8-bit PNG written without interlacing, and the zlib
// stream's level class (its FLEVEL bits: 0 fastest, 1 fast, 2 default, 3 best).
bool pngRows(const QByteArray& png, int rowBytes, QList<int>* filters, int* levelClass)
{
    QByteArray stream;
    for (int at = 8; at + 8 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "IDAT")
            stream += png.mid(at + 8, int(length));
        at += 12 + int(length);
    }
    if (stream.size() < 2)
        return false;
    *levelClass = (quint8(stream.at(1)) >> 6) & 3;
    QByteArray raw(16 * 1024 * 1024, '\0');
    uLongf size = uLongf(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
            reinterpret_cast<const Bytef*>(stream.constData()), uLong(stream.size()))
        != Z_OK)
        return false;
    for (uLongf row = 0; row < size; row += uLongf(rowBytes + 1))
        *filters << int(quint8(raw.at(int(row))));
    return true;
}

} // namespace

class JpegReaderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        return writeFile(path, bytes) ? path : QString();
    }

private slots:
    // Only halving steps, the smallest one that still gives the size asked for; the decoder
    // rounds up.
    void halvingScales_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("atLeast");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("page more than half the picture")
            << QSize(2400, 3600) << QSize(1280, 1920) << QSize(2400, 3600);
        QTest::newRow("half") << QSize(4000, 6000) << QSize(1280, 1920) << QSize(2000, 3000);
        QTest::newRow("exactly half")
            << QSize(2560, 3840) << QSize(1280, 1920) << QSize(1280, 1920);
        QTest::newRow("quarter") << QSize(6000, 9000) << QSize(1280, 1920) << QSize(1500, 2250);
        QTest::newRow("eighth") << QSize(8000, 8000) << QSize(1000, 1000) << QSize(1000, 1000);
        QTest::newRow("odd sides round up")
            << QSize(1001, 999) << QSize(500, 499) << QSize(501, 500);
        QTest::newRow("whole without a size") << QSize(4000, 6000) << QSize() << QSize(4000, 6000);
    }

    void halvingScales()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, atLeast);
        QFETCH(QSize, decoded);
        QCOMPARE(JpegReader::scaledSize(size, JpegReader::scaleFor(size, atLeast)), decoded);
    }

    // Whole, the picture is the toolkit reader's to the bit; reduced, it is what the whole
    // picture scaled smoothly gives, to a few levels.
    void decodesAsTheToolkitDoes()
    {
        const QByteArray jpeg = encoded(painted(QSize(1600, 1200)), "JPG", 90);
        const QString path = write("painted.jpg", jpeg);
        const QImage whole = QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB32);
        QVERIFY(JpegReader::isJpeg(path));
        const QImage read = JpegReader::read(path);
        QCOMPARE(read.format(), QImage::Format_RGB32);
        STORIOLA_COMPARE_IMAGES(read, whole, 0);

        const QImage quarter = JpegReader::read(path, QSize(400, 300));
        QCOMPARE(quarter.size(), QSize(400, 300));
        STORIOLA_COMPARE_IMAGES(
            quarter, whole.scaled(400, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 4);

        // The file reaches the decoder a block at a time: comments that take several blocks
        // before the picture are passed over whole.
        const QByteArray described = withComments(encoded(painted(QSize(320, 240)), "JPG"), 4);
        QVERIFY(described.indexOf("\xFF\xDA") > 200000);
        STORIOLA_COMPARE_IMAGES(JpegReader::read(write("described.jpg", described)),
            QImage::fromData(described, "JPG").convertToFormat(QImage::Format_RGB32), 0);
    }

    void greyPicturesComeAsRgb()
    {
        QImage grey(64, 48, QImage::Format_Grayscale8);
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                grey.scanLine(y)[x] = uchar(x * 4);
        const QByteArray jpeg = encoded(grey, "JPG", 95);
        const QImage read = JpegReader::read(write("grey.jpg", jpeg));
        QCOMPARE(read.format(), QImage::Format_RGB32);
        STORIOLA_COMPARE_IMAGES(
            read, QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB32), 0);
    }

    // A file cut short still gives its picture, the rows it lacks grey; what is no JPEG
    // gives nothing, and the image loaders fall back to the toolkit's reader.
    void damagedAndForeignFiles()
    {
        const QByteArray jpeg = encoded(painted(QSize(320, 240)), "JPG");
        const QImage cut = JpegReader::read(write("cut.jpg", jpeg.left(jpeg.size() / 2)));
        QCOMPARE(cut.size(), QSize(320, 240));
        QCOMPARE(qGray(cut.pixel(160, 239)), 128);
        QVERIFY(JpegReader::read(write("header.jpg", jpeg.left(200))).isNull());
        const QString png = write("named.jpg", encoded(painted(QSize(32, 24)), "PNG"));
        QVERIFY(!JpegReader::isJpeg(png));
        QVERIFY(JpegReader::read(png).isNull());
        QCOMPARE(ImageUtils::getContentSpecificQImage(png).size(), QSize(32, 24));
    }

    // The loaders decode once, reduced where the size asked for allows.
    void loadersDecodeReducedOnce()
    {
        const QString path = write("large.jpg", encoded(painted(QSize(2000, 1500)), "JPG"));
        int decodes = 0;
        const auto previous
            = ImageUtils::setDecodeObserver([&decodes](const QString&) { ++decodes; });
        const QImage reducible = ImageUtils::getReducibleQImage(path, QSize(900, 700));
        const QImage scaled = ImageUtils::getContentSpecificScaledQImage(path, QSize(500, 500));
        ImageUtils::setDecodeObserver(previous);
        QCOMPARE(decodes, 2);
        QCOMPARE(reducible.size(), QSize(1000, 750));
        QCOMPARE(scaled.size(), QSize(500, 375));
    }
};

class PpmReaderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    // What the toolkit's reader gives, for the page files of the PDF renderer and the header
    // forms the format allows.
    void readsAsTheToolkitDoes_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QSize>("size");
        QTest::newRow("renderer's page") << QByteArray("P6\n37 23\n255\n") << QSize(37, 23);
        QTest::newRow("comments and blanks")
            << QByteArray("P6 # made here\n37\t23 # size\n255 ") << QSize(37, 23);
        // More rows than the reader takes at once, the last block short.
        QTest::newRow("many rows") << QByteArray("P6\n5 71\n255\n") << QSize(5, 71);
    }

    void readsAsTheToolkitDoes()
    {
        QFETCH(QByteArray, header);
        QFETCH(QSize, size);
        QByteArray bytes = header;
        QRandomGenerator random(5);
        for (int i = 0; i < size.width() * size.height() * 3; ++i)
            bytes += char(random.bounded(256));
        const QString path = m_dir.filePath(QStringLiteral("%1.ppm").arg(QTest::currentDataTag()));
        QVERIFY(writeFile(path, bytes));
        QVERIFY(Velbin::PpmReader::isPpm(path));
        const QImage read = Velbin::PpmReader::read(path);
        QCOMPARE(read.size(), size);
        QCOMPARE(Velbin::PpmReader::size(path), size);
        STORIOLA_COMPARE_IMAGES(read, QImage(path).convertToFormat(QImage::Format_RGB32), 0);
        // Read in part: bands of rows, and reduced from the 24-bit rows as the whole picture
        // is reduced.
        const QImage bands = Velbin::PpmReader::readBands(path, { 0, size.height() - 2, 3 }, 2);
        QCOMPARE(bands.size(), QSize(size.width(), 6));
        STORIOLA_COMPARE_IMAGES(
            bands.copy(0, 0, size.width(), 2), read.copy(0, 0, size.width(), 2), 0);
        STORIOLA_COMPARE_IMAGES(
            bands.copy(0, 2, size.width(), 2), read.copy(0, size.height() - 2, size.width(), 2), 0);
        STORIOLA_COMPARE_IMAGES(
            bands.copy(0, 4, size.width(), 2), read.copy(0, 3, size.width(), 2), 0);
        QVERIFY(Velbin::PpmReader::readBands(path, { size.height() - 1 }, 2).isNull());
        const QSize smaller(size.width() / 2 + 1, size.height() / 3 + 1);
        STORIOLA_COMPARE_IMAGES(
            Velbin::PpmReader::readReduced(path, smaller), AreaReducer::reduced(read, smaller), 0);
    }

    // A page asked for smaller (a preview, the wizard's cover) is reduced from its rows.
    void scaledLoadingReducesTheRows()
    {
        const QString path = m_dir.filePath(QStringLiteral("scaled.ppm"));
        QVERIFY(painted(QSize(300, 400)).save(path, "PPM"));
        QCOMPARE(ImageUtils::getContentSpecificScaledQImage(path, QSize(100, 100)),
            Velbin::PpmReader::readReduced(path, QSize(75, 100)));
    }

    // Files it does not take: the loaders fall back to the toolkit's reader.
    void foreignFormsAreLeftToTheToolkit()
    {
        const QString cut = m_dir.filePath("cut.ppm");
        QVERIFY(writeFile(cut, QByteArray("P6\n40 40\n255\n") + QByteArray(100, '\x10')));
        QVERIFY(Velbin::PpmReader::read(cut).isNull());
        QVERIFY(!Velbin::PpmReader::size(cut).isValid());
        QVERIFY(Velbin::PpmReader::readReduced(cut, QSize(20, 20)).isNull());
        QVERIFY(Velbin::PpmReader::readBands(cut, { 0 }, 1).isNull());
        for (const QByteArray& range : { QByteArray("65535"), QByteArray("100") }) {
            const QString other = m_dir.filePath("range" + range + ".ppm");
            QVERIFY(writeFile(other, "P6\n2 2\n" + range + "\n" + QByteArray(24, '\x20')));
            QVERIFY(Velbin::PpmReader::read(other).isNull());
            QCOMPARE(ImageUtils::getContentSpecificQImage(other).size(), QSize(2, 2));
        }
        const QString text = m_dir.filePath("text.ppm");
        QVERIFY(writeFile(text, QByteArray("P3\n1 1\n255\n1 2 3\n")));
        QVERIFY(!Velbin::PpmReader::isPpm(text));
        QCOMPARE(ImageUtils::getContentSpecificQImage(text).pixel(0, 0), qRgb(1, 2, 3));
    }
};

class PngWriterTest : public QObject
{
    Q_OBJECT

private slots:
    // Every row filtered by the average of its left and upper neighbours but the first, which
    // has no row above and is filtered by its left neighbour; in a picture of bands taken
    // apart from a larger one, the first row of every band too. The deflate library's
    // fastest level, and the pixels read back whole.
    void writesTheChosenFiltersAndLevel_data()
    {
        QTest::addColumn<int>("bandRows");
        QTest::addColumn<QList<int>>("leftOnly");
        QTest::newRow("whole picture") << 0 << QList<int> { 0 };
        QTest::newRow("bands of 16 rows")
            << 16 << QList<int> { 0, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192 };
    }

    void writesTheChosenFiltersAndLevel()
    {
        QFETCH(int, bandRows);
        QFETCH(QList<int>, leftOnly);
        const QImage picture = painted(QSize(300, 200));
        QVERIFY(PngWriter::takes(picture.format()));
        const QByteArray png = ImageUtils::encodeImage(picture, "png", bandRows);
        QList<int> filters;
        int levelClass = -1;
        QVERIFY(pngRows(png, picture.width() * 3, &filters, &levelClass));
        QCOMPARE(filters.size(), picture.height());
        for (int row = 0; row < filters.size(); ++row)
            QCOMPARE(filters.at(row), leftOnly.contains(row) ? 1 : 3);
        QCOMPARE(levelClass, 0);
        STORIOLA_COMPARE_IMAGES(QImage::fromData(png, "PNG"), picture, 0);
    }

    // Each pixel format the writer takes, at the sizes where a filter's neighbours run out
    // (one pixel, one column, one row) and a picture whose data spans several chunks of the
    // file: the same pixels read back (transparency written unpremultiplied).
    void readsBackTheSamePixels_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("tolerance");
        QImage alpha(40, 30, QImage::Format_ARGB32);
        for (int y = 0; y < alpha.height(); ++y)
            for (int x = 0; x < alpha.width(); ++x)
                alpha.setPixel(x, y, qRgba(200, x * 6, y * 8, x * 6 + 10));
        QTest::newRow("transparency") << alpha << 0;
        QTest::newRow("premultiplied transparency")
            << alpha.convertToFormat(QImage::Format_ARGB32_Premultiplied) << 1;
        QTest::newRow("one pixel") << painted(QSize(1, 1)) << 0;
        QTest::newRow("one column") << painted(QSize(1, 50)) << 0;
        QTest::newRow("one row") << painted(QSize(50, 1)) << 0;
        // Random bytes do not compress: 2.4 MB of data.
        QImage noise(1000, 800, QImage::Format_ARGB32);
        QRandomGenerator random(5);
        for (int y = 0; y < noise.height(); ++y)
            random.fillRange(reinterpret_cast<quint32*>(noise.scanLine(y)), noise.width());
        QTest::newRow("several chunks of data") << noise << 0;
        QTest::newRow("several chunks, no transparency")
            << noise.convertToFormat(QImage::Format_RGB32) << 0;
        QTest::newRow("grey levels") << scanned(QSize(300, 200)) << 0;
        QImage greyAlpha(40, 30, QImage::Format_ARGB32);
        for (int y = 0; y < greyAlpha.height(); ++y)
            for (int x = 0; x < greyAlpha.width(); ++x)
                greyAlpha.setPixel(x, y, qRgba(x * 6, x * 6, x * 6, y * 8 + 10));
        QTest::newRow("grey levels with transparency") << greyAlpha << 0;
        QTest::newRow("premultiplied grey levels with transparency")
            << greyAlpha.convertToFormat(QImage::Format_ARGB32_Premultiplied) << 1;
        QTest::newRow("grey levels, one pixel") << scanned(QSize(1, 1)) << 0;
    }

    void readsBackTheSamePixels()
    {
        QFETCH(QImage, picture);
        QFETCH(int, tolerance);
        QVERIFY(PngWriter::takes(picture.format()));
        const QImage read = QImage::fromData(ImageUtils::encodeImage(picture, "png"), "PNG");
        QCOMPARE(read.hasAlphaChannel(), picture.hasAlphaChannel());
        STORIOLA_COMPARE_IMAGES(read, picture, tolerance);
    }

    // A picture of grey levels only is written in one channel (with its alpha where it has
    // one), each row by the filter that suits it, of the five; a first row, and in a picture
    // of bands the first row of every band, by one that needs no row above. One pixel in
    // colour, however low, keeps the three channels and their filters.
    void greyPicturesKeepOneChannel_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("bandRows");
        QTest::addColumn<int>("colourType");
        QImage greyAlpha = scanned(QSize(120, 90)).convertToFormat(QImage::Format_ARGB32);
        greyAlpha.setPixel(5, 5, qRgba(90, 90, 90, 128));
        QImage oneInColour = scanned(QSize(300, 200));
        oneInColour.setPixel(150, 198, qRgb(90, 90, 91));
        QTest::newRow("scanned page") << scanned(QSize(300, 200)) << 0 << 0;
        QTest::newRow("scanned page in bands of 16") << scanned(QSize(300, 200)) << 16 << 0;
        QTest::newRow("transparency") << greyAlpha << 0 << 4;
        QTest::newRow("one pixel in colour near the foot") << oneInColour << 0 << 2;
    }

    void greyPicturesKeepOneChannel()
    {
        QFETCH(QImage, picture);
        QFETCH(int, bandRows);
        QFETCH(int, colourType);
        const QByteArray png = ImageUtils::encodeImage(picture, "png", bandRows);
        QVERIFY(png.size() > 26);
        // The colour type in the header chunk.
        QCOMPARE(int(png.at(25)), colourType);
        if (colourType == 0)
            QCOMPARE(storedFormat(png), QImage::Format_Grayscale8);
        const QMap<int, int> channels { { 0, 1 }, { 4, 2 }, { 2, 3 } };
        QList<int> filters;
        int levelClass = -1;
        QVERIFY(pngRows(png, picture.width() * channels.value(colourType), &filters, &levelClass));
        QCOMPARE(filters.size(), picture.height());
        QSet<int> used;
        for (int row = 0; row < filters.size(); ++row) {
            const bool first = row == 0 || (bandRows > 0 && row % bandRows == 0);
            if (colourType == 2)
                QCOMPARE(filters.at(row), first ? 1 : 3);
            else
                QVERIFY2(filters.at(row) <= (first ? 1 : 4), qPrintable(QString::number(row)));
            used << filters.at(row);
        }
        if (colourType != 2)
            QVERIFY(used.size() > 1);
        STORIOLA_COMPARE_IMAGES(QImage::fromData(png, "PNG"), picture, 0);
    }

    // Palettes and grey levels go to the toolkit's writer and keep their pixels.
    void otherFormatsGoToTheToolkit()
    {
        QImage grey(16, 16, QImage::Format_Grayscale8);
        grey.fill(77);
        QVERIFY(!PngWriter::takes(grey.format()));
        STORIOLA_COMPARE_IMAGES(
            QImage::fromData(ImageUtils::encodeImage(grey, "png"), "PNG"), grey, 0);
    }

    void failedWritesAreTold()
    {
        QBuffer closed;
        QVERIFY(!PngWriter::write(painted(QSize(20, 20)), &closed));
        QTemporaryDir dir;
        QVERIFY(!ImageUtils::saveImage(painted(QSize(20, 20)), dir.filePath("none/x.png")));
        QVERIFY(ImageUtils::encodeImage(painted(QSize(20, 20)), "no-such-format").isEmpty());
    }
};

class AreaReducerTest : public QObject
{
    Q_OBJECT

private slots:
    // The ratios of a rendered page to its page picture and of a page to its thumbnail, whole
    // halvings, one side kept, a large ratio and tiny pictures: every pixel within a level of
    // the exact average of its area (white rows counted at once included), and within two of
    // the toolkit's smooth scaling.
    void averagesTheCoveredArea_data()
    {
        QTest::addColumn<QImage>("source");
        QTest::addColumn<QSize>("size");
        QTest::newRow("rendered page to page picture")
            << textPage(QSize(510, 660)) << QSize(296, 384);
        QTest::newRow("page picture to thumbnail") << painted(QSize(371, 480)) << QSize(193, 250);
        QTest::newRow("halved") << painted(QSize(400, 300)) << QSize(200, 150);
        QTest::newRow("one side kept") << textPage(QSize(300, 200)) << QSize(300, 90);
        QTest::newRow("a tenth") << textPage(QSize(700, 900)) << QSize(70, 90);
        QTest::newRow("same size") << painted(QSize(50, 40)) << QSize(50, 40);
        QTest::newRow("tiny") << painted(QSize(7, 5)) << QSize(3, 2);
    }

    void averagesTheCoveredArea()
    {
        QFETCH(QImage, source);
        QFETCH(QSize, size);
        const QImage reduced = AreaReducer::reduced(source, size);
        QCOMPARE(reduced.size(), size);
        QCOMPARE(reduced.format(), QImage::Format_RGB32);
        STORIOLA_COMPARE_IMAGES(reduced, exactReduction(source, size), 1);
        STORIOLA_COMPARE_IMAGES(
            reduced, source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), 2);

        // Handed over row by row as they are finished, the same rows, none kept.
        QImage handed(size, QImage::Format_RGB32);
        int rows = 0;
        AreaReducer reducer(
            source.size(), size, AreaReducer::Rows::Rgb32, [&](const Velbin::GreyLevels::Row& row) {
                if (rows < size.height())
                    copyRow(row, handed.scanLine(rows), size.width());
                ++rows;
            });
        const QImage opaque = source.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < opaque.height(); ++y)
            reducer.addRow(opaque.constScanLine(y));
        QCOMPARE(rows, size.height());
        STORIOLA_COMPARE_IMAGES(handed, reduced, 0);
        QVERIFY(reducer.result().isNull());
    }

    // Rows of grey levels summed one level a pixel give the picture that summing each channel
    // gives, whether the colour comes in the first row, in the middle or in the last, from
    // red, green and blue bytes or from words, at the ratios of a page and of a thumbnail; so
    // do the rows given as their levels where they are grey (before the colour and after it),
    // and the rows handed over as they are finished, levels or pixels.
    void greyRowsAsInColour_data()
    {
        QTest::addColumn<QImage>("source");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("words");
        QTest::newRow("rendered page to page picture")
            << scanned(QSize(510, 660)) << QSize(296, 384) << false;
        QTest::newRow("page picture to thumbnail")
            << scanned(QSize(371, 480)) << QSize(193, 250) << true;
        QTest::newRow("a tenth, odd width") << textPage(QSize(707, 900)) << QSize(70, 89) << false;
        QTest::newRow("narrow") << scanned(QSize(13, 40)) << QSize(7, 21) << true;
    }

    void greyRowsAsInColour()
    {
        QFETCH(QImage, source);
        QFETCH(QSize, size);
        QFETCH(bool, words);
        const auto reduce = [&](const QImage& picture) {
            const QImage rows
                = picture.convertToFormat(words ? QImage::Format_RGB32 : QImage::Format_RGB888);
            AreaReducer reducer(
                picture.size(), size, words ? AreaReducer::Rows::Rgb32 : AreaReducer::Rows::Rgb24);
            for (int y = 0; y < rows.height(); ++y)
                reducer.addRow(rows.constScanLine(y));
            // The same rows given as their levels where they are grey, the others as their
            // pixels; the result handed over row by row.
            QImage handed(size, QImage::Format_RGB32);
            int finished = 0;
            AreaReducer levels(picture.size(), size,
                words ? AreaReducer::Rows::Rgb32 : AreaReducer::Rows::Rgb24,
                [&](const Velbin::GreyLevels::Row& row) {
                    if (finished < size.height())
                        copyRow(row, handed.scanLine(finished), size.width());
                    ++finished;
                });
            QByteArray level(picture.width(), 0);
            for (int y = 0; y < rows.height(); ++y) {
                const QImage line
                    = picture.copy(0, y, picture.width(), 1).convertToFormat(QImage::Format_RGB32);
                const auto* pixels = reinterpret_cast<const QRgb*>(line.constScanLine(0));
                Velbin::GreyLevels::Row row;
                if (Velbin::GreyLevels::isGreyRow(pixels, picture.width())) {
                    Velbin::GreyLevels::levelsOf(
                        pixels, reinterpret_cast<uchar*>(level.data()), picture.width());
                    row.levels = reinterpret_cast<const uchar*>(level.constData());
                    levels.addRow(row);
                } else {
                    levels.addRow(rows.constScanLine(y));
                }
            }
            // Kept in grey levels as long as the rows are, its finished rows widened at the
            // first in colour, in the memory given: the same pixels.
            ImageBuffers buffers(16 * 1024 * 1024);
            AreaReducer kept(picture.size(), size,
                words ? AreaReducer::Rows::Rgb32 : AreaReducer::Rows::Rgb24, &buffers,
                AreaReducer::Result::GreyWhereGrey);
            for (int y = 0; y < rows.height(); ++y)
                kept.addRow(rows.constScanLine(y));
            [&] {
                QCOMPARE(finished, size.height());
                STORIOLA_COMPARE_IMAGES(handed, reducer.result(), 0);
                QCOMPARE(kept.result().format(),
                    Velbin::GreyLevels::isGreyPicture(picture) ? QImage::Format_Grayscale8
                                                               : QImage::Format_RGB32);
                STORIOLA_COMPARE_IMAGES(kept.result(), reducer.result(), 0);
                // A picture of grey levels reduced from its levels as they are.
                if (Velbin::GreyLevels::isGreyPicture(picture)) {
                    const QImage levels = picture.convertToFormat(QImage::Format_Grayscale8);
                    const QImage fromLevels = AreaReducer::reduced(levels, size);
                    QCOMPARE(fromLevels.format(), QImage::Format_RGB32);
                    STORIOLA_COMPARE_IMAGES(fromLevels, reducer.result(), 0);
                    const QImage stayGrey = AreaReducer::reduced(
                        levels, size, nullptr, AreaReducer::Result::GreyWhereGrey);
                    QCOMPARE(stayGrey.format(), QImage::Format_Grayscale8);
                    STORIOLA_COMPARE_IMAGES(stayGrey, reducer.result(), 0);
                }
            }();
            return reducer.result();
        };
        const QImage grey = reduce(source);
        QVERIFY(Velbin::GreyLevels::isGreyPicture(grey));
        STORIOLA_COMPARE_IMAGES(grey, exactReduction(source, size), 1);
        for (const int row : { 0, source.height() / 2, source.height() - 1 }) {
            QImage tinted = source;
            const QPoint at(source.width() / 3, row);
            const QRgb level = source.pixel(at);
            tinted.setPixel(at, qRgb(qRed(level), qGreen(level), qBlue(level) ^ 1));
            QImage reduced = reduce(tinted);
            // The result pixels that the tinted pixel counts in take the grey picture's.
            for (int y = row * size.height() / source.height();
                 y <= ((row + 1) * size.height() - 1) / source.height(); ++y) {
                for (int x = at.x() * size.width() / source.width();
                     x <= ((at.x() + 1) * size.width() - 1) / source.width(); ++x)
                    reduced.setPixel(x, y, grey.pixel(x, y));
            }
            STORIOLA_COMPARE_IMAGES(reduced, grey, 0);
        }
    }

    // What a picture says of itself stays, as the toolkit's scaling keeps it: its thumbnail's
    // file states the same density and colour profile.
    void keepsWhatThePictureSaysOfItself()
    {
        QImage source = painted(QSize(60, 40));
        source.setDotsPerMeterX(11811);
        source.setDotsPerMeterY(5000);
        source.setText(QStringLiteral("Author"), QStringLiteral("Ada"));
        source.setColorSpace(QColorSpace::SRgb);
        const QImage reduced = AreaReducer::reduced(source, QSize(30, 20));
        const QImage scaled
            = source.scaled(QSize(30, 20), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(reduced.dotsPerMeterX(), scaled.dotsPerMeterX());
        QCOMPARE(reduced.dotsPerMeterY(), scaled.dotsPerMeterY());
        QCOMPARE(reduced.text(), scaled.text());
        QCOMPARE(reduced.colorSpace(), scaled.colorSpace());

        // Said of the picture made in the memory given, not of a copy of it: that memory is
        // in use as long as the reduced picture lives.
        ImageBuffers buffers(1024 * 1024);
        {
            const QImage inBuffers = AreaReducer::reduced(source, QSize(30, 20), &buffers);
            QCOMPARE(inBuffers.dotsPerMeterX(), scaled.dotsPerMeterX());
            QCOMPARE(inBuffers.text(), scaled.text());
            QCOMPARE(buffers.freeBytes(), qint64(0));
        }
        QCOMPARE(buffers.freeBytes(), qint64(30 * 20 * 4));
    }

    // It only reduces; the rows past the last count for nothing.
    void refusesToEnlarge()
    {
        const QImage source = painted(QSize(40, 30));
        QVERIFY(AreaReducer::reduced(source, QSize(41, 30)).isNull());
        QVERIFY(AreaReducer::reduced(source, QSize(40, 0)).isNull());
        AreaReducer reducer(QSize(40, 2), QSize(20, 1), AreaReducer::Rows::Rgb32);
        for (int y = 0; y < 3; ++y)
            reducer.addRow(source.constScanLine(y));
        STORIOLA_COMPARE_IMAGES(
            reducer.result(), exactReduction(source.copy(0, 0, 40, 2), QSize(20, 1)), 1);
    }
};

class JpegWriterTest : public QObject
{
    Q_OBJECT

private slots:
    // The toolkit writer's optimised file, byte for byte: pictures of odd sizes, with and
    // without an alpha channel, their density in dots per inch or per centimetre; a picture
    // of grey levels only has the file of one component that the toolkit writes of its grey
    // levels, and one pixel in colour, however low, keeps the colour. Its Huffman tables are
    // the picture's own: smaller than the file with the standard tables, a page of text by
    // far.
    void writesTheToolkitsFile_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<bool>("grey");
        QImage inch = painted(QSize(33, 17)).convertToFormat(QImage::Format_ARGB32);
        inch.setDotsPerMeterX(11811);
        inch.setDotsPerMeterY(11811);
        QImage centimetre = textPage(QSize(120, 90));
        centimetre.setDotsPerMeterX(10000);
        centimetre.setDotsPerMeterY(20000);
        QImage oneInColour = textPage(QSize(120, 90));
        oneInColour.setPixel(60, 88, qRgb(200, 40, 40));
        QTest::newRow("painted") << painted(QSize(300, 200)) << false;
        QTest::newRow("alpha channel, 300 dots per inch") << inch << false;
        QTest::newRow("text, dots per centimetre") << centimetre << true;
        QTest::newRow("text with one pixel in colour near its foot") << oneInColour << false;
        // Lines of text over blank blocks.
        QImage page(850, 1100, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter(&page).drawImage(0, 0, textPage(page.size()), 0, 0, page.width(), 300);
        QTest::newRow("page of text") << page << true;
    }

    void writesTheToolkitsFile()
    {
        QFETCH(QImage, picture);
        QFETCH(bool, grey);
        QVERIFY(JpegWriter::takes(picture));
        const QImage stored = grey ? picture.convertToFormat(QImage::Format_Grayscale8) : picture;
        const QByteArray expected = optimisedJpeg(stored);
        QVERIFY(!expected.isEmpty());
        const QByteArray standardTables = encoded(stored, "JPG");
        QVERIFY2(expected.size() < standardTables.size() * (picture.width() > 400 ? 0.9 : 1),
            qPrintable(QStringLiteral("%1 bytes, %2 with the standard tables")
                           .arg(expected.size())
                           .arg(standardTables.size())));
        QCOMPARE(ImageUtils::encodeImage(picture, "jpg"), expected);
        QCOMPARE(ImageUtils::encodeImage(picture, "jpeg"), expected);
        QCOMPARE(storedFormat(expected), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        // The picture in grey levels written from them: the same file again.
        if (grey) {
            QVERIFY(JpegWriter::takes(stored));
            QCOMPARE(ImageUtils::encodeImage(stored, "jpg"), expected);
        }

        // Its rows handed over one by one give the same file, as long as the sink takes them
        // (a row in colour stops those taken for grey levels); a row missing gives none.
        // Given as their levels where they are grey, the same file again.
        const auto firstRows = [&picture](int count, bool levels = false) {
            return [&picture, count, levels](const ImageUtils::RowSink& sink) {
                QByteArray level(picture.width(), 0);
                for (int y = 0; y < count; ++y) {
                    Velbin::GreyLevels::Row row;
                    row.pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
                    if (levels && Velbin::GreyLevels::isGreyRow(row.pixels, picture.width())) {
                        Velbin::GreyLevels::levelsOf(
                            row.pixels, reinterpret_cast<uchar*>(level.data()), picture.width());
                        row.pixels = nullptr;
                        row.levels = reinterpret_cast<const uchar*>(level.constData());
                    }
                    if (!sink(row))
                        return false;
                }
                return true;
            };
        };
        const auto fromRows = [&picture](const QByteArray& format, const auto& rows) {
            return ImageUtils::encodeRows(
                picture.size(), picture.dotsPerMeterX(), picture.dotsPerMeterY(), format, rows);
        };
        QCOMPARE(fromRows("jpg", firstRows(picture.height())), expected);
        QCOMPARE(fromRows("jpg", firstRows(picture.height(), true)), expected);
        QVERIFY(fromRows("jpg", firstRows(picture.height() - 1)).isEmpty());
        QVERIFY(fromRows("png", firstRows(picture.height())).isEmpty());
    }

    // Pictures it does not take are the toolkit writer's optimised files, their texts written
    // as comments and their colour space as a profile.
    void othersAreLeftToTheToolkit()
    {
        QImage texts = painted(QSize(20, 20));
        texts.setText(QStringLiteral("Description"), QStringLiteral("A fox"));
        QImage profiled = painted(QSize(20, 20));
        profiled.setColorSpace(QColorSpace::SRgb);
        QImage grey(16, 16, QImage::Format_Grayscale8);
        grey.fill(77);
        grey.setText(QStringLiteral("Description"), QStringLiteral("A fox"));
        for (const QImage& picture : { texts, profiled, grey }) {
            QVERIFY(!JpegWriter::takes(picture));
            QCOMPARE(ImageUtils::encodeImage(picture, "jpg"), optimisedJpeg(picture));
            QVERIFY(optimisedJpeg(picture) != encoded(picture, "JPG"));
        }
        QBuffer closed;
        QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): device not open");
        QVERIFY(!JpegWriter::write(painted(QSize(20, 20)), &closed));
    }
};

class GreyLevelsTest : public QObject
{
    Q_OBJECT

private slots:
    // One level of one channel apart, in any pixel of rows of any width (the pixels taken
    // four at once and the rest one by one), is colour; alpha is no colour.
    void tellsAnyPixelInColour()
    {
        for (int width : { 1, 3, 4, 5, 8, 9, 17 }) {
            QVector<QRgb> row(width);
            for (int x = 0; x < width; ++x)
                row[x] = qRgba(x * 9, x * 9, x * 9, 255 - x);
            QVERIFY(Velbin::GreyLevels::isGreyRow(row.constData(), width));
            for (int x = 0; x < width; ++x) {
                const QRgb grey = row.at(x);
                for (const QRgb colour : { grey ^ 0x00010000u, grey ^ 0x00000100u, grey ^ 1u }) {
                    row[x] = colour;
                    QVERIFY2(!Velbin::GreyLevels::isGreyRow(row.constData(), width),
                        qPrintable(QStringLiteral("width %1, pixel %2").arg(width).arg(x)));
                }
                row[x] = grey;
            }
        }
    }

    void picturesByFormat()
    {
        QImage grey = scanned(QSize(30, 20));
        QVERIFY(Velbin::GreyLevels::isGreyPicture(grey));
        QVERIFY(Velbin::GreyLevels::isGreyPicture(
            grey.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
        QVERIFY(Velbin::GreyLevels::isGreyPicture(grey.convertToFormat(QImage::Format_Grayscale8)));
        QVERIFY(!Velbin::GreyLevels::isGreyPicture(grey.convertToFormat(QImage::Format_Indexed8)));
        QVERIFY(!Velbin::GreyLevels::isGreyPicture(QImage()));
        grey.setPixel(29, 19, qRgb(10, 10, 11));
        QVERIFY(!Velbin::GreyLevels::isGreyPicture(grey));
    }
};

class ImageBuffersTest : public QObject
{
    Q_OBJECT

private slots:
    // A small picture's block and a page picture's (the PDF renderer's page at 300 dots per
    // inch, kept in whole huge pages where the system has them).
    void memoryServesAgain_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small") << QSize(800, 600);
        QTest::newRow("page") << QSize(2550, 3300);
    }

    // The memory of an image that went serves the next one that fits in it, every pixel of it
    // usable.
    void memoryServesAgain()
    {
        QFETCH(QSize, size);
        const qint64 bytes = qint64(size.width()) * size.height() * 4;
        ImageBuffers buffers(64 * 1024 * 1024);
        const uchar* first = nullptr;
        {
            QImage image = buffers.take(size, QImage::Format_RGB32);
            QCOMPARE(image.size(), size);
            image.fill(Qt::red);
            QCOMPARE(image.pixel(size.width() - 1, size.height() - 1), QColor(Qt::red).rgb());
            first = image.constBits();
        }
        // At most a huge page more than the picture needs.
        QVERIFY(buffers.freeBytes() >= bytes);
        QVERIFY(buffers.freeBytes() < bytes + 2 * 1024 * 1024);
        const QImage smaller = buffers.take(size - QSize(200, 0), QImage::Format_RGB32);
        QCOMPARE(smaller.constBits(), first);
        QCOMPARE(buffers.freeBytes(), qint64(0));
        QImage other = buffers.take(size - QSize(200, 0), QImage::Format_RGB32);
        QVERIFY(other.constBits() != first);
        other.fill(Qt::blue);
        QCOMPARE(other.pixel(0, size.height() - 1), QColor(Qt::blue).rgb());
    }

    // What goes beyond the kept bytes goes back to the system; an image may outlive its
    // cache.
    void keptBytesAndLateImages()
    {
        const qint64 block = 100 * 100 * 4;
        QImage late;
        {
            ImageBuffers buffers(block);
            {
                const QImage a = buffers.take(QSize(100, 100), QImage::Format_RGB32);
                const QImage b = buffers.take(QSize(100, 100), QImage::Format_RGB32);
            }
            QCOMPARE(buffers.freeBytes(), block);
            late = buffers.take(QSize(100, 100), QImage::Format_RGB32);
        }
        late.fill(Qt::blue);
        QCOMPARE(late.pixel(99, 99), QColor(Qt::blue).rgb());
        // Copies share the memory until one of them is written.
        QImage copy = late;
        copy.fill(Qt::green);
        QCOMPARE(late.pixel(0, 0), QColor(Qt::blue).rgb());
    }
};

STORIOLA_TEST(JpegReaderTest)
STORIOLA_TEST(PpmReaderTest)
STORIOLA_TEST(AreaReducerTest)
STORIOLA_TEST(JpegWriterTest)
STORIOLA_TEST(PngWriterTest)
STORIOLA_TEST(GreyLevelsTest)
STORIOLA_TEST(ImageBuffersTest)

#include "tst_picturecoding.moc"
