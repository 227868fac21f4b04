#include "foundation/FileLimits.h"

#include "foundation/InterfaceLanguage.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"

#include <QFile>
#include <QLocale>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace {

QString depthClause()
{
    return FileLimits::tr("its elements are nested too deep; the program reads no file whose "
                          "elements nest more than %n level(s) deep",
        nullptr, FileLimits::MARKUP_DEPTH);
}

// ASCII letters without their case: an end tag of HTML closes an element of either case.
template <typename Char> Char folded(Char c)
{
    return c >= Char('A') && c <= Char('Z') ? Char(c - Char('A') + Char('a')) : c;
}

template <typename Char> struct FoldedHash
{
    size_t operator()(std::basic_string_view<Char> name) const
    {
        size_t hash = 0;
        for (const Char c : name)
            hash = hash * 31 + size_t(std::make_unsigned_t<Char>(folded(c)));
        return hash;
    }
};

template <typename Char> struct FoldedEqual
{
    bool operator()(std::basic_string_view<Char> first, std::basic_string_view<Char> second) const
    {
        return std::equal(first.begin(), first.end(), second.begin(), second.end(),
            [](Char a, Char b) { return folded(a) == folded(b); });
    }
};

template <typename Char> bool isBlank(Char c)
{
    return c == Char(' ') || c == Char('\t') || c == Char('\n') || c == Char('\r')
        || c == Char('\f');
}

// What may start the name of an element: any character beyond ASCII counts, so that no
// encoding's letters are missed.
template <typename Char> bool startsName(Char c)
{
    const auto unit = std::make_unsigned_t<Char>(c);
    return (unit >= 'a' && unit <= 'z') || (unit >= 'A' && unit <= 'Z') || unit == '_'
        || unit == ':' || unit >= 0x80;
}

// Whether the elements of the markup nest deeper than the limit, in one pass over it. A start
// tag opens an element unless it closes itself; an end tag closes the innermost open element
// of its name and every element opened inside it, as HTML closes them, and one that closes
// nothing is passed over. Comments, character data and processing instructions hold no
// elements. An entity that the document type declares may hold markup, which each use puts in
// place: every start tag its value can make (a "<" or a character reference in it) counts as
// one more level for the whole document. When it does, deepest (if given) receives where the
// start tag that goes too deep begins.
template <typename Char>
bool nestsDeeperThan(std::basic_string_view<Char> text, size_t limit, size_t* deepest = nullptr)
{
    using View = std::basic_string_view<Char>;
    const auto literal = [](const char* ascii) {
        std::basic_string<Char> made;
        for (; *ascii; ++ascii)
            made += Char(*ascii);
        return made;
    };
    const auto at = [&text](size_t position, const std::basic_string<Char>& mark) {
        return text.compare(position, mark.size(), mark) == 0;
    };
    // Past the end mark of a section, or the end of the text when it has none.
    const auto after = [&text](size_t from, const std::basic_string<Char>& end) {
        const size_t found = text.find(end, from);
        return found == View::npos ? text.size() : found + end.size();
    };
    static const auto COMMENT = literal("<!--");
    static const auto COMMENT_END = literal("-->");
    static const auto CDATA = literal("<![CDATA[");
    static const auto CDATA_END = literal("]]>");
    static const auto INSTRUCTION = literal("<?");
    static const auto INSTRUCTION_END = literal("?>");
    static const auto ENTITY = literal("<!ENTITY");
    static const auto DECLARATION = literal("<!");
    static const auto CHARACTER_REFERENCE = literal("&#");
    static const auto QUOTES = literal("\"'");

    std::vector<View> open;
    std::unordered_map<View, int, FoldedHash<Char>, FoldedEqual<Char>> openNames;
    size_t entityLevels = 0;
    size_t position = 0;
    while ((position = text.find(Char('<'), position)) != View::npos) {
        if (at(position, COMMENT)) {
            position = after(position + COMMENT.size(), COMMENT_END);
        } else if (at(position, CDATA)) {
            position = after(position + CDATA.size(), CDATA_END);
        } else if (at(position, INSTRUCTION)) {
            position = after(position + INSTRUCTION.size(), INSTRUCTION_END);
        } else if (at(position, ENTITY)) {
            const size_t start = text.find_first_of(QUOTES, position);
            if (start == View::npos) {
                position += ENTITY.size();
                continue;
            }
            const size_t end = std::min(text.find(text[start], start + 1), text.size());
            const View value = text.substr(start + 1, end - start - 1);
            entityLevels += size_t(std::count(value.begin(), value.end(), Char('<')));
            for (size_t found = value.find(CHARACTER_REFERENCE); found != View::npos;
                 found = value.find(CHARACTER_REFERENCE, found + 1))
                ++entityLevels;
            position = end;
        } else if (at(position, DECLARATION)) {
            // A document type declaration: what it holds is read on, its entities above.
            position += DECLARATION.size();
        } else {
            const bool closing = position + 1 < text.size() && text[position + 1] == Char('/');
            const size_t nameStart = position + (closing ? 2 : 1);
            if (nameStart >= text.size() || !startsName(text[nameStart])) {
                position = nameStart;
                continue;
            }
            size_t nameEnd = nameStart;
            while (nameEnd < text.size() && !isBlank(text[nameEnd]) && text[nameEnd] != Char('/')
                && text[nameEnd] != Char('>'))
                ++nameEnd;
            // The tag ends with the first ">" outside a quoted value.
            size_t end = nameEnd;
            for (Char quote = 0; end < text.size(); ++end) {
                const Char c = text[end];
                if (quote)
                    quote = c == quote ? Char(0) : quote;
                else if (c == Char('"') || c == Char('\''))
                    quote = c;
                else if (c == Char('>'))
                    break;
            }
            const View name = text.substr(nameStart, nameEnd - nameStart);
            if (closing) {
                const bool isOpen = openNames.count(name) != 0;
                while (isOpen && !open.empty()) {
                    const auto closed = openNames.find(open.back());
                    const bool last = FoldedEqual<Char>()(open.back(), name);
                    open.pop_back();
                    if (--closed->second == 0)
                        openNames.erase(closed);
                    if (last)
                        break;
                }
            } else if (end == text.size() || text[end - 1] != Char('/')) {
                open.push_back(name);
                ++openNames[name];
                if (open.size() + entityLevels > limit) {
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

QString FileLimits::depthRefusal(const QString& markup, qsizetype* at)
{
    const std::u16string_view text(
        reinterpret_cast<const char16_t*>(markup.utf16()), size_t(markup.size()));
    size_t position = 0;
    if (!nestsDeeperThan(text, MARKUP_DEPTH, &position))
        return QString();
    if (at)
        *at = qsizetype(position);
    return depthClause();
}

QString FileLimits::depthRefusal(const QByteArray& bytes)
{
    if (nestsDeeperThan(std::string_view(bytes.constData(), size_t(bytes.size())), MARKUP_DEPTH))
        return depthClause();
    QXmlStreamReader declaration(bytes);
    declaration.readNext();
    const QTextCodec* named[] = { QTextCodec::codecForHtml(bytes, nullptr),
        QTextCodec::codecForName(declaration.documentEncoding().toLatin1()) };
    for (const QTextCodec* codec : named) {
        // UTF-8 and Latin-1 read as the bytes do.
        if (codec && codec->mibEnum() != 106 && codec->mibEnum() != 4) {
            const QString refusal = depthRefusal(codec->toUnicode(bytes));
            if (!refusal.isEmpty())
                return refusal;
        }
    }
    return QString();
}

QString FileLimits::refusalOf(QFile& file)
{
    if (!PictureReader::formatOf(file.peek(PictureReader::HEAD_SIZE)).isEmpty())
        return PictureReader::sizeRefusal(file.size());
    return refusal(file.size(), FILE_BYTES);
}

bool FileLimits::read(const QString& path, qint64 limit, QByteArray* bytes, QString* refusal)
{
    QFile file;
    if (!PathUtils::openRegularFile(file, path))
        return false;
    const qint64 size = file.size();
    if (size > limit) {
        if (refusal)
            *refusal = FileLimits::refusal(size, limit);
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

bool FileLimits::readMarkup(const QString& path, qint64 limit, QByteArray* bytes, QString* refusal)
{
    QByteArray markup;
    if (!read(path, limit, &markup, refusal))
        return false;
    const QString tooDeep = depthRefusal(markup);
    if (!tooDeep.isEmpty()) {
        if (refusal)
            *refusal = tooDeep;
        return false;
    }
    *bytes = markup;
    return true;
}
