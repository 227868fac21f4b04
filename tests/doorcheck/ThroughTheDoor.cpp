#include "foundation/EngineMarkup.h"
#include "foundation/EnginePage.h"
#include "foundation/EngineView.h"

#include <QWebFrame>

// What passes: the door's view and pages, a view of a class of its own built on it, and
// documents handed over through the door.
namespace {
class OwnView : public EngineView
{
public:
    OwnView()
        : EngineView(nullptr, new EnginePage)
    { }
};
} // namespace

EngineView* throughTheDoor(QWidget* parent)
{
    auto* view = new EngineView(parent);
    view->setPage(new EnginePage(view));
    view->setDocument(EngineMarkup::empty());
    EnginePage::setDocument(view->page()->mainFrame(), EngineMarkup::empty());
    return view;
}

EngineView* ownView()
{
    return new OwnView;
}
