#include <QWebView>

// A view made on the stack.
void viewOnStack()
{
    QWebView view;
    view.show();
}
