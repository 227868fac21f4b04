#include <QGraphicsWebView>

// A view of the graphics scene, which makes a page of its own too.
QGraphicsWebView* graphicsView()
{
    return new QGraphicsWebView;
}
