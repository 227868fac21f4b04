#ifndef STORIOLA_DESIGNVIEW_KIDSBOOKDESIGNVIEW_H
#define STORIOLA_DESIGNVIEW_KIDSBOOKDESIGNVIEW_H

#include "designview/DesignView.h"
#include "designview/KidsBookController.h"
#include "panels/PropertiesDock.h"

#include <QPointer>

class ActionPluginWidget;
class HeldInput;
class KidsBookToolbar;
class PropertiesBridge;
class QAction;
class QMenu;
class QSignalMapper;
class RichtextBridge;
class ZoomToolbar;

namespace Velbin {
class KidsBookDesignViewSettings;
class KidsBookJSB;
namespace Metrics {
class MetricsBridge;
}
namespace Utils {
class WQQWebView;
}
} // namespace Velbin

// The page editor of children's books: the page's design markup runs in the device frame
// with the children's page scripts, which talk to the view through the published bridges.
class KidsBookDesignView : public DesignView, public KidsBookController
{
    Q_OBJECT

public:
    explicit KidsBookDesignView(QWidget* parent = nullptr);
    ~KidsBookDesignView() override;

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

    QString getStyleSheetFromModel() override;
    QString getCSSPath() override;
    QMap<QString, QVariant> getSettings() override;
    void setIgnoreContextMenu(bool ignore) override;
    bool showConfirmation(QString message) override;
    bool confirmAdditionOfTextPopup() override;
    double getZoomValue() override;

    Velbin::Utils::WQQWebView* getWebView() const { return m_webView; }
    Velbin::KidsBookJSB* getBridge() const { return m_bridge; }
    RichtextBridge* getRichtextBridge() const { return m_richtextBridge; }
    Velbin::Metrics::MetricsBridge* getMetricsBridge() const { return m_metricsBridge; }
    KidsBookToolbar* getKidsBookToolbar() const { return m_kidsBookToolbar; }
    // Not owned: whoever places the dock owns it.
    PropertiesDock* getPropertiesDock() const { return m_propertiesDock.data(); }
    PropertiesBridge* getPropertiesBridge() const { return m_propertiesBridge; }
    ZoomToolbar* getZoomToolbar() const { return m_zoomToolbar; }
    bool isContextMenuIgnored() const { return m_ignoreContextMenu; }
    // What the author does while the page gets ready, held for it.
    HeldInput* getHeldInput() const { return m_heldInput; }

#ifdef STORIOLA_WITH_TESTS
    // Tests only: while held, the views take their pages' ready reports only once they are
    // let go, so that a test can act on a page that is getting ready.
    static void holdReadyReports(bool hold);
#endif
    // The menu a context-menu request would show for the page script's current element
    // type; null for none. Decides the visibility of the text-detection entry.
    QMenu* contextMenuFor(int elementType);

    static Velbin::KidsBookDesignViewSettings s_settings;

    // Interface text of the settings file key for the pop-up explanation.
    static const QString DONT_SHOW_TEXT_POPUP;
    // The name under which the page script learns whether the author edits the page.
    static const QString FOR_AUTHOR_NAME;

signals:
    // The page given to the view has loaded, and its page script did not start (nothing of
    // the program's runs in it): no ready report will come for it.
    void pageScriptNotStarted();

public slots:
    void ocr();

protected slots:
    void showContextMenu(const QPoint& point);
    void zoomPage(int zoom);
    // New bridges, which no page holds yet: the toolbar's and the menus' calls through the
    // bridges of a page that is gone (a notice shown in its place) reach nothing.
    void renewBridges();
    void addBridgeObject();
    // Once the design frame's load is over (its window's load event, where the page script
    // starts, has passed): whether the page script started, told when it did not.
    void checkScriptStarted();
    void viewReadyWrapper();
    void addBaseTextWithTextPopup();
    void addTapTargetWithTextPopup();

protected:
    void changeEvent(QEvent* event) override;
    // Where the author points at the mark of a side whose picture is not shown, the view
    // tells which picture and why, as the page list's thumbnail does.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void retranslate();

    // Cleared by a view whose pages the program only reads and changes (a side shift): its
    // page script then makes none of what the author's editing needs (handles, toolbars,
    // badges, overlap marks), only what the page's data needs, and its page is ready at once.
    bool m_forAuthor = true;

private:
    void buildForm();
    void retranslateForm();
    void setUpToolbar();
    void setUpDesignView(Velbin::KidsBookJSB* bridge);
    void setupContextMenu(Velbin::KidsBookJSB* bridge);
    QWebFrame* designFrame() const;
    QString evaluateText(const QString& script) const;
    QString textPopupExplanation() const;
    // The line that tells why the picture of the side under the point of the web view is not
    // shown, with the side's place in the web view; empty where no such side is.
    QString pictureNotShownAt(const QPoint& point, QRect* place) const;

    Velbin::KidsBookJSB* m_bridge = nullptr;
    Velbin::Page* m_currentPage = nullptr;
    QPointer<PropertiesDock> m_propertiesDock;
    PropertiesBridge* m_propertiesBridge = nullptr;
    KidsBookToolbar* m_kidsBookToolbar = nullptr;
    RichtextBridge* m_richtextBridge = nullptr;
    ZoomToolbar* m_zoomToolbar = nullptr;
    ActionPluginWidget* m_editCSSAction = nullptr;
    Velbin::Utils::WQQWebView* m_webView = nullptr;
    HeldInput* m_heldInput = nullptr;
    // One object for every page this view shows: a page script may hold it after its page
    // was replaced, so it lives as long as the view.
    Velbin::Metrics::MetricsBridge* m_metricsBridge = nullptr;
    QSignalMapper* m_contextMenuMapper = nullptr;
    QMenu* m_pageMenu = nullptr;
    QMenu* m_textWithPopupMenu = nullptr;
    QMenu* m_tapTargetMenu = nullptr;
    QMenu* m_textOnlyMenu = nullptr;
    bool m_ignoreContextMenu = false;

    QAction* actionAddPopupWithText = nullptr;
    QAction* actionAddPopupWithTapTarget = nullptr;
    QAction* actionDeletePopupOnly = nullptr;
    QAction* actionDeletePopupWithText = nullptr;
    QAction* actionDeletePopupWithTapTarget = nullptr;
    QAction* actionDeleteTextOnly = nullptr;
    QAction* actionAttachPopup = nullptr;
    QAction* actionAutoDetectText = nullptr;
};

#endif
