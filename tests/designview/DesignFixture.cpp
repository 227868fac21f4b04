#include "DesignFixture.h"

#include "foundation/QFileUtils.h"
#include "foundation/QWebUtils.h"

#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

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
    QWebPage page;
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.mainFrame()->setHtml(design);
    Velbin::QWebUtils::removePageScripts(page.mainFrame()->documentElement());
    return page.mainFrame()->toHtml();
}

namespace DesignFixture {

QString pageMarkup(const QString& body)
{
    return QStringLiteral("<html><head><title>p</title></head><body>%1</body></html>").arg(body);
}

} // namespace DesignFixture
