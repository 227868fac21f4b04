/*
 * Shows a manga page read-only in a web view built from a local HTML template, with a zoom toolbar
 * and an image manager dock. updateViewNTS loads the template, filled with device sizes, as a
 * document whose base address is the page's HTML file. When that load finishes, displayPage hands
 * the page to MangaViewUtils, which fills the template's frames. A replaced image saves, refreshes
 * the view and updates the affected thumbnails. The zoom combo box sets the web view's zoom
 * factor.
 */
#include "designview/MangaDesignView.h"

#include "designview/MangaViewUtils.h"
#include "designview/ToolBarPlugin.h"
#include "designview/ZoomLevelComboBox.h"
#include "foundation/EngineMarkup.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/Logger.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQSettings.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "panels/ImageManagerDock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebSettings>

WQ_DECLARE_LOGGER("FixedLayoutBook.MangaBook.MangaDesignView")

namespace {
const char* const TEMPLATE = ":/html/html/manga-template.html";
}

MangaDesignView::MangaDesignView(QWidget* parent)
    : DesignView(parent)
    , m_webView(new Velbin::Utils::WQQWebView(
          this, Velbin::Utils::WQQWebViewOptions::LOAD_LOCAL_RESOURCES))
{
    setObjectName(QStringLiteral("MangaDesignView"));
    resize(1100, 850);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setWindowTitle(QCoreApplication::translate("MangaDesignView", "Frame"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_webView->setObjectName(QStringLiteral("wvDesignView"));
    m_webView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_webView->setMinimumSize(0, 200);
    m_webView->setAcceptDrops(false);
    layout->addWidget(m_webView);
    // The template shows the book's pages in frames by their address: without their scripts.
    if (auto* page = qobject_cast<WQQWebPage*>(m_webView->page()))
        page->setFramesShowPagesWithoutScripts(true);

    setUpToolbar();
    setUpDesignView();

    // Created without a parent, so the destructor deletes the dock itself.
    m_imageManager = new ImageManagerDock;
    // Only the program's own network manager reports images. With any other manager the dock
    // receives no images from the view.
    if (auto* manager
        = qobject_cast<Velbin::Utils::WQNetworkAccessManager*>(m_webView->networkAccessManager()))
        connect(manager, &Velbin::Utils::WQNetworkAccessManager::addImage, m_imageManager,
            &ImageManagerDock::addImage);
    connect(
        m_imageManager, &ImageManagerDock::imageReplaced, this, &MangaDesignView::saveAndRefresh);
    // Every finished load calls displayPage, including the loads of the empty document and the
    // template.
    connect(m_webView, &QWebView::loadFinished, this, &MangaDesignView::displayPage);
}

MangaDesignView::~MangaDesignView()
{
    // The view's page reports its load as it goes away with this view's children, when this
    // object is no longer a manga view.
    if (m_webView)
        m_webView->disconnect(this);
    delete m_imageManager;
}

void MangaDesignView::setUpToolbar()
{
    m_toolBar = new ToolBarPlugin(QStringLiteral("MangaToolbar"), tr("Manga Toolbar"), this);
    m_zoomBox = new ZoomLevelComboBox(m_toolBar);
    // Editable with no item selected and NoInsert, so a typed zoom value is used without being
    // added to the list.
    m_zoomBox->setEditable(true);
    m_zoomBox->setCurrentIndex(-1);
    m_zoomBox->setMinimumContentsLength(1);
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_toolBar->addWidget(m_zoomBox);
    m_toolBar->addSeparator();
    // The toolbar starts hidden and marked as not visible.
    m_toolBar->m_pluginVisible = false;
    m_toolBar->hide();
}

void MangaDesignView::setUpDesignView()
{
    m_page = nullptr;
    // With the web inspector setting, the developer extras are turned on. Otherwise the custom
    // policy keeps the web view's own context menu from appearing.
    if (Velbin::Settings::WQSettings::getInstance()->isAttributeSet(
            Velbin::Settings::WQSettings::WEB_INSPECTOR))
        m_webView->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        m_webView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_webView->setResource(QLatin1String(TEMPLATE));
    // The zoom box is filled before its signal is connected, so its first values do not call
    // zoomPage.
    m_zoomBox->initialize();
    connect(m_zoomBox, &ZoomLevelComboBox::zoomLevelChanged, this, &MangaDesignView::zoomPage);
}

void MangaDesignView::resetDesignView()
{
    // Both the shown document and the image manager's list are cleared.
    m_webView->setDocument(EngineMarkup::empty());
    m_imageManager->resetImageManager();
}

QList<PluginWidget*> MangaDesignView::getPlugInWidgets()
{
    return { m_toolBar, m_imageManager };
}

void MangaDesignView::updateViewNTS()
{
    // Without a page nothing is loaded and m_loadStarted stays as it was.
    if (!m_page)
        return;
    // The page's HTML file is the base address, so relative addresses in the template resolve from
    // the page's folder.
    m_webView->setDocument(EngineMarkup::program(MangaViewUtils::getDesignHtmlEmbeddedAsFrame(
                               QLatin1String(TEMPLATE))),
        QUrl::fromLocalFile(m_page->getHTMLPath()));
    m_loadStarted = true;
}

void MangaDesignView::setCurrentPage(Velbin::Page* page)
{
    m_page = page;
    // A null page clears the dock's book. The image failure connection is made only for a real
    // page.
    m_imageManager->setBook(page ? page->getBook() : nullptr);
    // UniqueConnection stops a page that is set again from getting a second connection.
    if (page)
        connect(m_imageManager, &ImageManagerDock::imageReplaceFailed, page,
            &Velbin::Page::emitConsoleMessage, Qt::UniqueConnection);
}

void MangaDesignView::updateJSLocale()
{
    // The locale is set as a global script variable in single quotes.
    m_webView->page()->mainFrame()->evaluateJavaScript(QStringLiteral("var locale = '")
        + LocalizationUtils::getCurrentLocale() + QStringLiteral("';"));
}

void MangaDesignView::displayPage(bool ok)
{
    // Failed loads, and loads with no current page, leave the frames unfilled.
    if (ok && m_page)
        MangaViewUtils::loadPageToView(m_page, m_webView);
}

void MangaDesignView::zoomPage(int value)
{
    // Values of zero and below are ignored. For example, 150 sets a zoom factor of 1.5.
    if (value <= 0)
        return;
    m_webView->setZoomFactor(value / 100.0);
    logger().info(QStringLiteral("Changed zoom to ") + QString::number(value));
}

void MangaDesignView::saveAndRefresh()
{
    saveToModelAndUpdateView();
    if (!m_page)
        return;
    // In landscape the page may be shown in a spread, so the thumbnails of both neighbours are
    // refreshed along with the page's own.
    if (MangaViewUtils::viewOrientation() == Velbin::ORIENTATION_LANDSCAPE) {
        Velbin::FixedLayoutBook* book = m_page->getBook();
        const int index = book->getPageNum(m_page);
        m_page->updateThumbnail(QString(), QRect());
        // A page not found in the book gives index -1, which fails both neighbour checks.
        if (index >= 0 && index + 1 < book->getPageCount())
            book->getPage(unsigned(index + 1))->updateThumbnail(QString(), QRect());
        if (index > 0)
            book->getPage(unsigned(index - 1))->updateThumbnail(QString(), QRect());
        MangaViewUtils::updateViewOrientation(Velbin::ORIENTATION_LANDSCAPE);
    } else {
        m_page->updateThumbnail(QString(), QRect());
        MangaViewUtils::updateViewOrientation(Velbin::ORIENTATION_PORTRAIT);
    }
}

void MangaDesignView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        reloadForLanguageChange();
        setWindowTitle(QCoreApplication::translate("MangaDesignView", "Frame"));
        m_toolBar->setWindowTitle(tr("Manga Toolbar"));
    }
    DesignView::changeEvent(event);
}
