#include "foundation/QDomUtils.h"

#include "foundation/Logger.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNodeList>
#include <QList>

WQ_DECLARE_LOGGER("QDomUtils")

namespace {

const QString BODY_OPEN = QStringLiteral("<body");
const QString BODY_CLOSE = QStringLiteral("</body>");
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

QString normalisedBody(const QString& markup)
{
    const QString body = bodyPart(markup).simplified();
    QString result;
    result.reserve(body.size());
    int pos = 0;
    while (pos < body.size()) {
        const int open = body.indexOf(QLatin1Char('<'), pos);
        if (open < 0) {
            result += body.midRef(pos);
            break;
        }
        result += body.midRef(pos, open - pos);
        const int close = tagEnd(body, open);
        result += withoutTagMarkers(body.mid(open, close + 1 - open));
        pos = close + 1;
    }
    return result;
}

// Parse errors are ignored on purpose: the elements read before the first error still count.
QList<QDomElement> linkElements(const QString& markup)
{
    QDomDocument document;
    document.setContent(markup, false);
    QList<QDomElement> links;
    const QDomNodeList nodes = document.elementsByTagName(QStringLiteral("link"));
    for (int i = 0; i < nodes.count(); ++i)
        links << nodes.at(i).toElement();
    return links;
}

bool attributeNamesMatch(const QDomElement& modelLink, const QDomElement& viewLink)
{
    const QDomNamedNodeMap modelAttributes = modelLink.attributes();
    const QDomNamedNodeMap viewAttributes = viewLink.attributes();
    if (modelAttributes.count() != viewAttributes.count())
        return false;
    for (int i = 0; i < viewAttributes.count(); ++i) {
        const QString name = viewAttributes.item(i).nodeName();
        if (!modelAttributes.contains(name)) {
            logger().debug(QStringLiteral("Failed matching attribute %1").arg(name));
            return false;
        }
        logger().debug(QStringLiteral("Matched attribute %1").arg(name));
    }
    return true;
}

bool hasMatchingLink(const QDomElement& link, const QList<QDomElement>& candidates)
{
    for (const QDomElement& candidate : candidates) {
        if (attributeNamesMatch(link, candidate))
            return true;
    }
    return false;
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
    if (normalisedBody(first) != normalisedBody(second)) {
        logger().debug(QStringLiteral("HTML content not same"));
        return false;
    }
    logger().debug(QStringLiteral("HTML content same"));
    const QList<QDomElement> viewLinks = linkElements(second);
    for (const QDomElement& link : linkElements(first)) {
        if (!hasMatchingLink(link, viewLinks)) {
            logger().debug(QStringLiteral("Failed to find view link tag in model"));
            return false;
        }
        logger().debug(QStringLiteral("A link tag matched in model and view"));
    }
    return true;
}
