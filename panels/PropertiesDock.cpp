/*
 * Builds the properties dock: a PropertiesTree under a toolbar whose New Class, New Style and
 * Delete actions call the tree directly. setPropertyBridge links the tree and the dock to a
 * PropertiesBridge. Element data from the page then reaches the tree's dataHandler, and the tree's
 * edits go out as the bridge's valueChanged. The bridge's clear and setEnabled signals drive the
 * dock. The dock starts hidden, with its contents disabled until a bridge enables them.
 */
#include "panels/PropertiesDock.h"

#include "panels/PropertiesBridge.h"
#include "panels/PropertiesTree.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QToolBar>
#include <QVBoxLayout>

// The contents widget and the toolbar are created without a parent and are placed by setWidget and
// by the layout's menu bar.
PropertiesDock::PropertiesDock(QWidget* parent)
    : QDockWidget(parent)
    , m_contents(new QWidget)
    , m_tree(new PropertiesTree(m_contents))
    , m_newClass(new QAction(this))
    , m_newStyle(new QAction(this))
    , m_delete(new QAction(this))
    , m_toolBar(new QToolBar)
{
    setObjectName(QStringLiteral("PropertiesDock"));
    resize(400, 300);
    setFloating(false);
    m_newClass->setObjectName(QStringLiteral("actionNewClass"));
    m_newStyle->setObjectName(QStringLiteral("actionNewStyle"));
    m_delete->setObjectName(QStringLiteral("actionDelete"));
    m_contents->setObjectName(QStringLiteral("propertiespDockContents"));
    m_tree->setObjectName(QStringLiteral("twPropertiesTree"));
    m_tree->setAlternatingRowColors(true);
    auto* layout = new QVBoxLayout(m_contents);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);
    setWidget(m_contents);
    setAllowedAreas(Qt::AllDockWidgetAreas);

    m_toolBar->addAction(m_newClass);
    m_toolBar->addAction(m_newStyle);
    m_toolBar->addAction(m_delete);
    connect(m_newClass, &QAction::triggered, m_tree, &PropertiesTree::newClassItem);
    connect(m_newStyle, &QAction::triggered, m_tree, &PropertiesTree::newStyleItem);
    connect(m_delete, &QAction::triggered, m_tree, &PropertiesTree::deleteCurrentItem);
    layout->setMenuBar(m_toolBar);
    m_bridge = nullptr;
    // This calls the class's own setEnabled slot: it empties the tree and disables only the
    // contents, not the dock itself.
    setEnabled(false);
    retranslate();
    hide();
    m_pluginType = PLUGIN_DOCK;
    m_pluginVisible = false;
}

void PropertiesDock::retranslate()
{
    setWindowTitle(QCoreApplication::translate("PropertiesDock", "Properties"));
    m_newClass->setText(QCoreApplication::translate("PropertiesDock", "New Class"));
    m_newClass->setToolTip(QCoreApplication::translate("PropertiesDock", "New Class"));
    m_newStyle->setText(QCoreApplication::translate("PropertiesDock", "New Style"));
    m_delete->setText(QCoreApplication::translate("PropertiesDock", "Delete"));
    m_delete->setToolTip(QCoreApplication::translate("PropertiesDock", "Deletes Current Item"));
    m_tree->setHeaderLabels({ QCoreApplication::translate("PropertiesDock", "Property"),
        QCoreApplication::translate("PropertiesDock", "Value") });
    m_toolBar->setWindowTitle(tr("Properties Toolbar"));
}

void PropertiesDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDockWidget::changeEvent(event);
}

void PropertiesDock::setPropertyBridge(PropertiesBridge* bridge)
{
    // The first disconnect drops every connection from the bridge to the dock. The others cover
    // the bridge-to-tree and tree-to-bridge links, so setting the same bridge again does not
    // double any connection.
    if (m_bridge) {
        disconnect(m_bridge, nullptr, this, nullptr);
        disconnect(
            m_bridge, &PropertiesBridge::elementChanged, m_tree, &PropertiesTree::dataHandler);
        disconnect(
            m_tree, &PropertiesTree::valueChanged, m_bridge, &PropertiesBridge::valueChanged);
        disconnect(m_bridge, &PropertiesBridge::clear, this, &PropertiesDock::clear);
        disconnect(m_bridge, &PropertiesBridge::setEnabled, this, &PropertiesDock::setEnabled);
    }
    m_bridge = bridge;
    // A null bridge only detaches; the tree keeps its items.
    if (!bridge)
        return;
    connect(bridge, &PropertiesBridge::elementChanged, m_tree, &PropertiesTree::dataHandler);
    connect(m_tree, &PropertiesTree::valueChanged, bridge, &PropertiesBridge::valueChanged);
    connect(bridge, &PropertiesBridge::clear, this, &PropertiesDock::clear);
    connect(bridge, &PropertiesBridge::setEnabled, this, &PropertiesDock::setEnabled);
    // Only the tree is enabled here. The contents stay as the last setEnabled left them until the
    // bridge sends setEnabled(true).
    m_tree->setEnabled(true);
}

// Disabling also removes all tree items; enabling only re-enables the contents.
void PropertiesDock::setEnabled(bool state)
{
    if (!state)
        m_tree->removeAllItems();
    m_contents->setEnabled(state);
}

// Resets the tree's items without disabling anything, unlike setEnabled(false).
void PropertiesDock::clear()
{
    m_tree->resetItems();
}

bool PropertiesDock::isPluginVisible()
{
    return isVisible();
}

void PropertiesDock::setPluginVisible(bool visible)
{
    setVisible(visible);
}

int PropertiesDock::getPluginID()
{
    return PLUGIN_ID;
}

// The plugin host's clear request goes through the same reset as the bridge's clear signal.
void PropertiesDock::clearWidget()
{
    clear();
}
