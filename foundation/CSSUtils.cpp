#include "foundation/CSSUtils.h"

#include "foundation/ContentGate.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

WQ_DECLARE_LOGGER("CSSUtils")

const QString CSSUtils::FONT_FACE = QStringLiteral("@font-face");
const QString CSSUtils::FONT_FAMILY = QStringLiteral("font-family");

namespace {

// One "@font-face" block: from the keyword up to and including the next "}", or to the end
// of the text when no "}" follows.
struct Block
{
    int start = -1;
    int end = -1; // index of the closing "}", -1 when there is none

    bool found() const { return start >= 0; }
    int length(const QString& text) const { return (end < 0 ? text.size() : end + 1) - start; }
};

Block nextBlock(const QString& text, int from)
{
    Block block;
    block.start = text.indexOf(CSSUtils::FONT_FACE, from, Qt::CaseInsensitive);
    if (block.start >= 0)
        block.end = text.indexOf(QLatin1Char('}'), block.start);
    const QString indexes = QStringLiteral("start and end index %1 and %2");
    logger().debug(indexes.arg(block.start).arg(block.end));
    if (!block.found())
        logger().debug(QStringLiteral("Done with finding font faces"));
    return block;
}

bool reportMissing(const QString& path)
{
    if (QFileInfo::exists(path))
        return false;
    logger().debug(QStringLiteral("CSS file %1 doesnot exist").arg(path));
    return true;
}

// The file's text as the one reader of a stylesheet reads it; false, logged, when it is not
// read as text, and then it is not rewritten either.
bool readFile(const QString& path, QString* text, ContentGate::StyleSheetEncoding* encoding)
{
    QString why;
    if (QFileUtils::readStyleSheet(path, text, encoding, &why))
        return true;
    logger().error(QStringLiteral("Could not read CSS file %1: %2")
                       .arg(path, why.isEmpty() ? QStringLiteral("it cannot be opened") : why));
    return false;
}

// The new text, in the encoding the old one was read in, replaces the file only when it has
// been written whole, so the stylesheet is never lost or left half written.
bool rewriteFile(
    const QString& path, const QString& text, const ContentGate::StyleSheetEncoding& encoding)
{
    QString why;
    const QByteArray bytes = ContentGate::styleSheetBytes(text + QLatin1Char('\n'), encoding, &why);
    if (!why.isEmpty()) {
        logger().error(QStringLiteral("CSS file %1 is not rewritten: %2").arg(path, why));
        return false;
    }
    return QFileUtils::writeStyleSheet(path, bytes, QFileInfo(path).absolutePath());
}

// The value after the block's "font-family" and its colon, up to the first ";" or "}":
// a null string when the block declares no family.
QString familyOf(const QString& block)
{
    const int property = block.indexOf(CSSUtils::FONT_FAMILY, 1, Qt::CaseSensitive);
    if (property < 0)
        return QString();
    const int colon = block.indexOf(QLatin1Char(':'), property + CSSUtils::FONT_FAMILY.size());
    if (colon < 0)
        return QString();
    int end = block.size();
    for (const QChar terminator : { QLatin1Char(';'), QLatin1Char('}') }) {
        const int at = block.indexOf(terminator, colon + 1);
        if (at >= 0)
            end = qMin(end, at);
    }
    QString family = block.mid(colon + 1, end - colon - 1);
    family.remove(QLatin1Char('"'));
    return family;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\r') || c == QLatin1Char('\f');
}

bool isNewline(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\f');
}

int skipBlanks(const QString& css, int at)
{
    while (at < css.size() && isBlank(css.at(at)))
        ++at;
    return at;
}

// The length of the newline at the index: "\r\n" counts as one.
int newlineLength(const QString& css, int at)
{
    return css.midRef(at, 2) == QLatin1String("\r\n") ? 2 : 1;
}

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

// The escape whose backslash stands at the index (followed by no newline): appends the
// character it stands for and returns the index after it.
int readEscape(const QString& css, int at, QString* out)
{
    int i = at + 1;
    if (i >= css.size()) {
        // A backslash that ends the text stands for a replacement character.
        out->append(QChar(QChar::ReplacementCharacter));
        return i;
    }
    uint code = 0;
    int digits = 0;
    for (; i < css.size() && digits < 6 && hexValue(css.at(i)) >= 0; ++i, ++digits)
        code = code * 16 + uint(hexValue(css.at(i)));
    if (digits == 0) {
        // Any other character stands for itself, a surrogate pair whole.
        const int length = css.at(i).isHighSurrogate() && i + 1 < css.size() ? 2 : 1;
        out->append(css.midRef(i, length));
        return i + length;
    }
    if (i < css.size() && isBlank(css.at(i)))
        i += newlineLength(css, i);
    if (code == 0 || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff)
        code = QChar::ReplacementCharacter;
    const char32_t character = code;
    out->append(QString::fromUcs4(&character, 1));
    return i;
}

// The index after the string whose quote stands at the index: after its closing quote, or at
// the newline that breaks it, or at the end of the text.
int readString(const QString& css, int at, QString* value, bool* closed)
{
    const QChar quote = css.at(at);
    int i = at + 1;
    *closed = false;
    while (i < css.size()) {
        const QChar c = css.at(i);
        if (c == quote) {
            *closed = true;
            return i + 1;
        }
        if (isNewline(c))
            return i;
        if (c != QLatin1Char('\\')) {
            value->append(c);
            ++i;
        } else if (i + 1 < css.size() && isNewline(css.at(i + 1))) {
            // An escaped newline continues the string.
            i += 1 + newlineLength(css, i + 1);
        } else {
            i = readEscape(css, i, value);
        }
    }
    // A string the text ends in is read as closed.
    *closed = true;
    return i;
}

// The index after the rest of a broken url(): its ")" or the end of the text, escapes
// skipped.
int skipBrokenUrl(const QString& css, int at)
{
    for (int i = at; i < css.size(); ++i) {
        if (css.at(i) == QLatin1Char(')'))
            return i + 1;
        if (css.at(i) == QLatin1Char('\\'))
            ++i;
    }
    return css.size();
}

// Reads the url() whose "url(" stands at the index; returns the index after it, and sets
// the address when the url() names one.
int readUrl(const QString& css, int at, QString* address, bool* valid)
{
    *valid = false;
    int i = skipBlanks(css, at + 4);
    if (i < css.size() && (css.at(i) == QLatin1Char('"') || css.at(i) == QLatin1Char('\''))) {
        bool closed = false;
        i = readString(css, i, address, &closed);
        if (!closed)
            return skipBrokenUrl(css, i);
        i = skipBlanks(css, i);
        if (i < css.size() && css.at(i) != QLatin1Char(')'))
            return skipBrokenUrl(css, i);
        *valid = true;
        return qMin(i + 1, css.size());
    }
    while (i < css.size()) {
        const QChar c = css.at(i);
        if (c == QLatin1Char(')')) {
            *valid = true;
            return i + 1;
        }
        if (isBlank(c)) {
            i = skipBlanks(css, i);
            if (i < css.size() && css.at(i) != QLatin1Char(')'))
                return skipBrokenUrl(css, i);
            continue;
        }
        const bool control = c.unicode() < 0x20 || c.unicode() == 0x7f;
        if (control || c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('(')
            || (c == QLatin1Char('\\') && i + 1 < css.size() && isNewline(css.at(i + 1))))
            return skipBrokenUrl(css, i);
        if (c == QLatin1Char('\\')) {
            i = readEscape(css, i, address);
        } else {
            address->append(c);
            ++i;
        }
    }
    // A url() the text ends in is read as closed.
    *valid = true;
    return i;
}

bool startsUrl(const QString& css, int at)
{
    if (css.midRef(at, 4).compare(QLatin1String("url("), Qt::CaseInsensitive) != 0)
        return false;
    if (at == 0)
        return true;
    const QChar before = css.at(at - 1);
    return !(before.isLetterOrNumber() || before == QLatin1Char('-') || before == QLatin1Char('_')
        || before.unicode() >= 0x80);
}

bool isRelative(const QString& value)
{
    return QUrl(value).scheme().isEmpty() && !value.startsWith(QLatin1Char('/'));
}

} // namespace

QList<CSSUtils::Url> CSSUtils::urls(const QString& css)
{
    QList<Url> found;
    int i = 0;
    while (i < css.size()) {
        const QChar c = css.at(i);
        if (css.midRef(i, 2) == QLatin1String("/*")) {
            const int end = css.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? css.size() : end + 2;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            QString ignored;
            bool closed = false;
            i = readString(css, i, &ignored, &closed);
        } else if (c == QLatin1Char('\\')) {
            i += 2;
        } else if (startsUrl(css, i)) {
            Url url;
            bool valid = false;
            const int end = readUrl(css, i, &url.address, &valid);
            if (valid) {
                url.start = i;
                url.length = end - i;
                found << url;
            }
            i = end;
        } else {
            ++i;
        }
    }
    return found;
}

QString CSSUtils::urlText(const QString& address)
{
    QString text = QStringLiteral("url(");
    for (const QChar c : address) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            text += QLatin1Char('\\') + QString::number(c.unicode(), 16) + QLatin1Char(' ');
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('\'')
            || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(' ')) {
            text += QLatin1Char('\\');
            text += c;
        } else {
            text += c;
        }
    }
    return text + QLatin1Char(')');
}

QStringList CSSUtils::getFontFaces(const QString& cssFilePath, const QString& text)
{
    QStringList families;
    QString css;
    ContentGate::StyleSheetEncoding encoding;
    if (reportMissing(cssFilePath) || !readFile(cssFilePath, &css, &encoding))
        return families;
    int position = 0;
    for (Block block = nextBlock(css, position); block.found(); block = nextBlock(css, position)) {
        const QString blockText = css.mid(block.start, block.length(css));
        if (!blockText.contains(text, Qt::CaseSensitive)) {
            logger().debug(QStringLiteral("skipping font-face %1").arg(blockText));
        } else {
            logger().info(QStringLiteral("Found font face decleration %1").arg(blockText));
            const QString family = familyOf(blockText);
            if (family.isNull()) {
                logger().debug(QStringLiteral("No font family in font-face %1").arg(blockText));
            } else {
                logger().info(QStringLiteral("Got font face %1").arg(family));
                families << family;
            }
        }
        if (block.end < 0)
            break;
        position = block.end;
    }
    return families;
}

void CSSUtils::deleteFontFaces(const QString& cssFilePath, const QString& fontName)
{
    if (reportMissing(cssFilePath))
        return;
    const QString name = fontName.trimmed();
    logger().debug(QStringLiteral("Trying to delete font face %1").arg(name));
    QString css;
    ContentGate::StyleSheetEncoding encoding;
    if (!readFile(cssFilePath, &css, &encoding))
        return;
    int position = 0;
    for (Block block = nextBlock(css, position); block.found(); block = nextBlock(css, position)) {
        const QString blockText = css.mid(block.start, block.length(css));
        if (!blockText.contains(name, Qt::CaseSensitive)) {
            logger().debug(QStringLiteral("Skipping @font-face decleration %1").arg(blockText));
            if (block.end < 0)
                break;
            position = block.end;
        } else {
            logger().info(QStringLiteral("Removing font face decleration %1").arg(blockText));
            css.remove(blockText, Qt::CaseSensitive);
            position = block.start;
        }
    }
    if (!rewriteFile(cssFilePath, css, encoding))
        logger().error(QStringLiteral("Could not create CSS file"));
}

void CSSUtils::repaceWithDefaultFont(
    const QString& cssFilePath, const QString& fontName, const QString& defaultFontName)
{
    if (reportMissing(cssFilePath))
        return;
    QString css;
    ContentGate::StyleSheetEncoding encoding;
    if (!readFile(cssFilePath, &css, &encoding))
        return;
    const QString name = fontName.trimmed();
    logger().info(QStringLiteral("Replacing %1 with %2").arg(name, defaultFontName));
    if (name.isEmpty()) {
        // An empty name would insert the default font between every two characters.
        logger().warn(
            QStringLiteral("No font name given; CSS file %1 left as it was").arg(cssFilePath));
        return;
    }
    css.replace(name, defaultFontName, Qt::CaseSensitive);
    if (!rewriteFile(cssFilePath, css, encoding))
        logger().error(QStringLiteral("Could not create CSS file"));
}

void CSSUtils::setSelectedRule(QString* css, const QString& selector, const QString& declarations)
{
    if (!css)
        return;
    const QString rule = selector + QStringLiteral(" { ") + declarations + QStringLiteral(" }");
    const QRegularExpression expression(selector + QStringLiteral("[^}]+\\}"));
    QRegularExpressionMatchIterator matches = expression.globalMatch(*css);
    if (!matches.hasNext()) {
        css->append(rule + QLatin1Char('\n'));
        return;
    }
    // Built by hand: the declarations are plain text, not a replacement pattern.
    QString result;
    int copied = 0;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        result += css->midRef(copied, match.capturedStart() - copied);
        result += rule;
        copied = match.capturedEnd();
    }
    result += css->midRef(copied);
    *css = result;
}

QString CSSUtils::rebaseUrls(const QString& css, const QString& fromFolder, const QString& toFolder,
    const QString& bookFolder, QStringList* outside)
{
    const QString from = PathUtils::canonicalPath(QDir(fromFolder).absolutePath());
    const QString to = PathUtils::canonicalPath(QDir(toFolder).absolutePath());
    QString result = css;
    const QList<Url> found = urls(css);
    // From the end, so that the places of the url()s not yet replaced stay where they were.
    for (auto url = found.crbegin(); url != found.crend(); ++url) {
        const QString value = url->address.trimmed();
        if (value.isEmpty() || value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
            continue;
        const QString file = QFileUtils::localFileOfAddress(value, fromFolder);
        const QString inside
            = file.isEmpty() ? QString() : PathUtils::pathInsideFolder(bookFolder, file);
        if (inside.isNull()) {
            if (outside)
                outside->prepend(value);
            continue;
        }
        if (isRelative(value) && from == to)
            continue;
        const QString rebased = QFileUtils::toSafePercentEncodedPath(
            QDir(to).relativeFilePath(PathUtils::canonicalPath(inside)));
        result.replace(url->start, url->length, urlText(rebased));
    }
    return result;
}
