/*
 * Tests of the fixed-layout book, driven through TestBook and TestPage: the folders and paths a
 * new or opened book uses, page lookup, stylesheet path setters, and the save and build switches
 * with their valuesChanged signal. Further tests cover metadata reaching the table of contents,
 * embedding fonts, where the book log and navigation file may live, and writing unsaved pictures
 * on save. Each test works in a fresh folder under one temporary directory. The font tests check
 * an added font's copy, stylesheet rule and package entry, and after every refusal they check that
 * the stylesheet bytes, fonts folder and manifest are as before.
 */
#include "BookFixture.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/FileLimits.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/UnsavedFiles.h"
#include "model/UnsavedPictures.h"
#include "package/OPFDocument.h"
#include "package/TOCDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <memory>

#include <sys/stat.h>

using namespace Velbin;
using namespace BookFixture;

// Gives this file the logger() that bookLogFollowsThePackageInsideTheFolder writes through.
WQ_DECLARE_LOGGER("FixedLayoutBookTest")

namespace {

QString meta(const QString& name, const QString& content)
{
    return QStringLiteral("<meta name=\"%1\" content=\"%2\"/>").arg(name, content);
}

QString item(const QString& id, const QString& href, const QString& type)
{
    return QStringLiteral("<item id=\"%1\" href=\"%2\" media-type=\"%3\"/>").arg(id, href, type);
}

// The text addEmbeddedFont is expected to write for one font, with the family and url as given.
QString fontRule(const QString& family, const QString& url)
{
    return QStringLiteral("@font-face {\nfont-family: '%1';\nfont-style: normal;\n"
                          "font-weight: normal;\nsrc: url(%2);\n}\n")
        .arg(family, url);
}

// A font the program reads (the system's DejaVu Sans), under the name given.
bool writeFont(const QString& path)
{
    // Reads DejaVu Sans from this system path, so the font tests need that font installed there;
    // the copy gets whatever name the test passes.
    return writeFile(
        path, readFile(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")));
}

} // namespace

class FixedLayoutBookTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // A package of a saved book in a fresh folder, with the given manifest items.
    QString savedPackage(const QString& fileName, const QString& manifest,
        const QString& spineAttributes = QString())
    {
        // Writes a package titled Moon, of book type comic, with the given manifest and spine
        // attributes into a new folder, and returns its path without opening it.
        const QString folder = freshFolder(m_dir);
        const QString path = folder + QLatin1Char('/') + fileName;
        writeFile(path,
            opfPackage("<dc:title>Moon</dc:title>" + meta("book-type", "comic"), manifest,
                QString(), QString(), spineAttributes));
        return path;
    }

private slots:
    void newBookCreatesItsFolders()
    {
        // Two levels that do not exist yet: the constructor makes them along with html,
        // html/scaled-images and fonts.
        const QString folder = freshFolder(m_dir) + "/deep/er";
        TestBook book(folder, metadata());
        QVERIFY(QFileInfo(folder).isDir());
        QVERIFY(QFileInfo(folder + "/html").isDir());
        QVERIFY(QFileInfo(folder + "/html/scaled-images").isDir());
        QVERIFY(QFileInfo(folder + "/fonts").isDir());
        QCOMPARE(book.getOPFFilePath(), folder + "/content.opf");
        QCOMPARE(book.getQuibFilePath(), folder + "/content.quib");
        QCOMPARE(book.getImagesPath(), folder + "/html/scaled-images");
        QCOMPARE(book.getTemplateCSSPath(), folder + "/html/mrvk-wq-style-template.css");
        QCOMPARE(book.getFontCSSPath(), folder + "/html/mrvk-wq-style-fonts.css");
        // No stylesheet is written at construction; the paths only name where they will go.
        QCOMPARE(QDir(folder + "/html").entryList({ "*.css" }, QDir::Files), QStringList());
        // The default log path is relative to the book folder.
        QCOMPARE(book.getBookLogPath(), QStringLiteral("misc/wq_book.log"));
        QVERIFY(!book.isBookDirty());
    }

    void quibNameEndsAtTheFirstDot()
    {
        // "my.book.opf" gives "my.quib": the name is cut at the first dot, not the last. Opening
        // the package also writes toc.ncx beside it.
        const QString path = savedPackage("my.book.opf", QString());
        TestBook book(path);
        QCOMPARE(book.getOPFFilePath(), path);
        QCOMPARE(book.getQuibFilePath(), QFileInfo(path).absolutePath() + "/my.quib");
        QVERIFY(QFileInfo::exists(QFileInfo(path).absolutePath() + "/toc.ncx"));
    }

    void pageAccess()
    {
        TestBook book(freshFolder(m_dir), metadata());
        TestBook other(freshFolder(m_dir), metadata());
        auto* page = new TestPage("Page-1", &book);
        book.appendPage(page);
        // A page with the same name that belongs to another book has no number here: -1.
        auto* stranger = new TestPage("Page-1", &other);
        QCOMPARE(book.getPage(0), page);
        // Index 1 is past the only page and gives null.
        QCOMPARE(book.getPage(1), nullptr);
        QCOMPARE(book.getPageNum(page), 0);
        QCOMPARE(book.getPageNum(stranger), -1);
        QCOMPARE(page->getPageNum(), 0);
        QCOMPARE(page->getBook(), &book);
        page->markBookDirty();
        QVERIFY(page->isBookMarkedDirty());
    }

    void stylesheetPathsIgnoreEmptyValues()
    {
        TestBook book(freshFolder(m_dir), metadata());
        const QString path = book.getTemplateCSSPath();
        // Empty paths are ignored and the earlier ones stay; a non-empty path replaces them.
        book.setTemplateCSSPath(QString());
        book.setFontCSSPath(QString());
        QCOMPARE(book.getTemplateCSSPath(), path);
        book.setTemplateCSSPath("/x/t.css");
        QCOMPARE(book.getTemplateCSSPath(), QStringLiteral("/x/t.css"));
        QVERIFY(!book.getFontCSSPath().isEmpty());
    }

    void countersAndTheirSignal()
    {
        TestBook book(freshFolder(m_dir), metadata());
        QSignalSpy changed(&book, &FixedLayoutBook::valuesChanged);
        // Two disables and one enable leave saving off, and it is on again only after a second
        // enable. Each call emits valuesChanged, even a call that changes nothing.
        book.setSaveEnabled(false);
        book.setSaveEnabled(false);
        book.setSaveEnabled(true);
        QCOMPARE(changed.count(), 3);
        QVERIFY(!book.isSaveEnabled());
        book.setSaveEnabled(true);
        QVERIFY(book.isSaveEnabled());

        // Building starts off in a book with no pages and comes on with the first appended page.
        QVERIFY(!book.isBuildEnabled());
        book.appendPage(new TestPage("Page-1", &book));
        QVERIFY(book.isBuildEnabled());
        book.setBuildEnabled(false);
        QVERIFY(!book.isBuildEnabled());
        book.setBuildEnabled(true);
        QVERIFY(book.isBuildEnabled());
        // Six calls to the two setters give six signals: appending the page emitted none.
        QCOMPARE(changed.count(), 6);
    }

    void newMetadataReachesTheTableOfContents()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        writeFile(folder + "/contents.html", "<html><body><h1>Contents</h1></body></html>");
        BookMetadata record = book.getBookMetadata();
        record.title = "Sun";
        record.folderPath = folder;
        // A relative table-of-contents path is joined to folderPath, as the last check shows.
        record.tocPath = "contents.html";
        book.setBookMetadata(record);
        QVERIFY(book.isBookDirty());
        QCOMPARE(book.getBookMetadata().title, QStringLiteral("Sun"));
        QCOMPARE(book.getTocDocument()->getMetadata().title, QStringLiteral("Sun"));
        QCOMPARE(book.getTocDocument()->getTocPagePath(), folder + "/contents.html");
    }

    void fontAddedTwice()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        // The family and manifest id are the file name up to its first dot: "My.Font.ttf" gives
        // "My".
        const QString font = m_dir.filePath("My.Font.ttf");
        QVERIFY(writeFont(font));
        LogCapture log;
        QVERIFY(book.addEmbeddedFont(font));
        QVERIFY(!log.contains("ERROR", "Failed to copy font."));
        // A second add of the same file fails to copy onto the existing one and logs that once.
        QVERIFY(!book.addEmbeddedFont(font));
        QCOMPARE(log.count("ERROR", "Failed to copy font."), 1);
        QVERIFY(book.isBookDirty());
        QCOMPARE(readFile(folder + "/fonts/My.Font.ttf"), readFile(font));

        const QString rule = fontRule("My", "../fonts/My.Font.ttf");
        // The stylesheet, absent before, begins with the UTF-8 charset line written by the first
        // add.
        QCOMPARE(QFileUtils::getContents(book.getFontCSSPath()), "@charset UTF-8;\n" + rule + rule);
        const QDomElement manifestItem = book.getOpfDocument()->getManifestItem("My");
        QCOMPARE(manifestItem.attribute("href"), QStringLiteral("fonts/My.Font.ttf"));
        QCOMPARE(manifestItem.attribute("media-type"), QStringLiteral("application/x-font-ttf"));
        QCOMPARE(book.getOpfDocument()->elementsByTagName("item").count(), 2);
    }

    void aFontIsNotAddedWhereItsStylesheetWouldNotBeRead_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("reason");
        // One byte over the limit before anything is added.
        QTest::newRow("a stylesheet larger than the program reads")
            << FileLimits::PAGE_BYTES + 1 << "is not read: it is too large";
        // 16 bytes under the limit, fewer than the rule the font would add.
        QTest::newRow("one the font's rule would take past it")
            << FileLimits::PAGE_BYTES - 16 << "would be larger than the program reads";
    }

    // A font stylesheet that is not read, or would not be read once the font's rule is in it,
    // is neither written anew without its rules nor made larger than the program reads: it
    // stays as it is, and nothing of the font goes into the book, neither its file nor its
    // package entry. Why comes back for the author.
    void aFontIsNotAddedWhereItsStylesheetWouldNotBeRead()
    {
        QFETCH(qint64, size);
        QFETCH(QString, reason);
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        // Text to its end: a file of zeros is no stylesheet at all.
        QVERIFY(writeFile(book.getFontCSSPath(),
            "@charset UTF-8;\n/* rules */" + QByteArray(int(size) - 27, ' ')));
        // The head written above is 27 bytes, 16 for the charset line and 11 for the comment, so
        // padding of size - 27 spaces makes the file exactly size bytes.
        const QByteArray before = readFile(book.getFontCSSPath());
        const QString font = m_dir.filePath("Large.ttf");
        QVERIFY(writeFont(font));
        const int items = book.getOpfDocument()->elementsByTagName("item").count();
        QString refusal;
        QVERIFY(!book.addEmbeddedFont(font, &refusal));
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
        // A refusal leaves the stylesheet's bytes, the fonts folder and the manifest untouched.
        QCOMPARE(readFile(book.getFontCSSPath()), before);
        QVERIFY(!QFileInfo::exists(folder + "/fonts/Large.ttf"));
        QCOMPARE(book.getOpfDocument()->elementsByTagName("item").count(), items);
        QVERIFY(book.getOpfDocument()->getManifestItem("Large").isNull());
    }

    void theFontStylesheetIsMeasuredWithItsMark_data()
    {
        QTest::addColumn<qint64>("extra");
        QTest::newRow("written with its mark at the limit") << qint64(0);
        QTest::newRow("a byte over it") << qint64(1);
    }

    // A font stylesheet written UTF-8 with a byte-order mark keeps it: the limit counts the
    // mark.
    void theFontStylesheetIsMeasuredWithItsMark()
    {
        QFETCH(qint64, extra);
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        const QString font = m_dir.filePath("Edge.ttf");
        QVERIFY(writeFont(font));
        // The mark's three bytes plus the 16-byte charset line make a 19-byte head.
        const QByteArray head = "\xEF\xBB\xBF@charset UTF-8;\n";
        const QByteArray rule = fontRule("Edge", "../fonts/Edge.ttf").toUtf8();
        // The padding makes head plus rule exactly PAGE_BYTES when extra is 0, and one byte more
        // when it is 1.
        const qint64 padding = FileLimits::PAGE_BYTES - head.size() - rule.size() + extra;
        const QByteArray before = head + QByteArray(int(padding), ' ');
        QVERIFY(writeFile(book.getFontCSSPath(), before));
        QString refusal;
        const bool added = book.addEmbeddedFont(font, &refusal);
        QCOMPARE(added, extra == 0);
        const QByteArray after = readFile(book.getFontCSSPath());
        if (added) {
            QCOMPARE(after, before + rule);
            QCOMPARE(after.size(), FileLimits::PAGE_BYTES);
        } else {
            // The refusal names the limit in the text sizeText gives for it.
            QVERIFY2(refusal.contains(FileLimits::sizeText(FileLimits::PAGE_BYTES)),
                qPrintable(refusal));
            QCOMPARE(after, before);
            QVERIFY(!QFileInfo::exists(folder + "/fonts/Edge.ttf"));
        }
    }

    void aFontTheProgramDoesNotReadIsNotAdded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // A sparse file of 65 MiB against the FILE_BYTES limit; the reason gives both sizes as
        // sizeText writes them.
        QTest::newRow("larger than a font may be")
            << "large"
            << "it is too large (" + FileLimits::sizeText(qint64(65) << 20)
                + "); the program reads no file of its kind larger than "
                + FileLimits::sizeText(FileLimits::FILE_BYTES);
        QTest::newRow("no font") << "text"
                                 << "not a TrueType or OpenType font";
        QTest::newRow("a named pipe") << "pipe"
                                      << "it is not a regular file";
    }

    // A font that the program would not read, nor the book compiler pack, is refused before
    // anything of it is copied or listed: no file, no package entry, no rule.
    void aFontTheProgramDoesNotReadIsNotAdded()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        const QString font = freshFolder(m_dir) + "/Refused.ttf";
        // Makes the refused file: a 65 MiB sparse file starting with the font, a file of plain
        // text, or a named pipe, where 0 from mkfifo means the pipe was made.
        if (kind == "large")
            QVERIFY(writeSparseFile(font,
                readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), qint64(65) << 20));
        else if (kind == "text")
            QVERIFY(writeFile(font, "not a font"));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(font).constData(), 0600), 0);
        const int items = book.getOpfDocument()->elementsByTagName("item").count();
        QString refusal;
        QVERIFY(!book.addEmbeddedFont(font, &refusal));
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
        QVERIFY(!QFileInfo::exists(folder + "/fonts/Refused.ttf"));
        // The font stylesheet is not even created: the refusal comes before any part of the font
        // is handled.
        QVERIFY(!QFileInfo::exists(book.getFontCSSPath()));
        QCOMPARE(book.getOpfDocument()->elementsByTagName("item").count(), items);
        // Nothing changed, so the book is not marked dirty.
        QVERIFY(!book.isBookDirty());
    }

    void aFontIsTakenUpToItsLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::newRow("64 MiB") << (qint64(64) << 20);
        QTest::newRow("a byte more") << (qint64(64) << 20) + 1;
    }

    // A font of 64 MiB (a font's bytes, then a hole that takes no room on disk) is the
    // largest the program reads: it is added whole. One a byte larger is refused, naming the
    // limit, and nothing of it goes into the book.
    void aFontIsTakenUpToItsLimit()
    {
        QFETCH(qint64, size);
        // Exactly 64 MiB, 67108864 bytes, is taken; 67108865 is refused.
        const bool taken = size == qint64(64) << 20;
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        const QString font = freshFolder(m_dir) + "/Edge.ttf";
        const QByteArray dejaVu = readFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        QVERIFY(writeSparseFile(font, dejaVu, size));
        const QString copy = folder + "/fonts/Edge.ttf";
        // The copy takes its whole size on disk.
        const auto removeCopy = qScopeGuard([&copy] { QFile::remove(copy); });
        QString refusal;
        QCOMPARE(book.addEmbeddedFont(font, &refusal), taken);
        if (taken) {
            QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
            QCOMPARE(QFileInfo(copy).size(), size);
            QFile copied(copy);
            QVERIFY(copied.open(QIODevice::ReadOnly));
            // The copy starts with the font's real bytes, not only the right length.
            QCOMPARE(copied.read(dejaVu.size()), dejaVu);
            QCOMPARE(book.getOpfDocument()->getManifestItem("Edge").attribute("href"),
                QStringLiteral("fonts/Edge.ttf"));
        } else {
            // The limit reads "64 MB" in sizeText's wording.
            QVERIFY2(refusal.contains("the program reads no file of its kind larger than 64 MB"),
                qPrintable(refusal));
            QVERIFY(!QFileInfo::exists(copy));
            QVERIFY(book.getOpfDocument()->getManifestItem("Edge").isNull());
            QVERIFY(!book.isBookDirty());
        }
    }

    void theFontStylesheetKeepsItsEncoding_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QByteArray>("added");
        const QString words = QStringLiteral("/* \u0428\u0440\u0438\u0444\u0442\u044b */\n");
        // Comment text in ISO-8859-5 bytes, the encoding the first row's charset rule declares.
        const QByteArray cyrillic = QTextCodec::codecForName("ISO-8859-5")->fromUnicode(words);
        // The declared ISO-8859-5 is kept, and the ASCII rule is appended as the same bytes.
        QTest::newRow("ISO 8859-5, as its rule says") << "@charset \"ISO-8859-5\";\n"
                + cyrillic << "Edge" << fontRule("Edge", "../fonts/Edge.ttf").toLatin1();
        // The 0xE9 byte is not valid UTF-8, so the file is read as ISO-8859-1 despite its charset
        // line, and the rule for the font goes in with that letter as the single byte 0xE9.
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray("@charset UTF-8;\n/* caf\xE9 */\n") << "Caf\u00e9"
            << fontRule("Caf\u00e9", "../fonts/Caf\u00e9.ttf").toLatin1();
        // The same file with a font name ISO-8859-1 cannot hold: nothing is added, and the refusal
        // names the encoding and the character U+0428.
        QTest::newRow("a name its encoding cannot hold")
            << QByteArray("@charset UTF-8;\n/* caf\xE9 */\n") << "\u0428\u0440\u0438\u0444\u0442"
            << QByteArray();
    }

    // A font's rule goes into the font stylesheet in the encoding it is read in: the rules
    // already there keep their bytes. A font whose name that encoding cannot hold is not
    // added, and why comes back for the author.
    void theFontStylesheetKeepsItsEncoding()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, fontName);
        QFETCH(QByteArray, added);
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        QVERIFY(writeFile(book.getFontCSSPath(), before));
        const QString font = m_dir.filePath(fontName + ".ttf");
        QVERIFY(writeFont(font));
        QString refusal;
        QCOMPARE(book.addEmbeddedFont(font, &refusal), !added.isEmpty());
        if (added.isEmpty()) {
            QVERIFY2(
                refusal.contains("ISO-8859-1") && refusal.contains("U+0428"), qPrintable(refusal));
            QCOMPARE(readFile(book.getFontCSSPath()), before);
            QVERIFY(!QFileInfo::exists(folder + "/fonts/" + fontName + ".ttf"));
            QVERIFY(book.getOpfDocument()->getManifestItem(fontName).isNull());
        } else {
            QCOMPARE(readFile(book.getFontCSSPath()), before + added);
        }
    }

    void charsetInCapitalsIsKept()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        // Upper-case @CHARSET with a quoted name is still taken as the charset rule, so no second
        // charset line goes in before the font's rule.
        QVERIFY(writeFile(book.getFontCSSPath(), "@CHARSET \"UTF-8\";\n"));
        const QString font = m_dir.filePath("Caps.otf");
        QVERIFY(writeFont(font));
        book.addEmbeddedFont(font);
        QCOMPARE(QFileUtils::getContents(book.getFontCSSPath()),
            "@CHARSET \"UTF-8\";\n" + fontRule("Caps", "../fonts/Caps.otf"));
    }

    void fontNameCannotBreakTheStylesheet()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        // A name holding a single quote, parentheses, a space, a double quote and a backslash.
        const QString name = QStringLiteral("a'b) c(d\"\\e");
        const QString font = m_dir.filePath(name + ".ttf");
        QVERIFY(writeFont(font));
        book.addEmbeddedFont(font);
        const QString css = QFileUtils::getContents(book.getFontCSSPath());
        // In the quoted family only the quotes and the backslash are escaped; in the unquoted url
        // the parentheses and the space are escaped as well.
        QVERIFY2(
            css.contains(QStringLiteral("font-family: 'a\\'b) c(d\\\"\\\\e';")), qPrintable(css));
        QVERIFY2(css.contains(QStringLiteral("src: url(../fonts/a\\'b\\)\\ c\\(d\\\"\\\\e.ttf);")),
            qPrintable(css));
    }

    void bookLogFollowsThePackageInsideTheFolder()
    {
        // A manifest item with id wq-book-log names where the book log goes, inside the folder.
        const QString path
            = savedPackage("content.opf", item("wq-book-log", "logs/mine.log", "marvok/data-log"));
        const QString folder = QFileInfo(path).absolutePath();
        {
            // The book lives only in this block, so the message after it is written with no book
            // open.
            TestBook book(path);
            QCOMPARE(book.getBookLogPath(), QStringLiteral("logs/mine.log"));
            logger().info(QStringLiteral("written while the book is open"));
        }
        logger().info(QStringLiteral("written after the book is closed"));
        const QByteArray log = readFile(folder + "/logs/mine.log");
        QVERIFY(log.contains("written while the book is open"));
        // Once the book is closed, its log no longer receives messages.
        QVERIFY(!log.contains("written after the book is closed"));
    }

    void bookLogOutsideTheFolderIsNotUsed()
    {
        const QString path
            = savedPackage("content.opf", item("wq-book-log", "../escaped.log", "marvok/data-log"));
        const QString folder = QFileInfo(path).absolutePath();
        TestBook book(path);
        // A log path leading out of the folder is dropped for the default misc/wq_book.log, which
        // is created; nothing is written at the escaped place.
        QCOMPARE(book.getBookLogPath(), QStringLiteral("misc/wq_book.log"));
        QVERIFY(QFileInfo::exists(folder + "/misc/wq_book.log"));
        QVERIFY(!QFileInfo::exists(folder + "/../escaped.log"));
    }

    void navigationFileOutsideTheFolderIsNotUsed()
    {
        // A navigation file two folders up is not used: the book writes toc.ncx in its own folder,
        // and neither the temporary directory nor its parent gains outside.ncx.
        const QString path = savedPackage("content.opf",
            item("ncx", "../../outside.ncx", "application/x-dtbncx+xml"), "toc=\"ncx\"");
        const QString folder = QFileInfo(path).absolutePath();
        TestBook book(path);
        QVERIFY(QFileInfo::exists(folder + "/toc.ncx"));
        QVERIFY(!QFileInfo::exists(m_dir.filePath("outside.ncx")));
        QVERIFY(!QFileInfo::exists(QFileInfo(m_dir.path()).absolutePath() + "/outside.ncx"));
    }

    void deletingTheBookKeepsItsFiles()
    {
        const QString folder = freshFolder(m_dir);
        auto book = std::make_unique<TestBook>(folder, metadata());
        book->appendPage(new TestPage("Page-1", book.get()));
        // Destroying the book must leave the folder's entries as they were, the log included.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        book.reset();
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QFileInfo::exists(folder + "/misc/wq_book.log"));
    }

    void unsavedPictureIsWrittenByTheSave_data()
    {
        QTest::addColumn<bool>("heldFileThere");
        QTest::newRow("held") << true;
        QTest::newRow("held file gone") << false;
    }

    // A converted copy the book holds unsaved reaches the book folder with the save that
    // writes the page showing it, which lists it in place of the picture it replaces; a copy
    // whose bytes are gone fails the save, which writes nothing.
    void unsavedPictureIsWrittenByTheSave()
    {
        QFETCH(bool, heldFileThere);
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata(KIDS_BOOK));
        auto* page = new TestPage("Page-1", &book);
        book.appendPage(page);
        page->parsePage();
        // A picture already in the book and listed in the package, which the converted copy will
        // replace.
        const QString source = book.getImagesPath() + "/art.tif";
        QVERIFY(writeImage(source, plainImage(QSize(40, 30))));
        book.getOpfDocument()->addManifestItem(
            "html/scaled-images/art.tif", QString(), "image/tiff", false);
        const QString copy = book.getImagesPath() + "/art.jpg";
        // hold gives a path outside the book folder where the converted copy's bytes wait until
        // the save; until then no file exists at the copy's own path.
        const QString held = book.unsavedPictures().hold(copy, source);
        QVERIFY(!held.isEmpty());
        QVERIFY(!PathUtils::isInsideFolder(folder, held));
        QVERIFY(writeImage(held, plainImage(QSize(40, 30), Qt::green)));
        // A thumbnail beside the held file, which the save is expected to bring beside the copy.
        QVERIFY(writeImage(QFileUtils::getThumbFileName(held), plainImage(QSize(4, 3))));
        page->getLayout()->setImagePath(copy);
        // While the copy is held, reading its path leads to the held file.
        QCOMPARE(UnsavedFiles::readable(copy), held);
        // The held name counts as taken, so a new file named after art.jpg becomes art-1.jpg.
        QCOMPARE(QFileUtils::getFileName(book.getImagesPath(), "art", "jpg"),
            book.getImagesPath() + "/art-1.jpg");
        const QByteArray bytes = readFile(held);
        // With its bytes gone the held copy cannot be written, so the save must fail.
        if (!heldFileThere)
            QVERIFY(QFile::remove(held));

        // save reports success; on failure the page's HTML is not written either.
        QCOMPARE(book.save(), heldFileThere);
        QCOMPARE(QFileInfo::exists(page->getHTMLPath()), heldFileThere);
        if (!heldFileThere) {
            QVERIFY(!QFileInfo::exists(copy));
            QVERIFY(book.saveError().contains("art.jpg"));
            // After a failed save the copy is still held.
            QVERIFY(book.unsavedPictures().isHeld(copy));
            return;
        }
        QCOMPARE(readFile(copy), bytes);
        QVERIFY(QFileInfo::exists(QFileUtils::getThumbFileName(copy)));
        // After the save the copy's path reads itself, and the held file is gone.
        QCOMPARE(UnsavedFiles::readable(copy), copy);
        QVERIFY(!QFileInfo::exists(held));
        // The package now lists the copy and no longer the TIFF it replaced.
        const QString package = QString::fromUtf8(readFile(book.getOPFFilePath()));
        QVERIFY(package.contains("scaled-images/art.jpg"));
        QVERIFY(!package.contains("art.tif"));
        // The replaced picture itself is the author's: it stays.
        QVERIFY(QFileInfo::exists(source));
    }
};

STORIOLA_TEST(FixedLayoutBookTest)

#include "tst_fixedlayoutbook.moc"
