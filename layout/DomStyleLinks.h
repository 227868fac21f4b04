#ifndef STORIOLA_LAYOUT_DOMSTYLELINKS_H
#define STORIOLA_LAYOUT_DOMSTYLELINKS_H

#include "layout/StyleLinks.h"

#include <QDomElement>
#include <QList>

namespace Velbin {

// The stylesheet links of a page held as a DOM document (parsed without namespaces).
class DomStyleLinks : public StyleLinks
{
public:
    // Any element of the document: the whole document is searched.
    explicit DomStyleLinks(const QDomElement& element);

    QStringList hrefs(const QString& attribute, const QString& value) const override;
    QString firstLinkHref() const override;
    void removeLinks(const QString& attribute, const QString& value) override;
    void deDuplicateLinks(
        const QString& attribute, const QString& value, const QString& href) override;

private:
    QList<QDomElement> links(const QString& attribute, const QString& value) const;
    QList<QDomElement> allLinks() const;

    QDomDocument m_document;
};

} // namespace Velbin

#endif
