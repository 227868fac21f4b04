#include "foundation/PngWriter.h"

#include <QIODevice>

#include <csetjmp>
#include <memory>
#include <png.h>
#include <vector>

namespace Velbin {

namespace {

struct Writing
{
    QIODevice* device = nullptr;
    bool failed = false;
    png_structp png = nullptr;
    png_infop info = nullptr;
    // Rows of a picture with a premultiplied alpha channel, as the file holds them.
    std::vector<QRgb> row;
};

void writeBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* writing = static_cast<Writing*>(png_get_io_ptr(png));
    if (writing->device->write(reinterpret_cast<const char*>(data), qint64(length))
        != qint64(length)) {
        writing->failed = true;
        png_error(png, "write error");
    }
}

void flushBytes(png_structp /*png*/) { }

// The library reports errors and warnings on the standard error: a failed write is told by
// the result alone.
void fail(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

void warn(png_structp /*png*/, png_const_charp /*message*/) { }

} // namespace

bool PngWriter::takes(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

bool PngWriter::write(const QImage& image, QIODevice* device)
{
    if (image.isNull() || !takes(image.format()) || !device)
        return false;
    // Everything that a jump back from the library finds again lives behind this one pointer.
    const auto writing = std::make_unique<Writing>();
    writing->device = device;
    writing->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, warn);
    if (!writing->png)
        return false;
    writing->info = png_create_info_struct(writing->png);
    if (!writing->info || setjmp(png_jmpbuf(writing->png))) {
        png_destroy_write_struct(&writing->png, &writing->info);
        return false;
    }
    const bool alpha = image.format() != QImage::Format_RGB32;
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    png_set_write_fn(writing->png, writing.get(), writeBytes, flushBytes);
    png_set_IHDR(writing->png, writing->info, png_uint_32(image.width()),
        png_uint_32(image.height()), 8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_compression_level(writing->png, COMPRESSION_LEVEL);
    png_set_filter(writing->png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(writing->png, writing->info);
    // A 32-bit pixel in memory: blue, green, red, then alpha (or an unused byte), on a
    // little-endian machine; the reverse on a big-endian one.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(writing->png);
    if (!alpha)
        png_set_filler(writing->png, 0, PNG_FILLER_AFTER);
#else
    png_set_swap_alpha(writing->png);
    if (!alpha)
        png_set_filler(writing->png, 0, PNG_FILLER_BEFORE);
#endif
    if (premultiplied)
        writing->row.resize(size_t(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (premultiplied) {
            for (int x = 0; x < image.width(); ++x)
                writing->row[size_t(x)] = qUnpremultiply(line[x]);
            line = writing->row.data();
        }
        png_write_row(writing->png, reinterpret_cast<png_const_bytep>(line));
    }
    png_write_end(writing->png, writing->info);
    png_destroy_write_struct(&writing->png, &writing->info);
    return !writing->failed;
}

} // namespace Velbin
