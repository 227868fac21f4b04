/*
 * Round-trip and failure tests for the Quib format. The grevlin tool compiles a book folder into
 * content.quib, and QuibImporter and Quib unpack it with the striptool extractor found on the
 * search path. runTool runs a built tool and captures its exit code and both output channels.
 * makeBook builds a book folder with pages, images, hidden and unlisted files under the shared
 * temporary folder m_dir. The tests compare the unpacked tree with the book, check the archive's
 * own layout and manifest, drive grevlin's test hooks through environment variables, and check
 * refusals, error messages, the extractor's time limit and which source archive is unpacked.
 */
#include "ZipFixture.h"
#include "common/FakePrograms.h"
#include "common/LogCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/ExternalProgramUtils.h"
#include "package/ExternalProcess.h"
#include "package/Quib.h"
#include "package/QuibImporter.h"
#include "package/UnzipWrapper.h"
#include "tools/QuibFormat.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
const QString BIN_DIR = QStringLiteral(STORIOLA_BIN_DIR);

// Result of one tool run. exitCode stays −1 unless the tool ended normally within the wait, so a
// crash or hang never matches any expected code.
struct Run
{
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

Run runTool(const QString& tool, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(BIN_DIR + QLatin1Char('/') + tool, arguments);
    Run run;
    // A crash gives NormalExit == false, and exitCode() would then carry no meaning, so it is left
    // at −1.
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit)
        run.exitCode = process.exitCode();
    // Both channels are read even after a timeout, so a failing check can still show what the tool
    // printed.
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

// An 8×6 image of one colour. The parent folder is made first because the image writer does not
// create folders.
void writeImage(const QString& path, Qt::GlobalColor colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

// Files (with their bytes) and folders below root, Quib files left out.
QMap<QString, QByteArray> contents(const QString& root)
{
    // Folders are keyed with a trailing '/' and empty bytes, so empty folders such as fonts still
    // count. .quib files are skipped whatever their case, which keeps both content.quib and
    // old.QUIB out.
    QMap<QString, QByteArray> found;
    QDirIterator it(
        root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = QDir(root).relativeFilePath(info.filePath());
        if (info.isDir())
            found.insert(relative + QLatin1Char('/'), QByteArray());
        else if (info.suffix().compare(QLatin1String("quib"), Qt::CaseInsensitive) != 0)
            found.insert(relative, readFile(info.filePath()));
    }
    return found;
}

// The package of the test book, with a percent-encoded href as the program writes them.
QByteArray packageText()
{
    // Read again on each call from the test data folder, so the expected package text is always
    // the file as stored.
    return readFile(QStringLiteral(STORIOLA_TEST_DATA_DIR "/content.opf"));
}
} // namespace

class QuibRoundTripTest : public QObject
{
    Q_OBJECT

private:
    // One temporary folder for the whole test object; each test makes its own named folders inside
    // it.
    QTemporaryDir m_dir;

    // A small book folder: three pages (one with an img element, one with a background image
    // in its stylesheet, one blank), a cover, and files the manifest does not list.
    QString makeBook()
    {
        const QString book = freshFolder(m_dir, QStringLiteral("book"));
        writeFile(book + "/content.opf", packageText());
        writeFile(book + "/toc.ncx", "<ncx/>");
        writeFile(book + "/html/page-1.xhtml",
            "<html><body><img src=\"../images/page-1.png\" alt=\"\"/></body></html>");
        writeFile(book + "/html/page-2.xhtml",
            "<html><head><link href=\"../css/page-2.css\" rel=\"stylesheet\" "
            "type=\"text/css\"/></head><body><div id=\"bg\"></div></body></html>");
        writeFile(book + "/html/page-3.xhtml", "<html><body><p>The end</p></body></html>");
        // The background image path holds a space and a non-ASCII letter, so the compiler must
        // resolve a stylesheet url() to a file name it has to decode.
        writeFile(book + "/css/page-2.css",
            QString("#bg { background-image: url('../images/café 2.png'); }").toUtf8());
        writeImage(book + "/images/page-1.png", Qt::red);
        // Written with the same name in UTF-8 bytes, so it is the file the stylesheet above refers
        // to.
        writeImage(book + QString::fromUtf8("/images/caf\xc3\xa9 2.png"), Qt::blue);
        writeImage(book + "/images/cover.png", Qt::green);
        // A log at the top level, unlike those under logs/, is expected back after the round trip.
        writeFile(book + "/wq-book.log", "log line\n");
        // The book's own log and its rolled-over copy: the author's, never published.
        writeFile(book + "/logs/book.log", "/home/author/book opened\n");
        writeFile(book + "/logs/book.log.1", "older lines\n");
        // A hidden file, an empty folder and an earlier .QUIB check that the round trip keeps
        // hidden and empty entries and that contents() skips archives in any letter case.
        writeFile(book + "/.hidden", "hidden");
        QDir().mkpath(book + "/fonts");
        writeFile(book + "/old.QUIB", "an earlier build");
        return book;
    }

    Run compile(const QString& book,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        // The package path is given with native separators, and the -o name has no folder, so the
        // Quib is written in the book folder as content.quib.
        return runTool("grevlin",
            { "-verbose", "-locale", "en", "-c1", "-o", "content.quib",
                QDir::toNativeSeparators(book + "/content.opf") },
            environment);
    }

    // Starts from the system environment, so only the named variables differ from a normal run.
    QProcessEnvironment environmentWith(const QMap<QString, QString>& values)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            environment.insert(it.key(), it.value());
        return environment;
    }

private slots:
    void initTestCase()
    {
        // Both tools must be built before any test runs; without them every later failure would be
        // misleading.
        QVERIFY(QFileInfo(BIN_DIR + "/grevlin").isExecutable());
        QVERIFY(QFileInfo(BIN_DIR + "/striptool").isExecutable());
        // The importer looks for the extractor beside the program, then on the search path.
        qputenv("PATH", QFile::encodeName(BIN_DIR) + ':' + qgetenv("PATH"));
    }

    void roundTripGivesTheSameFiles()
    {
        const QString book = makeBook();
        const Run run = compile(book);
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.output.endsWith("Build succeeded.\n"));
        // The Quib is written in the book folder, which is why contents() leaves .quib files out
        // of both comparisons.
        QVERIFY(QFileInfo(book + "/content.quib").isFile());

        const QString output = freshFolder(m_dir, QStringLiteral("qtrv-content"));
        QuibImporter importer;
        QStringList console;
        connect(&importer, &QuibImporter::emitConsoleMessage,
            [&console](const QString& message) { console << message; });
        const std::unique_ptr<Quib> quib(importer.importQuib(book + "/content.quib", output));
        QVERIFY(quib);
        // The OPF path is given relative to the output folder.
        QCOMPARE(quib->getOPFPath(), QStringLiteral("content.opf"));
        QCOMPARE(readFile(output + "/content.opf"), packageText());
        QMap<QString, QByteArray> published = contents(book);
        // remove() returns true only if the entry was there, so this also proves both logs were in
        // the book; everything else, hidden files and the empty folder included, must come back
        // unchanged.
        QVERIFY(published.remove("logs/book.log") && published.remove("logs/book.log.1"));
        QCOMPARE(contents(output), published);
        // The compile is verbose, so a missing "Adding" line shows the log was never packed, not
        // just dropped on unpacking.
        QVERIFY(!run.output.contains("Adding logs/book.log"));
        QCOMPARE(console.last(), QStringLiteral("Quib Opened: %1").arg(book + "/content.quib"));
    }

    void quibHoldsThePagesInReadingOrder()
    {
        const QString book = makeBook();
        QCOMPARE(compile(book).exitCode, 0);
        const QString unpacked = freshFolder(m_dir, QStringLiteral("unpacked"));
        UnzipWrapper quib(book + "/content.quib");
        // open() returns 0 on success, the same convention Quib::open uses.
        QCOMPARE(quib.open(), 0);
        // The mimetype entry must be first in the archive.
        QCOMPARE(quib.list().value(0), QString::fromLatin1(QuibFormat::MIMETYPE_ENTRY));
        quib.extractAll(unpacked);
        QCOMPARE(readFile(unpacked + "/mimetype"), QByteArray(QuibFormat::MIMETYPE));

        const QJsonObject manifest
            = QJsonDocument::fromJson(readFile(unpacked + "/" + QuibFormat::MANIFEST_ENTRY))
                  .object();
        QStringList images;
        // Each page's image list is joined with '+', so a page with no image gives an empty string
        // and the reading order shows in the list order.
        for (const QJsonValue& page : manifest.value("pages").toArray())
            images << page.toObject().value("images").toVariant().toStringList().join('+');
        // Images are renamed by page number in reading order: page 1's img becomes pages/0001.png,
        // page 2's stylesheet background becomes pages/0002.png, and the blank page 3 has none.
        QCOMPARE(images, QStringList({ "pages/0001.png", "pages/0002.png", "" }));
        QCOMPARE(manifest.value("cover").toString(), QStringLiteral("pages/cover.png"));
        // The images are stored byte for byte, not re-encoded.
        QCOMPARE(readFile(unpacked + "/pages/0001.png"), readFile(book + "/images/page-1.png"));
        QCOMPARE(readFile(unpacked + "/pages/0002.png"),
            readFile(book + QString::fromUtf8("/images/caf\xc3\xa9 2.png")));

        // The manifest's "source" value is a path inside the unpacked Quib to a second archive
        // holding the book's own files.
        UnzipWrapper source(unpacked + "/" + manifest.value("source").toString());
        QCOMPARE(source.open(), 0);
        const QStringList entries = source.list();
        // Folder entries end in '/', so the first file entry is found by skipping them; the
        // package must come before every other file.
        const auto firstFile = std::find_if(
            entries.cbegin(), entries.cend(), [](const QString& e) { return !e.endsWith('/'); });
        QCOMPARE(*firstFile, QStringLiteral("content.opf"));
    }

    void compileFailures_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("opfFrom");
        QTest::addColumn<QString>("opfTo");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // "%opf" stands in for the package path, which is known only once each row's book is made.
        const QStringList standard { "-locale", "en", "-c1", "-o", "content.quib", "%opf" };
        QTest::newRow("missing manifest file")
            << "html/page-2.xhtml"
            << ""
            << "" << standard << "Error: Missing file: html/page-2.xhtml";
        QTest::newRow("manifest file above the book folder")
            << ""
            << "images/cover.png"
            << "../cover.png" << standard << "Error: File outside the book folder: ../cover.png";
        QTest::newRow("manifest file given by absolute path")
            << ""
            << "images/cover.png"
            << "/etc/hostname" << standard << "Error: File outside the book folder: /etc/hostname";
        // Replacing "<manifest>" with "<manifest<" makes the XML malformed, so the package exists
        // but cannot be parsed.
        QTest::newRow("unreadable package") << ""
                                            << "<manifest>"
                                            << "<manifest<" << standard << "is not readable";
        QTest::newRow("missing package") << "content.opf"
                                         << ""
                                         << "" << standard << "Error: Unable to read package";
        // An -o value with a folder is refused, so the compiler cannot write outside the book
        // folder.
        QTest::newRow("output name with a folder")
            << ""
            << ""
            << "" << QStringList { "-locale", "en", "-o", "../escape.quib", "%opf" }
            << "Error: -o needs a file name without folders";
        QTest::newRow("no locale")
            << ""
            << ""
            << "" << QStringList { "%opf" } << "Error: -locale <ll> is missing";
    }

    void compileFailures()
    {
        QFETCH(QString, removed);
        QFETCH(QString, opfFrom);
        QFETCH(QString, opfTo);
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QString book = makeBook();
        const QString opfPath = book + "/content.opf";
        // Each row changes the package text or removes a file, never both; an empty column means
        // no change.
        if (!opfFrom.isEmpty())
            writeFile(opfPath, QString::fromUtf8(packageText()).replace(opfFrom, opfTo).toUtf8());
        if (!removed.isEmpty())
            QVERIFY(QFile::remove(book + "/" + removed));
        arguments.replaceInStrings("%opf", opfPath);
        const Run run = runTool("grevlin", arguments);
        // Every failure row exits with 2 and prints its message on standard output, not on the
        // error channel.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.output.contains(message.toUtf8()), run.output.constData());
        QVERIFY(!QFile::exists(book + "/content.quib"));
        // Neither the normal output nor the escaping one under the book folder's parent may appear
        // after a failed compile.
        QVERIFY(!QFile::exists(QFileInfo(book).path() + "/escape.quib"));
    }

    void testHooks()
    {
        const QString book = makeBook();
        // The forced exit code changes only the reported status: the Quib is still written.
        const Run forced = compile(book, environmentWith({ { "GREVLIN_TEST_EXIT_CODE", "1" } }));
        QCOMPARE(forced.exitCode, 1);
        QVERIFY(QFileInfo(book + "/content.quib").isFile());

        const Run crlf = compile(book,
            environmentWith(
                { { "GREVLIN_TEST_CRLF", "1" }, { "GREVLIN_TEST_EXTRA_LINE", "a < b & c" } }));
        QCOMPARE(crlf.exitCode, 0);
        // The extra line comes first and is printed exactly as given, with '<' and '&' left as
        // they are.
        QVERIFY(crlf.output.startsWith("a < b & c\r\n"));
        // Every newline is part of a CRLF pair, so no bare '\n' is left in the output.
        QCOMPARE(crlf.output.count('\n'), crlf.output.count("\r\n"));
    }

    void delayedLinesArriveApart()
    {
        QProcess process;
        process.setProcessEnvironment(environmentWith({ { "GREVLIN_TEST_DELAY_MS", "1000" } }));
        QElapsedTimer timer;
        timer.start();
        // The package does not exist, so the run prints three lines and ends with the failure code
        // 2.
        process.start(BIN_DIR + "/grevlin", { "-locale", "en", m_dir.filePath("none.opf") });
        // The first read returns as soon as any output arrives, which should hold only the first
        // line, since the next one is delayed.
        QVERIFY(process.waitForReadyRead(60000));
        const QByteArray first = process.readAllStandardOutput();
        QVERIFY(process.waitForFinished(60000));
        // Three lines: the package, the error, the verdict; two waits between them.
        QCOMPARE(first.count('\n'), 1);
        QVERIFY(first.startsWith("Reading package"));
        QCOMPARE(process.readAllStandardOutput().count('\n'), 2);
        // At least two seconds passed, one wait of 1000 ms before each of the two later lines.
        QVERIFY(timer.elapsed() >= 2000);
        QCOMPARE(process.exitCode(), 2);
    }

    void striptoolRefuses_data()
    {
        QTest::addColumn<ZipEntries>("entries");
        const QByteArray mark(QuibFormat::MIMETYPE);
        // An empty entry list stands for a plain text file instead of a zip archive.
        QTest::newRow("not an archive") << ZipEntries();
        QTest::newRow("archive without the Quib mark")
            << ZipEntries { { "content.opf", "<package/>" } };
        QTest::newRow("Quib without source") << ZipEntries { { "mimetype", mark },
            { "META-INF/quib.json", "{\"format\": 1, \"pages\": []}" } };
        QTest::newRow("Quib naming a missing source") << ZipEntries { { "mimetype", mark },
            { "META-INF/quib.json", "{\"format\": 1, \"source\": \"source/a.zip\"}" } };
        // The source entry's name climbs out of the unpack folder, so extracting it would write
        // above the output folder.
        QTest::newRow("Quib naming a source above the folder") << ZipEntries { { "mimetype", mark },
            { "META-INF/quib.json", "{\"format\": 1, \"source\": \"source/../../a.zip\"}" },
            { "source/../../a.zip", "PK" } };
    }

    void striptoolRefuses()
    {
        QFETCH(ZipEntries, entries);
        const QString folder = freshFolder(m_dir, QStringLiteral("strip"));
        const QString quibPath = folder + "/book.quib";
        if (entries.isEmpty())
            writeFile(quibPath, "just text");
        else
            QVERIFY(ZipFixture::write(quibPath, entries));
        const QString output = folder + "/out/qtrv-book";
        QDir().mkpath(output);
        const Run run = runTool("striptool", { quibPath, "-outdir=" + output });
        // Each refusal gives exit code 1 and the same "Source Not Found" line on the error
        // channel, whatever the cause.
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.errors.startsWith(
            QStringLiteral("Error: Source Not Found in %1\n").arg(quibPath).toUtf8()));
        // The output folder stays empty, and the parent holds only the Quib and out, so the
        // escaping a.zip was never written above it.
        QCOMPARE(QDir(output).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({ "book.quib", "out" }));
    }

    void importOfANonQuibFails()
    {
        const QString folder = freshFolder(m_dir, QStringLiteral("nonquib"));
        const QString quibPath = folder + "/story.quib";
        writeFile(quibPath, "not a book");
        QuibImporter importer;
        QStringList console;
        connect(&importer, &QuibImporter::emitConsoleMessage,
            [&console](const QString& message) { console << message; });
        LogCapture log;
        QVERIFY(!importer.importQuib(quibPath, folder + "/qtrv-story"));
        // The console gets the opening line and then striptool's error, so the author sees why the
        // Quib could not be opened.
        QCOMPARE(console,
            QStringList({ "Opening Quib: " + quibPath, "Error: Source Not Found in " + quibPath }));
        QVERIFY(log.contains("ERROR", "Unable to open quib file."));
        // What the extractor said on its error channel goes to the log.
        QVERIFY(log.messages("WARN").join('\n').contains(
            "Extractor ended with 1: Error: Source Not Found in " + quibPath));
    }

    void importWithoutExtractor()
    {
        const QByteArray path = qgetenv("PATH");
        // Points the search path at a folder that does not exist, so the extractor cannot be found
        // at all.
        qputenv("PATH", QFile::encodeName(m_dir.filePath("nowhere")));
        const QString quibPath = m_dir.filePath("any.quib");
        QuibImporter importer;
        QStringList console;
        connect(&importer, &QuibImporter::emitConsoleMessage,
            [&console](const QString& message) { console << message; });
        Quib* quib = importer.importQuib(quibPath, m_dir.filePath("qtrv-any"));
        // The path is restored before any check, so a failing check cannot leave later tests
        // without their tools.
        qputenv("PATH", path);
        QVERIFY(!quib);
        // The second console line is an internal error naming the Quib, not the "Source Not Found"
        // text of a run that started.
        QCOMPARE(console.value(1), "Internal Error: " + quibPath);
    }

    void hungExtractorIsStoppedAtTheTimeLimit()
    {
        QTemporaryDir fakes;
        // A fake program linked under striptool's name into a folder that ExternalProgramUtils
        // searches in place of the usual one.
        QVERIFY(QFile::link(STORIOLA_FAKE_PROCESS, fakes.filePath("striptool")));
        const QString previous = ExternalProgramUtils::overrideFolder();
        ExternalProgramUtils::setOverrideFolder(fakes.path());
        const QString record = m_dir.filePath("hung-record");
        // The fake would sleep for ten minutes and writes to the record file, which shows when it
        // ran and whether it was ended early.
        qputenv("FAKEPROCESS_DELAY_MS", "600000");
        qputenv("FAKEPROCESS_RECORD", QFile::encodeName(record));
        const QString quibPath = m_dir.filePath("hung.quib");
        Quib quib(quibPath, m_dir.filePath("qtrv-hung"));
        // A 300 ms limit, far shorter than the fake's delay, so only the limit can end the run.
        quib.setExtractTimeout(300);
        // The limit counts from the extractor's own word that it runs.
        Velbin::ExternalProcess::setStartObserver(
            [record] { FakeProgramFixture::sleepUntilRecorded(record); });
        const auto noObserver
            = qScopeGuard([] { Velbin::ExternalProcess::setStartObserver(nullptr); });
        QStringList console;
        connect(&quib, &Quib::emitConsoleMessage,
            [&console](const QString& message) { console << message; });
        const int result = quib.open();
        // The environment and the override folder are restored straight after open(), before any
        // check can leave the test early.
        qunsetenv("FAKEPROCESS_DELAY_MS");
        qunsetenv("FAKEPROCESS_RECORD");
        ExternalProgramUtils::setOverrideFolder(previous);
        // 2 is the result of a run that was stopped, and the console gets the same internal error
        // as a missing extractor.
        QCOMPARE(result, 2);
        // The extractor, which would have run for ten minutes, was ended by the time limit.
        QVERIFY(FakeProgramFixture::endedEarly(record));
        QCOMPARE(console, QStringList { "Internal Error: " + quibPath });
    }

    void sourceArchiveChoice()
    {
        const QString folder = freshFolder(m_dir, QStringLiteral("choice"));
        const QString output = folder + "/qtrv-story";
        QDir().mkpath(output);
        // Two candidate archives sit in the output folder before extraction; the listing below
        // shows which one is used.
        QVERIFY(ZipFixture::write(output + "/b.zip", { { "b.opf", "b" } }));
        // The container names the second package; once the archive is gone it cannot be
        // read again, so the first package entry is taken.
        QVERIFY(ZipFixture::write(output + "/A.epub",
            { { "META-INF/container.xml", ZipFixture::containerXml("second.opf") },
                { "first.opf", "1" }, { "second.opf", "2" } }));
        // The output is a relative folder name. Files are looked for in qtrv-story beside the
        // Quib, where the archives above were written.
        Quib quib(folder + "/story.quib", QStringLiteral("qtrv-story"));
        quib.extractSource();
        QCOMPARE(quib.getOPFPath(), QStringLiteral("first.opf"));
        // A.epub has been unpacked and removed, while b.zip is left as it was; the listing
        // includes hidden entries so nothing unexpected goes unseen.
        QCOMPARE(QDir(output).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({ "b.zip", "first.opf", "META-INF", "second.opf" }));
    }

    void noSourceArchive()
    {
        const QString folder = freshFolder(m_dir, QStringLiteral("nosource"));
        // The output is the new folder itself, which holds no archive.
        Quib quib(folder + "/story.quib", folder);
        QStringList console;
        connect(&quib, &Quib::emitConsoleMessage,
            [&console](const QString& message) { console << message; });
        quib.extractSource();
        QCOMPARE(console, QStringList { "Error: Source not found!" });
        // When no source is found the OPF path stays null, the same signal getOPFPath gives for a
        // failed import.
        QVERIFY(quib.getOPFPath().isNull());
    }
};

STORIOLA_TEST(QuibRoundTripTest)

#include "tst_quib.moc"
