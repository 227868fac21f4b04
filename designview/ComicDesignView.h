#ifndef STORIOLA_DESIGNVIEW_COMICDESIGNVIEW_H
#define STORIOLA_DESIGNVIEW_COMICDESIGNVIEW_H

#include "designview/DesignView.h"

// Stand-in until the editor of this book kind is built: shows nothing and saves nothing.
class ComicDesignView : public DesignView
{
    Q_OBJECT

public:
    explicit ComicDesignView(QWidget* parent = nullptr);

    QFrame* getQFrame() override { return this; }
    void resetDesignView() override { }
    bool isViewDirty() override { return false; }
    void saveToModelNTS() override { }
    void updateViewNTS() override { }
    void setCurrentPage(Velbin::Page* page) override { m_page = page; }
    void updateJSLocale() override { }
    QString getPageSpecificCSS() override { return QString(); }
    QString getPageSpecificHTML() override { return QString(); }
    QStringList getAllCSS() override { return QStringList(); }
};

#endif
