// The page tree as the page manager fills it: rows per view, current and selected pages,
// page-number edits, drops and renaming.

#include "PageManagerFixture.h"
#include "common/TestRegistry.h"
#include "designview/PageToolbar.h"
#include "foundation/InterfaceLanguage.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "model/BookFactory.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"
#include "package/NcxDocument.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Velbin;
using PageManagerFixture::Manager;

namespace {
// The page names of each row under the book row, "a|b" for a pair row.
QStringList rowsOf(FileBrowserTree* tree)
{
    // The book row is the first top-level item, so a tree with no top-level item gives an empty
    // list. Each label is one-based: page number 1 is shown as "2".
    QStringList rows;
    QTreeWidgetItem* book = tree->topLevelItem(0);
    for (int r = 0; book && r < book->childCount(); ++r) {
        QStringList cells;
        // Column 0 is read before column 1, whatever the layout direction. In the right-to-left
        // data row, "1|2" therefore means page 1 sits in column 0.
        for (int c = 0; c < 2; ++c)
            if (Page* page = FileBrowserTree::pageOf(book->child(r), c))
                cells << QString::number(page->getPageNum() + 1);
        // A row with a page in neither column adds an empty string rather than being skipped.
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Every file below the folder but the book's log with its bytes, by path relative to the
// folder.
QMap<QString, QByteArray> filesOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Walks every subfolder, so files of the whole package are compared, not just the top level.
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // Files that fail to open are left out, like logs. Keys are relative to the folder, so two
        // snapshots of the same folder compare equal map to map.
        if (!file.fileName().endsWith(QLatin1String(".log")) && file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// A children's book of the pictures, one page each with the page properties, saved; its
// package path.
QString savedBook(const QString& folder, const QStringList& pictures, const QList<int>& bits)
{
    // Any failure gives an empty path: no book from the factory, saving not enabled within 20
    // seconds, or a failed save.
    BookMetadata record = PageManagerFixture::metadata(KIDS_BOOK);
    // The unique_ptr deletes the book on return, so callers find the package only on disk.
    std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->createBook(record, folder));
    if (!book)
        return QString();
    for (int i = 0; i < pictures.size(); ++i) {
        Page* page = book->insertImagePage(KIDS_BOOK, i);
        page->getLayout()->updateImagePath(pictures.at(i), QString(), QRect(), LEFT_PAGE);
        // value(i) gives 0 for pages past the end of bits.
        page->pageProperties = bits.value(i);
    }
    // qWaitFor keeps running the event loop while it polls, so whatever enables saving can finish.
    if (!QTest::qWaitFor([&book] { return book->isSaveEnabled(); }, 20000))
        return QString();
    return book->save() ? book->getOPFFilePath() : QString();
}
} // namespace

class PageTreeTest : public QObject
{
    Q_OBJECT

private slots:
    // Each data row has an orientation, a writing mode, one property value per page, and the
    // thumbnail rows expected. With bits {0, 1, 2, 0}, pages 2 and 3 share a row, giving "1",
    // "2|3", "4". With {4, 8, 4}, pages 1 and 2 pair and page 3 is left alone.
    void rowsFollowTheViewAndThePairBits_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("writingMode");
        QTest::addColumn<QList<int>>("bits");
        QTest::addColumn<QStringList>("iconRows");
        QTest::newRow("facing pages 2 and 3")
            << int(ORIENTATION_NONE) << int(WRITINGMODE_HORIZONTAL_LR) << QList<int> { 0, 1, 2, 0 }
            << QStringList { "1", "2|3", "4" };
        QTest::newRow("odd pairable count")
            << int(ORIENTATION_NONE) << int(WRITINGMODE_HORIZONTAL_LR) << QList<int> { 4, 8, 4 }
            << QStringList { "1|2", "3" };
        QTest::newRow("right to left") << int(ORIENTATION_NONE) << int(WRITINGMODE_HORIZONTAL_RL)
                                       << QList<int> { 8, 4, 0 } << QStringList { "1|2", "3" };
        QTest::newRow("portrait never pairs")
            << int(ORIENTATION_PORTRAIT) << int(WRITINGMODE_HORIZONTAL_LR) << QList<int> { 1, 2, 0 }
            << QStringList { "1", "2", "3" };
    }
    void rowsFollowTheViewAndThePairBits()
    {
        QFETCH(int, orientation);
        QFETCH(int, writingMode);
        QFETCH(QList<int>, bits);
        QFETCH(QStringList, iconRows);
        Manager manager;
        BookMetadata record
            = PageManagerFixture::metadata(COMIC_BOOK, BookOrientation(orientation));
        record.writingMode = BookPrimaryWritingMode(writingMode);
        // Opens one picture per bit value, which the page-count check below confirms.
        FixedLayoutBook* book = manager.open(record, manager.pictures(bits.size()));
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), bits.size());
        for (int i = 0; i < bits.size(); ++i)
            manager.page(i)->pageProperties = bits.at(i);

        manager.call("showThumbnailView");
        QCOMPARE(rowsOf(manager.tree()), iconRows);
        const bool rtl = writingMode == WRITINGMODE_HORIZONTAL_RL;
        // Only the thumbnail view follows the writing mode; the title view below stays left to
        // right.
        QCOMPARE(manager.tree()->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(manager.tree()->iconSize(), QSize(120, 120));

        manager.call("showTitleView");
        // The title view shows one row per page, so only the count is checked.
        QCOMPARE(rowsOf(manager.tree()).size(), bits.size());
        QCOMPARE(manager.tree()->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(manager.tree()->iconSize(), QSize(20, 20));
    }

    void currentAndSelectedPagesOfAPairRow()
    {
        Manager manager;
        manager.open(
            PageManagerFixture::metadata(COMIC_BOOK, ORIENTATION_NONE), manager.pictures(3));
        manager.page(1)->pageProperties = PAGE_SPREAD_LEFT;
        manager.page(2)->pageProperties = PAGE_SPREAD_RIGHT;
        manager.call("showThumbnailView");
        QCOMPARE(rowsOf(manager.tree()), QStringList({ "1", "2|3" }));

        FileBrowserTree* tree = manager.tree();
        // Column 1 of the pair row holds the second page of "2|3", which is page index 2.
        tree->setCurrentItem(manager.row(1), 1, QItemSelectionModel::ClearAndSelect);
        QCOMPARE(tree->getCurrentPage(), manager.page(2));
        QCOMPARE(tree->getSelectedPages(false), QList<Page*>({ manager.page(2) }));
        // With true, the whole pair row's pages count as selected; with false, only the chosen
        // cell's page does.
        QCOMPARE(tree->getSelectedPages(true), QList<Page*>({ manager.page(1), manager.page(2) }));
        Page* first = nullptr;
        Page* second = nullptr;
        QVERIFY(tree->getCurrentPairPage(&first, &second));
        QCOMPARE(first, manager.page(1));
        QCOMPARE(second, manager.page(2));

        tree->setCurrentItem(manager.row(1), 0, QItemSelectionModel::ClearAndSelect);
        QCOMPARE(tree->getCurrentPage(), manager.page(1));
        tree->setCurrentItem(manager.row(0), 0, QItemSelectionModel::ClearAndSelect);
        // A single-page row has no pair, so the call fails.
        QVERIFY(!tree->getCurrentPairPage(&first, &second));
        tree->setCurrentItem(tree->topLevelItem(0), 0, QItemSelectionModel::ClearAndSelect);
        // The book row carries no page, so there is no current page.
        QVERIFY(!tree->getCurrentPage());
    }

    // current is a zero-based page index, text is the one-based number typed, and target is the
    // zero-based index expected, or -1 for no move. From index 4 of five pages, "0" and "6" fall
    // outside 1..5, and "5" is where the page already is.
    void aPageNumberEditMovesByPageIndex_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("target");
        QTest::newRow("zero") << 4 << "0" << -1;
        QTest::newRow("too large") << 4 << "6" << -1;
        QTest::newRow("its own place") << 4 << "5" << -1;
        QTest::newRow("forward") << 4 << "3" << 2;
        // Pair rows make fewer rows than pages: the last page is still a place to go.
        QTest::newRow("last page in the icon view") << 0 << "5" << 4;
    }
    // Five pages with indices 1 and 2 paired give four thumbnail rows, checked below.
    void aPageNumberEditMovesByPageIndex()
    {
        QFETCH(int, current);
        QFETCH(QString, text);
        QFETCH(int, target);
        Manager manager;
        manager.open(
            PageManagerFixture::metadata(COMIC_BOOK, ORIENTATION_NONE), manager.pictures(5));
        manager.page(1)->pageProperties = FACING_PAGE_LEFT;
        manager.page(2)->pageProperties = FACING_PAGE_RIGHT;
        manager.call("showThumbnailView");
        QCOMPARE(rowsOf(manager.tree()).size(), 4);
        Page* moved = manager.page(current);
        manager.select(moved);
        // The second argument of itemMoved is the target index compared below.
        QSignalSpy moves(manager.tree(), &FileBrowserTree::itemMoved);
        manager.tree()->changePageIndex(text);
        if (target < 0) {
            // A rejected edit must not emit itemMoved at all.
            QCOMPARE(moves.count(), 0);
            return;
        }
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(1).toInt(), target);
        QCOMPARE(moved->getPageNum(), target);
        // The moved page stays current after the move.
        QCOMPARE(manager.tree()->getCurrentPage(), moved);
    }

    // Choosing pages fills the page toolbar and writes nothing, whatever the toolbar showed
    // for the book before.
    void aSelectionNeverWrites()
    {
        Manager manager;
        // The saved book gets its own folder and the properties left, right and none, so its first
        // page carries a property of its own.
        const QString opf = savedBook(manager.path(QStringLiteral("fixed")),
            manager.pictures(3, QSize(600, 960), QStringLiteral("f")),
            { FACING_PAGE_LEFT, FACING_PAGE_RIGHT, 0 });
        QVERIFY(!opf.isEmpty());

        manager.open(
            PageManagerFixture::metadata(COMIC_BOOK, ORIENTATION_NONE), manager.pictures(2));
        manager.page(1)->pageProperties = FACING_PAGE_RIGHT;
        manager.select(manager.page(1));
        auto* box = manager.dock->getPageToolBar()->findChild<QComboBox*>();
        QCOMPARE(box->currentData().toInt(), int(FACING_PAGE_RIGHT));
        manager.controller->closeBook(false);

        manager.controller->openBookAction(opf);
        // The third row's appearance is the sign that the reopened book's pages are in the tree.
        QTRY_VERIFY_WITH_TIMEOUT(manager.row(2), 20000);
        FixedLayoutBook* book = manager.controller->getBook();
        QVERIFY(!book->isBookDirty());
        QCOMPARE(manager.page(0)->pageProperties, int(FACING_PAGE_LEFT));
        // Saving once before the snapshot means the later comparison sees only what the selections
        // changed.
        QVERIFY(book->save());
        const QMap<QString, QByteArray> saved = filesOf(book->getBookFolder());
        // Pages are chosen out of order and end on page 0, whose property must survive the toolbar
        // being refilled.
        for (int i : { 1, 2, 0 })
            manager.select(manager.page(i));
        QVERIFY(!box->isEnabled());
        QCOMPARE(manager.page(0)->pageProperties, int(FACING_PAGE_LEFT));
        QCOMPARE(manager.page(1)->pageProperties, int(FACING_PAGE_RIGHT));
        QVERIFY(!book->isBookDirty());
        QVERIFY(book->save());
        // A second save must write the same bytes, logs aside.
        QCOMPARE(filesOf(book->getBookFolder()), saved);

        // Nor does a property edit reach a book whose orientation fixes its pages.
        manager.tree()->changePageProperty(0);
        // The edit is asked for page 0 and leaves both its property and the dirty flag unchanged.
        QCOMPARE(manager.page(0)->pageProperties, int(FACING_PAGE_LEFT));
        QVERIFY(!book->isBookDirty());
    }

    void dropsAskForAMoveAndLeaveTheRows()
    {
        Manager manager;
        manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(4));
        manager.call("showTitleView");
        FileBrowserTree* tree = manager.tree();
        Page* third = manager.page(2);

        QSignalSpy moves(tree, &FileBrowserTree::itemMoved);
        // Empty space first: nothing moves.
        manager.dock->resize(300, 1200);
        manager.dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(manager.dock.get()));
        // A point two pixels above the viewport's bottom edge hits no row.
        drop(tree, manager.row(2), QPoint(10, tree->viewport()->height() - 2));
        QCOMPARE(moves.count(), 0);
        QCOMPARE(rowsOf(tree).size(), 4);

        // The book row: to the front; the page manager rebuilds the rows.
        drop(tree, manager.row(2), tree->visualItemRect(tree->topLevelItem(0)).center());
        QCOMPARE(moves.count(), 1);
        QCOMPARE(moves.at(0).at(1).toInt(), 0);
        // The page number changes at once, while the rows are rebuilt later.
        QCOMPARE(third->getPageNum(), 0);
        // The rows are compared only after processEvents lets the page manager rebuild them. They
        // still read "1".."4" because labels are page numbers, and the third page now fills row 0.
        QCoreApplication::processEvents();
        QCOMPARE(rowsOf(tree), QStringList({ "1", "2", "3", "4" }));
        QCOMPARE(FileBrowserTree::pageOf(manager.row(0), 0), third);

        // A foreign drop is refused.
        QMimeData foreign;
        // This mime data has text but no ROWS_MIME_TYPE mark, so the drop is refused and the move
        // count stays at 1.
        foreign.setText(QStringLiteral("page"));
        QDropEvent event(tree->visualItemRect(manager.row(1)).center(), Qt::MoveAction, &foreign,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &event);
        QCOMPARE(moves.count(), 1);
    }

    void renamingInPlaceLabelsTheNavigation()
    {
        Manager manager;
        FixedLayoutBook* book
            = manager.open(PageManagerFixture::metadata(COMIC_BOOK), manager.pictures(2));
        // Called before renaming, since the test then reads the new label from the book's NCX
        // document.
        book->restoreNcxFromBook(true);
        manager.call("showTitleView");
        FileBrowserTree* tree = manager.tree();
        QVERIFY(manager.row(1)->flags() & Qt::ItemIsEditable);
        manager.select(manager.page(1));
        QSignalSpy edits(tree, &FileBrowserTree::itemEdited);
        // Setting the text and then calling dataModified stands for an in-place edit finishing.
        manager.row(1)->setText(0, QStringLiteral("Splash"));
        tree->dataModified(nullptr);
        QCOMPARE(manager.page(1)->getName(), QStringLiteral("Splash"));
        QCOMPARE(book->getNcxDocument()->getTextForContent(manager.page(1)->getHTMLPath()),
            QStringLiteral("Splash"));
        QCOMPARE(edits.count(), 1);
        // The signal's first argument is 1, the renamed page's position.
        QCOMPARE(edits.at(0).at(0).toInt(), 1);
        QVERIFY(book->isBookDirty());
    }

    void childrensRowsAreNotEditable()
    {
        Manager manager;
        manager.open(PageManagerFixture::metadata(KIDS_BOOK), manager.pictures(2));
        manager.call("showTitleView");
        // Children's book rows cannot be renamed but can still be dragged.
        QVERIFY(!(manager.row(0)->flags() & Qt::ItemIsEditable));
        QVERIFY(manager.row(0)->flags() & Qt::ItemIsDragEnabled);
    }

    // A title of millions of characters (which a package's entities may make) is shown by its
    // start: the row is painted often.
    void aLongTitleShowsItsStart()
    {
        Manager manager;
        BookMetadata metadata = PageManagerFixture::metadata(KIDS_BOOK);
        // Eight million characters, far beyond SHOWN_LENGTH.
        metadata.title = QString(8000000, QLatin1Char('Q'));
        manager.open(metadata, manager.pictures(1));
        const QString shown = manager.tree()->topLevelItem(0)->text(0);
        // The shown title is SHOWN_LENGTH characters plus one ellipsis character.
        QCOMPARE(shown.size(), InterfaceLanguage::SHOWN_LENGTH + 1);
        QVERIFY(shown.startsWith("QQQ") && shown.endsWith(QChar(0x2026)));
    }

private:
    // Drags the row and drops it at the point, as the tree's own drag does.
    static void drop(FileBrowserTree* tree, QTreeWidgetItem* row, const QPoint& point)
    {
        // Selecting the row first makes currentIndex the dragged row.
        tree->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect);
        // No QDrag takes ownership of the mime data here, so the unique_ptr frees it.
        std::unique_ptr<QMimeData> data(tree->model()->mimeData({ tree->currentIndex() }));
        // The model's own mime data lacks the tree's mark: ask the tree for it.
        data->setData(FileBrowserTree::ROWS_MIME_TYPE, QByteArray::number(quintptr(tree)));
        // The actions a drag of the tree's own rows offers.
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // The enter event comes first so the view has a drag in progress when the drop arrives.
        QDragEnterEvent enter(point, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &enter);
        QDropEvent event(point, actions, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree->viewport(), &event);
        // The tree must not report a move action back. Otherwise the view would remove the dragged
        // row itself, while the page manager does the rebuilding.
        QVERIFY(event.dropAction() != Qt::MoveAction);
    }
};

STORIOLA_TEST(PageTreeTest)
#include "tst_pagetree.moc"
