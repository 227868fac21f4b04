#include "designview/MangaDesignView.h"

MangaDesignView::MangaDesignView(QWidget* parent)
    : DesignView(parent)
{ }
