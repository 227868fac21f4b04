#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/DesignViewTab.h"
#include "designview/HTMLViewTab.h"
#include "designview/KidsBookDesignView.h"
#include "designview/SearchableTextEdit.h"
#include "designview/TabManager.h"
#include "foundation/WQQWebView.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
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
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWebFrame>

#include <memory>

using namespace Velbin;

// Keys pressed in the main window while a children's book is open, as the author presses them.
class BookKeysTest : public QObject
{
    Q_OBJECT

private:
    MainWindow* window() { return MainWindow::self(); }
    Ui::MainWindow* ui() { return window()->getMainWindowUi(); }

    KidsBookDesignView* designView()
    {
        auto* tab = static_cast<DesignViewTab*>(
            window()->getTabManager()->getTab(TabManager::DESIGN_TAB));
        return qobject_cast<KidsBookDesignView*>(tab->getDesignView());
    }

    int textBoxes()
    {
        return DesignView::getDesignHtmlFrame(designView()->getWebView())
            ->evaluateJavaScript("document.querySelectorAll('a.app-mrvk-magnify').length")
            .toInt();
    }

    // Delivers what the keys posted. Each action disables itself after many triggers, so
    // that a relay which posts its key back to itself ends instead of spinning for ever.
    static void settle() { QCoreApplication::processEvents(); }

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
        QSettings().setValue(QStringLiteral("dontshow.congrat1"), true);
        BookMetadata record;
        record.title = QStringLiteral("Keys");
        record.bookType = KIDS_BOOK;
        record.layoutType = BOOKLAYOUT_SINGLEPAGE;
        record.orientation = ORIENTATION_PORTRAIT;
        record.originalWidth = 1200;
        record.originalHeight = 1920;
        const QString folder = m_dir.filePath(QStringLiteral("keys"));
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->createBook(record, folder));
        QVERIFY(book);
        Page* page = book->insertImagePage(KIDS_BOOK, 0);
        const QString image = m_dir.filePath(QStringLiteral("art.png"));
        QImage art(600, 960, QImage::Format_RGB32);
        art.fill(Qt::darkCyan);
        QVERIFY(art.save(image));
        page->getLayout()->updateImagePath(image, QString(), QRect(), LEFT_PAGE);
        QVERIFY(QTest::qWaitFor([&book] { return book->isSaveEnabled(); }, 20000));
        QVERIFY(book->save());
        const QString opf = book->getOPFFilePath();
        book.reset();

        window()->show();
        window()->getBookController()->openBookAction(opf);
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager() && designView(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(designView()->isViewReady(), 20000);
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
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
        for (QAction* action : { ui()->actionCut, ui()->actionCopy, ui()->actionPaste })
            action->setEnabled(true);
        window()->getBookController()->closeBook(false);
    }

    void editKeysInThePageTree_data()
    {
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
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        const int pages = book->getPageCount();
        const bool dirty = book->isBookDirty();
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
        ui()->actionHtml_View->trigger();
        ui()->pageTabWidget->setCurrentIndex(TabManager::HTML_TAB);
        auto* html
            = static_cast<HTMLViewTab*>(window()->getTabManager()->getTab(TabManager::HTML_TAB));
        SearchableTextEdit* editor = html->getEditor();
        QTRY_VERIFY(!editor->toPlainText().isEmpty());
        editor->setFocus();
        QCOMPARE(QApplication::focusWidget(), editor);
        QSignalSpy copied(ui()->actionCopy, &QAction::triggered);

        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        settle();
        QCOMPARE(copied.count(), 0);
        QCOMPARE(QApplication::clipboard()->text(), editor->toPlainText());

        QApplication::clipboard()->setText(QStringLiteral("<p>once</p>"));
        editor->selectAll();
        ui()->actionPaste->trigger();
        settle();
        QCOMPARE(editor->toPlainText(), QStringLiteral("<p>once</p>"));

        editor->selectAll();
        ui()->actionCopy->trigger();
        QApplication::clipboard()->clear();
        settle();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<p>once</p>"));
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

    void addTextKey()
    {
        QTRY_VERIFY_WITH_TIMEOUT(designView()->isViewReady(), 20000);
        const int before = textBoxes();
        designView()->getWebView()->setFocus();
        QTest::keyClick(designView()->getWebView(), Qt::Key_T, Qt::ControlModifier);
        // The shortcut clicks the button at once.
        QCOMPARE(textBoxes(), before + 1);
    }
};

STORIOLA_TEST(BookKeysTest)

#include "tst_bookkeys.moc"
