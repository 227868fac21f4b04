#include "ControllerFixture.h"
#include "archives/ZipFixture.h"
#include "common/DialogAnswerer.h"
#include "common/FakePrograms.h"
#include "common/HostileMarkup.h"
#include "common/LogCapture.h"
#include "common/NestedMarkup.h"
#include "common/SmallDisk.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"
#include "foundation/FileLimits.h"
#include "foundation/QFileUtils.h"
#include "foundation/Refusal.h"
#include "foundation/WQSettings.h"
#include "layout/Layout.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/LargeBooks.h"
#include "model/Page.h"
#include "package/BookController.h"
#include "package/OpenBookThread.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Velbin;
using namespace ControllerFixture;
using FakeProgramFixture::Environment;
using Velbin::Settings::WQSettings;

using Loaded = void (BookController::*)(FixedLayoutBook*);

namespace {
const QString REFUSAL_TITLE = QStringLiteral("Unable to open this book");

// What the threads of this process have read from files so far, in bytes.
qint64 bytesReadByThisProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}
} // namespace

class OpenBookTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_case = 0;

    QString freshFolder()
    {
        const QString folder = m_dir.filePath(QStringLiteral("case%1").arg(++m_case));
        QDir().mkpath(folder);
        return folder;
    }

    // A saved comic book, which this program makes but does not open again.
    QString savedComicBook(const QString& folder)
    {
        BookMetadata record = kidsMetadata();
        record.bookType = COMIC_BOOK;
        std::unique_ptr<FixedLayoutBook> book(
            BookFactory::getInstance()->createBook(record, folder));
        return book && book->save() ? book->getOPFFilePath() : QString();
    }

    // The book compiled by the project's compiler into a Quib file at quibPath.
    void compile(const QString& opf, const QString& quibPath)
    {
        QProcess compiler;
        compiler.start(FakeProgramFixture::binFolder() + "/grevlin",
            { "-locale", "en", "-c1", "-o", "compiled.quib", opf });
        QVERIFY(compiler.waitForFinished(60000));
        QCOMPARE(compiler.exitCode(), 0);
        QVERIFY(QFile::rename(QFileInfo(opf).dir().filePath("compiled.quib"), quibPath));
    }

    // The book the author opens: the package, or for "epub" the book in folder packed from
    // its source folder (stored, not deflated).
    QString chosenAs(
        const QString& kind, const QString& folder, const QString& source, const QString& opf)
    {
        if (kind != "epub")
            return opf;
        const QString epub = QDir(folder).filePath("story.epub");
        writeEpub(source, "content.opf", epub, true);
        return epub;
    }

private slots:
    void initTestCase() { qRegisterMetaType<FixedLayoutBook*>("FixedLayoutBook*"); }

    void opensEachKindOfFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("opf") << "opf"
                             << "content.opf";
        QTest::newRow("OPF") << "opf"
                             << "content.OPF";
        QTest::newRow("epub") << "epub"
                              << "story.epub";
        QTest::newRow("quib") << "quib"
                              << "story.quib";
        QTest::newRow("QUIB") << "quib"
                              << "STORY.QUIB";
    }

    void opensEachKindOfFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, fileName);
        Programs programs;
        const QString folder = freshFolder();
        const QString source = QDir(folder).filePath("source");
        QString opf = savedKidsBook(source, 1, kind == "opf" ? fileName : QString());
        QVERIFY(!opf.isEmpty());
        QString chosen = opf;
        QList<DialogAnswerer::Answer> answers;
        const QString saveFolder = QDir(folder).filePath("saved here");
        if (kind == "epub") {
            chosen = QDir(folder).filePath(fileName);
            writeEpub(source, "content.opf", chosen);
        } else if (kind == "quib") {
            chosen = QDir(folder).filePath(fileName);
            compile(opf, chosen);
            answers << DialogAnswerer::choose(saveFolder);
        }

        BookController controller;
        QSignalSpy loaded(&controller, static_cast<Loaded>(&BookController::bookLoaded));
        LogCapture log;
        DialogAnswerer answerer(answers);
        controller.openBookAction(chosen);
        QVERIFY(answerer.done());
        if (kind == "quib")
            QCOMPARE(answerer.seen().first().section('\n', 0, 0), QStringLiteral("Save As.."));
        FixedLayoutBook* book = controller.getBook();
        QVERIFY2(book, qPrintable(log.lines().join('\n')));
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(book->getBookMetadata().title, QStringLiteral("Moon"));
        QCOMPARE(book->getPageCount(), 1);
        QCOMPARE(book->thread(), QThread::currentThread());
        QVERIFY(log.contains("INFO", "Opened the book " + chosen));
        if (kind == "epub")
            QCOMPARE(QFileInfo(book->getOPFFilePath()).absolutePath(),
                QDir(folder).filePath("qtrv-story"));
        if (kind == "quib") {
            // The source went to the chosen folder; the unpack folder is gone.
            QCOMPARE(QFileInfo(book->getOPFFilePath()).absolutePath(), saveFolder);
            QStringList expected { fileName, "saved here", "source" };
            expected.sort();
            QCOMPARE(entries(folder), expected);
        }
    }

    void specialFilesAreNotWaitedOn_data()
    {
        QTest::addColumn<QString>("pipe");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("opens");
        QTest::newRow("the navigation file") << "toc.ncx"
                                             << "it is not a regular file" << true;
        QTest::newRow("the book's log")
            << "misc/wq_book.log"
            << "is not a regular file, so the book writes no log" << true;
        QTest::newRow("the chosen file") << "piped.opf"
                                         << "it is not a regular file" << false;
    }

    // Opening a named pipe waits until another program writes to it, and no cancel reaches
    // the worker there: the open would never end, nor the program when the author leaves it.
    // The pipe is refused with the reason, and what else there is of the book opens.
    void specialFilesAreNotWaitedOn()
    {
        QFETCH(QString, pipe);
        QFETCH(QString, told);
        QFETCH(bool, opens);
        const QString folder = freshFolder();
        const QString opf = savedKidsBook(folder, 1);
        QVERIFY(!opf.isEmpty());
        const QString path = QFileInfo(opf).dir().filePath(pipe);
        QFile::remove(path);
        UnwrittenPipe unwritten(path, 15000);
        QVERIFY(unwritten.isValid());

        BookController controller;
        QSignalSpy console(&controller, &BookController::consoleMessage);
        controller.openBookAction(opens ? opf : path);
        QVERIFY(!unwritten.wasWaitedOn());
        QCOMPARE(controller.getBook() != nullptr, opens);
        if (opens)
            QCOMPARE(controller.getBook()->getPageCount(), 1);
        QTRY_VERIFY(
            std::any_of(console.cbegin(), console.cend(), [&told](const QList<QVariant>& message) {
                return message.first().toString().contains(told);
            }));
        QVERIFY(controller.closeBook(false));
    }

    // What the importer leaves out of an opened archive is told on the console: an entry whose
    // name is not safe, an entry that cannot be extracted. The book still opens.
    void archiveEntriesLeftOutAreReported()
    {
        Programs programs;
        const QString folder = freshFolder();
        const QString source = QDir(folder).filePath("source");
        QVERIFY(!savedKidsBook(source, 1).isEmpty());
        ZipEntries zipEntries;
        zipEntries << ZipFixture::Entry { "mimetype", "application/epub+zip" };
        zipEntries << ZipFixture::Entry { "META-INF/container.xml",
            ZipFixture::containerXml("content.opf") };
        QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            zipEntries << ZipFixture::Entry { QDir(source).relativeFilePath(file).toUtf8(),
                readFile(file) };
        }
        zipEntries << ZipFixture::Entry { "../outside.txt", "escape" };
        ZipFixture::Entry broken { "notes/broken.txt", "damaged" };
        broken.declaredCrc = 1;
        zipEntries << broken;
        const QString epub = QDir(folder).filePath("story.epub");
        QVERIFY(ZipFixture::write(epub, zipEntries));

        BookController controller;
        QSignalSpy console(&controller, &BookController::consoleMessage);
        controller.openBookAction(epub);
        QVERIFY(controller.getBook());
        const auto said = [&console](const QString& text) {
            for (const QList<QVariant>& message : console) {
                if (message.first().toString().contains(text))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(said("Archive entry ../outside.txt was not extracted"));
        QTRY_VERIFY(said("Archive entry notes/broken.txt could not be extracted"));
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath("outside.txt")));
    }

    // The pages of a book just opened are read again later, on the GUI thread, when the page
    // list asks for their names and pictures: that reading changes nothing a save would write.
    void openedBookHasNoPageToSave()
    {
        const QString opf = savedKidsBook(QDir(freshFolder()).filePath("book"), 3);
        QVERIFY(!opf.isEmpty());
        BookController controller;
        controller.openBookAction(opf);
        FixedLayoutBook* book = controller.getBook();
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), 3);
        for (int i = 0; i < book->getPageCount(); ++i) {
            Page* page = book->getPage(unsigned(i));
            page->getName();
            QVERIFY(!BookFixture::madeThumbnail(page).isNull());
            QVERIFY2(!page->needsSaving(), qPrintable(page->getHTMLPath()));
        }
        Page* edited = book->getPage(1);
        edited->setEditedHTML(edited->getEditedHTML().replace("</body>", "<p>Hello</p></body>"));
        edited->markAsDirty();
        QList<Page*> toSave;
        for (int i = 0; i < book->getPageCount(); ++i) {
            if (book->getPage(unsigned(i))->needsSaving())
                toSave << book->getPage(unsigned(i));
        }
        QCOMPARE(toSave, QList<Page*> { edited });
        QVERIFY(book->save());
        QVERIFY(QFileUtils::getContents(edited->getHTMLPath()).contains("<p>Hello</p>"));
    }

    void pageNotReadIsLeftOut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("refusal");
        // Where the page lies outside the book: "" for a page in its place in the book.
        QTest::addColumn<QString>("outside");
        const QString deep = FileLimits::depthClause();
        QTest::newRow("at the limit")
            << "opf" << HostileMarkup::nestedPage(FileLimits::MARKUP_DEPTH) << QString()
            << QString();
        QTest::newRow("ten thousand levels")
            << "opf" << HostileMarkup::nestedPage(10000) << HostileMarkup::nestedPageRefusal(10000)
            << QString();
        QTest::newRow("a hundred thousand levels")
            << "opf" << HostileMarkup::nestedPage(100000)
            << HostileMarkup::nestedPageRefusal(100000) << QString();
        QTest::newRow("a hundred thousand levels in an EPUB")
            << "epub" << HostileMarkup::nestedPage(100000)
            << HostileMarkup::nestedPageRefusal(100000) << QString();
        // A page's encoding is told by the width of its first character where it has no mark;
        // a page whose document type declares anything of its own is not read. The html and
        // body elements hold two levels.
        const QString uncounted = Refusal(Refusal::Kind::OwnDeclarations).text();
        for (const NestedMarkup::Form& form :
            NestedMarkup::forms("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>",
                "</body></html>", FileLimits::MARKUP_DEPTH - 1)) {
            if (form.name != "UTF-8")
                QTest::addRow("%s, 513 levels", qPrintable(form.name))
                    << "opf" << form.bytes << (form.byEntity ? uncounted : deep) << QString();
        }
        // HTML's elements without content (br, img, hr, ...) hold nothing: 600 lines in a
        // division are four levels deep.
        QTest::newRow("lines ended by HTML's empty elements")
            << "opf"
            << "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Lines</title></head>"
               "<body><div>"
                + QByteArray("line<br>").repeated(600) + QByteArray("<hr><img src=\"a.png\">")
                + "</div></body></html>"
            << QString() << QString();
        // Named by ".." steps that climb past the root, which the system stays at, or by an
        // absolute path.
        const QString outside = "it lies outside the book folder";
        for (const QString& kind : QStringList { "opf", "epub" }) {
            const QString in = kind == "epub" ? " in an EPUB" : "";
            QTest::addRow("outside, past the root%s", qPrintable(in))
                << kind << QByteArray() << outside << "past the root";
            QTest::addRow("outside, by an absolute path%s", qPrintable(in))
                << kind << QByteArray() << outside << "absolute";
        }
    }

    // A page nested deeper than any page is (its readers follow its elements down on the
    // stack: ten thousand levels held the window for seconds, a hundred thousand ended the
    // program), or one that the package names outside the book, is not read as the book
    // opens, told with its path and the reason; it keeps its place in the page list, and the
    // other pages open and read.
    void pageNotReadIsLeftOut()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, page);
        QFETCH(QString, refusal);
        QFETCH(QString, outside);
        Programs programs;
        const QString folder = freshFolder();
        const QString source = QDir(folder).filePath("source");
        const QString opf = savedKidsBook(source, 3);
        QVERIFY(!opf.isEmpty());
        const QString nested = QDir(source).filePath("html/Page-1.html");
        QVERIFY(QFileInfo::exists(nested));
        // The page outside, where the package names it.
        const QString placed = QDir(folder).filePath("outside/Page-1.html");
        if (outside.isEmpty()) {
            QVERIFY(writeFile(nested, page));
        } else {
            QVERIFY(QDir().mkpath(QFileInfo(placed).path()));
            QVERIFY(QFile::rename(nested, placed));
            const QString href = outside == "absolute"
                ? placed
                : QString("../").repeated(QDir::cleanPath(folder).count('/') + 4) + placed.mid(1);
            QByteArray package = readFile(opf);
            QCOMPARE(package.count("href=\"html/Page-1.html\""), 1);
            package.replace("href=\"html/Page-1.html\"", "href=\"" + href.toUtf8() + "\"");
            QVERIFY(writeFile(opf, package));
        }
        const QString chosen = chosenAs(kind, folder, source, opf);

        BookController controller;
        QSignalSpy console(&controller, &BookController::consoleMessage);
        controller.openBookAction(chosen);
        FixedLayoutBook* book = controller.getBook();
        QVERIFY(book);
        const bool within = refusal.isEmpty();
        QCOMPARE(book->getPageCount(), 3);
        // Read as the page list reads them.
        QStringList names;
        for (int i = 0; i < book->getPageCount(); ++i) {
            Page* page = book->getPage(unsigned(i));
            names << QFileInfo(page->getHTMLPath()).fileName();
            QVERIFY(!page->getName().isEmpty());
            QVERIFY(!BookFixture::madeThumbnail(page).isNull());
        }
        QCOMPARE(names.at(1), QStringLiteral("Page-1.html"));
        // The page is where the package leads, the one path every view and message tells.
        const QString path = outside.isEmpty()
            ? QFileInfo(book->getOPFFilePath()).dir().filePath("html/Page-1.html")
            : placed;
        QCOMPARE(book->getPage(1)->getHTMLPath(), path);
        QCOMPARE(book->getPage(1)->unreadReason().isEmpty(), within);
        const QString reason = "Page " + QDir::toNativeSeparators(path) + " is not shown: ";
        const auto told = [&console, &reason, &refusal] {
            return std::any_of(console.cbegin(), console.cend(), [&](const QList<QVariant>& line) {
                return line.first().toString().contains(reason + refusal);
            });
        };
        if (within) {
            // Everything the open had to say has been said once the loop has turned.
            bool turned = false;
            QTimer::singleShot(0, [&turned] { turned = true; });
            QTRY_VERIFY(turned);
            QVERIFY(!told());
        } else {
            QTRY_VERIFY(told());
        }
        QVERIFY(controller.closeBook(false));
    }

    void nestedPackageOrNavigationIsTold_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("markup");
        QTest::addColumn<QString>("told");
        for (const int depth : { FileLimits::MARKUP_DEPTH + 1, 100000 }) {
            // The package's frame, and the navigation's map and point, hold two and three
            // levels.
            for (const NestedMarkup::Form& form :
                NestedMarkup::forms("<package><metadata>", "</metadata></package>", depth - 2)) {
                const QString told = "its package could not be read ("
                    + (form.package ? FileLimits::depthClause() : form.packageRefusal.text());
                QTest::addRow("package, %s, %d levels", qPrintable(form.name), depth)
                    << "package" << form.bytes << told;
                QTest::addRow("package in an EPUB, %s, %d levels", qPrintable(form.name), depth)
                    << "epub" << form.bytes << told;
            }
            for (const NestedMarkup::Form& form : NestedMarkup::forms(
                     "<ncx><navMap><navPoint>", "</navPoint></navMap></ncx>", depth - 3))
                QTest::addRow("navigation, %s, %d levels", qPrintable(form.name), depth)
                    << "navigation" << form.bytes
                    << "could not be read ("
                        + (form.package ? FileLimits::depthClause() : form.packageRefusal.text());
        }
    }

    // A package or navigation nested deeper than markup may be is not followed down by the
    // opening's thread, nor read at all in an encoding or with declarations of its own that
    // the program does not read in a file of its kind: the package keeps the book from
    // opening, the navigation is made again, each with the reason.
    void nestedPackageOrNavigationIsTold()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, markup);
        QFETCH(QString, told);
        Programs programs;
        const QString folder = freshFolder();
        const QString source = QDir(folder).filePath("source");
        const QString opf = savedKidsBook(source, 3);
        QVERIFY(!opf.isEmpty());
        QVERIFY(writeFile(kind == "navigation" ? QDir(source).filePath("toc.ncx") : opf, markup));
        const QString chosen = chosenAs(kind, folder, source, opf);

        BookController controller;
        QSignalSpy console(&controller, &BookController::consoleMessage);
        controller.openBookAction(chosen);
        FixedLayoutBook* book = controller.getBook();
        QCOMPARE(book != nullptr, kind == "navigation");
        if (book)
            QCOMPARE(book->getPageCount(), 3);
        QTRY_VERIFY(
            std::any_of(console.cbegin(), console.cend(), [&told](const QList<QVariant>& line) {
                return line.first().toString().contains(told);
            }));
        if (book)
            QVERIFY(controller.closeBook(false));
    }

    void textFileIsNoBookButIsRemembered()
    {
        // The console shows markup: the name comes escaped.
        const QString path = QDir(freshFolder()).filePath("a<b>&c.txt");
        writeFile(path, "a shopping list");
        BookController controller;
        QSignalSpy console(&controller, &BookController::consoleMessage);
        QSignalSpy shown(&controller, &BookController::forceShowConsole);
        controller.openBookAction(path);
        QVERIFY(!controller.getBook());
        QCOMPARE(shown.count(), 1);
        QVERIFY(!console.isEmpty());
        QCOMPARE(console.last().first().toString(),
            QStringLiteral("Could not open %1. Valid OPF not found.").arg(path.toHtmlEscaped()));
        QCOMPARE(WQSettings::getInstance()->getDefaultPath(WQSettings::LAST_OPEN), path);
        QVERIFY(WQSettings::getInstance()->getRecentOpenBooks().contains(path));
    }

    void epubBesideAnUnpackFolderGetsAFreshOne()
    {
        Programs programs;
        const QString folder = freshFolder();
        const QString source = QDir(folder).filePath("source");
        QVERIFY(!savedKidsBook(source).isEmpty());
        writeEpub(source, "content.opf", QDir(folder).filePath("story.epub"));
        writeFile(QDir(folder).filePath("qtrv-story/mine.txt"), "keep me");
        BookController controller;
        controller.openBookAction(QDir(folder).filePath("story.epub"));
        QVERIFY(controller.getBook());
        const QString unpacked
            = QDir(QFileInfo(controller.getBook()->getOPFFilePath()).absolutePath()).dirName();
        QVERIFY2(QRegularExpression("^qtrv-story-\\d+$").match(unpacked).hasMatch(),
            qPrintable(unpacked));
        QCOMPARE(entries(QDir(folder).filePath("qtrv-story")), QStringList { "mine.txt" });
    }

    void refusedEpubRemovesOnlyItsUnpackFolder()
    {
        Programs programs;
        const QString folder = freshFolder();
        const QString source = m_dir.filePath(QStringLiteral("comic%1").arg(m_case));
        QVERIFY(!savedComicBook(source).isEmpty());
        writeEpub(source, "content.opf", QDir(folder).filePath("story.epub"));
        writeFile(QDir(folder).filePath("notes.txt"), "mine");
        writeFile(QDir(folder).filePath("qtrv-other/page.xhtml"), "mine too");
        const QStringList before = entries(folder);

        BookController controller;
        QSignalSpy shown(&controller, &BookController::forceShowConsole);
        DialogAnswerer answerer({ DialogAnswerer::accept() });
        controller.openBookAction(QDir(folder).filePath("story.epub"));
        // The refusal may come after the open has returned.
        QTRY_VERIFY(answerer.done());
        QCOMPARE(answerer.seen().first(),
            REFUSAL_TITLE + "\nUnable to open this book. It was not created with Storiola.");
        QVERIFY(!controller.getBook());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(entries(folder), before);
        QCOMPARE(entries(QDir(folder).filePath("qtrv-other")), QStringList { "page.xhtml" });
    }

    // The chosen save folder of a Quib is used when it is new or empty; a folder with files
    // in it, or a copy that fails, leaves the book where it was unpacked, and the author is
    // told where that is.
    void quibSaveFolder_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("used");
        QTest::newRow("empty folder") << "empty" << true;
        QTest::newRow("folder with files") << "files" << false;
        QTest::newRow("copy fails") << "full disk" << false;
    }

    void quibSaveFolder()
    {
        QFETCH(QString, situation);
        QFETCH(bool, used);
        Programs programs;
        const QString folder = freshFolder();
        const QString opf = savedKidsBook(QDir(folder).filePath("source"), 1);
        QVERIFY(!opf.isEmpty());
        const QString quib = QDir(folder).filePath("story.quib");
        compile(opf, quib);
        SmallDisk disk(64 * 1024);
        QString saveFolder = QDir(folder).filePath("saved here");
        if (situation == "empty") {
            QVERIFY(QDir().mkpath(saveFolder));
        } else if (situation == "files") {
            writeFile(saveFolder + "/notes.txt", "mine");
        } else {
            if (!disk.isMounted())
                QSKIP("mounting a small disk needs the administrator's rights");
            QVERIFY(disk.fill());
            saveFolder = disk.path() + "/book";
        }
        const QStringList before = entries(saveFolder);

        OpenBookThread thread(quib, nullptr, saveFolder);
        QStringList console;
        connect(&thread, &OpenBookThread::emitConsoleMessage,
            [&console](const QString& line) { console << line; });
        thread.start();
        QVERIFY(thread.wait(60000));
        std::unique_ptr<FixedLayoutBook> book(thread.getBook());
        QVERIFY(book);
        const QString openedFrom = QFileInfo(book->getOPFFilePath()).absolutePath();
        QCOMPARE(thread.saveFolderUnused(), !used);
        if (used) {
            QCOMPARE(openedFrom, saveFolder);
            return;
        }
        QCOMPARE(openedFrom, QDir(folder).filePath("qtrv-story"));
        QCOMPARE(entries(saveFolder), before);
        // A failed copy leaves no partial folder in the chosen place.
        QCOMPARE(QFileInfo::exists(saveFolder), situation == "files");
        // The importer's own lines come first; one line tells where the book was opened from.
        const QStringList told = console.filter(saveFolder);
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().contains(openedFrom));
    }

    void refusedQuibLeavesTheUsersFiles()
    {
        Programs programs;
        const QString folder = freshFolder();
        const QString source = m_dir.filePath(QStringLiteral("comic%1").arg(m_case));
        const QString opf = savedComicBook(source);
        QVERIFY(!opf.isEmpty());
        compile(opf, QDir(folder).filePath("comic.quib"));
        writeFile(QDir(folder).filePath("photos/beach.jpg"), "a photo");
        writeFile(QDir(folder).filePath("notes.txt"), "mine");
        const QStringList before = entries(folder);

        BookController controller;
        // The source is to go into a new folder inside one of the user's folders.
        DialogAnswerer answerer({ DialogAnswerer::choose(QDir(folder).filePath("photos/book")),
            DialogAnswerer::accept() });
        controller.openBookAction(QDir(folder).filePath("comic.quib"));
        QTRY_VERIFY(answerer.done());
        QCOMPARE(answerer.seen().last().section('\n', 0, 0), REFUSAL_TITLE);
        QVERIFY(!controller.getBook());
        QCOMPARE(entries(folder), before);
        QCOMPARE(entries(QDir(folder).filePath("photos")), QStringList { "beach.jpg" });
    }

    void cancelEndsAHangingExtractor()
    {
        Programs programs({ "striptool" });
        const QString folder = freshFolder();
        Environment environment(
            { { "FAKEPROCESS_RECORD", QFile::encodeName(m_dir.filePath("striptool.jsonl")) },
                { "FAKEPROCESS_STRIPTOOL_DELAY_MS", "600000" } });
        writeFile(QDir(folder).filePath("book.quib"), "whatever");

        BookController controller;
        LogCapture log;
        const QString runs = m_dir.filePath("striptool.jsonl");
        DialogAnswerer answerer({ DialogAnswerer::choose(QDir(folder).filePath("saved")),
            DialogAnswerer::Answer("QProgressDialog", [runs](QWidget* dialog) {
                // Cancel once the extractor runs.
                QVERIFY(FakeProgramFixture::waitForRecord(runs));
                DialogAnswerer::reject()(dialog);
            }) });
        controller.openBookAction(QDir(folder).filePath("book.quib"));
        QVERIFY(answerer.done());
        // The extractor, which would have run for ten minutes, was ended.
        QVERIFY(FakeProgramFixture::endedEarly(runs));
        QCOMPARE(answerer.seen().last().section('\n', 1), QStringLiteral("Opening book.quib..."));
        QVERIFY(!controller.getBook());
        QVERIFY(log.contains("INFO", "User cancelled opening the book"));
        QCOMPARE(entries(folder), QStringList { "book.quib" });
    }

    void filesAtTheirLimitAreReadAndLargerOnesTold_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("told");
        const qint64 page = FileLimits::PAGE_BYTES;
        const qint64 package = FileLimits::PACKAGE_BYTES;
        QTest::newRow("page stylesheets at the limit") << "stylesheet" << page - 1 << QString();
        QTest::newRow("page stylesheets beyond it")
            << "stylesheet" << page + 1 << "is too large (" + FileLimits::sizeText(page + 1);
        QTest::newRow("pages at the limit") << "page" << page - 1 << QString();
        QTest::newRow("pages beyond it") << "page" << page + 1 << "is not shown: it is too large";
        QTest::newRow("the package at the limit") << "package" << package - 1 << QString();
        QTest::newRow("the package beyond it") << "package" << package + 1 << "is too large";
        QTest::newRow("the navigation at the limit") << "navigation" << package - 1 << QString();
        QTest::newRow("the navigation beyond it")
            << "navigation" << package + 1 << "could not be read (it is too large";
    }

    // A file of the book within the limit of its kind is read, and one beyond it is told and
    // not read, every such file of a book: the pages and stylesheets (a hole after their
    // first bytes) that the window's thread parses as the book opens, the package and the
    // navigation (white space within) that the opening parses before it can stop.
    void filesAtTheirLimitAreReadAndLargerOnesTold()
    {
        QFETCH(QString, file);
        QFETCH(qint64, size);
        QFETCH(QString, told);
        const QString folder = freshFolder();
        const QString opf = savedKidsBook(folder, 3);
        QVERIFY(!opf.isEmpty());
        const QDir html(QDir(folder).filePath("html"));
        if (file == "stylesheet" || file == "page") {
            for (int i = 0; i < 3; ++i) {
                const QString path = html.filePath(
                    QString(file == "page" ? "Page-%1.html" : "mrvk-wq-style-Page-%1.css").arg(i));
                QVERIFY(writeSparseFile(path, readFile(path), size));
            }
        } else {
            const QString path = file == "package" ? opf : QDir(folder).filePath("toc.ncx");
            QByteArray bytes = readFile(path);
            const int end = bytes.lastIndexOf("</");
            bytes.insert(end, QByteArray(int(size - bytes.size()), ' '));
            QVERIFY(writeFile(path, bytes));
        }

        BookController controller;
        QSignalSpy console(&controller, &BookController::consoleMessage);
        controller.openBookAction(opf);
        FixedLayoutBook* book = controller.getBook();
        const auto said = [&console](const QString& text) {
            return std::any_of(console.cbegin(), console.cend(), [&text](const QVariant& line) {
                return line.toList().first().toString().contains(text);
            });
        };
        if (file == "package" && !told.isEmpty()) {
            QVERIFY(!book);
            QVERIFY(said(told));
            return;
        }
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), 3);
        for (int i = 0; i < book->getPageCount(); ++i)
            book->getPage(unsigned(i))->parsePage();
        if (told.isEmpty()) {
            // What reading them says is posted to the event loop as they are read.
            QCoreApplication::processEvents();
            QVERIFY2(!said("too large") && !said("could not be read"),
                qPrintable(console.isEmpty() ? QString() : console.first().first().toString()));
            if (file == "stylesheet")
                QVERIFY(book->getPage(0)->getCreatedStyleSheet().contains("#page-img"));
            return;
        }
        QTRY_VERIFY(said(told));
    }

    void aPageNamedManyTimesIsDecidedOnce_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("told");
        QTest::newRow("listed") << "listed"
                                << "1999 entries of the book's page order name a page already "
                                   "listed";
        QTest::newRow("not read") << "nested"
                                  << "Page-0.html is not shown: "
                + HostileMarkup::nestedPageRefusal(FileLimits::MARKUP_DEPTH + 1);
        QTest::newRow("missing") << "missing"
                                 << "File Not Found: ";
    }

    // A package that names one page many times in its page order, and one picture in
    // thousands of manifest items, opens with each page listed once, told in one line; the
    // next save writes the package with each page once. A page that is not read keeps its
    // one row and is told of once, however many times the page order names it, its repeats
    // as those of any page; a missing one is told of once.
    void aPageNamedManyTimesIsDecidedOnce()
    {
        QFETCH(QString, page);
        QFETCH(QString, told);
        const QString folder = freshFolder();
        const QString opf = savedKidsBook(folder, 2);
        QVERIFY(!opf.isEmpty());
        QString package = QString::fromUtf8(readFile(opf));
        QString items;
        for (int i = 0; i < 5000; ++i)
            items += QStringLiteral("<item id=\"same-%1\" href=\"art/p1.png\" "
                                    "media-type=\"image/png\"/>\n")
                         .arg(i);
        package.replace("</manifest>", items + "</manifest>");
        const QRegularExpression first("<itemref idref=\"([^\"]+)\"[^>]*/>");
        const QString itemref = first.match(package).captured(0);
        QVERIFY(!itemref.isEmpty());
        package.replace(itemref, itemref.repeated(2000));
        QVERIFY(writeFile(opf, package.toUtf8()));
        const QString pageFile = QDir(folder).filePath("html/Page-0.html");
        if (page == "nested")
            QVERIFY(writeFile(pageFile, HostileMarkup::nestedPage(FileLimits::MARKUP_DEPTH + 1)));
        else if (page == "missing")
            QVERIFY(QFile::remove(pageFile));

        BookController controller;
        QSignalSpy console(&controller, &BookController::consoleMessage);
        controller.openBookAction(opf);
        FixedLayoutBook* book = controller.getBook();
        QVERIFY(book);
        QCOMPARE(book->getPageCount(), page == "missing" ? 1 : 2);
        // Everything the opening had to say has been said once the loop has turned.
        bool turned = false;
        QTimer::singleShot(0, [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        QStringList lines;
        for (const QList<QVariant>& line : console) {
            const QString text = line.first().toString();
            if (text.contains("Page-0.html"))
                lines << text;
        }
        QCOMPARE(lines.size(), page == "nested" ? 2 : 1);
        QCOMPARE(lines.filter(told).size(), 1);
        if (page == "missing")
            return;
        book->setBookDirty();
        QVERIFY2(book->save(), qPrintable(book->saveError()));
        QCOMPARE(QString::fromUtf8(readFile(opf)).count("<itemref "), 2);
    }

    // A page as large as a page may be, named 150,000 times, is read once: the opening reads
    // little more than the package and the page (it read the page once per entry, 39 GB).
    void aPageNamedAHundredThousandTimesIsReadOnce()
    {
        const QString opf = LargeBooks::savedBook(QDir(freshFolder()).filePath("book"));
        QVERIFY(!opf.isEmpty());
        QVERIFY(LargeBooks::repeatFirstPage(opf, 150000, FileLimits::PAGE_BYTES - 1));
        const qint64 packageBytes = QFileInfo(opf).size();
        BookController controller;
        QSignalSpy console(&controller, &BookController::consoleMessage);
        const qint64 before = bytesReadByThisProcess();
        controller.openBookAction(opf);
        const qint64 read = bytesReadByThisProcess() - before;
        QVERIFY2(controller.getBook(),
            qPrintable(console.isEmpty() ? QString() : console.last().first().toString()));
        QCOMPARE(controller.getBook()->getPageCount(), 2);
        QVERIFY2(read < 2 * packageBytes + 16 * FileLimits::PAGE_BYTES,
            qPrintable(QString::number(read)));
    }

    void unsupportedCharacterInTheFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("warned");
        QTest::newRow("hash") << "my#book.opf" << true;
        QTest::newRow("hyphen") << "my-book.opf" << false;
    }

    void unsupportedCharacterInTheFileName()
    {
        QFETCH(QString, name);
        QFETCH(bool, warned);
        const QString opf = savedKidsBook(QDir(freshFolder()).filePath("book"), 0, name);
        BookController controller;
        QSignalSpy console(&controller, &BookController::consoleMessage);
        controller.openBookAction(opf);
        QVERIFY(controller.getBook());
        bool found = false;
        for (const QList<QVariant>& line : console)
            found = found || line.first().toString() == BookController::UNSUPPORTED_CHARACTER_MSG;
        QCOMPARE(found, warned);
    }
};

STORIOLA_TEST(OpenBookTest)
#include "tst_openbook.moc"
