#ifndef STORIOLA_LAYOUT_WEBSTYLELINKS_H
#define STORIOLA_LAYOUT_WEBSTYLELINKS_H

#include "layout/StyleLinks.h"

#include <QWebElement>

namespace Velbin {

// The stylesheet links of a page loaded in a web view.
class WebStyleLinks : public StyleLinks
{
public:
    // Any element of the live document: the whole document is searched.
    explicit WebStyleLinks(const QWebElement& element);

    QStringList hrefs(const QString& attribute, const QString& value) const override;
    QString firstLinkHref() const override;
    void removeLinks(const QString& attribute, const QString& value) override;
    void deDuplicateLinks(
        const QString& attribute, const QString& value, const QString& href) override;

private:
    QWebElement m_root;
};

} // namespace Velbin

#endif
