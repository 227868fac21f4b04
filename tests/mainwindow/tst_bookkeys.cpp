/*
 * Drives the main window through keyboard shortcuts while a real children's book is open.
 * initTestCase builds a one-page book in a temporary folder, saves it, reopens it through the
 * window's controller and waits for the design view to be ready. Each slot then focuses one widget
 * (page tree, HTML editor, console, search field or design web view), sends key clicks, and checks
 * which QActions fired along with the clipboard, page count and dirty flag. All slots share the
 * one open book and window, so slots that switch tabs or show docks put them back before
 * returning. The trigger cap that initTestCase puts on Cut, Copy and Paste is lifted in
 * cleanupTestCase.
 */
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/DesignViewTab.h"
#include "designview/HTMLViewTab.h"
#include "designview/KidsBookDesignView.h"
#include "designview/SearchToolBar.h"
#include "designview/SearchableTextEdit.h"
#include "designview/TabManager.h"
#include "foundation/WQQWebView.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/ConsoleDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"

#include "ui_MainWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QWebFrame>

#include <memory>

using namespace Velbin;

// Keys pressed in the main window while a children's book is open, as the author presses them.
class BookKeysTest : public QObject
{
    Q_OBJECT

private:
    // Every helper reaches the window through MainWindow::self(), so each call sees whatever book
    // and tabs are current at that moment.
    MainWindow* window() { return MainWindow::self(); }
    Ui::MainWindow* ui() { return window()->getMainWindowUi(); }

    // Looks the design tab up on each call instead of caching it, because the tab and its view
    // appear only after the book opens. The static_cast assumes the DESIGN_TAB slot holds a
    // DesignViewTab, and qobject_cast yields null if the view is not a KidsBookDesignView.
    KidsBookDesignView* designView()
    {
        auto* tab = static_cast<DesignViewTab*>(
            window()->getTabManager()->getTab(TabManager::DESIGN_TAB));
        return qobject_cast<KidsBookDesignView*>(tab->getDesignView());
    }

    // Counts text boxes by querying the rendered page's DOM for anchors with the magnify class.
    // toInt gives 0 if the script result is not a number.
    int textBoxes()
    {
        return DesignView::getDesignHtmlFrame(designView()->getWebView())
            ->evaluateJavaScript("document.querySelectorAll('a.app-mrvk-magnify').length")
            .toInt();
    }

    // Delivers what the keys posted. Each action disables itself after many triggers, so
    // that a relay which posts its key back to itself ends instead of spinning for ever.
    static void settle() { QCoreApplication::processEvents(); }

    // Holds the generated book and its artwork for the whole run. QTemporaryDir deletes the folder
    // when the test object is destroyed, after cleanupTestCase has closed the book.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // Both flags are stored before the book opens, so the view's text popup and the
        // dontshow.congrat1 prompt are marked as not to be shown while keys are sent.
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
        QSettings().setValue(QStringLiteral("dontshow.congrat1"), true);
        BookMetadata record;
        record.title = QStringLiteral("Keys");
        record.bookType = KIDS_BOOK;
        record.layoutType = BOOKLAYOUT_SINGLEPAGE;
        record.orientation = ORIENTATION_PORTRAIT;
        // Portrait page of 1200×1920; the 600×960 art below is exactly half of it on each side.
        record.originalWidth = 1200;
        record.originalHeight = 1920;
        const QString folder = m_dir.filePath(QStringLiteral("keys"));
        // The book is built through the factory outside the window, saved and released, and the
        // window then opens it from its OPF path like any book on disk.
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->createBook(record, folder));
        QVERIFY(book);
        Page* page = book->insertImagePage(KIDS_BOOK, 0);
        const QString image = m_dir.filePath(QStringLiteral("art.png"));
        QImage art(600, 960, QImage::Format_RGB32);
        art.fill(Qt::darkCyan);
        QVERIFY(art.save(image));
        page->getLayout()->updateImagePath(image, QString(), QRect(), LEFT_PAGE);
        // Saving is attempted only once isSaveEnabled reports true, polled for up to 20 s; a
        // timeout fails the whole case.
        QVERIFY(QTest::qWaitFor([&book] { return book->isSaveEnabled(); }, 20000));
        QVERIFY(book->save());
        const QString opf = book->getOPFFilePath();
        // Deletes the factory's book before the window opens the saved one, so only the window's
        // instance is live while the slots run.
        book.reset();

        window()->show();
        window()->getBookController()->openBookAction(opf);
        // The tab manager is tested first because designView() dereferences it; with && the second
        // call runs only once the first is non-null.
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager() && designView(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(designView()->isViewReady(), 20000);
        window()->activateWindow();
        // QTest key clicks and the focus checks depend on this window being active; otherwise
        // QApplication::focusWidget() would not be the widget the slot focused.
        QVERIFY(QTest::qWaitForWindowActive(window()));
        // Counts triggers in a dynamic "triggers" property, which reads 0 when unset. The check
        // runs before the increment, so the 51st trigger sees 50, disables the action and leaves
        // the count at 51.
        for (QAction* action : { ui()->actionCut, ui()->actionCopy, ui()->actionPaste }) {
            connect(action, &QAction::triggered, action, [action] {
                if (action->property("triggers").toInt() >= 50)
                    action->setEnabled(false);
                action->setProperty("triggers", action->property("triggers").toInt() + 1);
            });
        }
    }

    void cleanupTestCase()
    {
        // The cap may have disabled these actions, so they are re-enabled before the book is
        // closed.
        for (QAction* action : { ui()->actionCut, ui()->actionCopy, ui()->actionPaste })
            action->setEnabled(true);
        window()->getBookController()->closeBook(false);
    }

    void editKeysInThePageTree_data()
    {
        // The action column holds a QAction objectName such as "actionCut", which findChild looks
        // up below.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("action");
        QTest::newRow("cut") << int(Qt::Key_X) << "actionCut";
        QTest::newRow("copy") << int(Qt::Key_C) << "actionCopy";
        QTest::newRow("paste") << int(Qt::Key_V) << "actionPaste";
    }

    // The page tree takes none of the three keys: the action runs once and does nothing.
    void editKeysInThePageTree()
    {
        QFETCH(int, key);
        QFETCH(QString, action);
        auto* menuAction = window()->findChild<QAction*>(action);
        FixedLayoutBook* book = window()->getBook();
        auto* tree = window()->getBookManager()->findChild<FileBrowserTree*>();
        tree->setFocus();
        QCOMPARE(QApplication::focusWidget(), tree);
        // A known clipboard value makes any cut or copy visible: had the action acted on the tree,
        // the text would no longer be "kept".
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        const int pages = book->getPageCount();
        const bool dirty = book->isBookDirty();
        // Created just before the click so it counts only this press. Exactly one trigger shows
        // the shortcut reached the action once and was not relayed back to itself.
        QSignalSpy triggered(menuAction, &QAction::triggered);
        QTest::keyClick(tree, Qt::Key(key), Qt::ControlModifier);
        settle();
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(book->getPageCount(), pages);
        QCOMPARE(book->isBookDirty(), dirty);
    }

    // A text widget takes the keys itself; the Edit menu's actions reach it once each.
    void textWidgetsCutCopyAndPasteOnce()
    {
        // Triggered here and again at the end of the slot, so the view is left as it was found.
        ui()->actionHtml_View->trigger();
        ui()->pageTabWidget->setCurrentIndex(TabManager::HTML_TAB);
        auto* html
            = static_cast<HTMLViewTab*>(window()->getTabManager()->getTab(TabManager::HTML_TAB));
        SearchableTextEdit* editor = html->getEditor();
        // The editor fills after the tab switch, so the slot waits for text before copying.
        QTRY_VERIFY(!editor->toPlainText().isEmpty());
        editor->setFocus();
        QCOMPARE(QApplication::focusWidget(), editor);
        QSignalSpy copied(ui()->actionCopy, &QAction::triggered);

        editor->selectAll();
        // Ctrl+C is handled by the editor itself, so Copy's count must stay 0, while the clipboard
        // holding the editor's whole text shows the editor did copy.
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        settle();
        QCOMPARE(copied.count(), 0);
        QCOMPARE(QApplication::clipboard()->text(), editor->toPlainText());

        QApplication::clipboard()->setText(QStringLiteral("<p>once</p>"));
        editor->selectAll();
        // Triggered as a menu click would be; the full selection must be replaced by exactly one
        // "<p>once</p>", not by two copies.
        ui()->actionPaste->trigger();
        settle();
        QCOMPARE(editor->toPlainText(), QStringLiteral("<p>once</p>"));

        editor->selectAll();
        ui()->actionCopy->trigger();
        // The clipboard is cleared after the trigger but before settle(), so the check passes only
        // if the copy runs when posted events are delivered, not inside trigger().
        QApplication::clipboard()->clear();
        settle();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<p>once</p>"));
        // Cut must empty the editor and leave the same text on the clipboard.
        ui()->actionCut->trigger();
        settle();
        QCOMPARE(editor->toPlainText(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<p>once</p>"));

        // The page's own text back: a page's markup replaced by a fragment is no XHTML page.
        while (editor->document()->isUndoAvailable())
            editor->undo();
        ui()->pageTabWidget->setCurrentIndex(TabManager::DESIGN_TAB);
        ui()->actionHtml_View->trigger();
    }

    void editingKeysStayWithTheEditor_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::newRow("the HTML tab's editor") << "html";
        QTest::newRow("the console") << "console";
        QTest::newRow("the console's search field") << "search";
    }

    // The keys a text editor edits with are its own while it has the keyboard: none of them
    // reaches a command of the window, Delete Page's Ctrl+Backspace least of all, even where
    // the editor makes nothing of it (the read-only console).
    void editingKeysStayWithTheEditor()
    {
        QFETCH(QString, editor);
        FixedLayoutBook* book = window()->getBook();
        // focused is the widget that must keep the keys. html is set only in the HTML editor row,
        // and it selects both the extra Ctrl+Backspace check and the matching cleanup.
        QWidget* focused = nullptr;
        SearchableTextEdit* html = nullptr;
        if (editor == "html") {
            ui()->actionHtml_View->trigger();
            ui()->pageTabWidget->setCurrentIndex(TabManager::HTML_TAB);
            html
                = static_cast<HTMLViewTab*>(window()->getTabManager()->getTab(TabManager::HTML_TAB))
                      ->getEditor();
            QTRY_VERIFY(!html->toPlainText().isEmpty());
            focused = html;
        } else {
            ConsoleDock* console = window()->getConsoleDock();
            console->show();
            focused = console->findChild<SearchableTextEdit*>();
            if (editor == "search") {
                auto* bar = console->findChild<SearchToolBar*>();
                bar->show();
                focused = bar->findChild<QLineEdit*>();
                // Typing gives the search field text for the editing keys to act on.
                QTest::keyClicks(focused, QStringLiteral("page one"));
            }
        }
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);
        // One spy per QAction in the window. They are held through shared_ptr because a QSignalSpy
        // is a QObject and cannot be copied into a QList.
        QList<std::shared_ptr<QSignalSpy>> commands;
        for (QAction* action : window()->findChildren<QAction*>())
            commands << std::make_shared<QSignalSpy>(action, &QAction::triggered);
        // No answers are given and rejectRest is called, so any dialog that opens is dismissed;
        // seen() must still be empty at the end.
        DialogAnswerer answers({});
        answers.rejectRest();
        const int pages = book->getPageCount();

        if (html) {
            // The word before the cursor goes, and nothing else.
            QTextCursor cursor = html->textCursor();
            // Example: the text ends "<!-- one two -->". Four steps left from the end puts the
            // cursor after "two", so Ctrl+Backspace removes "two" and leaves "<!-- one  -->" with
            // two spaces.
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(QStringLiteral("<!-- one two -->"));
            cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 4);
            html->setTextCursor(cursor);
            QTest::keyClick(html, Qt::Key_Backspace, Qt::ControlModifier);
            QVERIFY2(html->toPlainText().endsWith(QStringLiteral("<!-- one  -->")),
                qPrintable(html->toPlainText().right(40)));
        }
        // Each pair is a key and its modifiers, covering deletion, movement, select-all, undo and
        // both redo chords.
        const QList<QPair<int, Qt::KeyboardModifiers>> keys {
            { Qt::Key_Backspace, Qt::ControlModifier },
            { Qt::Key_Delete, Qt::ControlModifier },
            { Qt::Key_Backspace, Qt::NoModifier },
            { Qt::Key_Delete, Qt::NoModifier },
            { Qt::Key_Home, Qt::NoModifier },
            { Qt::Key_End, Qt::ShiftModifier },
            { Qt::Key_A, Qt::ControlModifier },
            { Qt::Key_Z, Qt::ControlModifier },
            { Qt::Key_Y, Qt::ControlModifier },
            { Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier },
        };
        for (const auto& key : keys)
            QTest::keyClick(focused, Qt::Key(key.first), key.second);
        // A single settle after all clicks delivers whatever any of them posted before the spies
        // are read.
        settle();
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(answers.seen(), QStringList());
        for (const std::shared_ptr<QSignalSpy>& command : qAsConst(commands))
            QCOMPARE(command->count(), 0);
        QCOMPARE(book->getPageCount(), pages);

        // Undoes every edit and restores the tab, or hides the search bar and console, so later
        // slots start from the design view.
        if (html) {
            while (html->document()->isUndoAvailable())
                html->undo();
            ui()->pageTabWidget->setCurrentIndex(TabManager::DESIGN_TAB);
            ui()->actionHtml_View->trigger();
        } else {
            window()->getConsoleDock()->findChild<SearchToolBar*>()->hide();
            window()->getConsoleDock()->hide();
        }
    }

    void deletePageKeyWhereNotTyping_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("the page list") << "list";
        QTest::newRow("the design view, outside a text box") << "design";
    }

    // Where the author is not typing, Ctrl+Backspace is Delete Page's, and asks first.
    void deletePageKeyWhereNotTyping()
    {
        QFETCH(QString, where);
        // Waited on again for each row because earlier slots switch tabs and toggle the HTML view.
        QTRY_VERIFY_WITH_TIMEOUT(designView()->isViewReady(), 20000);
        // As the window manager gives it back when a dialog goes.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        QWidget* focused = designView()->getWebView();
        // Outside a text box: none is being edited (another test may have left one so).
        DesignView::getDesignHtmlFrame(designView()->getWebView())
            ->evaluateJavaScript("if (document.activeElement) document.activeElement.blur();"
                                 "window.getSelection().removeAllRanges();");
        if (where == "list") {
            auto* tree = window()->getBookManager()->findChild<FileBrowserTree*>();
            // Selects the first child of the first top-level item rather than the top-level item
            // itself.
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
            focused = tree;
        }
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);
        FixedLayoutBook* book = window()->getBook();
        const int pages = book->getPageCount();
        // Expects one DeleteConfirmationBox and rejects it. done() shows the dialog did appear,
        // and the unchanged page count shows the rejection kept the page.
        DialogAnswerer answers(
            { DialogAnswerer::Answer("DeleteConfirmationBox", DialogAnswerer::reject()) });
        QTest::keyClick(focused, Qt::Key_Backspace, Qt::ControlModifier);
        QVERIFY(answers.done());
        QCOMPARE(book->getPageCount(), pages);
        // Reactivated because the dismissed dialog may leave another window active, which would
        // break the next row's focus check.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    void addTextKey()
    {
        QTRY_VERIFY_WITH_TIMEOUT(designView()->isViewReady(), 20000);
        // Baseline read from the page DOM just before Ctrl+T, so the count below measures exactly
        // one added box.
        const int before = textBoxes();
        designView()->getWebView()->setFocus();
        QTest::keyClick(designView()->getWebView(), Qt::Key_T, Qt::ControlModifier);
        // The shortcut clicks the button at once.
        QCOMPARE(textBoxes(), before + 1);
    }
};

STORIOLA_TEST(BookKeysTest)

#include "tst_bookkeys.moc"
