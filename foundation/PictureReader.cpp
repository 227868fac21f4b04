#include "foundation/PictureReader.h"

#include "foundation/PathUtils.h"

#include <QtEndian>

namespace {

// The first bytes of each format that is read, and the reader that reads it.
struct Signature
{
    QByteArray head;
    QByteArray format;
};

const QList<Signature>& signatures()
{
    static const QList<Signature> list = {
        { QByteArrayLiteral("\x89PNG\r\n\x1A\n"), "png" },
        { QByteArrayLiteral("\xFF\xD8\xFF"), "jpeg" },
        { QByteArrayLiteral("II*\x00"), "tiff" },
        { QByteArrayLiteral("MM\x00*"), "tiff" },
        { QByteArrayLiteral("GIF87a"), "gif" },
        { QByteArrayLiteral("GIF89a"), "gif" },
        { QByteArrayLiteral("BM"), "bmp" },
    };
    return list;
}

// A portable anymap: "P1" to "P6" and white space; two-level (PBM), grey (PGM) or colour
// (PPM), as text or binary.
QByteArray anymapFormat(const QByteArray& head)
{
    if (head.size() < 3 || head.at(0) != 'P' || !QByteArrayLiteral(" \t\r\n").contains(head.at(2)))
        return QByteArray();
    switch (head.at(1)) {
    case '1':
    case '4':
        return "pbm";
    case '2':
    case '5':
        return "pgm";
    case '3':
    case '6':
        return "ppm";
    default:
        return QByteArray();
    }
}

// Whether the bytes start an icon or cursor file: a reserved zero, the type (1 an icon, 2 a
// cursor), the number of its pictures and a directory of 16 bytes per picture, each entry
// naming a size and where its bytes lie after the directory. The first four bytes alone do
// not tell: an uncompressed true-colour TGA picture starts with the same ones.
bool isIconFile(const QByteArray& head)
{
    const quint32 entrySize = 16;
    const quint32 directory = 6;
    if (quint32(head.size()) < directory + entrySize)
        return false;
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    const quint16 type = qFromLittleEndian<quint16>(bytes + 2);
    const quint16 count = qFromLittleEndian<quint16>(bytes + 4);
    if (qFromLittleEndian<quint16>(bytes) != 0 || (type != 1 && type != 2) || count == 0)
        return false;
    const quint32 directoryEnd = directory + entrySize * quint32(count);
    // The entries that the bytes at hand hold.
    for (quint32 entry = directory;
         entry < directoryEnd && entry + entrySize <= quint32(head.size()); entry += entrySize) {
        if (qFromLittleEndian<quint32>(bytes + entry + 8) == 0
            || qFromLittleEndian<quint32>(bytes + entry + 12) < directoryEnd)
            return false;
    }
    return true;
}

// Why a file that is no picture of formats() is refused, with what it holds as far as the
// author may know it from its first bytes.
QString refusalOf(const QByteArray& head)
{
    if (head.isEmpty())
        return PictureReader::tr("it is empty");
    if (head.startsWith("icns") || isIconFile(head))
        return PictureReader::tr("it is an icon file; the program reads pictures in PNG, JPEG, "
                                 "TIFF, PPM, BMP and GIF only");
    const QByteArray lower = head.toLower();
    if (lower.contains("<svg") || lower.contains("<!doctype svg"))
        return PictureReader::tr("it is an SVG drawing; the program reads pictures in PNG, JPEG, "
                                 "TIFF, PPM, BMP and GIF only");
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return PictureReader::tr("it is a WebP picture; the program reads pictures in PNG, JPEG, "
                                 "TIFF, PPM, BMP and GIF only");
    if (head.startsWith("%PDF"))
        return PictureReader::tr("it is a PDF document; the program reads pictures in PNG, "
                                 "JPEG, TIFF, PPM, BMP and GIF only");
    return PictureReader::tr("it is in another format; the program reads pictures in PNG, JPEG, "
                             "TIFF, PPM, BMP and GIF only");
}

// Enough of a file to tell an SVG drawing by its root element after a long prologue.
const int DESCRIBED_SIZE = 1024;

} // namespace

PictureReader::PictureReader(const QString& path)
{
    m_reader.setAutoDetectImageFormat(false);
    if (!PathUtils::openRegularFile(m_file, path)) {
        m_refusal = PathUtils::isSpecialFile(path) ? tr("it is not a regular file")
                                                   : tr("it cannot be opened");
        return;
    }
    decide(m_file.peek(DESCRIBED_SIZE));
    if (canRead())
        m_reader.setDevice(&m_file);
}

PictureReader::PictureReader(const QByteArray& bytes)
    : m_bytes(bytes)
{
    m_reader.setAutoDetectImageFormat(false);
    decide(m_bytes.left(DESCRIBED_SIZE));
    m_buffer.setBuffer(&m_bytes);
    if (canRead() && m_buffer.open(QIODevice::ReadOnly))
        m_reader.setDevice(&m_buffer);
}

PictureReader::~PictureReader() = default;

void PictureReader::decide(const QByteArray& head)
{
    m_format = formatOf(head);
    if (!m_format.isEmpty()) {
        // That reader alone: the toolkit tries no other, by the name or by the bytes.
        m_reader.setFormat(m_format);
        m_reader.setDecideFormatFromContent(false);
        return;
    }
    m_refusal = refusalOf(head);
}

QSize PictureReader::size()
{
    return canRead() ? m_reader.size() : QSize();
}

QImage PictureReader::read()
{
    QImage image;
    return read(&image) ? image : QImage();
}

bool PictureReader::read(QImage* image)
{
    return canRead() && m_reader.read(image);
}

const QList<QByteArray>& PictureReader::formats()
{
    static const QList<QByteArray> list
        = { "png", "jpeg", "tiff", "ppm", "pgm", "pbm", "bmp", "gif" };
    return list;
}

QByteArray PictureReader::formatOf(const QByteArray& head)
{
    for (const Signature& signature : signatures()) {
        if (head.startsWith(signature.head))
            return signature.format;
    }
    return anymapFormat(head);
}

QString PictureReader::check(const QString& path)
{
    return PictureReader(path).refusal();
}
