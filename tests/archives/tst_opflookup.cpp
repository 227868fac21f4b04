/*
 * Tests how QFileUtils turns a chosen book file into the path of its OPF package, and how it
 * copies a page with the files it uses. An EPUB is unpacked into a new "qtrv-" folder beside it, a
 * Quib built by the grevlin tool gives back its source package, and a broken archive gives a null
 * path with an ERROR in the log. Page copies are refused for missing files, named pipes and pages
 * past FileLimits::PAGE_BYTES. BookMetadata::copyToc reports a cut-short copy through its callback
 * after it returns. The last test clears the import hooks and puts them back on exit, so the tests
 * after it still have the importers.
 */
#include "ZipFixture.h"
#include "common/LogCapture.h"
#include "common/SmallDisk.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "common/UnwrittenPipe.h"
#include "foundation/FileLimits.h"
#include "foundation/QFileUtils.h"
#include "model/BookMetadata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Folder of the built tools, fixed at build time; initTestCase puts it on the search path.
const QString BIN_DIR = QStringLiteral(STORIOLA_BIN_DIR);

// Smallest package with one page. Tests compare unpacked packages byte for byte with these bytes,
// so any change here changes what they expect.
const QByteArray OPF
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
      "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Story</dc:title>"
      "</metadata><manifest><item id=\"p1\" href=\"page.xhtml\" "
      "media-type=\"application/xhtml+xml\"/></manifest><spine><itemref idref=\"p1\"/></spine>"
      "</package>\n";
} // namespace

// Opening a book from its chosen file: an OPF as it is, an EPUB or a Quib unpacked beside it.
class OpfLookupTest : public QObject
{
    Q_OBJECT

private slots:
    // Putting BIN_DIR first makes the tools built with these tests win over any installed copies;
    // the ':' separator assumes a Unix-style PATH.
    void initTestCase() { qputenv("PATH", QFile::encodeName(BIN_DIR) + ':' + qgetenv("PATH")); }

    // container.xml names book/content.opf, so the returned path follows it inside the unpacked
    // folder instead of pointing at the folder's root.
    void epubIsUnpackedBesideItIntoAFreshFolder()
    {
        QTemporaryDir dir;
        const QString epub = dir.filePath("Story.epub");
        QVERIFY(ZipFixture::write(epub,
            { { "mimetype", "application/epub+zip" },
                { "META-INF/container.xml", ZipFixture::containerXml("book/content.opf") },
                { "book/content.opf", OPF }, { "book/page.xhtml", "<html/>" } }));

        const QString first = QFileUtils::getOPFPath(epub);
        // The folder takes the EPUB's base name: Story.epub gives qtrv-Story under the EPUB's own
        // folder.
        QCOMPARE(first, dir.filePath("qtrv-Story/book/content.opf"));
        QCOMPARE(readFile(first), OPF);

        // The folder of an earlier open is never reused.
        const QString second = QFileUtils::getOPFPath(epub);
        QVERIFY(!second.isEmpty());
        QVERIFY(second != first);
        // qtrv-Story already exists from the first call, so the second unpack gets a new name that
        // begins with "qtrv-Story-".
        QVERIFY(second.startsWith(dir.filePath("qtrv-Story-")));
    }

    // Failure is signalled by a null string, which isNull tells apart from an empty one, and each
    // importer logs its own ERROR line.
    void failedImportsGiveNoPackage()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("broken.epub"), "not a zip archive");
        writeFile(dir.filePath("broken.quib"), "not a quib");
        LogCapture log;
        QVERIFY(QFileUtils::getOPFPath(dir.filePath("broken.epub")).isNull());
        QVERIFY(log.contains("ERROR", "Failed to import EPUB"));
        QVERIFY(QFileUtils::getOPFPath(dir.filePath("broken.quib")).isNull());
        QVERIFY(log.contains("ERROR", "Failed to import Quib"));
    }

    void quibGivesBackItsSource()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath("book");
        writeFile(book + "/content.opf", OPF);
        writeFile(book + "/page.xhtml", "<html xmlns=\"http://www.w3.org/1999/xhtml\"/>");
        // The Quib is built by the real compiler so the import path is tested on its actual
        // output; with -o given only a file name, it is written beside content.opf.
        QProcess grevlin;
        grevlin.start(
            BIN_DIR + "/grevlin", { "-locale", "en", "-o", "Story.quib", book + "/content.opf" });
        // Thirty seconds for the compile. A timeout fails here instead of reading an exit code
        // from a process that never finished.
        QVERIFY(grevlin.waitForFinished(30000));
        QCOMPARE(grevlin.exitCode(), 0);

        const QString opf = QFileUtils::getOPFPath(book + "/Story.quib");
        // The Quib sits in the book folder, so its unpack folder qtrv-Story is made there too; the
        // path is printed if the check fails.
        QVERIFY2(opf.startsWith(book + "/qtrv-Story/"), qPrintable(opf));
        QCOMPARE(readFile(opf), OPF);
    }

    // The stylesheet is linked by a relative href, so it must arrive at the same relative path,
    // css/toc.css, under the target.
    void pageIsCopiedWithWhatItUses()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("chosen/toc.html");
        writeFile(source,
            "<html><head><link rel=\"stylesheet\" href=\"css/toc.css\"/></head>"
            "<body>Contents</body></html>");
        writeFile(dir.filePath("chosen/css/toc.css"), "body { color: red; }");
        QDir target(dir.filePath("book"));
        QVERIFY(QDir().mkpath(target.path()));

        QVERIFY(QFileUtils::copyHtmlWithDependencies(source, target, "toc.html"));
        QCOMPARE(readFile(target.filePath("toc.html")), readFile(source));
        // The page itself is compared at once, but the stylesheet is polled for up to ten seconds
        // because its copy may finish after the call returns.
        QTRY_COMPARE_WITH_TIMEOUT(
            readFile(target.filePath("css/toc.css")), QByteArray("body { color: red; }"), 10000);

        LogCapture log;
        // A missing source gives false and a WARN that names the source path; the target name "x"
        // is never created.
        QVERIFY(!QFileUtils::copyHtmlWithDependencies(dir.filePath("missing.html"), target, "x"));
        QVERIFY(log.contains("WARN",
            QStringLiteral("File %1 could not be copied!").arg(dir.filePath("missing.html"))));

        // A named pipe chosen as the page is refused, not waited on.
        UnwrittenPipe pipe(dir.filePath("chosen/pipe.html"), 3000);
        QVERIFY(pipe.isValid());
        QVERIFY(!QFileUtils::copyHtmlWithDependencies(pipe.path(), target, "pipe.html"));
        // wasWaitedOn shows the pipe was never opened for reading. Opening an unwritten pipe would
        // block until a writer appears.
        QVERIFY(!pipe.wasWaitedOn());
        QVERIFY(log.contains(
            "WARN", QStringLiteral("%1 is not a regular file; it is not read").arg(pipe.path())));
        // Refusing the pipe leaves nothing in the target under its name.
        QVERIFY(!QFileInfo::exists(target.filePath("pipe.html")));
    }

    // Two rows around the boundary: a file of exactly the allowed size, and one a byte larger.
    void tocPageIsCopiedOnlyWithinItsLimit_data()
    {
        QTest::addColumn<int>("past");
        QTest::newRow("at the limit of a page") << 0;
        QTest::newRow("a byte past it") << 1;
    }

    // The table of contents the author chooses goes into the book only as a page the program
    // reads again: one past the limit of a page is not copied, and nothing of it is written.
    void tocPageIsCopiedOnlyWithinItsLimit()
    {
        QFETCH(int, past);
        QTemporaryDir dir;
        const QByteArray start = "<html><body><p>";
        const QByteArray end = "</p></body></html>";
        const QString source = dir.filePath("toc.html");
        // A page is written with a byte-order mark, which its limit counts.
        const int most
            = int(FileLimits::PAGE_BYTES) - FileLimits::writtenMark(FileLimits::PAGE_BYTES);
        QVERIFY(writeFile(
            source, start + QByteArray(most + past - start.size() - end.size(), 'a') + end));
        QDir target(dir.filePath("book"));
        QVERIFY(QDir().mkpath(target.path()));
        QCOMPARE(QFileUtils::copyHtmlWithDependencies(source, target, "toc.html"), past == 0);
        // Past the limit the target folder holds no file at all, so a refused page leaves no
        // partial copy.
        QCOMPARE(
            target.entryList(QDir::Files), past == 0 ? QStringList("toc.html") : QStringList());
        if (past == 0)
            QCOMPARE(readFile(target.filePath("toc.html")), readFile(source));
    }

    // A file the table of contents uses whose copy is cut short as its page loads (the book's
    // disk full) leaves no short copy, and the author is told through whoever asked for the
    // copy, after the call has returned.
    void aCopyCutShortIsToldWhereTheAuthorLooks()
    {
        // SmallDisk mounts a small filesystem so a write can run out of space; without the rights
        // to mount it the test is skipped, not failed.
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP("A small disk needs the administrator's rights to be mounted");
        QTemporaryDir dir;
        const QString source = dir.filePath("chosen/toc.html");
        QVERIFY(writeFile(
            source, "<html><head></head><body>Contents<img src=\"img/cover.png\"/></body></html>"));
        // A picture by its bytes, larger than the disk.
        QVERIFY(writeFile(dir.filePath("chosen/img/cover.png"),
            blankPng(QSize(16, 16)) + QByteArray(3 << 20, ' ')));
        Velbin::BookMetadata record;
        record.tocPath = source;
        record.tocCopied = false;
        // The messages arrive after copyToc returns, so the lambda keeps the list alive through
        // its own copy of the shared pointer.
        const auto told = std::make_shared<QStringList>();
        QVERIFY(record.copyToc(
            disk.path() + "/content.opf", [told](const QString& message) { *told << message; }));
        // The page is copied into the folder of the given OPF path and arrives whole; only the
        // picture it uses is cut short.
        QCOMPARE(readFile(disk.path() + "/toc.html"), readFile(source));
        // The report comes later, so the count is polled for up to ten seconds and must settle at
        // exactly one message.
        QTRY_COMPARE_WITH_TIMEOUT(told->size(), 1, 10000);
        QVERIFY2(told->first().startsWith(QStringLiteral("The copy of %1 to %2 was cut short (")
                                              .arg(dir.filePath("chosen/img/cover.png"),
                                                  disk.path() + "/img/cover.png")),
            qPrintable(told->first()));
        // The short copy of the picture is removed, not left half-written on the disk.
        QVERIFY(!QFileInfo::exists(disk.path() + "/img/cover.png"));
    }

    // Without the importers (the file utilities on their own), an archive or a page copy fails,
    // logged, and leaves nothing behind.
    void withoutImporters()
    {
        // setImportHooks returns the hooks it replaces. Restore keeps them and puts them back in
        // its destructor, even when a QVERIFY leaves the test early.
        struct Restore
        {
            QFileUtils::ImportHooks hooks;
            ~Restore() { QFileUtils::setImportHooks(hooks); }
        } restore { QFileUtils::setImportHooks({}) };
        // All three previous hooks were set, so clearing them really removes each importer and
        // restoring them brings them back.
        QVERIFY(
            restore.hooks.unpackEpub && restore.hooks.unpackQuib && restore.hooks.copyDependencies);
        QTemporaryDir dir;
        // The "PK" contents are never read: with no hooks set, the import fails before looking at
        // the file.
        QVERIFY(writeFile(dir.filePath("Story.epub"), "PK"));
        QVERIFY(writeFile(dir.filePath("Story.quib"), "PK"));
        QVERIFY(writeFile(dir.filePath("page.html"), "<html><body></body></html>"));
        LogCapture log;
        QVERIFY(QFileUtils::getOPFPath(dir.filePath("Story.epub")).isNull());
        QVERIFY(log.contains("ERROR", "No EPUB importer is available"));
        QVERIFY(QFileUtils::getOPFPath(dir.filePath("Story.quib")).isNull());
        QVERIFY(log.contains("ERROR", "No Quib importer is available"));
        QVERIFY(!QFileUtils::copyHtmlWithDependencies(
            dir.filePath("page.html"), QDir(dir.path()), "copy.html"));
        QVERIFY(log.contains("ERROR", "No page dependency tracker is available"));
        // Listing by name shows that no unpack folder or copy.html was made; only the three files
        // written above remain.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
            QStringList({ "Story.epub", "Story.quib", "page.html" }));
    }
};

STORIOLA_TEST(OpfLookupTest)

#include "tst_opflookup.moc"
