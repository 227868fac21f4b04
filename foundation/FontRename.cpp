/*
 * Renames a TrueType or OpenType font by rebuilding its name table and writing the whole font file
 * anew. renameFontData checks the offset table and table directory, then copies each table. The
 * name table goes through renameTable, and the checksum adjustment in the head table is zeroed. It
 * then writes a directory sorted by tag, with the tables in their original file order, each padded
 * to four bytes. Finally it stores the adjustment that brings the whole file to the checksum the
 * format requires. Any malformed or unsupported input returns 0 and leaves the output empty.
 */
#include "foundation/FontRename.h"

#include <QtEndian>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

const quint32 TAG_NAME = 0x6E616D65; // 'name'
const quint32 TAG_HEAD = 0x68656164; // 'head'
const quint32 TAG_TTCF = 0x74746366; // 'ttcf'
const quint32 VERSION_TRUETYPE = 0x00010000;
const quint32 VERSION_OPENTYPE = 0x4F54544F; // 'OTTO'
const quint32 VERSION_APPLE = 0x74727565; // 'true'
const quint32 CHECKSUM_MAGIC = 0xB1B0AFBA;
const int OFFSET_TABLE_SIZE = 12;
const int TABLE_RECORD_SIZE = 16;
const int NAME_RECORD_SIZE = 12;
const int MAX_TABLES = 256;
const int HEAD_ADJUSTMENT_OFFSET = 8;
const int HEAD_MIN_SIZE = 54;

// Name ids given the new family name.
const quint16 NAME_FAMILY = 1;
const quint16 NAME_FULL = 4;
const quint16 NAME_POSTSCRIPT = 6;
const quint16 NAME_TYPOGRAPHIC_FAMILY = 16;

const quint16 PLATFORM_UNICODE = 0;
const quint16 PLATFORM_MAC = 1;
const quint16 PLATFORM_WINDOWS = 3;

// Reads big-endian values from the font bytes without checking bounds itself, so a caller checks
// each range with has() before reading it.
class Reader
{
public:
    explicit Reader(const QByteArray& data)
        : m_data(reinterpret_cast<const uchar*>(data.constData()))
        , m_size(quint64(data.size()))
    { }

    bool has(quint64 offset, quint64 length) const
    {
        // Comparing length with size minus offset keeps a huge length from wrapping the sum; with
        // size 100, offset 90 and length 20 it fails, since 20 > 10.
        return offset <= m_size && length <= m_size - offset;
    }
    quint16 u16(quint64 offset) const { return qFromBigEndian<quint16>(m_data + offset); }
    quint32 u32(quint64 offset) const { return qFromBigEndian<quint32>(m_data + offset); }
    const uchar* at(quint64 offset) const { return m_data + offset; }

private:
    const uchar* m_data;
    quint64 m_size;
};

struct Table
{
    quint32 tag;
    QByteArray data;
};

// One name record with its string copied out; operator< orders records by platform, encoding,
// language and name id, the order in which they are written back.
struct NameRecord
{
    quint16 platform;
    quint16 encoding;
    quint16 language;
    quint16 nameId;
    QByteArray text;

    bool operator<(const NameRecord& other) const
    {
        return std::tie(platform, encoding, language, nameId)
            < std::tie(other.platform, other.encoding, other.language, other.nameId);
    }
};

void put16(QByteArray& out, quint16 value)
{
    uchar bytes[2];
    qToBigEndian(value, bytes);
    out.append(reinterpret_cast<const char*>(bytes), 2);
}

void put32(QByteArray& out, quint32 value)
{
    uchar bytes[4];
    qToBigEndian(value, bytes);
    out.append(reinterpret_cast<const char*>(bytes), 4);
}

// Adds the data as big-endian 32-bit words, wrapping at 2^32, and pads a short tail with zeros;
// bytes 00 00 00 01 02 add 1 and then 0x02000000.
quint32 checksum(const QByteArray& data)
{
    quint32 sum = 0;
    const int whole = data.size() / 4 * 4;
    const uchar* bytes = reinterpret_cast<const uchar*>(data.constData());
    for (int i = 0; i < whole; i += 4)
        sum += qFromBigEndian<quint32>(bytes + i);
    if (whole < data.size()) {
        uchar tail[4] = { 0, 0, 0, 0 };
        std::copy(bytes + whole, bytes + data.size(), tail);
        sum += qFromBigEndian<quint32>(tail);
    }
    return sum;
}

QByteArray encodeName(quint16 platform, quint16 encoding, const QString& name)
{
    // UTF-16 big-endian for the Unicode platform and Windows encodings 0, 1 and 10; Latin-1 bytes
    // for every other pair.
    const bool utf16 = platform == PLATFORM_UNICODE
        || (platform == PLATFORM_WINDOWS && (encoding == 0 || encoding == 1 || encoding == 10));
    if (!utf16)
        return name.toLatin1();
    QByteArray out;
    for (const QChar c : name)
        put16(out, c.unicode());
    return out;
}

// A PostScript name allows printable ASCII without spaces and a few delimiters only.
QString postScriptName(const QString& name)
{
    QString result;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u > 32 && u < 127 && !QStringLiteral("[](){}<>/%").contains(c))
            result.append(c);
    }
    // At most 63 characters are kept; "My Font (Bold)" becomes "MyFontBold".
    return result.left(63);
}

bool isRenamed(quint16 nameId)
{
    return nameId == NAME_FAMILY || nameId == NAME_FULL || nameId == NAME_POSTSCRIPT
        || nameId == NAME_TYPOGRAPHIC_FAMILY;
}

bool isEncodable(quint16 platform, quint16 encoding)
{
    // The pairs whose records are rewritten; records of the four renamed ids in any other pair
    // keep their old text.
    return platform == PLATFORM_UNICODE || (platform == PLATFORM_MAC && encoding == 0)
        || (platform == PLATFORM_WINDOWS && (encoding == 0 || encoding == 1 || encoding == 10));
}

// Rebuilds the name table with the new family name; an empty result means malformed data.
QByteArray renameTable(const QByteArray& table, const QString& familyName)
{
    const Reader in(table);
    if (!in.has(0, 6))
        return QByteArray();
    const quint16 format = in.u16(0);
    const quint16 count = in.u16(2);
    const quint16 stringOffset = in.u16(4);
    // Only formats 0 and 1 are read, and the whole record array must lie inside the table.
    if (format > 1 || !in.has(6, quint64(count) * NAME_RECORD_SIZE))
        return QByteArray();
    QByteArray languageTags;
    quint64 end = 6 + quint64(count) * NAME_RECORD_SIZE;
    // Format 1 adds a count and then length and offset pairs, with offsets relative to the string
    // storage; each tag string is checked before it is copied.
    if (format == 1) {
        if (!in.has(end, 2))
            return QByteArray();
        const quint16 tagCount = in.u16(end);
        if (!in.has(end + 2, quint64(tagCount) * 4))
            return QByteArray();
        // Language tags point into the string storage; copy their strings too.
        for (quint16 i = 0; i < tagCount; ++i) {
            const quint64 record = end + 2 + quint64(i) * 4;
            if (!in.has(quint64(stringOffset) + in.u16(record + 2), in.u16(record)))
                return QByteArray();
        }
        languageTags = table.mid(int(end), 2 + tagCount * 4);
    }

    std::vector<NameRecord> records;
    std::vector<std::tuple<quint16, quint16, quint16>> renamedKeys;
    for (quint16 i = 0; i < count; ++i) {
        const quint64 record = 6 + quint64(i) * NAME_RECORD_SIZE;
        NameRecord name { in.u16(record), in.u16(record + 2), in.u16(record + 4),
            in.u16(record + 6), QByteArray() };
        const quint16 length = in.u16(record + 8);
        const quint64 offset = quint64(stringOffset) + in.u16(record + 10);
        if (!in.has(offset, length))
            return QByteArray();
        // Renamed records are dropped and only their platform, encoding and language key is kept,
        // so all four ids are written fresh for that key, even ids it lacked before.
        if (isRenamed(name.nameId) && isEncodable(name.platform, name.encoding)) {
            renamedKeys.emplace_back(name.platform, name.encoding, name.language);
            continue;
        }
        name.text = QByteArray(reinterpret_cast<const char*>(in.at(offset)), length);
        records.push_back(name);
    }
    // A table without any such record gets one Windows key, so the font still carries the new
    // name.
    if (renamedKeys.empty())
        renamedKeys.emplace_back(PLATFORM_WINDOWS, quint16(1), quint16(0x409));
    std::sort(renamedKeys.begin(), renamedKeys.end());
    // Sorting and removing duplicates gives each key exactly one set of four records.
    renamedKeys.erase(std::unique(renamedKeys.begin(), renamedKeys.end()), renamedKeys.end());
    for (const auto& key : renamedKeys) {
        const auto [platform, encoding, language] = key;
        for (quint16 nameId :
            { NAME_FAMILY, NAME_FULL, NAME_POSTSCRIPT, NAME_TYPOGRAPHIC_FAMILY }) {
            const QString text
                = nameId == NAME_POSTSCRIPT ? postScriptName(familyName) : familyName;
            records.push_back(
                { platform, encoding, language, nameId, encodeName(platform, encoding, text) });
        }
    }
    // The stable sort keeps kept records that share a full key in their old relative order.
    std::stable_sort(records.begin(), records.end());

    QByteArray strings;
    // Language tag strings first, at the offsets they are rewritten to.
    QByteArray tags = languageTags;
    if (!tags.isEmpty()) {
        const quint16 tagCount = Reader(tags).u16(0);
        for (quint16 i = 0; i < tagCount; ++i) {
            const int record = 2 + i * 4;
            const Reader tagReader(tags);
            const quint16 length = tagReader.u16(quint64(record));
            const quint16 offset = tagReader.u16(quint64(record) + 2);
            const QByteArray text = table.mid(stringOffset + offset, length);
            uchar bytes[2];
            qToBigEndian(quint16(strings.size()), bytes);
            tags[record + 2] = char(bytes[0]);
            tags[record + 3] = char(bytes[1]);
            strings.append(text);
        }
    }
    QByteArray out;
    // The string storage begins right after the records and tags, and both this offset and the
    // count are 16-bit fields; for example, 10 records without tags give 6 + 120 = 126.
    const quint64 headerSize = 6 + records.size() * NAME_RECORD_SIZE + quint64(tags.size());
    if (headerSize > 0xFFFF || records.size() > 0xFFFF)
        return QByteArray();
    put16(out, format);
    put16(out, quint16(records.size()));
    put16(out, quint16(headerSize));
    for (const NameRecord& record : records) {
        // Each record gets its own copy of its string, and its 16-bit offset must still fit.
        if (strings.size() + record.text.size() > 0xFFFF)
            return QByteArray();
        put16(out, record.platform);
        put16(out, record.encoding);
        put16(out, record.language);
        put16(out, record.nameId);
        put16(out, quint16(record.text.size()));
        put16(out, quint16(strings.size()));
        strings.append(record.text);
    }
    out.append(tags);
    out.append(strings);
    return out;
}

} // namespace

extern "C" int renameFontData(
    const QByteArray& fontData, const QString& familyName, QByteArray& output)
{
    // Cleared first, so every early return leaves the output empty.
    output.clear();
    const QString name = familyName.trimmed();
    // A name with no character allowed in a PostScript name is refused, since name id 6 would be
    // empty.
    if (name.isEmpty() || postScriptName(name).isEmpty())
        return 0;
    const Reader in(fontData);
    if (!in.has(0, OFFSET_TABLE_SIZE))
        return 0;
    const quint32 version = in.u32(0);
    // Font collections and any other version tag are refused; only a single font is rewritten.
    if (version == TAG_TTCF
        || (version != VERSION_TRUETYPE && version != VERSION_OPENTYPE && version != VERSION_APPLE))
        return 0;
    const quint16 numTables = in.u16(4);
    if (numTables == 0 || numTables > MAX_TABLES
        || !in.has(OFFSET_TABLE_SIZE, quint64(numTables) * TABLE_RECORD_SIZE))
        return 0;

    std::vector<std::pair<quint32, Table>> tables; // original offset, table
    bool hasName = false;
    bool hasHead = false;
    for (quint16 i = 0; i < numTables; ++i) {
        const quint64 record = OFFSET_TABLE_SIZE + quint64(i) * TABLE_RECORD_SIZE;
        const quint32 tag = in.u32(record);
        const quint32 offset = in.u32(record + 8);
        const quint32 length = in.u32(record + 12);
        if (!in.has(offset, length))
            return 0;
        // A repeated tag is refused, so each tag has one table.
        for (const auto& existing : tables)
            if (existing.second.tag == tag)
                return 0;
        Table table { tag, fontData.mid(int(offset), int(length)) };
        if (tag == TAG_NAME) {
            table.data = renameTable(table.data, name);
            if (table.data.isEmpty())
                return 0;
            hasName = true;
        } else if (tag == TAG_HEAD) {
            // The head table must be at least 54 bytes. Its adjustment field is zeroed so that
            // both the table's checksum and the whole-file sum are taken without it.
            if (length < quint32(HEAD_MIN_SIZE))
                return 0;
            for (int b = 0; b < 4; ++b)
                table.data[HEAD_ADJUSTMENT_OFFSET + b] = 0;
            hasHead = true;
        }
        tables.emplace_back(offset, table);
    }
    if (!hasName || !hasHead)
        return 0;

    // The directory is sorted by tag; the tables keep their original order in the file.
    std::vector<int> byTag(tables.size());
    for (size_t i = 0; i < tables.size(); ++i)
        byTag[i] = int(i);
    std::sort(byTag.begin(), byTag.end(),
        [&](int a, int b) { return tables[a].second.tag < tables[b].second.tag; });
    // Starting from tag order and then sorting stably by the original offset gives tables at equal
    // offsets a fixed order, and each is written as its own copy.
    std::vector<int> byOffset = byTag;
    std::stable_sort(byOffset.begin(), byOffset.end(),
        [&](int a, int b) { return tables[a].first < tables[b].first; });

    std::vector<quint32> newOffsets(tables.size());
    // Tables start after the directory, each rounded up to four bytes; a 54-byte table moves the
    // next one 56 bytes on.
    quint64 position = OFFSET_TABLE_SIZE + quint64(numTables) * TABLE_RECORD_SIZE;
    for (int index : byOffset) {
        newOffsets[index] = quint32(position);
        position += (quint64(tables[index].second.data.size()) + 3) / 4 * 4;
        // The limit keeps the size within what the int-sized QByteArray holds.
        if (position > 0x7FFFFFFF)
            return 0;
    }

    QByteArray font;
    font.reserve(int(position));
    put32(font, version);
    put16(font, numTables);
    quint16 entrySelector = 0;
    // entrySelector is the largest power of two not above numTables; for 11 tables it is 3,
    // searchRange is 128 and rangeShift is 176 - 128 = 48.
    while ((2u << entrySelector) <= numTables)
        ++entrySelector;
    const quint16 searchRange = quint16((1u << entrySelector) * 16);
    put16(font, searchRange);
    put16(font, entrySelector);
    put16(font, quint16(numTables * 16 - searchRange));
    int headOffset = -1;
    for (int index : byTag) {
        const Table& table = tables[index].second;
        put32(font, table.tag);
        put32(font, checksum(table.data));
        put32(font, newOffsets[index]);
        put32(font, quint32(table.data.size()));
        if (table.tag == TAG_HEAD)
            headOffset = int(newOffsets[index]);
    }
    for (int index : byOffset) {
        const QByteArray& data = tables[index].second.data;
        font.append(data);
        font.append(QByteArray((4 - data.size() % 4) % 4, '\0'));
    }
    // The file was summed with the field at zero, so writing CHECKSUM_MAGIC minus that sum makes
    // the file add up to CHECKSUM_MAGIC. The head offset is a multiple of four, so the field lies
    // on a word boundary.
    const quint32 adjustment = CHECKSUM_MAGIC - checksum(font);
    uchar bytes[4];
    qToBigEndian(adjustment, bytes);
    for (int b = 0; b < 4; ++b)
        font[headOffset + HEAD_ADJUSTMENT_OFFSET + b] = char(bytes[b]);
    output = font;
    return 1;
}
