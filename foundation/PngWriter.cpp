#include "foundation/PngWriter.h"

#include "foundation/GreyLevels.h"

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

const png_byte FILTER_NONE = 0;
const png_byte FILTER_SUB = 1;
const png_byte FILTER_UP = 2;
const png_byte FILTER_AVERAGE = 3;
const png_byte FILTER_PAETH = 4;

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

// The neighbour of the Paeth filter: of the left, upper and upper left bytes, the one
// nearest to left + upper - upper left, in that order when two are as near.
inline int paeth(int left, int above, int aboveLeft)
{
    const int leftDistance = qAbs(above - aboveLeft);
    const int aboveDistance = qAbs(left - aboveLeft);
    const int aboveLeftDistance = qAbs(left + above - 2 * aboveLeft);
    if (leftDistance <= aboveDistance && leftDistance <= aboveLeftDistance)
        return left;
    return aboveDistance <= aboveLeftDistance ? above : aboveLeft;
}

// How far a filtered byte lies from naught, read as a signed byte: the measure by which
// the PNG library chooses a row's filter.
inline int distance(uint8_t filtered)
{
    return filtered < 128 ? filtered : 256 - filtered;
}

// The filtered rows of a picture of grey levels, a byte a pixel (two with alpha: grey,
// then alpha unpremultiplied). Each row takes the filter whose bytes lie nearest to naught
// (of None, Sub, Up, Average and Paeth; a first row only None or Sub, which need no row
// above), as the PNG library and ImageMagick choose: with a byte a pixel, one filter for
// every row leaves files a tenth or more larger than theirs, on scanned and on drawn pages
// alike. rows holds two rows of bytes, each after bytesPerPixel bytes of naught.
void filterGreyRows(const QImage& image, bool alpha, int bandRows, uint8_t* out, uint8_t* rows)
{
    const int width = image.width();
    const int bytesPerPixel = alpha ? 2 : 1;
    const int rowBytes = width * bytesPerPixel;
    const int stride = rowBytes + bytesPerPixel;
    std::fill(rows, rows + 2 * stride, uint8_t(0));
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    for (int y = 0; y < image.height(); ++y) {
        // The row and the row above, each led by naught for the left neighbours of its first
        // pixel.
        uint8_t* const row = rows + (y % 2) * stride + bytesPerPixel;
        const uint8_t* const above = rows + ((y + 1) % 2) * stride + bytesPerPixel;
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = premultiplied ? qUnpremultiply(line[x]) : line[x];
            row[x * bytesPerPixel] = uint8_t(qBlue(pixel));
            if (alpha)
                row[x * bytesPerPixel + 1] = uint8_t(qAlpha(pixel));
        }
        const bool first = y == 0 || (bandRows > 0 && y % bandRows == 0);
        int sums[5] = {};
        for (int i = 0; i < rowBytes; ++i) {
            const int left = row[i - bytesPerPixel];
            sums[FILTER_NONE] += distance(row[i]);
            sums[FILTER_SUB] += distance(uint8_t(row[i] - left));
            if (first)
                continue;
            const int up = above[i];
            sums[FILTER_UP] += distance(uint8_t(row[i] - up));
            sums[FILTER_AVERAGE] += distance(uint8_t(row[i] - ((left + up) >> 1)));
            sums[FILTER_PAETH]
                += distance(uint8_t(row[i] - paeth(left, up, above[i - bytesPerPixel])));
        }
        png_byte filter = FILTER_NONE;
        for (png_byte candidate = FILTER_SUB; candidate <= (first ? FILTER_SUB : FILTER_PAETH);
             ++candidate) {
            if (sums[candidate] < sums[filter])
                filter = candidate;
        }
        *out++ = filter;
        const auto filterBy = [&out, row, rowBytes](auto predicted) {
            for (int i = 0; i < rowBytes; ++i)
                *out++ = uint8_t(row[i] - predicted(i));
        };
        switch (filter) {
        case FILTER_SUB:
            filterBy([row, bytesPerPixel](int i) { return row[i - bytesPerPixel]; });
            break;
        case FILTER_UP:
            filterBy([above](int i) { return above[i]; });
            break;
        case FILTER_AVERAGE:
            filterBy([row, above, bytesPerPixel](
                         int i) { return (row[i - bytesPerPixel] + above[i]) >> 1; });
            break;
        case FILTER_PAETH:
            filterBy([row, above, bytesPerPixel](int i) {
                return paeth(row[i - bytesPerPixel], above[i], above[i - bytesPerPixel]);
            });
            break;
        default:
            filterBy([](int) { return 0; });
            break;
        }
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
    const bool grey = GreyLevels::isGreyPicture(image);
    const int bytesPerPixel = (grey ? 1 : 3) + (alpha ? 1 : 0);
    const size_t rowBytes = size_t(image.width()) * size_t(bytesPerPixel);
    const size_t filteredBytes = (rowBytes + 1) * size_t(image.height());
    const std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor(
        libdeflate_alloc_compressor(COMPRESSION_LEVEL));
    if (!compressor)
        return false;
    const auto filtered = block(filteredBytes);
    // Two rows of pixels (their bytes for grey levels).
    const std::unique_ptr<QRgb[]> rows(new (std::nothrow) QRgb[2 * size_t(image.width()) + 2]);
    if (!filtered || !rows)
        return false;
    if (grey) {
        filterGreyRows(
            image, alpha, bandRows, filtered.get(), reinterpret_cast<uint8_t*>(rows.get()));
    } else {
        filterRows(image, alpha, bandRows, filtered.get(), rows.get());
    }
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
    const int colourType = grey ? (alpha ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_GRAY)
                                : (alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB);
    png_set_IHDR(writing->png, writing->info, png_uint_32(image.width()),
        png_uint_32(image.height()), 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
        PNG_FILTER_TYPE_BASE);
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
