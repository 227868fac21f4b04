/*
 * Builds zip archives byte by byte through minizip, including entries that lie about their method,
 * size or checksum. ZipFixture::write adds each entry with writeEntry, closes the archive, then
 * reopens the finished file to patch method fields the library would not write itself. Entries
 * that lie are written raw: the fixture supplies the stored bytes and closes the entry with its
 * own size and checksum instead of the library's. ZipFixture::patch works on the finished archive
 * too, and keeps its length so every offset in the headers stays valid.
 */
#include "ZipFixture.h"

#include <QFile>

#include <zip.h>

namespace {
// Version made by: the high byte 3 marks a Unix host, as the zip format defines, which makes
// readers take the Unix mode in the high half of the external attributes.
const uLong MADE_BY_UNIX = (3 << 8) | 20;
// POSIX st_mode values: a regular file with mode 644, and a symbolic link with mode 777; a link
// entry's data is its target path.
const uLong FILE_MODE = 0100644;
const uLong LINK_MODE = 0120777;
} // namespace

namespace {
// An entry is written raw as soon as any one of the three overrides is set, even if the other two
// keep their true values.
bool isRaw(const ZipFixture::Entry& entry)
{
    return entry.method >= 0 || entry.declaredSize >= 0 || entry.declaredCrc >= 0;
}

// The bare deflate stream: qCompress adds a 4-byte size, a 2-byte zlib header and a 4-byte
// checksum around it.
QByteArray rawData(const ZipFixture::Entry& entry, int method)
{
    // Method 8 needs the bare stream, since a raw entry is stored exactly as given; any other
    // method stores the data unchanged.
    return method == Z_DEFLATED ? qCompress(entry.data).mid(6).chopped(4) : entry.data;
}

// The library writes only the methods it knows: others go in stored and are renamed after.
int writtenMethod(const ZipFixture::Entry& entry)
{
    // Entries with no override are deflated; method 8 stays 8; every other method, such as 0 or
    // 14, is written as stored and renamed later by setMethod. For example, method 14 is written
    // as 0 and then patched to 14.
    if (entry.method < 0)
        return Z_DEFLATED;
    return entry.method == Z_DEFLATED ? Z_DEFLATED : 0;
}

// Sets the method field of the named entry in its local and its central header.
bool setMethod(QByteArray& bytes, const QByteArray& name, int method)
{
    // Byte offsets within a zip header, counted from its signature: the little-endian 16-bit name
    // length, the name itself, and the 16-bit compression method.
    struct Header
    {
        QByteArray signature;
        int nameLengthAt;
        int nameAt;
        int methodAt;
    };
    // Local file header and central directory header, with their offsets as the zip format lays
    // them out.
    const Header headers[] = { { "PK\x03\x04", 26, 30, 8 }, { "PK\x01\x02", 28, 46, 10 } };
    int found = 0;
    for (const Header& header : headers) {
        // Each occurrence of the signature is tried; one that turns up inside entry data is
        // skipped unless the name at its offset matches.
        for (int at = bytes.indexOf(header.signature); at >= 0;
             at = bytes.indexOf(header.signature, at + 1)) {
            const int length = quint8(bytes.at(at + header.nameLengthAt))
                | (quint8(bytes.at(at + header.nameLengthAt + 1)) << 8);
            if (bytes.mid(at + header.nameAt, length) != name)
                continue;
            // The method is written in little-endian order, low byte first.
            bytes[at + header.methodAt] = char(method & 0xff);
            bytes[at + header.methodAt + 1] = char(method >> 8);
            ++found;
        }
    }
    // Exactly one local and one central header must match; a name stored twice gives four matches
    // and fails.
    return found == 2;
}

// Adds one entry; the caller must already have opened the archive and closes it afterwards.
bool writeEntry(zipFile zip, const ZipFixture::Entry& entry)
{
    zip_fileinfo info = {};
    // A fixed time stamp, so the archive's bytes do not depend on the clock.
    info.tmz_date.tm_year = 2020;
    info.tmz_date.tm_mday = 1;
    // The Unix mode goes in the high 16 bits of the external attributes.
    info.external_fa = (entry.symlink ? LINK_MODE : FILE_MODE) << 16;
    const bool raw = isRaw(entry);
    const int method = writtenMethod(entry);
    const QByteArray data = raw ? rawData(entry, method) : entry.data;
    // The raw flag stops minizip from compressing or checksumming the data itself; -MAX_WBITS asks
    // for a bare deflate stream without a zlib wrapper when the library does compress.
    if (zipOpenNewFileInZip4_64(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
            method, 9, raw ? 1 : 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
            MADE_BY_UNIX, 0, 0)
            != ZIP_OK
        || zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())) != ZIP_OK)
        return false;
    if (!raw)
        return zipCloseFileInZip(zip) == ZIP_OK;
    // The checksum and size stored for a raw entry are those of the uncompressed data, or the
    // declared values when they are set; for example, a declared size of 500 over 45 bytes of data
    // is written as 500.
    const uLong crc = entry.declaredCrc >= 0
        ? uLong(entry.declaredCrc)
        : crc32(0, reinterpret_cast<const Bytef*>(entry.data.constData()), uInt(entry.data.size()));
    const ZPOS64_T size
        = ZPOS64_T(entry.declaredSize >= 0 ? entry.declaredSize : entry.data.size());
    return zipCloseFileInZipRaw64(zip, size, crc) == ZIP_OK;
}
} // namespace

// Returns false if the archive cannot be created, any entry fails, the close fails, or a method
// patch finds no single local/central pair.
bool ZipFixture::write(const QString& path, const QList<Entry>& entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    // After the first failure the remaining entries are skipped, but zipClose still runs so the
    // handle is released.
    for (const Entry& entry : entries)
        ok = ok && writeEntry(zip, entry);
    if (zipClose(zip, nullptr) != ZIP_OK || !ok)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    // Only entries whose requested method differs from the one written, such as method 14, are
    // patched.
    for (const Entry& entry : entries) {
        if (entry.method >= 0 && entry.method != writtenMethod(entry)
            && !setMethod(bytes, entry.name, entry.method))
            return false;
    }
    // The patches keep the length, so writing from offset 0 replaces the file's contents exactly.
    return file.seek(0) && file.write(bytes) == bytes.size();
}

// Returns false when the lengths differ, the file cannot be opened, or from does not occur at all.
// With the default all, a name is replaced in both its local and its central header.
bool ZipFixture::patch(const QString& path, const QByteArray& from, const QByteArray& to, bool all)
{
    QFile file(path);
    if (from.size() != to.size() || !file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const int first = bytes.indexOf(from);
    if (first < 0)
        return false;
    if (all)
        bytes.replace(from, to);
    else
        bytes.replace(first, from.size(), to);
    file.seek(0);
    return file.write(bytes) == bytes.size();
}

// Builds META-INF/container.xml with one rootfile; the path goes in as UTF-8 exactly as given, so
// a test can name a missing or escaping path.
QByteArray ZipFixture::containerXml(const QString& fullPath)
{
    return QByteArrayLiteral("<?xml version=\"1.0\"?>\n"
                             "<container version=\"1.0\" "
                             "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">\n"
                             "  <rootfiles>\n    <rootfile full-path=\"")
        + fullPath.toUtf8()
        + QByteArrayLiteral("\" media-type=\"application/oebps-package+xml\"/>\n"
                            "  </rootfiles>\n</container>\n");
}
