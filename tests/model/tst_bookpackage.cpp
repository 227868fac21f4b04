/*
 * Checks how fixed-layout book packages are read and saved. Each slot writes an OPF package, and
 * sometimes pages, images or a table of contents, into a fresh folder under m_dir. It then opens
 * the folder as a TestBook or through BookFactory and compares what comes back: the metadata, the
 * pages built from the spine, the console messages queued for the opener, and the files and
 * manifest items a save leaves on disk. The helpers in the anonymous namespace build OPF fragments
 * and read saved packages back, and writePackage joins the fragments into content.opf.
 */
#include "BookFixture.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "foundation/QFileUtils.h"
#include "model/BookFactory.h"
#include "model/ImageElement.h"
#include "model/LargeBooks.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

#include <sys/stat.h>

using namespace Velbin;
using namespace BookFixture;

namespace {

QString meta(const QString& name, const QString& content)
{
    // Arguments go in unescaped, so names and values must not contain double quotes;
    // meta("book-type", "comic") gives <meta name="book-type" content="comic"/>.
    return QStringLiteral("<meta name=\"%1\" content=\"%2\"/>").arg(name, content);
}

QString item(const QString& id, const QString& href)
{
    // The media type is always XHTML; the items for the NCX and the log are written by hand
    // because they need other types.
    return QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"application/xhtml+xml\"/>")
        .arg(id, href);
}

QString itemref(const QString& id, const QString& properties = QString())
{
    // An empty properties string leaves the attribute out entirely rather than writing
    // properties="".
    return properties.isEmpty()
        ? QStringLiteral("<itemref idref=\"%1\"/>").arg(id)
        : QStringLiteral("<itemref idref=\"%1\" properties=\"%2\"/>").arg(id, properties);
}

// Shared metadata fragments that most packages below are built from; COMIC and RESOLUTION are
// built by meta() during static initialisation.
const QString TITLE = QStringLiteral("<dc:title>Moon</dc:title>");
const QString COMIC = meta("book-type", "comic");
const QString RESOLUTION = meta("original-resolution", "1200x1920");

// Every file below a folder with a digest of its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden and Subdirectories make dot files and nested folders count, so comparing two
    // snapshots of one folder catches any added, removed or rewritten file.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keyed by path with a SHA-1 of the content, so a rewrite with identical bytes compares
        // equal while any byte change does not.
        files[path] = QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha1);
    }
    return files;
}

// Returns the name attribute of each meta element in document order, which borderEntriesComeLast
// relies on; a package that fails to parse yields an empty list.
QStringList metaNames(const QString& opfPath)
{
    QDomDocument document;
    document.setContent(readFile(opfPath));
    QStringList names;
    const QDomNodeList metas = document.elementsByTagName("meta");
    for (int i = 0; i < metas.count(); ++i)
        names << metas.item(i).toElement().attribute("name");
    return names;
}

} // namespace

// Every slot works in its own fresh folder under m_dir, so the tests do not see one another's
// files.
class BookPackageTest : public QObject
{
    Q_OBJECT

private:
    // Root of all test folders; being a QTemporaryDir member, it is removed with the test object.
    QTemporaryDir m_dir;
    // Used to make image and outside-folder names unique; only
    // hrefsOutsideTheBookChangeNothingThere advances it here.
    int m_case = 0;

    QString writePackage(const QString& folder, const QString& metadata,
        const QString& manifest = QString(), const QString& spine = QString())
    {
        // Always content.opf in the given folder, and the path is returned so callers can open it
        // directly.
        const QString path = folder + "/content.opf";
        writeFile(path, opfPackage(metadata, manifest, spine));
        return path;
    }

    // A saved page of the test kind, with the given head and body.
    static QByteArray pageMarkup(const QString& head, const QString& body = QString())
    {
        // The generator meta carries getCreatorWithVersion(), the same value the saved book
        // reports as its source in saveAndReopenKeepsTheBook.
        return QStringLiteral("<html><head>%1<meta name=\"generator\" content=\"%2\"/></head>"
                              "<body>%3</body></html>")
            .arg(head, BookMetadata::getCreatorWithVersion(), body)
            .toUtf8();
    }

private slots:
    // The expected sizes show the fallback of 1200x1920: "800x" keeps the width and warns, giving
    // 800x1920; "1000" with no cross is used for both sides, giving 1000x1000 with no warning; a
    // capital X is rejected entirely and warns.
    void resolution_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("warned");
        QTest::newRow("both") << meta("original-resolution", "800x600") << QSize(800, 600) << false;
        QTest::newRow("no height")
            << meta("original-resolution", "800x") << QSize(800, 1920) << true;
        QTest::newRow("no cross") << meta("original-resolution", "1000") << QSize(1000, 1000)
                                  << false;
        QTest::newRow("capital cross")
            << meta("original-resolution", "800X600") << QSize(1200, 1920) << true;
        QTest::newRow("missing") << QString() << QSize(1200, 1920) << true;
    }

    void resolution()
    {
        QFETCH(QString, entry);
        QFETCH(QSize, size);
        QFETCH(bool, warned);
        // For the "missing" row entry is empty, so the package has no original-resolution meta at
        // all.
        const QString opf = writePackage(freshFolder(m_dir), TITLE + COMIC + entry);
        TestBook book(opf);
        const BookMetadata record = book.getBookMetadata();
        QCOMPARE(QSize(record.originalWidth, record.originalHeight), size);
        // The message waits until the opener has had the chance to connect.
        QSignalSpy console(&book, &FixedLayoutBook::emitConsoleMessage);
        // A count of zero proves the warning is not emitted synchronously inside the constructor,
        // where no one could be connected yet.
        QCOMPARE(console.count(), 0);
        // The connection posts the call that hands the messages over.
        QCoreApplication::processEvents();
        const QStringList expected = warned
            ? QStringList { QStringLiteral("WARNING: Invalid Original Resolution") }
            : QStringList();
        QStringList received;
        // Each recorded emission is a list of arguments; the message text is the first.
        for (const QList<QVariant>& arguments : console)
            received << arguments.at(0).toString();
        QCOMPARE(received, expected);
    }

    // Opened on a thread of its own and handed to this one, as the opener does.
    void bookMovesWithEverythingItOwns()
    {
        const QString folder = freshFolder(m_dir);
        QVERIFY(writeFile(folder + "/html/a.html", pageMarkup(QString())));
        const QString opf
            = writePackage(folder, TITLE + COMIC + meta("wq-layout-type", "doublepagespread"),
                item("a", "html/a.html"), itemref("a"));
        // Written on the opener thread and read here only after wait() returns, so the pointer is
        // complete when it is read.
        TestBook* opened = nullptr;
        QThread* main = QThread::currentThread();
        std::unique_ptr<QThread> opener(QThread::create([&opened, opf, main] {
            opened = new TestBook(opf);
            // The book is created on the opener thread and must push itself to the main thread
            // from there, since moveToThread only works from the object's current thread.
            opened->moveToThread(main);
        }));
        opener->start();
        QVERIFY(opener->wait(20000));
        // Ownership passes to this thread once the opener has finished; the opener itself is
        // deleted when the QThread unique_ptr goes out of scope.
        std::unique_ptr<TestBook> book(opened);
        QCOMPARE(book->thread(), main);
        // The OPF document, the page layout and both sides of the spread must have followed the
        // book; if any stayed behind, it would belong to a finished thread.
        QCOMPARE(book->getOpfDocument()->thread(), main);
        Layout* layout = book->getPage(0)->getLayout();
        QCOMPARE(layout->thread(), main);
        QCOMPARE(layout->element(LEFT_PAGE)->thread(), main);
        QCOMPARE(layout->element(RIGHT_PAGE)->thread(), main);
        // The package has no original-resolution entry, so exactly one warning is expected.
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        // QTRY_COMPARE spins the event loop until the message posted after the move is delivered
        // on the main thread.
        QTRY_COMPARE(console.count(), 1);
        QCOMPARE(
            console.at(0).at(0).toString(), QStringLiteral("WARNING: Invalid Original Resolution"));
    }

    void ownEntries_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("hd");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("side");
        // With no entries the defaults are black, width 3, no HD images, and layout type and start
        // side 0.
        QTest::newRow("missing") << QString() << QColor("#000000") << 3 << false << 0 << 0;
        // The five entries map to layout type 2 for doublepagespread and start side 1 for
        // start-right, as compared through int casts below.
        QTest::newRow("given") << meta("wq-border-color", "#12ab34") + meta("wq-border-width", "7")
                + meta("wq-hd-images", "true") + meta("wq-layout-type", "doublepagespread")
                + meta("wq-start-side", "start-right")
                               << QColor("#12ab34") << 7 << true << 2 << 1;
        // Values the reader does not accept do not fall back to the defaults: "3px" gives width 0
        // instead of 3, and the upper-case "TRUE" counts as false.
        QTest::newRow("odd values") << meta("wq-border-width", "3px") + meta("wq-hd-images", "TRUE")
                                    << QColor("#000000") << 0 << false << 0 << 0;
    }

    void ownEntries()
    {
        QFETCH(QString, entries);
        QFETCH(QColor, color);
        QFETCH(int, width);
        QFETCH(bool, hd);
        QFETCH(int, layout);
        QFETCH(int, side);
        // The path returned by writePackage goes straight into the constructor; no page files are
        // needed for these metadata checks.
        TestBook book(writePackage(freshFolder(m_dir), TITLE + COMIC + entries));
        const BookMetadata record = book.getBookMetadata();
        QCOMPARE(record.borderColor, color);
        QCOMPARE(record.borderWidth, width);
        QCOMPARE(record.hdImages, hd);
        QCOMPARE(int(record.layoutType), layout);
        QCOMPARE(int(record.startSide), side);
    }

    void missingPageInTheMiddle()
    {
        const QString folder = freshFolder(m_dir);
        QVERIFY(writeFile(folder + "/html/a.html", pageMarkup(QString())));
        QVERIFY(writeFile(folder + "/html/c.html", pageMarkup(QString())));
        // Spine a, b, c where b.html is never written, with a spread property on a and a
        // blank-layout property on c.
        const QString opf = writePackage(folder, TITLE + COMIC + RESOLUTION,
            item("a", "html/a.html") + item("b", "html/b.html") + item("c", "html/c.html"),
            itemref("a", "page-spread-left") + itemref("b") + itemref("c", "layout-blank"));
        // Created before the book so that the parsing messages of its constructor are captured.
        LogCapture log;
        TestBook book(opf);
        // The missing page is dropped, but the log shows that all three spine positions, 0 to 2,
        // were visited.
        QCOMPARE(book.getPageCount(), 2);
        for (int i = 0; i < 3; ++i)
            QVERIFY(log.contains("DEBUG", QStringLiteral("Parsing page %1").arg(i)));
        QCOMPARE(book.getPage(0)->getHTMLPath(), folder + "/html/a.html");
        QCOMPARE(book.getPage(0)->pageProperties, int(PAGE_SPREAD_LEFT));
        // The second page is c: it keeps its own spine properties and is named after its spine
        // position, Page-3, not after its index 1.
        QCOMPARE(book.getPage(1)->pageProperties, int(LAYOUT_BLANK));
        QCOMPARE(book.getPage(1)->getName(), QStringLiteral("Page-3"));
        QCOMPARE(book.getPage(1)->getLayout()->getScalingState(LEFT_PAGE), 2);
        // The next title number follows the highest spine position, 3, so it is 4 rather than 3.
        QCOMPARE(book.nextTitleNumber(), QStringLiteral("4"));
        // The missing file is queued as one console message carrying its full path.
        QCOMPARE(book.takePendingConsoleMessages(),
            QStringList { "File Not Found: " + folder + "/html/b.html" });
    }

    void anUnreadTableOfContentsIsToldAndKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // Each row pairs a way of making toc.html unreadable with the text its console message
        // must contain.
        QTest::newRow("a folder") << "folder"
                                  << "it is not a regular file";
        QTest::newRow("a named pipe") << "pipe"
                                      << "it is not a regular file";
        QTest::newRow("larger than a page may be") << "large"
                                                   << "it is too large";
        QTest::newRow("nested too deep") << "deep"
                                         << "nested too deep";
    }

    // A children's book whose table-of-contents page the program does not read: the author
    // is told as the book opens, and the page keeps its place in the package through the
    // save (its file, its guide reference, its manifest item, its place first in the page
    // order).
    void anUnreadTableOfContentsIsToldAndKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Starts from a saved book and then adds the table-of-contents page to its package by
        // editing the text.
        const QString opf = LargeBooks::savedBook(freshFolder(m_dir));
        QVERIFY(!opf.isEmpty());
        const QString toc = QFileInfo(opf).dir().filePath("toc.html");
        // Folder and pipe are not regular files; "large" is a sparse file one byte over
        // PAGE_BYTES; "deep" nests eight levels past MARKUP_DEPTH.
        if (kind == "folder")
            QVERIFY(QDir().mkpath(toc));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(toc).constData(), 0600), 0);
        else if (kind == "large")
            QVERIFY(writeSparseFile(toc, "<html><body>", FileLimits::PAGE_BYTES + 1));
        else
            QVERIFY(writeFile(toc,
                "<html><body>" + QByteArray("<div>").repeated(FileLimits::MARKUP_DEPTH + 8)
                    + "</body></html>"));
        // Only the large and deep cases leave a regular file whose bytes can be compared after the
        // save.
        const bool regular = QFileInfo(toc).isFile();
        const QByteArray kept = regular ? readFile(toc) : QByteArray();
        // Adds a manifest item, puts an itemref for toc ahead of the first existing one so it
        // leads the page order, and adds a guide reference before the closing package tag.
        QString package = QString::fromUtf8(readFile(opf));
        package.replace("</manifest>",
            "<item id=\"toc\" href=\"toc.html\" media-type=\"application/xhtml+xml\"/>"
            "</manifest>");
        package.insert(package.indexOf("<itemref"), "<itemref idref=\"toc\" linear=\"yes\"/>");
        package.replace("</package>",
            "<guide><reference type=\"toc\" title=\"Contents\" href=\"toc.html\"/></guide>"
            "</package>");
        QVERIFY(writeFile(opf, package.toUtf8()));

        std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->getBook(opf));
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), 2);
        // Other messages may be queued, so only those naming toc.html are checked: there must be
        // exactly one, and it must carry the row's reason.
        const QStringList told = book->takePendingConsoleMessages().filter("toc.html");
        QVERIFY2(told.size() == 1 && told.first().contains(reason), qPrintable(told.join('\n')));
        // Marking the book dirty makes the save write the package again, so the checks below test
        // what a save keeps rather than the hand-edited file.
        book->setBookDirty();
        QVERIFY2(book->save(), qPrintable(book->saveError()));
        // Closes the book before the package is read back.
        book.reset();
        QDomDocument saved;
        QVERIFY(saved.setContent(readFile(opf)));
        const QDomElement reference = saved.elementsByTagName("reference").item(0).toElement();
        QCOMPARE(reference.attribute("href"), QStringLiteral("toc.html"));
        QStringList hrefs;
        const QDomNodeList items = saved.elementsByTagName("item");
        for (int i = 0; i < items.size(); ++i)
            hrefs << items.item(i).toElement().attribute("href");
        QVERIFY2(hrefs.contains("toc.html"), qPrintable(hrefs.join(' ')));
        QCOMPARE(saved.elementsByTagName("itemref").item(0).toElement().attribute("idref"),
            QStringLiteral("toc"));
        // The save must not have replaced, removed or rewritten the unread entry: a folder stays a
        // folder, a pipe stays a non-file, and file bytes are unchanged.
        QCOMPARE(QFileInfo(toc).isFile(), regular);
        QCOMPARE(QFileInfo(toc).isDir(), kind == "folder");
        if (regular)
            QCOMPARE(readFile(toc), kept);
    }

    void everySideOfASavedSpreadIsDone()
    {
        const QString folder = freshFolder(m_dir);
        QVERIFY(writeFile(folder + "/html/a.html", pageMarkup(QString())));
        const QString opf
            = writePackage(folder, TITLE + COMIC + meta("wq-layout-type", "doublepagespread"),
                item("a", "html/a.html"), itemref("a"));
        // A saved page that was never scaled in this run still reports both spread sides with
        // scaling state 2.
        TestBook book(opf);
        Layout* layout = book.getPage(0)->getLayout();
        QCOMPARE(layout->sideCount(), 2);
        QCOMPARE(layout->getScalingState(LEFT_PAGE), 2);
        QCOMPARE(layout->getScalingState(RIGHT_PAGE), 2);
    }

    void childrensTitlesIgnoreTheNavigation()
    {
        const QString folder = freshFolder(m_dir);
        QVERIFY(writeFile(folder + "/html/a.html", pageMarkup(QString())));
        // The NCX labels the first page "Cover"; the children's and comic books below share this
        // NCX, manifest and spine.
        QVERIFY(writeFile(folder + "/toc.ncx",
            "<ncx><head/><navMap><navPoint id=\"toc-1\" playOrder=\"1\"><navLabel><text>Cover"
            "</text></navLabel><content src=\"html/a.html\"/></navPoint></navMap></ncx>"));
        const QString spine = itemref("a");
        const QString manifest = item("a", "html/a.html")
            + "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>";
        // The last argument passes the toc attribute that names the ncx manifest item.
        writeFile(folder + "/content.opf",
            opfPackage(
                TITLE + meta("book-type", "children"), manifest, spine, QString(), "toc=\"ncx\""));
        TestBook childrens(folder + "/content.opf");
        // A children's book ignores the navigation label and names the page by position, Page-1.
        QCOMPARE(childrens.getPage(0)->getName(), QStringLiteral("Page-1"));
        writeFile(folder + "/content.opf",
            opfPackage(TITLE + COMIC, manifest, spine, QString(), "toc=\"ncx\""));
        TestBook comic(folder + "/content.opf");
        // The same package as a comic takes the page name from the NCX label.
        QCOMPARE(comic.getPage(0)->getName(), QStringLiteral("Cover"));
    }

    void newBookStartsFromAnExistingPackage()
    {
        const QString folder = freshFolder(m_dir);
        // A package already exists in the folder when a new book is created there from metadata().
        writePackage(folder,
            "<dc:title>Old</dc:title>" + meta("generator", "Other") + meta("region-mag", "false"));
        // Creating a new book in the folder keeps the existing title but replaces generator and
        // region-mag and adds book-type comic from the given metadata.
        TestBook book(folder, metadata());
        const OPFDocument* opf = book.getOpfDocument();
        QCOMPARE(opf->getMetadata("dc:title", false), QStringLiteral("Old"));
        QCOMPARE(opf->getMetadata("generator", true), QStringLiteral("Panelora-1.0"));
        QCOMPARE(opf->getMetadata("region-mag", true), QStringLiteral("true"));
        QCOMPARE(opf->getMetadata("book-type", true), QStringLiteral("comic"));
    }

    void saveAndReopenKeepsTheBook()
    {
        const QString folder = freshFolder(m_dir);
        // Every field is set away from its default, so a value lost on save or reopen shows up as
        // a mismatch.
        BookMetadata record = metadata(COMIC_BOOK);
        record.title = "Moon";
        record.author = "A. Author";
        record.publisher = "Pub";
        record.language = "de";
        record.originalWidth = 1600;
        record.originalHeight = 1000;
        record.orientation = ORIENTATION_LANDSCAPE;
        record.writingMode = WRITINGMODE_VERTICAL_RL;
        record.layoutType = BOOKLAYOUT_DOUBLEPAGESPREAD;
        record.startSide = STARTSIDE_RIGHT;
        record.borderColor = QColor("#12ab34");
        record.borderWidth = 5;
        record.hdImages = true;
        QVERIFY(writeImage(folder + "/cover-image.png", plainImage(QSize(400, 600))));
        record.cover = CoverImage("cover-image", folder + "/cover-image.png");
        QVERIFY(writeFile(folder + "/contents.html", "<html><body>toc</body></html>"));
        record.tocPath = "contents.html";
        record.folderPath = folder;
        QStringList names;
        // Page properties per page, including a combined mask on the third, to check that bit
        // combinations survive the round trip.
        QList<int> properties { 0, PAGE_SPREAD_LEFT, PAGE_SPREAD_RIGHT | LAYOUT_BLANK };
        {
            // The block scope destroys the book after saving, so the reopen below reads only what
            // is on disk.
            auto book = std::make_unique<TestBook>(folder, record);
            book->setBookMetadata(record);
            for (int i = 0; i < 3; ++i) {
                // Source images live outside the book folder; their names include m_case and the
                // page index.
                const QString image
                    = m_dir.filePath(QStringLiteral("art%1-%2.png").arg(m_case).arg(i));
                QVERIFY(writeImage(image, plainImage(QSize(800, 1000))));
                Page* page = book->insertImagePage(COMIC_BOOK, i);
                QVERIFY(page);
                page->updateImagePath(image, QString(), QRect());
                page->pageProperties = properties.at(i);
                page->setCreatedStyleSheet(QStringLiteral("div.fs { width: %1px; }").arg(i));
                names << page->getName();
            }
            // Rebuilds the NCX from the book's pages before the save.
            book->restoreNcxFromBook(true);
            QVERIFY(book->save());
            // A successful save clears the dirty flag.
            QVERIFY(!book->isBookDirty());
        }
        TestBook reopened(folder + "/content.opf");
        const BookMetadata read = reopened.getBookMetadata();
        QCOMPARE(read.title, record.title);
        QCOMPARE(read.author, record.author);
        QCOMPARE(read.publisher, record.publisher);
        QCOMPARE(read.language, record.language);
        // The source is rewritten to the creator with version on save, whatever the record held.
        QCOMPARE(read.source, BookMetadata::getCreatorWithVersion());
        QCOMPARE(read.originalWidth, 1600);
        QCOMPARE(read.originalHeight, 1000);
        QCOMPARE(read.orientation, record.orientation);
        QCOMPARE(read.writingMode, record.writingMode);
        QCOMPARE(read.layoutType, record.layoutType);
        QCOMPARE(read.startSide, record.startSide);
        QCOMPARE(read.borderColor, record.borderColor);
        QCOMPARE(read.borderWidth, record.borderWidth);
        QCOMPARE(read.hdImages, true);
        QCOMPARE(read.cover.getCoverItemId(), QStringLiteral("cover-image"));
        // The cover path is stored relative to the book folder even though the record was given an
        // absolute path.
        QCOMPARE(read.cover.getCoverPath(), QStringLiteral("cover-image.png"));
        QCOMPARE(read.tocPath, QStringLiteral("contents.html"));
        QCOMPARE(read.folderPath, folder);
        QVERIFY(reopened.takePendingConsoleMessages().isEmpty());

        QCOMPARE(reopened.getPageCount(), 3);
        for (int i = 0; i < 3; ++i) {
            Page* page = reopened.getPage(i);
            // Pages are saved as html/Page-N.html by index, while their names come from insertion
            // and are compared separately.
            QCOMPARE(page->getHTMLPath(), folder + QStringLiteral("/html/Page-%1.html").arg(i));
            QCOMPARE(page->getName(), names.at(i));
            QCOMPARE(page->pageProperties, properties.at(i));
            // The page is parsed before its image path, stylesheet and creator mark are read back.
            page->parsePage();
            QVERIFY(page->createdByPanelora());
            // The source image is copied into html/scaled-images and keeps its file name.
            QCOMPARE(page->getImagePath(),
                folder + QStringLiteral("/html/scaled-images/art%1-%2.png").arg(m_case).arg(i));
            QCOMPARE(
                page->getCreatedStyleSheet(), QStringLiteral("div.fs { width: %1px; }").arg(i));
        }
    }

    void savingAgainAddsNoSecondLogItem()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        // Two successive saves; the log item and the source element must each appear once in both
        // packages.
        QVERIFY(book.save());
        const QByteArray first = readFile(folder + "/content.opf");
        QVERIFY(book.save());
        const QByteArray second = readFile(folder + "/content.opf");
        QCOMPARE(second.count("wq-book-log"), 1);
        QCOMPARE(second.count("<dc:source>"), 1);
        QVERIFY(second.contains(BookMetadata::getCreatorWithVersion().toUtf8() + "</dc:source>"));
        QCOMPARE(first.count("wq-book-log"), 1);
    }

    // Every file a saved page uses is listed in the package, and only while it exists.
    void pageFilesAreInTheManifest()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        // The stylesheet refers to the background through a percent-encoded space, while the file
        // on disk has a real space.
        book.writeTemplateStyleSheet(
            "div.fs { background: url(scaled-images/back%20ground.png); }");
        QVERIFY(
            writeImage(folder + "/html/scaled-images/back ground.png", plainImage(QSize(8, 8))));
        const QString image = m_dir.filePath(QStringLiteral("art%1.png").arg(m_case));
        QVERIFY(writeImage(image, plainImage(QSize(800, 1000))));
        Page* page = book.insertImagePage(COMIC_BOOK, 0);
        page->updateImagePath(image, QString(), QRect());
        page->setCreatedStyleSheet(QStringLiteral("div.fs { width: 1px; }"));
        QVERIFY(book.save());

        // Reads the package again on each call; hrefs are map keys, so duplicate items would
        // collapse into one.
        const auto manifest = [&] {
            QMap<QString, QString> items;
            QDomDocument document;
            document.setContent(readFile(folder + "/content.opf"));
            const QDomNodeList list = document.elementsByTagName("item");
            for (int i = 0; i < list.count(); ++i) {
                const QDomElement item = list.item(i).toElement();
                items.insert(item.attribute("href"), item.attribute("media-type"));
            }
            return items;
        };
        QMap<QString, QString> items = manifest();
        QCOMPARE(items.value("html/mrvk-wq-style-template.css"), QStringLiteral("text/css"));
        QCOMPARE(items.value("html/mrvk-wq-style-Page-0.css"), QStringLiteral("text/css"));
        QCOMPARE(items.value(QStringLiteral("html/scaled-images/art%1.png").arg(m_case)),
            QStringLiteral("image/png"));
        // The manifest lists the background by its decoded file name, not by the encoded address
        // used in the stylesheet.
        QCOMPARE(items.value("html/scaled-images/back ground.png"), QStringLiteral("image/png"));

        // An item that an older package lists by the file's plain path stays while the file
        // is there, even when the path read as an address names another.
        QVERIFY(writeImage(folder + "/html/scaled-images/old%41.png", plainImage(QSize(8, 8))));
        // The item is added by its literal path, which must be kept as written because the file
        // exists under that name.
        book.getOpfDocument()->addManifestItem(
            "html/scaled-images/old%41.png", "old", "image/png", false);

        // Both files are deleted behind the book's back; only the page stylesheet is written again
        // on the next save.
        QVERIFY(QFile::remove(folder + "/html/mrvk-wq-style-Page-0.css"));
        QVERIFY(QFile::remove(folder + "/html/scaled-images/back ground.png"));
        // Marking the page dirty makes the save write it again, along with its stylesheet.
        page->markAsDirty();
        QVERIFY(book.save());
        items = manifest();
        QVERIFY(items.contains("html/scaled-images/old%41.png"));
        // The background file is gone, so its item is dropped on save.
        QVERIFY(!items.contains("html/scaled-images/back ground.png"));
        QVERIFY(items.contains("html/mrvk-wq-style-template.css"));
        // The page stylesheet is written again with the page, and listed again.
        QVERIFY(items.contains("html/mrvk-wq-style-Page-0.css"));
    }

    void borderEntriesComeLast()
    {
        const QString folder = freshFolder(m_dir);
        BookMetadata record = metadata(COMIC_BOOK);
        record.borderColor = QColor(Qt::white);
        // A white border colour is set so that it can be found lower-cased as #ffffff in the saved
        // text.
        TestBook comic(folder, record);
        QVERIFY(comic.save());
        const QStringList names = metaNames(folder + "/content.opf");
        // The two border entries must be the last two meta elements in document order.
        QCOMPARE(
            names.mid(names.size() - 2), (QStringList { "wq-border-color", "wq-border-width" }));
        QVERIFY(readFile(folder + "/content.opf").contains("content=\"#ffffff\""));

        const QString childrensFolder = freshFolder(m_dir);
        TestBook childrens(childrensFolder, metadata(KIDS_BOOK));
        QVERIFY(childrens.save());
        // A children's book writes no border colour entry at all.
        QVERIFY(!metaNames(childrensFolder + "/content.opf").contains("wq-border-color"));
    }

    void hrefsOutsideTheBookChangeNothingThere()
    {
        // A folder beside the book folders, named uniquely by advancing m_case.
        const QString outside = m_dir.filePath(QStringLiteral("outside%1").arg(++m_case));
        QVERIFY(writeFile(outside + "/evil.html", pageMarkup(QString())));
        QVERIFY(writeFile(outside + "/evil.css", "outside stylesheet"));
        QVERIFY(writeImage(outside + "/picture.png", plainImage(QSize(2400, 1000))));
        const QString folder = freshFolder(m_dir);
        // The page lives in html/, so ../../ climbs out of the book folder into m_dir and then
        // into the outside folder, for both the stylesheet and the image.
        QVERIFY(writeFile(folder + "/html/Page-0.html",
            pageMarkup("<link rel=\"stylesheet\" type=\"text/css\" href=\"../../"
                    + QFileInfo(outside).fileName()
                    + "/evil.css\" "
                      "data-app-mrvk-wq-created-style=\"data-app-mrvk-wq-template-style\"/>",
                "<img src=\"../../" + QFileInfo(outside).fileName() + "/picture.png\"/>")));
        const QString up = "../" + QFileInfo(outside).fileName();
        // The spine's first page, the log item and the NCX all point outside the book folder.
        const QString manifest = item("evil", up + "/evil.html") + item("p0", "html/Page-0.html")
            + "<item id=\"wq-book-log\" href=\"" + up
            + "/book.log\" media-type=\"marvok/data-log\"/>" + "<item id=\"ncx\" href=\"" + up
            + "/toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>";
        writeFile(folder + "/content.opf",
            opfPackage(TITLE + COMIC + RESOLUTION, manifest, itemref("evil") + itemref("p0"),
                QString(), "toc=\"ncx\""));
        // Taken before the book opens, so anything the book later writes or deletes there is
        // caught.
        const auto before = snapshot(outside);

        TestBook book(folder + "/content.opf");
        // The page outside keeps its place in the book, unread.
        QCOMPARE(book.getPageCount(), 2);
        QVERIFY(book.getPage(0)->unreadReason().contains("outside the book folder"));
        const QStringList messages = book.takePendingConsoleMessages();
        // Only the outside page is reported, even though the log and NCX items also point outside.
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains("outside the book folder"));
        Page* page = book.getPage(1);
        page->parsePage();
        page->setCreatedStyleSheet("p { }");
        // The page is scaled and given a stylesheet, so the save has outputs to write.
        page->getLayout()->startScaling(LEFT_PAGE);
        QVERIFY(QTest::qWaitFor([page] { return page->isScaled(); }, 20000));
        book.writeTemplateStyleSheet("written by the book");
        // The font path is the outside stylesheet, so copying or touching it would change the
        // snapshot.
        book.addEmbeddedFont(outside + "/evil.css");
        QVERIFY(book.save());
        QCOMPARE(snapshot(outside), before);
        const QString package = QString::fromUtf8(readFile(folder + "/content.opf"));
        // The outside page keeps its href and its place before p0 in the spine.
        QVERIFY(package.contains("href=\"" + up + "/evil.html\""));
        QVERIFY(package.indexOf("idref=\"evil\"") < package.indexOf("idref=\"p0\""));
        // The log and the NCX are written inside the book folder instead of at the outside hrefs.
        QVERIFY(QFileInfo::exists(folder + "/misc/wq_book.log"));
        QVERIFY(QFileInfo::exists(folder + "/toc.ncx"));
        QVERIFY(QFileInfo::exists(folder + "/html/mrvk-wq-style-Page-0.css"));
        QCOMPARE(book.getTemplateCSSPath(), folder + "/html/mrvk-wq-style-template.css");
    }

    void failedWriteLeavesTheBookDirty()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        QVERIFY(writeImage(m_dir.filePath("any.png"), plainImage(QSize(500, 700))));
        Page* page = book.insertImagePage(COMIC_BOOK, 0);
        page->updateImagePath(m_dir.filePath("any.png"), QString(), QRect());
        // Scaling has finished before the folder is replaced, so the save below still has a page
        // to write.
        QVERIFY(QTest::qWaitFor([page] { return page->isScaled(); }, 20000));
        // The folder of the pages turns into a file: nothing can be written below it.
        QVERIFY(QDir(folder + "/html").removeRecursively());
        // A plain file at html makes every path below it unwritable.
        QVERIFY(writeFile(folder + "/html", "a file"));
        QSignalSpy console(&book, &FixedLayoutBook::emitConsoleMessage);
        // The failed save keeps the book dirty and reports at least one console message.
        QVERIFY(!book.save());
        QVERIFY(book.isBookDirty());
        QVERIFY(console.count() >= 1);
        // A new book has no package before its first whole save.
        QVERIFY(!QFileInfo::exists(folder + "/content.opf"));
    }

    // A page that could not be written must not be named by the package on disk: the next
    // open would drop it.
    void packageWaitsForEveryPage()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        // The first save creates content.opf and toc.ncx, which are compared below.
        QVERIFY(book.save());
        Page* page = book.insertImagePage(COMIC_BOOK, 0);
        // A folder where the page file belongs: the page alone cannot be written.
        QVERIFY(QDir().mkpath(page->getHTMLPath()));
        const QStringList package { folder + "/content.opf", folder + "/toc.ncx" };
        const QByteArray before = readFile(package.at(0)) + readFile(package.at(1));
        QVERIFY(!book.save());
        QVERIFY(book.isBookDirty());
        // The package and the NCX stay byte for byte as they were, since they would otherwise name
        // a page that was never written.
        QCOMPARE(readFile(package.at(0)) + readFile(package.at(1)), before);
        // Once the obstacle is gone the save succeeds, and reopening finds the page in the
        // package.
        QVERIFY(QDir().rmdir(page->getHTMLPath()));
        QVERIFY(book.save());
        TestBook reopened(book.getOPFFilePath());
        QCOMPARE(reopened.getPageCount(), 1);
    }
};

STORIOLA_TEST(BookPackageTest)

#include "tst_bookpackage.moc"
