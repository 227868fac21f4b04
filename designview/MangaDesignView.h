#ifndef STORIOLA_DESIGNVIEW_MANGADESIGNVIEW_H
#define STORIOLA_DESIGNVIEW_MANGADESIGNVIEW_H

#include "designview/DesignView.h"

class ImageManagerDock;
class QVBoxLayout;
class ToolBarPlugin;
class ZoomLevelComboBox;

namespace Velbin {
namespace Utils {
class WQQWebView;
}
} // namespace Velbin

// The read-only view of a manga page: the page, or the page and its partner as a spread,
// inside a device-sized frame. It never changes the page, is never dirty and saves nothing;
// its image manager replaces the images the page shows.
class MangaDesignView : public DesignView
{
    Q_OBJECT

public:
    explicit MangaDesignView(QWidget* parent = nullptr);
    ~MangaDesignView() override;

    QFrame* getQFrame() override { return this; }
    void resetDesignView() override;
    QList<PluginWidget*> getPlugInWidgets() override;
    bool isViewDirty() override { return false; }
    void saveToModelNTS() override { }
    void updateViewNTS() override;
    void setCurrentPage(Velbin::Page* page) override;
    void updateJSLocale() override;
    QString getPageSpecificCSS() override { return QString(); }
    QString getPageSpecificHTML() override { return QString(); }
    QStringList getAllCSS() override { return QStringList(); }

    Velbin::Utils::WQQWebView* webView() const { return m_webView; }
    ImageManagerDock* imageManager() const { return m_imageManager; }
    ToolBarPlugin* toolBar() const { return m_toolBar; }
    ZoomLevelComboBox* zoomBox() const { return m_zoomBox; }

public slots:
    void zoomPage(int value);
    void displayPage(bool ok);
    void saveAndRefresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setUpToolbar();
    void setUpDesignView();

    Velbin::Utils::WQQWebView* m_webView;
    ToolBarPlugin* m_toolBar = nullptr;
    ZoomLevelComboBox* m_zoomBox = nullptr;
    ImageManagerDock* m_imageManager = nullptr;
};

#endif
