#include "foundation/PpmReader.h"

#include "foundation/AreaReducer.h"
#include "foundation/FileLimits.h"
#include "foundation/ImageBuffers.h"
#include "foundation/PathUtils.h"

#include <QFile>
#include <QtEndian>

#include <memory>

namespace Velbin {

namespace {

// Rows read at once: a few hundred kilobytes of a page.
const int ROWS_AT_ONCE = 32;

// Reads the header's next number, passing white space and comments; -1 when there is none.
qint64 nextNumber(const QByteArray& head, int* at)
{
    while (*at < head.size()) {
        const char c = head.at(*at);
        if (c == '#') {
            while (*at < head.size() && head.at(*at) != '\n')
                ++*at;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++*at;
        } else {
            break;
        }
    }
    qint64 value = -1;
    while (*at < head.size() && head.at(*at) >= '0' && head.at(*at) <= '9') {
        value = (value < 0 ? 0 : value * 10) + (head.at(*at) - '0');
        if (value > 1000000)
            return -1;
        ++*at;
    }
    return value;
}

// The header of a binary PPM file of samples from 0 to 255 whose rows are all in the file,
// the file left at the first row; false for any other file.
bool openRows(QFile& file, const QString& path, QSize* size)
{
    // A regular file only: a named pipe would keep the reader waiting for ever; and none
    // larger than any picture.
    if (!PathUtils::openRegularFile(file, path) || file.size() > FileLimits::PICTURE_BYTES)
        return false;
    const QByteArray head = file.peek(512);
    if (!head.startsWith("P6"))
        return false;
    int at = 2;
    const qint64 width = nextNumber(head, &at);
    const qint64 height = nextNumber(head, &at);
    const qint64 largest = nextNumber(head, &at);
    // One white space ends the header.
    if (width <= 0 || height <= 0 || largest != 255 || at >= head.size())
        return false;
    if (file.size() < at + 1 + width * 3 * height || !file.seek(at + 1))
        return false;
    *size = QSize(int(width), int(height));
    return true;
}

// The rows of a file opened by openRows, read in blocks into a buffer that stays in the
// processor's cache while the rows are taken. Not mapped: a rendered page (25 MB) mapped
// costs the system more in setting up and tearing down its mapping, and its reading more in
// waiting for memory, than the copy of its blocks.
class Rows
{
public:
    Rows(QFile& file, const QSize& size)
        : m_file(file)
        , m_start(file.pos())
        , m_rowBytes(qint64(size.width()) * 3)
    { }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    // Hands the rows from one on, count of them, each to take with its number, as long as
    // take answers that it takes more; false when the file ends early or take said no.
    template <typename Take> bool take(int from, int count, Take take)
    {
        if (!m_buffer)
            m_buffer.reset(new uchar[size_t(m_rowBytes) * ROWS_AT_ONCE]);
        if (!m_file.seek(m_start + m_rowBytes * from))
            return false;
        for (int y = 0; y < count; y += ROWS_AT_ONCE) {
            const int block = qMin(ROWS_AT_ONCE, count - y);
            if (m_file.read(reinterpret_cast<char*>(m_buffer.get()), m_rowBytes * block)
                != m_rowBytes * block)
                return false;
            for (int r = 0; r < block; ++r) {
                if (!take(from + y + r, m_buffer.get() + r * m_rowBytes))
                    return false;
            }
        }
        return true;
    }

private:
    QFile& m_file;
    const qint64 m_start;
    const qint64 m_rowBytes;
    std::unique_ptr<uchar[]> m_buffer;
};

// Red, green and blue read as one big-endian word: its top three bytes. The last pixel is
// read byte by byte: its row may end where the file does.
void widen(const uchar* in, QRgb* out, int width)
{
    if (width <= 0)
        return;
    for (int x = 0; x < width - 1; ++x, in += 3)
        out[x] = 0xff000000u | (qFromBigEndian<quint32>(in) >> 8);
    out[width - 1] = qRgb(in[0], in[1], in[2]);
}

} // namespace

bool PpmReader::isPpm(const QString& path)
{
    QFile file;
    return PathUtils::openRegularFile(file, path) && file.read(2) == QByteArrayLiteral("P6");
}

QSize PpmReader::size(const QString& path)
{
    QFile file;
    QSize size;
    return openRows(file, path, &size) ? size : QSize();
}

QImage PpmReader::read(const QString& path, ImageBuffers* buffers)
{
    QFile file;
    QSize size;
    if (!openRows(file, path, &size))
        return QImage();
    QImage image
        = buffers ? buffers->take(size, QImage::Format_RGB32) : QImage(size, QImage::Format_RGB32);
    Rows rows(file, size);
    if (image.isNull() || !rows.take(0, size.height(), [&image, &size](int y, const uchar* row) {
            widen(row, reinterpret_cast<QRgb*>(image.scanLine(y)), size.width());
            return true;
        }))
        return QImage();
    return image;
}

QImage PpmReader::readBands(
    const QString& path, const QVector<int>& firstRows, int rows, ImageBuffers* buffers)
{
    QFile file;
    QSize size;
    if (!openRows(file, path, &size) || rows <= 0)
        return QImage();
    const QSize all(size.width(), firstRows.size() * rows);
    QImage bands
        = buffers ? buffers->take(all, QImage::Format_RGB32) : QImage(all, QImage::Format_RGB32);
    if (bands.isNull())
        return QImage();
    Rows source(file, size);
    for (int band = 0; band < firstRows.size(); ++band) {
        const int first = firstRows.at(band);
        if (first < 0 || first + rows > size.height()
            || !source.take(first, rows, [&](int y, const uchar* row) {
                   widen(row, reinterpret_cast<QRgb*>(bands.scanLine(band * rows + y - first)),
                       size.width());
                   return true;
               }))
            return QImage();
    }
    return bands;
}

QImage PpmReader::readReduced(
    const QString& path, const QSize& reduced, ImageBuffers* buffers, AreaReducer::Result form)
{
    QFile file;
    QSize size;
    if (!openRows(file, path, &size))
        return QImage();
    AreaReducer reducer(size, reduced, AreaReducer::Rows::Rgb24, buffers, form);
    Rows rows(file, size);
    if (!reducer.isValid() || !rows.take(0, size.height(), [&reducer](int, const uchar* row) {
            reducer.addRow(row);
            return true;
        }))
        return QImage();
    return reducer.result();
}

bool PpmReader::readReducedRows(const QString& path, const QSize& reduced, const RowSink& sink)
{
    QFile file;
    QSize size;
    if (!openRows(file, path, &size))
        return false;
    bool taking = true;
    AreaReducer reducer(
        size, reduced, AreaReducer::Rows::Rgb24, [&taking, &sink](const GreyLevels::Row& row) {
            if (taking)
                taking = sink(row);
        });
    Rows rows(file, size);
    return reducer.isValid()
        && rows.take(0, size.height(), [&reducer, &taking](int, const uchar* row) {
               reducer.addRow(row);
               return taking;
           });
}

} // namespace Velbin
