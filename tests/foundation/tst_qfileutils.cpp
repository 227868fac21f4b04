/*
 * Tests the file helpers of QFileUtils and PathUtils, and ContentGate's stylesheet bytes, against
 * real files in a fresh temporary folder made for every test function and data row. Reads are
 * checked for how bytes become text. Writers are checked for staying inside a bound folder, for
 * leaving the old file whole when a write fails, and for not replacing a file that already holds
 * the same bytes. The helpers in the anonymous namespace write raw bytes, pick one of three
 * writers by number, list a folder in a stable order and read a file's inode, so each check runs
 * the same way for every writer. Folders made in the system temporary folder are recorded and
 * removed in cleanup.
 */
#include "common/LogCapture.h"
#include "common/SmallDisk.h"
#include "common/TestRegistry.h"
#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Writes the bytes as given, with no mark or conversion, replacing whatever the path held; the
// tests use it to lay down the exact input a reader must handle.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // QVERIFY returns from this helper only, so a failed open records the failure and the calling
    // test goes on without the file.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed when it goes out of scope, so the bytes are on disk before the caller
    // reads them.
    file.write(bytes);
}

// Points the system temporary folder somewhere else while it lives.
class TempPathOverride
{
public:
    // Records whether TMPDIR was set and its old value before overwriting it, because
    // QDir::tempPath on Unix takes the folder from TMPDIR.
    explicit TempPathOverride(const QString& path)
        : m_had(qEnvironmentVariableIsSet("TMPDIR"))
        , m_old(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    // Restores the earlier value, or unsets the variable if there was none, so later tests see the
    // environment as it was.
    ~TempPathOverride()
    {
        if (m_had)
            qputenv("TMPDIR", m_old);
        else
            qunsetenv("TMPDIR");
    }

private:
    // Tells the destructor whether to put the old value back or to unset the variable; an empty
    // old value alone could not tell these apart.
    bool m_had;
    QByteArray m_old;
};

// Lists hidden and system entries too, leaving out "." and "..", sorted by name, so a test can
// compare a whole folder against a fixed list, for example ".hidden" before "a.txt".
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The three ways the program writes a whole file.
enum Writer { Bytes, Text, Utf8Text };

// Within the folder the path names unless a bound is given.
bool writeWith(
    int writer, const QString& path, const QByteArray& ascii, const QString& bound = QString())
{
    // A null bound falls back to the file's own folder: for ".../plain/t.css" the bound is
    // ".../plain". Only a null string counts as no bound; an empty but non-null bound would be
    // passed on as it is.
    const QString folder = bound.isNull() ? QFileInfo(path).absolutePath() : bound;
    // The text writers get the bytes through fromLatin1, so ASCII input maps to the same
    // characters; the UTF-8 writer adds a mark in front, which is why several tests check the file
    // with endsWith.
    if (writer == Text)
        return QFileUtils::setContents(path, QString::fromLatin1(ascii), folder);
    if (writer == Utf8Text)
        return QFileUtils::setContentsAsUTF8(path, QString::fromLatin1(ascii), folder);
    return QFileUtils::writeBytesAtomically(path, ascii, folder);
}

// The file's identity on disk: a replaced file gets a new one.
quint64 inode(const QString& path)
{
    struct stat status;
    // Gives 0 when stat fails, so a caller can tell a missing file from a real inode.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

class QFileUtilsTest : public QObject
{
    Q_OBJECT

private:
    // Recreated in init before every test function and data row; replacing it deletes the previous
    // QTemporaryDir and its contents.
    QScopedPointer<QTemporaryDir> m_dir;
    // Folders made under the system temporary path are outside m_dir, so they are collected here
    // and removed in cleanup.
    QStringList m_madeTempFolders;

    // Gives a path inside the current test's temporary folder; the file or folder itself is not
    // created.
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // A folder holding a file, a hidden file, a sub-folder with a file, and a link to a
    // folder outside it that holds a file of its own.
    void makeTree(const QString& root, const QString& outside)
    {
        // mkpath creates root as well as root/sub, so one call sets up both folders.
        QVERIFY(QDir().mkpath(root + "/sub"));
        QVERIFY(QDir().mkpath(outside));
        writeBytes(root + "/a.txt", "a");
        writeBytes(root + "/.hidden", "h");
        writeBytes(root + "/sub/b.txt", "b");
        writeBytes(outside + "/keep.txt", "keep");
        // QFile::link makes a symbolic link here, pointing to the absolute path of the outside
        // folder.
        QVERIFY(QFile::link(outside, root + "/link"));
    }

private slots:
    void init() { m_dir.reset(new QTemporaryDir); }
    void cleanup()
    {
        // Removes the folders recorded by the temporary-folder tests even when a check failed part
        // way.
        for (const QString& folder : qAsConst(m_madeTempFolders))
            QDir(folder).removeRecursively();
        m_madeTempFolders.clear();
    }

    // The written file must begin with the three mark bytes followed by the UTF-8 text, and
    // getContents must drop the mark again so the round trip gives the original string.
    void utf8WithByteOrderMarkReadsBack()
    {
        const QString text = QStringLiteral("<p>Grüße – 漫画</p>\n");
        QFileUtils::setContentsAsUTF8(path("page.xhtml"), text, m_dir->path());
        const QByteArray bytes = QFileUtils::getContentsAsBytes(path("page.xhtml"));
        QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF") + text.toUtf8());
        QCOMPARE(QFileUtils::getContents(path("page.xhtml")), text);
    }

    // The program's own files are read as it writes them, in UTF-8, whatever they say; a
    // book's pages and stylesheets have readers of their own.
    void programFilesAreReadAsUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QByteArray utf8 = QStringLiteral("\u00e9 \u6f22").toUtf8();
        // Bytes with no mark and no declared character set must decode as UTF-8.
        QTest::newRow("no mark, no character set")
            << QByteArray("<p>" + utf8 + "</p>") << QString::fromUtf8("<p>" + utf8 + "</p>");
        const QByteArray meta = "<html><head><meta http-equiv=\"Content-Type\" "
                                "content=\"text/html; charset=ISO-8859-1\"/></head>";
        // The page declares ISO-8859-1, yet the expected text is the UTF-8 decoding, so the
        // declaration must be ignored.
        QTest::newRow("another character set named")
            << QByteArray(meta + utf8) << QString::fromUtf8(meta + utf8);
        // A leading mark is removed from the text and the rest is read as UTF-8.
        QTest::newRow("mark") << QByteArray("\xEF\xBB\xBF" + utf8) << QString::fromUtf8(utf8);
    }

    void programFilesAreReadAsUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        writeBytes(path("f.html"), bytes);
        QCOMPARE(QFileUtils::getContents(path("f.html")), text);
    }

    void styleSheetEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString text = QStringLiteral("p::after { content: \"Ñandú Café\"; }");
        QTest::newRow("UTF-8") << text.toUtf8() << text;
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF" + text.toUtf8()) << text;
        // The UTF-16 case starts with FF FE and stores each code unit low byte first; every
        // character here is in the Basic Multilingual Plane, so one unit per character is enough.
        QByteArray utf16("\xFF\xFE");
        for (const QChar c : text)
            utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
        QTest::newRow("UTF-16 with mark") << utf16 << text;
        // Latin-1 bytes for "Ñandú Café" are not valid UTF-8, so the reader must fall back to
        // reading each byte as one character.
        QTest::newRow("ISO 8859-1, not valid UTF-8") << text.toLatin1() << text;
        // A lone 0xC3 byte is an incomplete UTF-8 sequence; the expected text reads it as the
        // single character U+00C3 instead of dropping it.
        QTest::newRow("cut inside a UTF-8 sequence")
            << QByteArray("a\xC3") << QStringLiteral("a\u00C3");
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void styleSheetEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        writeBytes(path("page.css"), bytes);
        QCOMPARE(QFileUtils::getStyleSheetContents(path("page.css")), text);
    }

    // A stylesheet of the program's own (no file read before it) is written in UTF-8 without
    // a byte-order mark.
    void newStyleSheetBytesAreUtf8WithoutMark()
    {
        const QString text = QStringLiteral("/* Ñandú Café 漫画 */");
        // The bytes must equal plain toUtf8 output, with no mark added in front.
        QCOMPARE(ContentGate::styleSheetBytes(text), text.toUtf8());
    }

    void styleSheetsAreWrittenOnlyWithinTheirLimit_data()
    {
        QTest::addColumn<bool>("mark");
        QTest::addColumn<qint64>("extra");
        // Each row writes a file of exactly the limit or one byte over, once with the three-byte
        // mark and once without.
        QTest::newRow("with the mark, at the limit") << true << qint64(0);
        QTest::newRow("with the mark, a byte over it") << true << qint64(1);
        QTest::newRow("without the mark, at the limit") << false << qint64(0);
        QTest::newRow("without the mark, a byte over it") << false << qint64(1);
    }

    // A stylesheet is measured as it is written, a byte-order mark included: one the program
    // would not read again is not written, and the file there stays as it was.
    void styleSheetsAreWrittenOnlyWithinTheirLimit()
    {
        QFETCH(bool, mark);
        QFETCH(qint64, extra);
        // The text is all 'a', one UTF-8 byte per character, so its length sets the byte count
        // exactly. With the mark and extra 1, the text has PAGE_BYTES - 2 characters and the bytes
        // come to PAGE_BYTES + 1, one over the limit.
        const int markSize = mark ? 3 : 0;
        const QString text(int(FileLimits::PAGE_BYTES - markSize + extra), QLatin1Char('a'));
        const QByteArray bytes
            = mark ? QFileUtils::utf8WithByteOrderMark(text) : ContentGate::styleSheetBytes(text);
        QCOMPARE(bytes.size(), FileLimits::PAGE_BYTES + extra);
        // Old content is written first so a refused write can be seen to leave the file unchanged.
        writeBytes(path("sheet.css"), "old");
        QString refusal;
        const bool written
            = QFileUtils::writeStyleSheet(path("sheet.css"), bytes, m_dir->path(), &refusal);
        QCOMPARE(written, extra == 0);
        QCOMPARE(
            QFileUtils::getContentsAsBytes(path("sheet.css")), written ? bytes : QByteArray("old"));
        // The refusal writeStyleSheet reports must match what styleSheetRefusal gives for the same
        // bytes, and must be empty when the write went through.
        QCOMPARE(refusal, QFileUtils::styleSheetRefusal(bytes));
        QCOMPARE(refusal.isEmpty(), written);
        // The refusal must name the limit in the wording sizeText gives, so a user learns the size
        // allowed.
        if (!written)
            QVERIFY2(refusal.contains(FileLimits::sizeText(FileLimits::PAGE_BYTES)),
                qPrintable(refusal));
    }

    void writersFillPlaceholders()
    {
        // A placeholder's value may itself hold another placeholder. "%%a%%" becomes "[%%b%%]",
        // and the later "%%b%%" replacement turns that into "[B]" too, giving "x [B] B".
        const QMap<QString, QString> map { { "%%a%%", "[%%b%%]" }, { "%%b%%", "B" } };
        QFileUtils::setContents(path("t.css"), "x %%a%% %%b%%", m_dir->path(), map);
        QCOMPARE(QFileUtils::getContentsAsBytes(path("t.css")), QByteArray("x [B] B"));
        // A shorter write must replace the whole file, leaving none of the longer earlier content.
        QFileUtils::setContents(path("t.css"), "short", m_dir->path());
        QCOMPARE(QFileUtils::getContentsAsBytes(path("t.css")), QByteArray("short"));
    }

    void failedWritesKeepTheOldFile_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("readOnly");
        // Under the size of the write buffer a failed write only showed when it was too late.
        QTest::newRow("bytes, small, full disk") << int(Bytes) << 100 << false;
        // Rows differ in size and writer; each size must fail the same way on a disk with no room
        // left.
        QTest::newRow("bytes, under the buffer, full disk") << int(Bytes) << 12000 << false;
        QTest::newRow("bytes, large, full disk") << int(Bytes) << 100000 << false;
        QTest::newRow("text, full disk") << int(Text) << 100 << false;
        QTest::newRow("UTF-8 text, full disk") << int(Utf8Text) << 100 << false;
        // A read-only disk refuses the write outright instead of running out of space.
        QTest::newRow("bytes, read-only disk") << int(Bytes) << 100 << true;
        QTest::newRow("text, read-only disk") << int(Text) << 100 << true;
    }

    void failedWritesKeepTheOldFile()
    {
        QFETCH(int, writer);
        QFETCH(int, size);
        QFETCH(bool, readOnly);
        // The test mounts a small disk of its own so it can be filled or made read-only without
        // touching the rest of the system.
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP("a small disk needs the administrator's rights");
        const QString file = disk.path() + "/style.css";
        const QByteArray old("p { color: red; }\n");
        // The old file is written while the disk still has room, before it is filled or made
        // read-only.
        writeBytes(file, old);
        QVERIFY(readOnly ? disk.setReadOnly(true) : disk.fill());
        LogCapture log;
        QVERIFY(!writeWith(writer, file, QByteArray(size, 'x')));
        QCOMPARE(QFileUtils::getContentsAsBytes(file), old);
        // The failure must be logged as an error that names the file.
        QVERIFY(!log.messages("ERROR").filter(file).isEmpty());
        // Nothing else may be left behind on the disk. A full disk also holds its "filler" entry,
        // which sorts before "style.css".
        QStringList expected { "style.css" };
        if (!readOnly)
            expected.prepend("filler");
        QCOMPARE(entries(disk.path()), expected);
    }

    void writesBelowAFileFail_data()
    {
        QTest::addColumn<int>("writer");
        QTest::newRow("bytes") << int(Bytes);
        QTest::newRow("text") << int(Text);
        QTest::newRow("UTF-8 text") << int(Utf8Text);
    }

    void writesBelowAFileFail()
    {
        QFETCH(int, writer);
        writeBytes(path("plain"), "plain");
        // "plain" is a regular file, so no file can be made below it. The write must fail and
        // leave "plain" as it was.
        QVERIFY(!writeWith(writer, path("plain/t.css"), "text"));
        QCOMPARE(QFileUtils::getContentsAsBytes(path("plain")), QByteArray("plain"));
        // The same writer succeeds on an ordinary path, so the failure above comes from the path
        // and not from the writer.
        QVERIFY(writeWith(writer, path("t.css"), "text"));
        QVERIFY(QFileUtils::getContentsAsBytes(path("t.css")).endsWith("text"));
    }

    // Runs the same three writer rows as writesBelowAFileFail.
    void writersStayInsideTheirBound_data() { writesBelowAFileFail_data(); }

    // A link in the bound is followed only while it leads to a file inside it: a link that
    // leads out is replaced by the file, and a folder that leads out is not written in.
    void writersStayInsideTheirBound()
    {
        QFETCH(int, writer);
        QVERIFY(QDir().mkpath(path("book")));
        writeBytes(path("outside.css"), "kept");
        // book/style.css is a link to a file outside the bound folder book.
        QVERIFY(QFile::link(path("outside.css"), path("book/style.css")));
        // The write succeeds, but it replaces the link with a regular file instead of writing
        // through it, so outside.css keeps its content.
        QVERIFY(writeWith(writer, path("book/style.css"), "text", path("book")));
        QCOMPARE(QFileUtils::getContentsAsBytes(path("outside.css")), QByteArray("kept"));
        QVERIFY(!QFileInfo(path("book/style.css")).isSymLink());
        QVERIFY(QFileUtils::getContentsAsBytes(path("book/style.css")).endsWith("text"));
        // book/up is a link to the test folder, which holds book; a path through it leaves the
        // bound.
        QVERIFY(QFile::link(m_dir->path(), path("book/up")));
        QVERIFY(!writeWith(writer, path("book/up/outside.css"), "text", path("book")));
        QCOMPARE(QFileUtils::getContentsAsBytes(path("outside.css")), QByteArray("kept"));

        // A link whose target stays inside the bound is followed: the new bytes reach real.css and
        // alias.css stays a link.
        writeBytes(path("book/real.css"), "old");
        QVERIFY(QFile::link(path("book/real.css"), path("book/alias.css")));
        QVERIFY(writeWith(writer, path("book/alias.css"), "new", path("book")));
        QVERIFY(QFileUtils::getContentsAsBytes(path("book/real.css")).endsWith("new"));
        QVERIFY(QFileInfo(path("book/alias.css")).isSymLink());
    }

    void equalBytesLeaveTheFileAlone_data() { writesBelowAFileFail_data(); }

    void equalBytesLeaveTheFileAlone()
    {
        QFETCH(int, writer);
        const QString file = path("page.html");
        QVERIFY(writeWith(writer, file, "<p>one</p>"));
        // The inode shows whether the file was replaced. A nonzero value proves stat found the
        // file.
        const quint64 first = inode(file);
        QVERIFY(first != 0);
        QVERIFY(writeWith(writer, file, "<p>one</p>"));
        // Writing the same bytes again must keep the same inode, meaning the file was left alone.
        QCOMPARE(inode(file), first);
        QVERIFY(writeWith(writer, file, "<p>two</p>"));
        // Different bytes must give a new inode, so the writer put a new file in place of the old
        // one.
        QVERIFY(inode(file) != first);
        QVERIFY(QFileUtils::getContentsAsBytes(file).endsWith("<p>two</p>"));
    }

    // The file is compared a block at a time: a difference anywhere, also past the first
    // block or at a block's edge, or a size that differs, makes the bytes not held.
    void holdsBytesComparesEveryByte_data()
    {
        QTest::addColumn<QByteArray>("inFile");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("held");
        // 200000 bytes cycling through the alphabet, 'a' + i % 26; for example index 27 holds 'b'.
        // '#' never occurs in it, so changedAt always makes a real difference.
        QByteArray large(200000, 'a');
        for (int i = 0; i < large.size(); ++i)
            large[i] = char('a' + i % 26);
        const auto changedAt = [&large](int at) {
            QByteArray changed = large;
            changed[at] = '#';
            return changed;
        };
        QTest::newRow("empty") << QByteArray() << QByteArray() << true;
        QTest::newRow("small, same")
            << QByteArray("<p>one</p>") << QByteArray("<p>one</p>") << true;
        QTest::newRow("small, other")
            << QByteArray("<p>one</p>") << QByteArray("<p>two</p>") << false;
        QTest::newRow("large, same") << large << large << true;
        QTest::newRow("large, first byte") << large << changedAt(0) << false;
        // Index 65536 is the row taken as a block edge; the change there must still be found.
        QTest::newRow("large, block edge") << large << changedAt(65536) << false;
        QTest::newRow("large, last byte") << large << changedAt(large.size() - 1) << false;
        // Sizes that differ by one byte, either way, must count as not held even though all shared
        // bytes match.
        QTest::newRow("file longer") << large << large.left(large.size() - 1) << false;
        QTest::newRow("file shorter") << large.left(large.size() - 1) << large << false;
    }

    void holdsBytesComparesEveryByte()
    {
        QFETCH(QByteArray, inFile);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, held);
        const QString file = path("page.html");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Checks that the whole of inFile reached the disk before holdsBytes reads it.
        QCOMPARE(out.write(inFile), qint64(inFile.size()));
        out.close();
        QCOMPARE(QFileUtils::holdsBytes(file, bytes), held);
    }

    void contentLines()
    {
        // CRLF and LF both end a line, spaces inside a line are kept, and an empty line in the
        // middle stays as an empty entry.
        writeBytes(path("l.txt"), "one\r\n two \n\nlast");
        QCOMPARE(QFileUtils::getContentLines(path("l.txt")),
            QStringList({ "one", " two ", "", "last" }));
        writeBytes(path("m.txt"), "one\ntwo\n");
        // A newline at the end does not add an empty last line: "one\ntwo\n" gives two lines.
        QCOMPARE(QFileUtils::getContentLines(path("m.txt")), QStringList({ "one", "two" }));
    }

    void unreadableFilesGiveEmptyResults()
    {
        // A missing file gives empty results rather than an error.
        QVERIFY(QFileUtils::getContentsAsBytes(path("missing")).isEmpty());
        QVERIFY(QFileUtils::getContents(path("missing")).isEmpty());
        QVERIFY(QFileUtils::getContentLines(path("missing")).isEmpty());
        QVERIFY(!QFileUtils::exists(path("missing")));
        // exists is true for a folder and for a Qt resource path, not only for regular files.
        QVERIFY(QFileUtils::exists(m_dir->path()));
        QVERIFY(QFileUtils::exists(":/css/css/wq.css"));
    }

    void freeFileNames()
    {
        const QString folder = m_dir->path();
        // The plain name is used while it is free; once taken, "-1", then "-2", goes before the
        // suffix.
        QCOMPARE(QFileUtils::getFileName(folder, "page", "xhtml"), folder + "/page.xhtml");
        writeBytes(folder + "/page.xhtml", "");
        QCOMPARE(QFileUtils::getFileName(folder, "page", "xhtml"), folder + "/page-1.xhtml");
        writeBytes(folder + "/page-1.xhtml", "");
        QCOMPARE(QFileUtils::getFileName(folder, "page", "xhtml"), folder + "/page-2.xhtml");
        // getFileName only picks a name: the folder still holds just the two files the test wrote.
        QCOMPARE(entries(folder).size(), 2);
    }

    void uniqueFolders()
    {
        const QDir parent(m_dir->path());
        // The first folder takes the given name as it is and is created on disk.
        const QString first = QFileUtils::getUniqueDir(parent, "qtrv-Story");
        QCOMPARE(first, m_dir->path() + "/qtrv-Story");
        QVERIFY(QFileInfo(first).isDir());
        const QString second = QFileUtils::getUniqueDir(parent, "qtrv-Story");
        // When the name is taken, the second folder gets "-" and at least 13 digits after it.
        QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(first) + "-\\d{13,}$")
                     .match(second)
                     .hasMatch(),
            qPrintable(second));
        QVERIFY(QFileInfo(second).isDir());
    }

    void uniqueFolderGivesUpOnParentItCannotWrite()
    {
        writeBytes(path("plain-file"), "x");
        LogCapture log;
        // The parent is a regular file, so no folder can be made in it; the result is a null
        // string and exactly one error is logged.
        const QString made = QFileUtils::getUniqueDir(QDir(path("plain-file")), "qtrv-Story");
        QVERIFY(made.isNull());
        QCOMPARE(log.messages("ERROR").size(), 1);
    }

    void temporaryFoldersArePrivateAndUnpredictable()
    {
        // Two calls with the same prefix must give different folders, both made directly in
        // QDir::tempPath.
        const QString first = QFileUtils::createTempDir("pages");
        const QString second = QFileUtils::createTempDir("pages");
        m_madeTempFolders << first << second;
        QVERIFY(first != second);
        for (const QString& folder : { first, second }) {
            const QFileInfo info(folder);
            QVERIFY(info.isDir());
            QCOMPARE(info.absolutePath(), QDir(QDir::tempPath()).absolutePath());
            QVERIFY2(info.fileName().startsWith("pages-"), qPrintable(folder));
            const QFile::Permissions group = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup;
            const QFile::Permissions others
                = group | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            // No read, write or execute bit may be set for group or others, while the owner keeps
            // write access.
            QCOMPARE(info.permissions() & others, QFile::Permissions());
            QVERIFY(info.permissions() & QFile::WriteOwner);
        }
    }

    void failedTemporaryFolderIsReported()
    {
        writeBytes(path("plain-file"), "x");
        // TMPDIR now names a regular file, so no temporary folder can be made there. The override
        // lasts until the end of this function.
        const TempPathOverride override(path("plain-file"));
        LogCapture log;
        QVERIFY(QFileUtils::createTempDir("pages").isNull());
        // copyToTempDirectory fails the same way; each of the two failures logs one error.
        QVERIFY(QFileUtils::copyToTempDirectory(m_dir->path(), -1).isNull());
        QCOMPARE(log.messages("ERROR").size(), 2);
    }

    void uniqueNames()
    {
        const QString name = QFileUtils::createUniqueName();
        // The name is 24 characters: 22 letters or digits followed by "33". A second call gives a
        // different name.
        QCOMPARE(name.size(), 24);
        QVERIFY(QRegularExpression("^[A-Za-z0-9]{22}33$").match(name).hasMatch());
        QVERIFY(QFileUtils::createUniqueName() != name);
    }

    void derivedPaths()
    {
        // A relative path is resolved against the current folder. "_thumb" goes before the last
        // suffix only: "b.c.png" becomes "b.c_thumb.png".
        QCOMPARE(QFileUtils::getThumbFileName("a/b.c.png"),
            QDir::current().absoluteFilePath("a") + "/b.c_thumb.png");
        QCOMPARE(QFileUtils::getThumbFileName("/books/x/images/p1.jpg"),
            QStringLiteral("/books/x/images/p1_thumb.jpg"));
        // A GIF's thumbnail is written as PNG, under a name no PNG picture's thumbnail has.
        QCOMPARE(QFileUtils::getThumbFileName("/books/x/images/p1.GIF"),
            QStringLiteral("/books/x/images/p1_thumb.GIF.png"));
        // A GIF's thumbnail must not clash with that of a PNG picture of the same base name.
        QVERIFY(QFileUtils::getThumbFileName("/books/x/images/p1.gif")
            != QFileUtils::getThumbFileName("/books/x/images/p1.png"));
        // The help path follows the current locale; the locale is set back to "en" after the
        // check.
        LocalizationUtils::setCurrentLocale("de");
        QCOMPARE(QFileUtils::getHelpPath(), QStringLiteral(":/help/help/de/"));
        LocalizationUtils::setCurrentLocale("en");
        QCOMPARE(QFileUtils::getHelpPath(), QStringLiteral(":/help/help/en/"));
    }

    void relativePaths_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("relative");
        QTest::newRow("sibling folder") << "/b/html/p1.xhtml"
                                        << "/b/images/a.png"
                                        << "../images/a.png";
        QTest::newRow("same folder") << "/b/html/p1.xhtml"
                                     << "/b/html/p2.xhtml"
                                     << "p2.xhtml";
        QTest::newRow("below") << "/b/content.opf"
                               << "/b/html/p1.xhtml"
                               << "html/p1.xhtml";
        // An empty target gives an empty result, and the next test checks that this result is not
        // null.
        QTest::newRow("empty target") << "/b/html/p1.xhtml"
                                      << ""
                                      << "";
    }

    void relativePaths()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, relative);
        const QString result = QFileUtils::getRelativizedPath(from, to);
        QCOMPARE(result, relative);
        QVERIFY(!result.isNull());
    }

    void percentEncoding_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("encoded");
        // A blank and a non-ASCII letter are encoded as their UTF-8 bytes, so é becomes "%C3%A9".
        QTest::newRow("blank and accent") << QStringLiteral("/a b/é.png") << "/a%20b/%C3%A9.png";
        // Backslash, colon, slash, dash, underscore, dot and tilde are left as they are.
        QTest::newRow("kept as they are") << "C:\\x/y-z_1.~.png"
                                          << "C:\\x/y-z_1.~.png";
        // "#", "?", "%", "&" and "+" are encoded, so the path cannot be read as a fragment, query
        // or escape.
        QTest::newRow("reserved") << "/p#1?%&+.png"
                                  << "/p%231%3F%25%26%2B.png";
    }

    void percentEncoding()
    {
        QFETCH(QString, path);
        QFETCH(QString, encoded);
        QCOMPARE(QFileUtils::toSafePercentEncodedPath(path), encoded);
    }

    void suffixTests_data()
    {
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("result");
        // The OPF and excluded-format tests take a whole path and ignore case, and only the last
        // suffix counts, so "content.opf.bak" is not an OPF file.
        QTest::newRow("opf") << "opf"
                             << "/books/Book.OPF" << true;
        QTest::newRow("opf of backup") << "opf"
                                       << "/books/content.opf.bak" << false;
        QTest::newRow("excluded ppm") << "excluded"
                                      << "/tmp/page-1.PPM" << true;
        QTest::newRow("excluded png") << "excluded"
                                      << "/tmp/page-1.png" << false;
        QTest::newRow("excluded TIFF") << "excluded"
                                       << "/tmp/scan.TIFF" << true;
        QTest::newRow("excluded tif") << "excluded"
                                      << "/tmp/scan.tif" << true;
        // The font, CSS and HTML tests take a bare suffix in any case; a file name such as "a.ttf"
        // is not accepted.
        QTest::newRow("font TTF") << "font"
                                  << "TTF" << true;
        QTest::newRow("font otf") << "font"
                                  << "otf" << true;
        QTest::newRow("font woff") << "font"
                                   << "woff" << false;
        QTest::newRow("font path") << "font"
                                   << "a.ttf" << false;
        QTest::newRow("css") << "css"
                             << "CSS" << true;
        QTest::newRow("css scss") << "css"
                                  << "scss" << false;
        QTest::newRow("html XHTM") << "html"
                                   << "XHTM" << true;
        // "xml" counts as an HTML suffix as well.
        QTest::newRow("html xml") << "html"
                                  << "xml" << true;
        QTest::newRow("html txt") << "html"
                                  << "txt" << false;
    }

    void suffixTests()
    {
        QFETCH(QString, test);
        QFETCH(QString, argument);
        QFETCH(bool, result);
        // Maps each test name in the data rows to the function it checks, so one test body covers
        // them all.
        const QMap<QString, bool (*)(const QString&)> tests { { "opf", &QFileUtils::isOPFSuffix },
            { "excluded", &QFileUtils::isExcludedFormat }, { "font", &QFileUtils::isFontSuffix },
            { "css", &QFileUtils::isCssSuffix }, { "html", &QFileUtils::isHtmlSuffix } };
        QCOMPARE(tests.value(test)(argument), result);
    }

    void folderWritable()
    {
        // A folder that does not exist yet counts as writable.
        QVERIFY(QFileUtils::isFolderWritable(path("missing")));
        QVERIFY(QFileUtils::isFolderWritable(m_dir->path()));
        // The check on a real folder leaves nothing behind in it.
        QCOMPARE(entries(m_dir->path()), QStringList());
        // No folder can be created in /proc, not even by root (the tests run as root in CI).
        QVERIFY(!QFileUtils::isFolderWritable("/proc"));
    }

    void removeFolders()
    {
        // Removing a folder that does not exist counts as success.
        QVERIFY(QFileUtils::removeDir(path("missing")));
        makeTree(path("book"), path("outside"));
        // The tree holds a hidden file, a sub-folder and a link to an outside folder; all of it
        // must go.
        QVERIFY(QFileUtils::removeDir(path("book")));
        QVERIFY(!QFileInfo::exists(path("book")));
        // The link went, not what it points to.
        QCOMPARE(QFileUtils::getContentsAsBytes(path("outside/keep.txt")), QByteArray("keep"));
    }

    void removingALinkToAFolderRemovesTheLinkOnly()
    {
        makeTree(path("book"), path("outside"));
        // Given the link itself, removeDir deletes the link and leaves the outside folder with its
        // file.
        QVERIFY(QFileUtils::removeDir(path("book/link")));
        QVERIFY(!QFileInfo(path("book/link")).isSymLink());
        QCOMPARE(entries(path("outside")), QStringList { "keep.txt" });
    }

    void copyFolders()
    {
        makeTree(path("book"), path("outside"));
        LogCapture log;
        // The hidden file, the sub-folder and the link are all copied, and each copied file is
        // logged as INFO in the form "source:to:target".
        QVERIFY(QFileUtils::copyRecursively(path("book"), path("copy")));
        QCOMPARE(entries(path("copy")), QStringList({ ".hidden", "a.txt", "link", "sub" }));
        QCOMPARE(QFileUtils::getContentsAsBytes(path("copy/sub/b.txt")), QByteArray("b"));
        QVERIFY(log.contains("INFO", path("book") + "/a.txt:to:" + path("copy") + "/a.txt"));
        // The link is copied as a link to the same place, not as the folder it points to.
        const QFileInfo link(path("copy/link"));
        QVERIFY(link.isSymLink());
        // The copied link keeps the same absolute target, so it points at the original outside
        // folder.
        QCOMPARE(link.symLinkTarget(), path("outside"));
        // No file is copied through the link, so no INFO line names keep.txt.
        QVERIFY(!log.contains(
            "INFO", path("book") + "/link/keep.txt:to:" + path("copy") + "/link/keep.txt"));
    }

    void copyOntoExistingTargetFails()
    {
        makeTree(path("book"), path("outside"));
        QVERIFY(QDir().mkdir(path("copy")));
        // An existing target folder, even an empty one, makes the copy fail, and nothing is
        // written into it.
        QVERIFY(!QFileUtils::copyRecursively(path("book"), path("copy")));
        QCOMPARE(entries(path("copy")), QStringList());
        writeBytes(path("file.txt"), "old");
        // Copying a single file onto an existing file fails too, leaving the old content.
        QVERIFY(!QFileUtils::copyRecursively(path("book/a.txt"), path("file.txt")));
        QCOMPARE(QFileUtils::getContentsAsBytes(path("file.txt")), QByteArray("old"));
    }

    void copyToTemporaryFolder()
    {
        QVERIFY(QDir().mkpath(path("pdf/sub")));
        writeBytes(path("pdf/page-2.ppm"), "2");
        writeBytes(path("pdf/Page-1.ppm"), "1");
        // A count of 1 copies only the first file by name, and -1 copies all of them; a trailing
        // slash on the source does not change the "pdf-" prefix.
        const QString first = QFileUtils::copyToTempDirectory(path("pdf"), 1);
        const QString all = QFileUtils::copyToTempDirectory(path("pdf") + "/", -1);
        m_madeTempFolders << first << all;
        for (const QString& folder : { first, all }) {
            QVERIFY2(QFileInfo(folder).fileName().startsWith("pdf-"), qPrintable(folder));
            QCOMPARE(QFileInfo(folder).absolutePath(), QDir(QDir::tempPath()).absolutePath());
        }
        // "Page-1.ppm" sorts before "page-2.ppm" whether or not case counts, so it is the one file
        // copied. The sub-folder is not copied in either case.
        QCOMPARE(entries(first), QStringList { "Page-1.ppm" });
        QCOMPARE(entries(all), QStringList({ "Page-1.ppm", "page-2.ppm" }));
        QCOMPARE(QFileUtils::getContentsAsBytes(first + "/Page-1.ppm"), QByteArray("1"));
    }

    void bookFiles_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("opf");
        QTest::addColumn<bool>("logsError");
        // An OPF path is returned unchanged, whatever the case of its suffix.
        QTest::newRow("opf") << "/books/Book.OPF"
                             << "/books/Book.OPF" << false;
        // A PDF or a file with no suffix gives a null result without an error.
        QTest::newRow("pdf") << "/books/book.pdf" << QString() << false;
        QTest::newRow("no suffix") << "/books/book" << QString() << false;
        // An EPUB or QUIB file that does not exist gives a null result and logs an error; the
        // suffix is matched in any case.
        QTest::newRow("missing epub") << "/books/Story.epub" << QString() << true;
        QTest::newRow("missing quib") << "/books/Story.QUIB" << QString() << true;
    }

    void bookFiles()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, opf);
        QFETCH(bool, logsError);
        LogCapture log;
        const QString result = QFileUtils::getOPFPath(chosen);
        QCOMPARE(result, opf);
        QCOMPARE(result.isNull(), opf.isNull());
        QCOMPARE(!log.messages("ERROR").isEmpty(), logsError);
    }

    void pathConfinement_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");
        QTest::newRow("relative file") << "a.txt" << true;
        QTest::newRow("sub-folder file") << "sub/b.txt" << true;
        QTest::newRow("file not yet written") << "sub/new.txt" << true;
        QTest::newRow("dot steps that stay") << "sub/../a.txt" << true;
        QTest::newRow("parent escape") << "../outside/keep.txt" << false;
        // The folder itself is not accepted as a path inside it.
        QTest::newRow("the folder itself") << "." << false;
        QTest::newRow("absolute elsewhere") << "/etc/passwd" << false;
        // The path is judged by where it leads: "link" leads to the outside folder, so a file
        // under it is outside.
        QTest::newRow("through a link out") << "link/keep.txt" << false;
        // Cleaned lexically: the returned path is the book's own a.txt, never the link.
        QTest::newRow("link back in") << "link/../a.txt" << true;
        // Links to what does not exist yet count by where a write through them would land.
        QTest::newRow("dangling link out") << "dangling" << false;
        QTest::newRow("through a dangling folder link") << "gone/new.txt" << false;
        QTest::newRow("relative dangling link climbing out") << "sub/up" << false;
        QTest::newRow("link to a dangling link out") << "chain" << false;
        QTest::newRow("dangling link that stays inside") << "later" << true;
        QTest::newRow("links in a loop") << "loop/x.txt" << false;
    }

    void pathConfinement()
    {
        QFETCH(QString, path);
        QFETCH(bool, inside);
        const QString root = this->path("book");
        const QString outside = this->path("outside");
        makeTree(root, outside);
        // Each pair is target and link name. "sub/up" has a relative target: from book/sub,
        // "../../outside/new.txt" lands in the outside folder. "chain" points to "dangling", which
        // points outside. "later" points to a file not yet written in book/sub. "loop" and "loop2"
        // point at each other.
        const QList<QPair<QString, QString>> links { { outside + "/new.txt", "dangling" },
            { outside + "/not-yet", "gone" }, { "../../outside/new.txt", "sub/up" },
            { root + "/dangling", "chain" }, { root + "/sub/later.txt", "later" },
            { "loop2", "loop" }, { "loop", "loop2" } };
        for (const auto& link : links)
            QVERIFY(QFile::link(link.first, root + "/" + link.second));

        // The result is a null string when the path leaves the folder, otherwise a path that
        // starts with the folder and a slash.
        const QString result = PathUtils::pathInsideFolder(root, path);
        QCOMPARE(!result.isNull(), inside);
        if (inside)
            QVERIFY(result.startsWith(root + "/"));
        // The other form takes the folder first too, and also accepts the folder itself.
        QCOMPARE(PathUtils::isInsideFolder(root, QDir(root).filePath(path)), inside || path == ".");
        // Judging the dangling links must not create anything at their targets.
        QVERIFY(!QFileInfo::exists(outside + "/new.txt"));
    }

    void specialFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("special");
        QTest::addColumn<bool>("opens");
        // special marks files that are neither regular files nor folders, following links; opens
        // marks paths that openRegularFile must open and read.
        QTest::newRow("regular file") << "file.txt" << false << true;
        QTest::newRow("link to a regular file") << "file-link" << false << true;
        QTest::newRow("folder") << "folder" << false << false;
        QTest::newRow("missing") << "missing.txt" << false << false;
        QTest::newRow("dangling link") << "dangling" << false << false;
        // A resource path that does not exist is neither special nor opened.
        QTest::newRow("resource") << ":/no/such/resource" << false << false;
        QTest::newRow("named pipe") << "pipe" << true << false;
        QTest::newRow("link to a named pipe") << "pipe-link" << true << false;
        QTest::newRow("device") << "/dev/null" << true << false;
    }

    // A named pipe is told apart without being opened: the test would wait for ever. Only a
    // regular file is opened for reading, and read.
    void specialFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, special);
        QFETCH(bool, opens);
        const QString root = this->path("special");
        QVERIFY(QDir().mkpath(root + "/folder"));
        QFile file(root + "/file.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The pipe is created with owner-only rights; mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(root + "/pipe").constData(), 0600), 0);
        QVERIFY(QFile::link(root + "/file.txt", root + "/file-link"));
        QVERIFY(QFile::link(root + "/pipe", root + "/pipe-link"));
        QVERIFY(QFile::link(root + "/gone", root + "/dangling"));
        // Absolute and resource paths are used as they are, and the rest are placed under the test
        // folder.
        const QString resolved
            = path.startsWith('/') || path.startsWith(':') ? path : root + "/" + path;
        QCOMPARE(PathUtils::isSpecialFile(resolved), special);
        // The file gets its content after the special check and before it is opened, so the read
        // below has something to compare.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("text");
        file.close();
        QFile opened;
        QCOMPARE(PathUtils::openRegularFile(opened, resolved), opens);
        // On failure the QFile must stay closed, so the caller never holds a pipe, device or
        // folder open.
        QCOMPARE(opened.isOpen(), opens);
        if (opens)
            QCOMPARE(opened.readAll(), QByteArray("text"));
        // Removes the pipe, links and files, so the next row can create them again.
        QVERIFY(QDir(root).removeRecursively());
    }
};

STORIOLA_TEST(QFileUtilsTest)

#include "tst_qfileutils.moc"
