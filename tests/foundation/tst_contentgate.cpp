/*
 * Tests ContentGate. of() decides, from a file's bytes and its given size alone, whether the file
 * is served and under which content type; it refuses drawings, feeds, transforms, other markup,
 * WebP, PDF, unknown bytes and oversized files. styleSheetText reads a stylesheet and records in a
 * StyleSheetEncoding how it was read. styleSheetBytes writes text back from that record, or
 * returns nothing and fills a refusal. styleSheetEditRefusal says why a stylesheet is not
 * editable, and servedStyleSheet yields the UTF-8 text served. The round-trip tests depend on
 * passing the encoding that styleSheetText filled in to styleSheetBytes.
 */
#include "common/NestedMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextCodec>

// Declaring these enums as metatypes lets them serve as QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(ContentGate::Kind)
Q_DECLARE_METATYPE(Refusal::Kind)
Q_DECLARE_METATYPE(ContentGate::StyleSheetEncoding::By)

namespace {
// When this font file cannot be opened, font() returns an empty array.
const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const QByteArray XHTML = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>"
                         "</head><body><p>text</p></body></html>";
// &q; is declared only in the document type of one row, where a quoted entity value holds "]]>".
const QByteArray SVG = "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&q;</text></svg>";

// A 4x4 red PNG encoded in memory, so no file is needed.
QByteArray png()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray font()
{
    QFile file(QString::fromLatin1(DEJAVU));
    // Only the first HEAD_SIZE bytes are read. The size is passed separately, which lets the
    // oversize rows claim more bytes than they carry.
    return file.open(QIODevice::ReadOnly) ? file.read(ContentGate::HEAD_SIZE) : QByteArray();
}

// The text in the codec, without a mark.
QByteArray in(const char* codec, const QString& text)
{
    // IgnoreHeader keeps the codec from writing a byte-order mark. Rows that need a mark prepend
    // it themselves.
    return QTextEncoder(QTextCodec::codecForName(codec), QTextCodec::IgnoreHeader)
        .fromUnicode(text);
}

// Cyrillic letters that both ISO 8859-5 and windows-1251 can hold. MIXED adds a Latin accent and a
// CJK character, so only the Unicode encodings can hold it.
const QString CYRILLIC
    = QStringLiteral("p::after { content: \"\u041f\u0440\u0438\u0432\u0435\u0442\"; }\n");
const QString MIXED = QStringLiteral(
    "p::after { content: \"\u041f\u0440\u0438\u0432\u0435\u0442 caf\u00e9 \u6f22\"; }\n");
const QString RULE_5 = QStringLiteral("@charset \"ISO-8859-5\";\n");
const QString RULE_1251 = QStringLiteral("@charset \"windows-1251\";\n");

QByteArray utf16(const QByteArray& text)
{
    // The little-endian mark followed by NestedMarkup::withoutMark's UTF-16LE form of the text,
    // read as Latin-1.
    return "\xFF\xFE" + NestedMarkup::withoutMark(QString::fromLatin1(text), "UTF-16LE");
}
} // namespace

// What a page is served of a book's files is decided from their bytes alone: a picture, a
// font, a stylesheet or a page, under the type of its kind; never a drawing, a feed, a
// transform or any other markup, whatever its name and however it is encoded.
class ContentGateTest : public QObject
{
    Q_OBJECT

private slots:
    void servesByWhatTheBytesHold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<ContentGate::Kind>("kind");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<Refusal::Kind>("refused");
        // Served rows expect no refusal and the given content type.
        const auto served = [](const char* name, const QByteArray& bytes, ContentGate::Kind kind,
                                const char* type) {
            QTest::newRow(name) << bytes << qint64(bytes.size()) << kind << QByteArray(type)
                                << Refusal::Kind::None;
        };
        // Refused rows expect kind Refused and an empty type. The size defaults to the byte count
        // unless a larger one is given to test a limit.
        const auto refused
            = [](const char* name, const QByteArray& bytes, Refusal::Kind why, qint64 size = -1) {
                  QTest::newRow(name) << bytes << (size < 0 ? qint64(bytes.size()) : size)
                                      << ContentGate::Kind::Refused << QByteArray() << why;
              };
        const QByteArray declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        const ContentGate::Kind page = ContentGate::Kind::Page;
        const ContentGate::Kind sheet = ContentGate::Kind::StyleSheet;
        served("PNG", png(), ContentGate::Kind::Picture, "image/png");
        // Fonts are served as plain octet streams, whether TrueType or WOFF.
        served("TrueType font", font(), ContentGate::Kind::Font, "application/octet-stream");
        served("WOFF font", QByteArray("wOFF\0\1\0\0", 8), ContentGate::Kind::Font,
            "application/octet-stream");
        served("stylesheet", "p { color: red; }", sheet, "text/css; charset=utf-8");
        served(
            "stylesheet in UTF-16", utf16("p { color: red; }"), sheet, "text/css; charset=utf-8");
        // An empty file counts as a stylesheet and is served.
        served("empty", QByteArray(), sheet, "text/css; charset=utf-8");
        served("XHTML page", declared + XHTML, page, "application/xhtml+xml; charset=utf-8");
        // A doctype with an upper-case HTML element is still taken as a page.
        served("HTML page", "<!DOCTYPE html>\n<HTML><body>x", page,
            "application/xhtml+xml; charset=utf-8");
        refused("SVG drawing", declared + SVG, Refusal::Kind::Drawing);
        // The "]]>" inside a quoted entity value must not end the document type early, so the
        // drawing after it is still found.
        refused("SVG drawing whose document type quotes ]]>",
            "<!DOCTYPE svg [<!ENTITY a \"]]>\"><!ENTITY q \"QQQQ\">]>" + SVG,
            Refusal::Kind::Drawing);
        refused("SVG drawing in UTF-16 with its mark", utf16(SVG), Refusal::Kind::Drawing);
        refused("feed", declared + "<rss version=\"2.0\"><channel/></rss>", Refusal::Kind::Markup);
        refused("feed in UTF-16 with its mark", utf16("<feed/>"), Refusal::Kind::Markup);
        refused("transform",
            "<xsl:stylesheet xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" version=\"1.0\"/>",
            Refusal::Kind::Markup);
        // The declaration is ASCII but the rest is IBM037, so the feed is only found by reading
        // the bytes in the encoding that the declaration names.
        refused("XML in IBM037 after a declaration in ASCII",
            "<?xml version=\"1.0\" encoding=\"IBM037\"?>"
                + QTextCodec::codecForName("IBM037")->fromUnicode(QStringLiteral("<rss/>")),
            Refusal::Kind::Markup);
        // A file holding only a comment is refused as markup rather than served as a stylesheet.
        refused("a comment and nothing else", "<!-- p { color: red; } -->", Refusal::Kind::Markup);
        refused("WebP", QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16), Refusal::Kind::WebP);
        refused("PDF", "%PDF-1.4\n", Refusal::Kind::Pdf);
        refused("bytes of no kind", QByteArray("\x7f\x45LF\x02\x01\0\0\0", 9),
            Refusal::Kind::OtherContent);
        // Each kind has its own limit: pictures PICTURE_BYTES, fonts FILE_BYTES, stylesheets and
        // pages PAGE_BYTES. Each row is one byte over its limit.
        refused("a picture larger than any", png(), Refusal::Kind::PictureTooLarge,
            FileLimits::PICTURE_BYTES + 1);
        refused(
            "a font larger than any", font(), Refusal::Kind::TooLarge, FileLimits::FILE_BYTES + 1);
        refused("a stylesheet larger than any", "p {}", Refusal::Kind::TooLarge,
            FileLimits::PAGE_BYTES + 1);
        refused(
            "a page larger than any", XHTML, Refusal::Kind::TooLarge, FileLimits::PAGE_BYTES + 1);
    }

    void servesByWhatTheBytesHold()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, size);
        QFETCH(ContentGate::Kind, kind);
        QFETCH(QByteArray, type);
        QFETCH(Refusal::Kind, refused);
        const ContentGate::Verdict verdict = ContentGate::of(bytes, size);
        QCOMPARE(verdict.kind, kind);
        QCOMPARE(verdict.why.kind(), refused);
        // Being served is the same as having no refusal, and a refusal must always carry a reason.
        QCOMPARE(verdict.served(), refused == Refusal::Kind::None);
        if (verdict.served())
            QCOMPARE(verdict.contentType, type);
        else
            QVERIFY(!verdict.why.text().isEmpty());
    }

    void stylesheetsAreServedAsTheTextTheyHold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString sheet = QStringLiteral("p { content: \"caf\u00e9\"; }");
        QTest::newRow("UTF-8") << sheet.toUtf8() << sheet;
        QTest::newRow("UTF-16 with its mark")
            << utf16("p { color: red; }") << QStringLiteral("p { color: red; }");
        const QString latin = QStringLiteral("@charset \"ISO-8859-1\"; p { content: \"\u00e9\"; }");
        QTest::newRow("Latin-1, as its rule says") << latin.toLatin1() << latin;
        const QString older = QStringLiteral("p { content: \"caf\u00e9\"; }");
        QTest::newRow("Latin-1 that is no UTF-8, without a rule") << older.toLatin1() << older;
        QTest::newRow("ISO 8859-5, as its rule says")
            << in("ISO-8859-5", RULE_5 + CYRILLIC) << RULE_5 + CYRILLIC;
        const QString wide = QStringLiteral("@charset \"UTF-16\"; p { color: red; }");
        // A "UTF-16" rule in bytes that hold a byte per character is passed over, and the text is
        // read as UTF-8.
        QTest::newRow("UTF-16 named in a file of a byte a character") << wide.toUtf8() << wide;
        // Whatever the engine would read of an inline drawing, the stylesheet it is served
        // holds none: the address is left empty, the rest as it was.
        const QString drawing = "data:image/svg+xml;base64," + QString::fromLatin1(SVG.toBase64());
        // Both the unquoted and the quoted data address are emptied. The quotes and the rest of
        // the rule stay.
        QTest::newRow("an inline drawing")
            << QStringLiteral("p { background: url(%1) } q { cursor: url(\"%1\"), auto }")
                   .arg(drawing)
                   .toUtf8()
            << QStringLiteral("p { background: url() } q { cursor: url(\"\"), auto }");
        // An @import of a data stylesheet is emptied the same way.
        QTest::newRow("an imported inline stylesheet")
            << QByteArray("@import url(data:text/css,p%7Bcolor:red%7D); p { color: blue }")
            << QStringLiteral("@import url(); p { color: blue }");
    }

    void stylesheetsAreWrittenBackAsTheyWereRead_data()
    {
        using By = ContentGate::StyleSheetEncoding::By;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<By>("by");
        QTest::addColumn<QByteArray>("codec");
        const QByteArray utf8 = "UTF-8";
        QTest::newRow("UTF-8") << in("UTF-8", MIXED) << MIXED << By::Default << utf8;
        QTest::newRow("UTF-8 with its mark")
            << "\xEF\xBB\xBF" + in("UTF-8", MIXED) << MIXED << By::ByteOrderMark << utf8;
        QTest::newRow("UTF-16 little-endian with its mark")
            << "\xFF\xFE" + in("UTF-16LE", MIXED) << MIXED << By::ByteOrderMark
            << QByteArray("UTF-16LE");
        QTest::newRow("UTF-16 big-endian with its mark")
            << "\xFE\xFF" + in("UTF-16BE", MIXED) << MIXED << By::ByteOrderMark
            << QByteArray("UTF-16BE");
        // The UTF-32LE mark starts with the same two bytes as the UTF-16LE mark, so this row
        // checks that the longer mark is recognised.
        QTest::newRow("UTF-32 little-endian with its mark")
            << QByteArray("\xFF\xFE\x00\x00", 4) + in("UTF-32LE", MIXED) << MIXED
            << By::ByteOrderMark << QByteArray("UTF-32LE");
        const QString older = QStringLiteral("p::after { content: \"caf\u00e9\"; }\n");
        // Bytes that are not valid UTF-8 and have no rule are read as ISO-8859-1 and recorded as
        // NotUtf8.
        QTest::newRow("bytes that are no UTF-8, every byte a character")
            << older.toLatin1() << older << By::NotUtf8 << QByteArray("ISO-8859-1");
        // Read as the rule says: without it these bytes would be read a byte a character.
        QTest::newRow("ISO 8859-5, as its rule says")
            << in("ISO-8859-5", RULE_5 + CYRILLIC) << RULE_5 + CYRILLIC << By::CharsetRule
            << QByteArray("ISO-8859-5");
        QTest::newRow("windows-1251, as its rule says")
            << in("windows-1251", RULE_1251 + CYRILLIC) << RULE_1251 + CYRILLIC << By::CharsetRule
            << QByteArray("windows-1251");
        // Rules CSS passes over: the text is read as UTF-8.
        const QString wide = QStringLiteral("@charset \"UTF-16\";\np { color: red; }\n");
        QTest::newRow("UTF-16 named in a file written a byte a character")
            << in("UTF-8", wide) << wide << By::Default << utf8;
        const QString quoted = QStringLiteral("@charset 'windows-1251';\n") + CYRILLIC;
        QTest::newRow("a rule in single quotes")
            << in("UTF-8", quoted) << quoted << By::Default << utf8;
        const QString spaced = QStringLiteral("@charset  \"ISO-8859-5\";\n") + CYRILLIC;
        QTest::newRow("a rule with two blanks")
            << in("UTF-8", spaced) << spaced << By::Default << utf8;
        // A mark takes precedence over a rule that names another encoding: the text is read and
        // written as UTF-8.
        QTest::newRow("a mark before a rule that names another encoding")
            << "\xEF\xBB\xBF" + in("UTF-8", RULE_5 + CYRILLIC) << RULE_5 + CYRILLIC
            << By::ByteOrderMark << utf8;
    }

    // A stylesheet is read as its mark, else its valid "@charset" rule, else UTF-8 says, and
    // written back in that encoding: unchanged it gives its bytes again, and a blank typed
    // into it changes no other byte.
    void stylesheetsAreWrittenBackAsTheyWereRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(ContentGate::StyleSheetEncoding::By, by);
        QFETCH(QByteArray, codec);
        ContentGate::StyleSheetEncoding read;
        QCOMPARE(ContentGate::styleSheetText(bytes, &read), text);
        QCOMPARE(read.by, by);
        QCOMPARE(read.codec, codec);
        // Unchanged text must give back exactly the bytes it was read from.
        QCOMPARE(ContentGate::styleSheetBytes(text, read), bytes);
        QString edited = text;
        // A blank is inserted after the first brace in the text, and the encoded blank after the
        // encoded brace in the bytes. In UTF-16LE the brace is 7B 00, so 20 00 goes after it.
        edited.insert(edited.indexOf(QLatin1Char('{')) + 1, QLatin1Char(' '));
        QByteArray expected = bytes;
        const QByteArray brace = in(codec, QStringLiteral("{"));
        expected.insert(expected.indexOf(brace) + brace.size(), in(codec, QStringLiteral(" ")));
        // Preset so the check below shows that a successful write clears the refusal.
        QString refusal = QStringLiteral("not emptied");
        QCOMPARE(ContentGate::styleSheetBytes(edited, read, &refusal), expected);
        QCOMPARE(refusal, QString());
    }

    void theRuleTheTextHoldsDecidesHowItIsWritten_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QByteArray>("written");
        // Without a mark, the edited text's own rule picks the output encoding: a changed rule
        // switches encoding, an added rule applies it, and a removed rule falls back to UTF-8.
        QTest::newRow("a rule changed to another encoding") << in("ISO-8859-5",
            RULE_5 + CYRILLIC) << RULE_1251 + CYRILLIC << in("windows-1251", RULE_1251 + CYRILLIC);
        QTest::newRow("a rule added")
            << in("UTF-8", CYRILLIC) << RULE_5 + CYRILLIC << in("ISO-8859-5", RULE_5 + CYRILLIC);
        QTest::newRow("the rule taken out")
            << in("ISO-8859-5", RULE_5 + CYRILLIC) << CYRILLIC << in("UTF-8", CYRILLIC);
        // A mark still decides, even over a rule added afterwards.
        QTest::newRow("a rule added after a mark, which decides")
            << "\xFF\xFE" + in("UTF-16LE", MIXED) << RULE_5 + MIXED
            << "\xFF\xFE" + in("UTF-16LE", RULE_5 + MIXED);
        const QString wide = QStringLiteral("@charset \"UTF-16\";\n") + CYRILLIC;
        QTest::newRow("a rule that does not read itself added")
            << in("UTF-8", CYRILLIC) << wide << in("UTF-8", wide);
        const QString accents = QStringLiteral("/* \u00c3\u00a9 */");
        QTest::newRow("ISO 8859-1 whose bytes would read as UTF-8")
            << QByteArray("/* caf\xE9 */") << accents << in("UTF-8", accents);
    }

    // Without a mark the text's own "@charset" rule says how it is written, so that the rule
    // stays true: kept, changed, added or taken out.
    void theRuleTheTextHoldsDecidesHowItIsWritten()
    {
        QFETCH(QByteArray, read);
        QFETCH(QString, edited);
        QFETCH(QByteArray, written);
        ContentGate::StyleSheetEncoding encoding;
        ContentGate::styleSheetText(read, &encoding);
        QCOMPARE(ContentGate::styleSheetBytes(edited, encoding), written);
        // Every written row must read back as the edited text.
        QCOMPARE(ContentGate::styleSheetText(written), edited);
    }

    void whatTheEncodingCannotHoldIsNotWritten_data()
    {
        QTest::addColumn<QByteArray>("read");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QStringList>("told");
        // The refusal must name the encoding, the first character it cannot hold with its code
        // point, and the CSS escape for that character, which ends with a blank.
        QTest::newRow("Cyrillic typed into bytes read a byte a character")
            << QByteArray("/* caf\xE9 */") << QStringLiteral("/* caf\u00e9 */") + CYRILLIC
            << QStringList { "ISO-8859-1", "\"\u041f\" (U+041F)", "(U+0442)", "\\41f " };
        QTest::newRow("an accent typed under a rule naming ISO 8859-5")
            << in("ISO-8859-5", RULE_5 + CYRILLIC) << RULE_5 + CYRILLIC + "/* caf\u00e9 */"
            << QStringList { "ISO-8859-5", "(U+00E9)", "\\e9 " };
        QTest::newRow("a character beyond the first plane under windows-1251")
            << in("windows-1251", RULE_1251 + CYRILLIC) << RULE_1251 + "/* \U0001F600 */"
            << QStringList { "windows-1251", "(U+1F600)", "\\1f600 " };
        // A U+FEFF at the start would be read back as a mark, so the refusal says the text would
        // not read back the same.
        QTest::newRow("a zero-width no-break space typed first") << QByteArray(
            "p {}") << QStringLiteral("\ufeffp {}") << QStringList { "UTF-8", "read back" };
    }

    // Nothing is written then, and why names the encoding and the characters, with the escape
    // CSS reads as the first of them.
    void whatTheEncodingCannotHoldIsNotWritten()
    {
        QFETCH(QByteArray, read);
        QFETCH(QString, edited);
        QFETCH(QStringList, told);
        ContentGate::StyleSheetEncoding encoding;
        ContentGate::styleSheetText(read, &encoding);
        QString refusal;
        // On refusal, the result is empty.
        QCOMPARE(ContentGate::styleSheetBytes(edited, encoding, &refusal), QByteArray());
        for (const QString& part : told)
            QVERIFY2(refusal.contains(part), qPrintable(refusal + " lacks " + part));
    }

    // An empty told means the stylesheet can be edited and no refusal is given.
    void whatIsNotEditedAsText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("UTF-8") << in("UTF-8", MIXED) << QString();
        QTest::newRow("bytes that are no UTF-8") << QByteArray("/* caf\xE9 */") << QString();
        QTest::newRow("UTF-16 with its mark") << "\xFF\xFE" + in("UTF-16LE", MIXED) << QString();
        QTest::newRow("markup") << QByteArray("<!-- p { color: red; } -->") << "markup";
        QTest::newRow("a page") << XHTML << "a page";
        QTest::newRow("a picture") << png() << "a picture";
        QTest::newRow("a character zero")
            << QByteArray("p { color: red; }\0", 18) << "a character zero";
        // The zero byte lies past the first HEAD_SIZE bytes, so the refusal must come from
        // scanning the whole file.
        QTest::newRow("a character zero past its first bytes") << QByteArray("p { color: red; }")
                + QByteArray(ContentGate::HEAD_SIZE, ' ')
                + QByteArray(1, '\0') << "a character zero";
        // The rule names UTF-8 but the E9 byte is not UTF-8, so the bytes are not text in the
        // encoding the rule names.
        QTest::newRow("bytes that are no text in the encoding the rule names")
            << QByteArray("@charset \"UTF-8\";\n/* caf\xE9 */") << "no text in UTF-8";
        QTest::newRow("UTF-8 with its mark and a byte that is no UTF-8")
            << QByteArray("\xEF\xBB\xBF/* caf\xE9 */") << "no text in UTF-8";
        // Five bytes: the mark, one UTF-16LE character, and one stray byte.
        QTest::newRow("UTF-16 with its mark and half a character")
            << QByteArray("\xFF\xFEp\0x", 5) << "no text in UTF-16LE";
    }

    // A stylesheet whose bytes the program does not read as text, which it would write back
    // as they were, is not edited: why, as a clause.
    void whatIsNotEditedAsText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        const QString refusal = ContentGate::styleSheetEditRefusal(bytes);
        if (told.isEmpty())
            QCOMPARE(refusal, QString());
        else
            QVERIFY2(refusal.contains(told), qPrintable(refusal));
    }

    void stylesheetsAreServedAsTheTextTheyHold()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // servedStyleSheet returns UTF-8 bytes, so they are decoded before being compared with the
        // expected text.
        QCOMPARE(QString::fromUtf8(ContentGate::servedStyleSheet(bytes)), text);
    }
};

STORIOLA_TEST(ContentGateTest)
#include "tst_contentgate.moc"
