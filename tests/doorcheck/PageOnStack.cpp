#include <QWebFrame>
#include <QWebPage>

// A page made on the stack.
QString pageOnStack()
{
    QWebPage page;
    return page.mainFrame()->toHtml();
}
