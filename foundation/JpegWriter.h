#ifndef STORIOLA_FOUNDATION_JPEGWRITER_H
#define STORIOLA_FOUNDATION_JPEGWRITER_H

#include <QImage>

class QIODevice;

namespace Velbin {

// Writes 32-bit RGB pictures as JPEG files with the JPEG library itself, handing it the
// picture's rows as they lie in memory, where the toolkit's writer first copies each row into
// red, green and blue bytes. The file is the toolkit writer's, byte for byte: the same
// quality (75), the library's defaults and the density of the picture in dots per inch or
// per centimetre, whichever states it better. Pictures of other formats, and those that carry
// texts or a colour space (which the toolkit writes as comments and a colour profile), are
// left to the toolkit's writer.
class JpegWriter
{
public:
    // Whether write() takes the picture.
    static bool takes(const QImage& image);
    // Writes the picture to the device; false when it cannot.
    static bool write(const QImage& image, QIODevice* device);

    static const int QUALITY = 75;
};

} // namespace Velbin

#endif
