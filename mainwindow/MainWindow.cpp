/*
 * Builds and runs the program's single main window: self() makes it on first use, and shutDown()
 * stops its work and deletes it, after which no window is made again. The constructor wires a
 * BookController to the page manager dock, the console, the menus, the updater and the settings
 * dialog. When a book is loaded, a TabManager is made, and its plugin docks and toolbars join the
 * window; when the book closes, clearUI() and releaseFromWindow() take them out again. The window
 * layout is kept in QSettings for each book type along with a checksum, and it is restored when a
 * book's tabs are set up. While a book opens, holdForOpening() disables the controls and
 * updateMenus() waits.
 */
#include "mainwindow/MainWindow.h"

#include "designview/GenericTab.h"
#include "designview/MangaViewUtils.h"
#include "designview/PageToolbar.h"
#include "designview/PluginWidget.h"
#include "designview/TabManager.h"
#include "foundation/Constants.h"
#include "foundation/DesktopUtils.h"
#include "foundation/InterfaceLanguage.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/Logger.h"
#include "foundation/WQSettings.h"
#include "layout/Layout.h"
#include "mainwindow/AboutDialog.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/BusyRunner.h"
#include "mainwindow/ConsoleDock.h"
#include "mainwindow/DialogUtils.h"
#include "mainwindow/SettingsDialog.h"
#include "mainwindow/UpdateMenuAction.h"
#include "mainwindow/WelcomeScreen.h"
#include "model/BookMetadata.h"
#include "model/ComicPage.h"
#include "model/FixedLayoutBook.h"
#include "package/BookController.h"
#include "panels/FontManagerDockWidget.h"
#include "panels/RegionDetectionThread.h"
#include "services/MetricManager.h"
#include "services/UpdateManager.h"

#include "ui_MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QShortcut>
#include <QSignalMapper>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWebSettings>

#include <memory>

WQ_DECLARE_LOGGER("MainWindow")

using Velbin::FixedLayoutBook;
using Velbin::Settings::WQSettings;

const QString MainWindow::s_velbinDir = QStringLiteral(".velbin");
const QString MainWindow::s_logFileName = QStringLiteral("QTRV") + QStringLiteral(".log");
// The size limit handed to the rolling log appender: 1048576 bytes, that is 1 MiB.
const qint64 MainWindow::s_maxLogSize = 1048576;
const int MainWindow::s_maxBkpIndex = 5;
const QString MainWindow::s_version = QStringLiteral("1.003");
const QString MainWindow::s_revision = QStringLiteral("baebfe4");
const QString MainWindow::s_feedbackAddressKey = QStringLiteral("feedback/address");
const QString MainWindow::s_defaultFeedbackAddress = QStringLiteral("feedback@storiola.example");

namespace {
const char* const WINDOW_ICON = ":/icon/icons/velbincorvex.ico";
const QString LAYOUT_GROUP = QStringLiteral("Layout");
const QString CRASH_DUMP_FOLDER = QStringLiteral("QTRV");
// Each translation file names its own language through its translation of this text.
const char* const LANGUAGE_NAME = QT_TRANSLATE_NOOP("MainWindow", "English");

// Set by setLocaleFolder(); while it is empty, the "locale" folder beside the program is used.
QString s_localeFolder;

// The one window, and whether the program has ended (then no window is made any more).
MainWindow* s_window = nullptr;
bool s_ended = false;

QString localeFolder()
{
    return s_localeFolder.isEmpty() ? QCoreApplication::applicationDirPath() + "/locale"
                                    : s_localeFolder;
}

// Qt's own texts (file dialogs, message box buttons) from the system's Qt translations:
// "qtbase_" and the code, else the file of the language's main region where the system has
// only that (zh_CN, pt_BR). Without a file the translator is empty and Qt's texts are English.
void loadQtTranslations(QTranslator& translator, const QString& code)
{
    // Only these two languages fall back to a region. For example, "zh_TW" with no qtbase_zh_TW
    // file takes the part before the underscore, "zh", and loads qtbase_zh_CN.
    static const QHash<QString, QString> mainRegion
        = { { QStringLiteral("zh"), QStringLiteral("zh_CN") },
              { QStringLiteral("pt"), QStringLiteral("pt_BR") } };
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QString prefix = QStringLiteral("qtbase_");
    if (translator.load(prefix + code, folder))
        return;
    const QString region = mainRegion.value(code.section(QLatin1Char('_'), 0, 0));
    // Loading an empty name leaves the translator empty, so Qt's texts of a language chosen
    // earlier do not remain after a switch to a language without a file.
    if (region.isEmpty() || !translator.load(prefix + region, folder))
        (void)translator.load(QString());
}

// The geometry, state and checksum keys of a book type; empty for any other type.
QStringList layoutKeys(int type)
{
    // Both writeLayoutToSettings() and restoreLayoutFromSettings() read these keys by position:
    // geometry first, then state, then checksum.
    switch (type) {
    case Velbin::COMIC_BOOK:
        return { Velbin::COMIC_GEOMETRY, Velbin::COMIC_STATE, Velbin::COMIC_MD5_HASH };
    case Velbin::KIDS_BOOK:
        return { Velbin::KIDS_GEOMETRY, Velbin::KIDS_STATE, Velbin::KIDS_BOOK_MD5_HASH };
    case Velbin::MANGA_BOOK:
        return { Velbin::MANGA_GEOMETRY, Velbin::MANGA_STATE, Velbin::MANGA_MD5_HASH };
    default:
        return {};
    }
}

void defaultLayout(int type, QByteArray* geometry, QByteArray* state)
{
    switch (type) {
    case Velbin::COMIC_BOOK:
        *geometry = Velbin::DEFAULT_COMIC_LAYOUT_GEOMETRY;
        *state = Velbin::DEFAULT_COMIC_LAYOUT_STATE;
        break;
    case Velbin::KIDS_BOOK:
        *geometry = Velbin::DEFAULT_KIDSBOOK_LAYOUT_GEOMETRY;
        *state = Velbin::DEFAULT_KIDSBOOK_LAYOUT_STATE;
        break;
    // Every type other than comic and kids books starts from the manga layout.
    default:
        *geometry = Velbin::DEFAULT_MANGA_LAYOUT_GEOMETRY;
        *state = Velbin::DEFAULT_MANGA_LAYOUT_STATE;
        break;
    }
}
} // namespace

// Made on the first call. After shutDown() this returns null instead of making a second window.
MainWindow* MainWindow::self()
{
    if (!s_window && !s_ended)
        s_window = new MainWindow;
    return s_window;
}

void MainWindow::shutDown()
{
    s_ended = true;
    MainWindow* window = s_window;
    if (!window)
        return;
    // The update threads and the open book stop here, while every member of the window still
    // exists.
    window->stopWork();
    // The book's docks and toolbars were put off to the next turn of the event loop, which
    // does not come: they go now, while the window is still there, as they would in a run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Cleared before the delete: during the destructor, self() then returns null instead of the
    // window that is going away.
    s_window = nullptr;
    delete window;
}

void MainWindow::stopWork()
{
    // The update threads close first; the open book, if any, is closed after them.
    m_updateManager->closeThreads();
    // Reached with a book open only when the event loop ended without the window's close (a
    // quit from elsewhere): its changes are not saved unasked. Its closing stops the page
    // manager's work on it.
    if (getBook()) {
        logger().info(QStringLiteral("The program ends with a book open: closed unsaved"));
        m_bookController->closeBook(false, false);
    }
}

void MainWindow::setLocaleFolder(const QString& folder)
{
    s_localeFolder = folder;
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_ui(new Ui::MainWindow)
{
    // The log is set up first, so that every later step of the setup is written to the log file.
    setUpLogger();
    logAppVersionInfo();
    logger().info(QStringLiteral("Setting up UI"));
    // Made here, on the GUI thread, so that it never belongs to a short-lived thread.
    Velbin::Metrics::MetricManager::getInstance();

    m_ui->setupUi(this);
    // QMainWindow's saveState() and restoreState() identify toolbars by object name, so these two
    // need fixed names for the stored layout to find them.
    m_ui->fileToolBar->setObjectName(QStringLiteral("FileToolbar"));
    m_ui->viewToolBar->setObjectName(QStringLiteral("ViewToolbar"));
    connect(m_ui->welcomeTab, &WelcomeScreen::openBook, m_ui->actionOpen, &QAction::trigger);
    connect(
        m_ui->welcomeTab, &WelcomeScreen::newKidsBook, m_ui->actionNewKidsBook, &QAction::trigger);
    // The welcome page keeps its size: where the window is shorter (a small screen with the
    // console shown below), it scrolls rather than squeeze the console to a line.
    m_welcomePage = new QScrollArea(this);
    m_welcomePage->setObjectName(QStringLiteral("welcomePage"));
    m_welcomePage->setFrameShape(QFrame::NoFrame);
    m_welcomePage->setWidgetResizable(true);
    m_welcomePage->setWidget(m_ui->welcomeTab);
    installTranslator();

    // The side dock areas take all four corners, so the left and right docks run the full height
    // of the window beside the console at the bottom.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    // The order matters here. The page manager needs the book controller, the console connects to
    // both of them, and the menus connect to the page manager.
    setUpBookController();
    addLanguageMenu();
    setUpBookManager();
    setUpConsole();
    setUpToolbar();
    setUpMenus();
    setUpUpdater();
    setUpSettingsDialog();
    setUpShortCuts();
    // The manga views show pages in this window's view orientation.
    MangaViewUtils::ViewOrientationHooks orientation;
    // The hooks capture this window; the destructor replaces them with empty hooks so they are
    // never called on a deleted window.
    orientation.current = [this] { return viewOrientation; };
    orientation.update = [this](Velbin::BookOrientation value) { updateViewOrientation(value); };
    MangaViewUtils::setViewOrientationHooks(orientation);
    retranslateUi();
    showWelcome();

    // The window keeps no status bar.
    delete statusBar();
    setStatusBar(nullptr);
    logger().info(QStringLiteral("Completed setting up UI"));
}

MainWindow::~MainWindow()
{
    // The update threads are joined before anything they report to goes, and the page
    // manager stops whatever it still does before the controller goes.
    delete m_updateManager;
    m_updateManager = nullptr;
    delete m_bookManager;
    m_bookManager = nullptr;
    MangaViewUtils::setViewOrientationHooks(MangaViewUtils::ViewOrientationHooks());
    // The log appender added in setUpLogger() is removed together with the window.
    if (m_appender)
        LoggingUtils::removeAppender(m_appender);
}

// ---- Access

BookController* MainWindow::getBookController() const
{
    return m_bookController;
}

FixedLayoutBook* MainWindow::getBook() const
{
    // Returns null both before the controller exists and while no book is open.
    return m_bookController ? m_bookController->getBook() : nullptr;
}

Ui::MainWindow* MainWindow::getMainWindowUi() const
{
    return m_ui.get();
}

ConsoleDock* MainWindow::getConsoleDock() const
{
    return m_console;
}

QMenu* MainWindow::getLanguageMenu() const
{
    return m_languageMenu;
}

BookManagerDock* MainWindow::getBookManager() const
{
    return m_bookManager;
}

TabManager* MainWindow::getTabManager() const
{
    return m_tabManager;
}

FontManagerDockWidget* MainWindow::getFontManager() const
{
    return m_fontManager;
}

SettingsDialog* MainWindow::getSettingsDialog() const
{
    return m_settingsDialog;
}

QString MainWindow::getVelbinDir()
{
    return s_velbinDir;
}

QDir MainWindow::getLocalUserDirPath() const
{
    QDir folder = QDir::home();
    // Returns the ".velbin" folder in the home folder, creating it when it is missing. If it can
    // be neither entered nor made, the home folder itself is returned, and the log then goes
    // straight into it.
    if (folder.cd(s_velbinDir))
        return folder;
    if (folder.mkdir(s_velbinDir) && folder.cd(s_velbinDir))
        return folder;
    return QDir::home();
}

// ---- Log

void MainWindow::setUpLogger()
{
    const QString path = getLocalUserDirPath().filePath(s_logFileName);
    m_appender = LoggingUtils::addRollingFileAppender(path, s_maxLogSize, s_maxBkpIndex);
    // The root log level is chosen here from the setting: Debug when the log level attribute is
    // set, otherwise Info.
    const bool debug = WQSettings::getInstance()->isAttributeSet(WQSettings::LOG_LEVEL);
    LoggingUtils::setRootLevel(debug ? LoggingUtils::Level::Debug : LoggingUtils::Level::Info);
}

void MainWindow::logAppVersionInfo()
{
    logger().info(
        QStringLiteral("Version: ") + s_version + QStringLiteral(" and Revision:") + s_revision);
}

// ---- Book controller, page manager, console, toolbars

void MainWindow::setUpBookController()
{
    m_bookController = new BookController(this);
    // Several slots hang on bookClosed. Qt calls the slots of one signal in the order they were
    // connected, so clearUI() runs before updateMenus().
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::clearUI);
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::updateMenus);
    connect(m_bookController, &BookController::showErrorDialog, this, &MainWindow::showErrorDialog);
    connect(m_bookController, &BookController::valuesChanged, this, &MainWindow::updateMenus);
    connect(m_bookController, &BookController::bookClosing, this, &MainWindow::handleBookClose);
    connect(
        m_bookController, &BookController::consoleMessage, this, &MainWindow::appendConsoleMessage);
    // The console is about the book being opened from here on; what its opening says stays
    // once it is loaded (hideWelcome() leaves the console alone).
    connect(m_bookController, &BookController::bookOpening, this, [this] {
        if (m_console)
            m_console->clear();
    });
    connect(m_bookController, &BookController::openingUnderWay, this, &MainWindow::holdForOpening);
}

void MainWindow::holdForOpening(bool held)
{
    // Holds are counted. With two holds in a row, only the second release gives the controls back,
    // and only the first hold takes them.
    m_openingHolds += held ? 1 : -1;
    if (held && m_openingHolds == 1) {
        // Only the actions and direct child widgets that are enabled at this moment are disabled
        // and remembered. The release then re-enables just those, and controls that were already
        // off stay off.
        holdActions(menuBar()->actions());
        holdActions(actions());
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // The dialogs are windows of their own, the opening's among them; a dock is the
            // window's wherever it floats.
            if (child == menuBar() || (child->isWindow() && !qobject_cast<QDockWidget*>(child))
                || !child->isEnabled())
                continue;
            child->setEnabled(false);
            // A floating dock is still a direct child that is a window, which is why the test
            // above lets docks through.
            m_heldWidgets << child;
        }
        // Escape stops the opening for as long as the hold lasts; the shortcut is deleted on
        // release.
        m_openingEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(
            m_openingEscape, &QShortcut::activated, m_bookController, &BookController::stopOpening);
        // The window is busy while its controls wait: the pointer says so over it.
        setCursor(Qt::BusyCursor);
    } else if (!held && m_openingHolds == 0) {
        unsetCursor();
        // The QPointer entries skip any action or widget deleted while the opening ran.
        for (const QPointer<QAction>& action : qAsConst(m_heldActions))
            if (action)
                action->setEnabled(true);
        for (const QPointer<QWidget>& widget : qAsConst(m_heldWidgets))
            if (widget)
                widget->setEnabled(true);
        m_heldActions.clear();
        m_heldWidgets.clear();
        delete m_openingEscape;
        m_openingEscape = nullptr;
        // The menus are brought up to date now, because updateMenus() returned early while the
        // hold lasted.
        updateMenus();
    }
}

void MainWindow::holdActions(const QList<QAction*>& actions)
{
    for (QAction* action : actions) {
        // Exit always stays enabled. The actions of a submenu are held one by one, even when the
        // submenu's own action is skipped.
        if (action == m_ui->actionExit)
            continue;
        if (QMenu* menu = action->menu())
            holdActions(menu->actions());
        // The File menu opens, to show Exit.
        if (action == m_ui->menuFile->menuAction() || action->isSeparator() || !action->isEnabled())
            continue;
        action->setEnabled(false);
        m_heldActions << action;
    }
}

void MainWindow::setUpBookManager()
{
    m_bookManager = new BookManagerDock(m_bookController, this);
    addDockWidget(Qt::LeftDockWidgetArea, m_bookManager);
    // Only closable: the page manager dock can be neither moved nor floated.
    m_bookManager->setFeatures(QDockWidget::DockWidgetClosable);

    using LoadBook = void (BookController::*)(FixedLayoutBook*);
    using LoadBookImages = void (BookController::*)(FixedLayoutBook*, const QStringList&);
    using DockLoad = void (BookManagerDock::*)(FixedLayoutBook*);
    using DockLoadImages = void (BookManagerDock::*)(FixedLayoutBook*, const QStringList&);
    // bookLoaded has two overloads, with and without a list of images. The casts pick each one,
    // and both hide the welcome page and load the book into the page manager.
    connect(m_bookController, static_cast<LoadBook>(&BookController::bookLoaded), this,
        &MainWindow::hideWelcome);
    connect(m_bookController, static_cast<LoadBook>(&BookController::bookLoaded), m_bookManager,
        static_cast<DockLoad>(&BookManagerDock::loadBook));
    connect(m_bookController, static_cast<LoadBookImages>(&BookController::bookLoaded), this,
        &MainWindow::hideWelcome);
    connect(m_bookController, static_cast<LoadBookImages>(&BookController::bookLoaded),
        m_bookManager, static_cast<DockLoadImages>(&BookManagerDock::loadBook));
    connect(
        m_bookController, &BookController::bookClosed, m_bookManager, &BookManagerDock::closeBook);
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::showWelcome);
    connect(m_bookManager, &BookManagerDock::showLandscapeMode, this,
        &MainWindow::setLandscapeViewMode);
    connect(m_bookManager, &BookManagerDock::bookSaved, m_bookController,
        [this] { m_bookController->saveBook(); });
    connect(m_bookManager, &BookManagerDock::bookSaved, this, &MainWindow::updateMenus);
    connect(
        m_bookManager, &BookManagerDock::consoleMessage, this, &MainWindow::appendConsoleMessage);
    connect(m_bookManager->toggleViewAction(), &QAction::toggled, m_ui->actionBookManager,
        &QAction::setChecked);
    connect(m_bookManager, &BookManagerDock::menuChanged, this, &MainWindow::updateMenus);
    connect(m_bookManager, &BookManagerDock::itemSelectionChanged, this,
        &MainWindow::updateComicPageTabs);
    connect(m_ui->actionBookManager, &QAction::triggered, m_bookManager, &QDockWidget::setVisible);
    m_bookManager->hide();
    // Registered so that setBookWidgetEnabled() can reach its toggle action.
    m_registeredDocks << m_bookManager;
    addToolBar(m_bookManager->getPageToolBar());
    // Once the page manager has added a book's pages, setUpBookLoad() builds the tabs and restores
    // the layout for that book.
    connect(m_bookManager, &BookManagerDock::pagesAdded, this, &MainWindow::setUpBookLoad);
}

void MainWindow::setUpConsole()
{
    // The console is made only once; a second call returns here.
    if (m_console)
        return;
    m_console = new ConsoleDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_console);
    connect(m_console->toggleViewAction(), &QAction::toggled, m_ui->actionConsole,
        &QAction::setChecked);
    connect(m_ui->actionConsole, &QAction::triggered, m_console, &QDockWidget::setVisible);
    m_console->hide();
    connect(m_bookManager, &BookManagerDock::forceShowConsole, this, &MainWindow::showConsole);
    connect(m_bookController, &BookController::forceShowConsole, this, &MainWindow::showConsole);
}

void MainWindow::setUpToolbar()
{
    FixedLayoutBook* book = getBook();
    const QList<QToolBar*> toolbars { m_ui->fileToolBar, m_ui->viewToolBar,
        m_bookManager->getPageToolBar() };
    // The file, view and page toolbars stay in the window only for an open book that is not a kids
    // book. Otherwise they leave the window and lose their parent, and a later call made on load
    // or close adds them back.
    for (QToolBar* toolbar : toolbars) {
        if (book && book->getType() != Velbin::KIDS_BOOK) {
            addToolBar(Qt::TopToolBarArea, toolbar);
        } else {
            removeToolBar(toolbar);
            toolbar->setParent(nullptr);
        }
    }
}

void MainWindow::setUpUpdater()
{
    m_updateManager = new Velbin::Update::UpdateManager;
    // Parented to the window, but the destructor deletes it before the other children, so that its
    // threads are joined first.
    m_updateManager->setParent(this);
    m_updateManager->setDialogParent(this);
    connect(
        m_updateManager, &Velbin::Update::UpdateManager::installRequested, this, &QWidget::close);
    // init runs on the first turn of the event loop, after the window has been fully built.
    QTimer::singleShot(0, m_updateManager, &Velbin::Update::UpdateManager::init);
}

void MainWindow::setUpSettingsDialog()
{
    m_settingsDialog = new SettingsDialog(this);
    connect(m_ui->actionPreferences, &QAction::triggered, m_settingsDialog, &QDialog::exec);
}

// ---- Welcome and the book's tabs

void MainWindow::showWelcome()
{
    QTabWidget* tabs = m_ui->pageTabWidget;
    // The tabs are removed, not deleted; their pages stay in the form, and showWelcome() and
    // hideWelcome() insert them again.
    while (tabs->count() > 0)
        tabs->removeTab(0);
    tabs->insertTab(
        0, m_welcomePage, QIcon(QStringLiteral(":/icon/icons/empty.png")), tr("Welcome"));
}

void MainWindow::hideWelcome()
{
    QTabWidget* tabs = m_ui->pageTabWidget;
    while (tabs->count() > 0)
        tabs->removeTab(0);
    tabs->insertTab(
        0, m_ui->designTab, QIcon(QStringLiteral(":/icon/icons/designview.svg")), tr("Design"));
    tabs->insertTab(
        1, m_ui->htmlEditorTab, QIcon(QStringLiteral(":/icon/icons/text-html.svg")), tr("HTML"));
    tabs->insertTab(
        2, m_ui->previewTab, QIcon(QStringLiteral(":/icon/icons/preview.svg")), tr("HTML Preview"));
}

void MainWindow::setUpBookLoad()
{
    // With no book open, only the toolbars are refreshed.
    if (getBook()) {
        setUpTabManager();
        setUpTabForBook();
        setBook();
        m_console->hide();
    }
    setUpToolbar();
    // Cleared so that the next page change in updateComicPageTabs() refreshes the plugins and
    // menus in full.
    m_lastTab = nullptr;
}

void MainWindow::setUpTabManager()
{
    // Each load makes a fresh TabManager; clearUI() deletes it when the book closes.
    m_tabManager = new TabManager(m_ui->pageTabWidget);
    m_tabManager->setParent(this);
    m_bookController->setTabManager(m_tabManager);
    connect(m_tabManager, &TabManager::tabsChanged, this, &MainWindow::updatePlugInWidgets);
    connect(m_tabManager, &TabManager::tabsChanged, this, &MainWindow::updateMenus);
    connect(m_bookManager, &BookManagerDock::pageChanged, m_tabManager,
        [this](Velbin::Page* page) { m_tabManager->changePage(page); });
    connect(
        m_ui->actionNextPane, &QAction::triggered, m_tabManager, &TabManager::nextPaneRequested);
    connect(m_ui->actionPreviousPane, &QAction::triggered, m_tabManager,
        &TabManager::previousPaneRequested);
    connect(m_ui->actionHtml_View, &QAction::triggered, m_tabManager, &TabManager::toggleHtmlView);
    connect(m_ui->actionPreview, &QAction::triggered, m_tabManager, &TabManager::togglePreview);
    // The new tab manager starts with the HTML and preview views matching the menu's check marks.
    m_tabManager->toggleHtmlView(m_ui->actionHtml_View->isChecked());
    m_tabManager->togglePreview(m_ui->actionPreview->isChecked());
    setUpWidgets();
}

void MainWindow::setUpWidgets()
{
    // Made without a parent; addDockWidget() gives it to the window.
    m_fontManager = new FontManagerDockWidget;
    addDockWidget(Qt::RightDockWidgetArea, m_fontManager);
    m_registeredDocks << m_fontManager;
    connect(m_bookController, &BookController::bookClosed, m_fontManager,
        &FontManagerDockWidget::clearFontManager);
    connect(m_fontManager, &FontManagerDockWidget::fontManagerLoaded, m_tabManager,
        &TabManager::saveAndReloadPage);
    connect(
        this, &MainWindow::newEmbededFontAdded, m_fontManager, &FontManagerDockWidget::addNewFont);
    connect(m_fontManager, &FontManagerDockWidget::consoleMessage, this,
        &MainWindow::appendConsoleMessage);
    m_fontManager->hide();
}

void MainWindow::setUpTabForBook()
{
    if (!getBook() || !m_tabManager)
        return;
    // The docks of the previous tab setup leave the window first, so that a restored layout cannot
    // match them by object name.
    for (PluginWidget* plugin : m_pluginWidgets) {
        if (plugin->m_pluginType == PluginWidget::PLUGIN_DOCK) {
            auto* dock = dynamic_cast<QDockWidget*>(plugin);
            removeDockWidget(dock);
            releaseFromWindow(dock);
        }
    }
    m_pluginWidgets.clear();
    logger().debug(QStringLiteral("Setting up tab manager"));
    m_tabManager->setUpTab(getBook()->getType());
    for (PluginWidget* plugin : m_tabManager->getAllPlugInWidgets()) {
        if (plugin->m_pluginType == PluginWidget::PLUGIN_DOCK) {
            auto* dock = dynamic_cast<QDockWidget*>(plugin);
            // restoreDockWidget() places a dock from the state restored last; a dock that is not
            // found there goes to the right area.
            if (!restoreDockWidget(dock))
                addDockWidget(Qt::RightDockWidgetArea, dock);
        } else if (plugin->m_pluginType == PluginWidget::PLUGIN_TOOLBAR) {
            addToolBar(Qt::TopToolBarArea, dynamic_cast<QToolBar*>(plugin));
        }
    }
    // The layout is restored only after every plugin dock and toolbar is in the window, so that
    // restoreState() can place each one by its object name.
    restoreLayoutFromSettings();
    // Each plugin records the visibility it was restored with. updatePlugInWidgets() and
    // saveAuthorsState() later treat this flag as the author's choice.
    for (PluginWidget* plugin : m_tabManager->getAllPlugInWidgets())
        plugin->m_pluginVisible = plugin->isPluginVisible();
}

void MainWindow::setBook()
{
    if (m_fontManager)
        m_fontManager->setContextBook(getBook());
}

void MainWindow::updatePlugInWidgets()
{
    if (m_tabManager) {
        // The plugins of the tab being left note whether they were showing, and are then hidden.
        // The new tab's plugins show only if their flag is set. For example, a dock left open on
        // Design comes back when Design is chosen again.
        for (PluginWidget* plugin : m_pluginWidgets) {
            plugin->m_pluginVisible = plugin->isPluginVisible();
            plugin->setPluginVisible(false);
        }
        m_pluginWidgets = m_tabManager->getPlugInWidgets();
        for (PluginWidget* plugin : m_pluginWidgets)
            if (plugin->m_pluginVisible)
                plugin->setPluginVisible(true);
    }
    FixedLayoutBook* book = getBook();
    // The pane buttons show only for a manga book on the preview tab.
    const bool paneActions = m_tabManager && book
        && m_tabManager->getCurrentTabIndex() == TabManager::PREVIEW_TAB
        && book->getType() == Velbin::MANGA_BOOK;
    m_ui->actionNextPane->setVisible(paneActions);
    m_ui->actionPreviousPane->setVisible(paneActions);
    if (paneActions) {
        const int mode = book->getBookMetadata().writingMode;
        // For writing modes 1 and 3 the two tooltips are swapped.
        const bool reversed = mode == 1 || mode == 3;
        m_ui->actionNextPane->setToolTip(reversed ? tr("Previous Panel") : tr("Next Panel"));
        m_ui->actionPreviousPane->setToolTip(reversed ? tr("Next Panel") : tr("Previous Panel"));
    }
}

void MainWindow::updateComicPageTabs()
{
    FixedLayoutBook* book = getBook();
    if (!book || book->getPageCount() == 0 || !m_tabManager)
        return;
    GenericTab* tab = m_tabManager->getCurrentTab();
    Velbin::Page* page = m_bookManager->getCurrentPage();
    // With no current page, the tab is cleared and the plugins and menus are refreshed.
    if (!page) {
        m_tabManager->changePage(nullptr, false);
        updatePlugInWidgets();
        updateMenus();
        m_lastTab = nullptr;
        return;
    }
    // On the same tab as last time only the page changes; the plugins and menus are left as they
    // are.
    if (m_lastTab && m_lastTab == tab) {
        m_tabManager->changePage(page, false);
        return;
    }
    m_tabManager->changePage(page, false);
    updatePlugInWidgets();
    updateMenus();
    m_lastTab = tab;
}

// ---- Closing

void MainWindow::handleBookClose()
{
    // Written while the book is still open, because the keys depend on the book's type.
    writeLayoutToSettings();
    setUpToolbar();
}

void MainWindow::clearUI()
{
    // Does nothing while the controller still holds a book.
    if (m_bookController->getBook())
        return;
    if (m_tabManager) {
        for (PluginWidget* plugin : m_tabManager->getAllPlugInWidgets()) {
            if (plugin->m_pluginType == PluginWidget::PLUGIN_TOOLBAR) {
                auto* toolbar = dynamic_cast<QToolBar*>(plugin);
                removeToolBar(toolbar);
                releaseFromWindow(toolbar);
            } else if (plugin->m_pluginType == PluginWidget::PLUGIN_DOCK) {
                auto* dock = dynamic_cast<QDockWidget*>(plugin);
                removeDockWidget(dock);
                releaseFromWindow(dock);
            }
            plugin->clearWidget();
        }
        m_tabManager->clear();
        // The tab manager is deleted at once, and the pointer is cleared a few lines below.
        delete m_tabManager;
    }
    // Only the font manager leaves this list; the page manager lives for the whole run. The loop
    // stops right after removeOne(), so the list is not walked after it changes.
    for (QWidget* dock : m_registeredDocks) {
        if (auto* fonts = qobject_cast<FontManagerDockWidget*>(dock)) {
            removeDockWidget(fonts);
            releaseFromWindow(fonts);
            m_registeredDocks.removeOne(dock);
            break;
        }
    }
    m_fontManager = nullptr;
    m_pluginWidgets.clear();
    m_tabManager = nullptr;
    // The controller lets go of the deleted tab manager as well.
    m_bookController->setTabManager(nullptr);
    m_console->clear();
    m_lastTab = nullptr;
}

void MainWindow::releaseFromWindow(QWidget* widget)
{
    // Out of the window at once: a book opened before the next turn of the event loop (Open,
    // or a book made from a PDF in the wizard) restores its layout by object name, which
    // the closed book's docks and toolbars, deleted only at that turn, must not answer to.
    widget->hide();
    widget->setParent(nullptr);
    // The widget is hidden and unparented at once, and its memory is freed later.
    widget->deleteLater();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    logger().info(QStringLiteral("Shutting down"));
    // A book still opening is not waited for: the opening stops at its next step, and the
    // program ends as soon as it has.
    m_bookController->stopOpening();
    writeLayoutToSettings();
    // When closeBook() returns false, the close is ignored: the window stays open, and neither the
    // updater nor the dump folder is touched.
    if (!m_bookController->closeBook(true, true)) {
        event->ignore();
        return;
    }
    m_updateManager->programClosed();
    event->accept();
    QMainWindow::closeEvent(event);
    QDir dumps = getLocalUserDirPath();
    // The *.dmp files in the dump folder under the user folder are removed on each close that goes
    // through.
    if (dumps.cd(CRASH_DUMP_FOLDER)) {
        for (const QString& name : dumps.entryList({ QStringLiteral("*.dmp") }, QDir::Files))
            dumps.remove(name);
    }
}

void MainWindow::showEvent(QShowEvent* event)
{
    // The update request is posted at low priority, so it is handled after the events already
    // queued by the showing.
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    QMainWindow::showEvent(event);
}

// ---- Console and errors

void MainWindow::appendConsoleMessage(const QString& message)
{
    if (m_console)
        m_console->appendConsoleMessage(message);
}

void MainWindow::showConsole()
{
    // The forced console is shown, the window is fitted to the primary screen's available area,
    // and the window is then maximized.
    m_console->show();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
}

void MainWindow::showErrorDialog(const QString& message)
{
    QMessageBox box(QMessageBox::NoIcon, Velbin::APP_LONG_NAME, message, QMessageBox::Ok);
    box.setWindowIcon(QIcon(QString::fromLatin1(WINDOW_ICON)));
    box.exec();
}

void MainWindow::setBookWidgetEnabled(bool enabled)
{
    FixedLayoutBook* book = getBook();
    for (QWidget* widget : m_registeredDocks) {
        auto* dock = qobject_cast<QDockWidget*>(widget);
        if (!dock)
            continue;
        dock->toggleViewAction()->setEnabled(enabled);
        // The font manager's menu entry is hidden for manga books and shown otherwise.
        if (qobject_cast<FontManagerDockWidget*>(dock))
            dock->toggleViewAction()->setVisible(!book || book->getType() != Velbin::MANGA_BOOK);
    }
}

// ---- Layouts

int MainWindow::layoutChecksum(const QByteArray& geometry, const QByteArray& state)
{
    // qChecksum over the geometry followed by the state. A stored pair whose bytes changed gives a
    // different number, and the restore then falls back to the defaults.
    const QByteArray both = geometry + state;
    return qChecksum(both.constData(), uint(both.size()));
}

void MainWindow::writeLayoutToSettings()
{
    QSettings settings;
    settings.beginGroup(LAYOUT_GROUP);
    FixedLayoutBook* book = getBook();
    // Nothing is written without a book, because the keys depend on its type.
    if (!book)
        return;
    const int type = book->getBookMetadata().bookType;
    const QByteArray geometry = saveGeometry();
    const QByteArray state = saveAuthorsState();
    const QStringList keys = layoutKeys(type);
    if (!keys.isEmpty()) {
        settings.setValue(keys.at(0), geometry);
        settings.setValue(keys.at(1), state);
        // The checksum is stored next to the pair it was made from, so the three values are always
        // written together.
        settings.setValue(keys.at(2), layoutChecksum(geometry, state));
    }
    settings.endGroup();
    showMaximized();
}

QByteArray MainWindow::saveAuthorsState()
{
    // The docks and toolbars of the tabs that are not current are hidden only while their tab
    // is away: stored as they are now, the next book would start with them hidden as if the
    // author had closed them. They are stored as they were when their tab was last left.
    QList<PluginWidget*> away;
    if (m_tabManager) {
        const QList<PluginWidget*> current = m_tabManager->getPlugInWidgets();
        for (PluginWidget* plugin : m_tabManager->getAllPlugInWidgets())
            if (plugin->m_pluginType != PluginWidget::PLUGIN_ACTION && !current.contains(plugin)
                && plugin->isPluginVisible() != plugin->m_pluginVisible)
                away << plugin;
    }
    // Shown or hidden back to the author's choice just for saveState(), then flipped back. For
    // example, a dock left open on the HTML tab but hidden while Design is current is saved as
    // open, then hidden again.
    for (PluginWidget* plugin : away)
        plugin->setPluginVisible(plugin->m_pluginVisible);
    // Version 0 here matches restoreState(state, 0) in restoreLayoutFromSettings().
    const QByteArray state = saveState(0);
    for (PluginWidget* plugin : away)
        plugin->setPluginVisible(!plugin->m_pluginVisible);
    return state;
}

void MainWindow::restoreLayoutFromSettings()
{
    QSettings settings;
    settings.beginGroup(LAYOUT_GROUP);
    FixedLayoutBook* book = getBook();
    if (!book)
        return;
    const int type = book->getBookMetadata().bookType;
    QByteArray geometry;
    QByteArray state;
    // The defaults come first. A stored pair replaces them only if both values are byte arrays,
    // the checksum reads as a number, and that number matches the pair.
    defaultLayout(type, &geometry, &state);
    const QStringList keys = layoutKeys(type);
    if (!keys.isEmpty()) {
        const QVariant storedGeometry = settings.value(keys.at(0));
        const QVariant storedState = settings.value(keys.at(1));
        bool isNumber = false;
        const int stored = settings.value(keys.at(2)).toInt(&isNumber);
        if (storedGeometry.type() == QVariant::ByteArray
            && storedState.type() == QVariant::ByteArray && isNumber
            && layoutChecksum(storedGeometry.toByteArray(), storedState.toByteArray()) == stored) {
            geometry = storedGeometry.toByteArray();
            state = storedState.toByteArray();
        }
    }
    // The window shows fully transparent while the geometry and state are applied, so its jumps in
    // size are not seen.
    setWindowOpacity(0);
    setVisible(true);
    restoreGeometry(geometry);
    restoreState(state, 0);
    setWindowOpacity(1);
    // The restored docks take their sizes in the window's restored geometry before it is
    // maximized.
    layout()->activate();
    settings.endGroup();
    showMaximized();
}

// ---- Menus

void MainWindow::setUpMenus()
{
    addDeviceModeMenu();
    connect(
        m_ui->actionNewComic, &QAction::triggered, m_bookController, &BookController::newComicBook);
    connect(m_ui->actionNewKidsBook, &QAction::triggered, m_bookController,
        &BookController::newKidsBook);
    connect(m_ui->actionSave, &QAction::triggered, m_bookController,
        [this] { m_bookController->saveBook(); });
    connect(m_ui->actionOpen, &QAction::triggered, m_bookController,
        [this] { m_bookController->openBookAction(); });
    connect(
        m_ui->actionAsVJ5, &QAction::triggered, m_bookController, &BookController::exportAction);
    connect(m_ui->actionCloseBook, &QAction::triggered, m_bookController,
        [this] { m_bookController->closeBook(); });
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::showWelcome);
    connect(m_ui->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->actionBuildAndPreviewVJ5, &QAction::triggered, m_bookController,
        &BookController::previewAction);
    connect(
        m_ui->actionDetectAllPages, &QAction::triggered, this, &MainWindow::detectPanesInAllPages);
    connect(m_ui->actionPaneDetectionSetting, &QAction::triggered, m_bookManager,
        &BookManagerDock::editComicBookPaneDetectionSettings);
    connect(m_ui->actionAboutPanelora, &QAction::triggered, this, &MainWindow::showAboutDialog);
    connect(m_ui->actionZT9_Tutorial, &QAction::triggered, this,
        &MainWindow::openUserGuideInExternalBrowser);
    connect(m_ui->actionSend_Feedback, &QAction::triggered, this, &MainWindow::sendFeedback);
    // The metrics check mark starts from the stored setting.
    m_ui->actionReportUsageMetrics->setChecked(WQSettings::getInstance()->getMetricsReporting());
    connect(m_ui->actionReportUsageMetrics, &QAction::triggered, this,
        &MainWindow::toggleMetricsReporting);
    connect(
        m_ui->actionViewLandscape, &QAction::triggered, this, &MainWindow::setLandscapeViewMode);
    connect(m_ui->actionViewPortrait, &QAction::triggered, this, &MainWindow::setPortraitViewMode);
    connect(m_ui->actionAddEmbeddedFont, &QAction::triggered, this, &MainWindow::addEmbeddedFont);
    connect(m_ui->actionCut, &QAction::triggered, this, &MainWindow::cut);
    connect(m_ui->actionCopy, &QAction::triggered, this, &MainWindow::copy);
    connect(m_ui->actionPaste, &QAction::triggered, this, &MainWindow::paste);
    connect(m_bookManager, &BookManagerDock::pagesAdded, this, &MainWindow::updateMenus);
    updateMenus();
}

void MainWindow::updateMenus()
{
    // What the window holds for an opening under way it shows as it is until then.
    if (m_openingHolds > 0)
        return;
    // The menu update is delegated to UpdateMenuAction, made, run and deleted on each call.
    UpdateMenuAction* action = new UpdateMenuAction(this, nullptr);
    action->perform();
    delete action;
}

QMenu* MainWindow::createPopupMenu()
{
    QMenu* menu = nullptr;
    // Objects that are not plugins are always listed. A plugin's dock or toolbar is listed only
    // when a plugin of the current tab has the same ID, so those of other tabs stay out of the
    // menu.
    auto listed = [this](QObject* object) {
        auto* plugin = dynamic_cast<PluginWidget*>(object);
        if (!plugin)
            return true;
        for (PluginWidget* current : m_pluginWidgets)
            if (current->getPluginID() == plugin->getPluginID())
                return true;
        return false;
    };
    const QList<QDockWidget*> docks = findChildren<QDockWidget*>();
    if (!docks.isEmpty()) {
        menu = new QMenu(this);
        for (QDockWidget* dock : docks)
            if (dock->parentWidget() == this && listed(dock))
                menu->addAction(dock->toggleViewAction());
        menu->addSeparator();
    }
    // A menu is made even with no docks, to hold the actions and the Toolbars submenu.
    if (!menu)
        menu = new QMenu(this);
    for (PluginWidget* plugin : m_pluginWidgets)
        if (plugin->m_pluginType == PluginWidget::PLUGIN_ACTION)
            if (auto* action = dynamic_cast<QAction*>(plugin))
                menu->addAction(action);
    menu->addAction(m_ui->actionHtml_View);
    menu->addAction(m_ui->actionPreview);
    menu->addSeparator();
    QMenu* toolbarMenu = new QMenu(tr("Toolbars"), menu);
    for (QToolBar* toolbar : findChildren<QToolBar*>())
        if (toolbar->parentWidget() == this && listed(toolbar))
            toolbarMenu->addAction(toolbar->toggleViewAction());
    menu->addMenu(toolbarMenu);
    return menu;
}

void MainWindow::addDeviceModeMenu()
{
    m_deviceModeGroup = new QActionGroup(this);
    m_deviceModeGroup->setExclusive(true);
    m_deviceModeGroup->addAction(m_ui->actionVelbin_Corvex);
    m_deviceModeGroup->addAction(m_ui->actionVelbin_Drennic);
    connect(m_deviceModeGroup, &QActionGroup::triggered, this, &MainWindow::updateDeviceMode);
    m_ui->menuDevice_Mode->addActions(m_deviceModeGroup->actions());
    // The checked entry is the one whose text equals the stored mode; with no match, none is
    // checked.
    const QString mode = WQSettings::getInstance()->getDeviceMode();
    for (QAction* action : m_deviceModeGroup->actions()) {
        if (action->text() == mode) {
            action->setChecked(true);
            break;
        }
    }
}

void MainWindow::updateDeviceMode(QAction* action)
{
    // The action's text is what is stored, and it is compared again by addDeviceModeMenu() on the
    // next start.
    WQSettings::getInstance()->setDeviceMode(action->text());
    if (m_tabManager)
        m_tabManager->saveAndReloadPage();
}

void MainWindow::setLandscapeViewMode()
{
    updateViewOrientation(Velbin::ORIENTATION_LANDSCAPE);
}

void MainWindow::setPortraitViewMode()
{
    updateViewOrientation(Velbin::ORIENTATION_PORTRAIT);
}

void MainWindow::updateViewOrientation(Velbin::BookOrientation orientation)
{
    FixedLayoutBook* book = getBook();
    // The orientation changes only for a manga book whose metadata sets none. In every case, the
    // page manager and the tabs are refreshed.
    if (book && book->getBookMetadata().orientation == Velbin::ORIENTATION_NONE
        && book->getType() == Velbin::MANGA_BOOK)
        viewOrientation = orientation;
    m_bookManager->updateBookManager();
    updateComicPageTabs();
}

void MainWindow::setUpShortCuts()
{
    auto* mapper = new QSignalMapper(this);
    const char* const keys[] = { "Ctrl+1", "Ctrl+2", "Ctrl+3" };
    // Ctrl+1 to Ctrl+3 pick the tabs at index 0 to 2 from anywhere in the application; the mapper
    // turns each shortcut into its index.
    for (int index = 0; index < 3; ++index) {
        auto* shortcut
            = new QShortcut(QKeySequence(QString::fromLatin1(keys[index])), m_ui->pageTabWidget);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, mapper,
            static_cast<void (QSignalMapper::*)()>(&QSignalMapper::map));
        mapper->setMapping(shortcut, index);
    }
    connect(mapper, &QSignalMapper::mappedInt, m_ui->pageTabWidget, &QTabWidget::setCurrentIndex);
}

void MainWindow::cut()
{
    // Cut, copy and paste reach the focused widget as Ctrl+key presses, not as direct calls.
    postKeyEvents(Qt::Key_X);
}

void MainWindow::copy()
{
    postKeyEvents(Qt::Key_C);
}

void MainWindow::paste()
{
    postKeyEvents(Qt::Key_V);
}

void MainWindow::postKeyEvents(Qt::Key key)
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    // A posted key press meets the window's shortcuts again before it reaches the widget:
    // unless the widget claims the key for itself, it would trigger the same action, which
    // would post it again, for ever. A widget that does not claim it cannot cut, copy or paste.
    QKeyEvent probe(QEvent::ShortcutOverride, key, Qt::ControlModifier, QString());
    // Marked ignored first, so only a widget that accepts the override counts as claiming the key.
    probe.ignore();
    QCoreApplication::sendEvent(focus, &probe);
    if (!probe.isAccepted()) {
        logger().debug(QStringLiteral("%1 takes no edit key")
                           .arg(QString::fromLatin1(focus->metaObject()->className())));
        return;
    }
    QCoreApplication::postEvent(
        focus, new QKeyEvent(QEvent::KeyPress, key, Qt::ControlModifier, QString()));
    QCoreApplication::postEvent(
        focus, new QKeyEvent(QEvent::KeyRelease, key, Qt::ControlModifier, QString()));
}

void MainWindow::detectPanesInAllPages()
{
    FixedLayoutBook* book = getBook();
    if (!book || book->getType() != Velbin::COMIC_BOOK)
        return;
    QMessageBox question(QMessageBox::NoIcon, Velbin::APP_LONG_NAME,
        tr("Detecting panels will remove all existing Velbin Panels across the book. Do you "
           "wish to proceed?"),
        QMessageBox::Ok | QMessageBox::Cancel);
    question.setDefaultButton(QMessageBox::Ok);
    question.setEscapeButton(QMessageBox::Cancel);
    if (question.exec() != QMessageBox::Ok)
        return;
    logger().info(QStringLiteral("Detecting panes in all pages..."));
    auto progress = BusyRunner::dialog(tr("Detecting Panels..."), this);
    progress->setRange(0, book->getPageCount());
    // Starts at -1 so that the first ++index in next reaches page 0.
    int index = -1;
    Velbin::ComicPage* page = nullptr;
    std::unique_ptr<RegionDetectionThread> thread;
    bool cancelled = false;
    // Asked for each page's detection in turn, on the GUI thread between them, and once more
    // after the last (or the one at work when Cancel came) to take its result.
    const auto next = [&]() -> QThread* {
        if (thread) {
            // A page and the book are marked changed only when detection actually ran on that
            // page.
            if (thread->detectionRan()) {
                page->markAsDirty();
                book->setBookDirty();
            }
            thread.reset();
            // A cancel lets the page at work finish: detection cannot be stopped half-way.
            if (cancelled)
                return nullptr;
            // Not the base's setValue(), which turns the event loop of a modal dialog here, on
            // the GUI thread between two pages.
            progress->setProgressValue(index);
            // The page on screen is reloaded after its detection, so its new panels show.
            if (page == m_bookManager->getCurrentPage() && m_tabManager)
                m_tabManager->changePage(page, true);
        }
        while (++index < book->getPageCount()) {
            page = qobject_cast<Velbin::ComicPage*>(book->getPage(unsigned(index)));
            // Pages that are not comic pages, and pages whose left-page scaling state is 3, are
            // skipped without starting a thread.
            if (!page || page->getLayout()->getScalingState(Velbin::LEFT_PAGE) == 3)
                continue;
            thread = std::make_unique<RegionDetectionThread>(page);
            return thread.get();
        }
        return nullptr;
    };
    // runEach is handed next, the progress dialog and a cancel callback that only sets the flag,
    // which next reads after the page currently at work.
    BusyRunner::runEach(
        next, progress.get(), [&cancelled] { cancelled = true; }, QThread::NormalPriority);
    progress->close();
}

void MainWindow::addEmbeddedFont()
{
    FixedLayoutBook* book = getBook();
    if (!book)
        return;
    QFileDialog dialog(this, tr("Add Font"),
        WQSettings::getInstance()->getDefaultPath(WQSettings::RESOURCES_DIR),
        tr("Font Files (*.ttf *.otf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const QStringList files
        = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
    addEmbeddedFonts(files);
}

void MainWindow::addEmbeddedFonts(const QStringList& files)
{
    FixedLayoutBook* book = getBook();
    if (!book)
        return;
    for (const QString& file : files) {
        QString refusal;
        // A font refused without a reason is skipped quietly; one refused with a reason stops the
        // loop and is reported.
        if (book->addEmbeddedFont(file, &refusal)) {
            emit newEmbededFontAdded(file);
            continue;
        }
        if (refusal.isEmpty())
            continue;
        // Nothing of the font went into the book; the fonts still to come would not either.
        const QString message = tr("The font %1 was not added: %2. Nothing of the book was "
                                   "changed.")
                                    .arg(QDir::toNativeSeparators(file), refusal);
        // Escaped for the console, which shows HTML; the dialog gets the plain text.
        appendConsoleMessage(message.toHtmlEscaped());
        DialogUtils::plainMessage(this, QMessageBox::Warning, Velbin::APP_LONG_NAME, message);
        break;
    }
    // The web caches are cleared and the page reloaded whenever any file was given, even if no
    // font was added.
    if (!files.isEmpty()) {
        QWebSettings::clearMemoryCaches();
        if (m_tabManager)
            m_tabManager->saveAndReloadPage();
    }
}

// ---- Languages

void MainWindow::installTranslator()
{
    updateTranslator(LocalizationUtils::getCurrentLocale());
    // Installed first, so that the program's own translations win where both have a text.
    QCoreApplication::installTranslator(&m_qtTranslator);
    QCoreApplication::installTranslator(&m_translator);
}

void MainWindow::updateTranslator(const QString& code)
{
    logger().info(QStringLiteral("Locale changed to %1").arg(code));
    const bool loaded = m_translator.load(InterfaceLanguage::translationName(code), localeFolder());
    // With no file for the code, the translator is emptied, and numbers then follow the default
    // language as the words do.
    if (!loaded)
        (void)m_translator.load(QString());
    // Numbers and sizes are then written as the words around them are.
    InterfaceLanguage::setCurrent(loaded ? code : InterfaceLanguage::defaultCode());
    // Qt's own texts are loaded for the requested code even when the program's file is missing.
    loadQtTranslations(m_qtTranslator, code);
}

void MainWindow::addLanguageMenu()
{
    // On a second call, the old menu and group are removed and deleted before new ones are built.
    if (m_languageMenu) {
        m_ui->menuUtilities->removeAction(m_languageMenu->menuAction());
        delete m_languageMenu;
        delete m_languageGroup;
    }
    m_languageMenu = new QMenu(tr("Language"), this);
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    connect(m_languageGroup, &QActionGroup::triggered, this, &MainWindow::updateLanguage);
    const QString current = LocalizationUtils::getCurrentLocale();
    const QDir folder(localeFolder());
    const QStringList files = folder.entryList(
        { QStringLiteral("qtrv") + QStringLiteral("_*.qm") }, QDir::NoFilter, QDir::NoSort);
    // With no translation files at all, the Language menu shows disabled.
    if (files.isEmpty())
        m_languageMenu->setEnabled(false);
    for (const QString& file : files) {
        const int start = file.indexOf(QLatin1Char('_')) + 1;
        // The code is the text between the first underscore and ".qm". For example, "qtrv_de.qm"
        // has length 10 and start 5, so mid(5, 2) gives "de".
        const QString code = file.mid(start, file.length() - start - 3);
        QTranslator translator;
        if (!translator.load(file, folder.absolutePath())) {
            logger().warn(QStringLiteral("Translator failed to load ") + file);
            continue;
        }
        // Each entry's name is the file's own translation of LANGUAGE_NAME, so every language is
        // listed in its own words.
        const QString name = translator.translate("MainWindow", LANGUAGE_NAME);
        auto* action = new QAction(tr("%1").arg(name), this);
        logger().info(QStringLiteral("Added language %1").arg(name));
        action->setCheckable(true);
        action->setData(code);
        m_languageMenu->addAction(action);
        m_languageGroup->addAction(action);
        // The entry for the stored locale starts checked.
        if (code == current)
            action->setChecked(true);
    }
    m_ui->menuUtilities->addMenu(m_languageMenu);
}

void MainWindow::updateLanguage(QAction* action)
{
    const QString code = action->data().toString();
    // The choice is stored first, then the translators are reloaded and every text is set again.
    LocalizationUtils::setCurrentLocale(code);
    updateTranslator(code);
    retranslateUi();
    m_languageMenu->setTitle(tr("Language"));
}

void MainWindow::retranslateUi()
{
    m_ui->retranslateUi(this);
    setWindowTitle(Velbin::APP_LONG_NAME);
    m_ui->actionAboutPanelora->setText(tr("About %1").arg(Velbin::APP_LONG_NAME));
    if (m_languageMenu)
        m_languageMenu->setTitle(tr("Language"));
    updateMenus();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        // A system locale change switches the interface to the system's language; a LanguageChange
        // only sets the texts again.
        updateTranslator(QLocale::system().name());
        retranslateUi();
    } else if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    QMainWindow::changeEvent(event);
}

// ---- Help menu

void MainWindow::openUserGuideInExternalBrowser()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    // The guide's file name carries the current locale code; for example, "de" gives
    // QTRVUserGuide_de.pdf in the program's folder.
    QString path = folder.absoluteFilePath(
        QStringLiteral("QTRVUserGuide_%1.pdf").arg(LocalizationUtils::getCurrentLocale()));
    // Every interface language has its guide; a language whose guide is missing beside the
    // program (a build without the guides) falls back to the English one.
    if (!QFileInfo::exists(path))
        path = folder.absoluteFilePath(QStringLiteral("QTRVUserGuide_en.pdf"));
    logger().info(path);
    DesktopUtils::openUrl(QUrl::fromLocalFile(path), this);
}

QUrl MainWindow::feedbackUrl(const QString& address, const QString& subject, const QString& body)
{
    // Each part is percent-encoded, with '@' left as it is in the address; a subject "A B" becomes
    // "A%20B". StrictMode parses the result.
    const QByteArray text = QByteArray("mailto:") + QUrl::toPercentEncoding(address, "@")
        + "?subject=" + QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

void MainWindow::sendFeedback()
{
    const QString subject = tr("%1 - %2 Feedback").arg(Velbin::APP_LONG_NAME, s_version);
    const QString body = tr("Application : %1 \n\n We always appreciate your feedback.\n\n If you "
                            "are reporting a problem with the application, please describe the "
                            "steps you took when you encountered the problem.")
                             .arg(Velbin::BookMetadata::getCreatorWithVersion());
    const QString address
        = QSettings().value(s_feedbackAddressKey, s_defaultFeedbackAddress).toString();
    // When no program takes the mailto link, the user is asked to write to the address themselves.
    if (!QDesktopServices::openUrl(feedbackUrl(address, subject, body))) {
        logger().warn(QStringLiteral("No mail program opened the feedback message"));
        DesktopUtils::showOpenFailure(
            tr("No mail program could be started to send your feedback to %1.").arg(address),
            tr("Please write to that address yourself."), this);
    }
}

void MainWindow::toggleMetricsReporting(bool report)
{
    Velbin::Metrics::MetricManager::getInstance()->toggleMetricsReporting(report);
    // The new setting is logged as 1 or 0.
    logger().info(QStringLiteral("Metrics Reporting set to : ") + (report ? "1" : "0"));
}

void MainWindow::showAboutDialog()
{
    AboutDialog dialog;
    dialog.exec();
}
