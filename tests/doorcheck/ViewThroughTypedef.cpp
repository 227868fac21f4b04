#include <QWebView>

// A view made through a type of another name.
using Browser = QWebView;

QWidget* viewThroughTypedef()
{
    return new Browser;
}
