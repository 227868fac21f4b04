#include "foundation/InlinePictures.h"

#include "foundation/FileLimits.h"
#include "foundation/PictureReader.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>

namespace {

const QLatin1String DATA_SCHEME("data:");
// The media types of the pictures the engine hands to its readers of pictures, which choose
// by the bytes; any other type it may read as something else (a drawing, a document).
const QStringList PICTURE_TYPES = { QStringLiteral("image/png"), QStringLiteral("image/jpeg"),
    QStringLiteral("image/jpg"), QStringLiteral("image/gif"), QStringLiteral("image/bmp") };
// Longer than any media type with its parameters that a picture is given.
constexpr int MAX_HEADER = 1024;

// The value of a hexadecimal digit; -1 for any other character.
int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads an address as the engine's address parser does: without the spaces and controls
// around it, and without the tabs and line breaks inside it, which that parser drops.
class AddressCursor
{
public:
    explicit AddressCursor(const QString& address)
        : m_text(address)
        , m_end(address.size())
    {
        while (m_position < m_end && m_text.at(m_position).unicode() <= 0x20)
            ++m_position;
        while (m_end > m_position && m_text.at(m_end - 1).unicode() <= 0x20)
            --m_end;
    }

    bool atEnd()
    {
        while (m_position < m_end && isDropped(m_text.at(m_position)))
            ++m_position;
        return m_position >= m_end;
    }

    // The next character; only when not atEnd().
    QChar next() { return atEnd() ? QChar() : m_text.at(m_position++); }

    // After a "%": the byte of the two hexadecimal digits that follow, which are then read;
    // false, reading nothing, when they are not two such digits.
    bool escapedByte(uchar* byte)
    {
        AddressCursor ahead = *this;
        const int high = hexValue(ahead.next());
        const int low = hexValue(ahead.next());
        if (high < 0 || low < 0)
            return false;
        *byte = uchar(high * 16 + low);
        *this = ahead;
        return true;
    }

private:
    static bool isDropped(QChar c) { return c == '\t' || c == '\n' || c == '\r'; }

    QString m_text;
    int m_position = 0;
    int m_end = 0;
};

int sextetOf(uint c)
{
    if (c >= 'A' && c <= 'Z')
        return int(c - 'A');
    if (c >= 'a' && c <= 'z')
        return int(c - 'a') + 26;
    if (c >= '0' && c <= '9')
        return int(c - '0') + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool isBase64Space(uint c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The first bytes of base64 content, its escapes read first, as the engine decodes it: white
// space anywhere is passed over, padding only at the end. False for content the engine
// decodes to nothing: another character anywhere, a letter after the padding, or no letter
// at all. Every letter is looked at, but only the first ones decoded.
bool base64Head(AddressCursor cursor, QByteArray* head)
{
    quint32 bits = 0;
    int bitCount = 0;
    qint64 letters = 0;
    bool padded = false;
    while (!cursor.atEnd()) {
        uint c = cursor.next().unicode();
        uchar byte = 0;
        if (c == '%' && cursor.escapedByte(&byte))
            c = byte;
        if (isBase64Space(c))
            continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const int sextet = sextetOf(c);
        if (sextet < 0 || padded)
            return false;
        ++letters;
        if (head->size() < PictureReader::HEAD_SIZE) {
            bits = (bits << 6) | quint32(sextet);
            bitCount += 6;
            if (bitCount >= 8) {
                bitCount -= 8;
                head->append(char((bits >> bitCount) & 0xFF));
            }
        }
    }
    return letters > 0;
}

// The first bytes of percent-encoded content: an escape is its byte, a character of the
// address its UTF-8 bytes, as the address parser writes it.
QByteArray percentHead(AddressCursor cursor)
{
    QByteArray head;
    while (head.size() < PictureReader::HEAD_SIZE && !cursor.atEnd()) {
        const QChar c = cursor.next();
        uchar byte = 0;
        if (c == '%' && cursor.escapedByte(&byte)) {
            head.append(char(byte));
        } else if (c.unicode() < 0x80) {
            head.append(char(c.unicode()));
        } else {
            QString character(c);
            if (c.isHighSurrogate() && !cursor.atEnd())
                character.append(cursor.next());
            head.append(character.toUtf8());
        }
    }
    return head;
}

// Whether the text names an inline address, as far as its first characters tell: "data:"
// in any case, with spaces, controls and line breaks anywhere around or between its letters.
// Looser than the engine's address parser, so that nothing it reads as one passes unseen.
bool startsInline(const QString& text)
{
    int matched = 0;
    for (const QChar c : text) {
        if (c.unicode() <= 0x20)
            continue;
        if (c.toLower() != QLatin1Char(DATA_SCHEME.at(matched)))
            return false;
        if (++matched == DATA_SCHEME.size())
            return true;
    }
    return false;
}

// Whether the text holds "data:" anywhere, read as startsInline() reads its start.
bool holdsInline(const QString& text)
{
    QString compact;
    for (const QChar c : text) {
        if (c.unicode() > 0x20)
            compact.append(c);
    }
    return compact.contains(DATA_SCHEME, Qt::CaseInsensitive);
}

bool isForeign(const QString& address)
{
    return startsInline(address) && !InlinePictures::isShownPicture(address);
}

// The tokens of CSS as its reader takes them (white space, escapes, strings, names and
// addresses), read once from the start with the parts to empty noted on the way.
class CssScan
{
public:
    explicit CssScan(const QString& css, QList<InlinePictures::CssAddress>* found = nullptr)
        : m_css(css)
        , m_size(css.size())
        , m_found(found)
    { }

    QString run(bool* changed)
    {
        if (changed)
            *changed = false;
        // An address is given only by url( or by a string, whose parenthesis and quotes no
        // escape makes: a text without them (the path of a drawing) is not read further.
        const bool opens = std::any_of(m_css.cbegin(), m_css.cend(),
            [](QChar c) { return c == '(' || c == '"' || c == '\''; });
        if (!opens)
            return m_css;
        int i = 0;
        while (i < m_size) {
            const QChar c = m_css.at(i);
            if (c == '/' && i + 1 < m_size && m_css.at(i + 1) == '*') {
                const int end = m_css.indexOf(QLatin1String("*/"), i + 2);
                i = end < 0 ? m_size : end + 2;
            } else if (c == '"' || c == '\'') {
                i = string(i);
            } else if (c == '@' && i + 1 < m_size && startsName(i + 1)) {
                QString name;
                i = readName(i + 1, &name);
                m_atRule = name.toLower();
            } else if (c == ';' || c == '{' || c == '}') {
                m_atRule.clear();
                ++i;
            } else if (startsName(i)) {
                QString name;
                const int after = readName(i, &name);
                const bool address = after < m_size && m_css.at(after) == '('
                    && name.compare(QLatin1String("url"), Qt::CaseInsensitive) == 0;
                i = address ? url(after + 1) : after;
            } else {
                ++i;
            }
        }
        if (changed)
            *changed = m_changed;
        if (!m_changed)
            return m_css;
        m_result.append(m_css.midRef(m_copied));
        return m_result;
    }

private:
    static bool isNewline(QChar c) { return c == '\n' || c == '\r' || c == '\f'; }
    static bool isWhitespace(QChar c) { return c == ' ' || c == '\t' || isNewline(c); }
    static bool isHex(QChar c) { return hexValue(c) >= 0; }
    static bool isNameStart(QChar c)
    {
        const ushort u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
    }
    static bool isNameCharacter(QChar c)
    {
        const ushort u = c.unicode();
        return isNameStart(c) || (u >= '0' && u <= '9') || u == '-';
    }
    static bool isNonPrintable(QChar c)
    {
        const ushort u = c.unicode();
        return u <= 0x08 || u == 0x0B || (u >= 0x0E && u <= 0x1F) || u == 0x7F;
    }

    bool isEscape(int i) const
    {
        return i < m_size && m_css.at(i) == '\\'
            && (i + 1 >= m_size || !isNewline(m_css.at(i + 1)));
    }

    bool startsName(int i) const
    {
        const QChar c = m_css.at(i);
        if (c == '-') {
            return i + 1 < m_size
                && (isNameStart(m_css.at(i + 1)) || m_css.at(i + 1) == '-' || isEscape(i + 1));
        }
        return isNameStart(c) || isEscape(i);
    }

    // The escape whose backslash is at i, appended to out; returns where it ends.
    int readEscape(int i, QString* out) const
    {
        ++i;
        if (i >= m_size) {
            out->append(QChar(QChar::ReplacementCharacter));
            return i;
        }
        if (!isHex(m_css.at(i))) {
            out->append(m_css.at(i));
            if (m_css.at(i).isHighSurrogate() && i + 1 < m_size && m_css.at(i + 1).isLowSurrogate())
                out->append(m_css.at(++i));
            return i + 1;
        }
        uint value = 0;
        for (int digits = 0; digits < 6 && i < m_size && isHex(m_css.at(i)); ++digits, ++i)
            value = value * 16 + uint(hexValue(m_css.at(i)));
        if (i < m_size && isWhitespace(m_css.at(i)))
            i += m_css.midRef(i, 2) == QLatin1String("\r\n") ? 2 : 1;
        if (value == 0 || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
            value = QChar::ReplacementCharacter;
        out->append(QString::fromUcs4(&value, 1));
        return i;
    }

    int readName(int i, QString* out) const
    {
        while (i < m_size) {
            if (isNameCharacter(m_css.at(i)))
                out->append(m_css.at(i++));
            else if (isEscape(i))
                i = readEscape(i, out);
            else
                break;
        }
        return i;
    }

    // A string from its quote at i; returns where what follows it starts. A string left open
    // at a line break ends before it (and stays open, as it was), one at the end of the text
    // ends there.
    int string(int i)
    {
        const QChar quote = m_css.at(i);
        QString value;
        int j = i + 1;
        while (j < m_size && m_css.at(j) != quote && !isNewline(m_css.at(j))) {
            if (m_css.at(j) != '\\') {
                value.append(m_css.at(j++));
            } else if (j + 1 >= m_size) {
                ++j;
            } else if (isNewline(m_css.at(j + 1))) {
                j += m_css.midRef(j + 1, 2) == QLatin1String("\r\n") ? 3 : 2;
            } else {
                j = readEscape(j, &value);
            }
        }
        if (isForeign(value))
            empty(i + 1, j);
        // A string names an address where url( or an import takes one.
        const bool import = m_atRule == QLatin1String("import");
        if (m_found && (m_urlString || import))
            m_found->append({ value, import });
        m_urlString = false;
        return j < m_size && m_css.at(j) == quote ? j + 1 : j;
    }

    // The address of url( from just after its parenthesis; returns where what follows it
    // starts. A quoted address is a string, read as any other; an unquoted one ends at ")",
    // and one broken by white space, a quote, a parenthesis or a control inside it takes
    // everything up to the next ")" (or the end) with it, as CSS reads it.
    int url(int open)
    {
        int i = open;
        while (i < m_size && isWhitespace(m_css.at(i)))
            ++i;
        if (i < m_size && (m_css.at(i) == '"' || m_css.at(i) == '\'')) {
            m_urlString = true;
            return i;
        }
        QString value;
        bool broken = false;
        while (i < m_size && m_css.at(i) != ')') {
            const QChar c = m_css.at(i);
            if (isWhitespace(c)) {
                while (i < m_size && isWhitespace(m_css.at(i)))
                    ++i;
                broken = i < m_size && m_css.at(i) != ')';
                break;
            }
            if (c == '"' || c == '\'' || c == '(' || isNonPrintable(c)
                || (c == '\\' && !isEscape(i))) {
                broken = true;
                break;
            }
            if (c == '\\')
                i = readEscape(i, &value);
            else
                value.append(m_css.at(i++));
        }
        if (broken) {
            while (i < m_size && m_css.at(i) != ')') {
                if (isEscape(i))
                    i = readEscape(i, &value);
                else
                    value.append(m_css.at(i++));
            }
        }
        if (broken ? holdsInline(value) : isForeign(value))
            empty(open, i);
        if (m_found)
            m_found->append({ value, m_atRule == QLatin1String("import") });
        return i < m_size ? i + 1 : i;
    }

    void empty(int from, int to)
    {
        if (!m_changed)
            m_result.reserve(m_size);
        m_changed = true;
        m_result.append(m_css.midRef(m_copied, from - m_copied));
        m_copied = to;
    }

    const QString& m_css;
    const int m_size;
    QList<InlinePictures::CssAddress>* m_found;
    // The at-rule the scan is in (its name in lower case) until its end.
    QString m_atRule;
    // The string the scan reads next is the address of a url(.
    bool m_urlString = false;
    QString m_result;
    int m_copied = 0;
    bool m_changed = false;
};

} // namespace

bool InlinePictures::isShownPicture(const QString& address)
{
    if (address.size() > FileLimits::PICTURE_BYTES)
        return false;
    AddressCursor cursor(address);
    for (const char expected : DATA_SCHEME) {
        if (cursor.atEnd() || cursor.next().toLower() != QLatin1Char(expected))
            return false;
    }
    QString header;
    for (;;) {
        if (cursor.atEnd() || header.size() > MAX_HEADER)
            return false;
        const QChar c = cursor.next();
        if (c == ',')
            break;
        header.append(c);
    }
    const QString type = header.left(header.indexOf(QLatin1Char(';'))).trimmed().toLower();
    if (!PICTURE_TYPES.contains(type))
        return false;
    QByteArray head;
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        if (!base64Head(cursor, &head))
            return false;
    } else {
        head = percentHead(cursor);
    }
    return !PictureReader::formatOf(head).isEmpty();
}

QString InlinePictures::withoutForeignData(const QString& css, bool* changed)
{
    return CssScan(css).run(changed);
}

QList<InlinePictures::CssAddress> InlinePictures::addressesIn(const QString& css)
{
    QList<CssAddress> found;
    CssScan(css, &found).run(nullptr);
    return found;
}
