#include "foundation/PpmReader.h"

#include "foundation/ImageBuffers.h"

#include <QFile>
#include <QtEndian>

#include <vector>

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

} // namespace

bool PpmReader::isPpm(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == QByteArrayLiteral("P6");
}

QImage PpmReader::read(const QString& path, ImageBuffers* buffers)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray head = file.peek(512);
    if (!head.startsWith("P6"))
        return QImage();
    int at = 2;
    const qint64 width = nextNumber(head, &at);
    const qint64 height = nextNumber(head, &at);
    const qint64 largest = nextNumber(head, &at);
    // One white space ends the header.
    if (width <= 0 || height <= 0 || largest != 255 || at >= head.size())
        return QImage();
    const qint64 rowBytes = width * 3;
    if (file.size() < at + 1 + rowBytes * height || !file.seek(at + 1))
        return QImage();
    const QSize size { int(width), int(height) };
    QImage image
        = buffers ? buffers->take(size, QImage::Format_RGB32) : QImage(size, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    // One byte more: each pixel is taken with the first byte of the next.
    std::vector<uchar> rows(size_t(rowBytes * ROWS_AT_ONCE + 1));
    for (qint64 y = 0; y < height; y += ROWS_AT_ONCE) {
        const qint64 count = qMin<qint64>(ROWS_AT_ONCE, height - y);
        if (file.read(reinterpret_cast<char*>(rows.data()), rowBytes * count) != rowBytes * count)
            return QImage();
        for (qint64 r = 0; r < count; ++r) {
            const uchar* in = rows.data() + r * rowBytes;
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y + r)));
            // Red, green and blue read as one big-endian word: its top three bytes.
            for (qint64 x = 0; x < width; ++x, in += 3)
                out[x] = 0xff000000u | (qFromBigEndian<quint32>(in) >> 8);
        }
    }
    return image;
}

} // namespace Velbin
