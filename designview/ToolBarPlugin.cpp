/*
 * Titles and names the toolbar and marks the plug-in visible and of the toolbar kind.
 */
#include "designview/ToolBarPlugin.h"

ToolBarPlugin::ToolBarPlugin(const QString& objectName, const QString& title, QWidget* parent)
    : QToolBar(parent)
{
    setWindowTitle(title);
    setObjectName(objectName);
    m_pluginVisible = true;
    m_pluginType = PLUGIN_TOOLBAR;
}
