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

// Room for the rows read at once, their bytes not set: one byte more, as a pixel may be
// taken with the first byte of the next.
std::unique_ptr<uchar[]> rowBuffer(const QSize& size)
{
    return std::unique_ptr<uchar[]>(new uchar[size_t(size.width()) * 3 * ROWS_AT_ONCE + 1]);
}

// Reads the rows in blocks into the buffer, each handed to take with its number; false when
// the file ends early.
template <typename Take>
bool readRows(QFile& file, const QSize& size, int from, int count, uchar* buffer, Take take)
{
    const qint64 rowBytes = qint64(size.width()) * 3;
    const qint64 start = file.pos();
    if (from > 0 && !file.seek(start + rowBytes * from))
        return false;
    for (int y = 0; y < count; y += ROWS_AT_ONCE) {
        const int block = qMin(ROWS_AT_ONCE, count - y);
        if (file.read(reinterpret_cast<char*>(buffer), rowBytes * block) != rowBytes * block)
            return false;
        for (int r = 0; r < block; ++r)
            take(from + y + r, buffer + r * rowBytes);
    }
    return file.seek(start);
}

// Red, green and blue read as one big-endian word: its top three bytes.
void widen(const uchar* in, QRgb* out, int width)
{
    for (int x = 0; x < width; ++x, in += 3)
        out[x] = 0xff000000u | (qFromBigEndian<quint32>(in) >> 8);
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
    if (image.isNull()
        || !readRows(file, size, 0, size.height(), rowBuffer(size).get(),
            [&image, &size](int y, const uchar* row) {
                widen(row, reinterpret_cast<QRgb*>(image.scanLine(y)), size.width());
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
    const std::unique_ptr<uchar[]> buffer = rowBuffer(size);
    for (int band = 0; band < firstRows.size(); ++band) {
        const int first = firstRows.at(band);
        if (first < 0 || first + rows > size.height()
            || !readRows(file, size, first, rows, buffer.get(), [&](int y, const uchar* row) {
                   widen(row, reinterpret_cast<QRgb*>(bands.scanLine(band * rows + y - first)),
                       size.width());
               }))
            return QImage();
    }
    return bands;
}

QImage PpmReader::readReduced(const QString& path, const QSize& reduced, ImageBuffers* buffers)
{
    QFile file;
    QSize size;
    if (!openRows(file, path, &size))
        return QImage();
    AreaReducer reducer(size, reduced, AreaReducer::Rows::Rgb24, buffers);
    if (!reducer.isValid()
        || !readRows(file, size, 0, size.height(), rowBuffer(size).get(),
            [&reducer](int, const uchar* row) { reducer.addRow(row); }))
        return QImage();
    return reducer.result();
}

} // namespace Velbin
