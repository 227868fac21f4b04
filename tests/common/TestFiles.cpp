/*
 * Writes, reads and lists test files, builds the environment of a program a test starts, and
 * builds small documents and pictures byte by byte whose headers claim what a test needs. File
 * failures are recorded in the running QTest test through qVerify or qFail, or end the program
 * through qFatal where no test can go on. The PNG, GIF and TIFF builders share small helpers that
 * write a chunk or a little-endian number.
 */
#include "common/TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // The result of mkpath is not looked at: a folder that could not be made shows as a failed
    // open below, whose error names the reason.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == qint64(bytes.size()) && file.flush())
        return true;
    const QString message = QStringLiteral("Cannot write %1: %2").arg(path, file.errorString());
    // Records the failure in the running test with this file and line, without ending the test.
    QTest::qVerify(false, "writeFile", qPrintable(message), __FILE__, __LINE__);
    return false;
}

bool writeSparseFile(const QString& path, const QByteArray& head, qint64 size)
{
    if (!writeFile(path, head))
        return false;
    // Resizing extends the file past its head without writing the rest.
    if (QFile::resize(path, size))
        return true;
    QTest::qVerify(false, "writeSparseFile",
        qPrintable(QStringLiteral("Cannot make %1 %2 bytes "
                                  "large")
                       .arg(path)
                       .arg(size)),
        __FILE__, __LINE__);
    return false;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList fileTree(const QString& root)
{
    QStringList found;
    // Hidden and System also take dot files and entries such as sockets; Subdirectories walks the
    // whole tree.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    // Sorted because the iterator's order follows the file system; a nested file reads "sub/file".
    found.sort();
    return found;
}

QProcessEnvironment homeEnvironment(const QString& home)
{
    const QString runtime = home + QStringLiteral("/runtime");
    // The XDG rules want the runtime folder open only to its owner, mode 0700.
    if (!QDir().mkpath(runtime)
        || !QFile::setPermissions(
            runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        QTest::qFail(qPrintable(QStringLiteral("Cannot make the runtime folder %1").arg(runtime)),
            __FILE__, __LINE__);
        return QProcessEnvironment();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The offscreen platform lets a GUI program start with no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QString freshFolder(const QTemporaryDir& parent, const QString& stem)
{
    if (!parent.isValid())
        qFatal("No temporary folder for fresh folders: %s", qPrintable(parent.errorString()));
    const QDir folder(parent.path());
    // Counts up from 1: with "case-1" and "case-2" there, the result is "case-3". A folder made
    // between the check and mkdir makes mkdir fail, which ends the program.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("%1-%2").arg(stem).arg(n);
        if (folder.exists(name))
            continue;
        if (!folder.mkdir(name))
            qFatal("Cannot make the folder %s", qPrintable(folder.filePath(name)));
        return folder.filePath(name);
    }
}

QByteArray opfPackage(const QString& metadata, const QString& manifest, const QString& spine,
    const QString& guide, const QString& spineAttributes)
{
    // All five texts go in with one arg() call, so a "%1" inside a piece of markup stays as
    // written instead of being replaced in turn. Non-empty spineAttributes come after a space, and
    // empty ones leave a bare <spine>.
    const QString text
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<package version=\"2.0\" unique-identifier=\"{id}\" "
                         "xmlns=\"http://www.idpf.org/2007/opf\">\n"
                         "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</metadata>\n"
                         "<manifest>%2</manifest>\n"
                         "<spine%5>%3</spine>\n%4"
                         "</package>\n")
              .arg(metadata, manifest, spine, guide,
                  spineAttributes.isEmpty() ? QString() : QLatin1Char(' ') + spineAttributes);
    return text.toUtf8();
}

QByteArray jpegClaiming(const QSize& size)
{
    // A tiny real JPEG is encoded first; only its frame header is then changed to claim the size.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    // The baseline frame header: marker, length, precision, height, width.
    const int frame = bytes.indexOf(QByteArrayLiteral("\xFF\xC0"));
    // Output without a baseline frame header gives an empty array.
    if (frame < 0)
        return QByteArray();
    // High byte first: a height of 3000 (0x0BB8) is written as 0x0B, 0xB8. Only the low 16 bits of
    // a side are kept.
    bytes[frame + 5] = char(size.height() >> 8);
    bytes[frame + 6] = char(size.height() & 0xFF);
    bytes[frame + 7] = char(size.width() >> 8);
    bytes[frame + 8] = char(size.width() & 0xFF);
    return bytes;
}

namespace {

// A chunk of a PNG file: its length, type, data and the checksum of type and data.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    // The length counts the data alone, while the checksum covers type and data.
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += type + data;
    const QByteArray typed = type + data;
    const uLong sum
        = crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()));
    QByteArray tail(4, '\0');
    qToBigEndian<quint32>(quint32(sum), tail.data());
    return chunk + tail;
}

QByteArray littleEndian16(int value)
{
    QByteArray bytes(2, '\0');
    // Only the low 16 bits of value are kept.
    qToLittleEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

QByteArray littleEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes;
}

} // namespace

QByteArray blankPng(const QSize& size)
{
    // Width and height are big-endian, then the bit depth; colour type, compression, filter and
    // interlace stay zero.
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(size.width()), header.data());
    qToBigEndian<quint32>(quint32(size.height()), header.data() + 4);
    header[8] = 1; // one bit a pixel, grey
    // Each row is its filter byte and its bits, all zero: compressed a row at a time.
    const QByteArray row(1 + (size.width() + 7) / 8, '\0');
    z_stream stream {};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    QByteArray compressed;
    QByteArray out(64 * 1024, '\0');
    // Runs one pass more than there are rows: the last pass feeds nothing and finishes the stream.
    for (int y = 0; y <= size.height(); ++y) {
        const bool last = y == size.height();
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.constData()));
        stream.avail_in = last ? 0 : uInt(row.size());
        // Repeats while deflate fills the whole 64 KiB buffer, since more output may still be
        // pending.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = uInt(out.size());
            deflate(&stream, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(out.constData(), out.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return QByteArrayLiteral("\x89PNG\r\n\x1A\n") + pngChunk("IHDR", header)
        + pngChunk("IDAT", compressed) + pngChunk("IEND", QByteArray());
}

QByteArray gifClaiming(const QSize& screen, const QList<QRect>& frames)
{
    // The screen, a global table of two colours, a comment of two sub-blocks.
    QByteArray bytes = "GIF89a" + littleEndian16(screen.width()) + littleEndian16(screen.height())
        + QByteArray("\x80\x00\x00", 3) + QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6);
    bytes += QByteArray("\x21\xFE\x03"
                        "abc"
                        "\x02"
                        "de"
                        "\x00",
        10);
    for (const QRect& frame : frames) {
        bytes += '\x2C' + littleEndian16(frame.x()) + littleEndian16(frame.y())
            + littleEndian16(frame.width()) + littleEndian16(frame.height()) + '\x00';
        // Codes of two bits: a clear code, then the end (no pixel drawn).
        bytes += QByteArray("\x02\x01\x2C\x00", 4);
    }
    // The trailer byte closes the file; with no frames it comes right after the comment.
    return bytes + '\x3B';
}

QByteArray tiffClaiming(const QList<QSize>& pages)
{
    // The header, the first page's strip, then a directory a page.
    QByteArray bytes = QByteArray("II*\0", 4) + littleEndian32(0);
    const QSize first = pages.value(0);
    const quint32 strip = quint32(bytes.size());
    // Rows are whole bytes: a 10-by-4 first page takes 2 * 4 = 8 bytes. With no pages the default
    // QSize gives 0 and no directory is written.
    const quint32 stripBytes = quint32((first.width() + 7) / 8 * first.height());
    bytes += QByteArray(int(stripBytes), '\0');
    // Padding to an even length puts the first directory on a word boundary.
    if (bytes.size() % 2 != 0)
        bytes += '\0';
    qToLittleEndian<quint32>(quint32(bytes.size()), bytes.data() + 4);
    // Every page points at the one strip; the byte count of each later page claims rowBytes times
    // its height, which the file does not hold.
    for (int page = 0; page < pages.size(); ++page) {
        const QSize size = pages.at(page);
        const quint32 rowBytes = quint32((size.width() + 7) / 8);
        // Tag, type (3 a short, 4 a long), count, value.
        const QList<QList<quint32>> entries
            = { { 256, 4, 1, quint32(size.width()) }, { 257, 4, 1, quint32(size.height()) },
                  { 258, 3, 1, 1 }, { 259, 3, 1, 1 }, { 262, 3, 1, 1 }, { 273, 4, 1, strip },
                  { 277, 3, 1, 1 }, { 278, 4, 1, quint32(size.height()) },
                  { 279, 4, 1, page == 0 ? stripBytes : rowBytes * quint32(size.height()) } };
        bytes += littleEndian16(entries.size());
        for (const QList<quint32>& entry : entries) {
            bytes += littleEndian16(int(entry.at(0))) + littleEndian16(int(entry.at(1)))
                + littleEndian32(entry.at(2));
            // A value of type 3 fills the first two bytes of its four-byte field, and the other
            // two stay zero.
            bytes += entry.at(1) == 3 ? littleEndian16(int(entry.at(3))) + QByteArray(2, '\0')
                                      : littleEndian32(entry.at(3));
        }
        const bool last = page == pages.size() - 1;
        // The next directory starts right after this four-byte offset; the last page's 0 ends the
        // chain.
        bytes += littleEndian32(last ? 0 : quint32(bytes.size() + 4));
    }
    return bytes;
}
