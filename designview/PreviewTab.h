#ifndef STORIOLA_DESIGNVIEW_PREVIEWTAB_H
#define STORIOLA_DESIGNVIEW_PREVIEWTAB_H

#include "designview/GenericTab.h"

namespace Velbin {
namespace Utils {
class WQQWebView;
}
} // namespace Velbin

class PictureWatch;

// The page as a reader sees it, with the preview script run over it.
class PreviewTab : public GenericTab
{
    Q_OBJECT

public:
    static const QString PREVIEW_SCRIPT;

    explicit PreviewTab(QWidget* container);

    void setUpTab(Velbin::BookType type) override;
    void loadContentFromPage(Velbin::Page* page) override;
    void saveContentToPage(Velbin::Page* page) override;
    void saveAndReloadPage(Velbin::Page* page) override;
    void clearUI() override;
    QList<PluginWidget*> getPlugInWidgets() override;
    bool isViewDirty() override;

    Velbin::Utils::WQQWebView* getWebView() const { return m_previewView; }

protected:
    // A notice shown in place of a page is told again.
    void tellAgain() override;

public slots:
    void nextPaneView();
    void previousPaneView();

protected slots:
    void loadMangaTemplate();
    void previewContentLoaded();

private:
    void showPage(Velbin::Page* page);

    Velbin::Utils::WQQWebView* m_previewView;
    Velbin::Page* m_previewPage = nullptr;
    // The page is shown again once its pictures are ready.
    PictureWatch* m_pictureWatch;
};

#endif
