#include "foundation/PictureReader.h"

#include "foundation/DocumentType.h"
#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"
#include "foundation/PathUtils.h"

#include <QtEndian>

#include <climits>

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

enum class Root { None, Found, Unfinished };

// The root element of markup whose first bytes are head: its name in lower case without a
// prefix, found past the prolog as the rules of XML read it (DocumentType: a quoted "]" or ">"
// in the document type ends nothing), in the text a page's bytes are decoded to (a byte-order
// mark, UTF-16 by its width, a declared encoding). None when head is no markup (its first
// character past white space is no "<"); Unfinished when head ends, or the prolog breaks the
// rules, before the root element's name is whole.
Root rootElementOf(const QByteArray& head, QByteArray* name)
{
    const QString text = MarkupReader::pageText(head);
    int first = 0;
    while (first < text.size() && (text.at(first).isSpace() || text.at(first) == QChar(0xfeff)))
        ++first;
    // Markup without an element draws nothing.
    if (first >= text.size() || text.at(first) != QLatin1Char('<'))
        return Root::None;
    const int root = DocumentType::rootStart(text);
    // Markup without an element draws nothing.
    if (root == -2)
        return Root::None;
    if (root < 0)
        return Root::Unfinished;
    int last = root + 1;
    while (last < text.size() && !DocumentType::endsName(text.at(last)))
        ++last;
    if (last >= text.size())
        return Root::Unfinished;
    const QString qualified = text.mid(root + 1, last - root - 1).toLower();
    *name = qualified.mid(qualified.lastIndexOf(QLatin1Char(':')) + 1).toUtf8();
    return Root::Found;
}

// Why a file that is no picture of formats() is refused, by what it holds as far as the
// author may know it from its first bytes.
Refusal::Kind refusalOf(const QByteArray& head)
{
    if (head.isEmpty())
        return Refusal::Kind::EmptyPicture;
    const Refusal::Kind named = PictureReader::contentRefusal(head);
    return named == Refusal::Kind::None ? Refusal::Kind::OtherFormat : named;
}

// Passes over a GIF's data sub-blocks (a length byte and that many bytes, until a zero length)
// without reading them.
bool skipSubBlocks(QIODevice& device)
{
    char length = 0;
    while (device.getChar(&length)) {
        if (length == 0)
            return true;
        const qint64 next = device.pos() + quint8(length);
        if (next > device.size() || !device.seek(next))
            return false;
    }
    return false;
}

// A GIF's logical screen, widened to hold its first frame where and as large as its image
// descriptor places it: the descriptors and the extensions before it are walked, the colour
// tables and the sub-blocks passed over, and nothing is decoded.
QSize gifSize(QIODevice& device)
{
    const int headerAndScreen = 13;
    const QByteArray head = device.read(headerAndScreen);
    if (head.size() < headerAndScreen)
        return QSize();
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    int width = qFromLittleEndian<quint16>(bytes + 6);
    int height = qFromLittleEndian<quint16>(bytes + 8);
    const auto colourTable = [](uchar flags) {
        return (flags & 0x80) != 0 ? qint64(3) << ((flags & 0x07) + 1) : qint64(0);
    };
    if (!device.seek(device.pos() + colourTable(bytes[10])))
        return QSize();
    const char extension = 0x21;
    const char imageDescriptor = 0x2C;
    char type = 0;
    while (device.getChar(&type)) {
        if (type == extension) {
            char label = 0;
            if (!device.getChar(&label) || !skipSubBlocks(device))
                return QSize();
            continue;
        }
        if (type != imageDescriptor)
            break;
        const int descriptor = 8;
        const QByteArray frame = device.read(descriptor);
        if (frame.size() < descriptor)
            break;
        const auto* place = reinterpret_cast<const uchar*>(frame.constData());
        width = qMax(width,
            int(qFromLittleEndian<quint16>(place)) + int(qFromLittleEndian<quint16>(place + 4)));
        height = qMax(height,
            int(qFromLittleEndian<quint16>(place + 2))
                + int(qFromLittleEndian<quint16>(place + 6)));
        return QSize(width, height);
    }
    // No frame: nothing is drawn, and a file cut short tells nothing.
    return QSize();
}

} // namespace

QSize PictureReader::shownSize(QIODevice& device, const QByteArray& format)
{
    const qint64 start = device.pos();
    QSize size;
    if (format == "gif") {
        size = gifSize(device);
    } else if (formats().contains(format)) {
        QImageReader reader(&device, format);
        reader.setAutoDetectImageFormat(false);
        reader.setDecideFormatFromContent(false);
        size = reader.size();
        // The toolkit tells a BMP whose rows run from the top by its negative height.
        if (format == "bmp" && size.height() < 0 && size.height() > INT_MIN)
            size.setHeight(-size.height());
    }
    device.seek(start);
    return size;
}

Refusal::Kind PictureReader::contentRefusal(const QByteArray& head)
{
    if (head.startsWith("icns") || isIconFile(head))
        return Refusal::Kind::IconFile;
    QByteArray root;
    const Root found = rootElementOf(head, &root);
    // The toolkit's drawing reader takes any compressed stream for a compressed drawing.
    if (head.startsWith("\x1F\x8B") || found == Root::Unfinished
        || (found == Root::Found && root == "svg"))
        return Refusal::Kind::Drawing;
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return Refusal::Kind::WebP;
    if (head.startsWith("%PDF"))
        return Refusal::Kind::Pdf;
    return Refusal::Kind::None;
}

QString PictureReader::refusalByContent(const QByteArray& head)
{
    return clause(contentRefusal(head));
}

QString PictureReader::clause(Refusal::Kind kind)
{
    switch (kind) {
    case Refusal::Kind::PictureOutsideBook:
        return tr("it lies outside the book folder");
    case Refusal::Kind::PictureNotRegularFile:
        return tr("it is not a regular file");
    case Refusal::Kind::PictureCannotOpen:
        return tr("it cannot be opened");
    case Refusal::Kind::EmptyPicture:
        return tr("it is empty");
    case Refusal::Kind::IconFile:
        return tr("it is an icon file; the program reads pictures in PNG, JPEG, "
                  "TIFF, PPM, BMP and GIF only");
    case Refusal::Kind::Drawing:
        return tr("it is an SVG drawing; the program reads pictures in PNG, JPEG, "
                  "TIFF, PPM, BMP and GIF only");
    case Refusal::Kind::WebP:
        return tr("it is a WebP picture; the program reads pictures in PNG, JPEG, "
                  "TIFF, PPM, BMP and GIF only");
    case Refusal::Kind::Pdf:
        return tr("it is a PDF document; the program reads pictures in PNG, "
                  "JPEG, TIFF, PPM, BMP and GIF only");
    case Refusal::Kind::OtherFormat:
        return tr("it is in another format; the program reads pictures in PNG, JPEG, "
                  "TIFF, PPM, BMP and GIF only");
    default:
        return QString();
    }
}

QString PictureReader::sizeRefusal(qint64 size)
{
    if (size <= FileLimits::PICTURE_BYTES)
        return QString();
    return tr("it is too large (%1); the program reads no picture larger than %2")
        .arg(FileLimits::sizeText(size), FileLimits::sizeText(FileLimits::PICTURE_BYTES));
}

QString PictureReader::pixelRefusal(const QSize& size, qint64 limit)
{
    return tr("it measures %1 × %2; the program takes no page image of more than %n million "
              "pixels",
        nullptr, int(limit / 1000000))
        .arg(size.width())
        .arg(size.height());
}

PictureReader::PictureReader(const QString& path)
{
    m_reader.setAutoDetectImageFormat(false);
    if (!PathUtils::openRegularFile(m_file, path)) {
        m_why = Refusal(PathUtils::isSpecialFile(path) ? Refusal::Kind::PictureNotRegularFile
                                                       : Refusal::Kind::PictureCannotOpen);
        return;
    }
    // Not a byte of it is read: its decoder would read it all, or the whole file be searched
    // for its end.
    if (m_file.size() > FileLimits::PICTURE_BYTES)
        m_why = Refusal::pictureTooLarge(m_file.size());
    if (!canRead()) {
        m_file.close();
        return;
    }
    decide(m_file.peek(CONTENT_HEAD_SIZE));
    if (canRead())
        m_reader.setDevice(&m_file);
}

PictureReader::PictureReader(const QByteArray& bytes)
    : m_bytes(bytes)
{
    m_reader.setAutoDetectImageFormat(false);
    if (bytes.size() > FileLimits::PICTURE_BYTES)
        m_why = Refusal::pictureTooLarge(bytes.size());
    if (!canRead())
        return;
    decide(m_bytes.left(CONTENT_HEAD_SIZE));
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
    m_why = Refusal(refusalOf(head));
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

Refusal PictureReader::checkFile(const QString& path)
{
    return PictureReader(path).why();
}
