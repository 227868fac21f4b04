#include "foundation/EngineView.h"

// A page given to the door's view past its own setPage, as the view it derives from.
void pagePastTheView(EngineView* view, QWebPage* page)
{
    static_cast<QWebView*>(view)->setPage(page);
}
