#include "common/TestRegistry.h"
#include "panels/RegionDetector.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using RegionDetection::Region;
using RegionDetection::RegionDetector;

namespace {

const QSize PAGE_SIZE(300, 400);
const QRect TOP_PANEL(20, 20, 260, 160);
const QRect BOTTOM_LEFT_PANEL(20, 200, 120, 180);
const QRect BOTTOM_RIGHT_PANEL(160, 200, 120, 180);

struct Margins
{
    int right = 0;
    int left = 0;
    int top = 0;
    int bottom = 0;
};

struct Page
{
    Page() { panels << TOP_PANEL << BOTTOM_LEFT_PANEL << BOTTOM_RIGHT_PANEL; }

    QColor background = Qt::white;
    QList<QRect> panels;
    // A dark strip down the left edge of the page, as a bleed would leave.
    bool darkLeftEdge = false;
};

// A comic page: white panels framed in black on the background.
QImage drawPage(const Page& page)
{
    QImage image(PAGE_SIZE, QImage::Format_RGB32);
    image.fill(page.background);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    painter.setBrush(Qt::white);
    for (const QRect& panel : page.panels)
        painter.drawRect(panel);
    if (page.darkLeftEdge)
        painter.fillRect(0, 0, 8, PAGE_SIZE.height(), Qt::black);
    return image;
}

QList<QRect> toRects(const std::vector<Region>& regions)
{
    QList<QRect> rects;
    for (const Region& region : regions)
        rects << QRect(region.x, region.y, region.width, region.height);
    return rects;
}

// Where the detector puts a panel drawn as drawPage draws it. The frame's 3-pixel pen covers
// the drawn rectangle's edges one pixel either side; the contour runs round the outside of
// that, on the background pixels at x - 2 and x + width + 2, and the detector then moves the
// left and top edges 5 pixels inwards: 3 pixels right of and below the drawn corner, the
// width and height as drawn.
QRect detected(const QRect& drawn)
{
    return QRect(drawn.x() + 3, drawn.y() + 3, drawn.width(), drawn.height());
}

QString describe(const QList<QRect>& rects)
{
    QStringList parts;
    for (const QRect& rect : rects)
        parts << QStringLiteral("(%1,%2 %3x%4)")
                     .arg(rect.x())
                     .arg(rect.y())
                     .arg(rect.width())
                     .arg(rect.height());
    return parts.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(Margins)

class RegionDetectorTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    std::string save(const QImage& image, const QString& name)
    {
        const QString path = m_dir.filePath(name);
        if (!image.save(path))
            qWarning("cannot save %s", qPrintable(path));
        return path.toStdString();
    }

    std::vector<Region> detect(const std::string& path, const Margins& margins, int grey)
    {
        RegionDetector detector;
        detector.setMargins(margins.right, margins.left, margins.top, margins.bottom);
        return detector.getRegions(path, grey, grey, grey);
    }

private slots:
    void findsFramedPanels_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<Margins>("margins");
        QTest::addColumn<int>("grey");
        QTest::addColumn<QList<QRect>>("expected");

        // The contour search meets the panels from the top of the page down and lists the
        // last one met first.
        const QList<QRect> all { detected(BOTTOM_RIGHT_PANEL), detected(BOTTOM_LEFT_PANEL),
            detected(TOP_PANEL) };
        // Gutters unlike the given colour: only the 10-pixel band and the frame drawn round
        // the mask (three pixels at each edge) are background. The hole's contour runs on
        // column 2, row 2, row 397 and the band's first column 300, its corners cut by a pixel;
        // the polygon keeps (3,2) (300,3) (299,397) (2,396), whose bounds are x 2 to 300 and
        // y 2 to 397. Moved in by 5 at the left and top: 7, 7, 294 wide, 391 high.
        const QRect wholePage(7, 7, 294, 391);
        const Page white;
        Page dark;
        dark.background = QColor(40, 60, 200); // grey 70
        Page darkLeftEdge;
        darkLeftEdge.darkLeftEdge = true;
        Page lightGreyGutters;
        lightGreyGutters.background = QColor(226, 226, 226);
        Page greyGutters;
        greyGutters.background = QColor(225, 225, 225);
        Page blank;
        blank.panels.clear();

        Margins inGutters;
        inGutters.left = 12;
        inGutters.top = 15;
        inGutters.right = 9;
        Margins noLowerRow;
        noLowerRow.bottom = 210;
        Margins noWidth;
        noWidth.left = 150;
        noWidth.right = 150;
        Margins noHeight;
        noHeight.top = 399;
        noHeight.bottom = 1;

        QTest::newRow("white gutters") << white << Margins() << -1 << all;
        QTest::newRow("white gutters, white given") << white << Margins() << 255 << all;
        QTest::newRow("dark gutters") << dark << Margins() << -1 << all;
        QTest::newRow("dark gutters, their grey given") << dark << Margins() << 70 << all;
        QTest::newRow("dark gutters, white given: the page is one panel")
            << dark << Margins() << 255 << QList<QRect> { wholePage };
        QTest::newRow("darker left edge: grown from the right")
            << darkLeftEdge << Margins() << -1 << all;
        QTest::newRow("29 grey levels off white is gutter")
            << lightGreyGutters << Margins() << 255 << all;
        QTest::newRow("30 grey levels off white is not")
            << greyGutters << Margins() << 255 << QList<QRect> { wholePage };
        QTest::newRow("margins in the gutters keep page coordinates")
            << white << inGutters << -1 << all;
        QTest::newRow("bottom margin cuts the lower panels off")
            << white << noLowerRow << -1 << QList<QRect> { detected(TOP_PANEL) };
        QTest::newRow("margins leave no width") << white << noWidth << -1 << QList<QRect>();
        QTest::newRow("margins leave no height") << white << noHeight << 255 << QList<QRect>();
        QTest::newRow("blank page") << blank << Margins() << -1 << QList<QRect>();
        QTest::newRow("blank page, white given") << blank << Margins() << 255 << QList<QRect>();
    }

    void findsFramedPanels()
    {
        QFETCH(Page, page);
        QFETCH(Margins, margins);
        QFETCH(int, grey);
        QFETCH(QList<QRect>, expected);

        const std::string path = save(drawPage(page), QStringLiteral("page.png"));
        const std::vector<Region> regions = detect(path, margins, grey);
        const QList<QRect> actual = toRects(regions);

        const QString message
            = QStringLiteral("found %1, expected %2").arg(describe(actual), describe(expected));
        QVERIFY2(actual == expected, qPrintable(message));
        for (std::size_t i = 0; i < regions.size(); ++i)
            QCOMPARE(regions[i].index, int(i));
    }

    void unusableImageHasNoPanels_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Margins>("margins");
        QTest::addColumn<int>("grey");

        QImage tiny(4, 40, QImage::Format_RGB32);
        tiny.fill(Qt::white);
        QByteArray tinyPng;
        {
            QBuffer buffer(&tinyPng);
            buffer.open(QIODevice::WriteOnly);
            tiny.save(&buffer, "PNG");
        }
        QByteArray truncatedPng = tinyPng.left(tinyPng.size() / 2);
        Margins negative;
        negative.left = -20;

        QTest::newRow("missing file") << QByteArray() << Margins() << -1;
        QTest::newRow("empty file") << QByteArray("") << Margins() << -1;
        QTest::newRow("not an image")
            << QByteArray("\x89PNG\r\n\x1a\n not really") << Margins() << -1;
        QTest::newRow("truncated image") << truncatedPng << Margins() << -1;
        QTest::newRow("narrower than the edge strips, colour given") << tinyPng << Margins() << 255;
        QTest::newRow("negative margin") << tinyPng << negative << -1;
    }

    void unusableImageHasNoPanels()
    {
        QFETCH(QByteArray, content);
        QFETCH(Margins, margins);
        QFETCH(int, grey);

        const QString path = m_dir.filePath(QStringLiteral("unusable.png"));
        QFile::remove(path);
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QVERIFY(detect(path.toStdString(), margins, grey).empty());
    }

    void runsAgainWithNewMargins()
    {
        const std::string path = save(drawPage(Page()), QStringLiteral("again.png"));
        RegionDetector detector;
        detector.setMargins(0, 0, 0, 210);
        QCOMPARE(int(detector.getRegions(path, -1, -1, -1).size()), 1);
        detector.setMargins(0, 0, 0, 0);
        QCOMPARE(int(detector.getRegions(path, -1, -1, -1).size()), 3);
    }
};

STORIOLA_TEST(RegionDetectorTest)

#include "tst_regiondetector.moc"
