/*
 * Tests ImageComparison::difference and the STORIOLA_COMPARE_IMAGES macro on small solid grey
 * images with single pixels changed. initTestCase points STORIOLA_TEST_OUTPUT at a temporary
 * folder, and cleanupTestCase restores the earlier value, so that every saved image lands under
 * that folder. Each compare row gives the images, the tolerance, the expected message prefix, the
 * files saved and a pixel that the difference map must mark red.
 */
#include "common/ImageComparison.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

QImage filled(const QSize& size, QRgb colour, QImage::Format format = QImage::Format_ARGB32)
{
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// The image is taken by value, so the grey image shared by several rows is never changed.
QImage withPixel(QImage image, const QPoint& at, QRgb colour)
{
    image.setPixel(at, colour);
    return image;
}

} // namespace

class ImageComparisonTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_output;
    QByteArray m_previous;

private slots:
    void initTestCase()
    {
        QVERIFY(m_output.isValid());
        // qgetenv returns a null array when the variable is unset, which cleanupTestCase uses to
        // tell unsetting apart from restoring a set value.
        m_previous = qgetenv("STORIOLA_TEST_OUTPUT");
        qputenv("STORIOLA_TEST_OUTPUT", QFile::encodeName(m_output.path()));
    }

    void cleanupTestCase()
    {
        if (m_previous.isNull())
            qunsetenv("STORIOLA_TEST_OUTPUT");
        else
            qputenv("STORIOLA_TEST_OUTPUT", m_previous);
    }

    void compare_data()
    {
        const QSize size(8, 6);
        const QImage grey = filled(size, qRgb(100, 100, 100));
        QTest::addColumn<QImage>("actual");
        QTest::addColumn<QImage>("expected");
        QTest::addColumn<int>("tolerance");
        // Empty when the images match, else the text that the message begins with.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("saved");
        // A pixel that the difference map marks.
        QTest::addColumn<QPoint>("marked");
        // Kept in name order, the order entryList returns with QDir::Name.
        const QStringList all { "actual.png", "difference.png", "expected.png" };
        QTest::newRow("equal") << grey << grey << 0 << QString() << QStringList() << QPoint();
        QTest::newRow("equal in other formats")
            << filled(size, qRgb(100, 100, 100), QImage::Format_RGB32)
            << filled(size, qRgb(100, 100, 100), QImage::Format_RGB888) << 0 << QString()
            << QStringList() << QPoint();
        // Each channel differs by 2, which a tolerance of 2 still accepts.
        QTest::newRow("within tolerance") << withPixel(grey, { 3, 2 }, qRgb(102, 98, 100)) << grey
                                          << 2 << QString() << QStringList() << QPoint();
        // Red 103 against 100 exceeds the tolerance by 1, and the black pixel differs by 100 per
        // channel, so 2 of the 8 × 6 = 48 pixels fail, the largest difference is 100, and the
        // first reported is (3, 2).
        QTest::newRow("beyond tolerance")
            << withPixel(withPixel(grey, { 3, 2 }, qRgb(103, 100, 100)), { 7, 5 }, qRgb(0, 0, 0))
            << grey << 2
            << "Images differ in 2 of 48 pixels beyond a tolerance of 2 per channel (largest "
               "difference 100; first at (3, 2): actual #ff676464, expected #ff646464)"
            << all << QPoint(3, 2);
        // Only alpha differs, 200 against 255, which gives the largest difference of 55.
        QTest::newRow("alpha only")
            << withPixel(grey, { 0, 0 }, qRgba(100, 100, 100, 200)) << grey << 2
            << "Images differ in 1 of 48 pixels beyond a tolerance of 2 per channel (largest "
               "difference 55;"
            << all << QPoint(0, 0);
        // Even the full tolerance of 255 cannot excuse different sizes; no difference map is
        // written, only both images.
        QTest::newRow("size mismatch") << filled(QSize(8, 7), qRgb(100, 100, 100)) << grey << 255
                                       << "Images differ in size: actual 8 x 7, expected 8 x 6"
                                       << QStringList { "actual.png", "expected.png" } << QPoint();
        QTest::newRow("no actual image")
            << QImage() << grey << 0 << "Images differ in size: actual no image, expected 8 x 6"
            << QStringList { "expected.png" } << QPoint();
    }

    void compare()
    {
        QFETCH(QImage, actual);
        QFETCH(QImage, expected);
        QFETCH(int, tolerance);
        QFETCH(QString, failure);
        QFETCH(QStringList, saved);
        QFETCH(QPoint, marked);
        const QString folder = ImageComparison::outputFolder();
        // Cleared first so that files from earlier rows cannot count, and so that matching rows
        // can be checked to create no folder.
        QDir(folder).removeRecursively();
        const QString message = ImageComparison::difference(actual, expected, tolerance);
        if (failure.isEmpty()) {
            QCOMPARE(message, QString());
            QVERIFY(!QFileInfo::exists(folder));
            return;
        }
        QVERIFY2(message.startsWith(failure), qPrintable(message));
        QVERIFY2(message.endsWith(" in " + folder), qPrintable(message));
        QVERIFY(folder.startsWith(m_output.path() + "/ImageComparisonTest/compare-"));
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, saved);
        // Both sides are converted to ARGB32 before comparing, so the PNG round trip is judged on
        // pixels and not on format.
        if (files.contains("actual.png"))
            QCOMPARE(QImage(folder + "/actual.png").convertToFormat(QImage::Format_ARGB32),
                actual.convertToFormat(QImage::Format_ARGB32));
        if (files.contains("difference.png")) {
            const QImage map(folder + "/difference.png");
            // Pixel (1, 1) is unchanged in every failing row, so it must not be drawn in the
            // marking red.
            QCOMPARE(QColor(map.pixel(marked)).name(), QStringLiteral("#ff0000"));
            QVERIFY(QColor(map.pixel(1, 1)).name() != QStringLiteral("#ff0000"));
        }
    }

    // The macro fails the test at the comparison, with the message.
    void macroFailsTheTest()
    {
        const QImage grey = filled(QSize(4, 4), qRgb(100, 100, 100));
        STORIOLA_COMPARE_IMAGES(grey, grey, 0);
        // Abort ends the test at the expected failure, so a pass of the following comparison is
        // reported as unexpected.
        QEXPECT_FAIL("", "the images differ", Abort);
        STORIOLA_COMPARE_IMAGES(withPixel(grey, { 1, 1 }, qRgb(0, 0, 0)), grey, 0);
        QVERIFY(true); // reached only when the images passed: an unexpected pass
    }
};

STORIOLA_TEST(ImageComparisonTest)

#include "tst_imagecomparison.moc"
