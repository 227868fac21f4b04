#include "foundation/QDomUtils.h"

#include "foundation/Logger.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

WQ_DECLARE_LOGGER("QDomUtils")

namespace {

const QString BODY_OPEN = QStringLiteral("<body");
const QString BODY_CLOSE = QStringLiteral("</body>");
const QString HEAD_CLOSE = QStringLiteral("</head>");
const QString COMMENT_OPEN = QStringLiteral("<!--");
const QString COMMENT_CLOSE = QStringLiteral("-->");

// From "<body" up to and including the last "</body>"; a text without a body element is
// compared whole.
QString bodyPart(const QString& markup)
{
    const int start = markup.indexOf(BODY_OPEN, 0, Qt::CaseSensitive);
    const int end = markup.lastIndexOf(BODY_CLOSE, -1, Qt::CaseInsensitive);
    if (start < 0 || end < start)
        return markup;
    return markup.mid(start, end + BODY_CLOSE.size() - start);
}

// From "<head" up to and including "</head>", or up to the body when the head is not
// closed; empty without a head element before the body.
QString headPart(const QString& markup)
{
    static const QRegularExpression headOpen(
        QStringLiteral("<head[\\s/>]"), QRegularExpression::CaseInsensitiveOption);
    const int body = markup.indexOf(BODY_OPEN, 0, Qt::CaseSensitive);
    const QRegularExpressionMatch match = headOpen.match(markup);
    if (!match.hasMatch() || (body >= 0 && match.capturedStart() > body))
        return QString();
    const int start = match.capturedStart();
    const int limit = body >= 0 ? body : markup.size();
    const int close = markup.indexOf(HEAD_CLOSE, start, Qt::CaseInsensitive);
    const int end = close >= 0 && close < limit ? close + HEAD_CLOSE.size() : limit;
    return markup.mid(start, end - start);
}

// White space collapsed to one blank, as a page shows it.
QString collapsed(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return QString(text).replace(blanks, QStringLiteral(" "));
}

// The text with its character references resolved: the numeric ones, those of XML and the
// non-breaking space that the web engine writes; any other is kept as written.
QString resolvedReferences(const QString& text)
{
    static const QRegularExpression reference(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|amp|lt|gt|quot|apos|nbsp);"));
    static const QHash<QString, QString> named { { QStringLiteral("amp"), QStringLiteral("&") },
        { QStringLiteral("lt"), QStringLiteral("<") },
        { QStringLiteral("gt"), QStringLiteral(">") },
        { QStringLiteral("quot"), QStringLiteral("\"") },
        { QStringLiteral("apos"), QStringLiteral("'") },
        { QStringLiteral("nbsp"), QString(QChar(0xa0)) } };
    QString result;
    int copied = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        QString character = named.value(name);
        if (name.startsWith(QLatin1Char('#'))) {
            const bool hex = name.size() > 1 && name.at(1).toLower() == QLatin1Char('x');
            const char32_t code = name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10);
            character = QString::fromUcs4(&code, 1);
        }
        result += text.midRef(copied, match.capturedStart() - copied) + character;
        copied = match.capturedEnd();
    }
    return result + text.midRef(copied);
}

// A character reference for every character that markup gives a meaning, so that a text
// written this way cannot be read as another.
QString escaped(const QString& text)
{
    return QString(text)
        .replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

bool isVoidElement(const QString& name)
{
    static const QStringList names { QStringLiteral("area"), QStringLiteral("base"),
        QStringLiteral("br"), QStringLiteral("col"), QStringLiteral("embed"), QStringLiteral("hr"),
        QStringLiteral("img"), QStringLiteral("input"), QStringLiteral("link"),
        QStringLiteral("meta"), QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("track"), QStringLiteral("wbr") };
    return names.contains(name);
}

bool endsName(QChar c)
{
    return c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('/') || c == QLatin1Char('=');
}

int skipSpaces(const QString& text, int at)
{
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    return at;
}

// The tag whose "<" and name start at the index, written in one form: its attributes in name
// order, each value resolved and quoted alike, an empty element closed as a page reads it (a
// self-closed element that may hold content gets its end tag, one that may not gets none).
// Returns the index after the tag.
int readStartTag(const QString& text, int open, QString* out)
{
    int i = open + 1;
    const int nameStart = i;
    while (i < text.size() && !endsName(text.at(i)))
        ++i;
    const QString name = text.mid(nameStart, i - nameStart);
    QStringList attributes;
    bool selfClosed = false;
    while (i < text.size()) {
        i = skipSpaces(text, i);
        if (i >= text.size())
            break;
        const QChar c = text.at(i);
        if (c == QLatin1Char('>')) {
            ++i;
            break;
        }
        if (c == QLatin1Char('/')) {
            selfClosed = true;
            ++i;
            continue;
        }
        selfClosed = false;
        const int attributeStart = i;
        while (i < text.size() && !endsName(text.at(i)))
            ++i;
        if (i == attributeStart)
            ++i; // a stray "=": kept as a name of its own
        const QString attribute = text.mid(attributeStart, i - attributeStart);
        QString value;
        const int equals = skipSpaces(text, i);
        if (equals < text.size() && text.at(equals) == QLatin1Char('=')) {
            i = skipSpaces(text, equals + 1);
            if (i < text.size()
                && (text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\''))) {
                const int close = text.indexOf(text.at(i), i + 1);
                const int end = close < 0 ? text.size() : close;
                value = text.mid(i + 1, end - i - 1);
                i = end + 1;
            } else {
                const int valueStart = i;
                while (i < text.size() && !text.at(i).isSpace() && text.at(i) != QLatin1Char('>'))
                    ++i;
                value = text.mid(valueStart, i - valueStart);
            }
        }
        attributes << attribute + QStringLiteral("=\"")
                + escaped(collapsed(resolvedReferences(value))) + QLatin1Char('"');
    }
    attributes.sort();
    *out += QLatin1Char('<') + name;
    for (const QString& attribute : qAsConst(attributes))
        *out += QLatin1Char(' ') + attribute;
    *out += QLatin1Char('>');
    if (selfClosed && !isVoidElement(name))
        *out += QStringLiteral("</") + name + QLatin1Char('>');
    return i;
}

// The markup written in one form, so that two texts of the same document come out the same
// and two different documents differ: the layout of white space, the quotes around attribute
// values, their order, the way characters are written and the way empty elements are closed
// do not count; every character of the text, of an attribute's value and of a name does.
QString normalised(const QString& part)
{
    QString result;
    result.reserve(part.size());
    int i = 0;
    while (i < part.size()) {
        const int open = part.indexOf(QLatin1Char('<'), i);
        const int textEnd = open < 0 ? part.size() : open;
        if (textEnd > i)
            result += escaped(collapsed(resolvedReferences(part.mid(i, textEnd - i))));
        if (open < 0)
            break;
        const QChar next = open + 1 < part.size() ? part.at(open + 1) : QChar();
        if (part.midRef(open, COMMENT_OPEN.size()) == COMMENT_OPEN) {
            const int close = part.indexOf(COMMENT_CLOSE, open + COMMENT_OPEN.size());
            const int end = close < 0 ? part.size() : close;
            result += COMMENT_OPEN
                + collapsed(part.mid(open + COMMENT_OPEN.size(), end - open - COMMENT_OPEN.size()))
                + COMMENT_CLOSE;
            i = close < 0 ? part.size() : close + COMMENT_CLOSE.size();
        } else if (next == QLatin1Char('!') || next == QLatin1Char('?')) {
            // A declaration or processing instruction is no content of the page.
            const int close = part.indexOf(QLatin1Char('>'), open);
            i = close < 0 ? part.size() : close + 1;
        } else if (next == QLatin1Char('/')) {
            int end = open + 2;
            while (end < part.size() && !endsName(part.at(end)))
                ++end;
            const QString name = part.mid(open + 2, end - open - 2);
            if (!isVoidElement(name))
                result += QStringLiteral("</") + name + QLatin1Char('>');
            const int close = part.indexOf(QLatin1Char('>'), end);
            i = close < 0 ? part.size() : close + 1;
        } else if (next.isLetter()) {
            i = readStartTag(part, open, &result);
        } else {
            result += escaped(QStringLiteral("<"));
            i = open + 1;
        }
    }
    return result;
}

} // namespace

QDomElement QDomUtils::getElementbyId(const QDomDocument& document, const QString& id)
{
    for (QDomElement element = document.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        const QDomElement found = getInternalElementbyId(element, id);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

QDomElement QDomUtils::getInternalElementbyId(const QDomElement& element, const QString& id)
{
    const QString idAttribute = QStringLiteral("id");
    if (element.hasAttribute(idAttribute) && element.attribute(idAttribute) == id)
        return element;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QDomElement found = getInternalElementbyId(child, id);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

QDomElement QDomUtils::elementByAttr(
    const QDomElement& parent, const QString& attribute, const QString& value)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.attribute(attribute) == value)
            return child;
    }
    return QDomElement();
}

void QDomUtils::addScriptTag(QDomDocument& document, QDomNode& parent, const QString& source)
{
    QDomElement script = document.createElement(QStringLiteral("script"));
    script.setAttribute(QStringLiteral("type"), QStringLiteral("text/javascript"));
    script.setAttribute(QStringLiteral("src"), source);
    script.appendChild(document.createTextNode(QStringLiteral(" ")));
    parent.appendChild(script);
}

bool QDomUtils::isHTMLEqual(const QString& first, const QString& second)
{
    if (normalised(bodyPart(first)) != normalised(bodyPart(second))) {
        logger().debug(QStringLiteral("HTML content not same"));
        return false;
    }
    // The title, the stylesheet links and the rest of the head are part of the page too.
    if (normalised(headPart(first)) != normalised(headPart(second))) {
        logger().debug(QStringLiteral("HTML head not same"));
        return false;
    }
    logger().debug(QStringLiteral("HTML content same"));
    return true;
}
