#include "DesignFixture.h"

#include "foundation/PageLoader.h"
#include "foundation/QFileUtils.h"

DesignPage::DesignPage(const QString& title, Velbin::FixedLayoutBook* book, const QString& markup)
    : BookFixture::TestPage(title, book)
    , design(markup)
{
    QFileUtils::setContents(getHTMLPath(), markup, book->getBookFolder());
}

QString DesignPage::getDesignHTML()
{
    if (design.isEmpty())
        return QString();
    // Made XHTML as a page's design is; the view shows it as every page is shown.
    return Velbin::PageLoader::toXhtml(design);
}

namespace DesignFixture {

QString pageMarkup(const QString& body)
{
    return QStringLiteral("<html><head><title>p</title></head><body>%1</body></html>").arg(body);
}

} // namespace DesignFixture
