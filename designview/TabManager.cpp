/*
 * Keeps one GenericTab per page of a QTabWidget: design, HTML and preview at indices 0 to 2.
 * m_currentIndex names the current tab and m_activePage the page shown. Both changePage and
 * tabSwitched have the old tab save into m_activePage before the new state is loaded. toggleTab
 * removes and reinserts the HTML and preview pages and records this in each tab's m_tabVisible,
 * which setCurrentTabIndex consults.
 */
#include "designview/TabManager.h"

#include "designview/DesignViewTab.h"
#include "designview/HTMLViewTab.h"
#include "designview/PreviewTab.h"
#include "foundation/Logger.h"

#include <QCoreApplication>
#include <QIcon>
#include <QTabWidget>

WQ_DECLARE_LOGGER("TabManager")

TabManager::TabManager(QTabWidget* tabWidget)
    : m_currentIndex(-1)
    , m_tabWidget(tabWidget)
{
    m_tabWidget->setVisible(true);
    // A tab widget without the three pages (a book opened without the main window's pages)
    // gets them, so that every tab has its page.
    const char* const labels[] = { QT_TRANSLATE_NOOP("MainWindow", "Design"),
        QT_TRANSLATE_NOOP("MainWindow", "HTML"), QT_TRANSLATE_NOOP("MainWindow", "HTML Preview") };
    // The label is picked by the current count, so a widget that already has one page gets "HTML"
    // and then "HTML Preview".
    while (m_tabWidget->count() < 3)
        m_tabWidget->addTab(
            new QWidget(), QCoreApplication::translate("MainWindow", labels[m_tabWidget->count()]));
    // Read before currentChanged is connected, so the pages added above cause no tab switch.
    m_currentIndex = m_tabWidget->currentIndex();
    m_tabs << new DesignViewTab(m_tabWidget->widget(DESIGN_TAB));
    m_tabs << new HTMLViewTab(m_tabWidget->widget(HTML_TAB), m_activePage);
    auto* preview = new PreviewTab(m_tabWidget->widget(PREVIEW_TAB));
    m_tabs << preview;
    // The pane requests are forwarded to the preview tab only.
    connect(this, &TabManager::nextPaneRequested, preview, &PreviewTab::nextPaneView);
    connect(this, &TabManager::previousPaneRequested, preview, &PreviewTab::previousPaneView);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &TabManager::tabSwitched);
}

TabManager::~TabManager()
{
    // Putting the pages back moves no content between tabs.
    disconnect(m_tabWidget, nullptr, this, nullptr);
    toggleHtmlView(true);
    togglePreview(true);
    // The three GenericTab objects are owned by the manager.
    qDeleteAll(m_tabs);
}

void TabManager::setUpTab(Velbin::BookType type)
{
    for (GenericTab* tab : qAsConst(m_tabs))
        tab->setUpTab(type);
}

bool TabManager::changePage(Velbin::Page* page, bool reloadCurrentPage)
{
    // Asking again for the active page does nothing and returns false; with reloadCurrentPage the
    // current tab saves it and loads it again.
    if (!reloadCurrentPage && m_activePage && page == m_activePage)
        return false;
    GenericTab* tab = getCurrentTab();
    // Edits in the current tab go into the old page before m_activePage changes.
    if (tab)
        tab->saveContentToPage(m_activePage);
    m_activePage = page;
    if (tab)
        tab->loadContentFromPage(m_activePage);
    return true;
}

void TabManager::saveAndReloadPage()
{
    if (GenericTab* tab = getCurrentTab())
        tab->saveAndReloadPage(m_activePage);
}

void TabManager::tabSwitched(int newTabIndex)
{
    // The old tab is still found by the old m_currentIndex, since the index is only updated below.
    if (GenericTab* old = getCurrentTab()) {
        old->saveContentToPage(m_activePage);
        old->clearUI();
    }
    logger().info(QStringLiteral("Tab changed from %1 to %2").arg(m_currentIndex).arg(newTabIndex));
    setCurrentTabIndex(newTabIndex);
    if (GenericTab* tab = getCurrentTab())
        tab->loadContentFromPage(m_activePage);
    emit tabsChanged();
}

void TabManager::setCurrentTabIndex(int index)
{
    // The tab widget's index shifts when the HTML page is hidden: its page 1 is then the preview,
    // m_tabs[1] is invisible, and the index becomes 2. A hidden last tab falls back to the one
    // before it. Negative indices pass unchanged.
    if (index >= 0 && index < m_tabs.size() && !m_tabs.at(index)->m_tabVisible)
        index = index + 1 < m_tabs.size() ? index + 1 : index - 1;
    m_currentIndex = index;
}

void TabManager::toggleHtmlView(bool show)
{
    toggleTab(HTML_TAB, show);
}

void TabManager::togglePreview(bool show)
{
    toggleTab(PREVIEW_TAB, show);
}

void TabManager::toggleTab(int index, bool show)
{
    GenericTab* tab = m_tabs.at(index);
    if (!show) {
        tab->m_tabVisible = false;
        // Switching to design first goes through tabSwitched, so the tab being hidden saves its
        // content before its page is removed.
        if (m_currentIndex == index)
            m_tabWidget->setCurrentIndex(DESIGN_TAB);
        // Looked up by container, because the page's position shifts once another page has been
        // removed.
        m_tabWidget->removeTab(m_tabWidget->indexOf(tab->container()));
        return;
    }
    // Reinserted at its fixed TabIndex position, with that tab's icon and translated label.
    if (index == HTML_TAB)
        m_tabWidget->insertTab(index, tab->container(),
            QIcon(QStringLiteral(":/icon/icons/text-html.svg")),
            QCoreApplication::translate("MainWindow", "HTML"));
    else
        m_tabWidget->insertTab(index, tab->container(),
            QIcon(QStringLiteral(":/icon/icons/preview.svg")),
            QCoreApplication::translate("MainWindow", "HTML Preview"));
    tab->m_tabVisible = true;
}

bool TabManager::isViewDirty()
{
    logger().info(QStringLiteral("Checking if view is dirty"));
    GenericTab* tab = getCurrentTab();
    // With no current tab the view counts as dirty.
    return tab ? tab->isViewDirty() : true;
}

GenericTab* TabManager::getCurrentTab() const
{
    // value() gives null for -1 or any index out of range.
    return m_tabs.value(m_currentIndex);
}

QList<PluginWidget*> TabManager::getPlugInWidgets()
{
    GenericTab* tab = getCurrentTab();
    return tab ? tab->getPlugInWidgets() : QList<PluginWidget*>();
}

QList<PluginWidget*> TabManager::getAllPlugInWidgets()
{
    QList<PluginWidget*> widgets;
    for (GenericTab* tab : qAsConst(m_tabs))
        widgets << tab->getPlugInWidgets();
    return widgets;
}

void TabManager::clear()
{
    for (GenericTab* tab : qAsConst(m_tabs))
        tab->clearUI();
    m_activePage = nullptr;
}
