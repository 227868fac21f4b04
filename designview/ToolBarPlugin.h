/*
 * Declares a toolbar that is also a plug-in, whose visibility is the toolbar's own and whose
 * clearing does nothing.
 */
#ifndef STORIOLA_DESIGNVIEW_TOOLBARPLUGIN_H
#define STORIOLA_DESIGNVIEW_TOOLBARPLUGIN_H

#include "designview/PluginWidget.h"

#include <QToolBar>

// A plain toolbar plug-in that a view fills with its actions.
class ToolBarPlugin : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    // Reported by getPluginID(); the zoom toolbar reports 64.
    static const int PLUGIN_ID = 32;

    ToolBarPlugin(const QString& objectName, const QString& title, QWidget* parent = nullptr);

    bool isPluginVisible() override { return isVisible(); }
    void setPluginVisible(bool visible) override { setVisible(visible); }
    int getPluginID() override { return PLUGIN_ID; }
    void clearWidget() override { }
};

#endif
