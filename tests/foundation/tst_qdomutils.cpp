/*
 * Checks QDomUtils against small documents built in the test: finding elements by id or attribute,
 * adding a script element to a head, and deciding whether two pages are the same HTML despite
 * being written differently. The helpers page() and body() wrap varying head and body markup in
 * one fixed XHTML frame, so each htmlEqual row differs only in the part it names. The comparison
 * rows feed htmlEqual through the first, second and equal columns. A last test reads the DEBUG log
 * to see which single verdict each comparison reports.
 */
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/QDomUtils.h"

#include <QDomDocument>
#include <QTest>

namespace {

// Three stylesheet links for varying a page's head: LINK_FONTS differs from LINK_CSS only in its
// address, while LINK_MEDIA also carries a media attribute and no type.
const QString LINK_CSS
    = QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/page.css\"/>");
const QString LINK_FONTS
    = QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/fonts.css\"/>");
const QString LINK_MEDIA
    = QStringLiteral("<link rel=\"stylesheet\" media=\"all\" href=\"../css/print.css\"/>");

// Builds a whole XHTML page titled "Page" with the given head markup after the title and the body
// after the head.
QString page(const QString& head, const QString& body)
{
    // The two-argument arg() fills %1 and %2 in one pass, so a percent sign inside the head markup
    // is never taken for the body's place.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
                          "<title>Page</title>\n%1\n</head>\n%2\n</html>\n")
        .arg(head, body);
}

QString body(const QString& content)
{
    // Every body put through this helper holds its content in a div with the id "page", so two
    // rows differ only in that content.
    return QStringLiteral("<body><div id=\"page\">%1</div></body>").arg(content);
}

} // namespace

class QDomUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    // The document holds two items with the id "deep": one in metadata with n 1, and one nested in
    // manifest's group with n 2.
    void lookups()
    {
        QDomDocument document;
        QVERIFY(document.setContent(
            QStringLiteral("<package><metadata id=\"m\"><item id=\"deep\" n=\"1\"/></metadata>"
                           "<manifest><item id=\"x\" href=\"a.xhtml\"/><item href=\"b.xhtml\"/>"
                           "<group><item id=\"deep\" n=\"2\" href=\"c.xhtml\"/></group></manifest>"
                           "</package>")));
        // The whole-document lookup returns the first "deep" in document order, the one in
        // metadata.
        QCOMPARE(QDomUtils::getElementbyId(document, "deep").attribute("n"), QString("1"));
        QCOMPARE(QDomUtils::getElementbyId(document, "m").tagName(), QString("metadata"));
        QVERIFY(QDomUtils::getElementbyId(document, "none").isNull());
        const QDomElement manifest = document.documentElement().firstChildElement("manifest");
        // Searching from manifest reaches the "deep" nested inside group, so the internal lookup
        // looks below direct children.
        QCOMPARE(QDomUtils::getInternalElementbyId(manifest, "deep").attribute("n"), QString("2"));
        QCOMPARE(
            QDomUtils::elementByAttr(manifest, "href", "a.xhtml").attribute("id"), QString("x"));
        // A missing attribute reads as empty text; grandchildren are not searched.
        QCOMPARE(
            QDomUtils::elementByAttr(manifest, "id", "").attribute("href"), QString("b.xhtml"));
        // c.xhtml sits inside group, a grandchild of manifest, so the lookup by attribute finds
        // nothing.
        QVERIFY(QDomUtils::elementByAttr(manifest, "href", "c.xhtml").isNull());
    }

    // The script element must be written with an end tag rather than self-closed, which the space
    // it holds as text ensures.
    void scriptTag()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<html><head/></html>")));
        QDomNode head = document.documentElement().firstChild();
        QDomUtils::addScriptTag(document, head, "qrc:/js/js/common.js");
        const QDomElement script = head.firstChildElement();
        QCOMPARE(script.tagName(), QString("script"));
        QCOMPARE(script.attribute("type"), QString("text/javascript"));
        QCOMPARE(script.attribute("src"), QString("qrc:/js/js/common.js"));
        QCOMPARE(script.text(), QString(" "));
        // An indent of -1 adds no white space, so the only space between the tags is the script's
        // own text.
        QVERIFY(document.toString(-1).contains("> </script>"));
    }

    // Each row gives two pages and whether the comparison should call them equal.
    void htmlEqual_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("equal");

        const QString text = body("<p class=\"t\">Once upon a time</p><br/>");
        QTest::newRow("identical") << page(LINK_CSS, text) << page(LINK_CSS, text) << true;
        QTest::newRow("indentation and line breaks")
            << page(LINK_CSS,
                   "<body>\n  <div id=\"page\">\n    <p class=\"t\">Once upon a"
                   " time</p>\n  </div>\n</body>")
            << page(LINK_CSS,
                   "<body>\r\n\t<div  id=\"page\">\r\n\t\t<p class=\"t\">Once"
                   "\n upon\ta time</p> </div>\r\n</body>")
            << true;
        // Runs of white space compare equal, but white space where the other page has none is a
        // difference.
        QTest::newRow("white space where there was none")
            << page(LINK_CSS, body("<p>a</p><p>b</p>"))
            << page(LINK_CSS, body("<p>a</p>\n<p>b</p>")) << false;
        QTest::newRow("self-closing against plain break")
            << page(LINK_CSS, body("a<br/>b")) << page(LINK_CSS, body("a<br>b")) << true;
        QTest::newRow("single against double quotes")
            << page(LINK_CSS, body("<p class=\"t\">x</p>"))
            << page(LINK_CSS, body("<p class='t'>x</p>")) << true;
        QTest::newRow("quote entity inside a tag")
            << page(LINK_CSS, body("<p title=\"&quot;a&quot;\">x</p>"))
            << page(LINK_CSS, body("<p title='\"a\"'>x</p>")) << true;
        QTest::newRow("closing bracket inside an attribute value")
            << page(LINK_CSS, body("<p title=\"a>b\">x</p>"))
            << page(LINK_CSS, body("<p title='a>b'>x</p>")) << true;
        // Tag names are compared with their case, so p and P differ.
        QTest::newRow("tag name case")
            << page(LINK_CSS, body("<p>x</p>")) << page(LINK_CSS, body("<P>x</P>")) << false;
        QTest::newRow("one character of text")
            << page(LINK_CSS, body("<p>Once</p>")) << page(LINK_CSS, body("<p>Onse</p>")) << false;
        // Slashes and quotes typed into the text of a page are an edit.
        QTest::newRow("slash in text")
            << page(LINK_CSS, body("<p>1/2</p>")) << page(LINK_CSS, body("<p>12</p>")) << false;
        QTest::newRow("double quotes in text")
            << page(LINK_CSS, body("<p>He said \"hi\"</p>"))
            << page(LINK_CSS, body("<p>He said hi</p>")) << false;
        QTest::newRow("quote entities in text") << page(LINK_CSS, body("<p>&quot;hi&quot;</p>"))
                                                << page(LINK_CSS, body("<p>hi</p>")) << false;
        QTest::newRow("apostrophe in text")
            << page(LINK_CSS, body("<p>it's</p>")) << page(LINK_CSS, body("<p>its</p>")) << false;
        QTest::newRow("apostrophe in a comment does not hide text")
            << page(LINK_CSS, body("<!-- it's --><p>a \"b\"</p>"))
            << page(LINK_CSS, body("<!-- it's --><p>a b</p>")) << false;

        // Inside a tag too, a quote or a slash the author adds or removes is an edit.
        QTest::newRow("apostrophe inside an attribute")
            << page(LINK_CSS, body("<img alt=\"Tom's dog\" src=\"dog.png\"/>"))
            << page(LINK_CSS, body("<img alt=\"Toms dog\" src=\"dog.png\"/>")) << false;
        QTest::newRow("double quotes inside an attribute")
            << page(LINK_CSS, body("<p title='say \"hi\"'>x</p>"))
            << page(LINK_CSS, body("<p title='say hi'>x</p>")) << false;
        QTest::newRow("quote entities inside an attribute")
            << page(LINK_CSS, body("<p title=\"&quot;hi&quot;\">x</p>"))
            << page(LINK_CSS, body("<p title=\"hi\">x</p>")) << false;
        QTest::newRow("slash inside an attribute")
            << page(LINK_CSS, body("<img src=\"art/dog.png\"/>"))
            << page(LINK_CSS, body("<img src=\"artdog.png\"/>")) << false;
        // A closing tag turned into an opening one changes the structure even though the text
        // stays the same.
        QTest::newRow("end tag for a start tag")
            << page(LINK_CSS, body("<p>a</p>")) << page(LINK_CSS, body("<p>a<p>")) << false;
        // The second page has one attribute whose value is "a class=b", not two attributes, so the
        // pages differ.
        QTest::newRow("attribute moved into the value of another")
            << page(LINK_CSS, body("<p title=\"a\" class=\"b\">x</p>"))
            << page(LINK_CSS, body("<p title=\"a class=b\">x</p>")) << false;
        // The same document written otherwise.
        QTest::newRow("attributes in another order")
            << page(LINK_CSS, body("<p class=\"t\" id=\"a\">x</p>"))
            << page(LINK_CSS, body("<p id='a' class=t>x</p>")) << true;
        // An empty element compares equal whether it has an end tag, is self-closed, or, for img,
        // is left unclosed.
        QTest::newRow("empty element self-closed")
            << page(LINK_CSS, body("<div class=\"fs\"></div><img src=\"a.png\"></img>"))
            << page(LINK_CSS, body("<div class=\"fs\"/><img src=\"a.png\">")) << true;
        // Character and entity references compare as the characters they stand for: &#39; as an
        // apostrophe, &#xa0; as a no-break space.
        QTest::newRow("characters written as references")
            << page(LINK_CSS, body("<p title=\"Tom&#39;s\">a&#xa0;b &amp; c</p>"))
            << page(LINK_CSS, body(QString::fromUtf8("<p title=\"Tom's\">a\u00a0b & c</p>")))
            << true;

        // A re-quoted magnify attribute, as the HTML tab shows it, is the same page.
        QTest::newRow("re-quoted magnify attribute")
            << page(LINK_CSS,
                   body("<a class=\"app-mrvk-magnify\" data-app-mrvk-magnify=\"{&quot;sourceId"
                        "&quot;:&quot;t1&quot;,&quot;ordinal&quot;:1}\">x</a>"))
            << page(LINK_CSS,
                   body("<a class=\"app-mrvk-magnify\" "
                        "data-app-mrvk-magnify='{\"sourceId\":\"t1\",\"ordinal\":1}'>x</a>"))
            << true;

        // The head counts as the body does: its elements and their values.
        QTest::newRow("head written otherwise")
            << page(LINK_CSS, text)
            << QString("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>  <title>Page</title> "
                       "<link rel='stylesheet' type='text/css' href='../css/page.css'> </head>"
                   + text + "</html>")
            << true;
        // Only the title text differs: "Page" becomes "Moon".
        QTest::newRow("other title")
            << page(LINK_CSS, text) << page(LINK_CSS, text).replace("Page</title>", "Moon</title>")
            << false;
        QTest::newRow("other stylesheet address")
            << page(LINK_CSS, text) << page(LINK_FONTS, text) << false;
        QTest::newRow("extra link in second")
            << page(LINK_CSS, text) << page(LINK_CSS + LINK_FONTS, text) << false;
        QTest::newRow("extra link in first")
            << page(LINK_CSS + LINK_MEDIA, text) << page(LINK_CSS, text) << false;
        // Unlike attributes within a tag, the elements of the head are compared in their order.
        QTest::newRow("links in another order")
            << page(LINK_CSS + LINK_MEDIA, text) << page(LINK_MEDIA + LINK_CSS, text) << false;
        // Both heads have the same number of elements but of different kinds.
        QTest::newRow("other head elements")
            << page(LINK_CSS + "<meta name=\"a\" content=\"b\"/>", text)
            << page(LINK_CSS + "<script src=\"x.js\"> </script>", text) << false;
        // Neither string has a head or a page frame; a header element in the body is not taken for
        // one, and the identical strings compare equal.
        QTest::newRow("a header in the body is no head")
            << QString("<body><header>a</header></body>")
            << QString("<body><header>a</header></body>") << true;
        // A fragment with no body element is still compared by its content, and an added quote
        // makes it differ.
        QTest::newRow("without body elements")
            << QString("<p>a \"b\"</p>") << QString("<p>a b</p>") << false;
    }

    void htmlEqual()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, equal);
        QCOMPARE(QDomUtils::isHTMLEqual(first, second), equal);
    }

    // Each call logs exactly one DEBUG verdict: the part that differed, or that the content is the
    // same. The log is cleared between calls so that each check sees only its own call's message.
    void htmlEqualLogsItsSteps()
    {
        LogCapture log;
        QVERIFY(!QDomUtils::isHTMLEqual(page(LINK_CSS, body("a")), page(LINK_CSS, body("b"))));
        QCOMPARE(log.messages("DEBUG"), QStringList { "HTML content not same" });
        log.clear();
        // Here the bodies match and only the head link differs, so the head verdict alone is
        // logged.
        QVERIFY(!QDomUtils::isHTMLEqual(page(LINK_MEDIA, body("a")), page(LINK_CSS, body("a"))));
        QCOMPARE(log.messages("DEBUG"), QStringList { "HTML head not same" });
        log.clear();
        QVERIFY(QDomUtils::isHTMLEqual(page(LINK_CSS, body("a")), page(LINK_CSS, body("a"))));
        QCOMPARE(log.messages("DEBUG"), QStringList { "HTML content same" });
    }
};

STORIOLA_TEST(QDomUtilsTest)

#include "tst_qdomutils.moc"
