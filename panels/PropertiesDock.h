#ifndef STORIOLA_PANELS_PROPERTIESDOCK_H
#define STORIOLA_PANELS_PROPERTIESDOCK_H

#include "designview/PluginWidget.h"

#include <QDockWidget>

class PropertiesBridge;
class PropertiesTree;
class QAction;
class QToolBar;

// Shows and edits the classes and inline styles of the element at the caret of the design
// view, through the bridge that the design view publishes to its page.
class PropertiesDock : public QDockWidget, public PluginWidget
{
    Q_OBJECT

public:
    static const int PLUGIN_ID = 1;

    explicit PropertiesDock(QWidget* parent = nullptr);

    void setPropertyBridge(PropertiesBridge* bridge);
    PropertiesBridge* propertyBridge() const { return m_bridge; }
    PropertiesTree* tree() const { return m_tree; }
    QWidget* contents() const { return m_contents; }

    bool isPluginVisible() override;
    void setPluginVisible(bool visible) override;
    int getPluginID() override;
    void clearWidget() override;

public slots:
    void setEnabled(bool state);
    void clear();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QWidget* m_contents;
    PropertiesTree* m_tree;
    QAction* m_newClass;
    QAction* m_newStyle;
    QAction* m_delete;
    QToolBar* m_toolBar;
    PropertiesBridge* m_bridge = nullptr;
};

#endif
