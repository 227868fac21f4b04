/*
 * Tests how a fixture book manages its page list: naming and inserting image pages, moving and
 * deleting them, rebuilding the NCX navigation map, and estimating sizes. Books are built in a
 * temporary folder, and most tests start from lettered, which names the pages A, B, C and so on in
 * order. Navigation is read back by flattening each navPoint into one string. A page's HTML file
 * name does not follow its position: it is chosen on insertion and skips names already taken.
 */
#include "BookFixture.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Velbin;
using namespace BookFixture;

namespace {

// Flattens each navPoint, in document order, into id/playOrder/label text/content src. For
// example, the first entry for page C becomes toc-1/1/C/html/Page-2.html.
QStringList navLabels(const NcxDocument* ncx)
{
    QStringList labels;
    const QDomNodeList points = ncx->elementsByTagName("navPoint");
    for (int i = 0; i < points.count(); ++i) {
        const QDomElement point = points.item(i).toElement();
        labels << point.attribute("id") + "/" + point.attribute("playOrder") + "/"
                + point.firstChildElement("navLabel").firstChildElement("text").text() + "/"
                + point.firstChildElement("content").attribute("src");
    }
    return labels;
}

// Page names in list order. Joining them gives strings such as ACDBE.
QStringList names(const FixedLayoutBook& book)
{
    QStringList result;
    for (int i = 0; i < book.getPageCount(); ++i)
        result << book.getPage(i)->getName();
    return result;
}

QString fileName(const Page* page)
{
    return QFileInfo(page->getHTMLPath()).fileName();
}

} // namespace

class PageListTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Each call gets its own folder from the shared temporary directory.
    std::unique_ptr<TestBook> freshBook(BookType type = COMIC_BOOK)
    {
        return std::make_unique<TestBook>(freshFolder(m_dir), metadata(type));
    }

    // A book whose pages are named A, B, C ... in order.
    std::unique_ptr<TestBook> lettered(int count, BookType type = COMIC_BOOK)
    {
        auto book = freshBook(type);
        for (int i = 0; i < count; ++i) {
            // The position equals the current page count, so each page is appended at the end.
            Page* page = book->insertImagePage(type, i);
            page->setName(QString(QChar('A' + i)));
        }
        return book;
    }

private slots:
    // A page file carries its magnify attributes in single quotes around plain JSON.
    void savedPageRequotesMagnifyAttributes()
    {
        auto book = freshBook();
        auto* page = new TestPage("Page-1", book.get());
        book->appendPage(page);
        // The attribute arrives with &quot; entities inside double quotes.
        page->setEditedHTML("<html><body><div id=\"reg-1\" "
                            "data-app-mrvk-magnify=\"{&quot;targetId&quot;:&quot;mag-1&quot;}\">"
                            "</div></body></html>");
        QVERIFY(page->save());
        const QString saved = QString::fromUtf8(readFile(page->getHTMLPath()));
        // The saved page must have it in single quotes with bare double quotes inside, so the JSON
        // reads as written.
        QVERIFY2(
            saved.contains("data-app-mrvk-magnify='{\"targetId\":\"mag-1\"}'"), qPrintable(saved));
    }

    void insertedPagesAreNumbered()
    {
        auto book = freshBook();
        Page* first = book->insertImagePage(COMIC_BOOK, 0);
        // Here the file number is the page count at insertion, starting from Page-0, while the
        // visible name is one-based, starting from Page-1.
        QCOMPARE(fileName(first), QStringLiteral("Page-0.html"));
        QCOMPARE(first->getName(), QStringLiteral("Page-1"));
        QCOMPARE(first->pageImageFolder(), book->getImagesPath());
        Page* second = book->insertImagePage(MANGA_BOOK, 1);
        QCOMPARE(fileName(second), QStringLiteral("Page-1.html"));
        QCOMPARE(second->getName(), QStringLiteral("Page-2"));
        QVERIFY(book->isBookDirty());
        // Insertion only marks the book dirty. The HTML file is not written until the book is
        // saved.
        QVERIFY(!QFileInfo::exists(first->getHTMLPath()));
        Page* front = book->insertImagePage(KIDS_BOOK, 0);
        QCOMPARE(book->getPage(0), front);
        // Inserted at the front, the page still takes the next number, Page-2, rather than Page-0.
        QCOMPARE(fileName(front), QStringLiteral("Page-2.html"));
    }

    void unknownTypeMakesNoPage()
    {
        auto book = freshBook();
        // BookType(3) is not a type that insertImagePage handles. It returns null and leaves the
        // count, the next title number and the dirty flag untouched.
        QCOMPARE(book->insertImagePage(BookType(3), 0), nullptr);
        QCOMPARE(book->getPageCount(), 0);
        QCOMPARE(book->nextTitleNumber(), QStringLiteral("1"));
        QVERIFY(!book->isBookDirty());
    }

    void takenFileNamesAreSkipped()
    {
        auto book = lettered(3);
        QVERIFY(book->save());
        // false keeps the file on disk, as the next line checks.
        book->deletePage(book->getPage(0), false);
        QVERIFY(QFileInfo::exists(book->getHtmlFolder() + "/Page-0.html"));
        Page* page = book->insertImagePage(COMIC_BOOK, 2);
        // Two pages remain, so the number is 2. Page-2.html still belongs to C, so the suffix -1
        // is added.
        QCOMPARE(fileName(page), QStringLiteral("Page-2-1.html"));
    }

    void unsavedPagesHoldTheirNames()
    {
        auto book = lettered(2);
        // The file names were never saved, yet B keeps Page-1.html. With one page left the new
        // page's number is 1, so it gets Page-1-1.html.
        book->deleteInvalidPage(book->getPage(0));
        QCOMPARE(book->getPageCount(), 1);
        Page* page = book->insertImagePage(COMIC_BOOK, 1);
        QCOMPARE(fileName(book->getPage(0)), QStringLiteral("Page-1.html"));
        QCOMPARE(fileName(page), QStringLiteral("Page-1-1.html"));
    }

    // Pages that join the list by any way hold their names for the next inserted page.
    void namesOfPagesAddedOtherwiseAreSkipped()
    {
        auto book = freshBook();
        book->appendPage(new TestPage("Page-1", book.get()));
        QCOMPARE(fileName(book->insertImagePage(COMIC_BOOK, 1)), QStringLiteral("Page-1-1.html"));
        book->appendPage(new TestPage("Page-3", book.get()));
        // After the two appends and one insert there are 3 pages, and Page-3 is taken, so the name
        // is Page-3-1. At 4 pages the next number is free.
        QCOMPARE(fileName(book->insertImagePage(COMIC_BOOK, 3)), QStringLiteral("Page-3-1.html"));
        QCOMPARE(fileName(book->insertImagePage(COMIC_BOOK, 0)), QStringLiteral("Page-4.html"));
    }

    void moves_data()
    {
        QTest::addColumn<QString>("moved");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("expected");
        // Target is the index the moved pages go to. Removing B from ABCDE gives ACDE, and putting
        // it at 3 gives ACDBE.
        QTest::newRow("B to 3") << "B" << 3 << "ACDBE";
        QTest::newRow("D to 1") << "D" << 1 << "ADBCE";
        // Pages moved together keep their order, whichever way they move: DE to 1 gives ADEBC and
        // BC to 3 gives ADBCE.
        QTest::newRow("D E to 1") << "DE" << 1 << "ADEBC";
        QTest::newRow("B C to 3") << "BC" << 3 << "ADBCE";
        QTest::newRow("C to its own place") << "C" << 2 << "ABCDE";
    }

    void moves()
    {
        QFETCH(QString, moved);
        QFETCH(int, target);
        QFETCH(QString, expected);
        auto book = lettered(5);
        QList<Page*> pages;
        for (const QChar letter : moved)
            pages << book->getPage(letter.unicode() - 'A');
        TestBook stranger(m_dir.filePath("stranger"), metadata());
        // A page of another book is added to the list. It is not moved, so the log shows one move
        // per lettered page.
        pages << new TestPage("X", &stranger);
        // The map is built first, so that the empty result after the move shows the move cleared
        // it.
        book->restoreNcxFromBook(true);
        LogCapture log;
        book->movePages(pages, target);
        QCOMPARE(names(*book).join(QString()), expected);
        QCOMPARE(log.messages("INFO").filter("Moving page from").size(), moved.size());
        QVERIFY(navLabels(book->getNcxDocument()).isEmpty());
        QVERIFY(book->isBookDirty());
    }

    void navigationIsRebuiltInPageOrder()
    {
        auto book = lettered(3);
        book->movePages({ book->getPage(2) }, 0);
        // With its name cleared, page A's label falls back to Page- and its one-based position,
        // giving Page-2 at position 2.
        book->getPage(1)->setName(QString());
        book->restoreNcxFromBook(true);
        QCOMPARE(navLabels(book->getNcxDocument()),
            (QStringList { "toc-1/1/C/html/Page-2.html", "toc-2/2/Page-2/html/Page-0.html",
                "toc-3/3/B/html/Page-1.html" }));
        // true also removes the page's file. The map is emptied until it is rebuilt.
        book->deletePage(book->getPage(0), true);
        QVERIFY(navLabels(book->getNcxDocument()).isEmpty());
        book->restoreNcxFromBook(true);
        QCOMPARE(navLabels(book->getNcxDocument()),
            (QStringList { "toc-1/1/Page-1/html/Page-0.html", "toc-2/2/B/html/Page-1.html" }));
    }

    void childrensNavigationUsesPositions()
    {
        auto book = lettered(2, KIDS_BOOK);
        book->restoreNcxFromBook(true);
        // Kids books label entries by position even though the pages are named A and B.
        QCOMPARE(navLabels(book->getNcxDocument()),
            (QStringList { "toc-1/1/Page-1/html/Page-0.html", "toc-2/2/Page-2/html/Page-1.html" }));
    }

    void emptyBookGetsAnEmptyGeneratedMap()
    {
        auto book = freshBook();
        book->restoreNcxFromBook(true);
        const NcxDocument* ncx = book->getNcxDocument();
        QVERIFY(navLabels(ncx).isEmpty());
        bool generated = false;
        const QDomNodeList metas = ncx->elementsByTagName("meta");
        for (int i = 0; i < metas.count(); ++i) {
            const QDomElement meta = metas.item(i).toElement();
            // The empty map must still carry a meta named generated with the content true.
            generated |= meta.attribute("name") == QLatin1String("generated")
                && meta.attribute("content") == QLatin1String("true");
        }
        QVERIFY(generated);
    }

    void deletingSavesTheRest()
    {
        auto book = lettered(3);
        QVERIFY(book->save());
        const QString doomed = book->getPage(1)->getHTMLPath();
        LogCapture log;
        book->deletePage(book->getPage(1), true);
        QVERIFY(log.contains("INFO", "Deleting page from index 1"));
        QVERIFY(!QFileInfo::exists(doomed));
        QCOMPARE(names(*book), (QStringList { "A", "C" }));
        QVERIFY(book->isBookDirty());
        OPFDocument saved(book->getOPFFilePath());
        QVERIFY(saved.initialize());
        QCOMPARE(saved.getPageCount(), 2);
        // The saved package lists two pages, and the second is C's file Page-2.html, so the file
        // names were not renumbered.
        QCOMPARE(saved.getPagePath(1), QStringLiteral("html/Page-2.html"));

        TestBook stranger(m_dir.filePath("another"), metadata());
        TestPage foreign("Z", &stranger);
        // A page that is not in this book is not removed from the list. The delete of its unsaved
        // file only logs a warning.
        book->deleteInvalidPage(&foreign);
        QVERIFY(log.contains("WARN", "File " + foreign.getHTMLPath() + " could not be deleted"));
        QCOMPARE(book->getPageCount(), 2);
    }

    void sizeEstimates_data()
    {
        QTest::addColumn<QSize>("largest");
        QTest::addColumn<qint64>("expected");
        // Two pages whose image files add up to 3000 bytes.
        QTest::newRow("at the threshold") << QSize(1920, 1920) << qint64(2 * (3000 + 14745600));
        QTest::newRow("above the threshold")
            << QSize(1921, 1920) << qint64(2 * 3000 + 1921 * 1920 * 4 + 14745600);
        // 40000 is 100 * 100 * 4, so here the estimate is 2 * (3000 + 40000).
        QTest::newRow("small") << QSize(100, 100) << qint64(2 * (3000 + 40000));
    }

    void sizeEstimates()
    {
        QFETCH(QSize, largest);
        QFETCH(qint64, expected);
        BookMetadata record = metadata();
        record.layoutType = BOOKLAYOUT_DOUBLEPAGESPREAD;
        TestBook book(freshFolder(m_dir, "sizes"), record);
        QCOMPARE(book.getBookMemorySize(), qint64(0));
        Layout* first = book.insertImagePage(COMIC_BOOK, 0)->getLayout();
        Layout* second = book.insertImagePage(COMIC_BOOK, 1)->getLayout();
        first->setImageFileSize(1000, LEFT_PAGE);
        first->setImageFileSize(500, RIGHT_PAGE);
        second->setImageFileSize(1500, LEFT_PAGE);
        first->setImageSize(largest, LEFT_PAGE);
        // A size with a negative width is set on the second page. In every row it does not become
        // the largest image.
        second->setImageSize(QSize(-1, 5000), LEFT_PAGE);
        // Only the first side of a page counts for the largest image.
        first->setImageSize(QSize(4000, 4000), RIGHT_PAGE);
        // The physical size is the sum of the set file sizes: 1000 + 500 + 1500 = 3000.
        QCOMPARE(book.getBookPhysicalSize(), qint64(3000));
        QCOMPARE(book.getBookMemorySize(), expected);
    }
};

STORIOLA_TEST(PageListTest)

#include "tst_pagelist.moc"
