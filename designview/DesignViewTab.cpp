/*
 * Holds at most one design view in the container's layout and hands page loads, saves, reloads and
 * dirty checks to it, doing nothing while none is set. setUpTab makes the view through the factory
 * for the book's type. setDesignView takes the old view's frame out of the layout and deletes that
 * view before placing the new one, so the tab owns whatever it holds.
 */
#include "designview/DesignViewTab.h"

#include "designview/DesignView.h"
#include "designview/DesignViewFactory.h"
#include "foundation/Logger.h"

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

WQ_DECLARE_LOGGER("DesignViewTab")

DesignViewTab::DesignViewTab(QWidget* container)
    : GenericTab(container)
{
    // A container that already has a layout keeps it. setDesignView relies on a layout being there
    // whenever a container is set.
    if (m_container && !m_container->layout())
        new QVBoxLayout(m_container);
}

DesignViewTab::~DesignViewTab()
{
    // Takes the held view out of the layout and deletes it.
    setDesignView(nullptr);
}

void DesignViewTab::setDesignView(DesignView* view)
{
    if (m_designView) {
        if (m_container)
            m_container->layout()->removeWidget(m_designView->getQFrame());
        delete m_designView;
    }
    m_designView = view;
    if (m_designView && m_container)
        m_container->layout()->addWidget(m_designView->getQFrame());
}

void DesignViewTab::setUpTab(Velbin::BookType type)
{
    setDesignView(Velbin::DesignViewFactory::getDesignView(type));
}

void DesignViewTab::loadContentFromPage(Velbin::Page* page)
{
    if (!m_designView)
        return;
    // The view is reset before the new page is set and loaded, so the previous document and its
    // bridges are gone first.
    m_designView->resetDesignView();
    m_designView->setPageAndUpdateView(page);
}

void DesignViewTab::saveContentToPage(Velbin::Page* page)
{
    if (page && m_designView)
        m_designView->saveToModel();
}

void DesignViewTab::saveAndReloadPage(Velbin::Page* page)
{
    if (page && m_designView)
        m_designView->saveToModelAndUpdateView();
}

void DesignViewTab::clearUI()
{
    // A null page leaves the view without a page, and its load reports that nothing was loaded.
    if (m_designView)
        m_designView->setPageAndUpdateView(nullptr);
}

QList<PluginWidget*> DesignViewTab::getPlugInWidgets()
{
    return m_designView ? m_designView->getPlugInWidgets() : QList<PluginWidget*>();
}

bool DesignViewTab::isViewDirty()
{
    if (m_designView && m_designView->getCurrentPage()) {
        logger().info(QStringLiteral("Going to current view"));
        return m_designView->isViewDirty();
    }
    logger().info(QStringLiteral("No page open."));
    return false;
}
