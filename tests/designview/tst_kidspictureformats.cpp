// Every format a page picture may be in is drawn on its side in the design view, as the
// thumbnail and the previewer draw it: the view is served the picture's thumbnail file, which
// the program writes in a format of its own when it writes none of the picture's.

#include "KidsBookDesignFixture.h"
#include "common/ImageComparison.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <QTest>
#include <QWebElement>
#include <QWebFrame>

using namespace Velbin;

namespace {

const int WAIT_MS = 30000;
const int COLUMNS = 4;
const int ROWS = 3;
// What the JPEG coding and the scaling to the side's size may change of a block's colour.
const int TOLERANCE = 24;

bool near(const QImage& drawn, const QImage& expected)
{
    if (drawn.size() != expected.size())
        return false;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > TOLERANCE || qAbs(qGreen(a) - qGreen(b)) > TOLERANCE
                || qAbs(qBlue(a) - qBlue(b)) > TOLERANCE)
                return false;
        }
    }
    return true;
}

// A picture of COLUMNS x ROWS blocks, each of a colour of its own, so that a side drawn
// shifted, turned, cut or of another picture shows.
QImage blocks(const QSize& size)
{
    static const QList<QColor> colours
        = { Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::black, Qt::white,
              QColor(255, 128, 0), QColor(128, 0, 255), QColor(0, 128, 64), QColor(128, 128, 128) };
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const QRect block(size.width() * column / COLUMNS, size.height() * row / ROWS,
                size.width() / COLUMNS + 1, size.height() / ROWS + 1);
            painter.fillRect(block, colours.at(row * COLUMNS + column));
        }
    }
    return image;
}

// The picture as a GIF (the toolkit writes none): its colours in the palette, its pixels
// coded by LZW with a clear code often enough that every code stays eight bits wide.
QByteArray gif(const QImage& image)
{
    QList<QRgb> palette;
    QByteArray indices;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000u;
            int index = palette.indexOf(pixel);
            if (index < 0) {
                index = palette.size();
                palette << pixel;
            }
            indices.append(char(index));
        }
    }
    const int minimumCodeSize = 7;
    const int clear = 1 << minimumCodeSize;
    QByteArray bytes("GIF89a");
    auto word = [&bytes](int value) {
        bytes.append(char(value & 0xff));
        bytes.append(char(value >> 8));
    };
    word(image.width());
    word(image.height());
    bytes.append(char(0xf6)); // a global palette of 128 colours
    bytes.append('\0');
    bytes.append('\0');
    for (int i = 0; i < clear; ++i) {
        const QRgb colour = palette.value(i);
        bytes.append(char(qRed(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qBlue(colour)));
    }
    bytes.append(char(0x2c));
    word(0);
    word(0);
    word(image.width());
    word(image.height());
    bytes.append('\0');
    bytes.append(char(minimumCodeSize));
    QByteArray data;
    quint32 bits = 0;
    int held = 0;
    auto code = [&](int value) {
        bits |= quint32(value) << held;
        for (held += 8; held >= 8; held -= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
        }
    };
    for (int i = 0; i < indices.size(); ++i) {
        if (i % 100 == 0)
            code(clear);
        code(quint8(indices.at(i)));
    }
    code(clear + 1);
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(char(block.size()));
        bytes.append(block);
    }
    bytes.append('\0');
    bytes.append(char(0x3b));
    return bytes;
}

// Writes the picture in the format; empty when it could not be written.
QString writePicture(const QString& folder, const QByteArray& format, const QImage& image)
{
    const QString path = folder + QStringLiteral("/art.") + QString::fromLatin1(format);
    QByteArray bytes;
    if (format == "gif") {
        bytes = gif(image);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        writer.setQuality(95);
        if (!writer.write(image))
            return QString();
    }
    return writeFile(path, bytes) ? path : QString();
}

} // namespace

class KidsPictureFormatsTest : public KidsBookDesignFixture
{
    Q_OBJECT

private:
    // The colour drawn in the middle of each block of the side, as a picture of one pixel a
    // block; null while the side is not drawn.
    QImage drawnBlocks(const QString& sideId) const
    {
        QWebElement side
            = DesignView::getDesignHtmlFrame(m_view->getWebView())->findFirstElement(sideId);
        if (side.isNull() || side.geometry().isEmpty())
            return QImage();
        QImage drawn(side.geometry().size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        side.render(&painter);
        painter.end();
        QImage sampled(COLUMNS, ROWS, QImage::Format_ARGB32);
        for (int row = 0; row < ROWS; ++row) {
            for (int column = 0; column < COLUMNS; ++column)
                sampled.setPixel(column, row,
                    drawn.pixel(drawn.width() * (2 * column + 1) / (2 * COLUMNS),
                        drawn.height() * (2 * row + 1) / (2 * ROWS)));
        }
        return sampled;
    }

private slots:
    void eachFormatIsDrawnOnItsSide_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QSize>("size");
        QTest::newRow("PNG") << QByteArray("png") << int(BOOKLAYOUT_SINGLEPAGE) << QSize(1200, 800);
        QTest::newRow("JPEG") << QByteArray("jpg") << int(BOOKLAYOUT_SINGLEPAGE)
                              << QSize(1200, 800);
        QTest::newRow("TIFF") << QByteArray("tiff") << int(BOOKLAYOUT_SINGLEPAGE)
                              << QSize(1200, 800);
        QTest::newRow("BMP") << QByteArray("bmp") << int(BOOKLAYOUT_SINGLEPAGE) << QSize(1200, 800);
        QTest::newRow("PPM") << QByteArray("ppm") << int(BOOKLAYOUT_SINGLEPAGE) << QSize(1200, 800);
        QTest::newRow("GIF") << QByteArray("gif") << int(BOOKLAYOUT_SINGLEPAGE) << QSize(1200, 800);
        QTest::newRow("GIF, right side of a spread")
            << QByteArray("gif") << int(BOOKLAYOUT_DOUBLEPAGESPREAD) << QSize(600, 800);
        QTest::newRow("GIF, fitted")
            << QByteArray("gif") << int(BOOKLAYOUT_SINGLEPAGE) << QSize(2400, 1600);
        QTest::newRow("PNG, fitted")
            << QByteArray("png") << int(BOOKLAYOUT_SINGLEPAGE) << QSize(2400, 1600);
    }

    // The picture is put on a side as the wizard and Add Pages put it, the page is shown in
    // the design view, and each block of the picture is drawn in its colour in its place.
    void eachFormatIsDrawnOnItsSide()
    {
        QFETCH(QByteArray, format);
        QFETCH(int, layout);
        QFETCH(QSize, size);
        const bool spread = layout == BOOKLAYOUT_DOUBLEPAGESPREAD;
        KidsBookPage* page = newPage(LayoutType(layout), QString(), 1200, 800);
        const QImage picture = blocks(size);
        const QString path = writePicture(freshFolder(m_dir), format, picture);
        QVERIFY2(!path.isEmpty(), format.constData());
        const PageSide side = spread ? RIGHT_PAGE : LEFT_PAGE;
        page->updateImagePath(side, path, QString(), QRect());
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));

        QVERIFY(show(page));
        const QString sideId
            = spread ? QStringLiteral("#page-img-right") : QStringLiteral("#page-img");
        QImage expected(COLUMNS, ROWS, QImage::Format_ARGB32);
        for (int row = 0; row < ROWS; ++row) {
            for (int column = 0; column < COLUMNS; ++column)
                expected.setPixel(column, row,
                    picture.pixel(picture.width() * (2 * column + 1) / (2 * COLUMNS),
                        picture.height() * (2 * row + 1) / (2 * ROWS)));
        }
        // A side whose thumbnail is still being made is drawn once it is.
        (void)QTest::qWaitFor([&] { return near(drawnBlocks(sideId), expected); }, WAIT_MS);
        STORIOLA_COMPARE_IMAGES(drawnBlocks(sideId), expected, TOLERANCE);
    }
};

STORIOLA_TEST(KidsPictureFormatsTest)

#include "tst_kidspictureformats.moc"
