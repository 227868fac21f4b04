/*
 * Makes a QAction serve as a plug-in: the plug-in visibility calls go straight to the action's own
 * visibility, and clearing has nothing to do.
 */
#ifndef STORIOLA_DESIGNVIEW_ACTIONPLUGINWIDGET_H
#define STORIOLA_DESIGNVIEW_ACTIONPLUGINWIDGET_H

#include "designview/PluginWidget.h"

#include <QAction>

// A menu action plug-in.
class ActionPluginWidget : public QAction, public PluginWidget
{
    Q_OBJECT

public:
    // The one ID that getPluginID returns for every instance.
    static const int PLUGIN_ID = 128;

    explicit ActionPluginWidget(QObject* parent = nullptr);

    bool isPluginVisible() override { return isVisible(); }
    void setPluginVisible(bool visible) override { setVisible(visible); }
    int getPluginID() override { return PLUGIN_ID; }
    void clearWidget() override { }
};

#endif
