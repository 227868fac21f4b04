/*
 * Exercises ComicBook and MangaBook end to end on disk: creating a book in a fresh folder, adding
 * image pages, saving, reopening from the package file and checking what was written. Image
 * scaling runs on ScaleImageThread, so every test that adds pages waits until it is idle before
 * saving, and cleanup repeats that wait after each slot. Helpers read the template stylesheet,
 * build the expected border declaration, give each book file an identity that changes when the
 * file is rewritten, and make metadata with a fixed original size and a red 5-pixel border.
 * Failure cases use SmallDisk to fill a disk or make it read-only, or block one file with a
 * folder.
 */
#include "BookFixture.h"
#include "common/LogCapture.h"
#include "common/SmallDisk.h"
#include "common/TestRegistry.h"
#include "foundation/QFileUtils.h"
#include "layout/Layout.h"
#include "model/ComicBook.h"
#include "model/ComicPage.h"
#include "model/MangaBook.h"
#include "model/MangaPage.h"
#include "model/ScaleImageThread.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"
#include "package/TOCDocument.h"

#include <QDir>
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

// Upper bound in milliseconds for background scaling or a helper thread to finish; qWaitFor keeps
// processing events while it polls.
const int WAIT_MS = 60000;

// Reads the book's template CSS as local 8-bit text with BookFixture's readFile.
QString templateText(const FixedLayoutBook& book)
{
    return QString::fromLocal8Bit(readFile(book.getTemplateCSSPath()));
}

// Builds the border declaration exactly as the template writes it, including two spaces before the
// colour: width "5" with colour "#ff0000" gives border: 5px solid  #ff0000;.
QString borderLine(const QString& width, const QString& color)
{
    return QStringLiteral("border: %1px solid  %2;").arg(width, color);
}

// The identity of every file of the book but its log: a rewritten file gets a new one.
QMap<QString, quint64> inodes(const QString& folder)
{
    // Files that stat cannot read are left out, so a missing file shows up as an absent key.
    QMap<QString, quint64> result;
    for (const QString& path : bookFiles(folder).keys()) {
        struct stat status;
        // A freed inode number is soon given to a new file: the change time tells them apart.
        if (::stat(QFile::encodeName(folder + '/' + path).constData(), &status) == 0)
            result[path] = (quint64(status.st_ino) << 32)
                ^ (quint64(status.st_ctim.tv_sec) * 1000000000ULL
                    + quint64(status.st_ctim.tv_nsec));
    }
    return result;
}

BookMetadata record(BookType type)
{
    // New pages report the fixed 758x1024 original size as their display size, and saved books
    // carry the red 5-pixel border in their template and package.
    BookMetadata result = metadata(type);
    result.originalWidth = 758;
    result.originalHeight = 1024;
    result.borderColor = QColor(255, 0, 0);
    result.borderWidth = 5;
    return result;
}

} // namespace

class ComicAndMangaBookTest : public QObject
{
    Q_OBJECT

private:
    // Shared scratch root: source images go under sources/, and each book goes under a fresh
    // folder from freshFolder.
    QTemporaryDir m_dir;

    QString source(const QString& name) { return m_dir.filePath("sources/" + name); }

    // A page for an image of the size; the image is adopted under its own name.
    Page* addPage(FixedLayoutBook& book, BookType type, const QString& name)
    {
        Page* page = book.insertImagePage(type, book.getPageCount());
        // The page is inserted before its image exists; updateImagePath then takes the written
        // 600x800 file with the "p-" prefix and an empty rect. Callers wait for ScaleImageThread
        // afterwards.
        writeImage(source(name), plainImage(QSize(600, 800)));
        page->updateImagePath(source(name), "p-", QRect());
        return page;
    }

private slots:
    // Runs after every test slot, so no scaling is still running when the next test starts or when
    // the temporary folder is removed.
    void cleanup()
    {
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

    // Both rows run the same steps; they differ only in how the disk refuses writes.
    void failedSaveKeepsEveryFile_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("full disk") << false;
        QTest::newRow("read-only disk") << true;
    }

    // Nothing of the last saved book is lost, and the book log failing on the same disk ends
    // nothing; once there is room the same book saves whole.
    void failedSaveKeepsEveryFile()
    {
        QFETCH(bool, readOnly);
        // Without the rights to mount the small disk, the test is skipped rather than failed.
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP("a small disk needs the administrator's rights");
        const QString folder = disk.path() + "/book";
        // A file open for writing keeps a disk from turning read-only: that book's log is
        // written elsewhere.
        if (readOnly) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QDir().mkpath(m_dir.filePath("logs")));
            QVERIFY(QFile::link(m_dir.filePath("logs"), folder + "/misc"));
        }
        BookMetadata red = record(COMIC_BOOK);
        // The book is held by unique_ptr so it can be destroyed before it is reopened from its
        // package.
        std::unique_ptr<ComicBook> book(new ComicBook(red, folder));
        book->setBookMetadata(red);
        auto* first = qobject_cast<ComicPage*>(addPage(*book, COMIC_BOOK, "one.png"));
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
        // The first save must succeed on the still-empty disk so that before records a complete
        // saved book.
        QVERIFY(book->save());
        // A changed page, a new page and a new border for the template.
        first->setRegions({ ComicRegion(10, 20, 30, 40) });
        first->setEditedHTML(first->generateHTMLFromRegions());
        addPage(*book, COMIC_BOOK, "two.png");
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
        red.borderWidth = 9;
        book->setBookMetadata(red);
        // Bytes of every book file with three changes pending: an edited page, a new page and a
        // new border. Each failed save must leave exactly these.
        const QMap<QString, QByteArray> before = bookFiles(folder);
        QVERIFY(readOnly ? disk.setReadOnly(true) : disk.fill());

        // The console messages are the only outward sign of the failure besides the return value.
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        QVERIFY(!book->save());
        QVERIFY(book->isBookDirty());
        QVERIFY(!console.isEmpty());
        QCOMPARE(bookFiles(folder), before);
        // A second failing save must not damage the files either.
        QVERIFY(!book->save());
        QCOMPARE(bookFiles(folder), before);

        // Restores room: removing /filler undoes fill(), and a writable disk undoes setReadOnly.
        QVERIFY(readOnly ? disk.setReadOnly(false) : QFile::remove(disk.path() + "/filler"));
        QVERIFY(book->save());
        QVERIFY(!book->isBookDirty());
        const QString opfPath = book->getOPFFilePath();
        book.reset();
        // Reopening from the package shows the save is complete: two pages, one pane on the edited
        // page and the new border width 9 in the template.
        ComicBook reopened(opfPath);
        QCOMPARE(reopened.getPageCount(), 2);
        QCOMPARE(qobject_cast<ComicPage*>(reopened.getPage(0))->paneCount(), 1);
        QVERIFY(templateText(reopened).contains(borderLine("9", "#ff0000")));
    }

    void unwritableTemplateKeepsTheBookDirty()
    {
        // The first save must succeed so the template exists and can then be replaced by a folder.
        ComicBook book(record(COMIC_BOOK), freshFolder(m_dir));
        QVERIFY(book.save());
        // A folder where the template belongs: only the template cannot be written.
        QVERIFY(QFile::remove(book.getTemplateCSSPath()));
        QVERIFY(QDir().mkpath(book.getTemplateCSSPath()));
        QSignalSpy console(&book, &FixedLayoutBook::emitConsoleMessage);
        QVERIFY(!book.save());
        QVERIFY(book.isBookDirty());
        // The template failure is reported with exactly one console message.
        QCOMPARE(console.count(), 1);
        // Removing the blocking folder lets the same pending changes save.
        QVERIFY(QDir().rmdir(book.getTemplateCSSPath()));
        QVERIFY(book.save());
        QVERIFY(!book.isBookDirty());
    }

    // A save rewrites only what changed: the pages and stylesheets of an unchanged book, and
    // the other pages of a book that lost one, stay the very files they were.
    void saveRewritesOnlyWhatChanged()
    {
        const QString folder = freshFolder(m_dir);
        ComicBook book(record(COMIC_BOOK), folder);
        book.setBookMetadata(record(COMIC_BOOK));
        addPage(book, COMIC_BOOK, "one.png");
        Page* second = addPage(book, COMIC_BOOK, "two.png");
        addPage(book, COMIC_BOOK, "three.png");
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
        QVERIFY(book.save());
        // Identities after the first save; more than ten files means the check covers more than
        // the package alone.
        const QMap<QString, quint64> saved = inodes(folder);
        QVERIFY(saved.size() > 10);
        // Lists the files whose identity differs from the one after the first save. A file that is
        // new since then compares against 0 and counts; a file that is gone is not listed.
        const auto rewritten = [&saved, &folder] {
            QStringList names;
            const QMap<QString, quint64> now = inodes(folder);
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                if (it.value() != saved.value(it.key()))
                    names << it.key();
            }
            return names;
        };
        // The package carries the save's time stamp: within the same second it is unchanged too.
        QVERIFY(book.save());
        const QStringList unchanged = rewritten();
        QVERIFY2(unchanged.isEmpty() || unchanged == QStringList { "content.opf" },
            qPrintable(unchanged.join(' ')));
        // The HTML path is taken before deletePage, which removes the page file from disk, as the
        // next check shows.
        const QString deleted = second->getHTMLPath();
        book.deletePage(second, true);
        QVERIFY(!QFileInfo::exists(deleted));
        // After the middle page is deleted, only the package is rewritten; the first and third
        // pages keep their files.
        QCOMPARE(rewritten(), QStringList { "content.opf" });
    }

    // The template shows the border the package holds: the default one until the book's
    // own border is saved.
    void borderTemplate()
    {
        const BookMetadata red = record(COMIC_BOOK);
        ComicBook book(red, freshFolder(m_dir));
        QCOMPARE(book.getType(), COMIC_BOOK);
        // Right after construction the template holds the default 3-pixel black border; the book's
        // red one is not yet written.
        const QString created = templateText(book);
        QVERIFY(created.contains(borderLine("3", "#000000")));
        // No %% sequence may be left in the written template.
        QVERIFY(!created.contains("%%"));
        // The reset comes first, on one line.
        const QStringList lines = created.split('\n');
        QVERIFY(lines.first().startsWith("html,body,div"));
        QVERIFY(lines.at(1).startsWith("div.fs {"));
        QVERIFY(created.contains("/* TEMPORARY */\n.app-mrvk-magnify div {"));

        // Saving after setBookMetadata writes the red 5-pixel border into both the template and
        // the package metadata, and leaves the book clean.
        book.setBookMetadata(red);
        QVERIFY(book.save());
        QVERIFY(templateText(book).contains(borderLine("5", "#ff0000")));
        QCOMPARE(
            book.getOpfDocument()->getMetadata("wq-border-color", true), QStringLiteral("#ff0000"));
        QCOMPARE(book.getOpfDocument()->getMetadata("wq-border-width", true), QStringLiteral("5"));
        QCOMPARE(book.getOpfDocument()->getMetadata("region-mag", true), QStringLiteral("true"));
        QCOMPARE(book.getOpfDocument()->getBookType(), int(COMIC_BOOK));
        QVERIFY(!book.isBookDirty());
    }

    void bookLevelDetectionSettings()
    {
        ComicBook book(record(COMIC_BOOK), freshFolder(m_dir));
        // follower never overrides the book's settings, while own sets overrideBookSetting, so its
        // own margin and colour win.
        auto* follower = qobject_cast<ComicPage*>(book.insertImagePage(COMIC_BOOK, 0));
        auto* own = qobject_cast<ComicPage*>(book.insertImagePage(COMIC_BOOK, 1));
        Comic::PaneDetectionParams pageSettings;
        pageSettings.leftMargin = 7;
        pageSettings.backgroundColor = QColor(10, 10, 10);
        pageSettings.overrideBookSetting = true;
        own->setPaneDetectionParams(pageSettings);

        Comic::PaneDetectionParams bookSettings;
        bookSettings.leftMargin = 1;
        bookSettings.rightMargin = 2;
        bookSettings.topMargin = 3;
        bookSettings.bottomMargin = 4;
        bookSettings.backgroundColor = QColor(200, 200, 200);
        bookSettings.mergeOverlapping = true;
        book.setPaneDetectionParams(bookSettings);

        // Every book value reappears in the follower's params, mergeOverlapping included, while
        // the book's own params stay as set.
        const Comic::PaneDetectionParams followed = follower->getPaneDetectionParams();
        QCOMPARE(followed.leftMargin, 1);
        QCOMPARE(followed.rightMargin, 2);
        QCOMPARE(followed.topMargin, 3);
        QCOMPARE(followed.bottomMargin, 4);
        QCOMPARE(followed.backgroundColor, QColor(200, 200, 200));
        QVERIFY(followed.mergeOverlapping);
        QCOMPARE(own->getPaneDetectionParams().leftMargin, 7);
        QCOMPARE(own->getPaneDetectionParams().backgroundColor, QColor(10, 10, 10));
        QCOMPARE(book.getPaneDetectionParams().bottomMargin, 4);
    }

    void pageTitles()
    {
        ComicBook comic(record(COMIC_BOOK), freshFolder(m_dir));
        MangaBook manga(record(MANGA_BOOK), freshFolder(m_dir));
        for (FixedLayoutBook* book :
            { static_cast<FixedLayoutBook*>(&comic), static_cast<FixedLayoutBook*>(&manga) }) {
            // In both book kinds a given title yields a null string, while an empty one gives
            // Page- plus the index plus one, so index 4 gives Page-5.
            QVERIFY(book->getPageTitle("Opening", 4).isNull());
            QCOMPARE(book->getPageTitle(QString(), 4), QStringLiteral("Page-5"));
        }
    }

    void newPagesOfTheBookKind()
    {
        ComicBook comic(record(COMIC_BOOK), freshFolder(m_dir));
        MangaBook manga(record(MANGA_BOOK), freshFolder(m_dir));
        // insertImagePage creates the page subclass for the book kind. Each new page is dirty,
        // named Page-1 as the first page, sized by the metadata's 758x1024 and stores its images
        // in the book's images folder.
        Page* comicPage = comic.insertImagePage(COMIC_BOOK, 0);
        Page* mangaPage = manga.insertImagePage(MANGA_BOOK, 0);
        QVERIFY(qobject_cast<ComicPage*>(comicPage));
        QVERIFY(qobject_cast<MangaPage*>(mangaPage));
        for (Page* page : { comicPage, mangaPage }) {
            QVERIFY(page->isDirty());
            QCOMPARE(page->getName(), QStringLiteral("Page-1"));
            QCOMPARE(page->displayPageSize(), QSize(758, 1024));
            QCOMPARE(page->pageImageFolder(), page->getBook()->getImagesPath());
        }
    }

    void mangaPackage()
    {
        // A manga book writes no template stylesheet and sets region-mag to false. Its package
        // still says book-type comic, and it has toc.ncx and a TOC document.
        const QString folder = freshFolder(m_dir);
        MangaBook book(record(MANGA_BOOK), folder);
        QCOMPARE(book.getType(), MANGA_BOOK);
        OPFDocument* opf = book.getOpfDocument();
        QCOMPARE(opf->getMetadata("region-mag", true), QStringLiteral("false"));
        QCOMPARE(opf->getMetadata("book-type", true), QStringLiteral("comic"));
        QVERIFY(!QFileInfo::exists(book.getTemplateCSSPath()));
        QVERIFY(QFileInfo::exists(folder + "/toc.ncx"));
        QVERIFY(book.getTocDocument());

        // Saving with border metadata still adds no border entry and no template.
        book.setBookMetadata(record(MANGA_BOOK));
        QVERIFY(book.save());
        QCOMPARE(opf->getMetadata("region-mag", true), QStringLiteral("false"));
        QVERIFY(!opf->hasMetadata("wq-border-color", true));
        QVERIFY(!QFileInfo::exists(book.getTemplateCSSPath()));
    }

    // Only the exact lowercase true turns HD images on; capitals or a missing entry leave them
    // off.
    void mangaHdImages_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("hdImages");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("capitals") << "TRUE" << false;
        QTest::newRow("missing") << QString() << false;
    }

    // A new manga book starts from a package already in its folder; of the program's own
    // entries it reads the HD-images flag only.
    void mangaHdImages()
    {
        QFETCH(QString, value);
        QFETCH(bool, hdImages);
        const QString folder = freshFolder(m_dir);
        QString metas = "<dc:title>Moon</dc:title>"
                        "<meta name=\"wq-border-width\" content=\"9\"/>"
                        "<meta name=\"wq-layout-type\" content=\"double-page-spread\"/>";
        if (!value.isNull())
            metas += QStringLiteral("<meta name=\"wq-hd-images\" content=\"%1\"/>").arg(value);
        // The package is written before the book is built so the constructor finds it in the
        // folder.
        QVERIFY(writeFile(folder + "/content.opf", opfPackage(metas, QString(), QString())));
        BookMetadata given = record(MANGA_BOOK);
        // The given flag is the opposite of the expected one, so the result can only come from the
        // package.
        given.hdImages = !hdImages;
        given.layoutType = BOOKLAYOUT_SINGLEPAGE;
        MangaBook book(given, folder);
        QCOMPARE(book.getBookMetadata().hdImages, hdImages);
        // The package's border width 9 and double-page-spread layout are not taken: the given 5
        // and single page stay.
        QCOMPARE(book.getBookMetadata().borderWidth, 5);
        QCOMPARE(book.getBookMetadata().layoutType, BOOKLAYOUT_SINGLEPAGE);
    }

    void savedComicBookOpensAgain()
    {
        const QString folder = freshFolder(m_dir);
        QString opfPath;
        QString image;
        {
            // This book is destroyed at the end of its block, before the package is opened again
            // below.
            ComicBook book(record(COMIC_BOOK), folder);
            book.setBookMetadata(record(COMIC_BOOK));
            auto* first = qobject_cast<ComicPage*>(addPage(book, COMIC_BOOK, "one.png"));
            // Two regions give the first page two panes after reopening.
            first->setRegions({ ComicRegion(10, 20, 30, 40), ComicRegion(50, 20, 30, 40) });
            addPage(book, COMIC_BOOK, "two.png");
            QVERIFY(book.save());
            opfPath = book.getOPFFilePath();
            image = first->getImagePath();
        }
        ComicBook book(opfPath);
        QCOMPARE(book.getType(), COMIC_BOOK);
        QCOMPARE(book.getPageCount(), 2);
        QCOMPARE(book.getBookMetadata().bookType, COMIC_BOOK);
        QCOMPARE(book.getBookMetadata().borderColor, QColor(255, 0, 0));
        QCOMPARE(book.getBookMetadata().borderWidth, 5);
        QCOMPARE(book.getBookMetadata().originalWidth, 758);
        QVERIFY(book.getTocDocument());
        QVERIFY(!book.isBookDirty());
        auto* first = qobject_cast<ComicPage*>(book.getPage(0));
        QVERIFY(first);
        QCOMPARE(first->getImagePath(), image);
        QCOMPARE(first->paneCount(), 2);
        QCOMPARE(first->getName(), QStringLiteral("Page-1"));
        // The reopened page counts as scaled and clean, and the book's images live in
        // html/scaled-images.
        QVERIFY(first->isScaled());
        QVERIFY(!first->isDirty());
        QCOMPARE(book.getImagesPath(), folder + "/html/scaled-images");
        // Opening writes nothing: saving again keeps the pages as they were.
        QVERIFY(book.save());
        ComicBook again(opfPath);
        QCOMPARE(qobject_cast<ComicPage*>(again.getPage(0))->paneCount(), 2);
    }

    void savedMangaBookOpensAgain()
    {
        const QString folder = freshFolder(m_dir);
        QString opfPath;
        QString image;
        {
            BookMetadata given = record(MANGA_BOOK);
            // hdImages is set true so its survival through the package can be seen.
            given.hdImages = true;
            MangaBook book(given, folder);
            book.setBookMetadata(given);
            image = addPage(book, MANGA_BOOK, "one.png")->getImagePath();
            QVERIFY(book.save());
            opfPath = book.getOPFFilePath();
        }
        MangaBook book(opfPath);
        QCOMPARE(book.getType(), MANGA_BOOK);
        QCOMPARE(book.getBookMetadata().bookType, MANGA_BOOK);
        QVERIFY(book.getBookMetadata().hdImages);
        QCOMPARE(book.getPageCount(), 1);
        auto* page = qobject_cast<MangaPage*>(book.getPage(0));
        QVERIFY(page);
        QCOMPARE(page->getImagePath(), image);
        // The manga page's layout is parsed on opening on this thread and reports the 600x800 size
        // of the source image.
        QVERIFY(page->getLayout()->isParsed());
        QCOMPARE(page->getLayout()->getDisplayImageSize(), QSize(600, 800));
        QVERIFY(book.save());
        QCOMPARE(book.getOpfDocument()->getMetadata("region-mag", true), QStringLiteral("false"));
        QVERIFY(!QFileInfo::exists(book.getTemplateCSSPath()));
    }

    // A book is opened on a thread of its own and then handed to the GUI thread: its pages
    // are read only there.
    void bookOpenedOnAnotherThread()
    {
        const QString folder = freshFolder(m_dir);
        QString opfPath;
        {
            ComicBook book(record(COMIC_BOOK), folder);
            addPage(book, COMIC_BOOK, "one.png");
            QVERIFY(book.save());
            opfPath = book.getOPFFilePath();
        }
        // The GUI thread is this test object's thread; the book is moved to it.
        QThread* gui = thread();
        ComicBook* opened = nullptr;
        // Starts true so the check below fails unless the opening thread sets it.
        bool parsedThere = true;
        // The lambda captures by reference; the locals outlive the thread because the test waits
        // for it to finish.
        std::unique_ptr<QThread> opening(QThread::create([&] {
            opened = new ComicBook(opfPath);
            parsedThere = opened->getPage(0)->getLayout()->isParsed();
            // moveToThread is called from the opening thread, which still owns the book, to hand
            // it to the GUI thread.
            opened->moveToThread(gui);
        }));
        // LogCapture is created before start so it catches the parsing warning from the other
        // thread.
        LogCapture log;
        opening->start();
        QVERIFY(QTest::qWaitFor([&opening] { return opening->isFinished(); }, WAIT_MS));
        // Ownership is taken only after the thread has finished, so the book is no longer touched
        // there.
        std::unique_ptr<ComicBook> book(opened);
        QVERIFY(!parsedThere);
        QVERIFY(log.contains("WARN", "Parsing page: Non UI Thread"));
        QCOMPARE(book->getPage(0)->getName(), QStringLiteral("Page-1"));
        // The page layout, not parsed on the opening thread, is parsed when read on the GUI
        // thread.
        QVERIFY(book->getPage(0)->getLayout()->isParsed());
    }
};

STORIOLA_TEST(ComicAndMangaBookTest)

#include "tst_comicbook.moc"
