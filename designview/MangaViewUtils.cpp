#include "designview/MangaViewUtils.h"

QString MangaViewUtils::getDesignHtmlEmbeddedAsFrame(const QString& templatePath)
{
    Q_UNUSED(templatePath)
    return QString();
}

void MangaViewUtils::loadPageToView(Velbin::Page* page, QWebView* view)
{
    Q_UNUSED(page)
    Q_UNUSED(view)
}
