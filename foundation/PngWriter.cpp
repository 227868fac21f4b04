#include "foundation/PngWriter.h"

#include <QIODevice>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <libdeflate.h>
#include <memory>
#include <new>
#include <png.h>

namespace Velbin {

namespace {

// The compressed picture goes into image data chunks of at most this many bytes.
const size_t DATA_CHUNK_BYTES = 1024 * 1024;

const png_byte FILTER_SUB = 1;
const png_byte FILTER_AVERAGE = 3;

struct Writing
{
    QIODevice* device = nullptr;
    bool failed = false;
    png_structp png = nullptr;
    png_infop info = nullptr;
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

struct FreeCompressor
{
    void operator()(libdeflate_compressor* compressor) const
    {
        libdeflate_free_compressor(compressor);
    }
};

// Large blocks whose pages are touched only where they are written.
std::unique_ptr<uint8_t[]> block(size_t bytes)
{
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[bytes]);
}

// Each channel of two pixels on its own, all four at once: the average of a and b rounded
// down, and a minus b (modulo 256).
inline quint32 average(quint32 a, quint32 b)
{
    return (a & b) + (((a ^ b) >> 1) & 0x7f7f7f7fu);
}

inline quint32 difference(quint32 a, quint32 b)
{
    return ((a | 0x80808080u) - (b & 0x7f7f7f7fu)) ^ ((a ^ ~b) & 0x80808080u);
}

// The filtered rows, each its filter's byte and then its bytes (red, green, blue, and alpha
// unpremultiplied), as the compressed stream of the file holds them. unpremultiplied holds two
// rows of pixels.
void filterRows(const QImage& image, bool alpha, int bandRows, uint8_t* out, QRgb* unpremultiplied)
{
    const int width = image.width();
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    const QRgb* above = nullptr;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (premultiplied) {
            QRgb* row = unpremultiplied + (y % 2) * width;
            for (int x = 0; x < width; ++x)
                row[x] = qUnpremultiply(line[x]);
            line = row;
        }
        const bool first = y == 0 || (bandRows > 0 && y % bandRows == 0);
        *out++ = first ? FILTER_SUB : FILTER_AVERAGE;
        QRgb left = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            const quint32 filtered = difference(pixel, first ? left : average(left, above[x]));
            *out++ = uint8_t(filtered >> 16);
            *out++ = uint8_t(filtered >> 8);
            *out++ = uint8_t(filtered);
            if (alpha)
                *out++ = uint8_t(filtered >> 24);
            left = pixel;
        }
        above = line;
    }
}

} // namespace

bool PngWriter::takes(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

bool PngWriter::write(const QImage& image, QIODevice* device, int bandRows)
{
    if (image.isNull() || !takes(image.format()) || !device)
        return false;
    const bool alpha = image.format() != QImage::Format_RGB32;
    const size_t rowBytes = size_t(image.width()) * (alpha ? 4 : 3);
    const size_t filteredBytes = (rowBytes + 1) * size_t(image.height());
    const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(
        libdeflate_alloc_compressor(COMPRESSION_LEVEL));
    if (!compressor)
        return false;
    const auto filtered = block(filteredBytes);
    const std::unique_ptr<QRgb[]> unpremultiplied(
        new (std::nothrow) QRgb[2 * size_t(image.width())]);
    if (!filtered || !unpremultiplied)
        return false;
    filterRows(image, alpha, bandRows, filtered.get(), unpremultiplied.get());
    const size_t bound = libdeflate_zlib_compress_bound(compressor.get(), filteredBytes);
    const auto compressed = block(bound);
    if (!compressed)
        return false;
    const size_t compressedBytes = libdeflate_zlib_compress(
        compressor.get(), filtered.get(), filteredBytes, compressed.get(), bound);
    if (compressedBytes == 0)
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
    png_set_write_fn(writing->png, writing.get(), writeBytes, flushBytes);
    png_set_IHDR(writing->png, writing->info, png_uint_32(image.width()),
        png_uint_32(image.height()), 8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // The signature and the header; the image data and the end follow as chunks of their
    // own, since the library's own compression is not used.
    png_write_info(writing->png, writing->info);
    for (size_t at = 0; at < compressedBytes; at += DATA_CHUNK_BYTES) {
        png_write_chunk(writing->png, reinterpret_cast<png_const_bytep>("IDAT"),
            compressed.get() + at, std::min(DATA_CHUNK_BYTES, compressedBytes - at));
    }
    png_write_chunk(writing->png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    png_destroy_write_struct(&writing->png, &writing->info);
    return !writing->failed;
}

} // namespace Velbin
