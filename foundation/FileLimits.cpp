#include "foundation/FileLimits.h"

#include "foundation/DocumentType.h"
#include "foundation/InterfaceLanguage.h"
#include "foundation/MarkupReader.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

using Text = std::u16string_view;

// ASCII letters without their case: HTML reads names of either case alike.
char16_t folded(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool sameName(Text first, Text second)
{
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
        [](char16_t a, char16_t b) { return folded(a) == folded(b); });
}

struct FoldedHash
{
    size_t operator()(Text name) const
    {
        size_t hash = 0;
        for (const char16_t c : name)
            hash = hash * 31 + size_t(folded(c));
        return hash;
    }
};

struct FoldedEqual
{
    bool operator()(Text first, Text second) const { return sameName(first, second); }
};

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// What may start the name of an element: any character beyond ASCII counts, so that no
// language's letters are missed.
bool startsName(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u':'
        || c >= 0x80;
}

bool isOneOf(Text name, std::initializer_list<Text> names)
{
    return std::any_of(
        names.begin(), names.end(), [name](Text listed) { return sameName(name, listed); });
}

// HTML's elements without content: their start tag opens nothing, as HTML reads it, whether
// it closes itself or not.
bool isVoid(Text name)
{
    return isOneOf(name,
        { u"area", u"base", u"br", u"col", u"embed", u"hr", u"img", u"input", u"link", u"meta",
            u"param", u"source", u"track", u"wbr", u"basefont", u"bgsound", u"frame", u"keygen" });
}

// HTML's elements whose content is text up to their end tag, whatever it holds.
bool holdsText(Text name)
{
    return isOneOf(name, { u"script", u"style", u"textarea", u"title" });
}

// Where the end tag of the element of that name starts, from position on; the end of the text
// when there is none.
size_t endTagOf(Text text, Text name, size_t position)
{
    while ((position = text.find(u"</", position)) != Text::npos) {
        const size_t after = position + 2 + name.size();
        if (after <= text.size() && sameName(text.substr(position + 2, name.size()), name)
            && (after == text.size() || isBlank(text[after]) || text[after] == u'/'
                || text[after] == u'>'))
            return position;
        position += 2;
    }
    return text.size();
}

// Whether the elements of the markup nest deeper than the limit as HTML reads them, in one
// pass over it. A start tag opens an element unless it closes itself or the element is one of
// HTML's elements without content; an end tag closes the innermost open element of its name
// and every element opened inside it, and one that closes nothing is passed over. Comments,
// character data, processing instructions and declarations hold no elements (a declaration
// ends at its first ">", as HTML reads it, so a document type's entities are plain text), nor
// do the elements whose content is text. When it does, deepest (if given) receives where the
// start tag that goes too deep begins.
bool htmlNestsDeeperThan(Text text, size_t limit, size_t* deepest = nullptr)
{
    // Past the end mark of a section, or the end of the text when it has none.
    const auto after = [&text](size_t from, Text end) {
        const size_t found = text.find(end, from);
        return found == Text::npos ? text.size() : found + end.size();
    };
    const auto at = [&text](size_t position, Text mark) {
        return text.compare(position, mark.size(), mark) == 0;
    };
    std::vector<Text> open;
    std::unordered_map<Text, int, FoldedHash, FoldedEqual> openNames;
    size_t position = 0;
    while ((position = text.find(u'<', position)) != Text::npos) {
        if (at(position, u"<!--")) {
            position = after(position + 4, u"-->");
        } else if (at(position, u"<![CDATA[")) {
            position = after(position + 9, u"]]>");
        } else if (at(position, u"<?")) {
            position = after(position + 2, u"?>");
        } else if (at(position, u"<!")) {
            position = after(position + 2, u">");
        } else {
            const bool closing = position + 1 < text.size() && text[position + 1] == u'/';
            const size_t nameStart = position + (closing ? 2 : 1);
            if (nameStart >= text.size() || !startsName(text[nameStart])) {
                position = nameStart;
                continue;
            }
            size_t nameEnd = nameStart;
            while (nameEnd < text.size() && !isBlank(text[nameEnd]) && text[nameEnd] != u'/'
                && text[nameEnd] != u'>')
                ++nameEnd;
            // The tag ends with the first ">" outside a quoted value.
            size_t end = nameEnd;
            for (char16_t quote = 0; end < text.size(); ++end) {
                const char16_t c = text[end];
                if (quote)
                    quote = c == quote ? char16_t(0) : quote;
                else if (c == u'"' || c == u'\'')
                    quote = c;
                else if (c == u'>')
                    break;
            }
            const Text name = text.substr(nameStart, nameEnd - nameStart);
            if (closing) {
                const bool isOpen = openNames.count(name) != 0;
                while (isOpen && !open.empty()) {
                    const auto closed = openNames.find(open.back());
                    const bool last = sameName(open.back(), name);
                    open.pop_back();
                    if (--closed->second == 0)
                        openNames.erase(closed);
                    if (last)
                        break;
                }
            } else if (holdsText(name)) {
                end = endTagOf(text, name, end);
            } else if (!isVoid(name) && (end == text.size() || text[end - 1] != u'/')) {
                open.push_back(name);
                ++openNames[name];
                if (open.size() > limit) {
                    if (deepest)
                        *deepest = position;
                    return true;
                }
            }
            position = end;
        }
    }
    return false;
}

} // namespace

QString FileLimits::sizeText(qint64 bytes)
{
    // Whole units where the size is one (the limits are), else one decimal.
    qint64 unit = 1;
    while (unit <= (Q_INT64_C(1) << 50) && bytes >= unit * 1024)
        unit *= 1024;
    return InterfaceLanguage::locale().formattedDataSize(
        bytes, bytes % unit == 0 ? 0 : 1, QLocale::DataSizeTraditionalFormat);
}

QString FileLimits::refusal(qint64 size, qint64 limit)
{
    if (size <= limit)
        return QString();
    return tr("it is too large (%1); the program reads no file of its kind larger than %2")
        .arg(sizeText(size), sizeText(limit));
}

QString FileLimits::depthClause()
{
    return tr("its elements are nested too deep; the program reads no file whose elements nest "
              "more than %n level(s) deep",
        nullptr, MARKUP_DEPTH);
}

int FileLimits::writtenMark(qint64 limit)
{
    return limit == PAGE_BYTES ? MARK_BYTES : 0;
}

qint64 FileLimits::writtenSize(const QString& markup, qint64 limit)
{
    // Counted without a copy: UTF-8 takes one byte below 0x80, two below 0x800 and for each of
    // the two units of a pair of surrogates, three for the rest.
    qint64 bytes = writtenMark(limit);
    for (const QChar c : markup) {
        const ushort u = c.unicode();
        bytes += u < 0x80 ? 1 : u < 0x800 || c.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

Refusal FileLimits::countRefusal(const QString& markup, qint64 limit)
{
    if (DocumentType::hasInternalSubset(markup))
        return Refusal(Refusal::Kind::OwnDeclarations);
    const qint64 written = writtenSize(markup, limit);
    if (written <= limit)
        return Refusal();
    // Where only the mark the file is written with takes it past the limit, that is what the
    // author is told.
    return written - writtenMark(limit) <= limit ? Refusal::writtenTooLarge(written, limit)
                                                 : Refusal::tooLarge(written, limit);
}

QString FileLimits::markupRefusal(const QString& markup, qint64 limit, qsizetype* at)
{
    return markupRefusalOf(markup, limit, at).text();
}

Refusal FileLimits::markupRefusalOf(const QString& markup, qint64 limit, qsizetype* at)
{
    const MarkupReader::Reading xml = MarkupReader::scan(markup, limit);
    if (xml.tooLarge())
        return xml.refusal;
    if (xml.wellFormed) {
        if (!xml.tooDeep())
            return Refusal();
        if (at)
            *at = xml.tooDeepAt;
        return Refusal(Refusal::Kind::NestedTooDeep);
    }
    const Text text(reinterpret_cast<const char16_t*>(markup.utf16()), size_t(markup.size()));
    size_t position = 0;
    if (!htmlNestsDeeperThan(text, MARKUP_DEPTH, &position))
        return Refusal();
    if (at)
        *at = qsizetype(position);
    return Refusal(Refusal::Kind::NestedTooDeep);
}

QString FileLimits::markupRefusal(const QByteArray& bytes, qint64 limit)
{
    return markupRefusalOf(bytes, limit).text();
}

Refusal FileLimits::markupRefusalOf(const QByteArray& bytes, qint64 limit)
{
    if (bytes.size() > limit)
        return Refusal::tooLarge(bytes.size(), limit);
    QString text;
    const Refusal unread = limit == PAGE_BYTES ? MarkupReader::pageText(bytes, &text)
                                               : MarkupReader::packageText(bytes, &text);
    return unread.isNull() ? markupRefusalOf(text, limit) : unread;
}

static_assert(FileLimits::KIND_HEAD_SIZE == PictureReader::HEAD_SIZE,
    "a picture's kind is told by the bytes the picture reader looks at");

qint64 FileLimits::limitOf(const QByteArray& head)
{
    return PictureReader::formatOf(head).isEmpty() ? FILE_BYTES : PICTURE_BYTES;
}

QString FileLimits::refusalOf(QFile& file)
{
    if (limitOf(file.peek(KIND_HEAD_SIZE)) == PICTURE_BYTES)
        return PictureReader::sizeRefusal(file.size());
    return refusal(file.size(), FILE_BYTES);
}

namespace {

// The regular file at path whole, when it holds at most limit bytes; tooLarge receives the
// size of a file beyond the limit (0 otherwise), which is not read at all.
bool readWithin(const QString& path, qint64 limit, QByteArray* bytes, qint64* tooLarge)
{
    *tooLarge = 0;
    QFile file;
    if (!PathUtils::openRegularFile(file, path))
        return false;
    const qint64 size = file.size();
    if (size > limit) {
        *tooLarge = size;
        return false;
    }
    // Exactly the bytes the file holds: nothing more is taken if it grows meanwhile, and a
    // file that shrinks is not read whole.
    QByteArray data(int(size), Qt::Uninitialized);
    qint64 read = 0;
    while (read < size) {
        const qint64 count = file.read(data.data() + read, size - read);
        if (count <= 0)
            return false;
        read += count;
    }
    *bytes = data;
    return true;
}

} // namespace

bool FileLimits::read(const QString& path, qint64 limit, QByteArray* bytes, QString* refusal)
{
    qint64 tooLarge = 0;
    if (readWithin(path, limit, bytes, &tooLarge))
        return true;
    if (refusal && tooLarge > 0)
        *refusal = FileLimits::refusal(tooLarge, limit);
    return false;
}

bool FileLimits::readMarkup(const QString& path, qint64 limit, QByteArray* bytes, QString* refusal)
{
    Refusal why;
    const bool read = readMarkup(path, limit, bytes, &why);
    if (refusal && !why.isNull())
        *refusal = why.text();
    return read;
}

bool FileLimits::readMarkup(const QString& path, qint64 limit, QByteArray* bytes, Refusal* why)
{
    QByteArray markup;
    qint64 tooLarge = 0;
    if (!readWithin(path, limit, &markup, &tooLarge)) {
        if (tooLarge > 0)
            *why = Refusal::tooLarge(tooLarge, limit);
        return false;
    }
    *why = markupRefusalOf(markup, limit);
    if (!why->isNull())
        return false;
    *bytes = markup;
    return true;
}
