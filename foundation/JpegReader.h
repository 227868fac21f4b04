#ifndef STORIOLA_FOUNDATION_JPEGREADER_H
#define STORIOLA_FOUNDATION_JPEGREADER_H

#include <QImage>
#include <QSize>
#include <QString>

namespace Velbin {

class ImageBuffers;

// Decodes JPEG files with the JPEG library itself, for the two things the toolkit's reader
// does not do: it lets the decoder reduce the picture while it decodes (by 1/2, 1/4 or 1/8,
// the decoder's own scaling, which skips most of the work for the pixels it drops), and it
// writes the decoded rows straight into a 32-bit RGB image, with no conversion of the picture
// afterwards.
// Files it does not decode this way (CMYK pictures, damaged headers, a library without those
// output layouts) give a null image: the caller leaves them to the toolkit's reader.
class JpegReader
{
public:
    // Whether the file's first bytes are those of a JPEG.
    static bool isJpeg(const QString& path);
    // The picture at the smallest of the decoder's halving scales that is at least atLeast in
    // both directions (full size when atLeast is not valid, or when no reduction reaches it),
    // in memory from buffers when given. Null when the file cannot be decoded this way.
    static QImage read(
        const QString& path, const QSize& atLeast = QSize(), ImageBuffers* buffers = nullptr);
    // The scale (its numerator over 8: 1, 2, 4 or 8) that read() takes for a picture of that
    // size.
    static int scaleFor(const QSize& size, const QSize& atLeast);
    // The size the decoder gives for a picture of that size at that scale.
    static QSize scaledSize(const QSize& size, int eighths);
};

} // namespace Velbin

#endif
