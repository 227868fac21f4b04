#include "foundation/EnginePage.h"

#include <QWebView>

// A file that names EnginePage, and makes a view of its own beside it all the same.
QWebView* namesEnginePage()
{
    auto* view = new QWebView;
    view->setPage(new EnginePage(view));
    return view;
}
