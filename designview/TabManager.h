#ifndef STORIOLA_DESIGNVIEW_TABMANAGER_H
#define STORIOLA_DESIGNVIEW_TABMANAGER_H

#include "foundation/BookEnums.h"

#include <QList>
#include <QObject>

class GenericTab;
class PluginWidget;
class QTabWidget;

namespace Velbin {
class Page;
}

// The design, HTML and preview tabs of the open book's current page. Loads the chosen page
// into the current tab and has the current tab save its edits before the page or the tab
// changes.
class TabManager : public QObject
{
    Q_OBJECT

public:
    enum TabIndex { DESIGN_TAB = 0, HTML_TAB = 1, PREVIEW_TAB = 2 };

    // The tab widget's pages 0, 1 and 2 host the design, HTML and preview tab; missing pages
    // are added.
    explicit TabManager(QTabWidget* tabWidget);
    ~TabManager() override;

    void setUpTab(Velbin::BookType type);
    bool isViewDirty();
    GenericTab* getCurrentTab() const;
    GenericTab* getTab(int index) const { return m_tabs.value(index); }
    int getCurrentTabIndex() const { return m_currentIndex; }
    Velbin::Page* getActivePage() const { return m_activePage; }
    QList<PluginWidget*> getPlugInWidgets();
    QList<PluginWidget*> getAllPlugInWidgets();
    void clear();

public slots:
    bool changePage(Velbin::Page* page, bool reloadCurrentPage = false);
    void saveAndReloadPage();
    void toggleHtmlView(bool show);
    void togglePreview(bool show);

signals:
    void nextPaneRequested();
    void previousPaneRequested();
    void tabsChanged();

protected slots:
    void tabSwitched(int newTabIndex);

private:
    void setCurrentTabIndex(int index);
    void toggleTab(int index, bool show);

    int m_currentIndex;
    Velbin::Page* m_activePage = nullptr;
    QList<GenericTab*> m_tabs;
    QTabWidget* m_tabWidget;
};

#endif
