#include "foundation/QDomUtils.h"

#include "foundation/Logger.h"

#include <QDomDocument>
#include <QDomElement>
#include <QRegularExpression>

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

// Index of the character that ends the tag opened at `open`: its ">" outside quoted
// attribute values, or the end of a comment; the last index when the tag is not closed.
int tagEnd(const QString& text, int open)
{
    if (text.midRef(open, COMMENT_OPEN.size()) == COMMENT_OPEN) {
        const int close = text.indexOf(COMMENT_CLOSE, open + COMMENT_OPEN.size());
        return close < 0 ? text.size() - 1 : close + COMMENT_CLOSE.size() - 1;
    }
    QChar quote;
    for (int i = open + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i;
        }
    }
    return text.size() - 1;
}

// Closing and self-closing markers and the quoting of attribute values do not count as a
// change of the page; the same characters in the text of the page do.
QString withoutTagMarkers(QString tag)
{
    tag.remove(QLatin1Char('/'));
    tag.remove(QLatin1Char('"'));
    tag.remove(QStringLiteral("&quot;"));
    tag.remove(QLatin1Char('\''));
    return tag;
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

QString normalised(const QString& part)
{
    const QString text = part.simplified();
    QString result;
    result.reserve(text.size());
    int pos = 0;
    while (pos < text.size()) {
        const int open = text.indexOf(QLatin1Char('<'), pos);
        if (open < 0) {
            result += text.midRef(pos);
            break;
        }
        result += text.midRef(pos, open - pos);
        const int close = tagEnd(text, open);
        result += withoutTagMarkers(text.mid(open, close + 1 - open));
        pos = close + 1;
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
