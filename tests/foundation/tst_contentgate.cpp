#include "common/NestedMarkup.h"
#include "common/TestRegistry.h"
#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextCodec>

Q_DECLARE_METATYPE(ContentGate::Kind)
Q_DECLARE_METATYPE(Refusal::Kind)

namespace {
const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const QByteArray XHTML = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>"
                         "</head><body><p>text</p></body></html>";
const QByteArray SVG = "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&q;</text></svg>";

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
    return file.open(QIODevice::ReadOnly) ? file.read(ContentGate::HEAD_SIZE) : QByteArray();
}

QByteArray utf16(const QByteArray& text)
{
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
        const auto served = [](const char* name, const QByteArray& bytes, ContentGate::Kind kind,
                                const char* type) {
            QTest::newRow(name) << bytes << qint64(bytes.size()) << kind << QByteArray(type)
                                << Refusal::Kind::None;
        };
        const auto refused
            = [](const char* name, const QByteArray& bytes, Refusal::Kind why, qint64 size = -1) {
                  QTest::newRow(name) << bytes << (size < 0 ? qint64(bytes.size()) : size)
                                      << ContentGate::Kind::Refused << QByteArray() << why;
              };
        const QByteArray declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        const ContentGate::Kind page = ContentGate::Kind::Page;
        const ContentGate::Kind sheet = ContentGate::Kind::StyleSheet;
        served("PNG", png(), ContentGate::Kind::Picture, "image/png");
        served("TrueType font", font(), ContentGate::Kind::Font, "application/octet-stream");
        served("WOFF font", QByteArray("wOFF\0\1\0\0", 8), ContentGate::Kind::Font,
            "application/octet-stream");
        served("stylesheet", "p { color: red; }", sheet, "text/css; charset=utf-8");
        served(
            "stylesheet in UTF-16", utf16("p { color: red; }"), sheet, "text/css; charset=utf-8");
        served("empty", QByteArray(), sheet, "text/css; charset=utf-8");
        served("XHTML page", declared + XHTML, page, "application/xhtml+xml; charset=utf-8");
        served("HTML page", "<!DOCTYPE html>\n<HTML><body>x", page,
            "application/xhtml+xml; charset=utf-8");
        refused("SVG drawing", declared + SVG, Refusal::Kind::Drawing);
        refused("SVG drawing whose document type quotes ]]>",
            "<!DOCTYPE svg [<!ENTITY a \"]]>\"><!ENTITY q \"QQQQ\">]>" + SVG,
            Refusal::Kind::Drawing);
        refused("SVG drawing in UTF-16 with its mark", utf16(SVG), Refusal::Kind::Drawing);
        refused("feed", declared + "<rss version=\"2.0\"><channel/></rss>", Refusal::Kind::Markup);
        refused("feed in UTF-16 with its mark", utf16("<feed/>"), Refusal::Kind::Markup);
        refused("transform",
            "<xsl:stylesheet xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" version=\"1.0\"/>",
            Refusal::Kind::Markup);
        refused("XML in IBM037 after a declaration in ASCII",
            "<?xml version=\"1.0\" encoding=\"IBM037\"?>"
                + QTextCodec::codecForName("IBM037")->fromUnicode(QStringLiteral("<rss/>")),
            Refusal::Kind::Markup);
        refused("a comment and nothing else", "<!-- p { color: red; } -->", Refusal::Kind::Markup);
        refused("WebP", QByteArray("RIFF\0\0\0\0WEBPVP8 ", 16), Refusal::Kind::WebP);
        refused("PDF", "%PDF-1.4\n", Refusal::Kind::Pdf);
        refused("bytes of no kind", QByteArray("\x7f\x45LF\x02\x01\0\0\0", 9),
            Refusal::Kind::OtherContent);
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
        const QString wide = QStringLiteral("@charset \"UTF-16\"; p { color: red; }");
        QTest::newRow("UTF-16 named in a file of a byte a character") << wide.toUtf8() << wide;
        // Whatever the engine would read of an inline drawing, the stylesheet it is served
        // holds none: the address is left empty, the rest as it was.
        const QString drawing = "data:image/svg+xml;base64," + QString::fromLatin1(SVG.toBase64());
        QTest::newRow("an inline drawing")
            << QStringLiteral("p { background: url(%1) } q { cursor: url(\"%1\"), auto }")
                   .arg(drawing)
                   .toUtf8()
            << QStringLiteral("p { background: url() } q { cursor: url(\"\"), auto }");
        QTest::newRow("an imported inline stylesheet")
            << QByteArray("@import url(data:text/css,p%7Bcolor:red%7D); p { color: blue }")
            << QStringLiteral("@import url(); p { color: blue }");
    }

    void stylesheetsAreServedAsTheTextTheyHold()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromUtf8(ContentGate::servedStyleSheet(bytes)), text);
    }
};

STORIOLA_TEST(ContentGateTest)
#include "tst_contentgate.moc"
