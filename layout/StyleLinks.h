#ifndef STORIOLA_LAYOUT_STYLELINKS_H
#define STORIOLA_LAYOUT_STYLELINKS_H

#include <QString>
#include <QStringList>

namespace Velbin {

// The stylesheet links of one page document, as the page markup rules read and write them.
// The rules work the same on a page held as a DOM document and on a page loaded in a web
// view; each form of document has its own implementation.
class StyleLinks
{
public:
    virtual ~StyleLinks();

    // The hrefs of the link elements whose attribute has the value, in document order; an
    // empty text for a matching link without href.
    virtual QStringList hrefs(const QString& attribute, const QString& value) const = 0;
    // The href of the first link element of the document; empty when there is none.
    virtual QString firstLinkHref() const = 0;
    virtual void removeLinks(const QString& attribute, const QString& value) = 0;
    // Removes every matching link, then appends one new stylesheet link at the end of the
    // first head, carrying the attribute and the href.
    virtual void deDuplicateLinks(
        const QString& attribute, const QString& value, const QString& href)
        = 0;

    // The href of the last matching link; empty when there is none.
    QString getLinkHref(const QString& attribute, const QString& value) const;
};

} // namespace Velbin

#endif
