/*
 * Declares the comic page editor. Its slots are wired to the comic page script's bridge, and its
 * accessors expose the form's actions, the view and its parts for checks.
 */
#ifndef STORIOLA_DESIGNVIEW_COMICDESIGNVIEW_H
#define STORIOLA_DESIGNVIEW_COMICDESIGNVIEW_H

#include "designview/DesignView.h"

#include <QHash>

class ComicPageJSB;
class ImageManagerDock;
class PanelManagerBridge;
class PanelManagerDock;
class PanelToolBar;
class PropertiesBridge;
class PropertiesDock;
class QAction;
class RichTextToolbar;
class RichtextBridge;
class TargetDefinitionDialog;
class ToolBarPlugin;
class ZoomLevelComboBox;

namespace Ui {
class ComicDesignView;
}

namespace Velbin {
class ComicPage;
}

// The page editor of comic books: one comic page's design markup in the device frame, with
// the comic page script that moves, sizes, orders and magnifies its panels, the panel
// manager, and panel detection for the page.
class ComicDesignView : public DesignView
{
    Q_OBJECT

public:
    // Built on each call, so the texts follow the current language.
    static QString NON_WQ_MESSAGE();
    static QString NON_WQ_QUERY();
    static QString PANE_DETECTION_DONE_MESSAGE();
    static QString PANE_DETECTION_DONE_QUERY();

    explicit ComicDesignView(QWidget* parent = nullptr);
    ~ComicDesignView() override;

    QFrame* getQFrame() override;
    void resetDesignView() override;
    QList<PluginWidget*> getPlugInWidgets() override;
    bool isViewDirty() override;
    void saveToModelNTS() override;
    void updateViewNTS() override;
    void setCurrentPage(Velbin::Page* page) override;
    void updateJSLocale() override;
    QString getPageSpecificCSS() override;
    QString getPageSpecificHTML() override;
    QStringList getAllCSS() override;

    // For checks: the form's action by object name, the web view and the parts.
    QAction* action(const QString& objectName) const;
    QWebView* webView() const;
    ComicPageJSB* bridge() const { return m_bridge; }
    PanelManagerDock* panelManagerDock() const { return m_panelManagerDock; }
    RichTextToolbar* richTextToolbar() const { return m_richTextToolbar; }
    PanelToolBar* panelToolBar() const { return m_panelToolBar; }
    ToolBarPlugin* comicToolBar() const { return m_comicToolBar; }

signals:
    // Carries a tool's event id and state to the current page bridge. The ids come from
    // m_toolActions.
    void JSHandler(int eventID, bool state);

public slots:
    void zoomPage(int zoom);
    void detectCurrentPageRegion();
    void showDetectPaneSettings();
    void addBridgeObject();
    void viewReadyWrapper();
    void JSWrapper(int eventID);
    void initJSStates();
    void setPaneActionsEnabled(bool b);
    void disableEl(int eventID, bool b);
    void saveAndRefresh();

protected:
    void changeEvent(QEvent* event) override;
    void reloadInNewLanguage() override;
    // Each returns true when detection should go ahead.
    virtual bool showNonWQPageWarning();
    virtual bool showPaneDetectionDoneWarning();

private:
    void setUpToolbar();
    void setUpSignalMapper();
    void setUpDesignView();
    void updateWebView();
    QWebFrame* designFrame() const;
    bool ask(const QString& text, const QString& informative);

    Ui::ComicDesignView* m_ui;
    ToolBarPlugin* m_comicToolBar = nullptr;
    ZoomLevelComboBox* m_zoom = nullptr;
    // Tool event id to action, shared by JSWrapper, disableEl and the connections made in
    // addBridgeObject.
    QHash<int, QAction*> m_toolActions;
    // Made anew each time the bridges are published, so the old ones can be dropped.
    QList<QMetaObject::Connection> m_toolConnections;
    RichTextToolbar* m_richTextToolbar = nullptr;
    RichtextBridge* m_richtextBridge = nullptr;
    // Null while the current page is not a comic page.
    Velbin::ComicPage* m_comicPage = nullptr;
    // Replaced each time a design document gets its window object.
    ComicPageJSB* m_bridge = nullptr;
    PropertiesDock* m_propertiesDock = nullptr;
    PropertiesBridge* m_propertiesBridge = nullptr;
    ImageManagerDock* m_imageManager = nullptr;
    PanelManagerDock* m_panelManagerDock = nullptr;
    PanelManagerBridge* m_panelManagerBridge = nullptr;
    PanelToolBar* m_panelToolBar = nullptr;
    // Created without a parent and deleted in the destructor.
    TargetDefinitionDialog* m_targetDialog = nullptr;
};

#endif
