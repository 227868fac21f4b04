#include "designview/DesignView.h"

#include "designview/CSSEditingDialog.h"
#include "designview/PictureWatch.h"
#include "foundation/Constants.h"
#include "foundation/EngineMarkup.h"
#include "foundation/EnginePage.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/Logger.h"
#include "foundation/PageLoader.h"
#include "foundation/QFileUtils.h"
#include "foundation/QWebUtils.h"
#include "foundation/StringUtils.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WebMemory.h"
#include "mainwindow/DialogUtils.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"

#include <QFileInfo>
#include <QMap>
#include <QPointer>
#include <QRecursiveMutex>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

WQ_DECLARE_LOGGER("DesignView")

const QString DesignView::FRAME_TEMPLATE = QStringLiteral(":/html/html/embed-design-frame.html");
const QString DesignView::UNSHOWN_PAGE_ID = QStringLiteral("app-mrvk-unshown-page");
const QString DesignView::BORDER_IMAGE
    = QStringLiteral("url('qrc:/html/html/page-border.png') %1 %2 %3 %4");

namespace {

// Shared by every design view of the process: a load in one view holds back loads in all.
bool m_isViewlocked = false;

// Views asked to load while another load ran, in the order asked: each loads the page that is
// current for it once the running load has ended.
QList<QPointer<DesignView>>& waitingViews()
{
    static QList<QPointer<DesignView>> views;
    return views;
}

} // namespace

DesignView::DesignView(QWidget* parent)
    : QFrame(parent)
    , m_viewMutex(new QRecursiveMutex())
    , m_pictureWatch(new PictureWatch(this))
{
    setAcceptDrops(false);
    connect(m_pictureWatch, &PictureWatch::ready, this, &DesignView::picturesReady);
}

DesignView::~DesignView()
{
    delete m_viewMutex;
}

QList<PluginWidget*> DesignView::getPlugInWidgets()
{
    return QList<PluginWidget*>();
}

bool DesignView::isViewReady() const
{
    QMutexLocker lock(m_viewMutex);
    return m_viewReady;
}

bool DesignView::updateView()
{
    if (m_isViewlocked) {
        // A load of its own or of another view is still under way: this one follows it, with
        // whatever page is current by then.
        if (!waitingViews().contains(this))
            waitingViews().append(this);
        logger().info(QStringLiteral("Another page is still loading; this view loads its page "
                                     "once that load has ended"));
        return false;
    }
    m_isViewlocked = true;
    bool loaded = false;
    {
        QMutexLocker lock(m_viewMutex);
        m_viewReady = false;
        m_startReported = false;
        m_loadStarted = false;
        // What the pages left before hold is freed from time to time, off the screen too: a
        // side shift loads every later page of the book into its own view.
        if (m_page)
            Velbin::Utils::WebMemory::pageLeft();
        // A picture not ready to be drawn is shown once it is: the load does not wait for it.
        if (m_followsPictures)
            m_pictureWatch->watch(m_page);
        updateViewNTS();
        if (m_followsPictures)
            m_pictureWatch->watchAlso(m_page);
        loaded = m_page != nullptr && m_loadStarted;
        m_pageLocale = LocalizationUtils::getCurrentLocale();
    }
    m_isViewlocked = false;
    loadWaitingViews();
    return loaded;
}

void DesignView::picturesReady(Velbin::Page* page)
{
    if (page != m_page)
        return;
    logger().info(QStringLiteral("The pictures of %1 are ready; the page is shown again")
                      .arg(page->getHTMLPath()));
    saveToModelAndUpdateView();
}

void DesignView::loadWaitingViews()
{
    while (!waitingViews().isEmpty()) {
        const QPointer<DesignView> view = waitingViews().takeFirst();
        if (view && !view->updateView() && view->m_page)
            logger().warn(QStringLiteral("A page that waited for another load could not be "
                                         "loaded"));
    }
}

bool DesignView::setPageAndUpdateView(Velbin::Page* page)
{
    setCurrentPage(page);
    m_page = page;
    return updateView();
}

void DesignView::viewReady()
{
    QMutexLocker lock(m_viewMutex);
    m_savedStateTaken = false;
    Velbin::Utils::WebMemory::pageShown();
    // The page script ends its start after it has reported: what the page holds is noted once
    // that start is over, and only then is the view ready, so that whatever changes the page
    // from then on is an edit of it.
    if (m_notesSavedState) {
        m_startReported = true;
        QMetaObject::invokeMethod(this, &DesignView::noteStartedPage, Qt::QueuedConnection);
        return;
    }
    m_viewReady = true;
    emit pageLoaded();
}

void DesignView::noteStartedPage()
{
    QMutexLocker lock(m_viewMutex);
    // Another page's load began meanwhile, whose own start is waited for, or this start was
    // noted already.
    if (!m_startReported || m_viewReady)
        return;
    m_viewReady = true;
    takeSavedState();
    emit pageLoaded();
}

void DesignView::saveToModel()
{
    QMutexLocker lock(m_viewMutex);
    if (m_viewReady) {
        // The page and its book are changed only by an edit the view holds.
        const bool edited = m_page && isViewDirty();
        if (!edited && m_writesOnlyEdits) {
            logger().debug(QStringLiteral("The view holds no edit; its page is left as it is"));
            return;
        }
        saveToModelNTS();
        if (edited) {
            m_page->markAsDirty();
            m_page->markBookDirty();
        }
        m_savedStateTaken = false;
        takeSavedState();
    } else {
        logger().debug(QStringLiteral("Not saving as view is still not ready for use"));
    }
}

void DesignView::takeSavedState()
{
    QMutexLocker lock(m_viewMutex);
    if (!m_notesSavedState || !m_viewReady || m_savedStateTaken)
        return;
    m_savedStyleSheet = getPageSpecificCSS();
    m_savedMarkup = getPageSpecificHTML();
    m_savedStateTaken = true;
}

bool DesignView::differsFromLastSave()
{
    QMutexLocker lock(m_viewMutex);
    if (!m_notesSavedState || !m_viewReady || !m_page)
        return false;
    if (!m_savedStateTaken) {
        // The page has just started: nothing can have been edited yet.
        takeSavedState();
        return false;
    }
    const QString styleSheet = getPageSpecificCSS();
    const QString markup = getPageSpecificHTML();
    return styleSheet != m_savedStyleSheet || markup != m_savedMarkup;
}

bool DesignView::saveToModelAndUpdateView()
{
    saveToModel();
    return updateView();
}

QString DesignView::getDesignHtmlEmbeddedAsFrame(const QUrl& pageUrl)
{
    if (!m_page)
        return QStringLiteral("NULL");
    const Velbin::BookMetadata metadata = m_page->getBook()->getBookMetadata();
    const QString width = QString::number(metadata.originalWidth);
    const QString height = QString::number(metadata.originalHeight);
    QMap<QString, QString> placeholders;
    placeholders.insert(Velbin::ZT9_NEW_DEVICE_WIDTH, width);
    placeholders.insert(Velbin::ZT9_NEW_DEVICE_HEIGHT, height);
    placeholders.insert(Velbin::ZT9_WEBKIT_BORDER_IMAGE, BORDER_IMAGE.arg(8).arg(8).arg(8).arg(8));
    // The frame starts empty: the program puts the page's design into it (showDesign); a
    // frame that went to the page file by itself would be refused.
    Q_UNUSED(pageUrl)
    placeholders.insert(Velbin::ZT9_FRAME_PATH, QStringLiteral("about:blank"));
    placeholders.insert(Velbin::ZT9_FRAME_WIDTH, width);
    placeholders.insert(Velbin::ZT9_FRAME_HEIGHT, height);
    placeholders.insert(Velbin::ZT9_TOP_MARGIN, QStringLiteral("0"));
    placeholders.insert(Velbin::ZT9_LEFT_MARGIN, QStringLiteral("0"));
    const QString frameTemplate = QFileUtils::getContents(FRAME_TEMPLATE);
    if (frameTemplate.isEmpty()) {
        logger().error(
            QStringLiteral("The design frame template %1 cannot be read").arg(FRAME_TEMPLATE));
        return QString();
    }
    return StringUtils::replaceContents(frameTemplate, placeholders);
}

void DesignView::noteScrollPosition(QWebView* view)
{
    if (!m_framedPage)
        return;
    m_scrolledPage = m_framedPage;
    // In the page's own pixels, which the template scrolls by: the view's are zoomed.
    const qreal zoom = view->zoomFactor() > 0 ? view->zoomFactor() : 1.0;
    m_scrollPosition = QPointF(QPointF(view->page()->mainFrame()->scrollPosition()) / zoom);
    m_framedPage = nullptr;
}

void DesignView::showFrameTemplate(QWebView* view, const QUrl& pageUrl)
{
    noteScrollPosition(view);
    EnginePage::setDocument(view->page()->mainFrame(),
        EngineMarkup::program(getDesignHtmlEmbeddedAsFrame(pageUrl)), pageUrl);
    m_framedPage = m_page;
    if (!m_page || m_page != m_scrolledPage)
        return;
    // The template's script may come after this, at the end of the template's load: it finds
    // the place to keep then.
    view->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("var keptScrollPosition = { x: %1, y: %2 };"
                       " if (typeof showPlace === \"function\") showPlace();")
            .arg(m_scrollPosition.x(), 0, 'f', 2)
            .arg(m_scrollPosition.y(), 0, 'f', 2));
}

bool DesignView::canShowDesign(const QString& design) const
{
    return (!m_page || m_page->malformedMarkup().isNull()) && Velbin::PageLoader::isXhtml(design);
}

void DesignView::showDesign(QWebFrame* frame, const QString& design, const QUrl& pageUrl)
{
    // Shown as every page is: only the program's scripts, which the design holds, run there.
    const EngineDocument shown = EngineMarkup::shown(design);
    tellInlinePictures(m_page, shown);
    EnginePage::setDocument(frame, shown, pageUrl);
}

void DesignView::tellInlinePictures(const Velbin::Page* page, const EngineDocument& shown)
{
    Velbin::FixedLayoutBook* book = page ? page->getBook() : nullptr;
    if (!book || shown.inlinePictures() == 0)
        return;
    // Told as a picture the program does not show is: once, by the page's own name.
    book->tellPictureRefused(page->getHTMLPath() + QStringLiteral("#inline"),
        tr("%1 gives %n picture(s) inline, in its markup; the program does not show a picture "
           "given so, and shows its sign for a picture not shown in its place.",
            nullptr, shown.inlinePictures())
            .arg(page->getName().toHtmlEscaped()));
}

void DesignView::showUnshownPage(QWebView* view, const QUrl& pageUrl)
{
    logger().warn(QStringLiteral("The page %1 is not shown").arg(pageUrl.toLocalFile()));
    // The place on the page the view showed before is kept; the notice has none of its own.
    noteScrollPosition(view);
    EnginePage::setDocument(view->page()->mainFrame(),
        EngineMarkup::programXhtml(unshownPageDocument(m_page)), pageUrl);
}

QString DesignView::unshownPageDocument(const Velbin::Page* page)
{
    const Velbin::PageLoader::XhtmlProblem problem
        = page ? page->malformedMarkupProblem() : Velbin::PageLoader::XhtmlProblem();
    const QString unread = page ? page->unreadReason() : QString();
    QString reason;
    if (!page)
        reason = tr("This page cannot be shown: its markup could not be read as XHTML.");
    else if (!unread.isEmpty())
        reason = tr("The page %1 is not shown: %2. The book keeps it as it is, in its place; "
                    "delete it in the Page Manager, or mend its file and open the book again.")
                     .arg(page->getName(), unread);
    else if (problem.isNull())
        reason = tr("The page %1 cannot be shown: its markup could not be read as XHTML.")
                     .arg(page->getName());
    else
        reason = tr("The page %1 cannot be shown as it is: its HTML is not well-formed XHTML "
                    "(line %2, column %3: %4). Correct it in the HTML tab; until then the page "
                    "keeps its last well-formed version.")
                     .arg(page->getName())
                     .arg(problem.line)
                     .arg(problem.column)
                     .arg(problem.message);
    // Only the program's own text and the page's name, escaped: nothing of the page runs.
    // It wraps within the width of the view, a long word too.
    return QStringLiteral(
        "<html xmlns=\"%1\"><head><title></title><style>body { margin: 24px 5%; "
        "font: 28px sans-serif; color: #333; } p { max-width: 760px; overflow-wrap: break-word; "
        "word-wrap: break-word; }</style></head><body><p id=\"%2\">%3</p></body></html>")
        .arg(Velbin::PageLoader::XHTML_NAMESPACE, UNSHOWN_PAGE_ID, reason.toHtmlEscaped());
}

bool DesignView::isDesignDocument(QWebFrame* frame) const
{
    const QUrl requested = frame->requestedUrl();
    const bool given = requested == m_designUrl
        || (m_designUrl.isEmpty()
            && (requested.isEmpty() || requested == QUrl(QStringLiteral("about:blank"))));
    if (!given)
        logger().warn(QStringLiteral("The design frame opened %1 by itself; it gets no bridge")
                          .arg(requested.toString()));
    return given;
}

QWebFrame* DesignView::getDesignHtmlFrame(QWebView* view)
{
    QWebFrame* mainFrame = view->page()->mainFrame();
    const QList<QWebFrame*> children = mainFrame->childFrames();
    return children.isEmpty() ? mainFrame : children.first();
}

void DesignView::showCSSEditingDialog()
{
    if (!m_page)
        return;
    // The stylesheets of a page the program does not read are not edited either.
    const QString unread = m_page->unreadReason();
    if (!unread.isEmpty()) {
        DialogUtils::plainMessage(this, QMessageBox::Warning, Velbin::APP_LONG_NAME,
            tr("The page %1 is not shown, so its stylesheets are not edited: %2.")
                .arg(m_page->getName(), unread));
        return;
    }
    logger().info(QStringLiteral("Opening CSS editing dialog..."));
    const QStringList styleSheets = getAllCSS();
    saveToModelAndUpdateView();
    const QString pageStyleSheet = m_page->getCreatedStyleSheet();
    QWebSettings::clearMemoryCaches();
    auto* dialog = new CSSEditingDialog(styleSheets, pageStyleSheet,
        QFileInfo(m_page->getHTMLPath()).absolutePath(), nullptr,
        m_page->getBook() ? m_page->getBook()->getBookFolder() : QString());
    connect(dialog, &CSSEditingDialog::pageSpecificCSSModified, this,
        &DesignView::pageSpecificCSSModified);
    // The page takes the edited stylesheet as it is: the view still carries the styles from
    // before, some as inline styles of styled words, which a save would write back over the
    // edited rules.
    QPointer<Velbin::Page> page = m_page;
    connect(dialog, &CSSEditingDialog::pageSpecificCSSModified, this,
        [page](const QString& styleSheet) {
            if (!page || styleSheet.simplified() == page->getCreatedStyleSheet().simplified())
                return;
            page->setCreatedStyleSheet(styleSheet);
            page->markBookDirty();
        });
    connect(dialog, &QDialog::finished, this, &DesignView::cssEditingDialogClosed);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->raise();
}

void DesignView::reloadForLanguageChange()
{
    if (m_languageReloadQueued)
        return;
    m_languageReloadQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_languageReloadQueued = false;
            if (m_page && m_pageLocale != LocalizationUtils::getCurrentLocale())
                reloadInNewLanguage();
        },
        Qt::QueuedConnection);
}

void DesignView::reloadInNewLanguage()
{
    saveToModelAndUpdateView();
}

void DesignView::cssEditingDialogClosed(int result)
{
    // The view was saved when the dialog opened, and the dialog kept it from being edited
    // since: loading the page again shows it with the edited stylesheets.
    if (result == QDialog::Accepted)
        updateView();
}
