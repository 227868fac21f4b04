#include "foundation/JpegWriter.h"

#include "foundation/JpegErrors.h"

#include <QColorSpace>
#include <QIODevice>
#include <QtMath>

#include <csetjmp>
#include <cstdio>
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

struct Encoding
{
    jpeg_compress_struct info {};
    JpegErrors errors {};
    Destination destination;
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

bool JpegWriter::takes(const QImage& image)
{
#if defined(JCS_EXTENSIONS)
    return (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        && image.textKeys().isEmpty() && !image.colorSpace().isValid() && !image.isNull();
#else
    Q_UNUSED(image);
    return false;
#endif
}

bool JpegWriter::write(const QImage& image, QIODevice* device)
{
#if defined(JCS_EXTENSIONS)
    if (!takes(image) || !device)
        return false;
    // Everything that a jump back from the library finds again lives behind this one pointer,
    // which does not change after the jump is set.
    const auto encoding = std::make_unique<Encoding>();
    jpeg_compress_struct& info = encoding->info;
    info.err = encoding->errors.attach("encoder");
    jpeg_create_compress(&info);
    if (setjmp(encoding->errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    Destination& destination = encoding->destination;
    destination.device = device;
    destination.base.init_destination = startBlock;
    destination.base.empty_output_buffer = emptyBlock;
    destination.base.term_destination = endBlocks;
    info.dest = &destination.base;
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    // The memory order of a 32-bit RGB pixel; the library converts it as it does red, green
    // and blue bytes.
    info.input_components = 4;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.in_color_space = JCS_EXT_BGRX;
#else
    info.in_color_space = JCS_EXT_XRGB;
#endif
    jpeg_set_defaults(&info);
    // The density as the toolkit's writer states it: in the unit that rounds better.
    const double perInchX = image.dotsPerMeterX() * 2.54 / 100.;
    const double perInchY = image.dotsPerMeterY() * 2.54 / 100.;
    const double inchError = qAbs(perInchX - qRound(perInchX)) + qAbs(perInchY - qRound(perInchY));
    const double cmError
        = (qAbs(image.dotsPerMeterX() / 100. - qRound(image.dotsPerMeterX() / 100.))
              + qAbs(image.dotsPerMeterY() / 100. - qRound(image.dotsPerMeterY() / 100.)))
        * 2.54;
    if (inchError < cmError) {
        info.density_unit = 1;
        info.X_density = UINT16(qRound(perInchX));
        info.Y_density = UINT16(qRound(perInchY));
    } else {
        info.density_unit = 2;
        info.X_density = UINT16((image.dotsPerMeterX() + 50) / 100);
        info.Y_density = UINT16((image.dotsPerMeterY() + 50) / 100);
    }
    jpeg_set_quality(&info, QUALITY, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The library only reads the rows it is given.
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return !destination.failed;
#else
    Q_UNUSED(image);
    Q_UNUSED(device);
    return false;
#endif
}

} // namespace Velbin
