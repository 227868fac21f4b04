/*
 * Finds, removes and replaces link elements in the document that owns a given element. Every
 * search walks all link elements of the whole document in document order, not only those in the
 * head or under the given element. A link matches when it has the attribute and the attribute
 * equals the value exactly. deDuplicateLinks removes every match, then appends one new stylesheet
 * link to the first head element.
 */
#include "layout/DomStyleLinks.h"

#include <QDomDocument>
#include <QDomNodeList>

namespace Velbin {

namespace {
const QString LINK = QStringLiteral("link");
const QString HEAD = QStringLiteral("head");
const QString HREF = QStringLiteral("href");
} // namespace

// Only the owner document is kept; the element passed in is not.
DomStyleLinks::DomStyleLinks(const QDomElement& element)
    : m_document(element.ownerDocument())
{ }

QStringList DomStyleLinks::hrefs(const QString& attribute, const QString& value) const
{
    QStringList found;
    for (const QDomElement& link : links(attribute, value))
        found << link.attribute(HREF);
    return found;
}

// The first link of any kind in document order, whatever its rel; empty when there are none.
QString DomStyleLinks::firstLinkHref() const
{
    const QList<QDomElement> all = allLinks();
    return all.isEmpty() ? QString() : all.first().attribute(HREF);
}

void DomStyleLinks::removeLinks(const QString& attribute, const QString& value)
{
    // links returns a list copied out of the node list, so removing elements does not disturb the
    // iteration.
    for (QDomElement& link : links(attribute, value))
        link.parentNode().removeChild(link);
}

void DomStyleLinks::deDuplicateLinks(
    const QString& attribute, const QString& value, const QString& href)
{
    // With no head element the matches are still removed and no link is added.
    removeLinks(attribute, value);
    QDomElement head = m_document.elementsByTagName(HEAD).item(0).toElement();
    if (head.isNull())
        return;
    QDomElement link = m_document.createElement(LINK);
    link.setAttribute(attribute, value);
    link.setAttribute(HREF, href);
    link.setAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    link.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
    head.appendChild(link);
}

// An empty value matches links that carry the attribute with an empty value, never links without
// it.
QList<QDomElement> DomStyleLinks::links(const QString& attribute, const QString& value) const
{
    QList<QDomElement> found;
    for (const QDomElement& link : allLinks()) {
        if (link.hasAttribute(attribute) && link.attribute(attribute) == value)
            found << link;
    }
    return found;
}

QList<QDomElement> DomStyleLinks::allLinks() const
{
    QList<QDomElement> all;
    const QDomNodeList nodes = m_document.elementsByTagName(LINK);
    for (int i = 0; i < nodes.count(); ++i)
        all << nodes.item(i).toElement();
    return all;
}

} // namespace Velbin
