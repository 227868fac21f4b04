#ifndef STORIOLA_TESTS_IMAGECOMPARISON_H
#define STORIOLA_TESTS_IMAGECOMPARISON_H

#include <QImage>
#include <QString>
#include <QTest>

// Compares two images pixel by pixel, each of red, green, blue and alpha within a tolerance,
// whatever their formats. When they differ, the actual and the expected image (and, for
// images of one size, a map of the differing pixels in red) are saved as PNG files into a
// folder that the message names: below $STORIOLA_TEST_OUTPUT, else below the system's
// temporary folder, one folder per test class, function and data row.
class ImageComparison
{
public:
    // Empty when the images match; otherwise what differs and where the images went.
    static QString difference(const QImage& actual, const QImage& expected, int tolerance = 0);
    // The folder of the running test function's images.
    static QString outputFolder();
};

// Fails the running test there, like QCOMPARE, when the images differ beyond the tolerance.
#define STORIOLA_COMPARE_IMAGES(actual, expected, tolerance)                                       \
    do {                                                                                           \
        const QString imageDifference_                                                             \
            = ImageComparison::difference((actual), (expected), (tolerance));                      \
        if (!QTest::qVerify(imageDifference_.isEmpty(), #actual " matches " #expected,             \
                qPrintable(imageDifference_), __FILE__, __LINE__))                                 \
            return;                                                                                \
    } while (false)

#endif
