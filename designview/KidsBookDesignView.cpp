#include "designview/KidsBookDesignView.h"

#include "designview/ActionPluginWidget.h"
#include "designview/HeldInput.h"
#include "designview/KidsBookDesignViewSettings.h"
#include "designview/KidsBookJSB.h"
#include "designview/KidsBookToolbar.h"
#include "designview/RichtextBridge.h"
#include "designview/TextDetection.h"
#include "designview/ZoomLevelComboBox.h"
#include "designview/ZoomToolbar.h"
#include "foundation/Constants.h"
#include "foundation/EngineMarkup.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/Logger.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQQWebViewOptions.h"
#include "foundation/WQSettings.h"
#include "layout/Layout.h"
#include "mainwindow/ConfirmationDialog.h"
#include "mainwindow/DontShowAgainDialog.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBookPage.h"
#include "model/Page.h"
#include "panels/PropertiesBridge.h"
#include "panels/PropertiesDock.h"
#include "services/MetricsBridge.h"
#include "services/ScopedTimer.h"
#include "services/TimerMetric.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHelpEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalMapper>
#include <QTextDocument>
#include <QToolTip>
#include <QWebElement>
#include <QWebFrame>
#include <QWebHitTestResult>
#include <QWebPage>
#include <QWebSettings>

WQ_DECLARE_LOGGER("FixedLayoutBook.KidsBook.KidsBookDesignView")

using Velbin::KidsBookJSB;

namespace {

// The library of the author's handles (resizing, dragging), which a page only the program
// reads and changes does without.
const QRegularExpression AUTHORS_LIBRARY(
    QStringLiteral("<script[^>]*\\ssrc=\"qrc:/js/js/jquery-ui\\.min\\.js\"[^>]*>\\s*</script>"));

} // namespace

Velbin::KidsBookDesignViewSettings KidsBookDesignView::s_settings;
const QString KidsBookDesignView::DONT_SHOW_TEXT_POPUP = QStringLiteral("dontshow.textpopup");
const QString KidsBookDesignView::FOR_AUTHOR_NAME = QStringLiteral("editorForAuthor");

KidsBookDesignView::KidsBookDesignView(QWidget* parent)
    : DesignView(parent)
{
    // The page script's stylesheet and body calls leave the page as they found it, so the view
    // tells whether it holds an edit: a page only shown is not written into, nor its file.
    m_notesSavedState = true;
    m_writesOnlyEdits = true;
    buildForm();
    m_heldInput = new HeldInput(m_webView);
    m_webView->installEventFilter(this);
    connect(this, &DesignView::pageLoaded, m_heldInput, &HeldInput::release);
    m_editCSSAction = new ActionPluginWidget(this);
    retranslate();
    m_metricsBridge = new Velbin::Metrics::MetricsBridge(this);
    setUpToolbar();
    m_bridge = new KidsBookJSB(this);
    setUpDesignView(m_bridge);
    setupContextMenu(m_bridge);
    m_propertiesBridge = new PropertiesBridge(this);
    m_propertiesDock = new PropertiesDock();
    m_propertiesDock->setPropertyBridge(m_propertiesBridge);
    connect(this, &DesignView::pageSpecificCSSModified, m_bridge, &KidsBookJSB::stylesheetModified);
}

KidsBookDesignView::~KidsBookDesignView()
{
    if (m_webView) {
        disconnect(getDesignHtmlFrame(m_webView), nullptr, this, nullptr);
        // The page goes before the bridges it may still call.
        delete m_webView;
        m_webView = nullptr;
        m_heldInput = nullptr;
    }
    delete m_bridge;
    if (m_propertiesDock) {
        m_propertiesDock->setPropertyBridge(nullptr);
        // A dock nobody placed (an off-screen processor's) goes with the view.
        if (!m_propertiesDock->parent())
            delete m_propertiesDock.data();
    }
}

void KidsBookDesignView::buildForm()
{
    setObjectName(QStringLiteral("KidsBookDesignView"));
    resize(879, 468);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Raised);
    auto makeAction = [this](const char* name) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    actionAddPopupWithText = makeAction("actionAddPopupWithText");
    actionAddPopupWithTapTarget = makeAction("actionAddPopupWithTapTarget");
    actionDeletePopupOnly = makeAction("actionDeletePopupOnly");
    actionDeletePopupWithText = makeAction("actionDeletePopupWithText");
    actionDeletePopupWithTapTarget = makeAction("actionDeletePopupWithTapTarget");
    actionDeleteTextOnly = makeAction("actionDeleteTextOnly");
    actionAttachPopup = makeAction("actionAttachPopup");
    actionAutoDetectText = makeAction("actionAutoDetectText");
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_webView = new Velbin::Utils::WQQWebView(
        this, Velbin::Utils::WQQWebViewOptions::LOAD_LOCAL_RESOURCES);
    m_webView->setObjectName(QStringLiteral("wvDesignView"));
    m_webView->setEnabled(true);
    m_webView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_webView->setMinimumHeight(200);
    grid->addWidget(m_webView, 1, 0, 1, 2);
    retranslateForm();
}

void KidsBookDesignView::retranslateForm()
{
    actionAddPopupWithText->setText(tr("Add Text"));
    actionAddPopupWithText->setToolTip(tr("Add Text to Page"));
    actionAddPopupWithTapTarget->setText(tr("Add Pop-Up"));
    actionAddPopupWithTapTarget->setToolTip(tr("Add Pop-up to Page"));
    actionDeletePopupOnly->setText(tr("Delete Pop-Up"));
    actionDeletePopupWithText->setText(tr("Delete Pop-Up and Text"));
    actionDeletePopupWithTapTarget->setText(tr("Delete Pop-Up"));
    actionDeletePopupWithTapTarget->setToolTip(tr("Delete Pop-Up"));
    actionDeleteTextOnly->setText(tr("Delete Text"));
    actionAttachPopup->setText(tr("Create Pop-up"));
    actionAttachPopup->setToolTip(tr("Create Pop-up"));
    actionAutoDetectText->setText(tr("Auto Detect Text"));
    actionAutoDetectText->setToolTip(tr("Detect text inside Pop -Up"));
}

void KidsBookDesignView::retranslate()
{
    m_editCSSAction->setText(tr("Edit CSS"));
    m_editCSSAction->setToolTip(tr("Edit CSS"));
}

void KidsBookDesignView::setUpToolbar()
{
    m_kidsBookToolbar = new KidsBookToolbar(this);
    m_richtextBridge = new RichtextBridge(this);
    m_kidsBookToolbar->setRichtextBridge(m_richtextBridge);
    m_kidsBookToolbar->setEnabled(true);
    connect(m_richtextBridge, &RichtextBridge::addBaseTextWithTextPopup, this,
        &KidsBookDesignView::addBaseTextWithTextPopup);
    connect(m_richtextBridge, &RichtextBridge::addTapTargetWithTextPopup, this,
        &KidsBookDesignView::addTapTargetWithTextPopup);
    m_zoomToolbar = new ZoomToolbar(this);
    m_zoomToolbar->setEnabled(true);
    connect(m_zoomToolbar->getZoomWidget(), &ZoomLevelComboBox::zoomLevelChanged, this,
        &KidsBookDesignView::zoomPage);
}

void KidsBookDesignView::setUpDesignView(KidsBookJSB* bridge)
{
    if (!bridge) {
        logger().error(QStringLiteral("Setup design view: bridge is null!"));
        return;
    }
    if (Velbin::Settings::WQSettings::getInstance()->isAttributeSet(
            Velbin::Settings::WQSettings::WEB_INSPECTOR))
        m_webView->page()->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    m_webView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_webView, &QWidget::customContextMenuRequested, this,
        &KidsBookDesignView::showContextMenu);
    m_webView->setResource(QStringLiteral(":/html/html/dummy-template.html"));
    connect(m_editCSSAction, &QAction::triggered, this, &DesignView::showCSSEditingDialog);
}

void KidsBookDesignView::setupContextMenu(KidsBookJSB* bridge)
{
    if (!bridge) {
        logger().error(QStringLiteral("Setup design view: bridge is null!"));
        return;
    }
    m_pageMenu = new QMenu(this);
    m_pageMenu->addAction(actionAddPopupWithTapTarget);
    m_pageMenu->addAction(actionAddPopupWithText);
    m_textWithPopupMenu = new QMenu(this);
    m_textWithPopupMenu->addAction(actionDeletePopupWithText);
    m_textWithPopupMenu->addAction(actionDeletePopupOnly);
    m_tapTargetMenu = new QMenu(this);
    m_tapTargetMenu->addAction(actionDeletePopupWithTapTarget);
    m_tapTargetMenu->addAction(actionAutoDetectText);
    m_textOnlyMenu = new QMenu(this);
    m_textOnlyMenu->addAction(actionDeleteTextOnly);
    m_textOnlyMenu->addAction(actionAttachPopup);
    // Queued: the menu is closed and its own event loop has ended before the detection
    // starts and opens its dialogs.
    connect(actionAutoDetectText, &QAction::triggered, this, &KidsBookDesignView::ocr,
        Qt::QueuedConnection);
    m_contextMenuMapper = new QSignalMapper(this);
    const QList<QAction*> coded = { actionAddPopupWithText, actionAddPopupWithTapTarget,
        actionDeletePopupOnly, actionDeletePopupWithText, actionDeletePopupWithTapTarget,
        actionDeleteTextOnly, actionAttachPopup };
    for (int code = 0; code < coded.size(); ++code) {
        m_contextMenuMapper->setMapping(coded.at(code), code);
        connect(coded.at(code), &QAction::triggered, m_contextMenuMapper,
            static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
    }
    connect(
        m_contextMenuMapper, &QSignalMapper::mappedInt, bridge, &KidsBookJSB::contextMenuCallback);
}

QWebFrame* KidsBookDesignView::designFrame() const
{
    return getDesignHtmlFrame(m_webView);
}

QString KidsBookDesignView::evaluateText(const QString& script) const
{
    return designFrame()->evaluateJavaScript(script).toString();
}

QFrame* KidsBookDesignView::getQFrame()
{
    return this;
}

void KidsBookDesignView::resetDesignView()
{
    disconnect(designFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
        &KidsBookDesignView::addBridgeObject);
    noteScrollPosition(m_webView);
    m_heldInput->drop();
    m_webView->setDocument(EngineMarkup::empty());
}

QList<PluginWidget*> KidsBookDesignView::getPlugInWidgets()
{
    return { m_propertiesDock, m_editCSSAction, m_kidsBookToolbar, m_zoomToolbar };
}

bool KidsBookDesignView::isViewDirty()
{
    return differsFromLastSave();
}

void KidsBookDesignView::setCurrentPage(Velbin::Page* page)
{
    m_currentPage = page;
    m_page = page;
    if (page && page->getBook())
        m_kidsBookToolbar->setImagesFolder(page->getBook()->getImagesPath());
}

void KidsBookDesignView::updateViewNTS()
{
    m_loadStarted = false;
    // What the author did for the page shown before it was ready goes with it.
    m_heldInput->drop();
    Velbin::Page* page = m_currentPage;
    if (!page)
        return;
    const QUrl pageUrl = QUrl::fromLocalFile(page->getHTMLPath());
    // A page the program does not read is never made into a design to edit.
    if (!page->unreadReason().isEmpty()) {
        renewBridges();
        showUnshownPage(m_webView, pageUrl);
        return;
    }
    const QString design = page->getDesignHTML();
    // Another page may have been chosen while the markup was made: that one is loaded once
    // this load ends.
    if (m_currentPage != page) {
        logger().info(QStringLiteral("Another page was chosen while %1 was being prepared")
                          .arg(pageUrl.toLocalFile()));
        return;
    }
    if (design.isEmpty()) {
        logger().warn(
            QStringLiteral("The page %1 has no design markup; the view keeps what it shows")
                .arg(page->getHTMLPath()));
        return;
    }
    if (!canShowDesign(design)) {
        renewBridges();
        showUnshownPage(m_webView, pageUrl);
        return;
    }
    Velbin::Metrics::ScopedTimer timer(&Velbin::Metrics::TimerMetric::PAGE_UI_LOAD);
    showFrameTemplate(m_webView, pageUrl);
    QWebFrame* frame = designFrame();
    // In-memory content starts its scripts inside the call: the bridges must be ready first.
    connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this,
        &KidsBookDesignView::addBridgeObject, Qt::UniqueConnection);
    connect(frame, &QWebFrame::loadFinished, this, &KidsBookDesignView::checkScriptStarted,
        Qt::UniqueConnection);
    m_loadStarted = true;
    m_designUrl = pageUrl;
    // Every page a side shift goes through is built, and later collected, by the web engine:
    // the shift's pages are built without the library of the author's handles.
    QString shown = design;
    if (!m_forAuthor)
        shown.remove(AUTHORS_LIBRARY);
    // The author sees where a side's picture is not shown, and why; a shift reads the sides'
    // backgrounds as the page gives them.
    if (m_forAuthor && page->getLayout())
        shown = page->getLayout()->withPicturesNotShownMarked(shown);
    // Until the page script is ready, what the author does waits for it, under the busy
    // cursor. The page may be ready inside the load.
    if (m_forAuthor)
        m_heldInput->hold();
    showDesign(frame, shown, pageUrl);
    timer.commit();
}

void KidsBookDesignView::renewBridges()
{
    if (m_bridge) {
        disconnect(m_bridge, nullptr, nullptr, nullptr);
        disconnect(this, nullptr, m_bridge, nullptr);
        m_bridge->deleteLater();
    }
    m_bridge = new KidsBookJSB(this);
    connect(this, &DesignView::pageSpecificCSSModified, m_bridge, &KidsBookJSB::stylesheetModified);
    if (m_contextMenuMapper)
        connect(m_contextMenuMapper, &QSignalMapper::mappedInt, m_bridge,
            &KidsBookJSB::contextMenuCallback);

    if (m_richtextBridge) {
        disconnect(m_richtextBridge, nullptr, nullptr, nullptr);
        m_kidsBookToolbar->setRichtextBridge(nullptr);
        m_richtextBridge->setParent(nullptr);
        m_richtextBridge->deleteLater();
    }
    m_richtextBridge = new RichtextBridge(this);
    m_kidsBookToolbar->setRichtextBridge(m_richtextBridge);
    connect(m_richtextBridge, &RichtextBridge::addBaseTextWithTextPopup, this,
        &KidsBookDesignView::addBaseTextWithTextPopup);
    connect(m_richtextBridge, &RichtextBridge::addTapTargetWithTextPopup, this,
        &KidsBookDesignView::addTapTargetWithTextPopup);

    if (m_propertiesBridge) {
        disconnect(m_propertiesBridge, nullptr, nullptr, nullptr);
        if (m_propertiesDock)
            m_propertiesDock->setPropertyBridge(nullptr);
        m_propertiesBridge->setParent(nullptr);
        m_propertiesBridge->deleteLater();
    }
    m_propertiesBridge = new PropertiesBridge(this);
    if (m_propertiesDock)
        m_propertiesDock->setPropertyBridge(m_propertiesBridge);
}

void KidsBookDesignView::addBridgeObject()
{
    if (!isDesignDocument(designFrame()))
        return;
    renewBridges();
    m_ignoreContextMenu = false;
    QWebFrame* frame = designFrame();
    frame->addToJavaScriptWindowObject(QStringLiteral("bridge"), m_bridge);
    frame->addToJavaScriptWindowObject(QStringLiteral("richtextBridge"), m_richtextBridge);
    frame->addToJavaScriptWindowObject(QStringLiteral("propertyBridge"), m_propertiesBridge);
    frame->addToJavaScriptWindowObject(QStringLiteral("metricsBridge"), m_metricsBridge);
    updateJSLocale();
    frame->evaluateJavaScript(
        QStringLiteral("var %1 = %2;")
            .arg(FOR_AUTHOR_NAME, m_forAuthor ? QStringLiteral("true") : QStringLiteral("false")));
    connect(m_bridge, &KidsBookJSB::loadingDone, this, &KidsBookDesignView::viewReadyWrapper);
}

void KidsBookDesignView::checkScriptStarted()
{
    QWebFrame* frame = designFrame();
    if (!m_loadStarted || m_viewReady || frame->requestedUrl() != m_designUrl)
        return;
    // The page script marks its start on the window's load event, which the frame's load
    // ends with: a page script that has not started by now never will. (A frame where no
    // script runs answers nothing.)
    const QVariant started = frame->evaluateJavaScript(
        QStringLiteral("document.readyState !== \"complete\" || (typeof pageScriptStarted "
                       "!== \"undefined\" && pageScriptStarted === true)"));
    if (started.toBool())
        return;
    logger().error(
        QStringLiteral("The page script of %1 did not start").arg(m_designUrl.toLocalFile()));
    if (m_forAuthor) {
        // The page takes no edit: what the author did meanwhile goes nowhere, and she is told.
        m_heldInput->drop();
        if (Velbin::FixedLayoutBook* book = m_page ? m_page->getBook() : nullptr)
            emit book->emitConsoleMessage(
                tr("%1 is shown, but it cannot be edited: the program's editing did not start "
                   "on it.")
                    .arg(m_page->getName().toHtmlEscaped()));
    }
    emit pageScriptNotStarted();
}

#ifdef STORIOLA_WITH_TESTS
namespace {
bool s_readyReportsHeld = false;
QList<QPointer<KidsBookDesignView>>& viewsHeldBeforeReady()
{
    static QList<QPointer<KidsBookDesignView>> views;
    return views;
}
} // namespace

void KidsBookDesignView::holdReadyReports(bool hold)
{
    s_readyReportsHeld = hold;
    if (hold)
        return;
    const QList<QPointer<KidsBookDesignView>> held = viewsHeldBeforeReady();
    viewsHeldBeforeReady().clear();
    for (const QPointer<KidsBookDesignView>& view : held) {
        if (view)
            view->viewReadyWrapper();
    }
}
#endif

void KidsBookDesignView::viewReadyWrapper()
{
#ifdef STORIOLA_WITH_TESTS
    if (s_readyReportsHeld) {
        viewsHeldBeforeReady().append(this);
        return;
    }
#endif
    // What the author did meanwhile goes to the page once it is ready (pageLoaded), after the
    // view has noted what the page held: it is an edit of the page, which the save writes.
    viewReady();
}

void KidsBookDesignView::saveToModelNTS()
{
    if (!m_currentPage)
        return;
    const QString styleSheet = getPageSpecificCSS();
    const QString body = getPageSpecificHTML();
    // A page script that failed answers nothing: the page keeps what it has.
    if (body.trimmed().isEmpty()) {
        logger().warn(QStringLiteral("The page script gave no page body; %1 is left as it was")
                          .arg(m_currentPage->getHTMLPath()));
        emit m_currentPage->emitConsoleMessage(
            tr("The page editor could not give back page %1; the page is left as it was.")
                .arg(QFileInfo(m_currentPage->getHTMLPath()).fileName().toHtmlEscaped()));
        return;
    }
    auto* page = qobject_cast<Velbin::KidsBookPage*>(m_currentPage);
    if (!page)
        return;
    if (!styleSheet.isEmpty())
        page->setCreatedStyleSheet(styleSheet);
    page->setHTMLBody(body);
}

QString KidsBookDesignView::getPageSpecificCSS()
{
    return evaluateText(QStringLiteral("WQKidsEdit.getStyleSheetFromDOM();"));
}

QString KidsBookDesignView::getPageSpecificHTML()
{
    return evaluateText(QStringLiteral("WQKidsEdit.getHTMLBody();"));
}

QStringList KidsBookDesignView::getAllCSS()
{
    QStringList paths
        = designFrame()->evaluateJavaScript(QStringLiteral("getStyleSheetPaths();")).toStringList();
    paths.removeDuplicates();
    return paths;
}

void KidsBookDesignView::updateJSLocale()
{
    designFrame()->evaluateJavaScript(
        QStringLiteral("var locale = '%1';").arg(LocalizationUtils::getCurrentLocale()));
}

QString KidsBookDesignView::getStyleSheetFromModel()
{
    return m_currentPage ? m_currentPage->getCreatedStyleSheet() : QString();
}

QString KidsBookDesignView::getCSSPath()
{
    if (!m_currentPage)
        return QString();
    return QUrl::fromLocalFile(QFileInfo(m_currentPage->getHTMLPath()).absoluteFilePath())
        .toString();
}

QMap<QString, QVariant> KidsBookDesignView::getSettings()
{
    return s_settings.getSettingsAsMap();
}

void KidsBookDesignView::setIgnoreContextMenu(bool ignore)
{
    m_ignoreContextMenu = ignore;
}

double KidsBookDesignView::getZoomValue()
{
    return m_zoomToolbar->getZoomWidget()->getZoomLevel() / 100.0;
}

void KidsBookDesignView::zoomPage(int zoom)
{
    if (zoom > 0) {
        m_webView->setZoomFactor(zoom / 100.0);
        logger().info(QStringLiteral("Changed zoom to %1%").arg(zoom));
    }
    if (m_currentPage && m_bridge)
        m_bridge->emitZoomLevelchangedSignal(zoom / 100.0);
}

QMenu* KidsBookDesignView::contextMenuFor(int elementType)
{
    switch (elementType) {
    case 1:
        return m_pageMenu;
    case 2:
        return m_textOnlyMenu;
    case 3:
        return m_textWithPopupMenu;
    case 4: {
        QString bookLanguage;
        if (m_currentPage && m_currentPage->getBook())
            bookLanguage = m_currentPage->getBook()->getBookMetadata().language;
        actionAutoDetectText->setVisible(
            LocalizationUtils::getCurrentLocale() == QLatin1String("en")
            && bookLanguage == QLatin1String("en"));
        return m_tapTargetMenu;
    }
    default:
        return nullptr;
    }
}

void KidsBookDesignView::showContextMenu(const QPoint& point)
{
    if (m_ignoreContextMenu) {
        m_ignoreContextMenu = false;
        return;
    }
    const QVariant current
        = designFrame()->evaluateJavaScript(QStringLiteral("WQKidsEdit.getCurrentEditElement();"));
    const int type = current.toMap().value(QStringLiteral("elementType"), 0).toInt();
    if (QMenu* menu = contextMenuFor(type)) {
        menu->exec(mapToGlobal(point));
        return;
    }
    if (Velbin::Settings::WQSettings::getInstance()->isAttributeSet(
            Velbin::Settings::WQSettings::WEB_INSPECTOR)) {
        QMenu inspector(this);
        inspector.addAction(m_webView->pageAction(QWebPage::InspectElement));
        inspector.exec(mapToGlobal(point));
    }
}

void KidsBookDesignView::addBaseTextWithTextPopup()
{
    // Given while the page gets ready, the command waits for it, behind what the author did
    // in the view before: the page script takes it only once it is ready.
    m_heldInput->runWhenReady([this] {
        if (!m_bridge) {
            logger().warn(QStringLiteral("Javascript bridge is NULL when the signal is emitted"));
            return;
        }
        logger().info(QStringLiteral("Creating Base Text and Text Popup"));
        // The new box takes the keys the author types next, whichever widget had them (the
        // page list, a box of the toolbar): the page has the focus before its script focuses
        // the box.
        m_webView->setFocus(Qt::OtherFocusReason);
        m_bridge->emitAddBaseTextWithTextPopupSignal();
    });
}

void KidsBookDesignView::addTapTargetWithTextPopup()
{
    m_heldInput->runWhenReady([this] {
        if (!m_bridge) {
            logger().warn(QStringLiteral("Javascript bridge is NULL when the signal is emitted"));
            return;
        }
        logger().info(QStringLiteral("Creating Tap Target and Text Popup"));
        m_webView->setFocus(Qt::OtherFocusReason);
        m_bridge->emitAddTapTargetWithTextPopupSignal();
    });
}

bool KidsBookDesignView::showConfirmation(QString message)
{
    ConfirmationDialog dialog(this);
    dialog.setWindowTitle(Velbin::APP_LONG_NAME);
    dialog.setText(message);
    dialog.setLearnMore(false);
    dialog.showCancelButton(true);
    return dialog.exec() == QDialog::Accepted;
}

QString KidsBookDesignView::textPopupExplanation() const
{
    return QStringLiteral("<p><br>%1<br><br>%2</p>")
        .arg(tr("This creates a box on the page that your readers double-tap to open a text "
                "pop-up. The pop-up contains larger text for easier reading on smaller devices."),
            tr("To add text to the pop-up, click the View Pop-Up button."));
}

bool KidsBookDesignView::confirmAdditionOfTextPopup()
{
    QSettings settings;
    if (settings.value(DONT_SHOW_TEXT_POPUP, false).toBool())
        return true;
    // A window of the view's window: the window manager keeps it above and gives it the keys;
    // Return or Escape closes it.
    DontShowAgainDialog dialog(window());
    dialog.setText(textPopupExplanation());
    dialog.adjustSize();
    dialog.exec();
    if (dialog.isDontShow())
        settings.setValue(DONT_SHOW_TEXT_POPUP, true);
    // The page script adds the box once this returns, and the author types into it next: the
    // keys go back to the page, in the window they left for the explanation.
    QWidget* owner = window();
    if (owner->isVisible() && !owner->isActiveWindow())
        owner->activateWindow();
    m_webView->setFocus(Qt::ActiveWindowFocusReason);
    return true;
}

void KidsBookDesignView::ocr()
{
    double zoom = getZoomValue();
    if (zoom <= 0) {
        // The zoom box reads no level while the author is typing one; the page is still
        // shown at the view's own zoom.
        zoom = m_webView->zoomFactor() > 0 ? m_webView->zoomFactor() : 1.0;
        logger().info(
            QStringLiteral("The zoom box reads no level; text detection uses %1").arg(zoom));
    }
    TextDetection::detect(
        designFrame(), qobject_cast<Velbin::KidsBookPage*>(m_currentPage), zoom, this);
}

bool KidsBookDesignView::eventFilter(QObject* watched, QEvent* event)
{
    // The page's own tool tips (a box's toolbar, an overlap mark) come first: the web view
    // holds one while the pointer is over such an element.
    if (watched == m_webView && event->type() == QEvent::ToolTip
        && m_webView->toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        QRect place;
        const QString told = pictureNotShownAt(help->pos(), &place);
        if (!told.isEmpty()) {
            // Plain text, whatever the file's name holds; it goes once the pointer leaves the
            // side.
            QToolTip::showText(help->globalPos(),
                Qt::convertFromPlainText(told, Qt::WhiteSpaceNormal), m_webView, place);
            return true;
        }
    }
    return DesignView::eventFilter(watched, event);
}

QString KidsBookDesignView::pictureNotShownAt(const QPoint& point, QRect* place) const
{
    const Velbin::Layout* layout = m_currentPage ? m_currentPage->getLayout() : nullptr;
    if (!layout || !m_forAuthor)
        return QString();
    const QList<Velbin::Layout::SideNotShown> sides = layout->sidesNotShown();
    if (sides.isEmpty())
        return QString();
    // The side is found where the page is drawn, whatever lies over it (a text box) and
    // however the page is zoomed or scrolled.
    QWebFrame* frame = designFrame();
    const QWebHitTestResult hit = m_webView->page()->mainFrame()->hitTestContent(point);
    if (hit.isNull() || hit.frame() != frame)
        return QString();
    for (const Velbin::Layout::SideNotShown& side : sides) {
        const QRect marked = frame->findFirstElement(side.selector).geometry();
        if (marked.contains(hit.pos())) {
            *place = marked.translated(point - hit.pos());
            return side.told;
        }
    }
    return QString();
}

void KidsBookDesignView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        reloadForLanguageChange();
        retranslateForm();
        retranslate();
    }
    DesignView::changeEvent(event);
}
