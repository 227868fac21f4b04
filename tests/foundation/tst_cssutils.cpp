/*
 * Exercises CSSUtils on a stylesheet written into a fresh temporary folder before each test:
 * listing @font-face families, deleting those blocks, replacing a font name, setting a rule by
 * selector, reading and writing url() tokens, and rebasing url() addresses between book folders.
 * Each test writes bytes with write(), runs the functions on the path in m_css and reads the
 * result back with contents(), so the file on disk is the state the steps share. LogCapture checks
 * what is logged while it lives. SmallDisk and a local socket give the failing cases a full disk
 * and a path that cannot be opened as a file.
 */
#include "common/CssUrlCases.h"
#include "common/LogCapture.h"
#include "common/SmallDisk.h"
#include "common/TestRegistry.h"
#include "foundation/CSSUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QUrl>

namespace {

// Three @font-face blocks, one in capitals with no spaces, and then a plain rule that also names
// Lucida; the tests expect that plain rule never to be listed or removed.
const QByteArray FONTS_CSS
    = "@font-face { font-family: \"Lucida\"; src: url(../fonts/lucida.ttf); }\n"
      "@FONT-FACE{font-family:Lucida Grande;src:url(../fonts/grande.otf)}\n"
      "@font-face { font-family: Georgia; src: url(../fonts/georgia.ttf); }\n"
      "p { font-family: \"Lucida\", serif; }";

} // namespace

class CSSUtilsTest : public QObject
{
    Q_OBJECT

private:
    // Recreated by init before each test, so every test starts in an empty folder; m_css is the
    // stylesheet path inside it, and a test may point it elsewhere.
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_css;

    void write(const QByteArray& bytes)
    {
        QFile file(m_css);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Returns a marker instead of empty bytes when the file cannot be opened, so a comparison
    // against expected text fails visibly.
    QByteArray contents() const
    {
        QFile file(m_css);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        m_css = m_dir->filePath("fonts.css");
    }

    void fontFaces()
    {
        write(FONTS_CSS);
        // Each family is its text after the colon up to the semicolon, with the quotes removed and
        // the leading space kept: the quoted Lucida gives " Lucida", while the block without
        // spaces gives "Lucida Grande".
        QCOMPARE(CSSUtils::getFontFaces(m_css, ""),
            QStringList({ " Lucida", "Lucida Grande", " Georgia" }));
        // A nonempty filter keeps the blocks whose text contains it: "Lucida" matches the first
        // two blocks, and "grande.otf" matches the second only through its url.
        QCOMPARE(
            CSSUtils::getFontFaces(m_css, "Lucida"), QStringList({ " Lucida", "Lucida Grande" }));
        QCOMPARE(CSSUtils::getFontFaces(m_css, "grande.otf"), QStringList { "Lucida Grande" });
        // The filter is case-sensitive, so the lower-case name matches no block.
        QCOMPARE(CSSUtils::getFontFaces(m_css, "lucida grande"), QStringList());
    }

    void familyEndsAtBlockEndAndBlocksWithoutFamilyAreSkipped()
    {
        write("@font-face { font-family: Plain }\n"
              "@font-face { src: url(a.ttf); }\n"
              "@font-face { font-family: \"Next\"; }\n"
              "@font-face { font-family: \"Open\";");
        // With no semicolon the family runs to the closing brace, so " Plain " keeps both spaces;
        // a block with no family yields nothing, and an unterminated block still yields its
        // family.
        QCOMPARE(CSSUtils::getFontFaces(m_css, ""), QStringList({ " Plain ", " Next", " Open" }));
    }

    void fontFacesOfMissingFile()
    {
        LogCapture log;
        // A missing file gives an empty list and a debug line, and neither rewrite may create the
        // file.
        QCOMPARE(CSSUtils::getFontFaces(m_css, ""), QStringList());
        QVERIFY(log.contains("DEBUG", QString("CSS file %1 doesnot exist").arg(m_css)));
        CSSUtils::deleteFontFaces(m_css, "Lucida");
        CSSUtils::repaceWithDefaultFont(m_css, "Lucida", "Georgia");
        QVERIFY(!QFileInfo::exists(m_css));
    }

    void deleteFontFaces()
    {
        write(FONTS_CSS);
        LogCapture log;
        // The name is trimmed before use, as the debug line shows; both blocks naming Lucida are
        // cut out, each leaving its line break, while the Georgia block and the plain rule stay,
        // and the rewrite ends with a line break.
        CSSUtils::deleteFontFaces(m_css, "  Lucida ");
        QCOMPARE(contents(),
            QByteArray("\n\n@font-face { font-family: Georgia; src: "
                       "url(../fonts/georgia.ttf); }\n"
                       "p { font-family: \"Lucida\", serif; }\n"));
        QCOMPARE(log.messages("INFO").size(), 2);
        QVERIFY(log.contains("DEBUG", "Trying to delete font face Lucida"));
    }

    void fullDiskKeepsTheStyleSheet()
    {
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP("a small disk needs the administrator's rights");
        // Moves the stylesheet onto the small disk, which fill() then leaves with no room, so both
        // rewrites must fail and leave the file byte for byte as it was written.
        m_css = disk.path() + "/fonts.css";
        write(FONTS_CSS);
        QVERIFY(disk.fill());
        LogCapture log;
        CSSUtils::deleteFontFaces(m_css, "Lucida");
        CSSUtils::repaceWithDefaultFont(m_css, "Georgia", "serif");
        QCOMPARE(contents(), FONTS_CSS);
        // Each change that could not be written is said once, after the reason.
        QCOMPARE(log.messages("ERROR").filter("Could not create CSS file").size(), 2);
        QCOMPARE(log.messages("ERROR").filter("No space left").size(), 2);
    }

    void deleteUnterminatedBlock()
    {
        write("p { color: red; }\n@font-face { font-family: Gone;");
        CSSUtils::deleteFontFaces(m_css, "Gone");
        // An unterminated @font-face block is removed up to the end of the file; the line break
        // before it remains and one more is added.
        QCOMPARE(contents(), QByteArray("p { color: red; }\n\n"));
    }

    void replaceWithDefaultFont()
    {
        write(FONTS_CSS);
        LogCapture log;
        CSSUtils::repaceWithDefaultFont(m_css, " Lucida ", "Georgia");
        // Every case-sensitive occurrence of the trimmed name changes, in the plain rule and in
        // "Lucida Grande" as well, while the lower-case file name lucida.ttf stays; the rewrite
        // adds a final line break.
        QByteArray expected = FONTS_CSS + "\n";
        expected.replace("Lucida", "Georgia");
        QCOMPARE(contents(), expected);
        QVERIFY(log.contains("INFO", "Replacing Lucida with Georgia"));
    }

    void replacementIsNotBlockedByAnOldTempFile()
    {
        write("p { font-family: Lucida; }");
        // An existing file with the stylesheet's name plus .temp must neither stop the rewrite nor
        // be overwritten by it.
        QFile old(m_css + ".temp");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("left from before");
        old.close();
        CSSUtils::repaceWithDefaultFont(m_css, "Lucida", "Georgia");
        QCOMPARE(contents(), QByteArray("p { font-family: Georgia; }\n"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("left from before"));
    }

    void emptyFontNameChangesNothing()
    {
        write(FONTS_CSS);
        // A name that is blank after trimming leaves the file untouched, without even the final
        // line break that a rewrite adds.
        CSSUtils::repaceWithDefaultFont(m_css, "  ", "Georgia");
        QCOMPARE(contents(), FONTS_CSS);
    }

    void unreadableStyleSheetIsNeverEmptied()
    {
        // Root reads every file; a socket exists as a file but cannot be opened.
        QLocalServer socket;
        socket.setSocketOptions(QLocalServer::UserAccessOption);
        // Listening creates a socket at the stylesheet path, which exists yet cannot be opened as
        // a file; each rewrite must log one error, and the socket must not be replaced by a
        // regular file.
        QVERIFY(socket.listen(m_css));
        QVERIFY(QFileInfo::exists(m_css));
        LogCapture log;
        CSSUtils::deleteFontFaces(m_css, "Lucida");
        CSSUtils::repaceWithDefaultFont(m_css, "Lucida", "Georgia");
        QCOMPARE(log.messages("ERROR").size(), 2);
        const QFileInfo after(m_css);
        QVERIFY(after.exists());
        QVERIFY(!after.isFile());
    }

    void rewritesKeepTheEncoding_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QString>("kept");
        QTest::newRow("ISO 8859-5, as its rule says")
            << QByteArray("ISO-8859-5") << QByteArray()
            << QStringLiteral("@charset \"ISO-8859-5\";\np::after { content: \"Привет\"; }\n");
        QTest::newRow("UTF-16 with its mark") << QByteArray("UTF-16BE") << QByteArray("\xFE\xFF")
                                              << QStringLiteral("/* Привет café */\n");
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray("ISO-8859-1") << QByteArray() << QStringLiteral("/* café */\n");
    }

    // A rewritten stylesheet is read and written as every stylesheet is: what the removal
    // leaves keeps its bytes.
    void rewritesKeepTheEncoding()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QByteArray, mark);
        QFETCH(QString, kept);
        // IgnoreHeader keeps the encoder from writing its own byte-order mark, so only the mark
        // column supplies those bytes at the start of the file.
        QTextEncoder encoder(QTextCodec::codecForName(codec), QTextCodec::IgnoreHeader);
        write(mark
            + encoder.fromUnicode(
                kept + QStringLiteral("@font-face { font-family: Lucida; src: url(l.ttf); }")));
        QCOMPARE(CSSUtils::getFontFaces(m_css, ""), QStringList { " Lucida" });
        CSSUtils::deleteFontFaces(m_css, "Lucida");
        // After the block is deleted, the kept text plus the added line break must come back in
        // the same encoding, behind the same mark.
        QCOMPARE(contents(), mark + encoder.fromUnicode(kept + "\n"));
    }

    // A stylesheet whose bytes are not all text in the encoding it names is never rewritten:
    // the bytes nobody touched would change.
    void aStyleSheetNotReadAsTextIsNotRewritten()
    {
        const QByteArray before
            = "@charset \"UTF-8\";\n/* caf\xE9 */\n@font-face { font-family: Lucida; }\n";
        write(before);
        LogCapture log;
        CSSUtils::deleteFontFaces(m_css, "Lucida");
        CSSUtils::repaceWithDefaultFont(m_css, "Lucida", "Georgia");
        QCOMPARE(contents(), before);
        // The Latin-1 byte inside a file that declares UTF-8 makes both calls refuse, and each
        // logs one error that names the encoding.
        QCOMPARE(log.messages("ERROR").filter("no text in UTF-8").size(), 2);
    }

    void selectedRule()
    {
        QString css = QStringLiteral("body { margin: 0; }");
        CSSUtils::setSelectedRule(&css, "#page-img", "left: 10px; top: 0px;");
        // A rule missing from the text is appended as selector, braces and declarations, followed
        // by a line break; setting it again replaces the whole rule in place and keeps its line
        // break.
        QCOMPARE(css, QString("body { margin: 0; }#page-img { left: 10px; top: 0px; }\n"));
        CSSUtils::setSelectedRule(&css, "#page-img", "left: 20px;");
        QCOMPARE(css, QString("body { margin: 0; }#page-img { left: 20px; }\n"));
        // A null text must be accepted and have no effect.
        CSSUtils::setSelectedRule(nullptr, "#page-img", "left: 20px;");
    }

    void selectorIsAPattern()
    {
        QString css = QStringLiteral("#page-img-left { left: 0; }\n#page-img-right { left: 5; }\n"
                                     "p { x: 1 }");
        CSSUtils::setSelectedRule(&css, "#page-img", "left: 1px;");
        // The selector is matched as a pattern, so both rules whose selectors begin with #page-img
        // are replaced whole, and each takes the given selector.
        QCOMPARE(css, QString("#page-img { left: 1px; }\n#page-img { left: 1px; }\np { x: 1 }"));
    }

    void declarationsAreTakenLiterally()
    {
        QString css = QStringLiteral("#a { content: 'x'; }");
        CSSUtils::setSelectedRule(&css, "#a", "content: '\\1 $1 &';");
        // Backslashes, $1 and & in the declarations reach the text as written, not as references
        // to matched parts.
        QCOMPARE(css, QString("#a { content: '\\1 $1 &'; }"));
    }

    // Every form of url() reads as CSS reads it, case by case as the page scripts read it.
    void urls_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QStringList>("tokens");
        QTest::addColumn<QStringList>("addresses");
        for (const CssUrlCase& c : cssUrlCases())
            QTest::newRow(qPrintable(c.name)) << c.css << c.tokens << c.addresses;
    }

    void urls()
    {
        QFETCH(QString, css);
        QFETCH(QStringList, tokens);
        QFETCH(QStringList, addresses);
        QStringList readTokens;
        QStringList readAddresses;
        for (const CSSUtils::Url& url : CSSUtils::urls(css)) {
            // start and length locate the whole url() token in the text, while address holds what
            // it points to; the two are compared separately.
            readTokens << css.mid(url.start, url.length);
            readAddresses << url.address;
        }
        QCOMPARE(readTokens, tokens);
        QCOMPARE(readAddresses, addresses);
    }

    void urlTextReadsBack()
    {
        for (const QString& name : cssUrlNames()) {
            // The text that urlText produces must read back as exactly one url spanning the whole
            // text, with the original name as its address.
            const QString text = CSSUtils::urlText(name);
            const QList<CSSUtils::Url> read = CSSUtils::urls(text);
            QCOMPARE(read.size(), 1);
            QCOMPARE(read.first().length, text.size());
            QCOMPARE(read.first().address, name);
        }
    }

    // "%B" stands for the book folder, which holds the folders html and css.
    void rebaseUrls_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("outside");
        const auto row = [](const char* name, const char* css, const char* to, const char* expected,
                             const QStringList& outside = {}) {
            QTest::newRow(name) << QString(css) << QString(to) << QString(expected) << outside;
        };
        row("file URL", "#p { background-image: url(file://%B/html/art/a.png); }", "html",
            "#p { background-image: url(art/a.png); }");
        row("quoted, encoded", "a { b: url(\"file://%B/html/art/a%20b%23c.png\") }", "html",
            "a { b: url(art/a%20b%23c.png) }");
        row("absolute path", "a { b: url( '%B/images/c.png' ) }", "html",
            "a { b: url(../images/c.png) }");
        // As the web engine writes a rule: in quotes, a quote escaped.
        row("escaped quote",
            "#p { background-image: url('file://%B/html/art/Tom\\'s%2520x.png'); }", "html",
            "#p { background-image: url(art/Tom%27s%2520x.png); }");
        row("relative kept", "a { b: url(art/a%20b.png) }", "html", "a { b: url(art/a%20b.png) }");
        row("relative to another folder", "a { b: url(art/a%20b.png) }", "css",
            "a { b: url(../html/art/a%20b.png) }");
        row("outside kept", "a { b: url(file:///elsewhere/x.png) } c { d: url(../../x.png) }",
            "html", "a { b: url(file:///elsewhere/x.png) } c { d: url(../../x.png) }",
            { "file:///elsewhere/x.png", "../../x.png" });
        row("web address kept", "a { b: URL(http://example.com/x.png) }", "html",
            "a { b: URL(http://example.com/x.png) }", { "http://example.com/x.png" });
        row("data kept", "a { b: url(data:image/png;base64,AAAA) }", "html",
            "a { b: url(data:image/png;base64,AAAA) }");
        row("several",
            "@font-face { src: url(file://%B/fonts/f.ttf); } a { b: url(file://%B/x.png); "
            "c: url(/elsewhere/y.png) }",
            "html",
            "@font-face { src: url(../fonts/f.ttf); } a { b: url(../x.png); "
            "c: url(/elsewhere/y.png) }",
            { "/elsewhere/y.png" });
    }

    void rebaseUrls()
    {
        QFETCH(QString, css);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        QFETCH(QStringList, outside);
        const QString book = m_dir->filePath("my book");
        QVERIFY(QDir().mkpath(book + "/html") && QDir().mkpath(book + "/css"));
        const QString encoded = QUrl::fromLocalFile(book).toString(QUrl::FullyEncoded).mid(7);
        css.replace("file://%B", "file://" + encoded).replace("%B", book);
        QStringList found;
        QCOMPARE(
            CSSUtils::rebaseUrls(css, book + "/html", book + "/" + to, book, &found), expected);
        QCOMPARE(found, outside);
    }
};

STORIOLA_TEST(CSSUtilsTest)

#include "tst_cssutils.moc"
