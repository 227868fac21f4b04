#include "foundation/JpegReader.h"

#include "foundation/ImageBuffers.h"
#include "foundation/JpegErrors.h"
#include "foundation/PathUtils.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>
// jpeglib.h needs the standard types declared first.
#include <jpeglib.h>

namespace Velbin {

namespace {

const int EIGHTHS = 8;

const int ROWS_AT_ONCE = 16;
const int SOURCE_BLOCK = 64 * 1024;

// The file's bytes reach the decoder a block at a time, read into one small buffer as the
// decoder asks for them: a page picture's file is neither mapped (the first read of each page
// of a mapping costs a fault, which costs more than copying the page's bytes) nor read whole
// into fresh memory.
struct Source
{
    // The library's own part first: the library hands back its address.
    jpeg_source_mgr base {};
    QFile* file = nullptr;
    std::vector<JOCTET> block = std::vector<JOCTET>(SOURCE_BLOCK);
};

void startSource(j_decompress_ptr /*info*/) { }

boolean fillBlock(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<Source*>(info->src);
    const qint64 read = source->file->read(
        reinterpret_cast<char*>(source->block.data()), qint64(source->block.size()));
    // A file cut short ends as the library's memory reader ends it: with an end-of-image
    // marker, which leaves the rows not reached to the caller.
    if (read <= 0) {
        source->block[0] = 0xFF;
        source->block[1] = JPEG_EOI;
        source->base.next_input_byte = source->block.data();
        source->base.bytes_in_buffer = 2;
        return TRUE;
    }
    source->base.next_input_byte = source->block.data();
    source->base.bytes_in_buffer = size_t(read);
    return TRUE;
}

void skipBytes(j_decompress_ptr info, long count)
{
    auto* source = reinterpret_cast<Source*>(info->src);
    if (count <= 0)
        return;
    // Past the end each block is the two bytes of the marker: the count still runs down.
    while (count > long(source->base.bytes_in_buffer)) {
        count -= long(source->base.bytes_in_buffer);
        fillBlock(info);
    }
    source->base.next_input_byte += count;
    source->base.bytes_in_buffer -= size_t(count);
}

void endSource(j_decompress_ptr /*info*/) { }

struct Decoding
{
    jpeg_decompress_struct info {};
    JpegErrors errors {};
    Source source;
    QImage image;
};

} // namespace

bool JpegReader::isJpeg(const QString& path)
{
    QFile file;
    if (!PathUtils::openRegularFile(file, path))
        return false;
    return file.read(3) == QByteArrayLiteral("\xFF\xD8\xFF");
}

int JpegReader::scaleFor(const QSize& size, const QSize& atLeast)
{
    if (!atLeast.isValid())
        return EIGHTHS;
    // Halving steps only: a reduction by 1/2, 1/4 or 1/8 averages whole blocks and gives,
    // after the smooth scale to the page, what the whole picture gives to a level or two
    // (the other eighths resample across block edges and differ by tens of levels there).
    for (int eighths = 1; eighths < EIGHTHS; eighths *= 2) {
        const QSize scaled = scaledSize(size, eighths);
        if (scaled.width() >= atLeast.width() && scaled.height() >= atLeast.height())
            return eighths;
    }
    return EIGHTHS;
}

QSize JpegReader::scaledSize(const QSize& size, int eighths)
{
    // The decoder rounds up.
    return QSize((size.width() * eighths + EIGHTHS - 1) / EIGHTHS,
        (size.height() * eighths + EIGHTHS - 1) / EIGHTHS);
}

QImage JpegReader::read(const QString& path, const QSize& atLeast, ImageBuffers* buffers)
{
#if defined(JCS_EXTENSIONS) && defined(JCS_ALPHA_EXTENSIONS)
    // A regular file only: a named pipe would keep the decoder waiting for ever.
    QFile file;
    if (!PathUtils::openRegularFile(file, path) || file.size() <= 0)
        return QImage();

    // Everything that a jump back from the library finds again lives behind this one pointer,
    // which does not change after the jump is set.
    const auto decoding = std::make_unique<Decoding>();
    jpeg_decompress_struct& info = decoding->info;
    info.err = decoding->errors.attach("decoder");
    jpeg_create_decompress(&info);
    if (setjmp(decoding->errors.jump)) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    Source& source = decoding->source;
    source.file = &file;
    source.base.init_source = startSource;
    source.base.fill_input_buffer = fillBlock;
    source.base.skip_input_data = skipBytes;
    source.base.resync_to_restart = jpeg_resync_to_restart;
    source.base.term_source = endSource;
    info.src = &source.base;
    jpeg_read_header(&info, TRUE);
    if (info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    info.scale_num
        = unsigned(scaleFor(QSize(int(info.image_width), int(info.image_height)), atLeast));
    info.scale_denom = EIGHTHS;
    // The memory order of a 32-bit RGB pixel, its unused byte opaque.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = JCS_EXT_BGRA;
#else
    info.out_color_space = JCS_EXT_ARGB;
#endif
    jpeg_start_decompress(&info);
    const QSize out(int(info.output_width), int(info.output_height));
    decoding->image
        = buffers ? buffers->take(out, QImage::Format_RGB32) : QImage(out, QImage::Format_RGB32);
    if (decoding->image.isNull()) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    uchar* const bits = decoding->image.bits();
    const qsizetype stride = decoding->image.bytesPerLine();
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[ROWS_AT_ONCE];
        const int count = qMin(ROWS_AT_ONCE, int(info.output_height - info.output_scanline));
        for (int i = 0; i < count; ++i)
            rows[i] = bits + stride * qsizetype(info.output_scanline + unsigned(i));
        if (jpeg_read_scanlines(&info, rows, JDIMENSION(count)) == 0)
            break;
    }
    // A file cut short leaves the rows not reached grey, as the toolkit's reader does.
    for (unsigned row = info.output_scanline; row < info.output_height; ++row)
        memset(bits + stride * qsizetype(row), 0x80, size_t(stride));
    if (info.output_scanline == info.output_height)
        jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return decoding->image;
#else
    Q_UNUSED(path)
    Q_UNUSED(atLeast)
    Q_UNUSED(buffers)
    return QImage();
#endif
}

} // namespace Velbin
