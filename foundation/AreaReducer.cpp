#include "foundation/AreaReducer.h"

#include "foundation/ImageBuffers.h"

#include <QColorSpace>

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

namespace Velbin {

namespace {

// A result row's sums: how far each source byte lies below white times the weight of its
// row, in 1/256 of the result row, so that a sum fits 16 bits (255 x 256 at most). They are halved
// for the reduction across, whose weights are in 1/4096 of a result pixel, so that a level and a
// weight fit 16 signed bits and their products' sum 32.
const int DOWN_BITS = 8;
const int ACROSS_BITS = 12;
const int RESULT_SHIFT = DOWN_BITS - 1 + ACROSS_BITS;
// The bytes of a row looked at together.
const int BLOCK = 16;

// A finished result row's sums, reduced across into its pixels.
struct Across
{
    QRgb* out;
    int width;
    const int* first;
    // Each pixel's pairs of weights, four lanes each.
    const qint16* weights;
    const quint16* darkness;
    const uchar* marked;
    // Whether no block of the row is white.
    bool allMarked;
    int channels;
    int pairs;
};

// The levels of a row of red, green and blue bytes whose pixels are all grey, one byte a
// pixel; false at the first pixel in colour.
bool greyLevelsOfRgb24(const uchar* in, uchar* out, int width, int from = 0)
{
    in += 3 * from;
    for (int x = from; x < width; ++x, in += 3) {
        if (in[0] != in[1] || in[0] != in[2])
            return false;
        out[x] = in[0];
    }
    return true;
}

#ifdef __SSE2__
// One channel of sixteen pixels from their three blocks of bytes, where at says it lies.
__attribute__((target("ssse3"))) __m128i channelOf(const __m128i* blocks, const __m128i* at)
{
    return _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(blocks[0], at[0]), _mm_shuffle_epi8(blocks[1], at[1])),
        _mm_shuffle_epi8(blocks[2], at[2]));
}

// The same, sixteen pixels at once: each of their bytes sorted into its channel.
__attribute__((target("ssse3"))) bool greyLevelsOfRgb24Ssse3(const uchar* in, uchar* out, int width)
{
    const auto from
        = [](const uchar* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
    // Where each channel's byte of the sixteen pixels lies in each of their three blocks.
    const __m128i red[3]
        = { _mm_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
              _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1),
              _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13) };
    const __m128i green[3]
        = { _mm_setr_epi8(1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
              _mm_setr_epi8(-1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1),
              _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14) };
    const __m128i blue[3]
        = { _mm_setr_epi8(2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1),
              _mm_setr_epi8(-1, -1, -1, -1, -1, 1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1),
              _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15) };
    const __m128i white = _mm_set1_epi8(char(0xff));
    int x = 0;
    for (; x + 16 <= width; x += 16) {
        const uchar* pixels = in + 3 * x;
        const __m128i blocks[3] = { from(pixels), from(pixels + 16), from(pixels + 32) };
        // Sixteen pixels of white paper, most of a page of text, at once.
        const __m128i all = _mm_and_si128(_mm_and_si128(blocks[0], blocks[1]), blocks[2]);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(all, white)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), white);
            continue;
        }
        const __m128i r = channelOf(blocks, red);
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi8(r, channelOf(blocks, green)),
            _mm_cmpeq_epi8(r, channelOf(blocks, blue)));
        if (_mm_movemask_epi8(same) != 0xffff)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), r);
    }
    return greyLevelsOfRgb24(in, out, width, x);
}
#endif

// The same of a row of 32-bit RGB words.
bool greyLevelsOfRgb32(const uchar* row, uchar* out, int width)
{
    const auto* in = reinterpret_cast<const QRgb*>(row);
    int x = 0;
#ifdef __SSE2__
    const __m128i low = _mm_set1_epi32(0xff);
    const auto levels = [&low](const QRgb* at, bool* grey) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i blue = _mm_and_si128(pixels, low);
        *grey = *grey
            && _mm_movemask_epi8(_mm_and_si128(
                   _mm_cmpeq_epi32(blue, _mm_and_si128(_mm_srli_epi32(pixels, 8), low)),
                   _mm_cmpeq_epi32(blue, _mm_and_si128(_mm_srli_epi32(pixels, 16), low))))
                == 0xffff;
        return blue;
    };
    for (; x + 16 <= width; x += 16) {
        bool grey = true;
        const __m128i first = _mm_packs_epi32(levels(in + x, &grey), levels(in + x + 4, &grey));
        const __m128i second
            = _mm_packs_epi32(levels(in + x + 8, &grey), levels(in + x + 12, &grey));
        if (!grey)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(first, second));
    }
#endif
    for (; x < width; ++x) {
        const QRgb pixel = in[x];
        if (qRed(pixel) != qBlue(pixel) || qGreen(pixel) != qBlue(pixel))
            return false;
        out[x] = uchar(qBlue(pixel));
    }
    return true;
}

#ifdef __SSE2__
// Channels and Pairs known when compiled (the reductions of a page and of its thumbnail: less
// than three source pixels for each result pixel, two pairs of taps), or 0: as the row says.
// The same sums either way; known, the loops unroll and the pointers step by constants.
template <int Channels, int Pairs> void reduceAcross(const Across& row)
{
    const int channels = Channels > 0 ? Channels : row.channels;
    const int pairs = Pairs > 0 ? Pairs : row.pairs;
    const int span = 2 * pairs * channels;
    // A pixel over white paper only sums to nothing but the rounding: it comes out white.
    const __m128i rounding = _mm_set1_epi32(1 << (RESULT_SHIFT - 1));
    // One pixel's sums: the darkness of each channel (a fourth lane that the result does not
    // keep), reduced across.
    const auto sumOf = [&](int x) {
        // Never negative: the blocks are found by a shift.
        const unsigned from = unsigned(row.first[x] * channels);
        // Over white paper only: at most two blocks to look at for the reductions of a page
        // (whose taps cover less than a block), more for larger ones.
        if (!row.allMarked) {
            const unsigned last = (from + unsigned(span) - 1) / BLOCK;
            bool white = true;
            if (span <= BLOCK) {
                white = !(row.marked[from / BLOCK] | row.marked[last]);
            } else {
                for (unsigned block = from / BLOCK; white && block <= last; ++block)
                    white = !row.marked[block];
            }
            if (white)
                return rounding;
        }
        const quint16* pixel = row.darkness + from;
        const qint16* pair = row.weights + x * 8 * pairs;
        __m128i sum = rounding;
        for (int p = 0; p < pairs; ++p, pixel += 2 * channels, pair += 8) {
            // The same byte of two pixels side by side, halved, times their weights, summed.
            const __m128i both = _mm_srli_epi16(
                _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixel)),
                    _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixel + channels))),
                1);
            sum = _mm_add_epi32(
                sum, _mm_madd_epi16(both, _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair))));
        }
        return sum;
    };
    // The levels of two pixels, as a word's bytes: blue, green, red.
    const auto levelsOf = [channels](__m128i first, __m128i second) {
        __m128i eight = _mm_packs_epi32(
            _mm_srai_epi32(first, RESULT_SHIFT), _mm_srai_epi32(second, RESULT_SHIFT));
        if (channels != 4) {
            eight = _mm_shufflehi_epi16(
                _mm_shufflelo_epi16(eight, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
        }
        return eight;
    };
    // How far below white each channel lies, taken from white; opaque.
    const __m128i opaqueWhite = _mm_set1_epi32(int(0xff000000u));
    const __m128i ones = _mm_set1_epi32(-1);
    int x = 0;
    // Four pixels finished together.
    for (; x + 4 <= row.width; x += 4) {
        const __m128i bytes = _mm_packus_epi16(
            levelsOf(sumOf(x), sumOf(x + 1)), levelsOf(sumOf(x + 2), sumOf(x + 3)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row.out + x),
            _mm_or_si128(_mm_xor_si128(bytes, ones), opaqueWhite));
    }
    for (; x < row.width; ++x) {
        const __m128i two = levelsOf(sumOf(x), rounding);
        row.out[x] = ~QRgb(_mm_cvtsi128_si32(_mm_packus_epi16(two, two))) | 0xff000000u;
    }
}
#endif

} // namespace

AreaReducer::AreaReducer(
    const QSize& source, const QSize& target, Rows rows, ImageBuffers* buffers, Result result)
    : m_width(source.width())
    , m_height(source.height())
    , m_channels(rows == Rows::Rgb24 ? 3 : 4)
    , m_buffers(buffers)
    , m_greyResult(result == Result::GreyWhereGrey)
{
    const QImage::Format format = m_greyResult ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
    if (prepare(source, target))
        m_result = buffers ? buffers->take(target, format) : QImage(target, format);
}

AreaReducer::AreaReducer(const QSize& source, const QSize& target, Rows rows, RowSink sink)
    : m_width(source.width())
    , m_height(source.height())
    , m_channels(rows == Rows::Rgb24 ? 3 : 4)
    , m_sink(std::move(sink))
{
    // One row of the result, handed over as soon as it is finished.
    if (prepare(source, target) && m_sink)
        m_result = QImage(target.width(), 1, QImage::Format_RGB32);
}

bool AreaReducer::prepare(const QSize& source, const QSize& target)
{
    if (source.isEmpty() || target.isEmpty() || target.width() > source.width()
        || target.height() > source.height())
        return false;
    m_targetHeight = target.height();
    m_across = side(source.width(), target.width(), ACROSS_BITS);
    m_down = side(source.height(), target.height(), DOWN_BITS);
    const int bytes = m_width * m_channels;
    // Room for the last result pixel's padded taps, which read past the row, in whole blocks.
    const int blocks = (bytes + (m_across.taps + 1) * m_channels) / BLOCK + 1;
    m_darkness.fill(0, blocks * BLOCK);
    m_marked.fill(0, blocks);
    m_white = QByteArray(bytes, '\xff');
    m_greyRow = QByteArray(m_width, '\xff');
    m_levels = QByteArray(target.width(), '\xff');
    m_widened = QByteArray(bytes, '\xff');
    const int pairs = m_across.taps / 2;
    m_pairs.resize(target.width() * pairs * 8);
    for (int x = 0; x < target.width(); ++x) {
        for (int p = 0; p < pairs; ++p) {
            const quint16* two = m_across.weights.constData() + x * m_across.taps + 2 * p;
            qint16* lanes = m_pairs.data() + (x * pairs + p) * 8;
            for (int level = 0; level < 4; ++level) {
                lanes[2 * level] = qint16(two[0]);
                lanes[2 * level + 1] = qint16(two[1]);
            }
        }
    }
    return true;
}

AreaReducer::Side AreaReducer::side(int source, int target, int bits)
{
    // In units of 1/target of a source pixel and 1/source of a result pixel, both a whole
    // number: result pixel i covers [i * source, (i + 1) * source), source pixel j covers
    // [j * target, (j + 1) * target).
    Side side;
    side.first.resize(target);
    side.count.resize(target);
    const qint64 n = source;
    const qint64 m = target;
    const qint64 one = qint64(1) << bits;
    for (qint64 i = 0; i < m; ++i) {
        const qint64 first = i * n / m;
        const qint64 last = ((i + 1) * n - 1) / m;
        side.first[int(i)] = int(first);
        side.count[int(i)] = int(last - first + 1);
        side.taps = qMax(side.taps, side.count[int(i)]);
    }
    side.taps += side.taps % 2;
    side.weights.fill(0, target * side.taps);
    for (qint64 i = 0; i < m; ++i) {
        const qint64 begin = i * n;
        const qint64 end = begin + n;
        // Each weight the rounded share of the length covered so far, less the one before:
        // their sum is the whole weight.
        qint64 before = 0;
        quint16* weight = side.weights.data() + i * side.taps;
        const qint64 first = side.first.at(int(i));
        for (qint64 j = first; j < first + side.count.at(int(i)); ++j) {
            const qint64 covered = qMin((j + 1) * m, end) - begin;
            const qint64 upTo = (covered * one + n / 2) / n;
            *weight++ = quint16(upTo - before);
            before = upTo;
        }
    }
    return side;
}

void AreaReducer::addRow(const uchar* row)
{
    if (!isValid() || m_sourceRow >= m_height)
        return;
    ++m_sourceRow;
    // White paper adds nothing.
    // A row of grey levels adds one level a pixel, as long as every row before it did; its
    // white blocks are passed over as it is summed.
    bool white = false;
    if (!m_grey || !takeGreyLevels(row)) {
        if (m_grey)
            sumChannels();
        white = std::memcmp(row, m_white.constData(), size_t(m_white.size())) == 0;
    }
    const uchar* summed = m_grey ? reinterpret_cast<const uchar*>(m_greyRow.constData()) : row;
    addSummed(summed, m_grey ? m_width : m_white.size(), white);
}

void AreaReducer::addRow(const GreyLevels::Row& row)
{
    if (row.pixels) {
        addRow(reinterpret_cast<const uchar*>(row.pixels));
        return;
    }
    if (!row.levels || !isValid() || m_sourceRow >= m_height)
        return;
    if (m_grey) {
        // Summed as they are: white blocks are passed over as they are summed.
        ++m_sourceRow;
        addSummed(row.levels, m_width, false);
        return;
    }
    // The sums are of each channel already: the levels widened to the form given.
    auto* widened = reinterpret_cast<uchar*>(m_widened.data());
    for (int x = 0; x < m_width; ++x) {
        for (int c = 0; c < m_channels; ++c)
            widened[x * m_channels + c] = c < 3 ? row.levels[x] : 0xff;
    }
    addRow(widened);
}

void AreaReducer::addSummed(const uchar* summed, int bytes, bool white)
{
    const int j = m_sourceRow - 1;
    // A source row counts in one result row, or in two when it straddles their border.
    while (m_targetRow < m_targetHeight) {
        const int i = m_targetRow;
        const int k = j - m_down.first.at(i);
        if (k < 0 || k >= m_down.count.at(i))
            break;
        if (!white)
            addWeighted(summed, bytes, m_down.weights.at(i * m_down.taps + k));
        if (k + 1 < m_down.count.at(i))
            break;
        finishRow();
        ++m_targetRow;
    }
}

bool AreaReducer::takeGreyLevels(const uchar* row)
{
    auto* out = reinterpret_cast<uchar*>(m_greyRow.data());
    if (m_channels == 4)
        return greyLevelsOfRgb32(row, out, m_width);
#ifdef __SSE2__
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3)
        return greyLevelsOfRgb24Ssse3(row, out, m_width);
#endif
    return greyLevelsOfRgb24(row, out, m_width);
}

void AreaReducer::sumChannels()
{
    // Each pixel's sum becomes that of each of its channels, from the last pixel back, so
    // that none is written over before it is read; the fourth byte of a word, which the
    // result does not keep, sums nothing.
    quint16* darkness = m_darkness.data();
    for (int x = m_width - 1; x >= 0; --x) {
        const quint16 sum = darkness[x];
        for (int c = 0; c < m_channels; ++c)
            darkness[x * m_channels + c] = c < 3 ? sum : 0;
    }
    const int blocks = (m_white.size() + BLOCK - 1) / BLOCK;
    m_anyMarked = false;
    for (int block = 0; block < blocks; ++block) {
        const quint16* sums = darkness + block * BLOCK;
        m_marked[block] = std::any_of(sums, sums + BLOCK, [](quint16 sum) { return sum != 0; });
        m_anyMarked = m_anyMarked || m_marked.at(block);
    }
    m_grey = false;
}

void AreaReducer::addWeighted(const uchar* row, int bytes, quint16 weight)
{
    quint16* darkness = m_darkness.data();
    uchar* marked = m_marked.data();
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i white = _mm_set1_epi8(char(0xff));
    const __m128i times = _mm_set1_epi16(qint16(weight));
    for (; i + BLOCK <= bytes; i += BLOCK) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(block, white)) == 0xffff)
            continue;
        const __m128i below = _mm_xor_si128(block, white);
        auto* low = reinterpret_cast<__m128i*>(darkness + i);
        auto* high = reinterpret_cast<__m128i*>(darkness + i + 8);
        _mm_storeu_si128(low,
            _mm_add_epi16(
                _mm_loadu_si128(low), _mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), times)));
        _mm_storeu_si128(high,
            _mm_add_epi16(
                _mm_loadu_si128(high), _mm_mullo_epi16(_mm_unpackhi_epi8(below, zero), times)));
        marked[i / BLOCK] = 1;
        m_anyMarked = true;
    }
#endif
    for (; i < bytes; ++i) {
        if (row[i] == 0xff)
            continue;
        darkness[i] = quint16(darkness[i] + (0xff - row[i]) * weight);
        marked[i / BLOCK] = 1;
        m_anyMarked = true;
    }
}

void AreaReducer::finishRow()
{
    if (m_sink && m_grey) {
        auto* levels = reinterpret_cast<uchar*>(m_levels.data());
        if (!m_anyMarked) {
            std::memset(levels, 0xff, size_t(m_levels.size()));
        } else {
            finishGreyLevelsInto(levels);
            clearRow((m_width + BLOCK - 1) / BLOCK);
        }
        GreyLevels::Row row;
        row.levels = levels;
        m_sink(row);
        return;
    }
    if (m_greyResult && m_grey) {
        auto* levels = m_result.scanLine(m_targetRow);
        if (!m_anyMarked) {
            std::memset(levels, 0xff, size_t(m_result.width()));
        } else {
            finishGreyLevelsInto(levels);
            clearRow((m_width + BLOCK - 1) / BLOCK);
        }
        return;
    }
    if (m_greyResult)
        widenResult();
    if (m_result.isNull())
        return;
    auto* out = reinterpret_cast<QRgb*>(m_result.scanLine(m_sink ? 0 : m_targetRow));
    finishRowInto(out);
    if (m_sink) {
        GreyLevels::Row row;
        row.pixels = out;
        m_sink(row);
    }
}

void AreaReducer::finishRowInto(QRgb* out)
{
    const int width = m_result.width();
    if (!m_anyMarked) {
        std::memset(out, 0xff, size_t(width) * sizeof(QRgb));
        return;
    }
    const int channels = m_channels;
    const int pairs = m_across.taps / 2;
    const int rowBlocks = ((m_grey ? m_width : m_white.size()) + BLOCK - 1) / BLOCK;
    if (m_grey) {
        finishGreyRowInto(out);
        clearRow(rowBlocks);
        return;
    }
    const Across row { out, m_result.width(), m_across.first.constData(), m_pairs.constData(),
        m_darkness.constData(), m_marked.constData(),
        std::memchr(m_marked.constData(), 0, size_t(rowBlocks)) == nullptr, channels, pairs };
#ifdef __SSE2__
    if (pairs == 2 && channels == 3)
        reduceAcross<3, 2>(row);
    else if (pairs == 2 && channels == 4)
        reduceAcross<4, 2>(row);
    else
        reduceAcross<0, 0>(row);
#else
    // Where red, green and blue lie in a source pixel.
    int red = 0;
    int green = 1;
    int blue = 2;
    if (channels == 4) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        red = 2;
        blue = 0;
#else
        red = 1;
        green = 2;
        blue = 3;
#endif
    }
    const int span = 2 * pairs * channels;
    const qint16* weights = row.weights;
    for (int x = 0; x < row.width; ++x, weights += 8 * pairs) {
        const int from = row.first[x] * channels;
        bool white = !row.allMarked;
        for (int block = from / BLOCK; white && block <= (from + span - 1) / BLOCK; ++block)
            white = !row.marked[block];
        if (white) {
            out[x] = 0xffffffffu;
            continue;
        }
        const quint16* pixel = row.darkness + from;
        const qint16* pair = weights;
        qint32 sum[4] = {};
        for (int p = 0; p < pairs; ++p, pixel += 2 * channels, pair += 8) {
            for (int c = 0; c < 4; ++c)
                sum[c]
                    += (pixel[c] >> 1) * pair[2 * c] + (pixel[channels + c] >> 1) * pair[2 * c + 1];
        }
        const auto level = [&sum](int c) {
            return 255 - ((sum[c] + (1 << (RESULT_SHIFT - 1))) >> RESULT_SHIFT);
        };
        out[x] = qRgb(level(red), level(green), level(blue));
    }
#endif
    clearRow(rowBlocks);
}

void AreaReducer::widenResult()
{
    const QSize size = m_result.size();
    QImage widened = m_buffers ? m_buffers->take(size, QImage::Format_RGB32)
                               : QImage(size, QImage::Format_RGB32);
    if (widened.isNull()) {
        // Without the memory no result is had: the rows to come are passed over.
        m_result = QImage();
        m_greyResult = false;
        return;
    }
    for (int y = 0; y < m_targetRow; ++y)
        GreyLevels::pixelsOf(
            m_result.constScanLine(y), reinterpret_cast<QRgb*>(widened.scanLine(y)), size.width());
    m_result = widened;
    m_greyResult = false;
}

void AreaReducer::clearRow(int rowBlocks)
{
    // The next result row starts from white: the blocks from the first marked to the last.
    uchar* marks = m_marked.data();
    const int firstMarked = int(std::find(marks, marks + rowBlocks, 1) - marks);
    int lastMarked = rowBlocks - 1;
    while (lastMarked > firstMarked && !marks[lastMarked])
        --lastMarked;
    const int cleared = lastMarked - firstMarked + 1;
    std::memset(
        m_darkness.data() + firstMarked * BLOCK, 0, size_t(cleared) * BLOCK * sizeof(quint16));
    std::memset(marks + firstMarked, 0, size_t(cleared));
    m_anyMarked = false;
}

void AreaReducer::finishGreyRowInto(QRgb* out)
{
    auto* levels = reinterpret_cast<uchar*>(m_levels.data());
    finishGreyLevelsInto(levels);
    GreyLevels::pixelsOf(levels, out, m_result.width());
}

// Each result pixel's level from its source pixels' sums, as reduceAcross() finds each
// channel's: the same sums, in the same order.
void AreaReducer::finishGreyLevelsInto(uchar* out) const
{
    const int width = m_result.width();
    const int taps = m_across.taps;
    const int* first = m_across.first.constData();
    const quint16* weights = m_across.weights.constData();
    const quint16* darkness = m_darkness.constData();
    const uchar* marked = m_marked.constData();
    // Whether the source pixels from..to lie over white paper only.
    const auto white = [marked](int from, int to) {
        for (int block = from / BLOCK; block <= to / BLOCK; ++block) {
            if (marked[block])
                return false;
        }
        return true;
    };
    const qint32 rounding = 1 << (RESULT_SHIFT - 1);
    int x = 0;
#ifdef __SSE2__
    // A page's reduction (two pairs of taps): four pixels together, each pair of taps of two
    // pixels summed in one step.
    if (taps == 4) {
        const __m128i low = _mm_set1_epi32(0xff);
        const auto twoPixels = [&](int p) {
            const __m128i sums = _mm_srli_epi16(
                _mm_unpacklo_epi64(
                    _mm_loadl_epi64(reinterpret_cast<const __m128i*>(darkness + first[p])),
                    _mm_loadl_epi64(reinterpret_cast<const __m128i*>(darkness + first[p + 1]))),
                1);
            return _mm_castsi128_ps(_mm_madd_epi16(
                sums, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + p * taps))));
        };
        for (; x + 4 <= width; x += 4) {
            if (white(first[x], first[x + 3] + taps - 1)) {
                const quint32 four = 0xffffffffu;
                std::memcpy(out + x, &four, sizeof(four));
                continue;
            }
            const __m128 a = twoPixels(x);
            const __m128 b = twoPixels(x + 2);
            const __m128i sums = _mm_add_epi32(
                _mm_add_epi32(_mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0))),
                    _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)))),
                _mm_set1_epi32(rounding));
            const __m128i level = _mm_xor_si128(_mm_srai_epi32(sums, RESULT_SHIFT), low);
            const __m128i words = _mm_packs_epi32(level, level);
            const auto four = quint32(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
            std::memcpy(out + x, &four, sizeof(four));
        }
    }
#endif
    for (; x < width; ++x) {
        if (white(first[x], first[x] + taps - 1)) {
            out[x] = 0xff;
            continue;
        }
        qint32 sum = rounding;
        for (int t = 0; t < taps; ++t)
            sum += (darkness[first[x] + t] >> 1) * qint32(weights[x * taps + t]);
        out[x] = uchar(255 - (sum >> RESULT_SHIFT));
    }
}

QImage AreaReducer::reduced(
    const QImage& image, const QSize& size, ImageBuffers* buffers, Result form)
{
    // Grey levels are summed as they are, one a pixel, as the rows of a grey picture in 32-bit
    // RGB would be.
    const bool levels = image.format() == QImage::Format_Grayscale8;
    const QImage source = image.format() == QImage::Format_RGB32 || levels
        ? image
        : image.convertToFormat(QImage::Format_RGB32);
    QImage result;
    {
        AreaReducer reducer(source.size(), size, Rows::Rgb32, buffers, form);
        if (!reducer.isValid())
            return QImage();
        for (int y = 0; y < source.height(); ++y) {
            if (levels) {
                GreyLevels::Row row;
                row.levels = source.constScanLine(y);
                reducer.addRow(row);
            } else {
                reducer.addRow(source.constScanLine(y));
            }
        }
        result = reducer.result();
    }
    // What the picture says of itself stays, as the toolkit's scaling keeps it; with the
    // reducer gone the result is no longer shared, and setting it copies no pixels.
    result.setDotsPerMeterX(image.dotsPerMeterX());
    result.setDotsPerMeterY(image.dotsPerMeterY());
    result.setColorSpace(image.colorSpace());
    for (const QString& key : image.textKeys())
        result.setText(key, image.text(key));
    return result;
}

} // namespace Velbin
