#ifndef STORIOLA_FOUNDATION_PNGWRITER_H
#define STORIOLA_FOUNDATION_PNGWRITER_H

#include <QByteArray>
#include <QImage>

class QIODevice;

namespace Velbin {

// Writes 32-bit RGB pictures as PNG files: the rows filtered as the program chooses, the
// whole filtered picture compressed at once by the fast deflate library (so it is held in
// memory filtered, three or four bytes a pixel, while it is written), and the chunks around
// it written by the PNG library. Every row but the first is filtered by the average of its
// left and upper neighbours (the "Average" filter), the first by its left neighbour alone
// (the "Sub" filter: it has no row above). At the deflate library's fastest level this makes
// files within a tenth of what ImageMagick's defaults (zlib level 7, adaptive filters) make of
// the same pictures, painted, photographed, or photographed and once saved as JPEG, at a
// quarter of the cost of zlib's level 4 with the left neighbour alone, whose files of painted
// pictures were a tenth larger than ImageMagick's: a smooth picture is told better from the
// average of both neighbours. A picture of grey levels only (see GreyLevels) is written in
// one colour channel (with its alpha where it has one), each row by the filter that suits it
// best, as ImageMagick writes it: its files of scanned and of drawn pages are then within a
// tenth of ImageMagick's, about half of what the three channels made. Pictures of other
// formats (palettes, grey levels by their format) are left to the toolkit's writer.
class PngWriter
{
public:
    // Whether write() takes pictures of this format.
    static bool takes(QImage::Format format);
    // Writes the picture to the device; false when it cannot. A picture made of bands of
    // rows taken apart from a larger picture (bandRows rows each, the last band perhaps
    // fewer) has the first row of every band filtered as a first row is: the row above it is
    // not its neighbour in the larger picture, and the band's file then costs what the same
    // rows cost in the larger picture's file.
    static bool write(const QImage& image, QIODevice* device, int bandRows = 0);

    // The deflate library's level (1 to 12).
    static const int COMPRESSION_LEVEL = 1;
};

} // namespace Velbin

#endif
