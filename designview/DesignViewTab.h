#ifndef STORIOLA_DESIGNVIEW_DESIGNVIEWTAB_H
#define STORIOLA_DESIGNVIEW_DESIGNVIEWTAB_H

#include "designview/GenericTab.h"

class DesignView;

// The tab of the page editor of the book's kind.
class DesignViewTab : public GenericTab
{
    Q_OBJECT

public:
    explicit DesignViewTab(QWidget* container);
    ~DesignViewTab() override;

    void setUpTab(Velbin::BookType type) override;
    void loadContentFromPage(Velbin::Page* page) override;
    void saveContentToPage(Velbin::Page* page) override;
    void saveAndReloadPage(Velbin::Page* page) override;
    void clearUI() override;
    QList<PluginWidget*> getPlugInWidgets() override;
    // Whether the view holds edits that are not in its page.
    bool isViewDirty() override;

    DesignView* getDesignView() const { return m_designView; }
    // Puts a view in place of the one the factory makes; the tab owns it.
    void setDesignView(DesignView* view);

private:
    DesignView* m_designView = nullptr;
};

#endif
