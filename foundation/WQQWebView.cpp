#include "foundation/WQQWebView.h"

#include "foundation/Constants.h"
#include "foundation/QWebUtils.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebPage.h"
#include "foundation/XmlUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QWebFrame>
#include <QWebSettings>

namespace Velbin {
namespace Utils {

const QString WQQWebView::WQ_MIMETYPE = QStringLiteral("text/wq-html");
const QString WQQWebView::HTML_MIMETYPE = QStringLiteral("text/html");

WQQWebView::WQQWebView(
    QWidget* parent, int loadOptions, QNetworkAccessManager* networkAccessManager)
    : EngineView(parent, new WQQWebPage)
    , m_loadOptions(loadOptions)
    , m_networkAccessManager(networkAccessManager)
{
    if (!m_networkAccessManager) {
        m_networkAccessManager = new WQNetworkAccessManager(m_loadOptions);
        m_ownsNetworkAccessManager = true;
    }
    setPage(enginePage());
    setAcceptDrops(false);
}

WQQWebView::~WQQWebView()
{
    delete m_clipboardBackup;
    if (m_ownsNetworkAccessManager) {
        // The page and its frames may still talk to the manager while they go away.
        releasePage();
        delete m_networkAccessManager;
    }
}

void WQQWebView::setPage(EnginePage* page)
{
    if (!page)
        return;
    page->setNetworkAccessManager(m_networkAccessManager);
    // Every load reads its resources anew through the manager, which renames fonts and
    // serves thumbnails; a cached copy would bypass it.
    QWebSettings::setObjectCacheCapacities(0, 0, 0);
    EngineView::setPage(page);
}

void WQQWebView::setLoadOptions(int loadOptions)
{
    if (auto* manager = qobject_cast<WQNetworkAccessManager*>(m_networkAccessManager))
        manager->setLoadOptions(loadOptions);
}

void WQQWebView::keyPressEvent(QKeyEvent* event)
{
    backupClipboard();
    const bool control = event->modifiers() == Qt::ControlModifier;
    if (control && event->key() == Qt::Key_V)
        handlePasteEvent();
    QWebView::keyPressEvent(event);
    if (control && (event->key() == Qt::Key_X || event->key() == Qt::Key_C))
        handleCopyEvent();
    restoreClipboard();
}

void WQQWebView::backupClipboard()
{
    delete m_clipboardBackup;
    m_clipboardBackup = new QMimeData;
    const QMimeData* current = QApplication::clipboard()->mimeData();
    if (!current)
        return;
    for (const QString& format : current->formats())
        m_clipboardBackup->setData(format, current->data(format));
    // Images and colours are held as values, not as bytes of their format.
    if (current->hasImage())
        m_clipboardBackup->setImageData(current->imageData());
    if (current->hasColor())
        m_clipboardBackup->setColorData(current->colorData());
}

void WQQWebView::restoreClipboard()
{
    QApplication::clipboard()->setMimeData(m_clipboardBackup);
    m_clipboardBackup = nullptr;
}

void WQQWebView::handlePasteEvent()
{
    // The page is offered the program's own markup or plain text, nothing else; a text field
    // of a page (the stylesheet editor's) takes the plain text.
    auto* paste = new QMimeData;
    if (m_clipboardBackup->hasText())
        paste->setText(m_clipboardBackup->text());
    if (m_clipboardBackup->hasFormat(WQ_MIMETYPE)) {
        paste->setHtml(m_clipboardBackup->html());
    } else if (m_clipboardBackup->hasText()) {
        // Plain text pastes as the characters it holds, never as markup.
        QString text = m_clipboardBackup->text();
        XmlUtils::xmlEncode(text);
        paste->setHtml(text.replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    }
    QApplication::clipboard()->setMimeData(paste);
}

void WQQWebView::handleCopyEvent()
{
    backupClipboard();
    if (!m_clipboardBackup->hasHtml())
        return;
    m_clipboardBackup->setHtml(
        QWebUtils::getHtmlWithoutStyleProperties(m_clipboardBackup->html(), EXCLUDED_STYLE_PROPS));
    m_clipboardBackup->setData(WQ_MIMETYPE, m_clipboardBackup->data(HTML_MIMETYPE));
}

} // namespace Utils
} // namespace Velbin
