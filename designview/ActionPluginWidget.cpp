/*
 * Makes the menu action plug-in, with its type set to the action type.
 */
#include "designview/ActionPluginWidget.h"

ActionPluginWidget::ActionPluginWidget(QObject* parent)
    : QAction(parent)
{
    m_pluginVisible = false;
    m_pluginType = PLUGIN_ACTION;
}
