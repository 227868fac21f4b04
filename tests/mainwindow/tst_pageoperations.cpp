// The page manager's operations on existing pages: deleting, pairing, clearing, blank pages
// and the book settings.

#include "PageManagerFixture.h"
#include "common/DialogAnswerer.h"
#include "common/FakePrograms.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/PathUtils.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/ConfirmationDialog.h"
#include "mainwindow/FileBrowserTree.h"
#include "model/FixedLayoutBook.h"
#include "model/KidsBookPage.h"
#include "model/Page.h"
#include "model/SteppedSave.h"
#include "package/BookController.h"
#include "package/OPFDocument.h"
#include "wizards/BookMetadataDialog.h"
#include "wizards/ChooseCoverPage.h"
#include "wizards/KidsBookDetailsPage.h"
#include "wizards/KidsBookMetadataDialog.h"
#include "wizards/MetaDataPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProgressDialog>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Velbin;
using PageManagerFixture::Manager;

namespace {
// Collects each page's pageProperties in book order, so the layout flags of a whole book are
// compared as one list.
QList<int> bitsOf(FixedLayoutBook* book)
{
    QList<int> bits;
    for (int i = 0; i < book->getPageCount(); ++i)
        bits << book->getPage(unsigned(i))->pageProperties;
    return bits;
}

// The sides of a children's spread book by their pictures, "left,right" per page.
QStringList spreadSides(FixedLayoutBook* book)
{
    QStringList sides;
    for (int i = 0; i < book->getPageCount(); ++i) {
        auto* page = static_cast<KidsBookPage*>(book->getPage(unsigned(i)));
        QStringList names;
        for (PageSide side : { LEFT_PAGE, RIGHT_PAGE }) {
            const QString path = page->getImagePath(side);
            // An empty side shows as "-", and completeBaseName drops folder and extension, so
            // ".../p3.png" gives "p3".
            names << (path.isEmpty() ? QStringLiteral("-") : QFileInfo(path).completeBaseName());
        }
        sides << names.join(QLatin1Char(','));
    }
    return sides;
}

// The pages the list shows, in its order, by their files relative to the book's package.
QStringList listedFiles(const Manager& manager, const QString& opfPath)
{
    // Only the first top-level row, the book, is walked, and both columns of each child row are
    // read, since a row can hold the two pages of a pair; paths are made relative to the package
    // folder so they compare with savedFiles.
    const QDir folder = QFileInfo(opfPath).absoluteDir();
    QStringList files;
    QTreeWidgetItem* bookRow = manager.tree()->topLevelItem(0);
    for (int row = 0; bookRow && row < bookRow->childCount(); ++row)
        for (int column = 0; column < 2; ++column)
            if (Page* page = FileBrowserTree::pageOf(bookRow->child(row), column))
                files << folder.relativeFilePath(page->getHTMLPath());
    return files;
}

// The pages the package on disk lists, in its order.
QStringList savedFiles(const QString& opfPath)
{
    // A package that fails to initialize gives an empty list, so the comparison that uses it fails
    // instead.
    OPFDocument package(opfPath);
    QStringList files;
    if (package.initialize())
        for (int i = 0; i < package.getPageCount(); ++i)
            files << package.getPagePath(i);
    return files;
}

// An edit of the page's text, which the book's next save writes.
void editPage(FixedLayoutBook* book, Page* page, const QString& text)
{
    // The text goes in just before </body>; page and book are both marked dirty so that the book's
    // next save writes it.
    page->setEditedHTML(page->getEditedHTML().replace(
        QStringLiteral("</body>"), QStringLiteral("<p>%1</p></body>").arg(text)));
    page->markAsDirty();
    book->setBookDirty();
}

// Looks up the dock's action by object name; findChild gives null when no action has that name.
QAction* action(Manager& manager, const char* name)
{
    return manager.dock->findChild<QAction*>(QString::fromLatin1(name));
}
} // namespace

class PageOperationsTest : public QObject
{
    Q_OBJECT

private slots:
    void deletingKeepsANeighbourCurrent()
    {
        // Three pages with the third current: deleting it must leave the second page, its
        // neighbour before it, current.
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(3));
        manager.call("showTitleView");
        Page* second = manager.page(1);
        manager.select(manager.page(2));
        QStringList questions;
        // The answer records each question's text and accepts it, and is used again for the second
        // deletion.
        const DialogAnswerer::Answer confirm(
            "DeleteConfirmationBox", [&questions](QWidget* dialog) {
                questions << dialog->findChild<QLabel*>("deleteText")->text();
                static_cast<QDialog*>(dialog)->accept();
            });
        DialogAnswerer answers({ confirm });
        QSignalSpy changed(manager.dock.get(), &BookManagerDock::pageChanged);
        // The deletion ends once its save, which goes on from the event loop, is done.
        QSignalSpy deleted(manager.dock.get(), &BookManagerDock::pagesDeleted);
        manager.call("deleteBookPage");
        QVERIFY(answers.done());
        // The turn of the author's choice ends with the dialog shown: the view lets go of its
        // page, and the page goes, on turns after it.
        QVERIFY(QApplication::activeModalWidget());
        // Right after the call nothing has changed yet: no pageChanged, and all three pages are
        // still in the book.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(book->getPageCount(), 3);
        // The long timeout covers the save that ends the deletion; pagesDeleted is counted once
        // per deletion.
        QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, 60000);
        QCOMPARE(book->getPageCount(), 2);
        QCOMPARE(manager.dock->getCurrentPage(), second);
        QVERIFY(changed.count() >= 1);
        // The first pageChanged carries null: the view drops its page before the page is deleted.
        QCOMPARE(changed.first().at(0).value<Page*>(), static_cast<Page*>(nullptr));

        // The question names what goes: one page, or the selected pages.
        manager.tree()->selectAll();
        DialogAnswerer all({ confirm });
        manager.call("deleteBookPage");
        QVERIFY(all.done());
        QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 2, 60000);
        // The wording follows the selection: singular for one page, plural once every row is
        // selected.
        QCOMPARE(questions,
            QStringList({ "Are you sure you want to delete the selected page?",
                "Are you sure you want to delete the selected pages?" }));
        // Deleting every page leaves no current page and no selection behind.
        QCOMPARE(book->getPageCount(), 0);
        QVERIFY(!manager.dock->getCurrentPage());
        QVERIFY(manager.tree()->selectedItems().isEmpty());
    }

    // Deleting one side of a spread moves every later side one place to the front through
    // the children's page editor, from the main loop: while the progress shows, the GUI
    // thread turns no loop of its own; the book is saved and listed once the sides have
    // moved.
    void deletingASideMovesTheLaterSidesFromTheMainLoop()
    {
        Manager manager;
        // Six pictures fill three spreads of two sides each, named p1 to p6 in order.
        FixedLayoutBook* book = manager.open(PageManagerFixture::metadata(KIDS_BOOK,
                                                 ORIENTATION_PORTRAIT, BOOKLAYOUT_DOUBLEPAGESPREAD),
            manager.pictures(6));
        QCOMPARE(spreadSides(book), QStringList({ "p1,p2", "p3,p4", "p5,p6" }));
        // Page 1 is the spread "p3,p4"; choosing "right" below deletes p4.
        manager.select(manager.page(1));
        DialogAnswerer answers({ DialogAnswerer::Answer("DeletePageDialog", [](QWidget* dialog) {
            dialog->findChild<QRadioButton*>("right")->setChecked(true);
            static_cast<QDialog*>(dialog)->accept();
        }) });
        QThread* gui = QThread::currentThread();
        // The loop level when the deletion starts; each tick below records how many loops deeper
        // than this the GUI thread runs while the deletion's progress is modal.
        const int baseLevel = gui->loopLevel();
        QStringList ticks;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // Only the deletion's progress counts: the active modal widget must be a
            // QProgressDialog whose label starts with "Deleting the selection".
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (dialog && dialog->labelText().startsWith(QLatin1String("Deleting the selection")))
                ticks << QString::number(gui->loopLevel() - baseLevel);
        });
        // A zero-interval timer fires on each turn of whichever event loop is running, so every
        // turn while the progress shows is sampled.
        timer.start(0);
        QSignalSpy changed(manager.dock.get(), &BookManagerDock::sidesChanged);
        manager.call("deleteBookPage");
        QVERIFY(answers.done());
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 60000);
        timer.stop();
        // A non-empty list proves the progress was seen at all, and every tick at depth 0 means no
        // nested loop, such as a dialog's exec, ran during the deletion.
        QVERIFY(!ticks.isEmpty());
        QCOMPARE(ticks.count(QStringLiteral("0")), ticks.size());
        // p4 is gone and each later side moves one place forward: p5 becomes the right side of
        // page 1, p6 the left side of page 2, and page 2's right side is left empty.
        QCOMPARE(spreadSides(book), QStringList({ "p1,p2", "p3,p5", "p6,-" }));
        QCOMPARE(PageManagerFixture::savedPages(book), 3);
        // After the move the book is clean and no modal dialog is left open.
        QVERIFY(!book->isBookDirty());
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Delete Page takes the pages out at once and saves the book from the event loop while
    // its progress stays up: the loop turns while the save's files are staged, the list never
    // shows a page the book let go, and once the progress ends the book on disk is what the
    // list shows, without the deleted pages' files and with the pages changed before.
    void deletedPagesAreSavedFromTheLoop()
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(KIDS_BOOK), manager.pictures(5));
        QCOMPARE(book->getPageCount(), 5);
        const QString opf = book->getOPFFilePath();
        // Every page that stays is changed: the save stages one a turn, so that its files are
        // staged over two turns at least, whatever the order of the turn's timers.
        for (int i : { 0, 2, 4 })
            editPage(book, manager.page(i), QStringLiteral("Edit %1").arg(i));
        // The files of the two pages about to be deleted, kept to check that they are removed from
        // disk.
        const QStringList doomed { manager.page(1)->getHTMLPath(), manager.page(3)->getHTMLPath() };
        manager.select(manager.page(1));
        // Select adds row 3 to the row already selected, so pages 1 and 3 are deleted together.
        manager.tree()->setCurrentItem(manager.row(3), 0, QItemSelectionModel::Select);
        const PageManagerFixture::TurnsWhileSaving turns(book);
        int strayRows = 0;
        QTimer watch;
        // Counts the loop turns on which listsOnlyTheBooksPages fails; the test needs none.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!manager.listsOnlyTheBooksPages())
                ++strayRows;
        });
        watch.start(0);
        QSignalSpy deleted(manager.dock.get(), &BookManagerDock::pagesDeleted);
        DialogAnswerer answers(
            { DialogAnswerer::Answer("DeleteConfirmationBox", DialogAnswerer::accept()) });
        manager.call("deleteBookPage");
        QVERIFY(answers.done());
        QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, 60000);
        QCOMPARE(book->getPageCount(), 3);
        watch.stop();
        // The counted turns must be two or more, and the count is printed if the check fails.
        QVERIFY2(turns.count() >= 2, qPrintable(QString::number(turns.count())));
        QCOMPARE(strayRows, 0);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(!book->isBookDirty());
        // Once the deletion ends, nothing is left staged.
        QCOMPARE(PageManagerFixture::stagedFiles(book), QStringList());
        const QStringList listed = listedFiles(manager, opf);
        QCOMPARE(listed.size(), 3);
        // The package on disk lists the same three files, in the same order, as the list.
        QCOMPARE(savedFiles(opf), listed);
        // The deleted pages' files are gone from disk.
        for (const QString& file : doomed)
            QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
        // The remaining pages moved up: the former pages 0, 2 and 4 are now 0, 1 and 2, so each
        // file holds the edit made under its old index.
        QVERIFY(readFile(manager.page(0)->getHTMLPath()).contains("Edit 0"));
        QVERIFY(readFile(manager.page(1)->getHTMLPath()).contains("Edit 2"));
        QVERIFY(readFile(manager.page(2)->getHTMLPath()).contains("Edit 4"));
        QCOMPARE(manager.dock->getCurrentPage(), manager.page(2));
    }

    // A save of the author's, the book's close or the program's quit while the deletion's
    // save is under way finishes that save first, without a question: the book on disk is
    // what the list showed, without the deleted page and with the pages changed before.
    void aSaveCloseOrQuitFinishesTheDeletionsSaveFirst_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("save") << "save";
        QTest::newRow("close") << "close";
        QTest::newRow("quit") << "quit";
    }

    void aSaveCloseOrQuitFinishesTheDeletionsSaveFirst()
    {
        QFETCH(QString, action);
        Manager manager;
        // Four pages, each of them edited, with page 1 deleted below: the save must write three
        // edited pages.
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(KIDS_BOOK), manager.pictures(4));
        QCOMPARE(book->getPageCount(), 4);
        const QString opf = book->getOPFFilePath();
        const QDir folder = QFileInfo(opf).absoluteDir();
        for (int i = 0; i < 4; ++i)
            editPage(book, manager.page(i), QStringLiteral("Edit %1").arg(i));
        const QString doomed = manager.page(1)->getHTMLPath();
        manager.select(manager.page(1));
        // One page a turn, and held after the first: the save is still staging when the
        // author acts, however the turns fall.
        const PageManagerFixture::TurnsWhileSaving slowly(book);
        // setHeldAfterFirstPages returns the former setting; the scope guard puts it back even
        // when a failed check leaves the test early, so later tests run without the hold.
        const bool previousHold = SteppedSave::setHeldAfterFirstPages(true);
        const auto release
            = qScopeGuard([previousHold] { SteppedSave::setHeldAfterFirstPages(previousHold); });
        // An optional answer rejects any message box that shows; the test then needs its seen list
        // to be empty, proving no question was asked.
        DialogAnswerer question({ DialogAnswerer::optional(
            DialogAnswerer::Answer("QMessageBox", DialogAnswerer::reject())) });
        QSignalSpy deleted(manager.dock.get(), &BookManagerDock::pagesDeleted);
        bool acted = false;
        QStringList listed;
        QTimer author;
        // The author acts once, and only mid-save: while the progress dialog is modal and staged
        // files exist. The list is recorded at that moment to compare with the disk.
        QObject::connect(&author, &QTimer::timeout, [&] {
            if (acted || !qobject_cast<QProgressDialog*>(QApplication::activeModalWidget())
                || PageManagerFixture::stagedFiles(book).isEmpty())
                return;
            acted = true;
            listed = listedFiles(manager, opf);
            // The close and quit rows differ only in the arguments given to closeBook.
            if (action == "save")
                QVERIFY(manager.controller->saveBook());
            else if (action == "close")
                QVERIFY(manager.controller->closeBook(true, true));
            else
                QVERIFY(manager.controller->closeBook(false, false));
        });
        author.start(0);
        // What the author's "Delete Page and Save" calls.
        manager.call("deleteSelectedPage");
        // QTRY_VERIFY_WITH_TIMEOUT keeps the event loop turning, which lets the author timer fire
        // while the deletion's save runs.
        QTRY_VERIFY_WITH_TIMEOUT(acted, 60000);
        author.stop();
        QCOMPARE(listed.size(), 3);
        QCOMPARE(savedFiles(opf), listed);
        QVERIFY(!QFileInfo::exists(doomed));
        // After page 1 goes, the old pages 0, 2 and 3 sit at listed places 0, 1 and 2; i == 0 ? 0
        // : i - 1 maps them, so i = 3 reads listed[2] and expects "Edit 3".
        for (int i : { 0, 2, 3 })
            QVERIFY2(readFile(folder.filePath(listed.at(i == 0 ? 0 : i - 1)))
                         .contains(QStringLiteral("Edit %1").arg(i).toUtf8()),
                qPrintable(QString::number(i)));
        QVERIFY2(question.seen().isEmpty(), qPrintable(question.seen().join(" | ")));
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // After a save the book stays open and the deletion's own pagesDeleted still arrives;
        // after a close or quit the controller holds no book.
        if (action == "save") {
            QTRY_COMPARE(deleted.count(), 1);
            QVERIFY(!book->isBookDirty());
            QCOMPARE(PageManagerFixture::stagedFiles(book), QStringList());
        } else {
            QVERIFY(!manager.controller->getBook());
        }
    }

    void aDoublePageSpreadFollowsTheWritingMode_data()
    {
        QTest::addColumn<int>("writingMode");
        QTest::addColumn<QList<int>>("bits");
        // The two flag values of the pair trade places between the two writing modes.
        QTest::newRow("left to right") << int(WRITINGMODE_HORIZONTAL_LR) << QList<int> { 4, 8 };
        QTest::newRow("right to left") << int(WRITINGMODE_HORIZONTAL_RL) << QList<int> { 8, 4 };
    }
    void aDoublePageSpreadFollowsTheWritingMode()
    {
        QFETCH(int, writingMode);
        QFETCH(QList<int>, bits);
        Manager manager;
        BookMetadata record = PageManagerFixture::metadata(COMIC_BOOK, ORIENTATION_NONE);
        record.writingMode = BookPrimaryWritingMode(writingMode);
        FixedLayoutBook* book = manager.open(record, manager.pictures(5));
        manager.call("showThumbnailView");
        // Page 2 is selected, and the pair takes pages 2 and 3, while every other page keeps 0.
        manager.select(manager.page(2));
        QSignalSpy landscape(manager.dock.get(), &BookManagerDock::showLandscapeMode);
        action(manager, "actionSetDPS")->setChecked(true);
        manager.call("makeDPS");
        QCOMPARE(bitsOf(book), QList<int>({ 0, 0, bits.at(0), bits.at(1), 0 }));
        // Making the pair asks once for landscape mode and leaves the book dirty.
        QCOMPARE(landscape.count(), 1);
        QVERIFY(book->isBookDirty());
        // The pair now shares one row, and stays the selection.
        QCOMPARE(manager.tree()->topLevelItem(0)->childCount(), 4);
        QVERIFY(FileBrowserTree::pageOf(manager.row(2), 1));
    }

    void clearingAnOddSelectionClearsThePartnerAndKeepsBlank()
    {
        Manager manager;
        FixedLayoutBook* book = manager.open(
            PageManagerFixture::metadata(COMIC_BOOK, ORIENTATION_NONE), manager.pictures(5));
        // Pages 0 to 4 carry 1, 2, 4 with the blank flag, 8 and 1; rows 0 to 2 are then selected.
        const QList<int> bits { 1, 2, 4 | LAYOUT_BLANK, 8, 1 };
        for (int i = 0; i < bits.size(); ++i)
            manager.page(i)->pageProperties = bits.at(i);
        manager.call("showTitleView");
        for (int row = 0; row < 3; ++row)
            manager.row(row)->setSelected(true);
        manager.call("clearPageProperties");
        // Worked through: pages 0 and 1 are cleared, page 2 keeps only LAYOUT_BLANK, page 3 is
        // cleared too although it was not selected, being page 2's partner, and page 4 keeps its
        // 1.
        QCOMPARE(bitsOf(book), QList<int>({ 0, 0, LAYOUT_BLANK, 0, 1 }));
    }

    void aMangaBlankPageIsWhiteAndGoesBeforeTheCurrentPage()
    {
        Manager manager;
        FixedLayoutBook* book = manager.open(
            PageManagerFixture::metadata(MANGA_BOOK, ORIENTATION_NONE), manager.pictures(2));
        manager.call("showTitleView");
        Page* second = manager.page(1);
        manager.select(second);
        // A temporary folder of the test's own: other programs use the shared one meanwhile.
        QDir().mkpath(manager.path("tmp"));
        FakeProgramFixture::Environment privateTemp({ { "TMPDIR", manager.path("tmp").toUtf8() } });
        // With page 1 current, the blank page goes in before it: three pages, with the old second
        // page now at index 2.
        manager.call("insertBlankPage");
        QCOMPARE(book->getPageCount(), 3);
        QCOMPARE(manager.page(2), second);
        Page* blank = manager.page(1);
        QCOMPARE(blank->pageProperties, int(LAYOUT_BLANK));
        // The blank page gets this image size and a white centre pixel, and the private temporary
        // folder is left empty.
        QCOMPARE(blank->getLayout()->getImageSize(), QSize(1200, 1920));
        const QImage image(blank->getImagePath());
        QVERIFY(!image.isNull());
        QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(Qt::white));
        QCOMPARE(QDir(manager.path("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList());
    }

    void aMangaBlankPageWithoutCurrentPageLeavesNoFolder()
    {
        Manager manager;
        FixedLayoutBook* book = manager.open(
            PageManagerFixture::metadata(MANGA_BOOK, ORIENTATION_NONE), manager.pictures(1));
        // With nothing selected there is no current page, and inserting adds nothing.
        manager.tree()->clearSelection();
        // A temporary folder of the test's own: other programs use the shared one meanwhile.
        QDir().mkpath(manager.path("tmp"));
        FakeProgramFixture::Environment privateTemp({ { "TMPDIR", manager.path("tmp").toUtf8() } });
        manager.call("insertBlankPage");
        // The book keeps its one page, and nothing is left in the temporary folder.
        QCOMPARE(book->getPageCount(), 1);
        QCOMPARE(QDir(manager.path("tmp")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList());
    }

    // Cancel leaves the book as it was: nothing is changed and nothing is saved.
    void cancelledBookSettingsSaveNothing()
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(1));
        // The dirty state before the dialog, to compare against, since opening may already have
        // set it.
        const bool dirty = book->isBookDirty();
        QSignalSpy saved(manager.dock.get(), &BookManagerDock::bookSaved);
        DialogAnswerer answers({ DialogAnswerer::Answer("BookMetadataDialog",
            [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); }) });
        manager.call("editMetadata");
        QVERIFY(answers.done());
        QCOMPARE(saved.count(), 0);
        // Rejecting the settings emits no bookSaved and leaves the dirty state as it was.
        QCOMPARE(book->isBookDirty(), dirty);
    }

    // OK without a change leaves the saved package as it was; a table of contents that
    // cannot be copied is told and the book keeps its own.
    void comicBookSettingsKeepTheTableOfContents_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing changed") << false;
        QTest::newRow("an uncopyable file chosen") << true;
    }
    void comicBookSettingsKeepTheTableOfContents()
    {
        QFETCH(bool, changed);
        Manager manager;
        BookMetadata record = PageManagerFixture::metadata(COMIC_BOOK);
        // The table of contents sits outside the book folder and is not marked as copied; once the
        // book is opened, its metadata holds only the bare name "contents.html".
        record.folderPath = manager.path(QStringLiteral("book"));
        record.author = QStringLiteral("Ana");
        record.language = QStringLiteral("en");
        record.cover = CoverImage("cover-image",
            PageManagerFixture::png(manager.path("cover.png"), QSize(60, 90), Qt::red));
        record.coverCopied = false;
        record.tocPath = manager.path(QStringLiteral("toc/contents.html"));
        record.tocCopied = false;
        // The contents file is written before the book opens, so it exists when the book takes it.
        QDir().mkpath(manager.path(QStringLiteral("toc")));
        QFile toc(record.tocPath);
        QVERIFY(toc.open(QIODevice::WriteOnly));
        toc.write("<html><body><p>Contents</p></body></html>");
        toc.close();
        FixedLayoutBook* book = manager.open(record, manager.pictures(1));
        QVERIFY(book);
        QCOMPARE(book->getBookMetadata().tocPath, QStringLiteral("contents.html"));
        // Saved twice: the comparison starts from a package that a plain save leaves alone.
        for (int save = 0; save < 2; ++save) {
            book->setBookDirty();
            QVERIFY(manager.controller->saveBook(false, BookController::SAVE_CHANGES));
        }
        QFile opf(book->getOPFFilePath());
        QVERIFY(opf.open(QIODevice::ReadOnly));
        // The package bytes after the second save are the baseline for the check at the end.
        const QByteArray before = opf.readAll();
        opf.close();
        QVERIFY(before.contains("href=\"contents.html\""));

        // A path under a folder that does not exist, so the file cannot be copied.
        const QString missing = manager.path(QStringLiteral("gone/other.html"));
        DialogAnswerer answers(
            { DialogAnswerer::Answer("BookMetadataDialog", [changed, missing](QWidget* widget) {
                auto* dialog = static_cast<BookMetadataDialog*>(widget);
                // Only the "changed" row picks the missing file; the other row just presses OK.
                if (changed)
                    dialog->metaDataPage()->setHtmlToc(missing);
                dialog->accept();
            }) });
        QSignalSpy console(manager.dock.get(), &BookManagerDock::consoleMessage);
        QSignalSpy shown(manager.dock.get(), &BookManagerDock::forceShowConsole);
        manager.call("editMetadata");
        QVERIFY(answers.done());
        QCOMPARE(book->getBookMetadata().tocPath, QStringLiteral("contents.html"));
        // The failed copy is reported once on the console, which is forced into view, and the book
        // keeps "contents.html".
        QCOMPARE(shown.count(), changed ? 1 : 0);
        QCOMPARE(console.count(), changed ? 1 : 0);
        if (changed)
            QVERIFY2(console.first().at(0).toString().contains(QStringLiteral("other.html")),
                qPrintable(console.first().at(0).toString()));
        QVERIFY(manager.controller->saveBook(false, BookController::SAVE_CHANGES));
        QVERIFY(opf.open(QIODevice::ReadOnly));
        // After another save, the package is byte for byte what it was before the dialog.
        QCOMPARE(opf.readAll(), before);
    }

    // A children's book whose layout the settings cannot show (as other tools leave it) is
    // confirmed with OK, and the saved package stays as it was.
    void kidsBookSettingsOkKeepsThePackage_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("layout");
        QTest::newRow("landscape without layout type")
            << int(ORIENTATION_LANDSCAPE) << int(BOOKLAYOUT_NONE);
        QTest::newRow("no orientation") << int(ORIENTATION_NONE) << int(BOOKLAYOUT_NONE);
    }
    void kidsBookSettingsOkKeepsThePackage()
    {
        QFETCH(int, orientation);
        QFETCH(int, layout);
        Manager manager;
        // Both rows open a children's book with no layout type, once in landscape and once with no
        // orientation.
        BookMetadata record = PageManagerFixture::metadata(
            KIDS_BOOK, BookOrientation(orientation), LayoutType(layout));
        record.folderPath = manager.path(QStringLiteral("book"));
        record.author = QStringLiteral("Ana");
        record.language = QStringLiteral("en");
        record.cover = CoverImage("cover-image",
            PageManagerFixture::png(manager.path("cover.png"), QSize(60, 90), Qt::red));
        record.coverCopied = false;
        FixedLayoutBook* book = manager.open(record, manager.pictures(1));
        QVERIFY(book);
        // Saved twice, as in the comic book test, so that the baseline is a package a plain save
        // leaves alone.
        for (int save = 0; save < 2; ++save) {
            book->setBookDirty();
            QVERIFY(manager.controller->saveBook(false, BookController::SAVE_CHANGES));
        }
        QFile opf(book->getOPFFilePath());
        QVERIFY(opf.open(QIODevice::ReadOnly));
        const QByteArray before = opf.readAll();
        opf.close();

        bool okEnabled = false;
        DialogAnswerer answers(
            { DialogAnswerer::Answer("KidsBookMetadataDialog", [&okEnabled](QWidget* widget) {
                auto* dialog = static_cast<KidsBookMetadataDialog*>(widget);
                // OK's state is read before it is pressed, and the test needs it to be enabled.
                okEnabled = dialog->isOkEnabled();
                dialog->accept();
                // Should OK not close it, Cancel ends it.
                if (dialog->isVisible())
                    dialog->reject();
            }) });
        QSignalSpy console(manager.dock.get(), &BookManagerDock::consoleMessage);
        manager.call("editMetadata");
        QVERIFY(answers.done());
        QVERIFY(okEnabled);
        QCOMPARE(console.count(), 0);
        QVERIFY(manager.controller->saveBook(false, BookController::SAVE_CHANGES));
        QVERIFY(opf.open(QIODevice::ReadOnly));
        // No console message, and the package after a save matches the one saved before, byte for
        // byte.
        QCOMPARE(opf.readAll(), before);
    }

    void theTipAfterTheFirstImportHonoursItsKey()
    {
        Manager manager;
        // The key is cleared first so that the tip shows; ticking its box must set the key to
        // true.
        QSettings().setValue(QStringLiteral("dontshow.congrat1"), false);
        QString text;
        DialogAnswerer tip(
            { DialogAnswerer::Answer("DontShowAgainDialog", [&text](QWidget* dialog) {
                text = dialog->findChild<QLabel*>("text")->text();
                dialog->findChild<QCheckBox*>()->setChecked(true);
                static_cast<QDialog*>(dialog)->accept();
            }) });
        manager.open(PageManagerFixture::metadata(KIDS_BOOK), manager.pictures(1));
        QVERIFY(tip.done());
        QVERIFY(text.contains(QStringLiteral("You have successfully imported your pages")));
        QVERIFY(QSettings().value(QStringLiteral("dontshow.congrat1")).toBool());
    }

    void unreadableImagesAreListedOncePerWarning()
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(1));
        QStringList broken;
        // Five damaged files: four are added in one call and the fifth in a second call.
        for (int i = 0; i < 5; ++i) {
            broken << manager.path(QStringLiteral("bad%1.png").arg(i));
            QFile file(broken.last());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A picture the program reads, damaged.
            file.write("\x89PNG\r\n\x1a\nno image");
        }
        QStringList warnings;
        const DialogAnswerer::Answer note("ConfirmationDialog", [&warnings](QWidget* dialog) {
            warnings << static_cast<ConfirmationDialog*>(dialog)->text();
            static_cast<QDialog*>(dialog)->accept();
        });
        // The same answer is listed twice, once for each expected warning.
        DialogAnswerer answers({ note, note });
        manager.addPages(false, broken.mid(0, 4), INSERT_AT_END);
        manager.addPages(false, broken.mid(4), INSERT_AT_END);
        QVERIFY(answers.done());
        // Nothing readable is added, so the book keeps its one page.
        QCOMPARE(book->getPageCount(), 1);
        QCOMPARE(warnings.size(), 2);
        // Each warning lists only its own call's files: the first names all four, joined by <br/>,
        // and the second names the fifth but not the first.
        QVERIFY(warnings.at(0).contains(broken.mid(0, 4).join(QStringLiteral("<br/>"))));
        QVERIFY(!warnings.at(1).contains(broken.at(0)));
        QVERIFY(warnings.at(1).contains(broken.at(4)));
    }

    // The children's book settings change the title and take a new cover into the book.
    void kidsBookSettingsChangeTitleAndCover()
    {
        Manager manager;
        BookMetadata record = PageManagerFixture::metadata(KIDS_BOOK);
        // The old cover lies outside the book and is not marked as copied.
        record.cover = CoverImage("cover-image",
            PageManagerFixture::png(manager.path("old-cover.png"), QSize(60, 90), Qt::red));
        record.coverCopied = false;
        FixedLayoutBook* book = manager.open(record, manager.pictures(1));
        const QString photo = PageManagerFixture::png(
            manager.path("photos/bookcover.png"), QSize(60, 90), Qt::blue);
        DialogAnswerer answers(
            { DialogAnswerer::Answer("KidsBookMetadataDialog", [photo](QWidget* widget) {
                auto* dialog = static_cast<KidsBookMetadataDialog*>(widget);
                dialog->detailsPage()->setBookTitle("Sun and Moon");
                dialog->detailsPage()->setAuthor("Ada");
                dialog->detailsPage()->setLanguage("en");
                dialog->coverPage()->setCoverImagePath(photo);
                dialog->accept();
                // OK stays open on invalid details; Cancel then ends the dialog, and the
                // checks below fail.
                if (dialog->isVisible())
                    dialog->reject();
            }) });
        QSignalSpy saved(manager.dock.get(), &BookManagerDock::bookSaved);
        manager.call("editMetadata");
        QVERIFY(answers.done());
        // Accepting the settings saves the book once.
        QCOMPARE(saved.count(), 1);
        const BookMetadata edited = book->getBookMetadata();
        QCOMPARE(edited.title, QStringLiteral("Sun and Moon"));
        // The new cover is copied into the book; its centre pixel, (30, 45) of 60 by 90, shows the
        // new picture's blue.
        QVERIFY(edited.isCoverCopied());
        const QString bookFolder = QFileInfo(book->getOPFFilePath()).absolutePath();
        const QString cover = QDir(bookFolder).absoluteFilePath(edited.cover.getCoverPath());
        // The cover path is resolved against the book folder and must lie inside it.
        QVERIFY2(PathUtils::isInsideFolder(bookFolder, cover), qPrintable(cover));
        QCOMPARE(QImage(cover).pixelColor(30, 45), QColor(Qt::blue));
    }

    void theDeleteShortcutSitsOnTheActionOnly()
    {
        Manager manager;
        // Ctrl+Backspace belongs to the action, and the tool button must have no shortcut of its
        // own, since the same keys bound twice in one window make Qt treat the shortcut as
        // ambiguous.
        QCOMPARE(action(manager, "actionDeletePage")->shortcut(),
            QKeySequence(QStringLiteral("Ctrl+Backspace")));
        auto* button = manager.dock->findChild<QAbstractButton*>("tbDeletePageButton");
        QVERIFY(button->shortcut().isEmpty());
        QCOMPARE(manager.dock->objectName(), QStringLiteral("BookManager"));
    }
};

STORIOLA_TEST(PageOperationsTest)
#include "tst_pageoperations.moc"
