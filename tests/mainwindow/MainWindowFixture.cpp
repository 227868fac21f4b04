/*
 * Drives the one main window of the run through its own book controller. load and loadWithPages
 * close any open book and then make a new one in a numbered folder under m_dir. showPage selects a
 * row in the page tree and waits until the design page's script reports it has loaded. cleanup
 * resets the book, the view toggles and the language after each test. Every helper reaches the
 * window through MainWindow::self(), so they all share it.
 */
#include "MainWindowFixture.h"

#include "common/DialogAnswerer.h"
#include "designview/DesignView.h"
#include "designview/DesignViewTab.h"
#include "designview/TabManager.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/MainWindow.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"

#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <QTreeWidgetItem>
#include <QWebFrame>
#include <QWebView>

using namespace Velbin;

MainWindow* MainWindowFixture::window()
{
    return MainWindow::self();
}

Ui::MainWindow* MainWindowFixture::ui()
{
    return window()->getMainWindowUi();
}

BookController* MainWindowFixture::controller()
{
    return window()->getBookController();
}

FixedLayoutBook* MainWindowFixture::load(int type, BookOrientation orientation)
{
    // The close's queued work runs before the new book is made.
    controller()->closeBook(false);
    QCoreApplication::processEvents();
    if (type == NO_BOOK)
        return nullptr;
    BookMetadata record;
    record.title = QStringLiteral("Moon");
    record.bookType = BookType(type);
    record.layoutType = BOOKLAYOUT_SINGLEPAGE;
    record.orientation = orientation;
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    // The page manager offers to add pages to an empty book at once: no pages here.
    DialogAnswerer answerer({ DialogAnswerer::reject() });
    // Each call gets a folder of its own: the first is "1" under m_dir, the next "2", and so on.
    controller()->newBook(record, m_dir.filePath(QString::number(++m_books)));
    QCoreApplication::processEvents();
    return controller()->getBook();
}

FixedLayoutBook* MainWindowFixture::loadWithPages(int type, bool tip)
{
    controller()->closeBook(false);
    QCoreApplication::processEvents();
    BookMetadata record;
    record.title = QStringLiteral("Moon");
    record.bookType = BookType(type);
    record.layoutType = BOOKLAYOUT_SINGLEPAGE;
    record.orientation = ORIENTATION_PORTRAIT;
    record.writingMode = WRITINGMODE_HORIZONTAL_LR;
    record.startSide = STARTSIDE_LEFT;
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    const QString folder = m_dir.filePath(QString::number(++m_books));
    QStringList images;
    for (int i = 0; i < 2; ++i) {
        // The pictures go beside the book folder, e.g. ".../2-art/p0.png" and ".../2-art/p1.png".
        images << folder + QStringLiteral("-art/p%1.png").arg(i);
        QDir().mkpath(QFileInfo(images.last()).absolutePath());
        QImage art(600, 960, QImage::Format_RGB32);
        // Hues 0 and 120 give the two pages different colours.
        art.fill(QColor::fromHsv(i * 120, 160, 220));
        if (!art.save(images.last()))
            return nullptr;
    }
    // The setting is the inverse of tip, so with tip false the tip is marked as not to be shown.
    QSettings().setValue(QStringLiteral("dontshow.congrat%1").arg(type), !tip);
    controller()->newBook(record, folder, images);
    // On a 30 s timeout this returns nullptr rather than failing the test itself.
    if (!QTest::qWaitFor(
            [this] {
                return window()->getTabManager() && window()->getTabManager()->getActivePage();
            },
            30000))
        return nullptr;
    return controller()->getBook();
}

DesignView* MainWindowFixture::designView()
{
    TabManager* tabs = window()->getTabManager();
    // A missing tab manager or tab gives nullptr instead of a crash.
    auto* tab = tabs ? static_cast<DesignViewTab*>(tabs->getTab(TabManager::DESIGN_TAB)) : nullptr;
    return tab ? tab->getDesignView() : nullptr;
}

void MainWindowFixture::showPage(int index)
{
    FileBrowserTree* tree = window()->getBookManager()->findChild<FileBrowserTree*>();
    Page* page = controller()->getBook()->getPage(unsigned(index));
    QTreeWidgetItem* bookRow = tree->topLevelItem(0);
    // Choosing the page may run the event loop, which can rebuild the list: the row is found
    // first and nothing of the list is used afterwards.
    QTreeWidgetItem* pageRow = nullptr;
    for (int r = 0; bookRow && !pageRow && r < bookRow->childCount(); ++r)
        if (FileBrowserTree::pageOf(bookRow->child(r), 0) == page)
            pageRow = bookRow->child(r);
    QVERIFY(pageRow);
    tree->setCurrentItem(pageRow, 0, QItemSelectionModel::ClearAndSelect);
    // Both conditions must hold within 20 s: the page is the active one and its script has
    // started.
    QTRY_VERIFY_WITH_TIMEOUT(
        window()->getTabManager()->getActivePage() == page && designPageStarted(), 20000);
}

bool MainWindowFixture::designPageStarted()
{
    DesignView* view = designView();
    // False when there is no design view or it is not ready, and otherwise the truth of the page's
    // pageLoaded variable.
    return view && view->isViewReady()
        && DesignView::getDesignHtmlFrame(view->findChild<QWebView*>())
               ->evaluateJavaScript(QStringLiteral("pageLoaded"))
               .toBool();
}

QVariant MainWindowFixture::runInDesignPage(const QString& script)
{
    // Runs the script in the design frame and returns its value; a design view must exist.
    return DesignView::getDesignHtmlFrame(designView()->findChild<QWebView*>())
        ->evaluateJavaScript(script);
}

void MainWindowFixture::chooseLanguage(const QString& code)
{
    // Every action whose data equals the code is triggered.
    for (QAction* action : window()->getLanguageMenu()->actions())
        if (action->data().toString() == code)
            action->trigger();
}

void MainWindowFixture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    window()->show();
    QCOMPARE(MainWindow::self(), window());
}

void MainWindowFixture::cleanup()
{
    // NO_BOOK makes load close the book and return without making another.
    load(NO_BOOK);
    ui()->actionHtml_View->setChecked(false);
    ui()->actionPreview->setChecked(false);
    // The window speaks English again, not only the setting: a test that chose another
    // language leaves no translator behind for the next.
    if (window()->getLanguageMenu())
        chooseLanguage(QStringLiteral("en"));
    // The locale folder is cleared and the stored locale is set back to en, so the next test
    // starts in English.
    MainWindow::setLocaleFolder(QString());
    QSettings().setValue("ui/locale", "en");
}
