#ifndef STORIOLA_DESIGNVIEW_MANGAVIEWUTILS_H
#define STORIOLA_DESIGNVIEW_MANGAVIEWUTILS_H

#include <QString>

class QWebView;

namespace Velbin {
class Page;
}

// Stand-in until the manga pages are built: no template, and nothing is loaded.
class MangaViewUtils
{
public:
    static QString getDesignHtmlEmbeddedAsFrame(const QString& templatePath);
    static void loadPageToView(Velbin::Page* page, QWebView* view);
};

#endif
