#ifndef STORIOLA_FOUNDATION_WQQWEBVIEW_H
#define STORIOLA_FOUNDATION_WQQWEBVIEW_H

#include "foundation/EngineView.h"
#include "foundation/WQQWebViewOptions.h"

class QMimeData;
class QNetworkAccessManager;

namespace Velbin {
namespace Utils {

// The web view of every editor, preview and off-screen page processor of the program. Its
// pages load through the program's network access manager, so they see only what the load
// option permits. It also takes part in the clipboard: a paste offers the page only the
// program's own markup or plain text, and a copy or cut from the page is cleaned of the
// excluded style properties and marked with the program's clipboard format, so that a later
// paste into any view keeps the markup.
class WQQWebView : public EngineView
{
    Q_OBJECT

public:
    static const QString WQ_MIMETYPE;
    static const QString HTML_MIMETYPE;

    // Without a manager the view makes its own for the option and deletes it with itself; a
    // given manager stays the caller's and keeps its own option.
    explicit WQQWebView(QWidget* parent = nullptr,
        int loadOptions = WQQWebViewOptions::LOAD_LOCAL_RESOURCES,
        QNetworkAccessManager* networkAccessManager = nullptr);
    ~WQQWebView() override;

    // The page loads through the view's network access manager.
    void setPage(EnginePage* page);
    void setPage(QWebPage* page) = delete;
    // Only a manager of the program's own kind follows the option.
    void setLoadOptions(int loadOptions);
    QNetworkAccessManager* networkAccessManager() const { return m_networkAccessManager; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void backupClipboard();
    void restoreClipboard();
    void handlePasteEvent();
    void handleCopyEvent();

    int m_loadOptions;
    QNetworkAccessManager* m_networkAccessManager;
    QMimeData* m_clipboardBackup = nullptr;
    bool m_ownsNetworkAccessManager = false;
};

} // namespace Utils
} // namespace Velbin

#endif
