#ifndef STORIOLA_DESIGNVIEW_MANGAVIEWUTILS_H
#define STORIOLA_DESIGNVIEW_MANGAVIEWUTILS_H

#include "foundation/BookEnums.h"

#include <QString>
#include <functional>

class QWebView;

namespace Velbin {
class Page;
}

// Fills the manga template pages with the device size and shows a page, or the page with its
// partner as a two-page spread, in a web view that has loaded one of them.
class MangaViewUtils
{
public:
    // What the main window tells about its view orientation: the current one, and a refresh of
    // the pages shown for a given one. Until it installs its own, the view is in portrait and
    // a refresh does nothing.
    struct ViewOrientationHooks
    {
        std::function<Velbin::BookOrientation()> current;
        std::function<void(Velbin::BookOrientation)> update;
    };
    // Returns the previous hooks.
    static ViewOrientationHooks setViewOrientationHooks(const ViewOrientationHooks& hooks);
    static Velbin::BookOrientation viewOrientation();
    static void updateViewOrientation(Velbin::BookOrientation orientation);

    // The template's text with the device size of a manga book in the view orientation and
    // the device border filled in.
    static QString getDesignHtmlEmbeddedAsFrame(const QString& templatePath);
    // Has the template page show the page (and its partner) as it is held, saved or not;
    // nothing is written. Nothing for a null page.
    static void loadPageToView(Velbin::Page* page, QWebView* view);
    // The page file's address as a double-quoted script string that nothing in the path can end.
    static QString scriptUrl(const QString& path);
};

#endif
