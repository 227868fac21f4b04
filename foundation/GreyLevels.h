#ifndef STORIOLA_FOUNDATION_GREYLEVELS_H
#define STORIOLA_FOUNDATION_GREYLEVELS_H

#include <QImage>

namespace Velbin {

// Whether a picture holds grey levels only: every pixel's red, green and blue alike. The
// writers of page pictures and thumbnails keep such a picture in one colour channel (a grey
// PNG, a one-component JPEG), a third of the pixels' bytes, which also costs less to write.
// A look that stops at the first pixel of colour, so that a picture in colour costs little.
// Any thread.
class GreyLevels
{
public:
    // A row of pixels handed from one step of a picture's making to the next: its 32-bit
    // pixels, or, where the step before knows them to be grey levels, those levels, one byte
    // a pixel (pixels is then null).
    struct Row
    {
        const QRgb* pixels = nullptr;
        const uchar* levels = nullptr;
    };

    // The row of width 32-bit pixels (their alpha not looked at).
    static bool isGreyRow(const QRgb* row, int width);
    // The levels of a row of width 32-bit pixels of grey levels (the blue of each).
    static void levelsOf(const QRgb* row, uchar* levels, int width);
    // The 32-bit pixels of a row of levels.
    static void pixelsOf(const uchar* levels, QRgb* row, int width);
    // A picture of 32-bit pixels, looked at row by row; one of grey levels by its format is
    // grey, any other (palettes, other depths) is not.
    static bool isGreyPicture(const QImage& image);
};

} // namespace Velbin

#endif
