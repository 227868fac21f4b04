#include "designview/KidsBookDesignView.h"

KidsBookDesignView::KidsBookDesignView(QWidget* parent)
    : DesignView(parent)
{ }
