#include "DesignFixture.h"

#include "foundation/QFileUtils.h"

DesignPage::DesignPage(const QString& title, Velbin::FixedLayoutBook* book, const QString& markup)
    : BookFixture::TestPage(title, book)
    , design(markup)
{
    QFileUtils::setContents(getHTMLPath(), markup);
}

namespace DesignFixture {

QString pageMarkup(const QString& body)
{
    return QStringLiteral("<html><head><title>p</title></head><body>%1</body></html>").arg(body);
}

} // namespace DesignFixture
