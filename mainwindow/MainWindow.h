#ifndef STORIOLA_MAINWINDOW_MAINWINDOW_H
#define STORIOLA_MAINWINDOW_MAINWINDOW_H

#include "foundation/BookEnums.h"
#include "foundation/LoggingUtils.h"

#include <QDir>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTranslator>
#include <QUrl>

#include <memory>

class BookController;
class BookManagerDock;
class ConsoleDock;
class FontManagerDockWidget;
class GenericTab;
class PluginWidget;
class QActionGroup;
class QScrollArea;
class QShortcut;
class SettingsDialog;
class TabManager;

namespace Ui {
class MainWindow;
}

namespace Velbin {
class FixedLayoutBook;
namespace Update {
class UpdateManager;
}
} // namespace Velbin

// The single main window, created on the first call of self() and deleted by shutDown() at
// the program's end. It owns the book controller, the page manager and console docks, the
// preferences, the update manager, the interface translator and the main log; while a book
// is open also the book's tabs, the docks and toolbars its design view brings, and the font
// manager dock.
class MainWindow : public QMainWindow
{
    Q_OBJECT

    friend class UpdateMenuAction;

public:
    // The window, made on the first call; null once shutDown() has run.
    static MainWindow* self();
    // The window's part of the program's end, after the event loop and before the
    // application object goes, whichever way the loop ended: its workers are stopped and
    // joined (the update check, then the download; the page manager's work), the open book
    // is closed without asking (the author was asked when she closed the window), what its
    // closing put off is deleted, and the window goes with everything it owns. From here on
    // self() makes no window. Nothing when no window was made.
    static void shutDown();

    BookController* getBookController() const;
    Velbin::FixedLayoutBook* getBook() const;
    Ui::MainWindow* getMainWindowUi() const;
    ConsoleDock* getConsoleDock() const;
    QMenu* getLanguageMenu() const;
    BookManagerDock* getBookManager() const;
    TabManager* getTabManager() const;
    FontManagerDockWidget* getFontManager() const;
    SettingsDialog* getSettingsDialog() const;

    // The per-user folder: ".velbin" in the home folder, made when missing; the home folder
    // itself when it can be neither entered nor made.
    QDir getLocalUserDirPath() const;
    void setBookWidgetEnabled(bool enabled);
    void updateViewOrientation(Velbin::BookOrientation orientation);

    // Copies the fonts into the open book; each one the book took is announced.
    void addEmbeddedFonts(const QStringList& files);

    void writeLayoutToSettings();
    void restoreLayoutFromSettings();

    // The folder of the translation files: "locale" beside the program unless set; a change
    // takes effect when the Language menu is next built.
    static void setLocaleFolder(const QString& folder);
    // Rebuilds the Language menu from the translation files.
    void addLanguageMenu();
    // The link that opens a new mail to the address, with subject and body as given.
    static QUrl feedbackUrl(const QString& address, const QString& subject, const QString& body);

    // The 16-bit checksum that a stored layout carries: over the geometry, then the state.
    static int layoutChecksum(const QByteArray& geometry, const QByteArray& state);

    // The orientation in which the open book's pages are shown: 0 portrait, 1 landscape.
    Velbin::BookOrientation viewOrientation = Velbin::ORIENTATION_PORTRAIT;

    static const QString s_velbinDir;
    static const QString s_logFileName;
    static const qint64 s_maxLogSize;
    static const int s_maxBkpIndex;
    static const QString s_version;
    static const QString s_revision;
    // The settings key of the feedback address, and the address used while none is stored.
    static const QString s_feedbackAddressKey;
    static const QString s_defaultFeedbackAddress;

public slots:
    QString getVelbinDir();
    void hideWelcome();

signals:
    void newEmbededFontAdded(const QString& fontPath);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    QMenu* createPopupMenu() override;

private slots:
    void showWelcome();
    void setUpBookLoad();
    void handleBookClose();
    void clearUI();
    void setBook();
    void updatePlugInWidgets();
    void updateComicPageTabs();
    void appendConsoleMessage(const QString& message);
    void showConsole();
    void showErrorDialog(const QString& message);
    void updateMenus();
    void updateDeviceMode(QAction* action);
    void setLandscapeViewMode();
    void setPortraitViewMode();
    void cut();
    void copy();
    void paste();
    void postKeyEvents(Qt::Key key);
    void detectPanesInAllPages();
    void addEmbeddedFont();
    void updateLanguage(QAction* action);
    void openUserGuideInExternalBrowser();
    void sendFeedback();
    void toggleMetricsReporting(bool report);
    void showAboutDialog();

private:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;
    // The first step of shutDown(): the update threads joined, the open book closed.
    void stopWork();

    void setUpLogger();
    void logAppVersionInfo();
    void installTranslator();
    void updateTranslator(const QString& code);
    void retranslateUi();
    void setUpBookController();
    void setUpBookManager();
    void setUpConsole();
    void setUpToolbar();
    void setUpMenus();
    void setUpUpdater();
    void setUpSettingsDialog();
    void setUpShortCuts();
    void addDeviceModeMenu();
    void setUpTabManager();
    void setUpWidgets();
    void setUpTabForBook();
    // The window state with the plug-ins of the tabs that are not current as the author left
    // them.
    QByteArray saveAuthorsState();
    // Takes a closed book's dock or toolbar out of the window and deletes it later.
    void releaseFromWindow(QWidget* widget);
    // While a book opens, its dialog beside the window, the window takes its close and File
    // > Exit, which stop the opening, and Escape, which cancels it; every other control and
    // command is disabled, and the pointer shows the window busy, until the opening has
    // stopped (its book's pages read, or no book).
    void holdForOpening(bool held);
    void holdActions(const QList<QAction*>& actions);

    std::unique_ptr<Ui::MainWindow> m_ui;
    TabManager* m_tabManager = nullptr;
    BookManagerDock* m_bookManager = nullptr;
    ConsoleDock* m_console = nullptr;
    QList<PluginWidget*> m_pluginWidgets;
    QList<QWidget*> m_registeredDocks;
    GenericTab* m_lastTab = nullptr;
    Velbin::Update::UpdateManager* m_updateManager = nullptr;
    SettingsDialog* m_settingsDialog = nullptr;
    QMenu* m_languageMenu = nullptr;
    QActionGroup* m_languageGroup = nullptr;
    QActionGroup* m_deviceModeGroup = nullptr;
    QTranslator m_translator;
    // Qt's own texts in the interface language.
    QTranslator m_qtTranslator;
    LoggingUtils::AppenderHandle m_appender;
    BookController* m_bookController = nullptr;
    FontManagerDockWidget* m_fontManager = nullptr;
    // The menu that the View menu was last filled from.
    QMenu* m_popupMenu = nullptr;
    // The welcome tab's page: the welcome screen in a scroll area.
    QScrollArea* m_welcomePage = nullptr;
    // The openings under way, and what the window disabled for them.
    int m_openingHolds = 0;
    QList<QPointer<QAction>> m_heldActions;
    QList<QPointer<QWidget>> m_heldWidgets;
    QShortcut* m_openingEscape = nullptr;
};

#endif
