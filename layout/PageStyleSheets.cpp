/*
 * Reads the stylesheets a saved page links, as plain text, and works out from them the background
 * image an element of the page gets, with no web engine. The constructor walks the document in
 * order and clears m_readable at anything only a real cascade could weigh (a style or base
 * element, an xml-stylesheet instruction, an unusual link); otherwise each linked sheet goes to
 * readSheet, which checks its place and size before readRules cuts it into selector and
 * declaration rules. backgroundImage then tests only the rules that bear on a background against
 * the element. A three-valued Match carries any doubt up, so a doubtful case yields an unsettled
 * answer rather than a guess.
 */
#include "layout/PageStyleSheets.h"

#include "foundation/CSSUtils.h"
#include "foundation/FileLimits.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFileInfo>
#include <QStringList>

WQ_DECLARE_LOGGER("FixedLayoutBook.Layout")

namespace Velbin {

namespace {

// Unknown means a selector part this reader cannot test; it spreads upwards, and any caller
// receiving it gives no settled answer.
enum class Match { No, Yes, Unknown };

// The index just past the string that starts at the quote, or -1 when it does not end.
int stringEnd(const QString& text, int quote)
{
    // Whatever quote opens the string also closes it; a backslash skips the next character. For
    // 'a\'b' at 0, index 3 is escaped, the close is at 5 and 6 is returned.
    const QChar mark = text.at(quote);
    for (int i = quote + 1; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\'))
            ++i;
        else if (text.at(i) == mark)
            return i + 1;
    }
    return -1;
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// The text without its comments; false when a comment or a string does not end.
bool withoutComments(const QString& text, QString* result)
{
    result->clear();
    result->reserve(text.size());
    int i = 0;
    while (i < text.size()) {
        if (isQuote(text.at(i))) {
            const int end = stringEnd(text, i);
            if (end < 0)
                return false;
            result->append(text.midRef(i, end - i));
            i = end;
        } else if (text.midRef(i, 2) == QLatin1String("/*")) {
            const int end = text.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                return false;
            result->append(QLatin1Char(' '));
            i = end + 2;
        } else {
            result->append(text.at(i));
            ++i;
        }
    }
    return true;
}

// The index of the brace that closes the block opened at open, or -1.
int blockEnd(const QString& text, int open)
{
    // Expects open to stand on '{', which makes depth 1; braces inside strings are not counted.
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isQuote(c)) {
            const int end = stringEnd(text, i);
            if (end < 0)
                return -1;
            // One before the string's end, because the loop's ++i then lands just past it.
            i = end - 1;
        } else if (c == QLatin1Char('{')) {
            ++depth;
        } else if (c == QLatin1Char('}') && --depth == 0) {
            return i;
        }
    }
    return -1;
}

// The text split at the separator where it stands outside strings, brackets and parentheses.
QStringList splitTopLevel(const QString& text, QChar separator)
{
    QStringList parts;
    // depth counts parentheses and brackets, so the ';' in "url(a;b)" does not split.
    int depth = 0;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isQuote(c)) {
            const int end = stringEnd(text, i);
            // An unclosed string stops the scan; everything from start becomes the last part.
            if (end < 0)
                break;
            i = end - 1;
        } else if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            ++depth;
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']')) {
            --depth;
        } else if (c == separator && depth == 0) {
            parts << text.mid(start, i - start);
            start = i + 1;
        }
    }
    // The last part is always added: empty text gives one empty part, and a trailing separator an
    // empty last part.
    parts << text.mid(start);
    return parts;
}

bool isNameCharacter(QChar c)
{
    // Characters above 127 count as name characters, as CSS identifiers allow them.
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')
        || c.unicode() > 127;
}

QString readName(const QString& text, int* at)
{
    // Advances *at past the name; the name is empty when *at does not stand on a name character.
    const int start = *at;
    while (*at < text.size() && isNameCharacter(text.at(*at)))
        ++*at;
    return text.mid(start, *at - start);
}

// Whether one compound selector (no combinators) matches the element; Unknown where a part of
// it cannot be tested here (attributes, pseudo-classes and pseudo-elements), unless a part
// that can be tested already fails.
Match matchCompound(const QString& compound, const QDomElement& element)
{
    bool unknownPart = false;
    bool fails = false;
    int at = 0;
    if (at < compound.size() && compound.at(at) == QLatin1Char('*')) {
        ++at;
    } else if (at < compound.size() && isNameCharacter(compound.at(at))) {
        // The type name is compared with tagName as it stands, case included.
        fails = readName(compound, &at) != element.tagName();
    }
    const QStringList classes = element.attribute(QStringLiteral("class"))
                                    .split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    while (at < compound.size()) {
        const QChar c = compound.at(at);
        if (c == QLatin1Char('#') || c == QLatin1Char('.')) {
            ++at;
            const QString name = readName(compound, &at);
            // A '#' or '.' with no name after it cannot be tested.
            if (name.isEmpty())
                return Match::Unknown;
            if (c == QLatin1Char('#'))
                fails = fails || element.attribute(QStringLiteral("id")) != name;
            else
                fails = fails || !classes.contains(name);
        } else if (c == QLatin1Char('[')) {
            const int close = compound.indexOf(QLatin1Char(']'), at);
            if (close < 0)
                return Match::Unknown;
            // An attribute test is stepped over but makes the result Unknown, unless a testable
            // part already fails.
            unknownPart = true;
            at = close + 1;
        } else if (c == QLatin1Char(':')) {
            while (at < compound.size() && compound.at(at) == QLatin1Char(':'))
                ++at;
            if (readName(compound, &at).isEmpty())
                return Match::Unknown;
            if (at < compound.size() && compound.at(at) == QLatin1Char('(')) {
                const int close = compound.indexOf(QLatin1Char(')'), at);
                if (close < 0)
                    return Match::Unknown;
                at = close + 1;
            }
            unknownPart = true;
        } else {
            // Any other character (a namespace bar, a stray '*') cannot be tested.
            return Match::Unknown;
        }
    }
    // A failing part wins over an unknown one: "div.a[x]" on a span is No.
    if (fails)
        return Match::No;
    return unknownPart ? Match::Unknown : Match::Yes;
}

// Whether the selector matches the element. Only its last compound (its subject) is tested:
// when that matches and the selector also names ancestors or siblings, the answer is Unknown.
Match matchSelector(const QString& selector, const QDomElement& element)
{
    const QString text = selector.trimmed();
    // Escapes are not worked out, so a selector that has one is never judged.
    if (text.isEmpty() || text.contains(QLatin1Char('\\')))
        return Match::Unknown;
    // The subject starts after the last whitespace or combinator outside brackets: for "ul >
    // li.item" it is "li.item".
    int depth = 0;
    int subject = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']'))
            --depth;
        else if (depth == 0
            && (c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('+')
                || c == QLatin1Char('~')))
            subject = i + 1;
    }
    const Match match = matchCompound(text.mid(subject), element);
    // No stays No, since the element fails whatever its ancestors are; Yes with ancestors untested
    // becomes Unknown.
    return match == Match::Yes && subject > 0 ? Match::Unknown : match;
}

struct Declaration
{
    QString name;
    QString value;
};

// The declarations of a rule that bear on its background image.
QList<Declaration> backgroundDeclarations(const QString& declarations)
{
    // Names are lowercased; only the shorthand and background-image are kept, with their values
    // trimmed.
    QList<Declaration> found;
    for (const QString& part : splitTopLevel(declarations, QLatin1Char(';'))) {
        const int colon = part.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString name = part.left(colon).trimmed().toLower();
        if (name == QLatin1String("background") || name == QLatin1String("background-image"))
            found << Declaration { name, part.mid(colon + 1).trimmed() };
    }
    return found;
}

} // namespace

PageStyleSheets::PageStyleSheets(
    const QDomDocument& document, const QString& pagePath, const QString& bookFolder)
    : m_bookFolder(bookFolder)
{
    // An absolute file URL for the page, so relative hrefs resolve against the page's folder.
    const QUrl page = QUrl::fromLocalFile(QFileInfo(pagePath).absoluteFilePath());
    // A work list seeded with the document; the walk stops as soon as m_readable is false.
    QList<QDomNode> pending { document };
    while (m_readable && !pending.isEmpty()) {
        const QDomNode node = pending.takeFirst();
        if (node.isProcessingInstruction()
            && node.toProcessingInstruction().target() == QLatin1String("xml-stylesheet")) {
            m_readable = false;
            break;
        }
        // Children are prepended last first, so they are taken in document order, depth first.
        for (QDomNode child = node.lastChild(); !child.isNull(); child = child.previousSibling())
            pending.prepend(child);
        if (!node.isElement())
            continue;
        const QDomElement element = node.toElement();
        const QString name = element.tagName();
        // A style element's rules, or a base element's change to how links resolve, are not
        // handled here.
        if (name == QLatin1String("style") || name == QLatin1String("base")) {
            m_readable = false;
        } else if (name == QLatin1String("link")) {
            const QStringList rel = element.attribute(QStringLiteral("rel"))
                                        .toLower()
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!rel.contains(QLatin1String("stylesheet")))
                continue;
            const QString type = element.attribute(QStringLiteral("type")).trimmed().toLower();
            const QString media = element.attribute(QStringLiteral("media")).trimmed().toLower();
            const QString href = element.attribute(QStringLiteral("href")).trimmed();
            // An alternate, non-CSS, media-limited, disabled or empty link is a sheet whose effect
            // cannot be settled here.
            if (rel.contains(QLatin1String("alternate"))
                || (!type.isEmpty() && type != QLatin1String("text/css"))
                || (!media.isEmpty() && media != QLatin1String("all")
                    && media != QLatin1String("screen"))
                || element.hasAttribute(QStringLiteral("disabled")) || href.isEmpty()) {
                m_readable = false;
            } else {
                readSheet(page.resolved(QUrl(href)));
            }
        }
    }
    if (!m_readable)
        logger().debug(
            QStringLiteral("The stylesheets of %1 are left to the web engine").arg(pagePath));
}

bool PageStyleSheets::isReadable() const
{
    return m_readable;
}

void PageStyleSheets::readSheet(const QUrl& url)
{
    // A sheet that is not a local file cannot be read here.
    if (!url.isLocalFile()) {
        m_readable = false;
        return;
    }
    const QString path = url.toLocalFile();
    // A web page of the program loads only existing CSS files: any other link adds no rules.
    if (!QFileInfo(path).isFile() || !QFileUtils::isCssSuffix(QFileInfo(path).suffix()))
        return;
    // Nor is a sheet read here that is larger than a stylesheet may be (FileLimits): the
    // engine is refused it too, and tells the author.
    if (PathUtils::pathInsideFolder(m_bookFolder, path).isNull()
        || QFileInfo(path).size() > FileLimits::PAGE_BYTES) {
        m_readable = false;
        return;
    }
    // The sheet's own URL goes with its rules, for resolving the addresses in them.
    readRules(QFileUtils::getStyleSheetContents(path), url);
}

void PageStyleSheets::readRules(const QString& text, const QUrl& sheet)
{
    QString css;
    // An unclosed comment or string leaves the sheet unreadable.
    if (!withoutComments(text, &css)) {
        m_readable = false;
        return;
    }
    int at = 0;
    while (m_readable && at < css.size()) {
        if (css.at(at).isSpace()) {
            ++at;
            continue;
        }
        const int open = css.indexOf(QLatin1Char('{'), at);
        const int semicolon = css.indexOf(QLatin1Char(';'), at);
        if (css.at(at) == QLatin1Char('@')) {
            int nameEnd = at + 1;
            const QString keyword = readName(css, &nameEnd).toLower();
            // A semicolon before any brace makes this a statement at-rule, such as "@charset ...;"
            // or "@import ...;".
            if (semicolon >= 0 && (open < 0 || semicolon < open)) {
                // Statements: a character set says nothing here; an import or a namespace
                // changes what rules there are and what they match.
                if (keyword != QLatin1String("charset"))
                    m_readable = false;
                at = semicolon + 1;
                continue;
            }
            // A block at-rule whose block does not close ends the reading.
            const int close = open < 0 ? -1 : blockEnd(css, open);
            if (close < 0) {
                m_readable = false;
                return;
            }
            // Rules under conditions (media, supports) may bear on a background.
            if (keyword != QLatin1String("font-face") && keyword != QLatin1String("page")
                && !keyword.endsWith(QLatin1String("keyframes"))
                && css.midRef(open, close - open)
                       .contains(QLatin1String("background"), Qt::CaseInsensitive)) {
                m_readable = false;
            }
            at = close + 1;
            continue;
        }
        const int close = open < 0 ? -1 : blockEnd(css, open);
        // A '}' before the selector's brace is a stray close, so the rules can no longer be
        // trusted.
        if (close < 0 || css.midRef(at, open - at).contains(QLatin1Char('}'))) {
            m_readable = false;
            return;
        }
        // Selectors and the text between the braces, kept apart for matching later.
        m_rules << Rule { css.mid(at, open - at), css.mid(open + 1, close - open - 1), sheet };
        at = close + 1;
    }
}

QString PageStyleSheets::backgroundImage(const QDomElement& element, bool* settled) const
{
    *settled = false;
    // A null element, with the sheets readable, settles as "none".
    if (m_readable && element.isNull()) {
        *settled = true;
        return QStringLiteral("none");
    }
    // An inline style mentioning a background overrides the sheets in ways not worked out here.
    if (!m_readable
        || element.attribute(QStringLiteral("style"))
               .contains(QLatin1String("background"), Qt::CaseInsensitive)) {
        return QString();
    }
    const Rule* matching = nullptr;
    QList<Declaration> declarations;
    // Rules with no background declaration are skipped before any selector is tested, so their
    // selectors never cause Unknown.
    for (const Rule& rule : m_rules) {
        const QList<Declaration> found = backgroundDeclarations(rule.declarations);
        if (found.isEmpty())
            continue;
        bool matches = false;
        for (const QString& selector : splitTopLevel(rule.selectors, QLatin1Char(','))) {
            const Match match = matchSelector(selector, element);
            // One untestable selector in a bearing rule unsettles the whole answer, even if
            // another selector of it matched.
            if (match == Match::Unknown)
                return QString();
            matches = matches || match == Match::Yes;
        }
        if (!matches)
            continue;
        // Two rules: only the cascade can tell which one wins.
        if (matching)
            return QString();
        matching = &rule;
        declarations = found;
    }
    // No bearing rule matched: with none of these rules applying, the image is "none".
    if (!matching) {
        *settled = true;
        return QStringLiteral("none");
    }
    // One plain background-image declaration, and nothing but url() or none in it.
    if (declarations.size() != 1 || declarations.first().name != QLatin1String("background-image"))
        return QString();
    QString value = declarations.first().value;
    // "url(a.png) !important" becomes "url(a.png)"; the flag does not change the address.
    if (value.endsWith(QLatin1String("!important"), Qt::CaseInsensitive))
        value = value.left(value.size() - int(qstrlen("!important"))).trimmed();
    if (value.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
        *settled = true;
        return QStringLiteral("none");
    }
    const QList<CSSUtils::Url> urls = CSSUtils::urls(value);
    // The value must be exactly one url() spanning all of it with a non-blank address; anything
    // else is unsettled.
    if (urls.size() != 1 || urls.first().start != 0 || urls.first().length != value.size()
        || urls.first().address.trimmed().isEmpty())
        return QString();
    // The address is resolved against the sheet holding the rule, not against the page.
    const QUrl resolved = matching->sheet.resolved(QUrl(urls.first().address.trimmed()));
    if (!resolved.isLocalFile())
        return QString();
    *settled = true;
    return CSSUtils::urlText(QString::fromLatin1(resolved.toEncoded()));
}

} // namespace Velbin
