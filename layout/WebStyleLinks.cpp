/*
 * Reads and changes the link elements of a page loaded in a web view. Every search runs from the
 * document that the given element belongs to, so any element of it will do. A link matches when it
 * carries the attribute with exactly the value. deDuplicateLinks removes the matches itself before
 * QWebUtils::deDuplicateLinks gets the href.
 */
#include "layout/WebStyleLinks.h"

#include "foundation/QWebUtils.h"

#include <QWebElementCollection>

namespace Velbin {

namespace {
const QString HREF = QStringLiteral("href");

// Matches the attribute's value exactly, whatever characters it holds.
QList<QWebElement> matchingLinks(
    const QWebElement& root, const QString& attribute, const QString& value)
{
    QList<QWebElement> found;
    for (const QWebElement& link : root.findAll(QStringLiteral("link"))) {
        // hasAttribute is checked as well: a link without the attribute reads as an empty text,
        // which would match an empty value.
        if (link.hasAttribute(attribute) && link.attribute(attribute) == value)
            found << link;
    }
    return found;
}
} // namespace

WebStyleLinks::WebStyleLinks(const QWebElement& element)
    : m_root(element.document())
{ }

QStringList WebStyleLinks::hrefs(const QString& attribute, const QString& value) const
{
    QStringList found;
    for (const QWebElement& link : matchingLinks(m_root, attribute, value))
        found << link.attribute(HREF);
    return found;
}

QString WebStyleLinks::firstLinkHref() const
{
    const QWebElement link = m_root.findFirst(QStringLiteral("link"));
    return link.isNull() ? QString() : link.attribute(HREF);
}

void WebStyleLinks::removeLinks(const QString& attribute, const QString& value)
{
    for (QWebElement link : matchingLinks(m_root, attribute, value))
        link.removeFromDocument();
}

void WebStyleLinks::deDuplicateLinks(
    const QString& attribute, const QString& value, const QString& href)
{
    removeLinks(attribute, value);
    QWebUtils::deDuplicateLinks(m_root, attribute, value, href);
}

} // namespace Velbin
