/*
 * Checks how the main window reacts to each type of book: which menus, submenus, actions, toolbars
 * and docks are shown or enabled, and how the layout stored for each type in the "Layout" settings
 * group is saved and restored across book changes and sessions. Each slot drives the window
 * through the fixture's window(), ui(), controller() and load helpers, and answers the dialogs
 * that come up with DialogAnswerer. Settings persist from one load to the next, so tests that
 * depend on the default layout first remove the "Layout" group. Tests that switch the language,
 * the window state or the "dontshow.textpopup" key put them back before returning.
 */
#include "MainWindowFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/KidsBookToolbar.h"
#include "designview/PluginWidget.h"
#include "designview/TabManager.h"
#include "foundation/Constants.h"
#include "foundation/FileLimits.h"
#include "foundation/WQSettings.h"
#include "layout/Layout.h"
#include "mainwindow/AboutDialog.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/ConsoleDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/MainWindow.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"
#include "panels/FontManagerDockWidget.h"

#include "ui_MainWindow.h"

#include <QDesktopServices>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QUrlQuery>
#include <QWebView>
#include <QWizard>

#include <algorithm>

using namespace Velbin;
using Velbin::Settings::WQSettings;

namespace {
// Receives the links the window hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Each URL handed to open(), in arrival order; callers check that exactly one arrived.
    QList<QUrl> urls;

public slots:
    // QDesktopServices::setUrlHandler names this slot by the string "open" and calls it through
    // the meta-object with the URL. That is why it has to be a declared slot, and why its name has
    // to match that string.
    void open(const QUrl& url) { urls << url; }
};

// Counts the occurrences of one action, so a submenu listed twice shows up where contains() would
// still pass; for the list {a, b, a}, a gives 2.
int count(const QList<QAction*>& actions, QAction* action)
{
    return int(std::count(actions.cbegin(), actions.cend(), action));
}
} // namespace

// The window's menus, toolbars and docks for each type of book, the layouts it keeps for
// each type between books and sessions, the one-time notices, and the Help menu's links.
class MainWindowLayoutTest : public MainWindowFixture
{
    Q_OBJECT

private:
    // Only the parent is checked, not visibility; callers that care whether the toolbar is shown
    // test isHidden() themselves.
    bool inWindow(QToolBar* toolbar) { return toolbar->parentWidget() == window(); }

    // The controls of the page manager and the font manager that are cut or folded away,
    // with the widths they have and need; empty when every one is whole.
    QStringList cutControls()
    {
        // Each entry reads "text width/hint", for example "Add 80/96" for a button 80 pixels wide
        // that needs 96.
        QStringList cut;
        // Hidden buttons are skipped: only a visible button narrower than its size hint counts as
        // cut.
        for (QToolButton* button : window()->getBookManager()->findChildren<QToolButton*>())
            if (button->isVisible() && button->width() < button->sizeHint().width())
                cut << QStringLiteral("%1 %2/%3")
                           .arg(button->text())
                           .arg(button->width())
                           .arg(button->sizeHint().width());
        // The first toolbar found in the font manager is taken as its controls; an action whose
        // widget is not visible has been folded out of that toolbar.
        auto* fontControls = window()->getFontManager()->findChild<QToolBar*>();
        for (QAction* action : fontControls->actions())
            if (!fontControls->widgetForAction(action)->isVisible())
                cut << action->text();
        // An empty list is what docksKeepRoomForTheirButtons waits for with QTRY_COMPARE.
        return cut;
    }

private slots:
    // Each row gives a book type and the expected state of the menus and actions after loading it;
    // NO_BOOK is the window with nothing open.
    void enablingFollowsTheBookType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("editMenu");
        QTest::addColumn<bool>("comics");
        QTest::addColumn<bool>("comicsEnabled");
        QTest::addColumn<bool>("deviceMode");
        QTest::addColumn<bool>("closeBook");
        QTest::addColumn<bool>("addFont");
        QTest::addColumn<bool>("velmoraChecked");
        QTest::addColumn<bool>("corvexEnabled");
        QTest::addColumn<bool>("toolbarsInWindow");
        // type, Edit, Comics in Tools, Comics enabled, Device Mode, Close Book, Add Font,
        // Velmora checked, Corvex enabled, file/view/page toolbars in the window
        QTest::newRow("no book") << NO_BOOK << false << false << false << false << false << false
                                 << false << true << false;
        // A comic has no Edit menu, lists the Comics submenu enabled, offers Device Mode, and
        // keeps Corvex both chosen and enabled.
        QTest::newRow("comic") << 0 << false << true << true << true << true << true << false
                               << true << true;
        // A children's book has the Edit menu and no Comics or Device Mode submenu, and it is the
        // only row without the file and view toolbars in the window.
        QTest::newRow("kids") << 1 << true << false << false << false << true << true << false
                              << true << false;
        // A manga lists Comics but disabled and cannot add fonts; actionVelbin_Drennic is checked
        // even though Corvex was stored, and Corvex is disabled.
        QTest::newRow("manga") << 2 << false << true << false << true << true << false << true
                               << false << true;
    }

    // QFETCH goes by column name, so the order of these fetches need not follow the columns.
    void enablingFollowsTheBookType()
    {
        QFETCH(bool, editMenu);
        QFETCH(bool, comics);
        QFETCH(bool, comicsEnabled);
        QFETCH(bool, deviceMode);
        QFETCH(bool, closeBook);
        QFETCH(bool, addFont);
        QFETCH(bool, velmoraChecked);
        QFETCH(bool, corvexEnabled);
        QFETCH(bool, toolbarsInWindow);
        QFETCH(int, type);
        // Corvex is stored before every load, so a row that expects actionVelbin_Drennic checked
        // requires the loaded type to override the stored mode.
        WQSettings::getInstance()->setDeviceMode(QStringLiteral("Velbin Corvex"));
        load(type);
        const QList<QAction*> bar = ui()->menuBar->actions();
        QCOMPARE(bar.contains(ui()->menuEdit->menuAction()), editMenu);
        // Edit must sit directly before View; with File at 0, Edit at 1 and View at 2,
        // indexOf(Edit) + 1 equals indexOf(View).
        if (editMenu)
            QCOMPARE(bar.indexOf(ui()->menuEdit->menuAction()) + 1,
                bar.indexOf(ui()->menuView->menuAction()));
        const QList<QAction*> tools = ui()->menuTools->actions();
        QCOMPARE(tools.contains(ui()->menuComics->menuAction()), comics);
        QCOMPARE(ui()->menuComics->isEnabled(), comicsEnabled);
        QCOMPARE(tools.contains(ui()->menuDevice_Mode->menuAction()), deviceMode);
        QCOMPARE(ui()->actionCloseBook->isEnabled(), closeBook);
        // Save follows whether a book is open, for every type.
        QCOMPARE(ui()->actionSave->isEnabled(), type != NO_BOOK);
        QCOMPARE(ui()->actionAddEmbeddedFont->isEnabled(), addFont);
        QCOMPARE(ui()->actionVelbin_Drennic->isChecked(), velmoraChecked);
        // Where no Device Mode menu is offered its modes are out of the author's reach, and
        // keep what the book before left.
        if (deviceMode)
            QCOMPARE(ui()->actionVelbin_Corvex->isEnabled(), corvexEnabled);
        QCOMPARE(ui()->actionConsole->isEnabled(), type != NO_BOOK);
        QCOMPARE(window()->getConsoleDock()->toggleViewAction()->isEnabled(), type != NO_BOOK);
        QCOMPARE(ui()->actionHtml_View->isEnabled(), type != NO_BOOK);
        // Every row here expects the portrait view and next-pane actions hidden. Only the manga
        // without an orientation below shows the view choices.
        QVERIFY(!ui()->actionViewPortrait->isVisible());
        QVERIFY(!ui()->actionNextPane->isVisible());
        // Without a book they are out of the window, or hidden there when a book's close left
        // them in place.
        for (QToolBar* toolbar : { ui()->fileToolBar, ui()->viewToolBar })
            QCOMPARE(
                inWindow(toolbar) && (type != NO_BOOK || !toolbar->isHidden()), toolbarsInWindow);
        // The book's tabs replace the welcome tab; only Design until the others are asked for.
        QCOMPARE(ui()->pageTabWidget->count(), 1);
        // Column 0 is "Welcome" without a book and "Design" with one; the count of 1 confirms the
        // HTML and preview tabs are not added by loading.
        QCOMPARE(ui()->pageTabWidget->tabText(0), type == NO_BOOK ? "Welcome" : "Design");
    }

    // Each row pairs an object name on the welcome tab with the File-menu action it has to
    // trigger.
    void welcomeButtonsActLikeTheFileMenu_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("action");
        QTest::newRow("open") << "btnOpen"
                              << "actionOpen";
        QTest::newRow("new kids' book") << "btnNewKids"
                                        << "actionNewKidsBook";
    }

    // The spy proves the button goes through the menu action itself, exactly once.
    void welcomeButtonsActLikeTheFileMenu()
    {
        QFETCH(QString, button);
        QFETCH(QString, action);
        // Looked up by object name, so renaming the action in the form would make this null.
        auto* menuAction = window()->findChild<QAction*>(action);
        QSignalSpy triggered(menuAction, &QAction::triggered);
        // The file dialog or the wizard that the action brings up is cancelled; the wizard
        // asks first.
        DialogAnswerer answerer({ [](QWidget* dialog) {
            // Any dialog other than a wizard, such as the file dialog, is simply rejected.
            if (!qobject_cast<QWizard*>(dialog)) {
                DialogAnswerer::reject()(dialog);
                return;
            }
            // The wizard asks for confirmation when it is cancelled, so this answerer has to exist
            // before reject() runs, because the question appears during that call.
            DialogAnswerer question({ DialogAnswerer::press(QMessageBox::Yes) });
            DialogAnswerer::reject()(dialog);
            // Fails if the wizard's cancel did not ask its question.
            QVERIFY(question.done());
        } });
        ui()->welcomeTab->findChild<QPushButton*>(button)->click();
        QVERIFY(answerer.done());
        QCOMPARE(triggered.count(), 1);
        // Cancelling leaves no book behind in either case.
        QVERIFY(!controller()->getBook());
    }

    // A manga without an orientation lets the author choose one; the choice lives in
    // window()->viewOrientation.
    void mangaWithoutOrientationOffersBothViews()
    {
        load(MANGA_BOOK, ORIENTATION_NONE);
        QVERIFY(ui()->actionViewPortrait->isVisible());
        QVERIFY(ui()->actionViewLandscape->isVisible());
        ui()->actionViewLandscape->trigger();
        QCOMPARE(window()->viewOrientation, ORIENTATION_LANDSCAPE);
        // updateMenus is invoked by name through the meta-object; a rebuild of the menus must not
        // reset the chosen orientation to portrait.
        QMetaObject::invokeMethod(window(), "updateMenus");
        QCOMPARE(window()->viewOrientation, ORIENTATION_LANDSCAPE);
        ui()->actionViewPortrait->trigger();
        QCOMPARE(window()->viewOrientation, ORIENTATION_PORTRAIT);
    }

    // Three rebuilds in a row would leave three copies of each submenu if updateMenus appended
    // them without removing the old ones.
    void repeatedUpdatesListEverySubmenuOnce()
    {
        load(COMIC_BOOK);
        for (int i = 0; i < 3; ++i)
            QMetaObject::invokeMethod(window(), "updateMenus");
        const QList<QAction*> tools = ui()->menuTools->actions();
        QCOMPARE(count(tools, ui()->menuComics->menuAction()), 1);
        QCOMPARE(count(tools, ui()->menuDevice_Mode->menuAction()), 1);
        int toolbarMenus = 0;
        // The Toolbars submenu is recognised by its text together with having a menu, so only its
        // English title is matched.
        for (QAction* action : ui()->menuView->actions())
            toolbarMenus += action->menu() && action->text() == "Toolbars" ? 1 : 0;
        QCOMPARE(toolbarMenus, 1);
        QVERIFY(ui()->menuView->actions().contains(window()->getConsoleDock()->toggleViewAction()));
    }

    // Plugins shown on the Design tab are hidden while another tab is current and come back
    // exactly as they were, including the ones that were hidden before.
    void pluginVisibilitySurvivesTabChanges()
    {
        // A manga book whose first page the page manager then selects.
        FixedLayoutBook* book = load(MANGA_BOOK);
        // The inserted page gets a 600 by 960 image saved in the fixture's folder, so the design
        // view has content to show.
        Page* page = book->insertImagePage(MANGA_BOOK, 0);
        const QString image = m_dir.filePath(QStringLiteral("manga.png"));
        QImage art(600, 960, QImage::Format_RGB32);
        art.fill(Qt::darkCyan);
        QVERIFY(art.save(image));
        page->getLayout()->updateImagePath(image, QString(), QRect(), LEFT_PAGE);
        // The tree is rebuilt so that the new page appears under the book's first top-level item,
        // and selecting it makes it the active page.
        window()->getBookManager()->updateBookManager();
        auto* tree = window()->getBookManager()->findChild<FileBrowserTree*>();
        QVERIFY(tree && tree->topLevelItem(0) && tree->topLevelItem(0)->childCount() > 0);
        tree->setCurrentItem(
            tree->topLevelItem(0)->child(0), 0, QItemSelectionModel::ClearAndSelect);
        TabManager* tabs = window()->getTabManager();
        QList<PluginWidget*> shown;
        QList<PluginWidget*> hidden;
        for (PluginWidget* plugin : tabs->getPlugInWidgets())
            (plugin->isPluginVisible() ? shown : hidden) << plugin;
        QVERIFY(!shown.isEmpty()); // the manga toolbar of the default layout
        ui()->actionHtml_View->trigger();
        // Triggering the HTML view adds a tab, and index 1 is that tab.
        ui()->pageTabWidget->setCurrentIndex(1);
        for (PluginWidget* plugin : shown + hidden)
            QVERIFY(!plugin->isPluginVisible());
        // Back on Design, the plugins that were shown are shown again and the hidden ones stay
        // hidden, rather than all of them becoming visible.
        ui()->pageTabWidget->setCurrentIndex(0);
        for (PluginWidget* plugin : shown)
            QVERIFY(plugin->isPluginVisible());
        for (PluginWidget* plugin : hidden)
            QVERIFY(!plugin->isPluginVisible());
        ui()->actionHtml_View->trigger();
    }

    // Leaving the program while another tab is current hides the design tab's toolbars only
    // for that tab: the next session shows them as the author left them on the Design tab,
    // and Ctrl+T adds text. A toolbar the author hid stays hidden.
    void designToolbarsOutliveQuittingOnAnotherTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("zoomHidden");
        QTest::newRow("HTML") << int(TabManager::HTML_TAB) << false;
        QTest::newRow("HTML, zoom hidden by the author") << int(TabManager::HTML_TAB) << true;
        QTest::newRow("preview") << int(TabManager::PREVIEW_TAB) << false;
    }

    // Each row quits with the HTML or preview tab current; in one row the zoom toolbar was hidden
    // by the author beforehand.
    void designToolbarsOutliveQuittingOnAnotherTab()
    {
        QFETCH(int, tab);
        QFETCH(bool, zoomHidden);
        // Removing the stored layouts makes both sessions start from the default layout, in which
        // both toolbars below are visible.
        QSettings().remove(QStringLiteral("Layout"));
        // Turns off the text pop-up notice; noticesTakeTheKeys shows that with the key false the
        // notice does appear.
        QSettings().setValue(QStringLiteral("dontshow.textpopup"), true);
        auto toolbar = [this](const char* name) { return window()->findChild<QToolBar*>(name); };
        QVERIFY(loadWithPages(KIDS_BOOK));
        QTRY_VERIFY_WITH_TIMEOUT(designPageStarted(), 20000);
        QVERIFY(toolbar("RichTextToolbar")->isVisible());
        QVERIFY(toolbar("zoomToolbar")->isVisible());
        // A toolbar hidden by the author on the Design tab has to come back hidden in the next
        // session.
        if (zoomHidden)
            toolbar("zoomToolbar")->toggleViewAction()->trigger();
        // After the trigger, tab index 1 is the HTML or preview tab, and the comparison with the
        // row's constant confirms it.
        QAction* show = tab == TabManager::HTML_TAB ? ui()->actionHtml_View : ui()->actionPreview;
        show->trigger();
        ui()->pageTabWidget->setCurrentIndex(1);
        QCOMPARE(window()->getTabManager()->getCurrentTabIndex(), tab);
        QVERIFY(!toolbar("RichTextToolbar")->isVisible());
        {
            // Closing may ask whether to save; the answer is optional, so the test passes whether
            // or not the question appears.
            DialogAnswerer answerer(
                { DialogAnswerer::optional(DialogAnswerer::press(QMessageBox::Discard)) });
            QVERIFY(window()->close());
        }
        QVERIFY(!controller()->getBook());
        // The action triggered above is unchecked again, so the second session starts with it as
        // the first one did.
        show->setChecked(false);

        // The next session, from the same settings.
        window()->show();
        QVERIFY(loadWithPages(KIDS_BOOK));
        QTRY_VERIFY_WITH_TIMEOUT(designPageStarted(), 20000);
        QVERIFY(toolbar("RichTextToolbar")->isVisible());
        QCOMPARE(toolbar("zoomToolbar")->isVisible(), !zoomHidden);
        // Counts the text boxes in the design page, so that Ctrl+T can be shown to add exactly
        // one.
        const QString boxes
            = QStringLiteral("document.querySelectorAll('a.app-mrvk-magnify').length");
        const int before = runInDesignPage(boxes).toInt();
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // Keys go to the focus widget, so the page's web view has to be active and focused for
        // Ctrl+T to reach the design view.
        designView()->findChild<QWebView*>()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        QTRY_COMPARE(runInDesignPage(boxes).toInt(), before + 1);
    }

    // Docks keep the width their buttons need: a window made narrow in one session leaves
    // the page manager and the font manager with whole buttons, then and in the next, wider
    // session, in the languages whose texts are long.
    void docksKeepRoomForTheirButtons_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("narrow");
        QTest::addColumn<int>("wide");
        QTest::newRow("English, 600 then 1920") << "en" << 600 << 1920;
        QTest::newRow("German, 600 then 1280") << "de" << 600 << 1280;
        QTest::newRow("French, 600 then 1024") << "fr" << 600 << 1024;
        QTest::newRow("Japanese, 600 then 1366") << "ja" << 600 << 1366;
        QTest::newRow("Russian, 660 then 1920") << "ru" << 660 << 1920;
    }

    // For each language, whose longer labels widen the buttons, the narrow window and then the
    // wide one must leave no control cut.
    void docksKeepRoomForTheirButtons()
    {
        QFETCH(QString, language);
        QFETCH(int, narrow);
        QFETCH(int, wide);
        MainWindow::setLocaleFolder(QStringLiteral(STORIOLA_BIN_DIR "/locale"));
        window()->addLanguageMenu();
        chooseLanguage(language);
        // Stored layouts are removed after the language switch, so the narrow session starts from
        // the default layout with translated texts.
        QSettings().remove(QStringLiteral("Layout"));
        load(KIDS_BOOK);
        window()->getFontManager()->show();
        window()->showNormal();
        window()->resize(narrow, 700);
        QTRY_VERIFY(window()->getFontManager()->isVisible());
        // The retry waits until resizing and dock layout settle; a button still cut shows up in
        // the failure as "text width/hint".
        QTRY_COMPARE(cutControls(), QStringList());
        load(NO_BOOK); // stores the narrow layout

        // This load reads the narrow layout stored just before, then widens the window.
        load(KIDS_BOOK);
        window()->getFontManager()->show();
        window()->showNormal();
        window()->resize(wide, 900);
        QTRY_VERIFY(window()->getFontManager()->isVisible());
        QTRY_COMPARE(cutControls(), QStringList());
        load(NO_BOOK);
        // Brings back the maximized English window that the other tests expect.
        window()->showMaximized();
        chooseLanguage(QStringLiteral("en"));
    }

    // The one-time notices of a children's book, the tip after its first pages and the
    // explanation of a new pop-up, are windows of the main window, so that a window manager
    // keeps them above it and gives them the keys; the keys the author presses, wherever the
    // focus is in them, close them.
    void noticesTakeTheKeys()
    {
        QSettings().setValue(QStringLiteral("dontshow.textpopup"), false);
        // Per notice: its text, whether it was a window of the main window with the focus in
        // it, and whether the key closed it (one left open is closed, so that nothing waits).
        struct Seen
        {
            QString text;
            bool ownWindow = false;
            bool focused = false;
            bool closed = false;
        };
        QList<Seen> notices;
        // Answers every dialog named "DontShowAgainDialog" by recording its state and pressing the
        // given key into whatever has focus inside it.
        auto pressIn = [this, &notices](Qt::Key key) {
            return DialogAnswerer::Answer(
                "DontShowAgainDialog", [this, key, &notices](QWidget* notice) {
                    Seen seen;
                    seen.text = notice->findChild<QLabel*>(QStringLiteral("text"))->text();
                    // A window of the main window means its transient parent is the main window's
                    // handle; qWaitForWindowActive also requires that it received activation.
                    seen.ownWindow = QTest::qWaitForWindowActive(notice)
                        && notice->windowHandle()->transientParent() == window()->windowHandle();
                    seen.focused = notice->isAncestorOf(QApplication::focusWidget());
                    // The key goes to the focused widget, not to the dialog, so the default button
                    // has to react wherever the focus is.
                    QTest::keyClick(QApplication::focusWidget(), key);
                    seen.closed = !notice->isVisible();
                    // A notice still open is accepted, so the event loop is not blocked and the
                    // test can report the failure.
                    if (!seen.closed)
                        static_cast<QDialog*>(notice)->accept();
                    notices << seen;
                });
        };
        {
            // The tip after the first pages appears while the book is loaded, and Return has to
            // close it.
            DialogAnswerer answerer({ pressIn(Qt::Key_Return) });
            QVERIFY(loadWithPages(KIDS_BOOK, true));
            QVERIFY(answerer.done());
        }
        QTRY_VERIFY_WITH_TIMEOUT(designPageStarted(), 20000);
        const QString boxes
            = QStringLiteral("document.querySelectorAll('a.app-mrvk-magnify').length");
        const int before = runInDesignPage(boxes).toInt();
        {
            DialogAnswerer answerer({ pressIn(Qt::Key_Escape) });
            window()->findChild<KidsBookToolbar*>()->addPopupButton()->click();
            QVERIFY(answerer.done());
        }
        QTRY_COMPARE(runInDesignPage(boxes).toInt(), before + 1);
        QSettings().setValue(QStringLiteral("dontshow.textpopup"), true);
        // Exactly two notices: the import tip first, then the pop-up explanation.
        QCOMPARE(notices.size(), 2);
        QVERIFY(notices.at(0).text.contains("You have successfully imported your pages"));
        QVERIFY(notices.at(1).text.contains("double-tap"));
        for (const Seen& seen : notices) {
            QVERIFY(seen.ownWindow);
            QVERIFY(seen.focused);
            QVERIFY(seen.closed);
        }
    }

    // A book opened while another is open, in one turn of the event loop (as Open does, or
    // the wizard making a book from a PDF), takes the layout stored for its type: the closed
    // book's docks and toolbars, deleted only at the next turn, take nothing of it.
    void replacingBookTakesTheStoredLayout()
    {
        // The closed book stores its layout, hiding zoom and showing the font manager, and the new
        // children's book has to take exactly that layout.
        QSettings().remove(QStringLiteral("Layout"));
        QVERIFY(loadWithPages(KIDS_BOOK));
        window()->findChild<QToolBar*>("zoomToolbar")->toggleViewAction()->trigger();
        window()->getFontManager()->show();
        QStringList shown;
        // Starts at -1, so the comparison fails if the queued lambda never ran.
        int textToolbars = -1;
        QEventLoop loop;
        // Closing and creating run inside one event-loop turn, so objects of the old book that are
        // deleted later still exist while the new layout is applied.
        QTimer::singleShot(0, &loop, [&] {
            controller()->closeBook(false);
            BookMetadata record;
            record.title = QStringLiteral("Sun");
            record.bookType = KIDS_BOOK;
            record.layoutType = BOOKLAYOUT_SINGLEPAGE;
            record.orientation = ORIENTATION_PORTRAIT;
            record.originalWidth = 1200;
            record.originalHeight = 1920;
            // Rejects any dialog that creating the book brings up.
            DialogAnswerer answerer({ DialogAnswerer::reject() });
            // ++m_books gives every new book its own folder inside the fixture's directory.
            controller()->newBook(record, m_dir.filePath(QString::number(++m_books)));
            textToolbars = 0;
            // The window's own docks and toolbars.
            for (QToolBar* toolbar :
                window()->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
                // If the old book's text toolbar were still a child of the window, two would be
                // counted.
                textToolbars += toolbar->objectName() == "RichTextToolbar" ? 1 : 0;
                if (toolbar->isVisible())
                    shown << toolbar->objectName();
            }
            for (QDockWidget* dock :
                window()->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (dock->isVisible())
                    shown << dock->objectName();
            loop.quit();
        });
        loop.exec();
        QCOMPARE(textToolbars, 1);
        shown.sort();
        // Zoom is absent because it was hidden, the font manager is present because it was shown,
        // and nothing from the old book is left.
        QCOMPARE(shown, QStringList({ "BookManager", "FontManagerDockWidget", "RichTextToolbar" }));
    }

    void layoutsAreKeptPerBookType()
    {
        QSettings().remove(QStringLiteral("Layout"));
        load(KIDS_BOOK);
        QDockWidget* pages = window()->getBookManager();
        QVERIFY(pages->isVisible());
        pages->hide();
        // The comic has its own layout, with the page manager visible again.
        load(COMIC_BOOK); // closing the children's book stores its layout
        QVERIFY(pages->isVisible());
        load(KIDS_BOOK);
        // Reloading the children's book brings back the hidden page manager from its stored
        // layout.
        QVERIFY(!pages->isVisible());
        load(MANGA_BOOK);
        // The manga has no stored layout yet, so it gets the default, with the page manager
        // visible.
        QVERIFY(pages->isVisible());
        QSettings settings;
        settings.beginGroup(QStringLiteral("Layout"));
        // For each stored type, the hash saved beside the layout must equal layoutChecksum
        // computed over its geometry and state.
        for (const QString& type : { QStringLiteral("kids"), QStringLiteral("comic") })
            QCOMPARE(settings.value(type + "_layout_hash").toInt(),
                MainWindow::layoutChecksum(settings.value(type + "_geometry").toByteArray(),
                    settings.value(type + "_state").toByteArray()));
    }

    void editedLayoutGivesTheDefaults()
    {
        load(KIDS_BOOK);
        window()->getBookManager()->hide();
        load(NO_BOOK);
        QSettings settings;
        QByteArray state = settings.value(QStringLiteral("Layout/kids_state")).toByteArray();
        QVERIFY(!state.isEmpty());
        // Flipping the lowest bit of the last byte makes the state differ from the stored hash, so
        // the layout counts as edited.
        state[state.size() - 1] = char(state.at(state.size() - 1) ^ 1);
        settings.setValue(QStringLiteral("Layout/kids_state"), state);
        settings.sync();
        load(KIDS_BOOK);
        // An edited layout is not applied: the default layout shows the page manager that the
        // saved one hid.
        QVERIFY(window()->getBookManager()->isVisible());
    }

    void oneDeviceModeStaysChecked()
    {
        // The stored choice is Corvex; the manga shows Drennic checked, and the comic that follows
        // has to show Corvex alone.
        WQSettings::getInstance()->setDeviceMode(QStringLiteral("Velbin Corvex"));
        load(MANGA_BOOK);
        QVERIFY(ui()->actionVelbin_Drennic->isChecked());
        load(NO_BOOK);
        load(COMIC_BOOK);
        QVERIFY(ui()->actionVelbin_Corvex->isChecked());
        QVERIFY(!ui()->actionVelbin_Drennic->isChecked());
        // Loading the manga did not overwrite the stored device mode.
        QCOMPARE(WQSettings::getInstance()->getDeviceMode(), QStringLiteral("Velbin Corvex"));
    }

    void quittingWithoutBookLeavesTheLayouts()
    {
        load(KIDS_BOOK);
        load(NO_BOOK);
        QSettings settings;
        settings.beginGroup(QStringLiteral("Layout"));
        QMap<QString, QVariant> before;
        // Snapshot of every key and value in the Layout group after a book has stored its layout.
        for (const QString& key : settings.allKeys())
            before.insert(key, settings.value(key));
        QVERIFY(!before.isEmpty());
        // The console is shown so the window's layout differs, which would be written if quitting
        // without a book stored anything.
        window()->getConsoleDock()->show();
        QVERIFY(window()->close());
        QMap<QString, QVariant> after;
        for (const QString& key : settings.allKeys())
            after.insert(key, settings.value(key));
        QCOMPARE(after, before);
        // The window is shown again so the tests that follow find it open.
        window()->show();
    }

    // A font added twice finds the first in its place; one that the program does not read
    // (larger than a font may be) is refused before anything of it goes into the book, and the
    // author is told why where she looks: in a message and on the console.
    void refusedFontReachesNoFontList()
    {
        load(KIDS_BOOK);
        // Uses the system DejaVu Sans file as font data.
        const QByteArray dejaVu = readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        const QString font = m_dir.filePath(QStringLiteral("Round.ttf"));
        QVERIFY(writeFile(font, dejaVu));
        FontManagerDockWidget* fonts = window()->getFontManager();
        QVERIFY(fonts);
        // The same path twice leaves one entry in the font list.
        window()->addEmbeddedFonts({ font, font });
        QCOMPARE(fonts->fonts(), QStringList { font });

        FixedLayoutBook* book = window()->getBook();
        const QString large = m_dir.filePath(QStringLiteral("Large.ttf"));
        // A sparse file of 65 << 20 bytes (68,157,440) starting with the font data is written, so
        // it is larger than the accepted limit without taking that much disk.
        QVERIFY(writeSparseFile(large, dejaVu, qint64(65) << 20));
        // The font stylesheet is read before the refusal so it can be shown byte-for-byte
        // unchanged afterwards.
        const QByteArray sheet = readFile(book->getFontCSSPath());
        DialogAnswerer answers({ DialogAnswerer::press(QMessageBox::Ok) });
        window()->addEmbeddedFonts({ large });
        QVERIFY(answers.done());
        // The size text comes from FileLimits::sizeText, so the message and the console line both
        // have to use that same wording.
        const QString why = "it is too large (" + FileLimits::sizeText(qint64(65) << 20) + ")";
        QVERIFY2(answers.seen().first().contains(why), qPrintable(answers.seen().first()));
        QCOMPARE(fonts->fonts(), QStringList { font });
        // The refusal leaves nothing in the book: no copied file, no stylesheet change, no list
        // entry.
        QVERIFY(!QFileInfo::exists(book->getFontsFolder() + "/Large.ttf"));
        QCOMPARE(readFile(book->getFontCSSPath()), sheet);
        const QString told = window()->getConsoleDock()->findChild<QTextEdit*>()->toPlainText();
        QVERIFY2(told.contains("Large.ttf was not added: " + why), qPrintable(told));
    }

    void feedbackLinkKeepsItsText()
    {
        // The subject and body hold &, %, +, ?, # and newlines, which must be encoded in the query
        // so that decoding gives back the original text.
        const QString subject = QStringLiteral("Q&A - 1.003 Feedback");
        const QString body = QStringLiteral("Application : a=b&c \n\n 100% + more?\n\n #end");
        const QUrl url = MainWindow::feedbackUrl("help@storiola.example", subject, body);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("help@storiola.example"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), subject);
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), body);

        UrlCatcher catcher;
        // The mailto handler catches the link instead of starting a mail program; it is removed
        // before the checks, so a failing check does not leave it installed.
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        QSettings().setValue(MainWindow::s_feedbackAddressKey, "desk@storiola.example");
        ui()->actionSend_Feedback->trigger();
        QDesktopServices::unsetUrlHandler("mailto");
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().path(), QStringLiteral("desk@storiola.example"));
        // The action builds its own subject, "Storiola - 1.003 Feedback", and sends it to the
        // address stored under s_feedbackAddressKey.
        QCOMPARE(QUrlQuery(catcher.urls.first()).queryItemValue("subject", QUrl::FullyDecoded),
            QStringLiteral("Storiola - 1.003 Feedback"));
    }

    void userGuideFallsBackToEnglish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("opened");
        QTest::newRow("missing in German") << "de"
                                           << "QTRVUserGuide_en.pdf";
        QTest::newRow("present in French") << "fr"
                                           << "QTRVUserGuide_fr.pdf";
    }

    // A user guide missing in the chosen language falls back to the English file: German has no
    // file here, French does.
    void userGuideFallsBackToEnglish()
    {
        QFETCH(QString, opened);
        QFETCH(QString, language);
        const QString french
            = QCoreApplication::applicationDirPath() + QStringLiteral("/QTRVUserGuide_fr.pdf");
        writeFile(french, "%PDF-1.4");
        const QString english
            = QCoreApplication::applicationDirPath() + QStringLiteral("/QTRVUserGuide_en.pdf");
        // The English guide is created only when it is missing, and it is removed afterwards only
        // in that case.
        const bool madeEnglish = !QFile::exists(english);
        if (madeEnglish)
            writeFile(english, "%PDF-1.4");
        QSettings().setValue("ui/locale", language);
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler("file", &catcher, "open");
        ui()->actionZT9_Tutorial->trigger();
        QDesktopServices::unsetUrlHandler("file");
        // The locale, the files and the handler are restored before the checks, because a failing
        // QCOMPARE returns from the slot.
        QSettings().setValue("ui/locale", "en");
        QFile::remove(french);
        if (madeEnglish)
            QFile::remove(english);
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(QFileInfo(catcher.urls.first().toLocalFile()).fileName(), opened);
    }

    // Without a program on the desktop for them, the user guide and the feedback mail tell
    // the author what to open or where to write by hand.
    void outsideOpenFailureTellsTheAuthor_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("message");
        QTest::newRow("user guide") << "actionZT9_Tutorial"
                                    << "No program on this computer could open the file "
                + QCoreApplication::applicationDirPath() + "/QTRVUserGuide_en.pdf.";
        QTest::newRow("feedback") << "actionSend_Feedback"
                                  << "No mail program could be started to send your feedback "
                                     "to desk@storiola.example.";
    }

    // The same English guide file and feedback address as above; the dialog has to name the file
    // path or the address.
    void outsideOpenFailureTellsTheAuthor()
    {
        QFETCH(QString, action);
        QFETCH(QString, message);
        const QString guide
            = QCoreApplication::applicationDirPath() + QStringLiteral("/QTRVUserGuide_en.pdf");
        const bool made = !QFile::exists(guide);
        if (made)
            writeFile(guide, "%PDF-1.4");
        QSettings().setValue(MainWindow::s_feedbackAddressKey, "desk@storiola.example");
        DialogAnswerer answers({ DialogAnswerer::accept() });
        window()->findChild<QAction*>(action)->trigger();
        if (made)
            QFile::remove(guide);
        QVERIFY(answers.done());
        // Exactly one dialog was seen, recorded as the application's long name with the message on
        // the next line.
        QCOMPARE(answers.seen(), QStringList(Velbin::APP_LONG_NAME + "\n" + message));
    }

    // A book refused on the welcome screen, in a window as short as a small laptop's: the
    // refusal is readable in the console, and stays there when the language changes.
    void refusalOnTheWelcomeScreenStaysReadable()
    {
        MainWindow::setLocaleFolder(QStringLiteral(STORIOLA_BIN_DIR "/locale"));
        window()->addLanguageMenu();
        load(NO_BOOK);
        const QString opf = m_dir.filePath(QStringLiteral("refused/content.opf"));
        QVERIFY(writeFile(opf, "not a package"));
        ConsoleDock* console = window()->getConsoleDock();
        auto* pane = console->findChild<QTextEdit*>();
        // The package file holds no valid data, so opening it is refused and the reason goes to
        // the console.
        controller()->openBookAction(opf);
        QTRY_VERIFY(console->isVisible());
        QVERIFY(!controller()->getBook());
        const QString told = pane->toPlainText();
        QVERIFY2(told.contains(QStringLiteral("content.opf")), qPrintable(told));

        window()->showNormal();
        window()->resize(1024, 700);
        QTRY_COMPARE(window()->height(), 700);
        // At 1024 by 700, the console pane must still show at least MINIMUM_LINES lines of its own
        // font's line spacing.
        QTRY_VERIFY(pane->viewport()->height()
            >= ConsoleDock::MINIMUM_LINES * pane->fontMetrics().lineSpacing());

        chooseLanguage(QStringLiteral("de"));
        // The title changes to German once retranslation reaches the dock; the refusal text must
        // survive that unchanged.
        QTRY_COMPARE(console->windowTitle(), QStringLiteral("Konsole"));
        QCOMPARE(pane->toPlainText(), told);
        // Restores English, the hidden console and the maximized window.
        chooseLanguage(QStringLiteral("en"));
        console->hide();
        window()->showMaximized();
    }

    void aboutBoxHasAFixedSize()
    {
        AboutDialog about;
        // Equal minimum and maximum sizes fix the box at 300 by 120.
        QCOMPARE(about.minimumSize(), QSize(300, 120));
        QCOMPARE(about.maximumSize(), QSize(300, 120));
        QCOMPARE(about.windowTitle(), QStringLiteral("About Storiola"));
        QVERIFY(!(about.windowFlags() & Qt::WindowContextHelpButtonHint));
    }
};

STORIOLA_TEST(MainWindowLayoutTest)

#include "tst_mainwindowlayout.moc"
