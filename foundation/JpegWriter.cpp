#include "foundation/JpegWriter.h"

#include "foundation/GreyLevels.h"
#include "foundation/JpegErrors.h"

#include <QColorSpace>
#include <QIODevice>
#include <QtMath>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace Velbin {

namespace {

// The encoded bytes go to the device a block at a time.
struct Destination
{
    jpeg_destination_mgr base;
    QIODevice* device = nullptr;
    std::vector<JOCTET> block = std::vector<JOCTET>(64 * 1024);
    bool failed = false;
};

void startBlock(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<Destination*>(info->dest);
    destination->base.next_output_byte = destination->block.data();
    destination->base.free_in_buffer = destination->block.size();
}

boolean emptyBlock(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<Destination*>(info->dest);
    const auto size = qint64(destination->block.size());
    if (destination->device->write(reinterpret_cast<const char*>(destination->block.data()), size)
        != size)
        destination->failed = true;
    startBlock(info);
    return TRUE;
}

void endBlocks(j_compress_ptr info)
{
    auto* destination = reinterpret_cast<Destination*>(info->dest);
    const auto size = qint64(destination->block.size() - destination->base.free_in_buffer);
    if (size > 0
        && destination->device->write(
               reinterpret_cast<const char*>(destination->block.data()), size)
            != size)
        destination->failed = true;
}

} // namespace

#if defined(JCS_EXTENSIONS)
struct JpegWriter::Rows::Encoding
{
    jpeg_compress_struct info {};
    JpegErrors errors {};
    Destination destination;
    bool created = false;
    // A file of grey levels takes them as the library's own samples, a row of blocks at a
    // time: no conversion of colour and no copy into the library's rows in between. Each row
    // is padded to whole blocks as the library pads the rows it converts itself, its last
    // level repeated, and the last row of the picture repeated below it.
    std::vector<JSAMPLE> blockRows;
    JSAMPROW rowsOfBlocks[DCTSIZE] {};
    int paddedWidth = 0;
    int rowsInBlocks = 0;
    JDIMENSION rowsGiven = 0;
};
#else
struct JpegWriter::Rows::Encoding
{
};
#endif

bool JpegWriter::takes(const QImage& image)
{
    return (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
               || image.format() == QImage::Format_Grayscale8)
        && image.textKeys().isEmpty() && !image.colorSpace().isValid() && !image.isNull()
        && Rows::available();
}

bool JpegWriter::write(const QImage& image, QIODevice* device)
{
    if (!takes(image) || !device)
        return false;
    Rows rows(image.size(), image.dotsPerMeterX(), image.dotsPerMeterY(), device,
        GreyLevels::isGreyPicture(image) ? Components::Grey : Components::Colour);
    const bool levels = image.format() == QImage::Format_Grayscale8;
    for (int y = 0; y < image.height(); ++y) {
        GreyLevels::Row row;
        if (levels)
            row.levels = image.constScanLine(y);
        else
            row.pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        rows.add(row);
    }
    return rows.finish();
}

bool JpegWriter::Rows::available()
{
#if defined(JCS_EXTENSIONS)
    return true;
#else
    return false;
#endif
}

JpegWriter::Rows::Rows(const QSize& size, int dotsPerMeterX, int dotsPerMeterY, QIODevice* device,
    Components components)
    : m_encoding(std::make_unique<Encoding>())
{
#if defined(JCS_EXTENSIONS)
    if (size.isEmpty() || !device) {
        m_failed = true;
        return;
    }
    // Everything that a jump back from the library finds again lives behind this one pointer,
    // which does not change after the jump is set.
    jpeg_compress_struct& info = m_encoding->info;
    info.err = m_encoding->errors.attach("encoder");
    jpeg_create_compress(&info);
    m_encoding->created = true;
    if (setjmp(m_encoding->errors.jump)) {
        m_failed = true;
        return;
    }
    Destination& destination = m_encoding->destination;
    destination.device = device;
    destination.base.init_destination = startBlock;
    destination.base.empty_output_buffer = emptyBlock;
    destination.base.term_destination = endBlocks;
    info.dest = &destination.base;
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    m_grey = components == Components::Grey;
    if (m_grey) {
        // The levels themselves: the luminance the library finds of a pixel whose red, green
        // and blue are alike is that level, and the file is the same without the conversion.
        info.input_components = 1;
        info.in_color_space = JCS_GRAYSCALE;
    } else {
        // The memory order of a 32-bit RGB pixel; the library converts it as it does red,
        // green and blue bytes.
        info.input_components = 4;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        info.in_color_space = JCS_EXT_BGRX;
#else
        info.in_color_space = JCS_EXT_XRGB;
#endif
    }
    jpeg_set_defaults(&info);
    // The density as the toolkit's writer states it: in the unit that rounds better.
    const double perInchX = dotsPerMeterX * 2.54 / 100.;
    const double perInchY = dotsPerMeterY * 2.54 / 100.;
    const double inchError = qAbs(perInchX - qRound(perInchX)) + qAbs(perInchY - qRound(perInchY));
    const double cmError = (qAbs(dotsPerMeterX / 100. - qRound(dotsPerMeterX / 100.))
                               + qAbs(dotsPerMeterY / 100. - qRound(dotsPerMeterY / 100.)))
        * 2.54;
    if (inchError < cmError) {
        info.density_unit = 1;
        info.X_density = UINT16(qRound(perInchX));
        info.Y_density = UINT16(qRound(perInchY));
    } else {
        info.density_unit = 2;
        info.X_density = UINT16((dotsPerMeterX + 50) / 100);
        info.Y_density = UINT16((dotsPerMeterY + 50) / 100);
    }
    jpeg_set_quality(&info, QUALITY, TRUE);
    // Huffman tables made for the picture's own coefficients instead of the standard ones:
    // a page of text, mostly blank blocks, takes half the bytes. The library keeps the
    // picture's coefficients until the end (two bytes a sample, less than the rows in
    // memory) to count them before it writes.
    info.optimize_coding = TRUE;
    if (m_grey) {
        info.raw_data_in = TRUE;
        m_encoding->paddedWidth = (size.width() + DCTSIZE - 1) / DCTSIZE * DCTSIZE;
        m_encoding->blockRows.resize(size_t(m_encoding->paddedWidth) * DCTSIZE);
        for (int r = 0; r < DCTSIZE; ++r)
            m_encoding->rowsOfBlocks[r]
                = m_encoding->blockRows.data() + size_t(r) * size_t(m_encoding->paddedWidth);
    }
    jpeg_start_compress(&info, TRUE);
#else
    Q_UNUSED(size);
    Q_UNUSED(dotsPerMeterX);
    Q_UNUSED(dotsPerMeterY);
    Q_UNUSED(device);
    Q_UNUSED(components);
    m_failed = true;
#endif
}

JpegWriter::Rows::~Rows()
{
#if defined(JCS_EXTENSIONS)
    if (m_encoding->created)
        jpeg_destroy_compress(&m_encoding->info);
#endif
}

bool JpegWriter::Rows::add(const QRgb* row)
{
    GreyLevels::Row given;
    given.pixels = row;
    return add(given);
}

bool JpegWriter::Rows::add(const GreyLevels::Row& row)
{
#if defined(JCS_EXTENSIONS)
    jpeg_compress_struct& info = m_encoding->info;
    if (m_grey)
        return addLevels(row);
    if (m_failed || info.next_scanline >= info.image_height)
        return false;
    const uchar* const samples = samplesOf(row);
    if (setjmp(m_encoding->errors.jump)) {
        m_failed = true;
        return false;
    }
    // The library only reads the rows it is given.
    auto sample = const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(samples));
    jpeg_write_scanlines(&info, &sample, 1);
    return true;
#else
    Q_UNUSED(row);
    return false;
#endif
}

#if defined(JCS_EXTENSIONS)
const uchar* JpegWriter::Rows::samplesOf(const GreyLevels::Row& row)
{
    if (row.pixels)
        return reinterpret_cast<const uchar*>(row.pixels);
    const int width = int(m_encoding->info.image_width);
    m_converted.resize(size_t(width) * 4);
    GreyLevels::pixelsOf(row.levels, reinterpret_cast<QRgb*>(m_converted.data()), width);
    return m_converted.data();
}

bool JpegWriter::Rows::addLevels(const GreyLevels::Row& row)
{
    Encoding& encoding = *m_encoding;
    const int width = int(encoding.info.image_width);
    if (m_failed || encoding.rowsGiven >= encoding.info.image_height)
        return false;
    JSAMPLE* out = encoding.rowsOfBlocks[encoding.rowsInBlocks];
    if (row.levels)
        std::memcpy(out, row.levels, size_t(width));
    else
        GreyLevels::levelsOf(row.pixels, out, width);
    std::memset(out + width, out[width - 1], size_t(encoding.paddedWidth - width));
    ++encoding.rowsGiven;
    if (++encoding.rowsInBlocks < DCTSIZE)
        return true;
    return writeRowOfBlocks();
}

bool JpegWriter::Rows::writeRowOfBlocks()
{
    Encoding& encoding = *m_encoding;
    for (int r = encoding.rowsInBlocks; r < DCTSIZE; ++r)
        std::memcpy(encoding.rowsOfBlocks[r], encoding.rowsOfBlocks[encoding.rowsInBlocks - 1],
            size_t(encoding.paddedWidth));
    encoding.rowsInBlocks = 0;
    if (setjmp(encoding.errors.jump)) {
        m_failed = true;
        return false;
    }
    JSAMPARRAY planes[1] = { encoding.rowsOfBlocks };
    jpeg_write_raw_data(&encoding.info, planes, DCTSIZE);
    return true;
}
#endif

bool JpegWriter::Rows::finish()
{
#if defined(JCS_EXTENSIONS)
    jpeg_compress_struct& info = m_encoding->info;
    if (m_grey) {
        if (m_failed || m_encoding->rowsGiven < info.image_height)
            return false;
        // The last row of blocks, below the picture's foot.
        if (m_encoding->rowsInBlocks > 0 && !writeRowOfBlocks())
            return false;
    }
    if (m_failed || info.next_scanline < info.image_height)
        return false;
    if (setjmp(m_encoding->errors.jump)) {
        m_failed = true;
        return false;
    }
    jpeg_finish_compress(&info);
    return !m_encoding->destination.failed;
#else
    return false;
#endif
}

} // namespace Velbin
