#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/QDomUtils.h"

#include <QDomDocument>
#include <QTest>

namespace {

const QString LINK_CSS
    = QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/page.css\"/>");
const QString LINK_FONTS
    = QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/fonts.css\"/>");
const QString LINK_MEDIA
    = QStringLiteral("<link rel=\"stylesheet\" media=\"all\" href=\"../css/print.css\"/>");

QString page(const QString& head, const QString& body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head>\n"
                          "<title>Page</title>\n%1\n</head>\n%2\n</html>\n")
        .arg(head, body);
}

QString body(const QString& content)
{
    return QStringLiteral("<body><div id=\"page\">%1</div></body>").arg(content);
}

} // namespace

class QDomUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void lookups()
    {
        QDomDocument document;
        QVERIFY(document.setContent(
            QStringLiteral("<package><metadata id=\"m\"><item id=\"deep\" n=\"1\"/></metadata>"
                           "<manifest><item id=\"x\" href=\"a.xhtml\"/><item href=\"b.xhtml\"/>"
                           "<group><item id=\"deep\" n=\"2\" href=\"c.xhtml\"/></group></manifest>"
                           "</package>")));
        QCOMPARE(QDomUtils::getElementbyId(document, "deep").attribute("n"), QString("1"));
        QCOMPARE(QDomUtils::getElementbyId(document, "m").tagName(), QString("metadata"));
        QVERIFY(QDomUtils::getElementbyId(document, "none").isNull());
        const QDomElement manifest = document.documentElement().firstChildElement("manifest");
        QCOMPARE(QDomUtils::getInternalElementbyId(manifest, "deep").attribute("n"), QString("2"));
        QCOMPARE(
            QDomUtils::elementByAttr(manifest, "href", "a.xhtml").attribute("id"), QString("x"));
        // A missing attribute reads as empty text; grandchildren are not searched.
        QCOMPARE(
            QDomUtils::elementByAttr(manifest, "id", "").attribute("href"), QString("b.xhtml"));
        QVERIFY(QDomUtils::elementByAttr(manifest, "href", "c.xhtml").isNull());
    }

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
        QVERIFY(document.toString(-1).contains("> </script>"));
    }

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
        QTest::newRow("tag name case")
            << page(LINK_CSS, body("<p>x</p>")) << page(LINK_CSS, body("<P>x</P>")) << false;
        QTest::newRow("one character of text")
            << page(LINK_CSS, body("<p>Once</p>")) << page(LINK_CSS, body("<p>Onse</p>")) << false;
        QTest::newRow("head differences outside links")
            << page(LINK_CSS + "<meta name=\"a\" content=\"b\"/>", text)
            << page(LINK_CSS + "<script src=\"x.js\"> </script>", text) << true;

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

        QTest::newRow("extra link in second")
            << page(LINK_CSS, text) << page(LINK_CSS + LINK_FONTS, text) << true;
        QTest::newRow("extra link in first")
            << page(LINK_CSS + LINK_MEDIA, text) << page(LINK_CSS, text) << false;
        QTest::newRow("same names, other href")
            << page(LINK_CSS, text) << page(LINK_FONTS, text) << true;
        QTest::newRow("later link with other names does not matter")
            << page(LINK_CSS, text) << page(LINK_CSS + LINK_MEDIA, text) << true;
        QTest::newRow("matching link after one with other names")
            << page(LINK_CSS, text) << page(LINK_MEDIA + LINK_CSS, text) << true;
        QTest::newRow("second not well-formed before its links")
            << page(LINK_CSS, text)
            << QString("<html><head><meta name=a>" + LINK_CSS + "</head>" + text + "</html>")
            << false;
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

    void htmlEqualLogsItsSteps()
    {
        LogCapture log;
        QVERIFY(!QDomUtils::isHTMLEqual(page(LINK_CSS, body("a")), page(LINK_CSS, body("b"))));
        QCOMPARE(log.messages("DEBUG"), QStringList { "HTML content not same" });
        log.clear();
        QVERIFY(!QDomUtils::isHTMLEqual(page(LINK_MEDIA, body("a")), page(LINK_CSS, body("a"))));
        const QStringList steps = log.messages("DEBUG");
        QCOMPARE(steps.first(), QString("HTML content same"));
        QVERIFY(steps.contains("Failed matching attribute type"));
        QCOMPARE(steps.last(), QString("Failed to find view link tag in model"));
    }
};

STORIOLA_TEST(QDomUtilsTest)

#include "tst_qdomutils.moc"
