#include <QWebFrame>

// A document handed to a frame through a pointer of any name.
void frameByAnotherName(QWebFrame* shown)
{
    shown->setHtml(QStringLiteral("<p>given</p>"));
}
