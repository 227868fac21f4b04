#ifndef STORIOLA_FOUNDATION_JPEGWRITER_H
#define STORIOLA_FOUNDATION_JPEGWRITER_H

#include "foundation/GreyLevels.h"

#include <QImage>

#include <memory>
#include <vector>

class QIODevice;

namespace Velbin {

// Writes 32-bit RGB pictures as JPEG files with the JPEG library itself, handing it the
// picture's rows as they lie in memory, where the toolkit's writer first copies each row into
// red, green and blue bytes. The file is the toolkit writer's with its optimised writing,
// byte for byte: the same quality (75), the library's defaults but for Huffman tables made
// for the picture (QImageWriter::setOptimizedWrite), and the density of the picture in dots
// per inch or per centimetre, whichever states it better. A picture of grey levels only
// (see GreyLevels) is written with one component, the file the toolkit's writer makes of its
// grey levels (QImage::Format_Grayscale8), about half the colour file; a picture in that format
// is written so from its levels as they lie in memory. Pictures of other formats, and those that
// carry texts or a colour space (which the toolkit writes as comments and a colour profile), are
// left to the toolkit's writer.
class JpegWriter
{
public:
    // Whether write() takes the picture.
    static bool takes(const QImage& image);
    // Writes the picture to the device; false when it cannot.
    static bool write(const QImage& image, QIODevice* device);

    // The components of a file: the luminance alone for a picture of grey levels, or with
    // the two of colour.
    enum class Components { Colour, Grey };

    // A 32-bit RGB picture without texts or a colour space written as its rows come, top to
    // bottom, so that its pixels need never be whole in memory (the library keeps only their
    // coefficients, to make its tables): the same file as write() gives for
    // the picture of these rows and density, with the components given (grey ones only for
    // grey rows: the colour of others is lost). Any thread; one object per picture.
    class Rows
    {
    public:
        Rows(const QSize& size, int dotsPerMeterX, int dotsPerMeterY, QIODevice* device,
            Components components = Components::Colour);
        ~Rows();
        Rows(const Rows&) = delete;
        Rows& operator=(const Rows&) = delete;

        // Whether the library takes such pictures (it is built with the 32-bit layouts).
        static bool available();
        // The next row, width pixels; false once writing has failed.
        bool add(const QRgb* row);
        // The same, as its pixels or its grey levels: a file of grey components takes the
        // levels as they are (the luminance the library would find of their pixels), one in
        // colour widens them.
        bool add(const GreyLevels::Row& row);
        // Ends the file; false when a row is missing or writing failed.
        bool finish();

    private:
        // The row's samples in the form the library takes (a file in colour).
        const uchar* samplesOf(const GreyLevels::Row& row);
        // A file of grey levels: the row's levels into the row of blocks in work, which goes
        // to the library once full (or, the last, once the picture has ended).
        bool addLevels(const GreyLevels::Row& row);
        bool writeRowOfBlocks();

        struct Encoding;
        std::unique_ptr<Encoding> m_encoding;
        bool m_failed = false;
        bool m_grey = false;
        // A row in the form the library takes, where it is given in the other.
        std::vector<uchar> m_converted;
    };

    static const int QUALITY = 75;
};

} // namespace Velbin

#endif
