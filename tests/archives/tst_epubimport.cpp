/*
 * Tests EPubImporter and UnzipWrapper against archives written by ZipFixture. The cases cover how
 * the package document is found, the order in which entries are extracted, names that would leave
 * the output folder, size limits, damaged, duplicate and needed entries, and container or package
 * documents nested too deeply or inflated by entities. Each test writes an archive into the
 * object's temporary folder with archive(), gets a fresh output folder from outputFolder(), and
 * runs import(). import() keeps the EPub it returns and the console messages in the order they
 * were emitted. Tests that need only extraction use UnzipWrapper directly and collect its messages
 * the same way.
 */
#include "ZipFixture.h"
#include "common/EntityMarkup.h"
#include "common/LogCapture.h"
#include "common/MemoryCeiling.h"
#include "common/NestedMarkup.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "package/EPub.h"
#include "package/EPubImporter.h"
#include "package/UnzipWrapper.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using Entries = ZipEntries;

namespace {
// Zeros pack to about a thousandth of their size: an archive of a few kilobytes that unpacks
// past what a file may hold.
QByteArray zeros(int size)
{
    return QByteArray(size, '\0');
}

// A package document whose manifest names the given hrefs.
QByteArray opfNaming(const QStringList& hrefs)
{
    // Items get ids i0, i1, … in order; every item is declared as XHTML and its href goes in
    // unescaped, so "page%201" stays percent-encoded.
    QByteArray items;
    for (int i = 0; i < hrefs.size(); ++i)
        items += "<item id=\"i" + QByteArray::number(i) + "\" href=\"" + hrefs.at(i).toUtf8()
            + "\" media-type=\"application/xhtml+xml\"/>";
    return "<?xml version=\"1.0\"?>\n<package xmlns=\"http://www.idpf.org/2007/opf\" "
           "version=\"2.0\"><manifest>"
        + items + "</manifest></package>\n";
}

// The data is 45 bytes of text, so a declared size of 500 is larger than the data and 9 is
// smaller. Any override that is set makes the fixture write the entry raw.
ZipFixture::Entry lying(const QByteArray& name, int method, qint64 size, qint64 crc)
{
    ZipFixture::Entry entry { name, "The quick brown fox jumps over the lazy dog. " };
    entry.method = method;
    entry.declaredSize = size;
    entry.declaredCrc = crc;
    return entry;
}

// Zip method numbers as the fixture takes them; TRUE_VALUE is the -1 by which an Entry keeps its
// true size or checksum.
const int STORED = 0;
const int DEFLATED = 8;
const qint64 TRUE_VALUE = -1;

// One import's outcome: epub is owned here and null when the import failed, and opfPath is then
// left a null string.
struct Import
{
    std::unique_ptr<EPub> epub;
    QString opfPath;
    QStringList console;
};
} // namespace

class EPubImportTest : public QObject
{
    Q_OBJECT

private:
    // One temporary folder shared by every test of the object; archive and outputFolder reuse
    // fixed names inside it.
    QTemporaryDir m_dir;

    // Any earlier archive of the same name is removed first. A failed write only warns, and the
    // path is returned either way.
    QString archive(const Entries& entries, const QString& name = QStringLiteral("book.epub"))
    {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        if (!ZipFixture::write(path, entries))
            qWarning("fixture archive not written");
        return path;
    }

    // The folder is removed and made again empty, so a file tree read afterwards shows only this
    // import's output.
    QString outputFolder(const QString& name = QStringLiteral("qtrv-book"))
    {
        const QString path = m_dir.filePath(name);
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }

    // The lambda captures result by reference. The connection ends when importer is destroyed at
    // the end of this function, before result is returned.
    Import import(const QString& epubPath, const QString& output)
    {
        Import result;
        EPubImporter importer;
        connect(&importer, &EPubImporter::emitConsoleMessage,
            [&result](const QString& message) { result.console << message; });
        result.epub.reset(importer.importEPub(epubPath, output));
        if (result.epub)
            result.opfPath = importer.getOPFPath(result.epub.get());
        return result;
    }

private slots:
    void opfLookup_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("expected");
        const QByteArray opf("<package/>");
        // aaa.opf comes first in the archive, yet the container's choice wins.
        QTest::newRow("container names an OPF in a sub-folder")
            << Entries { { "mimetype", "application/epub+zip" },
                   { "META-INF/container.xml", ZipFixture::containerXml("OEBPS/content.opf") },
                   { "aaa.opf", opf }, { "OEBPS/content.opf", opf } }
            << "OEBPS/content.opf";
        // The folder entry "a/" does not count, and archive order picks b/first.opf over
        // a/second.opf.
        QTest::newRow("full-path naming no entry falls back to the first OPF")
            << Entries { { "META-INF/container.xml", ZipFixture::containerXml("gone.opf") },
                   { "b/first.opf", opf }, { "a/", "" }, { "a/second.opf", opf } }
            << "b/first.opf";
        // Stored: deflated, it would unpack to more than the archive may.
        ZipFixture::Entry nested { "META-INF/container.xml",
            "<container>" + QByteArray("<rootfiles>").repeated(100000)
                + "<rootfile full-path=\"deep.opf\"/>" + QByteArray("</rootfiles>").repeated(100000)
                + "</container>" };
        nested.method = 0;
        // The container is too deep to follow, so the lookup falls back to the first OPF by name
        // rather than the deep.opf it names.
        QTest::newRow("container nested a hundred thousand levels deep")
            << Entries { nested, { "b/first.opf", opf }, { "deep.opf", opf } } << "b/first.opf";
        QTest::newRow("no container file") << Entries { { "x/book.opf", opf } } << "x/book.opf";
        // Without a container the suffix must be lower case: BOOK.OPF is not found and the
        // expected path is null.
        QTest::newRow("upper-case suffix without container")
            << Entries { { "BOOK.OPF", opf } } << QString();
        QTest::newRow("upper-case suffix named by the container") << Entries {
            { "META-INF/container.xml", ZipFixture::containerXml("BOOK.OPF") }, { "BOOK.OPF", opf }
        } << "BOOK.OPF";
        // ../evil.opf is refused even as the fallback, though it comes before good.opf.
        QTest::newRow("container naming an entry above the folder")
            << Entries { { "META-INF/container.xml", ZipFixture::containerXml("../evil.opf") },
                   { "../evil.opf", opf }, { "good.opf", opf } }
            << "good.opf";
        // An empty archive still gives an EPub, but no OPF path.
        QTest::newRow("empty archive") << Entries {} << QString();
    }

    void opfLookup()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, expected);
        const QString epubPath = archive(entries);
        const QString output = outputFolder();
        const Import result = import(epubPath, output);
        QVERIFY(result.epub);
        QCOMPARE(result.opfPath, expected);
        // Null and empty are compared separately, since QCOMPARE of an empty and a null QString
        // does not fail.
        QCOMPARE(result.opfPath.isNull(), expected.isNull());
        if (expected.isEmpty())
            QVERIFY(
                result.console.contains(QStringLiteral("OPF file NOT found in %1").arg(epubPath)));
        else
            QVERIFY(QFileInfo(QDir(output).filePath(result.opfPath)).isFile());
        // The output folder is a child of m_dir, so an extracted ../evil.opf would land here.
        QVERIFY(!QFile::exists(m_dir.filePath("evil.opf")));
    }

    void foldersComeFirst()
    {
        const QString epubPath = archive({ { "a/b/c.txt", "c" }, { "a/", "" }, { "x/y/z.txt", "z" },
            { "a/b/", "" }, { "top.txt", "t" } });
        UnzipWrapper reader(epubPath);
        QCOMPARE(reader.open(), 0);
        // Folder entries come first, then files in archive order: c.txt, z.txt, top.txt, the same
        // order as in the archive. x/y/ has no folder entry of its own, yet z.txt is extracted
        // below.
        QCOMPARE(reader.list(), QStringList({ "a/", "a/b/", "a/b/c.txt", "x/y/z.txt", "top.txt" }));
        const QString output = outputFolder();
        reader.extractAll(output);
        QCOMPARE(readFile(output + "/a/b/c.txt"), QByteArray("c"));
        QCOMPARE(readFile(output + "/x/y/z.txt"), QByteArray("z"));
        QCOMPARE(readFile(output + "/top.txt"), QByteArray("t"));
    }

    void emptyArchiveLeavesAnEmptyFolder()
    {
        const QString output = outputFolder();
        const Import result = import(archive({}), output);
        QVERIFY(result.epub);
        QVERIFY(fileTree(output).isEmpty());
        QVERIFY(result.console.contains(EPubImporter::IMPORT_SUCCESS_MSG.arg(output)));
    }

    // The file starts with a local header signature but is nothing more, so opening fails and
    // exactly one failure message is the whole console.
    void unreadableArchive()
    {
        const QString path = m_dir.filePath("broken.epub");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PK\x03\x04 this is no archive");
        file.close();
        LogCapture log;
        const Import result = import(path, outputFolder());
        QVERIFY(!result.epub);
        QCOMPARE(result.console, QStringList { EPubImporter::IMPORT_FAILURE_MSG.arg(path) });
        QVERIFY(log.contains("ERROR", "Unable to open ePub file."));
    }

    void hostileEntriesStayInside()
    {
        const QString outside = m_dir.filePath("outside");
        QDir().mkpath(outside);
        const QByteArray absolute = QFile::encodeName(outside + "/absolute.txt");
        // Nine entries: two plain files, one through the name "link", and six that must be
        // skipped. These are a parent step, an absolute path, a backslash, a path climbing out
        // through good/, a NUL in the name, and a symbolic link to the outside folder.
        const Entries entries { { "good/one.txt", "one" }, { "../escape.txt", "escape" },
            { absolute, "absolute" }, { "dir\\back.txt", "back" }, { "good/../../up.txt", "up" },
            { "nul_X.txt", "nul" }, { "link", QFile::encodeName(outside).constData(), true },
            { "link/through.txt", "through" }, { "good/two.txt", "two" } };
        const QString epubPath = archive(entries);
        // Both the local and the central header carry the name; the nine-byte replacement keeps
        // every offset.
        QVERIFY(ZipFixture::patch(epubPath, "nul_X.txt", QByteArray("nul_\0.txt", 9)));
        // Two levels deep, so a name climbing one or two folders, such as good/../../up.txt, would
        // land inside m_dir/deep, whose tree is checked below.
        const QString output = outputFolder(QStringLiteral("deep/qtrv-book"));
        LogCapture log;
        const Import result = import(epubPath, output);
        QVERIFY(result.epub);

        QCOMPARE(fileTree(output),
            QStringList({ "good", "good/one.txt", "good/two.txt", "link", "link/through.txt" }));
        // With the link entry skipped, link/through.txt creates an ordinary folder named link.
        QVERIFY(!QFileInfo(output + "/link").isSymLink());
        // Neither the absolute entry nor the link reached the outside folder.
        QCOMPARE(fileTree(outside), QStringList());
        QCOMPARE(fileTree(m_dir.filePath("deep")),
            QStringList({ "qtrv-book", "qtrv-book/good", "qtrv-book/good/one.txt",
                "qtrv-book/good/two.txt", "qtrv-book/link", "qtrv-book/link/through.txt" }));
        QVERIFY(!QFile::exists(m_dir.filePath("up.txt")));
        // The NUL byte appears in the messages as a backslash and a zero.
        const QStringList skipped { "../escape.txt", QString::fromUtf8(absolute), "dir\\back.txt",
            "good/../../up.txt", "nul_\\0.txt", "link" };
        for (const QString& name : skipped) {
            QVERIFY2(result.console.contains(EPubImporter::IMPORT_UNSAFE_ENTRY_MSG.arg(name)),
                qPrintable(name));
            QVERIFY2(log.contains("WARN", "Unsafe archive entry not extracted: " + name),
                qPrintable(name));
        }
        // Exactly the six unsafe entries are counted, none twice.
        QCOMPARE(result.epub->skippedEntries().size(), skipped.size());
    }

    void zipBombIsRefused_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("size");
        // Limit 0 still refuses an entry of FILE_BYTES + 1 bytes, so zero leaves a limit of at
        // most FILE_BYTES in place; the other row is one byte past an explicit 1000.
        QTest::newRow("an entry past what a file of its kind holds")
            << qint64(0) << int(FileLimits::FILE_BYTES + 1);
        QTest::newRow("explicit low limit") << qint64(1000) << 1001;
    }

    void zipBombIsRefused()
    {
        QFETCH(qint64, limit);
        QFETCH(int, size);
        const QString epubPath
            = archive({ { "content.opf", "<package/>" }, { "bomb.bin", zeros(size) } });
        const QString output = outputFolder();
        UnzipWrapper reader(epubPath);
        reader.setExtractionLimit(limit);
        QStringList console;
        connect(&reader, &UnzipWrapper::emitConsoleMessage,
            [&console](const QString& message) { console << message; });
        QCOMPARE(reader.open(), 0);
        reader.extractAll(output);
        QVERIFY(reader.limitExceeded());
        QVERIFY(!QFile::exists(output + "/bomb.bin"));
        // The refusal is the only message; no failure message is added for the entry.
        QCOMPARE(console.size(), 1);
        QVERIFY(console.first().contains("unpacks to more than"));
    }

    void zipBombFailsTheImport()
    {
        const QString epubPath = archive({ { "content.opf", "<package/>" },
            { "bomb.bin", zeros(int(FileLimits::FILE_BYTES + 1)) } });
        LogCapture log;
        const Import result = import(epubPath, outputFolder());
        QVERIFY(!result.epub);
        QCOMPARE(result.console.size(), 1);
        // The expected text puts FILE_BYTES at 64 MB, so changing the limit means changing this
        // message.
        QCOMPARE(result.console.first(),
            QStringLiteral("Unable to open epub file. %1 is not unpacked: its entry bomb.bin "
                           "unpacks to more than 64 MB, the most the program takes of a file of "
                           "its kind.")
                .arg(epubPath));
        QVERIFY(log.contains("ERROR", "ePub file exceeds the extraction limit."));
    }

    void damagedEntryIsSkipped()
    {
        QByteArray text;
        // 200 numbers, enough text that its deflated stream runs well past the 48 bytes touched
        // below.
        for (int i = 0; i < 200; ++i)
            text += QByteArray::number(i * 7919) + ' ';
        const QString epubPath = archive(
            { { "first.txt", text }, { "content.opf", "<package/>" }, { "last.txt", "last" } });
        QFile file(epubPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The first entry's data starts after its 30-byte header and 9-byte name.
        file.seek(30 + 9 + 40);
        // Eight 0xff bytes 40 bytes into first.txt's deflated data break its stream, while the
        // headers and the later entries stay whole.
        file.write("\xff\xff\xff\xff\xff\xff\xff\xff");
        file.close();
        const QString output = outputFolder();
        LogCapture log;
        const Import result = import(epubPath, output);
        QVERIFY(result.epub);
        // Only first.txt fails; the OPF is still found and last.txt is extracted after it.
        QVERIFY(log.contains("WARN", "Extracting File first.txt failed!"));
        QCOMPARE(result.opfPath, QStringLiteral("content.opf"));
        QCOMPARE(readFile(output + "/last.txt"), QByteArray("last"));
    }

    // Each entry the library or the file system refuses is reported by name, leaves no file
    // behind and keeps the import from claiming success; the book does not need it, so the
    // import still goes on.
    void brokenEntryLeavesNothingBehind_data()
    {
        QTest::addColumn<ZipFixture::Entry>("broken");
        // Any value other than the true CRC-32 of the 45 bytes will do.
        const qint64 wrongCrc = 0x12345678;
        QTest::newRow("checksum mismatch") << lying("bad.txt", DEFLATED, TRUE_VALUE, wrongCrc);
        QTest::newRow("stored, checksum mismatch")
            << lying("bad.txt", STORED, TRUE_VALUE, wrongCrc);
        QTest::newRow("size larger than the data") << lying("bad.txt", DEFLATED, 500, TRUE_VALUE);
        QTest::newRow("stored, size larger than the data")
            << lying("bad.txt", STORED, 500, TRUE_VALUE);
        QTest::newRow("size smaller than the data") << lying("bad.txt", DEFLATED, 9, TRUE_VALUE);
        // Written as stored, then patched to method 14, which the library is expected not to
        // unpack.
        QTest::newRow("unsupported compression") << lying("bad.txt", 14, TRUE_VALUE, TRUE_VALUE);
        // 304 bytes, past the 255-byte name limit of common file systems, so creating the file
        // fails rather than reading the entry.
        QTest::newRow("name too long for the file system")
            << ZipFixture::Entry { QByteArray(300, 'n') + ".txt", "long" };
    }

    void brokenEntryLeavesNothingBehind()
    {
        QFETCH(ZipFixture::Entry, broken);
        // Only content.opf and page.xhtml are needed, so the broken entry fails alone and
        // last.txt, written after it, still shows the import going on.
        const QString epubPath = archive({ { "content.opf", opfNaming({ "page.xhtml" }) },
            { "page.xhtml", "<html/>" }, broken, { "last.txt", "last" } });
        const QString output = outputFolder();
        const Import result = import(epubPath, output);
        QVERIFY(result.epub);
        QCOMPARE(fileTree(output), QStringList({ "content.opf", "last.txt", "page.xhtml" }));
        const QString name = QString::fromUtf8(broken.name);
        QCOMPARE(result.epub->failedEntries(), QStringList { name });
        QVERIFY(result.console.contains(EPubImporter::IMPORT_FAILED_ENTRY_MSG.arg(name)));
        QVERIFY(result.console.contains(EPubImporter::IMPORT_PARTIAL_MSG.arg(output)));
        QVERIFY(!result.console.contains(EPubImporter::IMPORT_SUCCESS_MSG.arg(output)));
        QCOMPARE(result.opfPath, QStringLiteral("content.opf"));
    }

    // A large archive (a picture book of many pages) unpacks to the same files, with the same
    // reports in the order of its entries, as a small one: broken pictures among whole ones,
    // folders of their own, and a file named like the folder of another, in turn or not.
    void largeArchiveUnpacksLikeASmallOne_data()
    {
        QTest::addColumn<bool>("fileNamedLikeAFolder");
        QTest::newRow("pictures in folders") << false;
        QTest::newRow("a file named like a folder") << true;
    }

    void largeArchiveUnpacksLikeASmallOne()
    {
        QFETCH(bool, fileNamedLikeAFolder);
        // Stored, since pictures do not pack: 20 MB, well past what is unpacked in turn.
        Entries entries { { "content.opf", opfNaming({}) } };
        QStringList whole { "content.opf" };
        for (int i = 0; i < 20; ++i) {
            // Each picture is 1 MiB plus its index, so no two share a size.
            QByteArray picture(1024 * 1024 + i, '\0');
            // Bytes come from a linear congruential step seeded by the index, taking the top byte,
            // so the pictures differ from one another and do not pack.
            quint32 value = quint32(i + 1) * 2654435761U;
            for (char& byte : picture) {
                value = value * 1664525U + 1013904223U;
                byte = char(value >> 24);
            }
            // Odd indexes go under images/, even ones under html/images/; this puts picture 6 at
            // html/images/p6.jpg and picture 13 at images/p13.jpg.
            const QByteArray name = QByteArray(i % 2 ? "images/" : "html/images/") + "p"
                + QByteArray::number(i) + ".jpg";
            ZipFixture::Entry entry { name, picture };
            entry.method = STORED;
            // A wrong checksum on two stored pictures makes each fail when its file is closed.
            if (i == 6 || i == 13)
                entry.declaredCrc = 0x12345678;
            else
                whole << QString::fromUtf8(name);
            entries << entry;
        }
        if (fileNamedLikeAFolder) {
            // The file first: the folder of the later entry cannot be made.
            entries.insert(1, ZipFixture::Entry { "notes", "a file" });
            entries << ZipFixture::Entry { "notes/last.txt", "last" };
            whole << "notes";
        }
        const QString epubPath = archive(entries);
        const QString output = outputFolder();
        UnzipWrapper reader(epubPath);
        QStringList console;
        connect(&reader, &UnzipWrapper::emitConsoleMessage,
            [&console](const QString& message) { console << message; });
        QCOMPARE(reader.open(), 0);
        reader.extractAll(output);

        QStringList failed { "html/images/p6.jpg", "images/p13.jpg" };
        QStringList told;
        // Each checksum failure reports two lines, in entry order; the blocked folder adds three
        // more for notes/last.txt.
        for (const QString& name : failed)
            told << "Error closing file: " + name << "Extracting File " + name + " failed!";
        if (fileNamedLikeAFolder) {
            failed << "notes/last.txt";
            told << "Unable to create directory: " + output + "/notes"
                 << "Unable to create File: notes/last.txt"
                 << "Extracting File notes/last.txt failed!";
        }
        QCOMPARE(reader.failedEntries(), failed);
        QCOMPARE(console, told);
        // whole is in entry order; it is sorted for the comparison with the list of files found.
        whole.sort();
        QStringList files;
        for (const QString& name : fileTree(output))
            if (QFileInfo(output + "/" + name).isFile())
                files << name;
        QCOMPARE(files, whole);
        // Each whole entry must match its data byte for byte.
        for (const ZipFixture::Entry& entry : qAsConst(entries))
            if (whole.contains(QString::fromUtf8(entry.name)))
                QCOMPARE(readFile(output + "/" + entry.name), entry.data);
    }

    // Without its package document or a manifest item the book cannot open: the import
    // fails and names what is missing. A needed name stored twice counts as missing, since
    // which copy the book means cannot be told.
    void importFailsWithoutANeededFile_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("missing");
        const QByteArray opf = opfNaming({ "page.xhtml" });
        const ZipFixture::Entry page { "page.xhtml", "<html/>" };
        ZipFixture::Entry brokenOpf { "content.opf", opf };
        // Checksum 1 cannot match, so the package document itself fails to extract.
        brokenOpf.declaredCrc = 1;
        QTest::newRow("broken package document") << Entries { brokenOpf, page } << "content.opf";
        ZipFixture::Entry brokenPage { "OEBPS/Text/page 1.xhtml", "<html/>" };
        // 100 bytes declared over the 7 bytes of "<html/>".
        brokenPage.declaredSize = 100;
        // The href is percent-decoded and resolved against the OPF's folder: OEBPS +
        // Text/page%201.xhtml gives OEBPS/Text/page 1.xhtml.
        QTest::newRow("broken manifest item beside an OPF in a sub-folder")
            << Entries { { "META-INF/container.xml", ZipFixture::containerXml("OEBPS/c.opf") },
                   { "OEBPS/c.opf", opfNaming({ "Text/page%201.xhtml" }) }, brokenPage }
            << "OEBPS/Text/page 1.xhtml";
        // An absolute href is a path of the system, which the book reads outside its folder:
        // it names no entry, nor the one its first folder doubled would make.
        ZipFixture::Entry brokenElsewhere { "OEBPS/OEBPS/Text/p.xhtml", "<html/>" };
        brokenElsewhere.declaredSize = 100;
        // Only page 1 is reported missing: the absolute href needs no entry, so the broken
        // OEBPS/OEBPS/Text/p.xhtml is not needed.
        QTest::newRow("broken entry that an absolute href does not name")
            << Entries { { "META-INF/container.xml", ZipFixture::containerXml("OEBPS/c.opf") },
                   { "OEBPS/c.opf", opfNaming({ "/OEBPS/Text/p.xhtml", "Text/page%201.xhtml" }) },
                   brokenElsewhere, brokenPage }
            << "OEBPS/Text/page 1.xhtml";
        // Two entries named content.opf: the needed name is ambiguous and counts as missing.
        QTest::newRow("package document stored twice") << Entries { { "content.opf", opf }, page,
            { "content.opf", "<package/>" } } << "content.opf";
        QTest::newRow("manifest item stored twice") << Entries { { "content.opf", opf }, page,
            { "page.xhtml", "<other/>" } } << "page.xhtml";
    }

    void importFailsWithoutANeededFile()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, missing);
        const QString epubPath = archive(entries);
        const QString output = outputFolder();
        LogCapture log;
        const Import result = import(epubPath, output);
        QVERIFY(!result.epub);
        // The console is joined into the failure message so a wrong report is shown.
        QVERIFY2(
            result.console.contains(EPubImporter::IMPORT_NEEDED_MISSING_MSG.arg(epubPath, missing)),
            qPrintable(result.console.join('\n')));
        QVERIFY(!result.console.contains(EPubImporter::IMPORT_SUCCESS_MSG.arg(output)));
        QVERIFY(log.contains("ERROR", "ePub file lacks files the book needs."));
    }

    void duplicateNameIsReported()
    {
        const QString epubPath = archive({ { "content.opf", opfNaming({}) },
            { "notes.txt", "first" }, { "notes.txt", "second" } });
        const QString output = outputFolder();
        const Import result = import(epubPath, output);
        QVERIFY(result.epub);
        // The first copy is the one kept, and the duplicate name alone turns success into a
        // partial import.
        QCOMPARE(readFile(output + "/notes.txt"), QByteArray("first"));
        QCOMPARE(result.epub->duplicateEntries(), QStringList { "notes.txt" });
        QVERIFY(result.console.contains(EPubImporter::IMPORT_DUPLICATE_ENTRY_MSG.arg("notes.txt")));
        QVERIFY(result.console.contains(EPubImporter::IMPORT_PARTIAL_MSG.arg(output)));
        QVERIFY(!result.console.contains(EPubImporter::IMPORT_SUCCESS_MSG.arg(output)));
    }

    void nestedDocumentsAreNotFollowed_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("markup");
        // 513 levels and a hundred thousand; the three-element prefix counts toward the depth, so
        // forms gets depth - 3 (510 for the first).
        for (const int depth : { 513, 100000 }) {
            // The container, its list and a first file hold three levels.
            for (const NestedMarkup::Form& form :
                NestedMarkup::forms("<container><rootfiles><rootfile full-path=\"deep.opf\">",
                    "</rootfile></rootfiles></container>", depth - 3))
                QTest::addRow("container, %s, %d levels", qPrintable(form.name), depth)
                    << QByteArray("META-INF/container.xml") << form.bytes;
            for (const NestedMarkup::Form& form :
                NestedMarkup::forms("<package><manifest><item href=\"notes.txt\">",
                    "</item></manifest></package>", depth - 3))
                QTest::addRow("package, %s, %d levels", qPrintable(form.name), depth)
                    << QByteArray("b/first.opf") << form.bytes;
        }
    }

    // A container or package stored in the archive nested deeper than markup may be, however
    // it is encoded and whatever its entities hold, is not read: the container's package is
    // looked for by its name instead, and the files a package would need are not asked for.
    // (Stored, not packed, so that the archive holds them whole.)
    void nestedDocumentsAreNotFollowed()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, markup);
        ZipFixture::Entry nested { entry, markup };
        nested.method = STORED;
        // notes.txt is stored twice at the root, but the package resolves its href against b/,
        // asking for b/notes.txt, so the duplicate is not needed.
        Entries entries { { "META-INF/container.xml", ZipFixture::containerXml("b/first.opf") },
            { "b/first.opf", opfNaming({ "notes.txt" }) }, { "deep.opf", opfNaming({}) },
            { "notes.txt", "first" }, { "notes.txt", "second" } };
        // The plain copy of the tested document is swapped for its nested form; every other entry
        // stays as listed.
        std::replace_if(
            entries.begin(), entries.end(),
            [&entry](const ZipFixture::Entry& listed) { return listed.name == entry; }, nested);
        const QString output = outputFolder();
        LogCapture log;
        const Import result = import(archive(entries), output);
        QVERIFY(result.epub);
        // Either way b/first.opf is found: a nested container gives way to the name lookup, where
        // b/first.opf comes before deep.opf, and a nested package is still named by the plain
        // container.
        QCOMPARE(result.opfPath, QStringLiteral("b/first.opf"));
        // When the package itself is nested it is not read, so it needs no b/notes.txt.
        QCOMPARE(result.epub->neededEntries(),
            QStringList { "b/first.opf" }
                + (entry == "b/first.opf" ? QStringList() : QStringList { "b/notes.txt" }));
        const QStringList warned = log.messages("WARN");
        // The warning names the file's base name, container.xml or first.opf, followed by the
        // refusal.
        QVERIFY(std::any_of(warned.cbegin(), warned.cend(), [&entry](const QString& line) {
            return line.contains(QFileInfo(entry).fileName() + " is not read: ");
        }));
    }

    void documentsTheirEntitiesMakeTooLargeAreNotRead_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QByteArray>("markup");
        // What the log says it is not read for; null for one that is read, empty for one not
        // read for whichever reason.
        QTest::addColumn<QString>("refused");
        // The reason given for a document that declares anything in its document type.
        const QString own = QStringLiteral("its document type declares entities or attributes");
        const struct
        {
            QByteArray entry;
            QByteArray before;
            QByteArray after;
        } documents[] = { { "META-INF/container.xml",
                              "<container><rootfiles><rootfile full-path=\"deep.opf\">",
                              "</rootfile></rootfiles></container>" },
            { "b/first.opf", "<package><manifest><item href=\"notes.txt\">",
                "</item></manifest></package>" } };
        for (const auto& document : documents) {
            const char* name = document.entry.constData();
            // Filler that brings before + filler + after to exactly PACKAGE_BYTES: read at that
            // size, and refused as too large one byte beyond.
            const qint64 filler
                = FileLimits::PACKAGE_BYTES - document.before.size() - document.after.size();
            QTest::addRow("%s at the limit", name)
                << document.entry << document.before + QByteArray(int(filler), 'x') + document.after
                << QString();
            QTest::addRow("%s a byte beyond", name)
                << document.entry
                << document.before + QByteArray(int(filler) + 1, 'x') + document.after
                << QStringLiteral("it is too large");
            // Neither declares anything of its own: however few or many its entities, however
            // it is encoded.
            QTest::addRow("%s declaring one entity", name)
                << document.entry << EntityMarkup::usedTimes(document.before, document.after, 1)
                << own;
            QTest::addRow("%s, a million uses", name)
                << document.entry
                << EntityMarkup::usedTimes(document.before, document.after, 1000000) << own;
            // An empty but non-null reason: not read, with any reason accepted, since each
            // encoding may be refused on a different ground.
            for (const EntityMarkup::Encoded& form : EntityMarkup::inEveryEncoding(
                     EntityMarkup::usedTimes(document.before, document.after, 1000000)))
                QTest::addRow("%s, a million uses, %s", name, qPrintable(form.name))
                    << document.entry << form.bytes << QStringLiteral("");
        }
    }

    // A container or package stored in the archive holds no more than a package may, and
    // declares nothing of its own: one beyond its limit, or whose document type declares
    // entities (however many uses would put them in place), is not read, as one nested too
    // deep, and the log says why.
    void documentsTheirEntitiesMakeTooLargeAreNotRead()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, markup);
        QFETCH(QString, refused);
        // A ceiling of 256 << 20 = 268435456 bytes is held while the million-use documents are
        // imported.
        const MemoryCeiling ceiling(qint64(256) << 20);
        ZipFixture::Entry made { entry, markup };
        made.method = STORED;
        Entries entries { { "META-INF/container.xml", ZipFixture::containerXml("b/first.opf") },
            { "b/first.opf", opfNaming({ "notes.txt" }) }, { "deep.opf", opfNaming({}) },
            { "notes.txt", "first" } };
        std::replace_if(
            entries.begin(), entries.end(),
            [&entry](const ZipFixture::Entry& listed) { return listed.name == entry; }, made);
        LogCapture log;
        const Import result = import(archive(entries), outputFolder());
        QVERIFY(result.epub);
        // A null reason marks a row whose document must be read.
        const bool read = refused.isNull();
        const bool container = entry == "META-INF/container.xml";
        // A container that is read leads to its deep.opf; a refused one falls back to b/first.opf,
        // and the package rows keep the plain container that names b/first.opf.
        QCOMPARE(result.opfPath,
            container && read ? QStringLiteral("deep.opf") : QStringLiteral("b/first.opf"));
        // A package that is read asks for b/notes.txt; a refused one asks for nothing.
        if (!container)
            QCOMPARE(result.epub->neededEntries().contains("b/notes.txt"), read);
        const QStringList warned = log.messages("WARN");
        // A matching warning appears exactly when the document is refused; an empty reason makes
        // any refusal match.
        QCOMPARE(std::any_of(warned.cbegin(), warned.cend(),
                     [&entry, &refused](const QString& line) {
                         return line.contains(
                             QFileInfo(entry).fileName() + " is not read: " + refused);
                     }),
            !read);
    }

    void lookupIsRemembered()
    {
        const QString epubPath
            = archive({ { "META-INF/container.xml", ZipFixture::containerXml("o/p.opf") },
                { "o/p.opf", "x" } });
        const Import result = import(epubPath, outputFolder());
        QCOMPARE(result.opfPath, QStringLiteral("o/p.opf"));
        // With the archive gone, the OPF path must come from what the EPub kept, not from reading
        // the file again.
        QVERIFY(QFile::remove(epubPath));
        QCOMPARE(result.epub->getOPFPath(), QStringLiteral("o/p.opf"));
    }
};

STORIOLA_TEST(EPubImportTest)

#include "tst_epubimport.moc"
