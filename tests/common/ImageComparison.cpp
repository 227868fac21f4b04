/*
 * Compares two images pixel by pixel and, when they differ, writes a message and saves the images
 * as PNG files to look at. difference() first checks for null and unequal sizes, then converts
 * both images to 32-bit ARGB so that each pixel can be read as one QRgb, and builds a map of the
 * failing pixels while counting them. It then calls save(), which asks outputFolder() where to
 * write. outputFolder() builds its path from the environment and from the running test's class,
 * function and data row, each passed through safeName() so that it forms a single path segment.
 */
#include "common/ImageComparison.h"

#include "common/TestRegistry.h"

#include <QDir>
#include <QRegularExpression>
#include <QtGlobal>

#include <cstdlib>

namespace {

// Replaces each run of characters other than letters, digits, underscore, dot and hyphen with one
// underscore, so a name such as "scale 2x/large" becomes "scale_2x_large": one folder name with no
// separator in it.
QString safeName(const QString& text)
{
    QString name = text;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    return name;
}

// Used in the size message; a null image reads "no image" rather than "0 x 0".
QString describe(const QImage& image)
{
    return image.isNull() ? QStringLiteral("no image")
                          : QStringLiteral("%1 x %2").arg(image.width()).arg(image.height());
}

// Eight zero-padded hex digits in the QRgb order alpha, red, green, blue: opaque red prints as
// "#ffff0000".
QString colour(QRgb pixel)
{
    return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0'));
}

// The largest of the four per-channel absolute differences, so the tolerance bounds each channel
// on its own: 0xff102030 against 0xff122a30 gives max(2, 10, 0, 0) = 10.
int channelDifference(QRgb a, QRgb b)
{
    return qMax(qMax(std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b))),
        qMax(std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))));
}

// Saves the images into the test's folder; the message tail naming what went where.
QString save(const QImage& actual, const QImage& expected, const QImage& map)
{
    const QString folder = ImageComparison::outputFolder();
    if (!QDir().mkpath(folder))
        return QStringLiteral("; the images could not be saved: no folder %1").arg(folder);
    QStringList saved;
    QDir dir(folder);
    // Removes any earlier file of that name first, so the folder never keeps an image from an
    // earlier failing run beside the new ones; a null image or a failed save is left out of the
    // list.
    const auto keep = [&](const QImage& image, const QString& name) {
        dir.remove(name);
        if (!image.isNull() && image.save(dir.filePath(name), "PNG"))
            saved << name;
    };
    keep(actual, QStringLiteral("actual.png"));
    keep(expected, QStringLiteral("expected.png"));
    keep(map, QStringLiteral("difference.png"));
    return QStringLiteral("; saved %1 in %2").arg(saved.join(QStringLiteral(", ")), folder);
}

} // namespace

QString ImageComparison::outputFolder()
{
    // An unset or empty variable falls back to a folder under the system's temporary folder.
    QString base = qEnvironmentVariable("STORIOLA_TEST_OUTPUT");
    if (base.isEmpty())
        base = QDir::temp().filePath(QStringLiteral("storiola-test-output"));
    // A data-driven test gets one folder per row: function "render" with row "two pages" gives
    // "render-two_pages".
    QString test = safeName(QString::fromLatin1(QTest::currentTestFunction()));
    const QString row = QString::fromLocal8Bit(QTest::currentDataTag());
    if (!row.isEmpty())
        test += QLatin1Char('-') + safeName(row);
    const QString testClass = TestRegistry::currentClass();
    // Without a registered test class the images go under "tests".
    return QDir(base).filePath(
        (testClass.isEmpty() ? QStringLiteral("tests") : safeName(testClass)) + '/' + test);
}

QString ImageComparison::difference(const QImage& actual, const QImage& expected, int tolerance)
{
    // Null or differently sized images cannot be compared pixel by pixel; two null images count as
    // equal, and any other mismatch is reported and saved without a map.
    if (actual.isNull() || expected.isNull() || actual.size() != expected.size()) {
        if (actual.isNull() && expected.isNull())
            return QString();
        return QStringLiteral("Images differ in size: actual %1, expected %2")
                   .arg(describe(actual), describe(expected))
            + save(actual, expected, QImage());
    }
    // After the conversion the scan lines can be read as QRgb arrays, whatever the source formats
    // were.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    QImage map(a.size(), QImage::Format_ARGB32);
    qint64 count = 0;
    int largest = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        const auto* actualLine = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* expectedLine = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        auto* mapLine = reinterpret_cast<QRgb*>(map.scanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int difference = channelDifference(actualLine[x], expectedLine[x]);
            const bool beyond = difference > tolerance;
            // Differing pixels in red over a faint grey copy of the expected image.
            const int grey = 192 + qGray(expectedLine[x]) / 4;
            mapLine[x] = beyond ? qRgb(255, 0, 0) : qRgb(grey, grey, grey);
            if (!beyond)
                continue;
            // Only the first differing pixel in row order is kept for the message.
            if (count == 0)
                first = QPoint(x, y);
            ++count;
            largest = qMax(largest, difference);
        }
    }
    if (count == 0)
        return QString();
    // The pixel total is widened to qint64 so that width times height cannot overflow int.
    return QStringLiteral("Images differ in %1 of %2 pixels beyond a tolerance of %3 per "
                          "channel (largest difference %4; first at (%5, %6): actual %7, "
                          "expected %8)")
               .arg(count)
               .arg(qint64(a.width()) * a.height())
               .arg(tolerance)
               .arg(largest)
               .arg(first.x())
               .arg(first.y())
               .arg(colour(a.pixel(first)), colour(e.pixel(first)))
        + save(actual, expected, map);
}
