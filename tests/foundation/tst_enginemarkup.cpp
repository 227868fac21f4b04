#include "common/TestRegistry.h"
#include "foundation/EngineMarkup.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString XHTML_NAMESPACE = QStringLiteral("http://www.w3.org/1999/xhtml");
const QString ROOT = QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">");
const QString HEAD = QStringLiteral("<head><title>t</title></head>");
const QByteArray SVG = "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>q</text></svg>";

QString drawing()
{
    return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(SVG.toBase64());
}

QString picture()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

QString page(const QString& body)
{
    return ROOT + HEAD + QStringLiteral("<body>") + body + QStringLiteral("</body></html>");
}

// The document's elements in order, as "name" (its local name) or "name#id".
QStringList elementsOf(const QByteArray& xhtml)
{
    QXmlStreamReader reader(xhtml);
    QStringList elements;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef id = reader.attributes().value(QStringLiteral("id"));
        elements << reader.name().toString() + (id.isEmpty() ? QString() : '#' + id.toString());
    }
    return reader.hasError() ? QStringList { reader.errorString() } : elements;
}

} // namespace

// Every document the web engine is handed is made in one place: the program's prolog, the
// engine's policy as the first element of its head, and, for a page someone looks at, nothing
// of the page's that runs or that the engine would read by itself.
class EngineMarkupTest : public QObject
{
    Q_OBJECT

private slots:
    void thePolicyComesFirst_data()
    {
        QTest::addColumn<QString>("markup");
        // The elements the document begins with, once made, as it is shown and as it is read.
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("read");
        const QString policy = "meta#" + EngineMarkup::POLICY_ID;
        const QStringList headFirst { "html", "head", policy };
        QTest::newRow("a head") << page("<p>x</p>") << headFirst << headFirst;
        // Shown, the page is given a head, as the engine's HTML reader gives one, for the
        // program's scripts; read, it is handed on as it is.
        QTest::newRow("no head") << ROOT + "<body><p>x</p></body></html>"
                                 << QStringList { "html", "head", policy, "body" }
                                 << QStringList { "html", policy, "body" };
        QTest::newRow("a head that closes itself")
            << ROOT + "<head/><body/></html>" << QStringList { "html", "head", policy, "body" }
            << QStringList { "html", "head", policy, "body" };
        QTest::newRow("a body before the head")
            << ROOT + "<body/><head/></html>" << QStringList { "html", "head", policy, "body" }
            << QStringList { "html", policy, "body", "head" };
        QTest::newRow("a prefixed root")
            << "<h:html xmlns:h=\"http://www.w3.org/1999/xhtml\"><h:head><h:title>t</h:title>"
               "</h:head><h:body/></h:html>"
            << QStringList { "html", "head", policy, "title" }
            << QStringList { "html", "head", policy, "title" };
        QTest::newRow("a prolog of its own, a transform among it")
            << "<?xml version=\"1.0\"?><!-- c --><?xml-stylesheet href=\"t.xsl\"?>"
               "<!DOCTYPE html SYSTEM \"x>y.dtd\">"
                + page(QString())
            << headFirst << headFirst;
    }

    void thePolicyComesFirst()
    {
        QFETCH(QString, markup);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, read);
        const QString prolog
            = EngineMarkup::XML_DECLARATION + '\n' + EngineMarkup::XHTML_DOCTYPE + '\n';
        const QList<QPair<EngineDocument, QStringList>> forms
            = { { EngineMarkup::shown(markup), shown }, { EngineMarkup::read(markup), read } };
        for (const auto& form : forms) {
            const EngineDocument& document = form.first;
            QVERIFY(!document.isNull());
            QCOMPARE(document.mimeType(), QStringLiteral("application/xhtml+xml"));
            const QString text = QString::fromUtf8(document.bytes());
            QVERIFY2(text.startsWith(prolog + '<'), qPrintable(text.left(300)));
            QCOMPARE(text.count(QStringLiteral("<!DOCTYPE")), 1);
            QVERIFY(!text.contains(QStringLiteral("xml-stylesheet")));
            QCOMPARE(text.count(EngineMarkup::BOOK_POLICY), 1);
            const QStringList elements = elementsOf(document.bytes());
            QCOMPARE(elements.mid(0, form.second.size()), form.second);
        }
    }

    // What the engine would run or read by itself of a page someone looks at is not handed
    // on; everything else of the page is.
    void shownPagesHoldNothingThatLoadsByItself_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QStringList>("held");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("scripts, handlers and script addresses")
            << page("<script>alert(1)</script><script src=\"a.js\"/>"
                    "<p onclick=\"f()\"><a href=\" java&#10;script:f()\">a</a></p>")
            << QStringList { "<p>", "<a>a</a>" }
            << QStringList { "alert", "a.js", "onclick", "script:" };
        QTest::newRow("the program's own scripts stay")
            << page("<script src=\"qrc:/js/js/common.js\" class=\"c\"> </script>")
            << QStringList { "src=\"qrc:/js/js/common.js\"" } << QStringList();
        QTest::newRow("documents it would hold")
            << page("<iframe srcdoc=\"&lt;p&gt;\" src=\"f.xhtml\"/><object data=\"o.xhtml\"/>"
                    "<embed src=\"e.svg\"/><frame src=\"f.xhtml\"/>")
            << QStringList { "<iframe src=\"f.xhtml\" sandbox=\"\"/>" }
            << QStringList { "srcdoc", "o.xhtml", "e.svg", "<frame" };
        QTest::newRow("a refresh") << page(QString()).replace(
            "<title>", "<meta http-equiv=\" Refresh\" content=\"0;url=" + drawing() + "\"/><title>")
                                   << QStringList { "<title>" } << QStringList { "Refresh", "svg" };
        QTest::newRow("an inline drawing, as a picture and in a list")
            << page("<img src=\"" + drawing() + "\" alt=\"d\"/><img srcset=\"a.png 1x, " + drawing()
                   + " 2x\"/><img srcset=\"," + drawing() + "\"/>")
            << QStringList { "alt=\"d\"" } << QStringList { "svg", "srcset" };
        QTest::newRow("an inline drawing in the page's CSS")
            << page("<p style=\"background: url(" + drawing() + ")\">x</p>")
                   .replace("<title>",
                       "<style>p { border-image: url(\"" + drawing()
                           + "\") } @import url(data:text/css,x);</style><title>")
            << QStringList { "background: url()", "border-image: url(\"\")", "@import url()" }
            << QStringList { "svg", "text/css" };
        // The text of a style element is the stylesheet, whatever parts it in the markup.
        QTest::newRow("a style element parted by a comment, a section and an instruction")
            << page(QString()).replace("<title>",
                   "<style>p { background: url(da<!-- -->ta:image/svg+xml,<![CDATA[%3Csvg"
                   "]]><?x?>/%3E) }</style><title>")
            << QStringList { "p { background: url() }" } << QStringList { "svg", "<?x?>" };
        QTest::newRow("an SVG presentation attribute")
            << page("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect cursor=\"url(" + drawing()
                   + ")\" fill=\"red\"/></svg>")
            << QStringList { "cursor=\"url()\"", "fill=\"red\"" } << QStringList { "base64" };
        QTest::newRow("SVG animations of handlers and addresses")
            << page("<svg xmlns=\"http://www.w3.org/2000/svg\"><a><set attributeName=\"href\" "
                    "to=\"javascript:f()\"/><animate attributeName=\"onbegin\"/>"
                    "<animate attributeName=\"x\"/></a></svg>")
            << QStringList { "attributeName=\"x\"" } << QStringList { "javascript", "onbegin" };
        QTest::newRow("media") << page(
            "<video src=\"v.mp4\" poster=\"p.png\"><source src=\"s.webm\"/></video>")
                               << QStringList { "poster=\"p.png\"" }
                               << QStringList { "v.mp4", "s.webm" };
        QTest::newRow("instructions after the root")
            << page(QString()) + "<?xml-stylesheet href=\"data:text/css,x\"?><!-- after -->"
            << QStringList { "</html>" } << QStringList { "stylesheet", "after" };
        // A policy of the page's own could only refuse more, the program's scripts among it,
        // and blank the page: the page's file keeps it, the engine is not handed it.
        QTest::newRow("policies of the page's own") << page(QString()).replace("<title>",
            "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src data:\"/>"
            "<meta http-equiv=\" x-WebKit-CSP\" content=\"script-src data:\"/>"
            "<meta http-equiv=\"content-security-policy-report-only\" "
            "content=\"img-src data:\"/><meta data-app-mrvk-http-equiv=\"Content-Security-"
            "Policy\" content=\"font-src data:\"/><meta name=\"viewport\" content=\"width=9\"/>"
            "<title>") << QStringList { "<meta name=\"viewport\" content=\"width=9\"/><title>" }
                                                    << QStringList { "data:" };
        QTest::newRow("a policy of the program's, as the page gives it") << page(QString()).replace(
            "<title>",
            "<meta id=\"" + EngineMarkup::POLICY_ID
                + "\" http-equiv=\"Content-Security-Policy\" content=\"img-src data:\"/>"
                  "<title>") << QStringList() << QStringList { "img-src data:" };
        // Shown as the program's sign, never read by the engine.
        QTest::newRow("an inline picture")
            << page("<img src=\"" + picture() + "\"/><img src=\" DATA:" + picture().mid(5) + "\"/>")
            << QStringList { "data:image/png", "img[src^=\"data:\"], img[src^=\" DATA:\"]",
                   EngineMarkup::NOT_SHOWN_SIGN }
            << QStringList();
    }

    void shownPagesHoldNothingThatLoadsByItself()
    {
        QFETCH(QString, markup);
        QFETCH(QStringList, held);
        QFETCH(QStringList, left);
        const EngineDocument shown = EngineMarkup::shown(markup);
        QVERIFY(!shown.isNull());
        const QString text = QString::fromUtf8(shown.bytes());
        QVERIFY2(elementsOf(shown.bytes()).first() == "html", qPrintable(text));
        // The policy is the program's own, named once; the text is compared as read.
        const QString rest
            = QString(text).remove(EngineMarkup::BOOK_POLICY).replace("&quot;", "\"");
        for (const QString& kept : held)
            QVERIFY2(rest.contains(kept), qPrintable(kept + " in " + text.left(2000)));
        for (const QString& gone : left)
            QVERIFY2(!rest.contains(gone, Qt::CaseInsensitive), qPrintable(gone + " in " + text));
    }

    // The program's scripts come last in the head, in their order, with their class.
    void theProgramsScriptsAreAdded()
    {
        const EngineDocument shown = EngineMarkup::shown(
            page("<p>x</p>"), { ":/js/js/a.js", ":/js/js/b.js" }, QStringLiteral("injected"));
        const QStringList elements = elementsOf(shown.bytes());
        QCOMPARE(elements.mid(0, 6),
            QStringList({ "html", "head", "meta#" + EngineMarkup::POLICY_ID, "title", "script",
                "script" }));
        const QString text = QString::fromUtf8(shown.bytes());
        QVERIFY(text.indexOf("qrc:/js/js/a.js") < text.indexOf("qrc:/js/js/b.js"));
        QVERIFY(text.indexOf("qrc:/js/js/b.js") < text.indexOf("</head>"));
        QCOMPARE(text.count("class=\"injected\""), 2);
    }

    // A page only the program reads is handed on as it is, the policy put in.
    void readPagesKeepTheirDocument()
    {
        const QString body = "<body><script>x()</script><p onclick=\"f()\" style=\"background: url("
            + drawing() + ")\">a</p></body>";
        const QString markup = "<!-- before -->" + ROOT + HEAD + body + "</html><!-- after -->";
        const QString text = QString::fromUtf8(EngineMarkup::read(markup).bytes());
        QVERIFY(text.endsWith(body + "</html>"));
        QVERIFY(text.contains(EngineMarkup::policyElement(EngineMarkup::BOOK_POLICY, true)
            + "<title>t</title></head>"));
        QVERIFY(!text.contains("before"));
    }

    void markupThatIsNoXmlIsNotHandedOn()
    {
        QVERIFY(EngineMarkup::shown(QStringLiteral("<html><body><p>open</body></html>")).isNull());
        QVERIFY(EngineMarkup::read(QStringLiteral("<html><body><p>open</body></html>")).isNull());
        QVERIFY(EngineMarkup::shown(QString()).isNull());
        QVERIFY(EngineMarkup::shown(page("&nbsp;")).isNull());
    }

    // Read as HTML, the policy goes before anything of the document but its prolog as the
    // engine's HTML reader ends one, which keeps the engine's mode; where that prolog does not
    // end, at the very start.
    void htmlTakesThePolicyAfterItsPrologue_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("prolog");
        const QString rest = QStringLiteral("<img src=\"data:,x\"/>--> ?>\">");
        const struct
        {
            const char* name;
            QString prolog;
        } rows[] = {
            { "a document type", "<!doctype html>" },
            { "white space, comments and a document type",
                QChar(0xFEFF)
                    + QStringLiteral(" \t<!-- a --> <!-- b --!>\r\n<!DOCTYPE html>"
                                     "<!-- c -->") },
            { "a comment ended at once", "<!-->" },
            { "a comment ended at once by a dash", "<!--->" },
            { "a comment of two dashes", "<!---->" },
            { "an instruction, ended at its first >", "<?x >" },
            { "a declaration of no kind the reader knows", "<!x y=\"z>" },
            { "a document type, ended at its first > in quotes", "<!DOCTYPE html SYSTEM \"x>" },
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << row.prolog + rest << row.prolog;
        QTest::newRow("a comment that does not end") << "<!-- <p>x</p>" << QString();
        QTest::newRow("an instruction that does not end") << "<?x <p" << QString();
        QTest::newRow("no prolog") << "<p>x</p>" << QString();
    }

    void htmlTakesThePolicyAfterItsPrologue()
    {
        QFETCH(QString, markup);
        QFETCH(QString, prolog);
        // The bytes as the engine decodes them (a byte-order mark is none of the text).
        const auto expected = [&](const QString& policy) {
            return QString::fromUtf8(
                QString(markup)
                    .insert(prolog.size(), EngineMarkup::policyElement(policy, false))
                    .toUtf8());
        };
        const EngineDocument html = EngineMarkup::html(markup);
        QCOMPARE(html.mimeType(), QStringLiteral("text/html; charset=utf-8"));
        QCOMPARE(QString::fromUtf8(html.bytes()), expected(EngineMarkup::BOOK_POLICY));
        QCOMPARE(QString::fromUtf8(EngineMarkup::program(markup).bytes()),
            expected(EngineMarkup::PROGRAM_POLICY));
    }

    // An empty document carries the policy too, and nothing else.
    void anEmptyDocumentCarriesThePolicy()
    {
        const EngineDocument empty = EngineMarkup::empty();
        QCOMPARE(empty.mimeType(), QStringLiteral("text/html; charset=utf-8"));
        QCOMPARE(QString::fromUtf8(empty.bytes()),
            EngineMarkup::policyElement(EngineMarkup::BOOK_POLICY, false));
    }
};

STORIOLA_TEST(EngineMarkupTest)
#include "tst_enginemarkup.moc"
