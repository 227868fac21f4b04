#ifndef STORIOLA_FOUNDATION_AREAREDUCER_H
#define STORIOLA_FOUNDATION_AREAREDUCER_H

#include "foundation/GreyLevels.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QVector>

#include <functional>

namespace Velbin {

class ImageBuffers;

// Reduces a picture to a smaller size, each pixel of the result the average of the source
// area it covers (a box filter over exact areas, as the toolkit's smooth scaling does when it
// reduces), taking the source one row at a time: a page read from a file need never be whole
// in memory, and its 24-bit rows need not be widened first. Each row is summed at once into
// the row of the result it falls in, and each finished row is then reduced across. What is
// summed is how far each byte lies below white, so that white paper adds nothing: rows and
// blocks of white are passed over and a result pixel over white only is white at once, and a
// mostly white page of a text costs little more than its reading. As long as the rows are of
// grey levels only (red, green and blue alike), one level a pixel is summed instead of each
// channel, and the first row in colour turns the sums into those of each channel: the result is
// the same, a page of text made in a third of the work. Every channel lies within
// one level of the exact average (the weights are kept to 1/256 of a pixel down and 1/4096
// across); the toolkit's smooth scaling differs from it by at most two levels. Any thread;
// one object per picture.
class AreaReducer
{
public:
    // The rows taken: red, green and blue bytes, or 32-bit RGB words (QImage::Format_RGB32).
    enum class Rows { Rgb24, Rgb32 };
    // The result's form: 32-bit RGB always, or grey levels (QImage::Format_Grayscale8) as long
    // as every row of the source is of grey levels, its finished rows widened to 32-bit RGB
    // at the first row in colour. A picture of grey levels then goes on as such to what is made
    // of it next (a file of grey levels, a smaller picture), without being widened and
    // narrowed again on its way.
    enum class Result { Rgb32, GreyWhereGrey };

    // Each finished row of the result, valid during the call: its levels while every row of
    // the source so far was of grey levels, its RGB32 pixels from the first row in colour on.
    using RowSink = std::function<void(const GreyLevels::Row& row)>;

    // From a picture of the source size to one of the target size, neither of its sides
    // larger than the source's; the result's memory from buffers when given.
    AreaReducer(const QSize& source, const QSize& target, Rows rows,
        ImageBuffers* buffers = nullptr, Result result = Result::Rgb32);
    // The same, each row of the result handed to sink as soon as it is finished, top to
    // bottom, and not kept: the result is never whole in memory, and result() is not it.
    AreaReducer(const QSize& source, const QSize& target, Rows rows, RowSink sink);
    // Whether the sizes can be reduced one to the other and the memory was had.
    bool isValid() const { return !m_result.isNull(); }

    // The next row of the source, its pixels in the form given; rows past the last are
    // ignored.
    void addRow(const uchar* row);
    // The same, given as its pixels in the form given or as its grey levels.
    void addRow(const GreyLevels::Row& row);
    // Once every row of the source was added: the reduced picture (RGB32, or grey levels as
    // the result's form allows), unless its rows went to a sink.
    QImage result() const { return m_sink ? QImage() : m_result; }

    // The picture reduced to the size, in memory from buffers when given, with the picture's
    // density, texts and colour space; a null image when the size is larger than the
    // picture's on either side. A picture of grey levels (QImage::Format_Grayscale8) is
    // reduced from its levels as they are; pictures of other formats are taken as 32-bit RGB.
    // The result is 32-bit RGB, or in the form given.
    static QImage reduced(const QImage& image, const QSize& size, ImageBuffers* buffers = nullptr,
        Result result = Result::Rgb32);

private:
    // Each pixel of the result along one side: the first source pixel it covers, how many it
    // covers and the weight of each (in 1/2^bits, their sum exactly 2^bits), padded with
    // zeros to an even number at least the most any covers.
    struct Side
    {
        QVector<int> first;
        QVector<int> count;
        QVector<quint16> weights;
        int taps = 0;
    };
    static Side side(int source, int target, int bits);

    // The weights and the row in work for these sizes; false when they cannot be reduced.
    bool prepare(const QSize& source, const QSize& target);
    // Sums the row into the result rows it counts in: the bytes given, or none for white.
    void addSummed(const uchar* summed, int bytes, bool white);
    // Sums the bytes of the row, times the weight, into the row in work.
    void addWeighted(const uchar* row, int bytes, quint16 weight);
    // The row's grey levels into m_greyRow; false when a pixel is in colour.
    bool takeGreyLevels(const uchar* row);
    // The sums of one level a pixel turned into those of each channel.
    void sumChannels();
    void finishGreyRowInto(QRgb* out);
    void finishGreyLevelsInto(uchar* out) const;
    // Starts the next result row from white: the first rowBlocks blocks of the sums.
    void clearRow(int rowBlocks);
    // Reduces the row in work across into out, hands it to the sink if any, and starts the
    // next from white.
    void finishRow();
    void finishRowInto(QRgb* out);
    // The result rows finished in grey levels widened to 32-bit RGB, and the rest to be made so.
    void widenResult();

    const int m_width;
    const int m_height;
    const int m_channels;
    // The result, or the row handed to the sink.
    QImage m_result;
    ImageBuffers* const m_buffers = nullptr;
    // Whether the result is in grey levels (Result::GreyWhereGrey while the rows are).
    bool m_greyResult = false;
    int m_targetHeight = 0;
    const RowSink m_sink;
    Side m_across;
    Side m_down;
    // The result's row in work: for each source byte, how far it lies below white, summed
    // over the rows added; and, for each block of sixteen, whether anything was added to it.
    QVector<quint16> m_darkness;
    QVector<uchar> m_marked;
    bool m_anyMarked = false;
    // Whether every row so far was of grey levels: the sums are then one a pixel, of the
    // levels of m_greyRow.
    bool m_grey = true;
    QByteArray m_greyRow;
    // A result row of grey levels, and a source row of levels widened to the form given.
    QByteArray m_levels;
    QByteArray m_widened;
    // A source row of white paper.
    QByteArray m_white;
    // The weights across, each pair of taps as four pairs, one for each byte of a pixel.
    QVector<qint16> m_pairs;
    int m_sourceRow = 0;
    int m_targetRow = 0;
};

} // namespace Velbin

#endif
