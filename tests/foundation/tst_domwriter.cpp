/*
 * Compares DomWriter's output with QDomDocument's own text and checks the attribute order
 * DomWriter imposes. For documents whose elements have at most one attribute, toString must equal
 * the library's text at several indentations, and toBytes must encode as the XML declaration says.
 * For elements with several attributes, attributeNames gives the order, and toString must write
 * the attributes in that order as text that parses back to the same values.
 */
#include "common/TestRegistry.h"
#include "foundation/DomWriter.h"

#include <QDomDocument>
#include <QDomImplementation>
#include <QTest>

namespace {

// A page of every kind of node the program's documents hold, each element with one attribute
// at most: the DOM library writes it the same way whatever its hash seed.
const char* const MIXED_PAGE
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
      "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>A &amp; B</title>"
      "<!-- a note -->\n<!--ends-->"
      "<style type=\"text/css\"><![CDATA[p > a { color: red; } ]]></style></head>"
      "<body class=\"a&quot;b\tc\nd\">text before<div>one <b>two</b> three</div>"
      "<p/><p title=\"x &lt; y &gt; z\"><span>é ]]&gt; €</span></p>text after</body></html>";

} // namespace

class DomWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void writesAsTheLibrary_data()
    {
        QTest::addColumn<int>("indent");
        // -1 writes no line breaks at all, 0 breaks lines without indenting, and larger values
        // indent by that many spaces per level.
        QTest::newRow("no line breaks") << -1;
        QTest::newRow("no indentation") << 0;
        QTest::newRow("one space") << 1;
        QTest::newRow("four spaces") << 4;
    }

    // Where the order of attributes cannot differ, the text is the DOM library's own, byte
    // for byte: the layout, the escapes, the declaration and the document type.
    void writesAsTheLibrary()
    {
        QFETCH(int, indent);
        QDomDocument read;
        // Namespace processing is off, so xmlns attributes are read as ordinary attributes.
        QVERIFY(read.setContent(QString::fromUtf8(MIXED_PAGE), false));
        QCOMPARE(DomWriter::toString(read, indent), read.toString(indent));

        QDomImplementation implementation;
        // A document built in code, with a doctype that has an empty public id and one attribute
        // on the div, must also match at each indentation.
        QDomDocument made(implementation.createDocumentType("html", QString(), "about:legacy"));
        QDomElement html = made.createElement("html");
        made.appendChild(html);
        QDomElement body = made.createElement("body");
        html.appendChild(body);
        body.appendChild(made.createElement("div")).toElement().setAttribute("id", "page");
        body.appendChild(made.createTextNode("tail"));
        QCOMPARE(DomWriter::toString(made, indent), made.toString(indent));
    }

    void encodesAsTheDeclarationSays()
    {
        QDomDocument read;
        QVERIFY(read.setContent(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                                               "<p title=\"é €\">é €</p>"),
            false));
        QCOMPARE(DomWriter::toString(read, 4), read.toString(4));
        QByteArray bytes;
        DomWriter::toBytes(read, &bytes);
        // é fits ISO-8859-1 and is written as its byte E9, while €, which is outside that set,
        // becomes a character reference.
        QVERIFY(bytes.contains("\xe9 &#x20ac;</p>"));
    }

    void attributesComeInAFixedOrder_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QStringList>("written");
        // With no preferred names, attributes are sorted by name.
        QTest::newRow("by name") << "<img src=\"a\" id=\"b\" class=\"c\" alt=\"\"/>"
                                 << QStringList() << QStringList { "alt", "class", "id", "src" };
        // Namespace declarations come first, xmlns before its prefixed form, and then the rest by
        // name, so lang precedes xml:lang.
        QTest::newRow("namespace declarations first")
            << "<html xml:lang=\"en\" lang=\"en\" xmlns:e=\"urn:e\" xmlns=\"urn:x\"/>"
            << QStringList() << QStringList { "xmlns", "xmlns:e", "lang", "xml:lang" };
        // The names listed for the element's tag come first, in the listed order, then the
        // namespace declarations, then the rest.
        QTest::newRow("the caller's names first")
            << "<meta name=\"a\" content=\"b\" http-equiv=\"c\" xmlns=\"urn:x\"/>"
            << QStringList { "http-equiv", "content" }
            << QStringList { "http-equiv", "content", "xmlns", "name" };
    }

    void attributesComeInAFixedOrder()
    {
        QFETCH(QString, element);
        QFETCH(QStringList, preferred);
        QFETCH(QStringList, written);
        QDomDocument document;
        QVERIFY(document.setContent(element, false));
        const QDomElement root = document.documentElement();
        DomWriter::AttributeOrder order;
        // The preferred list is keyed by the root's tag name, so it applies only to elements with
        // that tag.
        if (!preferred.isEmpty())
            order.insert(root.tagName(), preferred);
        QCOMPARE(DomWriter::attributeNames(root, order), written);
        // Written so, and read back the same.
        const QString text = DomWriter::toString(document, -1, order);
        int from = 0;
        for (const QString& name : written) {
            // Each name must appear as space, name, equals sign and quote strictly after the
            // previous match, so the written text follows the computed order.
            const int at = text.indexOf(QLatin1Char(' ') + name + QStringLiteral("=\""), from);
            QVERIFY2(at > from, qPrintable(text));
            from = at;
        }
        QDomDocument reread;
        // The written text must parse again and give every attribute its original value.
        QVERIFY(reread.setContent(text, false));
        for (const QString& name : written)
            QCOMPARE(reread.documentElement().attribute(name), root.attribute(name));
    }
};

STORIOLA_TEST(DomWriterTest)

#include "tst_domwriter.moc"
