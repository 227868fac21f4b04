/*
 * Tests the zoom toolbar's combo box, the ids and kinds the plug-in widgets carry, and the page
 * toolbar that mirrors the page selected in a file browser tree. ZoomWidgetsTest drives a shown
 * window with real key clicks and focus moves and records every zoomLevelChanged emission in
 * order. PageToolbarTest gives each test function a new temporary folder, tree and toolbar wired
 * together, builds books in that folder, lists one of them in the tree, and calls
 * updatePageSelection so the toolbar reads the current row. Both classes are registered at the end
 * through STORIOLA_TEST.
 */
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "designview/ActionPluginWidget.h"
#include "designview/PageToolbar.h"
#include "designview/ToolBarPlugin.h"
#include "designview/ZoomLevelComboBox.h"
#include "designview/ZoomToolbar.h"
#include "mainwindow/FileBrowserTree.h"
#include "model/BookFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Velbin;

using Levels = QList<int>;

class ZoomWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the typed text (null means a pick from the list), whether focus leaves the
    // box afterwards, the levels emitted in order, the text shown, and the final level; for
    // example, typing 75 emits 7 and then 75, and leaving emits 75 once more while the text gains
    // a percent sign.
    void zoomTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<Levels>("levels");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("level");
        QTest::newRow("list pick")
            << QString() << false << Levels { 150 } << QStringLiteral("150%") << 150;
        QTest::newRow("typed number")
            << QStringLiteral("75") << false << Levels { 7, 75 } << QStringLiteral("75") << 75;
        QTest::newRow("typed number, left")
            << QStringLiteral("75") << true << Levels { 7, 75, 75 } << QStringLiteral("75%") << 75;
        QTest::newRow("typed percent")
            << QStringLiteral("75%") << true << Levels { 7, 75, 75 } << QStringLiteral("75%") << 75;
        QTest::newRow("zero") << QStringLiteral("0") << false << Levels { 0 } << QStringLiteral("0")
                              << 0;
        // Only three digits are kept, so typing 1234 emits 1, 12 and 123 and the fourth key is
        // lost.
        QTest::newRow("fourth digit refused")
            << QStringLiteral("1234") << false << Levels { 1, 12, 123 } << QStringLiteral("123")
            << 123;
        QTest::newRow("letters refused")
            << QStringLiteral("a5b%c") << false << Levels { 5, 5 } << QStringLiteral("5%") << 5;
        // Clearing the edit emits the default 100, and leaving it empty emits 100 again while the
        // text becomes 100%.
        QTest::newRow("empty, left")
            << QStringLiteral("") << true << Levels { 100, 100 } << QStringLiteral("100%") << 100;
    }
    void zoomTexts()
    {
        QFETCH(QString, typed);
        QFETCH(bool, leave);
        QFETCH(Levels, levels);
        QFETCH(QString, shown);
        QFETCH(int, level);

        QWidget window;
        ZoomToolbar toolbar(&window);
        auto* other = new QLineEdit(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ZoomLevelComboBox* zoom = toolbar.getZoomWidget();
        // Every row starts from the default of 100%, so any emitted level comes from this row's
        // action alone.
        QCOMPARE(zoom->currentText(), QStringLiteral("100%"));
        QSignalSpy spy(zoom, &ZoomLevelComboBox::zoomLevelChanged);
        // A null string picks index 5 from the list, which the rows expect to read 150%.
        if (typed.isNull()) {
            zoom->setCurrentIndex(5);
        } else {
            zoom->setFocus();
            zoom->lineEdit()->clear();
            // Clearing is the edit of the empty case; otherwise typing starts from nothing.
            if (!typed.isEmpty())
                spy.clear();
            QTest::keyClicks(zoom->lineEdit(), typed);
        }
        // Focus moves to the other line edit; the wait is retried because the focus change may be
        // handled on a later turn of the event loop.
        if (leave) {
            other->setFocus();
            QTRY_VERIFY(!zoom->hasFocus());
        }
        Levels emitted;
        for (const QList<QVariant>& call : qAsConst(spy))
            emitted << call.at(0).toInt();
        QCOMPARE(emitted, levels);
        QCOMPARE(zoom->currentText(), shown);
        QCOMPARE(zoom->getZoomLevel(), level);
    }

    void plugInsCarryTheirKindAndId()
    {
        ToolBarPlugin toolbar(QStringLiteral("ComicToolBar"), QStringLiteral("Comic Toolbar"));
        ZoomToolbar zoom;
        ActionPluginWidget action;
        QCOMPARE(toolbar.objectName(), QStringLiteral("ComicToolBar"));
        QCOMPARE(toolbar.windowTitle(), QStringLiteral("Comic Toolbar"));
        QCOMPARE(zoom.objectName(), QStringLiteral("zoomToolbar"));
        QCOMPARE(zoom.windowTitle(), QStringLiteral("Zoom"));
        // Expected per widget, in this order: the id, the kind, and whether visibility is
        // remembered.
        const QList<PluginWidget*> plugins { &toolbar, &zoom, &action };
        const QList<int> ids { 32, 64, 128 };
        const QList<int> kinds { 0, 0, 2 };
        const QList<bool> remembered { true, false, false };
        for (int i = 0; i < plugins.size(); ++i) {
            QCOMPARE(plugins[i]->getPluginID(), ids[i]);
            QCOMPARE(plugins[i]->m_pluginType, kinds[i]);
            QCOMPARE(plugins[i]->m_pluginVisible, remembered[i]);
        }
        // Hiding through the plug-in call hides the widget itself as well as clearing its flag.
        action.setPluginVisible(false);
        QVERIFY(!action.isVisible());
        QVERIFY(!action.isPluginVisible());
    }
};

class PageToolbarTest : public QObject
{
    Q_OBJECT

private slots:
    // The tree is made before the toolbar because the toolbar is handed the tree; cleanup then
    // destroys the toolbar first and the books before their folder is removed.
    void init()
    {
        m_dir.reset(new QTemporaryDir());
        m_tree.reset(new FileBrowserTree());
        m_toolbar.reset(new PageToolbar());
        m_toolbar->setFileBrowserTree(m_tree.get());
    }
    void cleanup()
    {
        m_toolbar.reset();
        m_tree.reset();
        m_books.clear();
        m_dir.reset();
    }

    // Each row gives the book type, the orientation, the page's property value, whether the name
    // and property fields should be enabled, and the combo entry expected for that value.
    void aPageFillsTheFields_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("properties");
        QTest::addColumn<bool>("nameEnabled");
        QTest::addColumn<bool>("propertyEnabled");
        QTest::addColumn<int>("entry");
        QTest::newRow("comic, no orientation, spread right")
            << int(COMIC_BOOK) << int(ORIENTATION_NONE) << 8 << true << true << 4;
        QTest::newRow("comic, no orientation, left and spread")
            << int(COMIC_BOOK) << int(ORIENTATION_NONE) << 5 << true << true << 1;
        QTest::newRow("comic, portrait")
            << int(COMIC_BOOK) << int(ORIENTATION_PORTRAIT) << 8 << true << false << 0;
        QTest::newRow("children's page")
            << int(KIDS_BOOK) << int(ORIENTATION_PORTRAIT) << 0 << false << false << 0;
    }
    void aPageFillsTheFields()
    {
        QFETCH(int, type);
        QFETCH(int, orientation);
        QFETCH(int, properties);
        QFETCH(bool, nameEnabled);
        QFETCH(bool, propertyEnabled);
        QFETCH(int, entry);

        // Two pages are made and the last is returned, so the number field is expected to read 2.
        Page* page = makePage(BookType(type), BookOrientation(orientation), 2);
        page->pageProperties = properties;
        showPage(page);
        QSignalSpy property(m_toolbar.get(), &PageToolbar::pagePropertyChanged);
        m_toolbar->updatePageSelection();

        QCOMPARE(field("name")->isEnabled(), nameEnabled);
        QVERIFY(field("number")->isEnabled());
        QCOMPARE(field("number")->text(), QStringLiteral("2"));
        QCOMPARE(field("name")->text(), page->getName());
        QComboBox* box = m_toolbar->findChild<QComboBox*>();
        QCOMPARE(box->isEnabled(), propertyEnabled);
        // Filling the combo box from the page must neither emit pagePropertyChanged nor rewrite
        // the page's properties.
        QCOMPARE(box->currentIndex(), entry);
        // Showing the page is no edit of it.
        QCOMPARE(property.count(), 0);
        QCOMPARE(page->pageProperties, properties);
        if (propertyEnabled) {
            property.clear();
            // An entry other than the current one is chosen (2 when the current is 1, else 1) so
            // that the change is a real edit that must emit once with the new index.
            const int other = entry == 1 ? 2 : 1;
            box->setCurrentIndex(other);
            QCOMPARE(property.count(), 1);
            QCOMPARE(property.at(0).at(0).toInt(), other);
        }
    }

    void noPageEmptiesAndDisables()
    {
        Page* page = makePage(COMIC_BOOK, ORIENTATION_NONE, 1);
        showPage(page);
        m_toolbar->updatePageSelection();
        // Only the selection is cleared; the book stays listed, so the toolbar finds no current
        // page.
        showPage(nullptr);
        LogCapture log;
        m_toolbar->updatePageSelection();
        QVERIFY(log.contains("DEBUG", "Null page"));
        QVERIFY(!field("name")->isEnabled());
        QVERIFY(!field("number")->isEnabled());
        QVERIFY(field("name")->text().isEmpty());
        QVERIFY(field("number")->text().isEmpty());
    }

    void aNumberEditRefreshesOnceAndSwallowsOneSelection()
    {
        Page* page = makePage(COMIC_BOOK, ORIENTATION_PORTRAIT, 3);
        showPage(page);
        m_toolbar->updatePageSelection();
        QSignalSpy number(m_toolbar.get(), &PageToolbar::pageNumberChanged);
        // Return in the number field emits the typed text as given; afterwards the field shows the
        // page's own position, 3, again.
        field("number")->setText(QStringLiteral("1"));
        QTest::keyClick(field("number"), Qt::Key_Return);
        QCOMPARE(number.count(), 1);
        QCOMPARE(number.at(0).at(0).toString(), QStringLiteral("1"));
        // Only the page manager moves pages: the field shows the page's position again.
        QCOMPARE(field("number")->text(), QStringLiteral("3"));

        // The first refresh after a page edit is swallowed and keeps the edited name; only the
        // second one shows the page's name again.
        field("name")->setText(QStringLiteral("edited"));
        m_toolbar->updatePageSelection();
        QCOMPARE(field("name")->text(), QStringLiteral("edited"));
        m_toolbar->updatePageSelection();
        QCOMPARE(field("name")->text(), page->getName());
    }

    void theFieldsRefuseTooMuch()
    {
        QLineEdit* number = field("number");
        QLineEdit* name = field("name");
        // With no page shown the fields start disabled, so they are enabled by hand before typing.
        number->setEnabled(true);
        name->setEnabled(true);
        // The letter is refused and the number stops at four digits, giving 1234; the name stops
        // at 20 characters.
        QTest::keyClicks(number, QStringLiteral("12a345"));
        QCOMPARE(number->text(), QStringLiteral("1234"));
        QTest::keyClicks(name, QString(21, QLatin1Char('n')));
        QCOMPARE(name->text().size(), 20);
    }

private:
    Page* makePage(BookType type, BookOrientation orientation, int count)
    {
        BookMetadata record = BookFixture::metadata(type);
        record.orientation = orientation;
        // Each call makes a new book in its own folder, book0, book1 and so on, numbered by the
        // books made so far, and m_books keeps it alive until cleanup.
        auto* book = new BookFixture::TestBook(
            m_dir->path() + QStringLiteral("/book%1").arg(m_books.size()), record);
        m_books.emplace_back(book);
        Page* last = nullptr;
        for (int i = 0; i < count; ++i) {
            last = new BookFixture::TestPage(QStringLiteral("page%1").arg(i + 1), book);
            book->appendPage(last);
        }
        // With a count of zero no page is made and null is returned.
        return last;
    }
    // Lists the page's book in the tree and makes the page's row current; null: no row.
    void showPage(Page* page)
    {
        if (!page) {
            m_tree->clearSelection();
            return;
        }
        // The tree is emptied and the book's title row added before the page rows, so only this
        // book's pages are listed.
        m_tree->clear();
        m_tree->addBookTitleItem(QStringLiteral("book"), QStringLiteral("Book"));
        QTreeWidgetItem* current = nullptr;
        for (int i = 0; i < page->getBook()->getPageCount(); ++i) {
            QTreeWidgetItem* row = m_tree->addPageItem(page->getBook()->getPage(unsigned(i)));
            if (page->getBook()->getPage(unsigned(i)) == page)
                current = row;
        }
        // The row holding the given page becomes current and the only selected row.
        m_tree->setCurrentItem(current, 0, QItemSelectionModel::ClearAndSelect);
    }
    // The two line edits are told apart by their maximum length: 5 for the number and 20 for the
    // name; null when neither is found.
    QLineEdit* field(const char* which) const
    {
        const QList<QLineEdit*> edits = m_toolbar->findChildren<QLineEdit*>();
        for (QLineEdit* edit : edits)
            if (edit->maxLength() == (qstrcmp(which, "number") == 0 ? 5 : 20))
                return edit;
        return nullptr;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::vector<std::unique_ptr<BookFixture::TestBook>> m_books;
    std::unique_ptr<FileBrowserTree> m_tree;
    std::unique_ptr<PageToolbar> m_toolbar;
};

STORIOLA_TEST(ZoomWidgetsTest)
STORIOLA_TEST(PageToolbarTest)
#include "tst_designwidgets.moc"
