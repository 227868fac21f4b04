#include "foundation/GreyLevels.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace Velbin {

bool GreyLevels::isGreyRow(const QRgb* row, int width)
{
    // Red equals green and green blue where the two lower bytes of a pixel xor the pixel
    // moved down a byte are naught (the byte moved into the top is the alpha's, not looked
    // at). Gathered without a branch over the row, four pixels at once where the processor
    // allows.
    quint32 differences = 0;
    int x = 0;
#ifdef __SSE2__
    __m128i four = _mm_setzero_si128();
    for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        four = _mm_or_si128(four, _mm_xor_si128(pixels, _mm_srli_epi32(pixels, 8)));
    }
    four = _mm_or_si128(four, _mm_srli_si128(four, 8));
    four = _mm_or_si128(four, _mm_srli_si128(four, 4));
    differences = quint32(_mm_cvtsi128_si32(four));
#endif
    for (; x < width; ++x)
        differences |= row[x] ^ (row[x] >> 8);
    return (differences & 0xffffu) == 0;
}

void GreyLevels::levelsOf(const QRgb* row, uchar* levels, int width)
{
    for (int x = 0; x < width; ++x)
        levels[x] = uchar(qBlue(row[x]));
}

void GreyLevels::pixelsOf(const uchar* levels, QRgb* row, int width)
{
    for (int x = 0; x < width; ++x)
        row[x] = qRgb(levels[x], levels[x], levels[x]);
}

bool GreyLevels::isGreyPicture(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
        return true;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    // Premultiplied alike: the same alpha multiplies each of the three.
    case QImage::Format_ARGB32_Premultiplied:
        break;
    default:
        return false;
    }
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y) {
        if (!isGreyRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width()))
            return false;
    }
    return true;
}

} // namespace Velbin
