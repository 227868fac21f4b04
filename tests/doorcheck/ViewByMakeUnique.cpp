#include <QWebView>

#include <memory>

// A view made by make_unique.
std::unique_ptr<QWebView> viewByMakeUnique()
{
    return std::make_unique<QWebView>();
}
