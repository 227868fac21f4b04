#include "designview/ComicDesignView.h"

ComicDesignView::ComicDesignView(QWidget* parent)
    : DesignView(parent)
{ }
