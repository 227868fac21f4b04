#ifndef STORIOLA_PANELS_PANELMANAGERDOCK_H
#define STORIOLA_PANELS_PANELMANAGERDOCK_H

#include "designview/PluginWidget.h"

#include <QDockWidget>
#include <QPointer>

namespace Ui {
class PanelManagerDock;
}

class PanelManagerBridge;
class PanelManagerTree;
class PanelToolBar;
class QSignalMapper;
class QToolBar;
class QWebView;

// The "Panel Manager" dock of a comic page's design view: the page's panels in reading order,
// with deleting and the design view's panel actions; it talks to the page through the panel
// bridge.
class PanelManagerDock : public QDockWidget, public PluginWidget
{
    Q_OBJECT

public:
    explicit PanelManagerDock(QWidget* parent = nullptr, PanelManagerBridge* bridge = nullptr);
    ~PanelManagerDock() override;

    void setPanelManagerBridge(PanelManagerBridge* bridge);
    void setPanelToolBar(PanelToolBar* toolBar);
    void setView(QWebView* view);
    void addAction(const QString& name, QAction* action, int flags);
    PanelManagerTree* tree() const;
    QToolBar* dockToolBar() const { return m_toolBar; }

    bool isPluginVisible() override;
    void setPluginVisible(bool visible) override;
    int getPluginID() override;
    void clearWidget() override;

public slots:
    void initDock(bool viewState);
    void updatePanels();
    void setEnabled(bool state);
    void clear();

private slots:
    void removeAllPanelsHandler();
    void updateActions();
    void actionTriggeredHelper(QString act);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::PanelManagerDock* m_ui;
    QPointer<PanelManagerBridge> m_bridge;
    QToolBar* m_toolBar;
    PanelToolBar* m_panelToolBar = nullptr;
    QSignalMapper* m_mapper;
    QList<QMetaObject::Connection> m_bridgeConnections;
};

#endif
