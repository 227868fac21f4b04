/*
 * Declares the zoom toolbar plug-in, whose visibility is the toolbar's own and whose clearing does
 * nothing. getZoomWidget() hands out the level box, whose zoomLevelChanged() reports the level.
 */
#ifndef STORIOLA_DESIGNVIEW_ZOOMTOOLBAR_H
#define STORIOLA_DESIGNVIEW_ZOOMTOOLBAR_H

#include "designview/PluginWidget.h"

#include <QToolBar>

class QLabel;
class ZoomLevelComboBox;

// A toolbar with a zoom icon and the zoom level box.
class ZoomToolbar : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    // Reported by getPluginID(); ToolBarPlugin reports 32.
    static const int PLUGIN_ID = 64;

    explicit ZoomToolbar(QWidget* parent = nullptr);

    ZoomLevelComboBox* getZoomWidget() const { return m_zoomLevel; }

    bool isPluginVisible() override { return isVisible(); }
    void setPluginVisible(bool visible) override { setVisible(visible); }
    int getPluginID() override { return PLUGIN_ID; }
    void clearWidget() override { }

protected:
    void changeEvent(QEvent* event) override;

private:
    QLabel* m_zoomLabel;
    ZoomLevelComboBox* m_zoomLevel;
};

#endif
