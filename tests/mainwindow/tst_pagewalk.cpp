// The road of a new user through the page manager: open a children's book, add pictures and
// a PDF, delete a page, move one, save, close and open it again. With STORIOLA_WALK_SHOTS
// naming a folder, each stop is pictured there.

#include "PageManagerFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "designview/TabManager.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"
#include "runners/RunnerFixture.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Velbin;

class PageManagerWalkTest : public QObject
{
    Q_OBJECT

private slots:
    void addDeleteMoveSaveAndReopen()
    {
        // Everything the walk writes goes under the temporary folder, which is removed when the
        // test ends.
        QTemporaryDir dir;
        const QString opf = savedBook(dir.filePath(QStringLiteral("walk")));
        QVERIFY(!opf.isEmpty());
        MainWindow* window = MainWindow::self();
        window->show();
        BookController* controller = window->getBookController();
        controller->openBookAction(opf);
        // A tab manager appearing is taken as the sign that opening has finished.
        QTRY_VERIFY_WITH_TIMEOUT(window->getTabManager(), 20000);
        BookManagerDock* dock = window->getBookManager();
        QVERIFY(dock->isVisible());
        picture("pages-1-opened");

        QStringList files;
        for (int i = 1; i <= 3; ++i)
            files << PageManagerFixture::png(dir.filePath(QStringLiteral("in/png%1.png").arg(i)),
                QSize(500, 800), QColor::fromHsv(i * 90, 200, 200));
        const QString pdf = dir.filePath(QStringLiteral("in/doc.pdf"));
        // A three-page PDF; the page count below expects each of its pages to become one page of
        // the book.
        RunnerFixture::writePdf(pdf, { Qt::red, Qt::green, Qt::blue }, 120);
        files << pdf;
        // The answerer is set up before the call because addPages, invoked directly, opens its
        // dialog within the call. Choosing "At End of Book" overrides the INSERT_AFTER_CURRENT
        // passed in.
        DialogAnswerer atTheEnd({ DialogAnswerer::Answer("AddPageDialog", [](QWidget* dialog) {
            dialog->findChild<QComboBox*>("cmbPosition")
                ->setCurrentText(QStringLiteral("At End of Book"));
            static_cast<QDialog*>(dialog)->accept();
        }) });
        QSignalSpy added(dock, &BookManagerDock::addingFinished);
        QVERIFY(QMetaObject::invokeMethod(dock, "addPages", Qt::DirectConnection,
            Q_ARG(bool, false), Q_ARG(QStringList*, &files),
            Q_ARG(Velbin::PAGE_INSERT_POSITION, INSERT_AFTER_CURRENT)));
        QVERIFY(atTheEnd.done());
        QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 60000);
        FixedLayoutBook* book = window->getBook();
        // One original page, three pictures and three PDF pages make 7.
        QCOMPARE(book->getPageCount(), 1 + 3 + 3);
        picture("pages-2-added");

        FileBrowserTree* tree = dock->findChild<FileBrowserTree*>();
        // The page at index 2 is chosen for deletion, leaving 6 pages.
        select(tree, book->getPage(2));
        DialogAnswerer confirm({ DialogAnswerer::Answer("DeleteConfirmationBox",
            [](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); }) });
        QSignalSpy deleted(dock, &BookManagerDock::pagesDeleted);
        QVERIFY(QMetaObject::invokeMethod(dock, "deleteBookPage", Qt::DirectConnection));
        QVERIFY(confirm.done());
        QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, 60000);
        QCOMPARE(book->getPageCount(), 6);
        select(tree, book->getPage(5));
        // Typing "1" moves the last page to the front, so the original picture p0 moves from index
        // 0 to index 1.
        tree->changePageIndex(QStringLiteral("1"));
        const QStringList order = imageOrder(book);
        QCOMPARE(order.size(), 6);
        QCOMPARE(order.at(1), QStringLiteral("p0"));
        picture("pages-3-changed");

        // Saved, the book closes without a question.
        QVERIFY(controller->saveBook(false, BookController::SAVE_CHANGES));
        DialogAnswerer noQuestion(
            { DialogAnswerer::optional(DialogAnswerer::press(QMessageBox::Cancel)) });
        QVERIFY(controller->closeBook(true, false));
        QCOMPARE(noQuestion.seen(), QStringList());
        QVERIFY(!window->getBook());

        controller->openBookAction(opf);
        QTRY_VERIFY_WITH_TIMEOUT(window->getBook() && window->getTabManager(), 20000);
        // The reopened book must keep the page order as it was saved.
        QCOMPARE(imageOrder(window->getBook()), order);
        picture("pages-4-reopened");
        QVERIFY(controller->closeBook(true, false));
    }

private:
    void picture(const QString& name)
    {
        // Pictures are taken only when the variable names a folder; otherwise the walk runs
        // without them.
        const QString folder = qEnvironmentVariable("STORIOLA_WALK_SHOTS");
        if (!folder.isEmpty())
            MainWindow::self()->grab().save(QDir(folder).filePath(name + ".png"));
    }
    static void select(FileBrowserTree* tree, Page* page)
    {
        // Only column 0 of each row is compared, so a page in the second cell of a pair row is not
        // found and nothing is selected.
        QTreeWidgetItem* bookRow = tree->topLevelItem(0);
        // Choosing the page may rebuild the list: nothing of it is used afterwards.
        for (int r = 0; bookRow && r < bookRow->childCount(); ++r)
            if (FileBrowserTree::pageOf(bookRow->child(r), 0) == page) {
                tree->setCurrentItem(bookRow->child(r), 0, QItemSelectionModel::ClearAndSelect);
                return;
            }
    }
    // The base names of the pages' pictures, in page order.
    static QStringList imageOrder(FixedLayoutBook* book)
    {
        QStringList names;
        for (int i = 0; i < book->getPageCount(); ++i)
            names << QFileInfo(book->getPage(unsigned(i))->getImagePath()).completeBaseName();
        return names;
    }
    // A children's book of one plain picture, saved; its package path.
    static QString savedBook(const QString& folder)
    {
        BookMetadata record = PageManagerFixture::metadata(KIDS_BOOK);
        // The picture is written inside the book's own folder, under art/p0.png. An empty path is
        // returned if the book is not created, saving is not enabled within 20 seconds, or the
        // save fails.
        record.title = QStringLiteral("Walk");
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->createBook(record, folder));
        if (!book)
            return QString();
        Page* page = book->insertImagePage(KIDS_BOOK, 0);
        const QString image = PageManagerFixture::png(
            QDir(folder).filePath(QStringLiteral("art/p0.png")), QSize(600, 960));
        page->getLayout()->updateImagePath(image, QString(), QRect(), LEFT_PAGE);
        if (!QTest::qWaitFor([&book] { return book->isSaveEnabled(); }, 20000))
            return QString();
        return book->save() ? book->getOPFFilePath() : QString();
    }
};

STORIOLA_TEST(PageManagerWalkTest)
#include "tst_pagewalk.moc"
