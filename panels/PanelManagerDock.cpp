/*
 * A dock that shows the page's panels in a PanelManagerTree and wires that tree both ways to the
 * page script through a PanelManagerBridge. The bridge connections are kept in a list, so setting
 * another bridge first cuts them all. Actions added with addAction are routed by name through a
 * QSignalMapper. actionTriggeredHelper makes sure a panel is current before passing the name to
 * the bridge. The tool bar's actions are enabled only while the tree holds panels.
 */
#include "panels/PanelManagerDock.h"

#include "panels/PanelManagerBridge.h"
#include "panels/PanelManagerTree.h"
#include "panels/PanelManagerTreeItem.h"
#include "panels/PanelToolBar.h"
#include "ui_PanelManagerDock.h"

#include <QEvent>
#include <QSignalMapper>
#include <QToolBar>

PanelManagerDock::PanelManagerDock(QWidget* parent, PanelManagerBridge* bridge)
    : QDockWidget(parent)
    , m_ui(new Ui::PanelManagerDock)
{
    m_pluginType = PLUGIN_DOCK;
    m_pluginVisible = true;
    m_ui->setupUi(this);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    m_mapper = new QSignalMapper(this);
    // The mapper must exist before this call, because setPanelManagerBridge connects it. No panel
    // tool bar is set yet, so its link is not made here.
    setPanelManagerBridge(bridge);
    m_toolBar = new QToolBar(tr("Panel Manager Controls"), this);
    m_toolBar->addAction(m_ui->actionDelete_Pane);
    m_toolBar->addAction(m_ui->actionDelete_All_Pane);
    m_ui->verticalLayout->setMenuBar(m_toolBar);
    m_ui->twPanelTree->addActionToContextMenu(
        QStringLiteral("actionDeletePane"), m_ui->actionDelete_Pane);
    // The tree is the context object, so this connection ends when the tree is destroyed.
    connect(m_ui->actionDelete_Pane, &QAction::triggered, m_ui->twPanelTree,
        [this] { m_ui->twPanelTree->removePanelHandler(); });
    connect(m_ui->actionDelete_All_Pane, &QAction::triggered, this,
        &PanelManagerDock::removeAllPanelsHandler);
    connect(m_ui->twPanelTree, &PanelManagerTree::panelCountChanged, this,
        &PanelManagerDock::updateActions);
    m_ui->retranslateUi(this);
    // Matches the tool bar actions to the tree's current panel count.
    updateActions();
}

PanelManagerDock::~PanelManagerDock()
{
    delete m_ui;
}

PanelManagerTree* PanelManagerDock::tree() const
{
    return m_ui->twPanelTree;
}

void PanelManagerDock::setPanelManagerBridge(PanelManagerBridge* bridge)
{
    // Only connections made here are cut, so other links to the bridge survive.
    for (const QMetaObject::Connection& connection : qAsConst(m_bridgeConnections))
        disconnect(connection);
    m_bridgeConnections.clear();
    m_bridge = bridge;
    if (!bridge)
        return;
    PanelManagerTree* tree = m_ui->twPanelTree;
    using Add6 = void (PanelManagerBridge::*)(QString, bool, int, int, int, int);
    using Add7 = void (PanelManagerBridge::*)(QString, bool, int, int, int, int, int);
    auto& c = m_bridgeConnections;
    // addPanel is overloaded on the bridge, so a member-pointer cast picks each overload, and a
    // lambda forwards it to the tree.
    c << connect(bridge, static_cast<Add6>(&PanelManagerBridge::addPanel), tree,
        [tree](QString id, bool withContent, int x, int y, int w, int h) {
            tree->addPanel(id, withContent, x, y, w, h);
        });
    c << connect(bridge, static_cast<Add7>(&PanelManagerBridge::addPanel), tree,
        [tree](QString id, bool withContent, int x, int y, int w, int h, int ordinal) {
            tree->addPanel(id, withContent, x, y, w, h, ordinal);
        });
    c << connect(bridge, &PanelManagerBridge::updatePanel, tree, &PanelManagerTree::updatePanel);
    c << connect(bridge, &PanelManagerBridge::removePanelRequest, tree,
        &PanelManagerTree::removePanelHandler);
    // This link runs from tree to bridge: removing a panel in the tree tells the page script.
    c << connect(tree, &PanelManagerTree::removePanel, bridge, &PanelManagerBridge::removePanel);
    c << connect(bridge, &PanelManagerBridge::removeOnUndo, tree, &PanelManagerTree::removeOnUndo);
    // Selection flows both ways. A selection in the page becomes the tree's current item, and a
    // tree selection goes back through setCurrentItem.
    c << connect(
        bridge, &PanelManagerBridge::itemSelectionChanged, tree, &PanelManagerTree::setCurrentItem);
    c << connect(tree, QOverload<QString>::of(&PanelManagerTree::itemSelectionChanged), bridge,
        &PanelManagerBridge::setCurrentItem);
    c << connect(
        tree, &PanelManagerTree::ordinalModified, bridge, &PanelManagerBridge::ordinalModified);
    c << connect(
        bridge, &PanelManagerBridge::updateOrdinals, tree, &PanelManagerTree::updateOrdinals);
    c << connect(bridge, &PanelManagerBridge::updateImage, tree, &PanelManagerTree::updateImage);
    c << connect(bridge, &PanelManagerBridge::clear, this, &PanelManagerDock::clear);
    // The mapper's link sits among the bridge connections, so it is cut and remade with each
    // bridge. With no bridge, mapped actions reach nothing here.
    c << connect(
        m_mapper, &QSignalMapper::mappedString, this, &PanelManagerDock::actionTriggeredHelper);
    // setPanelToolBar makes no connection itself. The link to panelRectChanged appears only when a
    // bridge is set after the tool bar.
    if (m_panelToolBar)
        c << connect(m_panelToolBar, &PanelToolBar::panelRectChanged, bridge,
            &PanelManagerBridge::panelRectChanged);
}

void PanelManagerDock::setPanelToolBar(PanelToolBar* toolBar)
{
    // A null tool bar is ignored, and the current one is kept.
    if (!toolBar)
        return;
    // Cuts every connection the old tool bar sends, including its link to the bridge.
    if (m_panelToolBar)
        disconnect(m_panelToolBar, nullptr, nullptr, nullptr);
    m_panelToolBar = toolBar;
}

void PanelManagerDock::setView(QWebView* view)
{
    m_ui->twPanelTree->setView(view);
}

void PanelManagerDock::addAction(const QString& name, QAction* action, int flags)
{
    // flags is a bit set: 2 adds the action to the dock's tool bar, 1 to the tree's context menu,
    // and 4 to the panel tool bar if one is set. For example, 3 puts it in both the tool bar and
    // the context menu. Every action is mapped by name whatever the flags.
    if (flags & 2)
        m_toolBar->addAction(action);
    if (flags & 1)
        m_ui->twPanelTree->addActionToContextMenu(name, action);
    if ((flags & 4) && m_panelToolBar)
        m_panelToolBar->addAction(action);
    connect(action, &QAction::triggered, m_mapper, QOverload<>::of(&QSignalMapper::map));
    m_mapper->setMapping(action, name);
    // An action just added to the tool bar takes the same enabled state as the others.
    updateActions();
}

void PanelManagerDock::actionTriggeredHelper(QString act)
{
    PanelManagerTree* tree = m_ui->twPanelTree;
    // With no current item, the first panel is made current so the script's action has a target.
    // An empty tree passes the action on with none.
    if (!tree->currentItem() && tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->itemAt(0)->panelData().getId());
    if (m_bridge)
        m_bridge->invokeActionTriggered(act);
}

void PanelManagerDock::initDock(bool viewState)
{
    // A false state leaves the dock untouched.
    if (!viewState)
        return;
    updatePanels();
    // The boundaries are read from the bridge through the property system, as the page script last
    // wrote them.
    if (m_bridge && m_panelToolBar)
        m_panelToolBar->setBoundaries(
            QRect(m_bridge->property("x").toInt(), m_bridge->property("y").toInt(),
                m_bridge->property("width").toInt(), m_bridge->property("height").toInt()));
}

void PanelManagerDock::updatePanels()
{
    m_ui->twPanelTree->updateImage();
}

void PanelManagerDock::setEnabled(bool state)
{
    // Disabling also empties the tree; enabling does not refill it.
    if (!state)
        m_ui->twPanelTree->clear();
    m_ui->dockWidgetContents->setEnabled(state);
}

void PanelManagerDock::clear()
{
    m_ui->twPanelTree->clear();
    // Every tool bar action is disabled directly, whatever the tree's count.
    for (QAction* action : m_toolBar->actions())
        action->setEnabled(false);
}

void PanelManagerDock::updateActions()
{
    const bool any = m_ui->twPanelTree->topLevelItemCount() > 0;
    for (QAction* action : m_toolBar->actions())
        action->setEnabled(any);
}

void PanelManagerDock::removeAllPanelsHandler()
{
    m_ui->twPanelTree->removeAllPanelHandler();
    // The panel tool bar is reset too, when one is set.
    if (m_panelToolBar)
        m_panelToolBar->reset();
}

bool PanelManagerDock::isPluginVisible()
{
    return isVisible();
}

void PanelManagerDock::setPluginVisible(bool visible)
{
    setVisible(visible);
}

int PanelManagerDock::getPluginID()
{
    // Fixed plugin identifier of this dock.
    return 8;
}

void PanelManagerDock::clearWidget()
{
    clear();
}

void PanelManagerDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // The tool bar's title is set in code, not by the form, so it is translated again here.
        m_toolBar->setWindowTitle(tr("Panel Manager Controls"));
    }
    QDockWidget::changeEvent(event);
}
