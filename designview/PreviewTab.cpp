/*
 * Shows the selected page read-only in a web view. showPage loads either the page's shown XHTML
 * or, when it cannot be read, a notice document; for manga books it loads the manga preview
 * template instead. previewContentLoaded then runs the preview scripts, or has MangaViewUtils put
 * the page into the template. A PictureWatch started by each showPage calls showPage again once
 * the pictures are ready, but only if that page is still the one previewed. The tab never edits,
 * so its save methods do nothing and it is never dirty.
 */
#include "designview/PreviewTab.h"

#include "designview/DesignView.h"
#include "designview/MangaViewUtils.h"
#include "designview/PictureWatch.h"
#include "foundation/EngineMarkup.h"
#include "foundation/EngineText.h"
#include "foundation/QFileUtils.h"
#include "foundation/QWebUtils.h"
#include "foundation/ScriptUtils.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQSettings.h"
#include "foundation/WebMemory.h"
#include "layout/Layout.h"
#include "model/BookUtils.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "services/CounterMetric.h"
#include "services/MetricManager.h"

#include <QLayout>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebSettings>

const QString PreviewTab::PREVIEW_SCRIPT = QStringLiteral(":/js/js/previewer.js");

PreviewTab::PreviewTab(QWidget* container)
    : GenericTab(container)
    , m_previewView(new Velbin::Utils::WQQWebView(
          container, Velbin::Utils::WQQWebViewOptions::LOAD_LOCAL_RESOURCES))
    , m_pictureWatch(new PictureWatch(this))
{
    // Without a container the view is not placed; a container without a layout gets a QVBoxLayout,
    // which installs itself on the container.
    if (m_container) {
        if (!m_container->layout())
            new QVBoxLayout(m_container);
        m_container->layout()->addWidget(m_previewView);
    }
    // With the web inspector setting, developer extras are on; otherwise the view asks for a
    // custom context menu instead of showing the default one.
    if (Velbin::Settings::WQSettings::getInstance()->isAttributeSet(
            Velbin::Settings::WQSettings::WEB_INSPECTOR))
        m_previewView->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        m_previewView->setContextMenuPolicy(Qt::CustomContextMenu);
    // A manga page is shown in frames by its address: without its scripts.
    if (auto* page = qobject_cast<WQQWebPage*>(m_previewView->page()))
        page->setFramesShowPagesWithoutScripts(true);
    connect(m_previewView, &QWebView::loadFinished, this, &PreviewTab::previewContentLoaded);
    // A ready for a page that is no longer previewed is dropped.
    connect(m_pictureWatch, &PictureWatch::ready, this, [this](Velbin::Page* page) {
        if (page == m_previewPage)
            showPage(page);
    });
    followLanguage(m_previewView);
}

void PreviewTab::tellAgain()
{
    // The page is shown again only when it shows a notice or a marker: an unread reason, malformed
    // markup, or pictures left unshown.
    if (m_previewPage
        && (!m_previewPage->unreadReason().isEmpty() || !m_previewPage->malformedMarkup().isNull()
            || (m_previewPage->getLayout()
                && !m_previewPage->getLayout()->picturesNotShown().isEmpty())))
        showPage(m_previewPage);
}

void PreviewTab::setUpTab(Velbin::BookType type)
{
    Q_UNUSED(type)
}

void PreviewTab::saveContentToPage(Velbin::Page* page)
{
    Q_UNUSED(page)
}

void PreviewTab::saveAndReloadPage(Velbin::Page* page)
{
    Q_UNUSED(page)
}

QList<PluginWidget*> PreviewTab::getPlugInWidgets()
{
    return QList<PluginWidget*>();
}

bool PreviewTab::isViewDirty()
{
    return false;
}

void PreviewTab::loadContentFromPage(Velbin::Page* page)
{
    if (!page) {
        clearUI();
        return;
    }
    // Counted once per load from outside; the reloads that showPage makes for ready pictures are
    // not counted.
    Velbin::Metrics::MetricManager::getInstance()->updateCounter(
        &Velbin::Metrics::CounterMetric::PREVIEW_HTML);
    showPage(page);
}

void PreviewTab::showPage(Velbin::Page* page)
{
    m_previewPage = page;
    // Watches the pictures before loading; watchAlso at the end adds whatever the load itself
    // started.
    m_pictureWatch->watch(page);
    // Each preview is a page with its own scripts: what the ones before left is freed as
    // for the design views.
    if (m_previewView->isVisible())
        Velbin::Utils::WebMemory::pageLeft();
    // For manga only the template is loaded here; the page is put into it once loading finishes.
    if (page->getBook()->getType() == Velbin::MANGA_BOOK) {
        loadMangaTemplate();
        return;
    }
    // The preview runs the program's preview script: the page's own scripts never run.
    QString xhtml = page->malformedMarkup().isNull() && page->unreadReason().isEmpty()
        ? EngineText::pageXhtml(page->getShownHTML())
        : QString();
    // A side's picture that is not shown is marked where it would be, saying why.
    if (!xhtml.isEmpty() && page->getLayout())
        xhtml = page->getLayout()->withPicturesNotShownMarked(xhtml);
    // A null document when there is no XHTML, so that the program's notice for an unshown page is
    // loaded instead.
    const EngineDocument shown = xhtml.isEmpty() ? EngineDocument() : EngineMarkup::shown(xhtml);
    DesignView::tellInlinePictures(page, shown);
    // The base address is the page file, so relative resources resolve next to it.
    m_previewView->setDocument(
        shown.isNull() ? EngineMarkup::programXhtml(DesignView::unshownPageDocument(page)) : shown,
        QUrl::fromLocalFile(page->getHTMLPath()));
    m_pictureWatch->watchAlso(page);
}

void PreviewTab::loadMangaTemplate()
{
    if (!m_previewPage)
        return;
    m_previewView->setDocument(EngineMarkup::program(MangaViewUtils::getDesignHtmlEmbeddedAsFrame(
                                   QStringLiteral(":/html/html/manga-preview.html"))),
        QUrl::fromLocalFile(m_previewPage->getHTMLPath()));
}

void PreviewTab::previewContentLoaded()
{
    if (m_previewPage && m_previewPage->getBook()->getType() == Velbin::MANGA_BOOK) {
        MangaViewUtils::loadPageToView(m_previewPage, m_previewView);
        return;
    }
    if (!m_previewPage)
        return;
    QWebFrame* frame = m_previewView->page()->mainFrame();
    // Each preview script runs in the main frame; the appended " null;" makes null the value of
    // each evaluation.
    for (const QString& script : Velbin::ScriptUtils::getScriptList(PREVIEW_SCRIPT, QStringList()))
        frame->evaluateJavaScript(QFileUtils::getContents(script) + QStringLiteral(" null;"));
    if (m_previewView->isVisible())
        Velbin::Utils::WebMemory::pageShown();
}

void PreviewTab::nextPaneView()
{
    if (!m_previewPage)
        return;
    // In right-to-left writing modes, next and previous are swapped, so that next follows the
    // reading order.
    const bool ltr = BookUtils::isLTR(m_previewPage->getBook()->getBookMetadata().writingMode);
    m_previewView->page()->mainFrame()->evaluateJavaScript(
        ltr ? QStringLiteral("nextPane();") : QStringLiteral("previousPane();"));
}

void PreviewTab::previousPaneView()
{
    if (!m_previewPage)
        return;
    const bool ltr = BookUtils::isLTR(m_previewPage->getBook()->getBookMetadata().writingMode);
    m_previewView->page()->mainFrame()->evaluateJavaScript(
        ltr ? QStringLiteral("previousPane();") : QStringLiteral("nextPane();"));
}

void PreviewTab::clearUI()
{
    // Stops watching before the page is forgotten, so a late ready cannot reload it.
    m_pictureWatch->clear();
    m_previewPage = nullptr;
    m_previewView->setDocument(EngineMarkup::empty());
}
