/*
 * Checks the two checks in InlinePictures: isShownPicture, which decides whether a data: address
 * carries a picture the program shows, and withoutForeignData, which empties the data: addresses
 * in a stylesheet that carry anything else. The helpers in the anonymous namespace build the
 * inputs: picture bytes, an SVG drawing, data: addresses around them, and stylesheets with
 * placeholders. Each test slot reads its rows from the matching _data slot. The stylesheet tests
 * also run the result a second time, to show that nothing further changes and that unchanged input
 * comes back in the same buffer.
 */
#include "common/TestRegistry.h"
#include "foundation/InlinePictures.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

namespace {

// A picture of 3 x 2 red pixels in the format, as the toolkit's writer writes it.
QByteArray written(const char* format)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The result of save is not checked; without a writer for the format, bytes stays empty and
    // the row carries no content.
    image.save(&buffer, format);
    return bytes;
}

QByteArray png()
{
    return written("PNG");
}

// A one-pixel GIF (the toolkit writes none).
QByteArray gif()
{
    return QByteArray::fromHex("4749463839610100010080000000ff00000000000021f9040000000000"
                               "2c00000000010001000002024401003b");
}

QByteArray drawing()
{
    // The drawing declares an entity in its DOCTYPE and uses it twice; every row carrying it
    // expects it refused or removed, whatever the wrapping.
    return QByteArrayLiteral("<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e \"xxxx\">]>"
                             "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&e;&e;</text></svg>");
}

QString inlined(const QString& header, const QByteArray& bytes)
{
    // fromLatin1 maps each byte to one character and nothing is escaped, so the caller picks the
    // encoding; inlined("text/css", "p{}") gives data:text/css,p{}.
    return QStringLiteral("data:") + header + QLatin1Char(',') + QString::fromLatin1(bytes);
}

QString base64(const QString& type, const QByteArray& bytes)
{
    // base64("image/png", b) gives data:image/png;base64, followed by the letters of b; an empty
    // type gives data:;base64, which the no-type row uses.
    return inlined(type + QStringLiteral(";base64"), bytes.toBase64());
}

// The base64 text with the separator after every fifth letter.
QString spread(const QByteArray& bytes, const QString& separator)
{
    const QString letters = QString::fromLatin1(bytes.toBase64());
    QString result;
    // The separator follows every chunk, the last too: 12 letters give letters 0-4, separator,
    // 5-9, separator, 10-11, separator, so white space after the padding is tested as well.
    for (int i = 0; i < letters.size(); i += 5)
        result += letters.mid(i, 5) + separator;
    return result;
}

// The stylesheet with %SVG% and %PNG% standing for an inline drawing and an inline picture.
QString sheet(const char* text)
{
    // Every occurrence of each placeholder is replaced, and inputs and expected texts pass through
    // the same replacement, so they compare letter for letter.
    return QString::fromLatin1(text)
        .replace(QStringLiteral("%SVG%"), base64(QStringLiteral("image/svg+xml"), drawing()))
        .replace(QStringLiteral("%PNG%"), base64(QStringLiteral("image/png"), png()));
}

} // namespace

class InlinePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void shownPictures_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("shown");
        // Used by the escapes row, which rewrites letters in the base64 text itself.
        const QString pngLetters = QString::fromLatin1(png().toBase64());
        QTest::newRow("png") << base64("image/png", png()) << true;
        QTest::newRow("jpeg") << base64("image/jpeg", written("JPEG")) << true;
        QTest::newRow("jpg") << base64("image/jpg", written("JPEG")) << true;
        QTest::newRow("gif") << base64("image/gif", gif()) << true;
        QTest::newRow("bmp") << base64("image/bmp", written("BMP")) << true;
        // The engine's readers of pictures choose by the bytes: a TIFF is read as one.
        QTest::newRow("another format the program reads")
            << base64("image/png", written("TIFF")) << true;
        // Scheme, type and marker each change case, and a parameter sits between the type and the
        // marker.
        QTest::newRow("any case, parameters") << base64("Image/PNG;charset=utf-8", png())
                                                     .replace("data:", "DATA:")
                                                     .replace(";base64", ";BASE64")
                                              << true;
        // All five white space characters appear between the chunks.
        QTest::newRow("white space in the content")
            << inlined("image/png;base64", spread(png(), " \n\t\r\f").toLatin1()) << true;
        // Each A becomes its percent escape %41, so the check must undo percent escapes before it
        // reads the base64.
        QTest::newRow("escapes in the content")
            << inlined("image/png;base64", QString(pngLetters).replace("A", "%41").toLatin1())
            << true;
        // Without the base64 marker, the content is the raw bytes, percent-encoded.
        QTest::newRow("percent-encoded bytes")
            << inlined("image/png", png().toPercentEncoding()) << true;
        QTest::newRow("white space around") << "  \n" + base64("image/png", png()) + "\t " << true;
        // The address parser drops tabs and line breaks anywhere.
        QTest::newRow("tabs in the scheme and type")
            << base64("image/png", png()).replace("data:image/png", "da\tta:image/p\nng") << true;
        // The signature of a PNG file alone, in eleven letters and the padding.
        QTest::newRow("padding") << "data:image/png;base64,iVBORw0KGgo=" << true;

        // From here each row expects a refusal: drawings in any encoding or case, mismatched type
        // and content, other types, and malformed addresses.
        QTest::newRow("drawing") << base64("image/svg+xml", drawing()) << false;
        QTest::newRow("drawing, percent-encoded")
            << inlined("image/svg+xml", drawing().toPercentEncoding()) << false;
        QTest::newRow("drawing, type in upper case") << base64("IMAGE/SVG+XML", drawing()) << false;
        // The declared type and the bytes must both name a picture; either one being a drawing is
        // refused.
        QTest::newRow("drawing typed as a picture") << base64("image/png", drawing()) << false;
        QTest::newRow("a picture typed as a drawing") << base64("image/svg+xml", png()) << false;
        // Unlike the tabs accepted in the scheme, this tab leaves a drawing type once dropped, so
        // the row is refused.
        QTest::newRow("a drawing's type made with a tab")
            << base64("image/sv\tg+xml", png()) << false;
        QTest::newRow("markup") << base64("text/html", png()) << false;
        QTest::newRow("no type") << base64("", png()) << false;
        QTest::newRow("text") << base64("text/plain", png()) << false;
        QTest::newRow("stylesheet") << inlined("text/css", "p{}") << false;
        QTest::newRow("font") << base64("font/woff", QByteArrayLiteral("wOFF\0\1\0\0")) << false;
        QTest::newRow("xml") << base64("application/xml", png()) << false;
        // The type must end where the parameters or the content begin.
        QTest::newRow("a type with more after it") << base64("image/png x", png()) << false;
        // Unlike the TIFF row above, these bytes under a PNG type are expected to be refused.
        QTest::newRow("icon typed as a picture")
            << base64("image/png", QByteArray::fromHex("00000100010002020000010020003000"))
            << false;
        QTest::newRow("webp typed as a picture")
            << base64("image/png", QByteArrayLiteral("RIFF\x10\0\0\0WEBPVP8 ")) << false;
        // The trailing space keeps the marker from counting, so the letters are read as the raw
        // content, which is not a picture.
        QTest::newRow("not base64 where the marker is apart")
            << inlined("image/png;base64 ", png().toBase64()) << false;
        // A character outside the base64 alphabet makes the whole address a refusal.
        QTest::newRow("another character") << base64("image/png", png()) + "!" << false;
        QTest::newRow("a letter after the padding")
            << "data:image/png;base64,iVBORw0KGgo=A" << false;
        // A fragment after the content is refused rather than cut off.
        QTest::newRow("a mark of the page after it") << base64("image/png", png()) + "#x" << false;
        QTest::newRow("no content") << inlined("image/png;base64", "") << false;
        QTest::newRow("no comma") << "data:image/png;base64" << false;
        QTest::newRow("a file") << "pictures/cover.png" << false;
        QTest::newRow("empty") << "" << false;
    }

    void shownPictures()
    {
        QFETCH(QString, address);
        QFETCH(bool, shown);
        QCOMPARE(InlinePictures::isShownPicture(address), shown);
    }

    void foreignDataLeavesStyleSheets_data()
    {
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("expected");
        // Only the address inside url( ) is removed; the rest of the declaration stays.
        QTest::newRow("address") << sheet("a{background:url(%SVG%) no-repeat}")
                                 << sheet("a{background:url() no-repeat}");
        QTest::newRow("quoted address")
            << sheet("a{background:url(\"%SVG%\")}b{background:url('%SVG%')}")
            << sheet("a{background:url(\"\")}b{background:url('')}");
        // White space around an unquoted address goes with it, but around a quoted string it stays
        // and only the string is emptied.
        QTest::newRow("white space inside url( )")
            << sheet("a{background:url( \n%SVG%\t )}b{background:url(  \"%SVG%\" )}")
            << sheet("a{background:url()}b{background:url(  \"\" )}");
        // The check reads the scheme, the function name and the type in any case.
        QTest::newRow("any case") << sheet("A{BACKGROUND:URL(DATA:IMAGE/SVG+XML,x)}")
                                  << sheet("A{BACKGROUND:URL()}");
        // \72 is r and \75 is u in CSS escapes; the space ends the second escape, and the escaped
        // names are kept as written.
        QTest::newRow("escaped name")
            << sheet("a{background:u\\72l(%SVG%)}b{background:\\75 rl(%SVG%)}")
            << sheet("a{background:u\\72l()}b{background:\\75 rl()}");
        // \64 is d and \61 is a, so the scheme is found after escapes are read, inside or outside
        // quotes.
        QTest::newRow("escaped scheme") << sheet("a{background:url(\\64 ata:image/svg+xml,x)}"
                                                 "b{background:url(\"d\\61ta:image/svg+xml,x\")}")
                                        << sheet("a{background:url()}b{background:url(\"\")}");
        // \9 is a tab, which the address parser drops, and a backslash before a line break
        // continues the string, so both spell data:.
        QTest::newRow("a tab or a line continued in a string")
            << sheet("a{background:url(\"da\\9ta:image/svg+xml,x\")}"
                     "b{background:url(\"da\\\nta:image/svg+xml,x\")}")
            << sheet("a{background:url(\"\")}b{background:url(\"\")}");
        // Quoted strings count anywhere, in @import, image sets and content, not only in url( );
        // the PNG stays while the CSS, font, HTML and fragment-marked SVG addresses go.
        QTest::newRow("strings: image sets, imports, fonts")
            << sheet("@import \"data:text/css,a{}\";@import url(data:text/css,a{});"
                     "a{background:-webkit-image-set(\"%SVG%\" 1x, url(%PNG%) 2x)}"
                     "@font-face{font-family:f;src:url(data:font/woff;base64,AAAA) "
                     "format(\"woff\"),url(\"%SVG%#f\") format(\"svg\")}"
                     "b:before{content:'data:text/html,x'}")
            << sheet(
                   "@import \"\";@import url();"
                   "a{background:-webkit-image-set(\"\" 1x, url(%PNG%) 2x)}"
                   "@font-face{font-family:f;src:url() format(\"woff\"),url(\"\") format(\"svg\")}"
                   "b:before{content:''}");
        // Text inside comments is left alone, including a comment left open at the end.
        QTest::newRow("comments") << sheet(
            "/* url(%SVG%) */a{background:/**/url(%SVG%)/**/}/* \"%SVG%\"")
                                  << sheet(
                                         "/* url(%SVG%) */a{background:/**/url()/**/}/* \"%SVG%\"");
        // An unquoted address with a space or a quote inside is broken; everything up to its
        // closing parenthesis is removed with it.
        QTest::newRow("a broken address up to its parenthesis")
            << sheet("a{background:url(%SVG% x) red}b{background:url(x \"%SVG%\")}c{color:red}")
            << sheet("a{background:url() red}b{background:url()}c{color:red}");
        // A string open at a line break ends there, so the next line is read as rules again.
        QTest::newRow("a string open at the end of its line")
            << sheet("a{content:\"%SVG%\nb{color:red}") << sheet("a{content:\"\nb{color:red}");
        // An address open at the end of the text is emptied up to the end.
        QTest::newRow("open at the end of the text")
            << sheet("a{background:url(%SVG%") << sheet("a{background:url(");
        // The third address is typed as a PNG, yet is expected to be removed, so the check goes by
        // the bytes and not only by the declared type.
        QTest::newRow("pictures the program reads stay")
            << sheet("a{background:url(%PNG%)}b{background:url(\"%PNG%\")}"
                     "c{background:url(data:image/png;base64,PHN2Zy8+)}")
            << sheet("a{background:url(%PNG%)}b{background:url(\"%PNG%\")}"
                     "c{background:url()}");
    }

    void foreignDataLeavesStyleSheets()
    {
        QFETCH(QString, css);
        QFETCH(QString, expected);
        bool changed = false;
        QCOMPARE(InlinePictures::withoutForeignData(css, &changed), expected);
        // Every row here removes something, so the flag must be set.
        QVERIFY(changed);
        // What is left names nothing more to take out.
        const QString again = InlinePictures::withoutForeignData(expected, &changed);
        QVERIFY(!changed);
        // Comparing constData requires the unchanged call to give back the input's own buffer.
        QCOMPARE(again.constData(), expected.constData());
    }

    void styleSheetsWithoutForeignDataAreKept_data()
    {
        QTest::addColumn<QString>("css");
        // Mentions of data in comments, strings, names, relative paths and a function other than
        // url must all survive, as must an inline PNG.
        QTest::newRow("a book's stylesheet")
            << sheet("@charset \"UTF-8\";\n@import url(\"template.css\");\n"
                     "@font-face { font-family: \"Body\"; src: url(fonts/body.ttf) "
                     "format(\"truetype\"); }\n"
                     "/* pictures: data:image/svg+xml */\n"
                     "body { background: url( images/page1.png ) no-repeat; }\n"
                     ".x\\:y, #a\\31 { content: \"\\201C data \\201D\"; font: 12px/1 'Data'; }\n"
                     "p:before { content: url(%PNG%); }\n"
                     "q { background: xurl(data:image/svg+xml,x) url(pictures/data:x.png); }\n");
        QTest::newRow("open comment") << sheet("a{color:red}/* url(%SVG%)");
        QTest::newRow("open string") << sheet("a{content:\"x");
        QTest::newRow("open address") << sheet("a{b:url(x");
        // A null string must come back with the flag cleared.
        QTest::newRow("empty") << QString();
        // Many addresses and strings, some left open at their line's end: read in one pass.
        QTest::newRow("many") << QString("url(\"a\n'b\nurl( x\n)/*c*/u\\72l(y)").repeated(20000);
    }

    void styleSheetsWithoutForeignDataAreKept()
    {
        QFETCH(QString, css);
        // The flag starts true so the test shows the call clears it.
        bool changed = true;
        const QString result = InlinePictures::withoutForeignData(css, &changed);
        QVERIFY(!changed);
        QCOMPARE(result.constData(), css.constData());
    }
};

STORIOLA_TEST(InlinePicturesTest)
#include "tst_inlinepictures.moc"
