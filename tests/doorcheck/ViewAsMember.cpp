#include <QWebView>

namespace {
struct Holder
{
    QWebView view;
};
} // namespace

// A view made as a member of another object.
QWidget* viewAsMember()
{
    return &(new Holder)->view;
}
