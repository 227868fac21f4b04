#ifndef STORIOLA_DESIGNVIEW_PLUGINWIDGET_H
#define STORIOLA_DESIGNVIEW_PLUGINWIDGET_H

// A dock, toolbar or action that a design view hands to the main window to place. Every
// implementer derives from its Qt class first and from this interface second, has its own id
// bit, and is always deleted as its Qt class.
class PluginWidget
{
public:
    enum PluginType { PLUGIN_TOOLBAR = 0, PLUGIN_DOCK = 1, PLUGIN_ACTION = 2 };

    virtual bool isPluginVisible() = 0;
    virtual void setPluginVisible(bool visible) = 0;
    virtual int getPluginID() = 0;
    // Forgets everything shown about the closed book.
    virtual void clearWidget() = 0;

    // Whether the plug-in is to be shown when its tab is current.
    bool m_pluginVisible = false;
    int m_pluginType = PLUGIN_TOOLBAR;
};

#endif
