/*
 * Implements the comic page editor. The constructor builds the form, toolbars, docks and bridges.
 * setCurrentPage records the page, and updateViewNTS loads its design markup into a frame. Each
 * time that frame gets a fresh window object, addBridgeObject replaces the four bridge objects,
 * publishes them to the page script, and rewires tool actions through JSWrapper to JSHandler.
 * Saving and dirtiness ask the page script (GView) for its generated stylesheet, its markup and
 * whether it holds edits. Panel detection runs a RegionDetectionThread behind a busy dialog and
 * then reloads the page.
 */
#include "designview/ComicDesignView.h"

#include "designview/ComicPageJSB.h"
#include "designview/MangaViewUtils.h"
#include "designview/RichTextToolbar.h"
#include "designview/RichtextBridge.h"
#include "designview/TargetDefinitionDialog.h"
#include "designview/ToolBarPlugin.h"
#include "designview/ZoomLevelComboBox.h"
#include "foundation/Constants.h"
#include "foundation/EngineMarkup.h"
#include "foundation/ImageUtils.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/Logger.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQSettings.h"
#include "layout/Layout.h"
#include "mainwindow/BusyRunner.h"
#include "mainwindow/MainWindow.h"
#include "model/ComicPage.h"
#include "model/FixedLayoutBook.h"
#include "model/ImageElement.h"
#include "panels/ImageManagerDock.h"
#include "panels/PaneDetectionSettingsDialog.h"
#include "panels/PanelManagerBridge.h"
#include "panels/PanelManagerDock.h"
#include "panels/PanelToolBar.h"
#include "panels/PropertiesBridge.h"
#include "panels/PropertiesDock.h"
#include "panels/RegionDetectionThread.h"
#include "ui_ComicDesignView.h"

#include <QEvent>
#include <QMessageBox>
#include <QUrl>
#include <QWebFrame>
#include <QWebSettings>

WQ_DECLARE_LOGGER("ComicDesignView")

QString ComicDesignView::NON_WQ_MESSAGE()
{
    // Built on each call, so the text follows the current language.
    return tr("This page was not created using %1, so detecting panels will cause some "
              "information to be lost. Your image will be preserved.")
        .arg(Velbin::APP_LONG_NAME);
}

QString ComicDesignView::NON_WQ_QUERY()
{
    return tr("Do you want to continue?");
}

QString ComicDesignView::PANE_DETECTION_DONE_MESSAGE()
{
    return tr("Panel detection has already been done on this page.");
}

QString ComicDesignView::PANE_DETECTION_DONE_QUERY()
{
    return tr("Do you want discard all these?");
}

ComicDesignView::ComicDesignView(QWidget* parent)
    : DesignView(parent)
    , m_ui(new Ui::ComicDesignView)
{
    // The page script notes what it would save once its page has settled, and answers
    // without changing the page.
    m_writesOnlyEdits = true;
    // Must come first: setUpToolbar, setUpSignalMapper and setUpDesignView all use the form's
    // actions and view.
    m_ui->setupUi(this);
    m_ui->wvDesignView->setLoadOptions(Velbin::Utils::WQQWebViewOptions::LOAD_LOCAL_RESOURCES);
    m_richTextToolbar = new RichTextToolbar(this);
    m_richtextBridge = new RichtextBridge(this);
    m_richTextToolbar->setRichtextBridge(m_richtextBridge);
    m_richTextToolbar->setEnabled(false);
    // setUpToolbar creates m_zoom, which setUpDesignView then initializes and connects, so this
    // order is required.
    setUpToolbar();
    setUpSignalMapper();
    setUpDesignView();
    // This first bridge only serves until the page's window object is first cleared;
    // addBridgeObject then replaces it and the other three bridges.
    m_bridge = new ComicPageJSB(this);
    m_propertiesBridge = new PropertiesBridge(this);
    m_propertiesDock = new PropertiesDock;
    m_propertiesDock->setPropertyBridge(m_propertiesBridge);
    m_imageManager = new ImageManagerDock;
    m_panelManagerBridge = new PanelManagerBridge(this);
    m_panelManagerDock = new PanelManagerDock;
    m_panelManagerDock->setView(m_ui->wvDesignView);
    m_panelToolBar = new PanelToolBar;
    m_panelManagerDock->setPanelToolBar(m_panelToolBar);
    m_panelManagerDock->addAction(QStringLiteral("setMagFactor"), m_ui->actionSetMagFactor, 3);
    m_panelManagerDock->addAction(QStringLiteral("editPanelView"), m_ui->actionEditPanelView, 7);
    m_panelManagerDock->addAction(QStringLiteral("showPanelView"), m_ui->actionShowPanelView, 7);
    m_panelManagerDock->setPanelManagerBridge(m_panelManagerBridge);
    m_targetDialog = new TargetDefinitionDialog;
    m_targetDialog->setWindowTitle(Velbin::APP_LONG_NAME);

    // The action shows or hides the dock, and the dock's own toggle action keeps the action's
    // check mark in step when the dock is closed some other way.
    connect(m_ui->actionProperties, &QAction::triggered, m_propertiesDock, &QWidget::setVisible);
    connect(m_propertiesDock->toggleViewAction(), &QAction::toggled, m_ui->actionProperties,
        &QAction::setChecked);
    // Only a WQNetworkAccessManager reports the images it loads. With any other manager the image
    // dock is not fed from the view.
    if (auto* manager = qobject_cast<Velbin::Utils::WQNetworkAccessManager*>(
            m_ui->wvDesignView->networkAccessManager()))
        connect(manager, &Velbin::Utils::WQNetworkAccessManager::addImage, m_imageManager,
            &ImageManagerDock::addImage);
    connect(m_ui->wvDesignView, &QWebView::loadFinished, m_panelManagerDock,
        &PanelManagerDock::initDock);
    // Replacing an image saves the page and reloads it, so the new image is shown.
    connect(
        m_imageManager, &ImageManagerDock::imageReplaced, this, &ComicDesignView::saveAndRefresh);
    connect(
        this, &DesignView::pageSpecificCSSModified, m_bridge, &ComicPageJSB::stylesheetModified);
}

ComicDesignView::~ComicDesignView()
{
    // The target dialog was created without a parent, so it is deleted here with the form.
    delete m_bridge;
    delete m_propertiesBridge;
    delete m_targetDialog;
    delete m_ui;
}

QAction* ComicDesignView::action(const QString& objectName) const
{
    // Searches this view's children recursively and returns the first match, or null when no
    // action has that object name.
    return findChild<QAction*>(objectName);
}

QWebView* ComicDesignView::webView() const
{
    return m_ui->wvDesignView;
}

QFrame* ComicDesignView::getQFrame()
{
    return this;
}

void ComicDesignView::setUpToolbar()
{
    m_comicToolBar = new ToolBarPlugin(QStringLiteral("ComicToolBar"),
        QCoreApplication::translate("ComicDesignView", "Comic Toolbar"), this);
    // Editable, so a zoom level can be typed. NoInsert keeps typed values out of the list. Index
    // -1 shows no entry until initialize fills it.
    m_zoom = new ZoomLevelComboBox(m_comicToolBar);
    m_zoom->setEditable(true);
    m_zoom->setCurrentIndex(-1);
    m_zoom->setMinimumContentsLength(1);
    m_zoom->setInsertPolicy(QComboBox::NoInsert);
    ToolBarPlugin* bar = m_comicToolBar;
    bar->addAction(m_ui->actionProperties);
    bar->addSeparator();
    bar->addAction(m_ui->actionSortPane);
    bar->addSeparator();
    bar->addAction(m_ui->actionDetectPane);
    bar->addAction(m_ui->actionPaneDetectionSettings);
    bar->addSeparator();
    bar->addAction(m_ui->actionUndo);
    bar->addSeparator();
    bar->addAction(m_ui->actionPreviousPane);
    bar->addAction(m_ui->actionNextPane);
    bar->addSeparator();
    bar->addAction(m_ui->actionEditCSS);
    bar->addSeparator();
    bar->addWidget(m_zoom);
    bar->addSeparator();
    bar->addAction(m_ui->actionViewPaneAutoAdjust);
    bar->addAction(m_ui->actionDragTapRegion);
    // Starts hidden; it is handed out through getPlugInWidgets.
    bar->hide();
}

void ComicDesignView::setUpSignalMapper()
{
    // Maps each tool's event id to its action. The page script receives these ids through
    // JSHandler and sends them back through disableEl. Ids 0 and 3 are the two whose state
    // initJSStates sends.
    m_toolActions = { { 6, m_ui->actionSortPane }, { 3, m_ui->actionViewPaneAutoAdjust },
        { 0, m_ui->actionDragTapRegion }, { 1, m_ui->actionNextPane },
        { 2, m_ui->actionPreviousPane }, { 4, m_ui->actionUndo } };
}

void ComicDesignView::setUpDesignView()
{
    Velbin::Utils::WQQWebView* view = m_ui->wvDesignView;
    // With the inspector setting on, the view offers the developer tools. Otherwise the default
    // menu is replaced by the customContextMenuRequested signal.
    if (Velbin::Settings::WQSettings::getInstance()->isAttributeSet(
            Velbin::Settings::WQSettings::WEB_INSPECTOR))
        view->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setResource(QStringLiteral(":/html/html/edit-page-template.html"));
    connect(m_ui->actionDetectPane, &QAction::triggered, this,
        &ComicDesignView::detectCurrentPageRegion);
    // toggle flips these checkable actions from their form state. No bridge is connected yet, so
    // the page learns their state later through initJSStates.
    m_ui->actionViewPaneAutoAdjust->toggle();
    m_ui->actionDragTapRegion->toggle();
    // Undo stays off until the page script enables it through disableEl with id 4.
    m_ui->actionUndo->setEnabled(false);
    connect(m_ui->actionPaneDetectionSettings, &QAction::triggered, this,
        &ComicDesignView::showDetectPaneSettings);
    m_zoom->initialize();
    connect(m_zoom, &ZoomLevelComboBox::zoomLevelChanged, this, &ComicDesignView::zoomPage);
    connect(m_ui->actionEditCSS, &QAction::triggered, this, &DesignView::showCSSEditingDialog);
}

QWebFrame* ComicDesignView::designFrame() const
{
    return getDesignHtmlFrame(m_ui->wvDesignView);
}

void ComicDesignView::setCurrentPage(Velbin::Page* page)
{
    // Drops the failure-message connection to the previous comic page, so that page no longer
    // receives the dock's messages.
    if (m_comicPage)
        disconnect(m_imageManager, &ImageManagerDock::imageReplaceFailed, m_comicPage, nullptr);
    // Null when the page is not a comic page, while m_page still holds it. The panel features
    // check m_comicPage.
    m_comicPage = qobject_cast<Velbin::ComicPage*>(page);
    m_page = page;
    // A null page clears the image dock's book. The view itself is not reloaded here.
    m_imageManager->setBook(page ? page->getBook() : nullptr);
    if (page)
        connect(m_imageManager, &ImageManagerDock::imageReplaceFailed, page,
            &Velbin::Page::emitConsoleMessage);
    if (page && page->getBook())
        m_richTextToolbar->setImagesFolder(page->getBook()->getImagesPath());
}

void ComicDesignView::updateViewNTS()
{
    if (m_page)
        updateWebView();
}

void ComicDesignView::updateWebView()
{
    logger().info(QStringLiteral("Updating design webview with html content from current page"));
    // Keeps the page in a local variable, so that a change of m_page while the design markup is
    // being built can be detected below.
    Velbin::Page* page = m_page;
    const QUrl url = QUrl::fromLocalFile(page->getHTMLPath());
    // The design markup may wait for an off-screen load before the view is touched: when another
    // page is chosen meanwhile, this load stops and that page is loaded after it.
    const QString design = page->getDesignHTML();
    // Binds the zoom-target dialog to the page only when it is still the chosen one.
    if (m_page == page)
        m_targetDialog->setPage(page);
    if (m_page != page) {
        logger().info(QStringLiteral("Another page was chosen while %1 was being prepared")
                          .arg(url.toLocalFile()));
        return;
    }
    if (design.isEmpty()) {
        logger().warn(
            QStringLiteral("The page %1 has no design markup; the view keeps what it shows")
                .arg(url.toLocalFile()));
        return;
    }
    // Markup the frame cannot show gets a substitute page. Pane actions still follow whether the
    // comic page has panes.
    if (!canShowDesign(design)) {
        showUnshownPage(m_ui->wvDesignView, url);
        setPaneActionsEnabled(m_comicPage && m_comicPage->hasPanes());
        return;
    }
    showFrameTemplate(m_ui->wvDesignView, url);
    QWebFrame* frame = designFrame();
    // UniqueConnection keeps repeated loads from stacking handlers, so addBridgeObject runs once
    // per window-object clear.
    connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this,
        &ComicDesignView::addBridgeObject, Qt::UniqueConnection);
    m_designUrl = QUrl();
    showDesign(frame, design, QUrl());
    // Records that a load started, for the view-ready handling in DesignView.
    m_loadStarted = true;
    setPaneActionsEnabled(m_comicPage && m_comicPage->hasPanes());
}

void ComicDesignView::addBridgeObject()
{
    // The window object is cleared for every document loaded into the frame. Only the design
    // document gets the bridges.
    if (!isDesignDocument(designFrame()))
        return;
    // The old bridge is cut from every connection before deletion, so no signal reaches it during
    // teardown.
    if (m_bridge) {
        disconnect(m_bridge, nullptr, nullptr, nullptr);
        disconnect(this, nullptr, m_bridge, nullptr);
        delete m_bridge;
    }
    m_bridge = new ComicPageJSB(this);
    connect(
        this, &DesignView::pageSpecificCSSModified, m_bridge, &ComicPageJSB::stylesheetModified);
    // The lambdas from the previous publication are disconnected, so each tool calls JSWrapper
    // once and not once per load.
    for (const QMetaObject::Connection& connection : qAsConst(m_toolConnections))
        disconnect(connection);
    m_toolConnections.clear();

    // The richtext, properties and panel bridges are detached from their toolbar or dock,
    // unparented, and deleted once control returns to the event loop rather than at once. Each is
    // then replaced by a fresh object, so the new document never sees state from the previous one.
    disconnect(m_richtextBridge, nullptr, nullptr, nullptr);
    m_richTextToolbar->setRichtextBridge(nullptr);
    m_richtextBridge->setParent(nullptr);
    m_richtextBridge->deleteLater();
    m_richtextBridge = new RichtextBridge(this);
    m_richTextToolbar->setRichtextBridge(m_richtextBridge);

    disconnect(m_propertiesBridge, nullptr, nullptr, nullptr);
    m_propertiesDock->setPropertyBridge(nullptr);
    m_propertiesBridge->setParent(nullptr);
    m_propertiesBridge->deleteLater();
    m_propertiesBridge = new PropertiesBridge(this);
    m_propertiesDock->setPropertyBridge(m_propertiesBridge);

    m_panelManagerDock->setPanelManagerBridge(nullptr);
    disconnect(m_panelManagerBridge, nullptr, nullptr, nullptr);
    m_panelManagerBridge->setParent(nullptr);
    m_panelManagerBridge->deleteLater();
    m_panelManagerBridge = new PanelManagerBridge(this);
    m_panelManagerDock->setPanelManagerBridge(m_panelManagerBridge);

    QWebFrame* frame = designFrame();
    // The page script reaches these objects under these names.
    frame->addToJavaScriptWindowObject(QStringLiteral("bridge"), m_bridge);
    frame->addToJavaScriptWindowObject(QStringLiteral("richtextBridge"), m_richtextBridge);
    frame->addToJavaScriptWindowObject(QStringLiteral("propertyBridge"), m_propertiesBridge);
    frame->addToJavaScriptWindowObject(QStringLiteral("panelManagerBridge"), m_panelManagerBridge);
    // Script messages are forwarded to the current page. Without a page they go nowhere.
    if (m_page)
        connect(
            m_bridge, &ComicPageJSB::emitConsoleMessage, m_page, &Velbin::Page::emitConsoleMessage);
    // The new window object has lost the earlier locale variable, so it is set again.
    updateJSLocale();

    // Checkable tools report every change of check state; the others report each trigger.
    for (auto it = m_toolActions.constBegin(); it != m_toolActions.constEnd(); ++it) {
        const int id = it.key();
        QAction* tool = it.value();
        if (tool->isCheckable())
            m_toolConnections << connect(
                tool, &QAction::toggled, this, [this, id] { JSWrapper(id); });
        else
            m_toolConnections << connect(
                tool, &QAction::triggered, this, [this, id] { JSWrapper(id); });
    }
    // These connections go to the new bridge. Those to the deleted bridge were dropped when it was
    // deleted.
    connect(this, &ComicDesignView::JSHandler, m_bridge, &ComicPageJSB::JSHandler);
    connect(m_bridge, &ComicPageJSB::initJSStates, this, &ComicDesignView::initJSStates);
    connect(m_bridge, &ComicPageJSB::setPaneActionsEnabled, this,
        &ComicDesignView::setPaneActionsEnabled);
    connect(m_bridge, &ComicPageJSB::defineZoom, m_targetDialog,
        &TargetDefinitionDialog::setRectAndExec);
    connect(m_targetDialog, &TargetDefinitionDialog::rectChanged, m_bridge,
        &ComicPageJSB::zoomRectChanged);
    connect(m_bridge, &ComicPageJSB::itemSelectionChanged, m_panelToolBar,
        &PanelToolBar::activateToolBar);
    connect(m_bridge, &ComicPageJSB::disableEl, this, &ComicDesignView::disableEl);
    connect(m_bridge, &ComicPageJSB::loadingDone, this, &ComicDesignView::viewReadyWrapper);
    connect(m_bridge, &ComicPageJSB::detectPanesInThisPage, this,
        &ComicDesignView::detectCurrentPageRegion);
    // The main window answers when it offers detection in all pages.
    MainWindow* window = MainWindow::self();
    // The string-based connection is made only when the main window has the slot, found through
    // its meta-object. Otherwise the bridge's request is not answered here.
    if (window && window->metaObject()->indexOfSlot("detectPanesInAllPages()") >= 0)
        connect(m_bridge, SIGNAL(detectPanesInAllPages()), window, SLOT(detectPanesInAllPages()));
}

void ComicDesignView::viewReadyWrapper()
{
    viewReady();
}

void ComicDesignView::JSWrapper(int eventID)
{
    // An id with no action is ignored.
    QAction* tool = m_toolActions.value(eventID);
    if (!tool)
        return;
    // The state is the check mark for checkable tools and false for the others. For example, id 0
    // with drag-tap-region checked emits (0, true), and id 1 (next pane) emits (1, false).
    emit JSHandler(eventID, tool->isCheckable() && tool->isChecked());
}

// Sends the states of drag-tap-region (0) and auto-adjust (3) when the page script asks. Their
// toggles in setUpDesignView happened before any connection existed.
void ComicDesignView::initJSStates()
{
    JSWrapper(0);
    JSWrapper(3);
}

// b true disables the tool and false enables it. Unknown ids are ignored.
void ComicDesignView::disableEl(int eventID, bool b)
{
    if (QAction* tool = m_toolActions.value(eventID))
        tool->setEnabled(!b);
}

void ComicDesignView::setPaneActionsEnabled(bool b)
{
    // Covers the five pane tools only. Detect, settings, undo and the stylesheet editor keep their
    // state.
    for (QAction* pane : { m_ui->actionDragTapRegion, m_ui->actionNextPane,
             m_ui->actionPreviousPane, m_ui->actionSortPane, m_ui->actionViewPaneAutoAdjust })
        pane->setEnabled(b);
}

void ComicDesignView::zoomPage(int zoom)
{
    // The level is in percent: 150 gives a factor of 1.5. Zero and negative levels are ignored.
    if (zoom <= 0)
        return;
    m_ui->wvDesignView->setZoomFactor(zoom / 100.0);
    logger().info(QStringLiteral("Changed zoom to %1").arg(zoom));
}

QList<PluginWidget*> ComicDesignView::getPlugInWidgets()
{
    return { m_panelToolBar, m_comicToolBar, m_richTextToolbar, m_panelManagerDock,
        m_propertiesDock, m_imageManager };
}

void ComicDesignView::resetDesignView()
{
    // Disconnected first, so that clearing the document below does not publish new bridges.
    disconnect(designFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
        &ComicDesignView::addBridgeObject);
    // The scroll position is noted before the document is replaced and lost.
    noteScrollPosition(m_ui->wvDesignView);
    m_ui->wvDesignView->setDocument(EngineMarkup::empty());
    m_imageManager->resetImageManager();
    m_panelManagerDock->clear();
    m_panelToolBar->reset();
}

QString ComicDesignView::getPageSpecificCSS()
{
    // Produced by the page script. When GView is absent the result converts to an empty string.
    return designFrame()->evaluateJavaScript(QStringLiteral("GView.generateCSS();")).toString();
}

QString ComicDesignView::getPageSpecificHTML()
{
    return designFrame()->evaluateJavaScript(QStringLiteral("GView.generateHTML();")).toString();
}

QStringList ComicDesignView::getAllCSS()
{
    QStringList paths
        = designFrame()->evaluateJavaScript(QStringLiteral("getStyleSheetPaths();")).toStringList();
    // Keeps the first occurrence of each path, in the order the script listed them.
    paths.removeDuplicates();
    return paths;
}

void ComicDesignView::updateJSLocale()
{
    // Defines a global locale variable that the page scripts read.
    designFrame()->evaluateJavaScript(
        QStringLiteral("var locale = '") + LocalizationUtils::getCurrentLocale() + "';");
}

void ComicDesignView::saveToModelNTS()
{
    if (!m_page)
        return;
    logger().info(QStringLiteral("Saving page to file"));
    logger().debug(m_page->getName());
    // The stylesheet is stored before the markup, and only then is the script told to note the
    // saved state. isViewDirty then compares against exactly what the page now holds.
    const QString css = getPageSpecificCSS();
    logger().debug(css);
    m_page->setCreatedStyleSheet(css);
    const QString html = getPageSpecificHTML();
    logger().debug(html);
    m_page->setEditedHTML(html);
    // The page now holds what the script would save.
    designFrame()->evaluateJavaScript(
        QStringLiteral("if (typeof GView !== 'undefined') GView.noteSaved();"));
}

// Whether the page script would save another stylesheet or markup than the page held when it
// was loaded or last saved. The script answers without changing the page; before its first
// snapshot, and after a failed start, nothing can have been edited.
bool ComicDesignView::isViewDirty()
{
    if (!m_page || !isViewReady())
        return false;
    // The typeof check makes a page without GView count as clean instead of failing.
    const bool dirty = designFrame()
                           ->evaluateJavaScript(
                               QStringLiteral("typeof GView !== 'undefined' && GView.hasEdits();"))
                           .toBool();
    if (dirty)
        logger().info(QStringLiteral("Page %1 holds edits").arg(m_page->getHTMLPath()));
    return dirty;
}

bool ComicDesignView::ask(const QString& text, const QString& informative)
{
    // Only Ok counts as agreement. Cancel or closing the box returns false.
    QMessageBox box(QMessageBox::Warning, Velbin::APP_LONG_NAME, text,
        QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setInformativeText(informative);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

bool ComicDesignView::showNonWQPageWarning()
{
    logger().warn(QStringLiteral("Non-WQ page encountered"));
    // Returns whether the author agreed to continue. Being virtual, the question can be answered
    // without a box.
    return ask(NON_WQ_MESSAGE(), NON_WQ_QUERY());
}

bool ComicDesignView::showPaneDetectionDoneWarning()
{
    logger().warn(QStringLiteral("Repetitive pane detection encountered"));
    return ask(PANE_DETECTION_DONE_MESSAGE(), PANE_DETECTION_DONE_QUERY());
}

void ComicDesignView::detectCurrentPageRegion()
{
    // Detection applies only to comic pages.
    if (!m_comicPage)
        return;
    logger().info(QStringLiteral("Detecting panes in "));
    logger().debug(m_comicPage->getName());
    // A page not made by the application warns that information will be lost. A page made by it
    // that already has panes warns that they will be discarded. Refusing either warning stops
    // detection.
    if (!m_comicPage->isWQCreatedPage()) {
        logger().info(QStringLiteral("Pane detection on Non-WQ Created Page"));
        if (!showNonWQPageWarning()) {
            logger().info(QStringLiteral("User cancelled pane detection on Non-WQ Created Page"));
            return;
        }
    } else if (m_comicPage->hasPanes()) {
        logger().info(QStringLiteral("Pane detection on WQ created Page with panes"));
        if (!showPaneDetectionDoneWarning()) {
            logger().info(QStringLiteral("User cancelled pane detection on WQ Created Page"));
            return;
        }
    }
    Velbin::Layout* layout = m_comicPage->getLayout();
    // A left-page image that failed to scale stops detection without a message to the console.
    if (layout
        && layout->getScalingState(Velbin::LEFT_PAGE) == Velbin::ImageElement::SCALE_FAILED) {
        logger().info(QStringLiteral("Panel Detection not done due to image scaling failed"));
        return;
    }
    RegionDetectionThread thread(m_comicPage);
    // The dialog cannot be cancelled, so detection runs to its end.
    auto busy = BusyRunner::dialog(tr("Detecting Panels..."), this, BusyRunner::NOT_CANCELLABLE);
    BusyRunner::run(&thread, busy.get(), {}, QThread::NormalPriority);
    busy->close();
    // Only a run that took place marks the page and the book as changed.
    if (thread.detectionRan()) {
        // The page is made afresh from the panels found.
        m_comicPage->markAsDirty();
        m_comicPage->markBookDirty();
    }
    if (!thread.detectionRan())
        emit m_comicPage->emitConsoleMessage(
            tr("Panels could not be detected: the page image could not be read."));
    else if (m_comicPage->regions().isEmpty())
        emit m_comicPage->emitConsoleMessage(tr("No panels were found on this page."));
    // The page is reloaded even when detection did not run or found nothing.
    if (!updateView())
        logger().warn(QStringLiteral("The page could not be reloaded after panel detection"));
}

void ComicDesignView::showDetectPaneSettings()
{
    if (!m_comicPage)
        return;
    // The dialog previews the settings on the page's own image.
    QImage image = Velbin::ImageUtils::getContentSpecificQImage(m_comicPage->getImagePath());
    logger().info(QStringLiteral("Pane detection settings launched"));
    PaneDetectionSettingsDialog dialog(m_comicPage->getPaneDetectionParams(), image, this);
    dialog.setWindowTitle(Velbin::APP_LONG_NAME);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The page's detection parameters change only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted) {
        m_comicPage->setPaneDetectionParams(dialog.getDetectionParams());
        logger().info(QStringLiteral("Pane detection settings changed"));
    }
}

void ComicDesignView::saveAndRefresh()
{
    if (!saveToModelAndUpdateView())
        logger().warn(QStringLiteral("The page could not be reloaded after the image change"));
    if (!m_page)
        return;
    // Empty arguments are passed to the thumbnail update after the reload.
    m_page->updateThumbnail(QString(), QRect());
    // The book's orientation is applied again after the reload.
    if (Velbin::FixedLayoutBook* book = m_page->getBook())
        MangaViewUtils::updateViewOrientation(book->getBookMetadata().orientation);
}

void ComicDesignView::reloadInNewLanguage()
{
    // Without a page there is nothing to reload.
    if (m_page && !saveToModelAndUpdateView())
        logger().warn(QStringLiteral("The page could not be reloaded in the new language"));
}

void ComicDesignView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // DesignView's language handling runs before the form is retranslated. The toolbar title
        // is set again because the form does not cover it.
        reloadForLanguageChange();
        m_ui->retranslateUi(this);
        m_comicToolBar->setWindowTitle(
            QCoreApplication::translate("ComicDesignView", "Comic Toolbar"));
    }
    // The base class handles every event, including language changes.
    DesignView::changeEvent(event);
}
