#ifndef STORIOLA_FOUNDATION_PPMREADER_H
#define STORIOLA_FOUNDATION_PPMREADER_H

#include <QImage>
#include <QString>

namespace Velbin {

class ImageBuffers;

// Reads binary PPM files of 8-bit samples, the page files the PDF renderer writes for the
// PDF import (25 MB a page at 300 dots per inch): the header is parsed and the rows of pixels
// are read in large blocks and widened to 32-bit RGB as they come, where the toolkit's reader
// handles them one pixel at a time. Other PPM files (samples of another range, text forms)
// give a null image: the caller leaves them to the toolkit's reader.
class PpmReader
{
public:
    // Whether the file starts like a binary PPM.
    static bool isPpm(const QString& path);
    // The picture, in memory from buffers when given; null when the file is not a binary PPM
    // of samples from 0 to 255 or cannot be read whole.
    static QImage read(const QString& path, ImageBuffers* buffers = nullptr);
};

} // namespace Velbin

#endif
