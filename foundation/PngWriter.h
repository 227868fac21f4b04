#ifndef STORIOLA_FOUNDATION_PNGWRITER_H
#define STORIOLA_FOUNDATION_PNGWRITER_H

#include <QByteArray>
#include <QImage>

class QIODevice;

namespace Velbin {

// Writes 32-bit RGB pictures as PNG files with the PNG library itself, for what the toolkit's
// writer cannot choose: the row filter. Every row is filtered by its left neighbour (the "Sub"
// filter, the one the library's adaptive choice takes for most rows of painted and
// photographed pictures, at a fifth of the cost of trying all five) and compressed at zlib's
// level 4, the first of its lazy matching: files within a tenth of what ImageMagick's defaults
// (level 7, adaptive filters) make of the same pixels, painted or photographed, in about a
// sixth of its time for photographs (level 3 costs half as much again, levels 2 and below
// make up to a fifth more). Pictures of other formats (palettes, grey levels) are left to the
// toolkit's writer.
class PngWriter
{
public:
    // Whether write() takes pictures of this format.
    static bool takes(QImage::Format format);
    // Writes the picture to the device; false when it cannot.
    static bool write(const QImage& image, QIODevice* device);

    static const int COMPRESSION_LEVEL = 4;
};

} // namespace Velbin

#endif
