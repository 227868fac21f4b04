/*
 * Integration tests that build children's books in a temporary folder and check how KidsBook and
 * KidsBookPage behave. Each test makes a new book with the fixture's newBook and inserts image
 * pages, then checks page names, side sizes, stylesheets, what saving writes and what the page
 * editor reports. All tests share m_dir, passing it to freshFolder for the folder they write into.
 * Tests that add an image wait for ScaleImageThread to finish before saving, and one test swaps
 * the editor factory out and puts it back.
 */
#include "KidsFixture.h"
#include "common/LogCapture.h"
#include "common/MessageCapture.h"
#include "common/SmallDisk.h"
#include "common/TestRegistry.h"
#include "foundation/ProgressHandler.h"
#include "foundation/QFileUtils.h"
#include "layout/KidsBookPageLayout.h"
#include "model/BookFixture.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/NcxDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Velbin;
using namespace KidsFixture;

namespace {

// Qt resource path of the bundled template; the template file written when a book is created must
// have exactly this content.
const QString TEMPLATE_RESOURCE = QStringLiteral(":/css/css/template-kids-style.css");

KidsBookPage* page(KidsBook& book, int index)
{
    // qobject_cast yields null when the page is not a KidsBookPage; the callers here use the
    // result without checking it.
    return qobject_cast<KidsBookPage*>(book.getPage(unsigned(index)));
}

QStringList names(KidsBook& book)
{
    // Page names in position order, so a test can compare the whole numbering after an insert,
    // move or delete in one step.
    QStringList result;
    for (int i = 0; i < book.getPageCount(); ++i)
        result << book.getPage(unsigned(i))->getName();
    return result;
}

} // namespace

// The children's book and page as the model keeps them: creation and opening, page names
// and titles, side sizes and the questions only the page script can answer.
class KidsBookTest : public QObject
{
    Q_OBJECT

private:
    // One temporary directory shared by every slot: it holds each test's book folder and the
    // source images made with image().
    QTemporaryDir m_dir;

private slots:
    void creationWritesTheTemplateAndOpeningLeavesIt()
    {
        // The inner scope destroys the first book before the template is overwritten, so the
        // reopened book sees only what was saved.
        const QString folder = freshFolder(m_dir);
        QString templatePath;
        {
            // The arguments after the layout are width then height, as sideSizes shows; here that
            // is a 1200 by 1920 page.
            auto book = newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
            templatePath = book->getTemplateCSSPath();
            QCOMPARE(
                QFileInfo(templatePath).fileName(), QStringLiteral("mrvk-wq-style-template.css"));
            const QString written = QFileUtils::getContents(templatePath);
            QCOMPARE(written, QFileUtils::getContents(TEMPLATE_RESOURCE));
            // The version header is compared literally, so editing the resource's first line
            // breaks this check.
            QVERIFY(written.startsWith("/* Children's Book Styles v0.11 */\n"));
            QVERIFY(book->save());
        }
        // The author's own changes to the template survive opening and saving.
        writeFile(templatePath, "div.fs { color: red; }\n");
        KidsBook reopened(folder + "/content.opf");
        QCOMPARE(reopened.getType(), KIDS_BOOK);
        QVERIFY(reopened.save());
        QCOMPARE(readFile(templatePath), QByteArray("div.fs { color: red; }\n"));
        // The quib file takes the name content.quib beside the reopened book's files.
        QCOMPARE(QFileInfo(reopened.getQuibFilePath()).fileName(), QStringLiteral("content.quib"));
    }

    void pageNamesFollowPositions()
    {
        auto book = newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        // Three pages inserted at positions 0, 1 and 2 get the names Page-1, Page-2 and Page-3.
        for (int i = 0; i < 3; ++i)
            QVERIFY(book->insertImagePage(KIDS_BOOK, i));
        KidsBookPage* third = page(*book, 2);
        // A title is set to show that names ignore titles: the page is still Page-3 until it
        // moves.
        third->setTitle("Cover");
        QCOMPARE(third->getName(), QStringLiteral("Page-3"));
        // Moving the third page to position 0 renames it Page-1 and shifts the other two up to
        // Page-2 and Page-3.
        book->movePages({ third }, 0);
        QCOMPARE(third->getName(), QStringLiteral("Page-1"));
        QCOMPARE(names(*book), QStringList({ "Page-1", "Page-2", "Page-3" }));
        // The navigation lists the pages by position whatever their titles.
        book->restoreNcxFromBook(true);
        const NcxDocument* ncx = book->getNcxDocument();
        QCOMPARE(ncx->getTextForContent(ncx->getNcxDir().relativeFilePath(third->getHTMLPath())),
            QStringLiteral("Page-1"));
        // Removing the middle of three pages renumbers the last one from Page-3 to Page-2.
        book->deletePage(page(*book, 1), true);
        QCOMPARE(names(*book), QStringList({ "Page-1", "Page-2" }));
    }

    void insertedPageTitlesTheLaterPages()
    {
        auto book = newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        for (int i = 0; i < 3; ++i)
            QVERIFY(book->insertImagePage(KIDS_BOOK, i));
        KidsBookPage* second = page(*book, 1);
        // Inserting at index 1 of three pages: the new page takes Page-2, the former second
        // becomes Page-3 and the total is four.
        Page* inserted = book->insertImagePage(KIDS_BOOK, 1);
        QCOMPARE(book->getPage(1), inserted);
        QCOMPARE(inserted->getName(), QStringLiteral("Page-2"));
        QCOMPARE(second->getName(), QStringLiteral("Page-3"));
        QCOMPARE(names(*book), QStringList({ "Page-1", "Page-2", "Page-3", "Page-4" }));
    }

    void sideSizes_data()
    {
        // Rows with layout 2 expect two sides, each half the width rounded down, so 1920 gives 960
        // and 1201 gives 600; layout 1 gives one side as wide as the page.
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("sides");
        QTest::addColumn<QSize>("sideSize");
        QTest::newRow("spread") << 2 << 1920 << 2 << QSize(960, 1200);
        QTest::newRow("odd spread") << 2 << 1201 << 2 << QSize(600, 1200);
        QTest::newRow("single") << 1 << 1920 << 1 << QSize(1920, 1200);
    }

    void sideSizes()
    {
        QFETCH(int, layout);
        QFETCH(int, width);
        QFETCH(int, sides);
        QFETCH(QSize, sideSize);
        auto book = newBook(freshFolder(m_dir), LayoutType(layout), width, 1200);
        auto* newPage = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 0));
        QVERIFY(newPage);
        // A newly inserted page is dirty before any save.
        QVERIFY(newPage->isDirty());
        QCOMPARE(newPage->getLayout()->sideCount(), sides);
        for (int side = 0; side < sides; ++side)
            QCOMPARE(newPage->getLayout()->getDisplayImageSize(PageSide(side)), sideSize);
        // The whole display size stays width by 1200 whatever the number of sides.
        QCOMPARE(newPage->displayPageSize(), QSize(width, 1200));
    }

    void emptyStyleSheetKeepsTheOldOne()
    {
        auto book = newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        auto* newPage = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 0));
        newPage->setCreatedStyleSheet("div.fs {}");
        // The capture must exist before the empty stylesheet is set so that the warning is
        // recorded.
        LogCapture log;
        // An empty stylesheet is refused with a warning and the previous one is kept.
        newPage->setCreatedStyleSheet(QString());
        QVERIFY(log.contains("WARN", "New page level CSS is empty !!!"));
        QCOMPARE(newPage->getCreatedStyleSheet(), QStringLiteral("div.fs {}"));
    }

    // The page files and page stylesheets of the last save stay whole; with room again the
    // same book saves and opens with everything.
    void fullDiskSaveKeepsEveryFile()
    {
        SmallDisk disk;
        // Without a mounted small disk the test is skipped rather than failed.
        if (!disk.isMounted())
            QSKIP("a small disk needs the administrator's rights");
        const QString folder = disk.path() + "/book";
        auto book = newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        auto* first = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 0));
        first->updateImagePath(LEFT_PAGE, image(m_dir.path(), "one"), QString(), QRect());
        // Waits up to 20 seconds for image scaling to finish so that the first save includes the
        // scaled image.
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 20000));
        first->setCreatedStyleSheet("div.fs { color: red; }");
        QVERIFY(book->save());
        first->setCreatedStyleSheet("div.fs { color: blue; }");
        // The blue stylesheet and the new second page make the next save write files, and that
        // save fails once the disk is full.
        first->markAsDirty();
        book->insertImagePage(KIDS_BOOK, 1);
        // Snapshot of every book file after the good save, used to check that the failed save
        // changed nothing.
        const QMap<QString, QByteArray> before = BookFixture::bookFiles(folder);
        QVERIFY(disk.fill());

        QVERIFY(!book->save());
        // After a failed save the book stays dirty, so the later save still writes the pending
        // changes.
        QVERIFY(book->isBookDirty());
        QCOMPARE(BookFixture::bookFiles(folder), before);

        // Removing the filler file frees room, and the same book object must then save.
        QVERIFY(QFile::remove(disk.path() + "/filler"));
        QVERIFY(book->save());
        book.reset();
        KidsBook reopened(folder + "/content.opf");
        QCOMPARE(reopened.getPageCount(), 2);
        int blue = 0;
        for (const QByteArray& bytes : BookFixture::bookFiles(folder))
            blue += bytes.contains("color: blue") ? 1 : 0;
        // Blue appears in exactly one book file: the page stylesheet is written once, not
        // duplicated by the retry.
        QCOMPARE(blue, 1);
    }

    void emptiness()
    {
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, BOOKLAYOUT_DOUBLEPAGESPREAD);
        auto* pictured = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 0));
        pictured->updateImagePath(RIGHT_PAGE, image(folder, "r"), QString(), QRect());
        auto* blank = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 1));
        auto* anchored = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 2));
        anchored->setHTMLBody(spreadBody(
            { "<a class=\"app-mrvk-magnify\" style=\"left: 30px; top: 5px;\">Tap</a>" }));

        {
            // An image answers at once: no editor is built.
            ProcessorCount processors;
            QVERIFY(!isEmpty(pictured));
            QCOMPARE(processors.built(), 0);
            QVERIFY(isEmpty(blank));
            // A page holding only a positioned link counts as not empty.
            QVERIFY(!isEmpty(anchored));
            QCOMPARE(processors.built(), 2);
        }
        // Without an editor a page cannot be looked into and counts as not empty.
        const KidsPageEditor::Factory editors = KidsPageEditor::setFactory(nullptr);
        // The spy is created before the call so that it catches the one console message sent when
        // no editor can be made.
        QSignalSpy console(blank, &Page::emitConsoleMessage);
        QVERIFY(!isEmpty(blank));
        KidsPageEditor::setFactory(editors);
        QCOMPARE(console.count(), 1);
    }

    void elementsData()
    {
        ProcessorCount processors;
        const QString folder = freshFolder(m_dir);
        auto single = newBook(folder + "/single", BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        auto* singlePage = qobject_cast<KidsBookPage*>(single->insertImagePage(KIDS_BOOK, 0));
        bool ok = false;
        // A single-page layout answers with a null value and ok set without building an editor.
        QVERIFY(KidsFixture::elementsData(singlePage, LEFT_PAGE, &ok).isNull());
        QVERIFY(ok);
        QCOMPARE(processors.built(), 0);

        auto spread = newBook(folder + "/spread", BOOKLAYOUT_DOUBLEPAGESPREAD);
        auto* spreadPage = qobject_cast<KidsBookPage*>(spread->insertImagePage(KIDS_BOOK, 0));
        // Two boxes on the spread, one at left 100 and one at 1200, land on the left and right
        // sides.
        spreadPage->setHTMLBody(spreadBody({ box(100, "L"), box(1200, "R") }));
        const QVariantList right = KidsFixture::elementsData(spreadPage, RIGHT_PAGE, &ok).toList();
        QVERIFY(ok);
        QCOMPARE(right.size(), 1);
        // Positions are relative to the side.
        QCOMPARE(right.first().toMap().value("left").toInt(), 240);
        QCOMPARE(texts(spreadPage, LEFT_PAGE), QStringList { "L" });
    }

    // A book saved with absolute addresses of its own files, as edited pages once were: the
    // addresses are made relative when it is opened, and written so on save. One outside the
    // book stays and is reported once.
    void absoluteAddressesAreMended()
    {
        const QString folder = freshFolder(m_dir);
        {
            auto book = newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
            auto* first = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 0));
            first->updateImagePath(LEFT_PAGE, image(m_dir.path(), "art"), QString(), QRect());
            QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, 20000));
            QVERIFY(book->save());
        }
        const QString html = folder + "/html";
        // The stylesheet file of the book's only page, which the test rewrites by hand to hold
        // absolute addresses.
        const QString css = html + "/mrvk-wq-style-Page-0.css";
        QString old = QFileUtils::getContents(css);
        QVERIFY2(old.contains("url(scaled-images/art.png)"), qPrintable(old));
        const QString outside = QUrl::fromLocalFile(m_dir.path() + "/elsewhere.png").toString();
        // Relative scaled-image addresses become file URLs inside the book's html folder, which
        // the book must make relative again on opening.
        old.replace("url(scaled-images/",
            "url(" + QUrl::fromLocalFile(html).toString() + "/scaled-images/");
        // An address outside the book, which must be kept as it is and reported.
        old += "div.fs { border-image: url(\"" + outside + "\"); }\n";
        QVERIFY(writeFile(css, old.toUtf8()));

        KidsBook reopened(folder + "/content.opf");
        // The report comes after the constructor returns, so a spy made now still catches it by
        // waiting.
        QSignalSpy console(&reopened, &FixedLayoutBook::emitConsoleMessage);
        KidsBookPage* read = page(reopened, 0);
        QVERIFY(QFileInfo::exists(read->getImagePath(LEFT_PAGE)));
        QVERIFY2(read->getCreatedStyleSheet().contains("url(scaled-images/art.png)"),
            qPrintable(read->getCreatedStyleSheet()));
        // Mending addresses on opening makes the page dirty so that the mended sheet is written on
        // the next save.
        QVERIFY(read->isDirty());
        QVERIFY(console.wait(5000));
        QCOMPARE(console.count(), 1);
        QVERIFY2(console.first().first().toString().contains(outside),
            qPrintable(console.first().first().toString()));

        // An address the page is given later is mended when the page is written.
        read->setCreatedStyleSheet(read->getCreatedStyleSheet() + "p { background: url("
            + QUrl::fromLocalFile(folder + "/images/p.png").toString() + "); }");
        QVERIFY(reopened.save());
        const QString saved = QFileUtils::getContents(css);
        QVERIFY2(saved.contains("url(scaled-images/art.png)"), qPrintable(saved));
        // A file URL to the book's images folder is written relative to the html folder, giving
        // ../images/p.png.
        QVERIFY2(saved.contains("url(../images/p.png)"), qPrintable(saved));
        QVERIFY2(saved.contains("url(\"" + outside + "\")"), qPrintable(saved));
        QVERIFY2(!saved.contains("file://" + folder), qPrintable(saved));
        // The count stays at one after saving: the outside address is not reported again when the
        // page is written.
        QTRY_COMPARE(console.count(), 1);
    }
};

STORIOLA_TEST(KidsBookTest)

#include "tst_kidsbook.moc"
