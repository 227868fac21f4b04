#include <QUrl>
#include <QWebView>

// A view told to load an address itself.
void viewLoads(QWebView* view)
{
    view->load(QUrl(QStringLiteral("file:///page.xhtml")));
}
