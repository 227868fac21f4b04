/*
 * Pins the panels the region detector finds on whole drawn pages, to the pixel. Each data row
 * describes a page as a Drawing, which drawPage paints and saves as a PNG named after the row's
 * tag. A fresh RegionDetector reads it with the row's margins and gutter colour. describe flattens
 * the found regions into one string that is compared with the row's expected string, so any change
 * of position, size, order or index fails the row. The drawing's random numbers are seeded from
 * the page size, so a row draws the same pixels on every run.
 */
#include "common/TestRegistry.h"
#include "panels/RegionDetector.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using RegionDetection::Region;
using RegionDetection::RegionDetector;

namespace {

struct Drawing
{
    QSize size;
    QColor background;
    QColor frame;
    int penWidth;
    // Panels filled with a colour of their own, not left in the background's.
    bool filled;
    // Dark dots strewn over the page, as a scan leaves them.
    int specks;
    // A dark strip down the left edge, as a bleed leaves it.
    bool darkLeftEdge;
};

// A page of panels laid out in rows, each row cut into one to three panels.
QImage drawPage(const Drawing& drawing)
{
    QImage image(drawing.size, QImage::Format_RGB32);
    image.fill(drawing.background);
    QPainter painter(&image);
    painter.setPen(QPen(drawing.frame, drawing.penWidth));
    // Seeded from the size alone, so every run of a row draws the same colours and specks, which
    // the pixel-exact expectations depend on.
    QRandomGenerator random(quint32(drawing.size.width() * 7 + drawing.size.height()));
    const int w = drawing.size.width();
    const int h = drawing.size.height();
    const int rows = 3;
    for (int row = 0; row < rows; ++row) {
        // Three rows, each h * 5 / 20 tall and started 6/20 of the height apart after a 1/20 top
        // gutter; row r holds r + 1 panels. For 1200 by 1920, row 2 starts at 96 + 2 * 576 = 1248
        // and its panels start at x 60, 420 and 780, each 360 - 30 = 330 wide.
        const int top = h / 20 + row * (h * 6 / 20);
        const int columns = 1 + row % 3;
        for (int column = 0; column < columns; ++column) {
            const int width = (w * 18 / 20) / columns;
            const QRect panel(w / 20 + column * width, top, width - w / 40, h * 5 / 20);
            // Without filled no brush is set, so the panels' insides keep the background colour;
            // with it each panel gets a fresh hue at fixed saturation and value.
            if (drawing.filled)
                painter.setBrush(QColor::fromHsv(int(random.bounded(360)), 90, 230));
            painter.drawRect(panel);
        }
    }
    // Specks are single pixels written after the panels, so they can land on frames and inside
    // panels alike.
    for (int i = 0; i < drawing.specks; ++i)
        image.setPixel(int(random.bounded(w)), int(random.bounded(h)), qRgb(20, 20, 20));
    // Painted last, the strip covers any specks and frame pixels in its w / 60 + 1 columns, 14 for
    // an 800-wide page.
    if (drawing.darkLeftEdge)
        painter.fillRect(0, 0, w / 60 + 1, h, Qt::black);
    return image;
}

// One "x y width height #index" entry per region, in the detector's order, joined by "; ".
QString describe(const std::vector<Region>& regions)
{
    QStringList parts;
    for (const Region& region : regions)
        parts << QStringLiteral("%1 %2 %3 %4 #%5")
                     .arg(region.x)
                     .arg(region.y)
                     .arg(region.width)
                     .arg(region.height)
                     .arg(region.index);
    return parts.join(QStringLiteral("; "));
}

} // namespace

Q_DECLARE_METATYPE(Drawing)

// The panels found on whole pages of several sizes, kinds and settings, to the pixel: the
// detector's results stay what they are whatever is done to make it faster.
class RegionDetectorPagesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void samePanelsToThePixel_data()
    {
        QTest::addColumn<Drawing>("drawing");
        QTest::addColumn<QList<int>>("margins");
        QTest::addColumn<QColor>("gutter");
        QTest::addColumn<QString>("panels");

        const QList<int> none { 0, 0, 0, 0 };
        // An invalid colour: samePanelsToThePixel then passes -1 for all three channels and leaves
        // the gutter colour to the detector.
        const QColor lighterEdge;
        QTest::newRow("white page, thin frames")
            << Drawing { QSize(1200, 1920), Qt::white, Qt::black, 4, false, 0, false } << none
            << lighterEdge
            << QStringLiteral("782 1250 331 481 #0; 422 1250 331 481 #1; 62 1250 331 481 #2; 602 "
                              "674 511 481 #3; 62 674 511 481 #4; 62 98 1051 481 #5");
        QTest::newRow("grey page, filled panels")
            << Drawing { QSize(900, 1300), QColor(200, 200, 200), QColor(40, 40, 40), 9, true, 0,
                   false }
            << none << lighterEdge
            << QStringLiteral("585 845 254 331 #0; 315 845 254 331 #1; 45 845 254 331 #2; 450 455 "
                              "389 331 #3; 45 455 389 331 #4; 45 65 794 331 #5");
        QTest::newRow("specks and a dark left edge")
            << Drawing { QSize(800, 1200), Qt::white, Qt::black, 3, false, 3000, true } << none
            << lighterEdge
            << QStringLiteral("523 783 220 300 #0; 283 783 220 300 #1; 43 783 220 300 #2; 403 423 "
                              "340 300 #3; 43 423 340 300 #4; 43 63 700 300 #5");
        QTest::newRow("gutter colour given")
            << Drawing { QSize(800, 1200), QColor(250, 240, 200), Qt::darkBlue, 5, true, 500,
                   false }
            << none << QColor(250, 240, 200)
            << QStringLiteral("522 782 222 302 #0; 282 782 222 302 #1; 42 782 222 302 #2; 402 422 "
                              "342 302 #3; 42 422 342 302 #4; 42 62 702 302 #5");
        QTest::newRow("margins")
            << Drawing { QSize(1000, 1500), Qt::white, Qt::black, 6, false, 200, false }
            << QList<int> { 30, 10, 45, 5 } << lighterEdge
            << QStringLiteral("651 976 278 378 #0; 351 976 278 378 #1; 51 976 278 378 #2; 501 526 "
                              "428 378 #3; 51 526 428 378 #4; 51 76 878 378 #5");
        QTest::newRow("margins and gutter colour")
            << Drawing { QSize(700, 1000), QColor(30, 30, 30), Qt::white, 4, true, 0, false }
            << QList<int> { 5, 25, 0, 60 } << QColor(30, 30, 30)
            << QStringLiteral("457 652 194 251 #0; 247 652 194 251 #1; 37 652 194 251 #2; 352 352 "
                              "299 251 #3; 37 352 299 251 #4; 37 52 614 251 #5");
    }

    void samePanelsToThePixel()
    {
        QFETCH(Drawing, drawing);
        QFETCH(QList<int>, margins);
        QFETCH(QColor, gutter);
        QFETCH(QString, panels);
        // Each row writes its own file, named by its data tag.
        const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".png");
        QVERIFY(drawPage(drawing).save(path));
        RegionDetector detector;
        // The four values are taken as right, left, top and bottom, the order in which the
        // framed-panel test passes its Margins fields to setMargins.
        detector.setMargins(margins.at(0), margins.at(1), margins.at(2), margins.at(3));
        const std::vector<Region> regions = gutter.isValid()
            ? detector.getRegions(path.toStdString(), gutter.red(), gutter.green(), gutter.blue())
            : detector.getRegions(path.toStdString(), -1, -1, -1);
        QCOMPARE(describe(regions), panels);
    }
};

STORIOLA_TEST(RegionDetectorPagesTest)
#include "tst_regiondetectorpages.moc"
