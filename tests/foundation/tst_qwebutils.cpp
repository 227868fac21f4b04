/*
 * Tests the QWebUtils helpers that change what a WQQWebView shows. They add stylesheet links and
 * script tags to the head, find and replace marked links, requote magnify attributes, and use
 * withoutPageScripts to build a document with scripts, handlers, plug-ins and script or
 * inline-document addresses taken out. Views load from m_dir, which initTestCase sets as the book
 * folder and cleanupTestCase clears, so every test depends on that order. Head contents are read
 * back by a script run in the page, and body contents by parsing the document again in a separate
 * page. The last test loads a hostile page behind one wall at a time and checks that nothing ran,
 * moved the frame, connected or touched the outside folder.
 */
#include "WebTestSupport.h"
#include "common/AccessWatch.h"
#include "common/HostileMarkup.h"
#include "common/SignalWaiter.h"
#include "common/TestRegistry.h"
#include "foundation/PageLoader.h"
#include "foundation/QWebUtils.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQQWebViewOptions.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

using Velbin::QWebUtils;
using Velbin::Utils::WQNetworkAccessManager;
using Velbin::Utils::WQQWebView;
using namespace WebTestSupport;

namespace {
// An XML declaration and the XHTML namespace. open() gives this to EngineMarkup::read because its
// file names do not end in .html. Its head holds only a title and its body one paragraph, so head
// counts start at 1 and the body child count stays 1.
const char* const XHTML_PAGE
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head>"
      "<body><p>text</p></body></html>";
// The HTML twin of XHTML_PAGE, with the same title and single paragraph. open() gives it to
// EngineMarkup::html whenever the file name ends in .html.
const char* const HTML_PAGE
    = "<!DOCTYPE html><html><head><title>t</title></head><body><p>text</p></body></html>";
// An inline drawing, which the engine would give its SVG reader.
const char* const DRAWING
    = "data:image/svg+xml;base64,PHN2ZyB4bWxucz0iaHR0cDovL3d3dy53My5vcmcvMjAwMC9zdmciLz4=";

// An inline PNG picture of one pixel.
QString picture()
{
    // A 1×1 image. Tests compare the text of separate calls, so they rely on this image always
    // encoding to the same PNG bytes.
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    // The buffer writes into bytes and must be opened for writing before save() can fill it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
}

// The markup with %D standing for the inline drawing and %P for the inline picture.
QString withInline(QString markup)
{
    // markup is a copy, so the in-place replace leaves the caller's string alone and returns a
    // reference for the second replace. picture() is encoded once per call.
    return markup.replace(QStringLiteral("%D"), DRAWING).replace(QStringLiteral("%P"), picture());
}
} // namespace

// Qt Test runs each private slot as a test, and each slot ending in _data supplies the rows of the
// slot with the same name without it.
class QWebUtilsTest : public QObject
{
    Q_OBJECT

private:
    // Created with the test object and deleted with it. Its path is both the book folder and the
    // base of every address that open() builds.
    QTemporaryDir m_dir;

    // The page as a view is given one: HTML as HTML, anything else as XHTML.
    bool open(WQQWebView& view, const QString& name, const QByteArray& markup)
    {
        // The address lies under m_dir, the folder initTestCase registered as the book, so the
        // view may load it.
        const QUrl address = QUrl::fromLocalFile(m_dir.filePath(name));
        // The waiter exists before setDocument runs, so a loadFinished emitted during that call is
        // not missed.
        SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
        const QString text = QString::fromUtf8(markup);
        // The suffix alone picks the parser. For example, "nohead.html" goes to
        // EngineMarkup::html, while "scripts.xhtml" and "links.xhtml" go to EngineMarkup::read.
        view.setDocument(
            name.endsWith(".html") ? EngineMarkup::html(text) : EngineMarkup::read(text), address);
        // Gives false when no loadFinished arrives within LOAD_TIMEOUT_MS. Every caller wraps it
        // in QVERIFY.
        return loaded.wait(LOAD_TIMEOUT_MS);
    }

    // The body of the document as the engine holds it: read as XHTML (nothing of it run,
    // nothing loaded), the program's mark of inline pictures left out.
    static QString bodyOf(const EngineDocument& document)
    {
        // A fresh page of its own, so the stripped document and the expected one are parsed under
        // the same settings, whichever view the test uses.
        EnginePage page;
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
        WQNetworkAccessManager refuseAll(Velbin::Utils::WQQWebViewOptions::LOAD_NOTHING);
        page.setNetworkAccessManager(&refuseAll);
        EnginePage::setDocument(page.mainFrame(), document);
        // Stops any load that setDocument started, so the body is read as parsed without waiting
        // for loadFinished.
        page.triggerAction(QWebPage::Stop);
        // Only the stripped document carries this mark. Removing it lets the two bodies be
        // compared as equal strings.
        for (QWebElement mark :
            page.mainFrame()->findAllElements("#" + EngineMarkup::POLICY_ID + "-pictures"))
            mark.removeFromDocument();
        // Gives only the serialized children of the body, not the body tag itself.
        return page.mainFrame()->findFirstElement("body").toInnerXml();
    }

    // The root <html> element, which is the element the injection helpers are given in most tests.
    QWebElement document(WQQWebView& view) { return view.page()->mainFrame()->documentElement(); }

    // Each element of the head as its tag and its attributes in document order, for
    // example <link rel="stylesheet" href="a.css">.
    QStringList headChildren(WQQWebView& view)
    {
        // Drops the head child with id app-mrvk-script-policy, so counts cover only the page's own
        // and the injected elements. For example, the title becomes "<title>t", and a link becomes
        // its tag with its attributes in order and nothing after the '>'.
        return evaluate(view,
            "Array.prototype.filter.call(document.querySelector('head').children,"
            "  function(e) { return e.id !== 'app-mrvk-script-policy'; }).map("
            "  function(e) {"
            "    var text = '<' + e.localName;"
            "    for (var i = 0; i < e.attributes.length; ++i)"
            "      text += ' ' + e.attributes[i].name + '=\"'"
            "        + e.attributes[i].value + '\"';"
            "    return text + '>' + e.textContent;"
            "  })")
            .toStringList();
    }

private slots:
    // The test's folder stands for the open book, whose files the views may load.
    void initTestCase() { WQNetworkAccessManager::setBookFolder(m_dir.path()); }
    // Removes the registration made in initTestCase once all tests have run.
    void cleanupTestCase() { WQNetworkAccessManager::clearBookFolder(m_dir.path()); }

    // The same content once as HTML and once as XHTML, so the injected link is checked under both
    // parsers.
    void injectedStyleSheetLandsInTheHeadAndApplies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("markup");
        QTest::newRow("html") << "page.html" << QByteArray(HTML_PAGE);
        QTest::newRow("xhtml") << "page.xhtml" << QByteArray(XHTML_PAGE);
    }

    void injectedStyleSheetLandsInTheHeadAndApplies()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, markup);
        WQQWebView view;
        QVERIFY(open(view, name, markup));
        // A resource path such as ":/webtest/res.css" comes out as the href
        // "qrc:/webtest/res.css".
        QWebUtils::injectStyleSheet(document(view), ":/webtest/res.css");
        const QStringList head = headChildren(view);
        // Two means the page's title plus one injected link, and the link is appended after the
        // title.
        QCOMPARE(head.size(), 2);
        QCOMPARE(head.last(),
            QStringLiteral("<link rel=\"stylesheet\" "
                           "href=\"qrc:/webtest/res.css\" type=\"text/css\">"));
        // Nothing was added to the body; it still holds the single paragraph.
        QCOMPARE(evaluate(view, "document.body.children.length").toInt(), 1);
        // Under both parsers the link must be created in the XHTML namespace, not as an element
        // without one.
        QCOMPARE(evaluate(view, "document.querySelector('head link').namespaceURI").toString(),
            QStringLiteral("http://www.w3.org/1999/xhtml"));
        // The stylesheet loads asynchronously, so the test polls for up to 5000 ms until the body
        // takes the colour rgb(1, 2, 3).
        QVERIFY(SignalWaiter::waitUntil(
            [&] {
                return evaluate(view, "getComputedStyle(document.body).color").toString()
                    == QStringLiteral("rgb(1, 2, 3)");
            },
            5000));
    }

    void injectedScriptTagsLandInTheHeadInOrder()
    {
        WQQWebView view;
        QVERIFY(open(view, "scripts.xhtml", XHTML_PAGE));
        // Two resource paths, plus the value that goes into each tag's class.
        QWebUtils::injectScriptTags(
            document(view), { ":/js/js/a.js", ":/js/js/b.js" }, "data-app-mrvk-wq-injected-script");
        const QStringList head = headChildren(view);
        // The title plus one script per path, in the order of the list.
        QCOMPARE(head.size(), 3);
        // Attributes come in the order type, src, class, and the class carries the marker passed
        // in.
        QCOMPARE(head.at(1),
            QStringLiteral("<script type=\"text/javascript\" "
                           "src=\"qrc:/js/js/a.js\" "
                           "class=\"data-app-mrvk-wq-injected-script\"> "));
        QVERIFY(head.at(2).contains("src=\"qrc:/js/js/b.js\""));
        QCOMPARE(evaluate(view, "document.body.children.length").toInt(), 1);

        // An empty list adds nothing, so the marker argument goes unused.
        QWebUtils::injectScriptTags(document(view), {}, "unused");
        QCOMPARE(headChildren(view).size(), 3);
    }

    void pageScriptsAndHandlersAreRemoved_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        // A script of the page leaves no trace, and the paragraphs around it stay adjacent.
        QTest::newRow("own script")
            << QStringLiteral("<p>a</p><script src=\"x.js\"></script><p>b</p>")
            << QStringLiteral("<p>a</p><p>b</p>");
        // The class that injectScriptTags gives its own tags does not spare a script written into
        // the page.
        QTest::newRow("marked script") << QStringLiteral(
            "<script class=\"data-app-mrvk-wq-injected-script\">x = 1;</script><p>a</p>")
                                       << QStringLiteral("<p>a</p>");
        // Handler attributes go whatever their case (ONMouseOver) or quoting (onload=c), and the
        // id stays.
        QTest::newRow("handlers") << QStringLiteral(
            "<div onclick=\"a()\" ONMouseOver='b()' onload=c id=\"d\">t</div>")
                                  << QStringLiteral("<div id=\"d\">t</div>");
        // Names ending in onclick, values and text that mention handlers, javascript: after a
        // fragment mark, and data: in alt all stay, so the output equals the input.
        QTest::newRow("look-alikes stay")
            << QStringLiteral("<div data-onclick=\"a\" title=\"x onclick=y\">onclick=\"z\"</div>"
                              "<a href=\"notes.html#javascript:x\">n</a><img alt=\"data:x\">")
            << QStringLiteral("<div data-onclick=\"a\" title=\"x onclick=y\">onclick=\"z\"</div>"
                              "<a href=\"notes.html#javascript:x\">n</a><img alt=\"data:x\">");
        // Each frame whose document is inline or a script loses that address and gets an empty
        // sandbox.
        QTest::newRow("frames with inline or script documents")
            << QStringLiteral("<iframe srcdoc=\"&lt;script&gt;x()&lt;/script&gt;\"></iframe>"
                              "<iframe src=\"javascript:x()\"></iframe>"
                              "<iframe src=\"data:text/html,x\"></iframe>")
            << QStringLiteral("<iframe sandbox=\"\"></iframe><iframe sandbox=\"\"></iframe>"
                              "<iframe sandbox=\"\"></iframe>");
        // A frame naming a book file keeps its src, but its sandbox is narrowed to empty, so
        // allow-scripts goes.
        QTest::newRow("a frame of the book runs nothing")
            << QStringLiteral("<iframe src=\"inner.html\" sandbox=\"allow-scripts\"></iframe>")
            << QStringLiteral("<iframe src=\"inner.html\" sandbox=\"\"></iframe>");
        // object, embed and applet go together with their content, including the fallback
        // paragraph of the object.
        QTest::newRow("plug-in and frame content") << QStringLiteral(
            "<object data=\"inner.html\"><p>o</p></object><embed src=\"a.svg\">"
            "<applet code=\"A\"></applet><p>a</p>") << QStringLiteral("<p>a</p>");
        // Script-scheme addresses are found despite a leading space, mixed case and a tab entity
        // inside. The attribute goes and the element stays.
        QTest::newRow("script addresses")
            << QStringLiteral("<a href=\" JaVa&#09;script:x()\">a</a><form action=\"vbscript:x\">"
                              "</form><button formaction=\"javascript:x\">b</button>")
            << QStringLiteral("<a>a</a><form></form><button>b</button>");
        // A link to an inline HTML document loses its href, while the inline PNG picture keeps its
        // src.
        QTest::newRow("inline documents but pictures")
            << withInline("<a href=\"data:text/html,x\">a</a><img src=\"%P\">")
            << withInline("<a>a</a><img src=\"%P\">");
        // The engine reads an inline drawing wherever a picture may be named, with entities
        // put in place without bound; a picture the program reads stays.
        QTest::newRow("inline drawings")
            << withInline(
                   "<img src=\"%D\"><img src=\"data:image/png;base64,PHN2Zy8+\">"
                   "<img src=\"%P\" srcset=\"a.png 2x, %D 1x\">"
                   "<div style=\"color: red; background-image: url(%D)\">d</div>"
                   "<style>p { background: url('%D') } q { background: url(%P) }</style>"
                   "<svg xmlns=\"http://www.w3.org/2000/svg\"><style>rect { fill: url(%D) }</style>"
                   "<rect cursor=\"url(%D), auto\" fill=\"red\" style=\"mask: url(%D)\"/>"
                   "<image href=\"%D\"/><image href=\"%P\"/></svg>")
            << withInline("<img><img><img src=\"%P\">"
                          "<div style=\"color: red; background-image: url()\">d</div>"
                          "<style>p { background: url('') } q { background: url(%P) }</style>"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\"><style>rect { fill: url() }"
                          "</style><rect cursor=\"url(), auto\" fill=\"red\" "
                          "style=\"mask: url()\"></rect><image></image><image href=\"%P\">"
                          "</image></svg>");
        // In SVG, the onload, the script, the javascript: link, the set of onclick and the animate
        // of xlink:href all go. The animate of x and the text stay.
        QTest::newRow("svg") << QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" onload=\"x()\">"
            "<script>x()</script><a xlink:href=\"javascript:x()\">"
            "<set attributeName=\"onclick\" to=\"x()\"/>"
            "<animate attributeName=\"xlink:href\" values=\"#;javascript:x()\"/>"
            "<animate attributeName=\"x\" to=\"5\"/><text>t</text></a></svg>")
                             << QStringLiteral(
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                    "xmlns:xlink=\"http://www.w3.org/1999/xlink\"><a>"
                                    "<animate attributeName=\"x\" to=\"5\"></animate><text>t</text>"
                                    "</a></svg>");
        // Every src on video, source, track and audio goes, whether relative or not. poster and
        // autoplay stay, and the img keeps its relative source.
        QTest::newRow("media addresses")
            << QStringLiteral("<video src=\"rtsp://h/v\" poster=\"p.png\" autoplay=\"\">"
                              "<source src=\"fd://3\"><track src=\"t.vtt\"></video>"
                              "<audio src=\"udp://239.1.1.1:5\"></audio><img src=\"i.png\">")
            << QStringLiteral("<video poster=\"p.png\" autoplay=\"\"><source><track></track>"
                              "</video><audio></audio><img src=\"i.png\">");
        // The Refresh meta goes entirely, while a plain named meta stays.
        QTest::newRow("refresh") << QStringLiteral(
            "<meta http-equiv=\"Refresh\" content=\"0;url=javascript:x()\">"
            "<meta name=\"k\" content=\"v\">")
                                 << QStringLiteral("<meta name=\"k\" content=\"v\">");
    }
    // A page is shown without anything of its own that runs or that the engine would read by
    // itself: written as HTML, it is made XHTML first, as every page is shown.
    void pageScriptsAndHandlersAreRemoved()
    {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        // Every row also carries a head script and a body onload, so each row checks that those go
        // too.
        const QString page = QStringLiteral("<html><head><script>y = 2;</script></head>"
                                            "<body onload=\"z()\">%1</body></html>");
        // Takes the HTML text itself. A null result would mean no document was produced, which
        // fails the test.
        const EngineDocument shown = QWebUtils::withoutPageScripts(page.arg(body));
        QVERIFY(!shown.isNull());
        const QString text = QString::fromUtf8(shown.bytes());
        // Checked on the raw bytes, before any parsing could hide the page's own script text.
        QVERIFY(!text.contains("y = 2") && !text.contains("z()"));
        // Compared as the engine holds both, each made XHTML the same way.
        const QString made = Velbin::PageLoader::toXhtml(page.arg(expected));
        // The expected page still has the body's onload, so that text is cut from its side before
        // comparing.
        QCOMPARE(bodyOf(shown), bodyOf(EngineMarkup::read(made)).remove(" onload=\"z()\""));
    }

    // A shown page names no inline document the engine would read by itself, whatever parser
    // reads its stylesheets and wherever they stand; the rest of each stylesheet still holds.
    void shownPagesNameNoInlineDocuments()
    {
        // Inline documents sit in an @import, in style element and inline style urls, in a CDATA
        // style inside SVG, and in an xml-stylesheet instruction after the root. The inline
        // picture sits in an img.
        const QString page = withInline(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title>"
            "<style>@import \"data:text/css,p{}\"; p { color: rgb(1, 2, 3); "
            "background: url(%D) }</style></head>"
            "<body><p id=\"p\" style=\"border: 1px solid rgb(4, 5, 6); "
            "cursor: url(%D), auto\">text</p><img id=\"i\" src=\"%P\"/>"
            "<svg xmlns=\"http://www.w3.org/2000/svg\"><style><![CDATA[ rect { fill: url(%D) } "
            "svg > #r { stroke: rgb(7, 8, 9) } ]]></style><rect id=\"r\"/></svg></body></html>\n"
            "<?xml-stylesheet type=\"text/css\" href=\"data:text/css,p{}\"?>");
        const EngineDocument document = QWebUtils::withoutPageScripts(page);
        QVERIFY(!document.isNull());
        const QString shown = QString::fromUtf8(document.bytes());
        // No inline drawing or inline text document is left anywhere. On failure the whole output
        // is printed.
        QVERIFY2(
            !shown.contains("data:image/svg") && !shown.contains("data:text"), qPrintable(shown));
        // The inline picture's data address is kept exactly as written.
        QVERIFY(shown.contains(picture()));

        WQQWebView view;
        SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
        // The document is already built, so it goes straight to the view instead of through
        // open().
        view.setDocument(document, QUrl::fromLocalFile(m_dir.filePath("page.xhtml")));
        QVERIFY(loaded.wait(LOAD_TIMEOUT_MS));
        // The rules around each removed url still apply: the colour from the style element, the
        // border from the inline style, and the stroke from the CDATA style inside SVG.
        QCOMPARE(evaluate(view, "getComputedStyle(document.getElementById('p')).color").toString(),
            QStringLiteral("rgb(1, 2, 3)"));
        QCOMPARE(evaluate(view, "getComputedStyle(document.getElementById('p')).borderTopColor")
                     .toString(),
            QStringLiteral("rgb(4, 5, 6)"));
        QCOMPARE(evaluate(view, "getComputedStyle(document.getElementById('r')).stroke").toString(),
            QStringLiteral("rgb(7, 8, 9)"));
        // The page's two style elements and the program's sign for the inline picture; no
        // stylesheet instruction.
        QCOMPARE(evaluate(view, "document.styleSheets.length").toInt(), 3);
        // The inline picture, which the engine is never given to read, shows the sign.
        QCOMPARE(document.inlinePictures(), 1);
        QVERIFY(SignalWaiter::waitUntil(
            [&] { return evaluate(view, "document.getElementById('i').complete").toBool(); }));
        // A natural width of zero means no picture was decoded, even though its data address is
        // still in the markup.
        QCOMPARE(evaluate(view, "document.getElementById('i').naturalWidth").toInt(), 0);
        QVERIFY(evaluate(view, "getComputedStyle(document.getElementById('i')).content")
                    .toString()
                    .contains("not-shown.svg"));
    }

    // Each helper is given the body, which holds no head, so each must leave the document
    // unchanged.
    void nothingIsAddedWithoutAHead()
    {
        WQQWebView view;
        QVERIFY(open(view, "nohead.html", HTML_PAGE));
        const QWebElement body = view.page()->mainFrame()->findFirstElement("body");
        QWebUtils::injectStyleSheet(body, ":/css/css/wq.css");
        QWebUtils::injectScriptTags(body, { ":/js/js/a.js" }, "c");
        QWebUtils::deDuplicateLinks(body, "data-app-mrvk-wq", "page", "x.css");
        // Still only the title, so no link or script was added anywhere.
        QCOMPARE(headChildren(view).size(), 1);
        QCOMPARE(evaluate(view, "document.body.children.length").toInt(), 1);
    }

    void linkLookupAndDeDuplication()
    {
        WQQWebView view;
        // Three links are marked "page", one before and one after a "book" link, and the last of
        // them sits after the title.
        QVERIFY(open(view, "links.xhtml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
            "<link data-app-mrvk-wq=\"page\" href=\"one.css\" rel=\"stylesheet\"/>"
            "<link data-app-mrvk-wq=\"book\" href=\"book.css\" rel=\"stylesheet\"/>"
            "<link data-app-mrvk-wq=\"page\" href=\"two.css\" rel=\"stylesheet\"/>"
            "<title>t</title>"
            "<link data-app-mrvk-wq=\"page\" href=\"three.css\" rel=\"stylesheet\"/>"
            "</head><body><p>text</p></body></html>"));
        const QWebElement root = document(view);
        // Gives the href of the last matching link, three.css, not the first. An unmatched value
        // gives an empty QString.
        QCOMPARE(
            QWebUtils::getLinkHref(root, "data-app-mrvk-wq", "page"), QStringLiteral("three.css"));
        QCOMPARE(QWebUtils::getLinkHref(root, "data-app-mrvk-wq", "none"), QString());

        // Removes every link marked "page" and appends one new link, with type text/css added, at
        // the end of the head. The book link and the title keep their places.
        QWebUtils::deDuplicateLinks(root, "data-app-mrvk-wq", "page", "new.css");
        const QStringList head = headChildren(view);
        QCOMPARE(head.size(), 3);
        QVERIFY(head.at(0).contains("book.css"));
        QCOMPARE(head.at(1), QStringLiteral("<title>t"));
        QCOMPARE(head.at(2),
            QStringLiteral("<link data-app-mrvk-wq=\"page\" href=\"new.css\" "
                           "rel=\"stylesheet\" type=\"text/css\">"));
        QCOMPARE(
            QWebUtils::getLinkHref(root, "data-app-mrvk-wq", "page"), QStringLiteral("new.css"));
    }

    void magnifyAttributesAreRequoted_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("expected");
        // Two attributes side by side are each requoted: the double quotes and &quot; become
        // single quotes and literal quotation marks.
        QTest::newRow("two close together")
            << "<a data-app-mrvk-magnify=\"{&quot;a&quot;:1}\"></a><a "
               "data-app-mrvk-magnify=\"{&quot;b&quot;:2}\"></a>"
            << "<a data-app-mrvk-magnify='{\"a\":1}'></a><a data-app-mrvk-magnify='{\"b\":2}'></a>";
        // The same value twice is rewritten at both places, and self-closing tags keep their
        // slash.
        QTest::newRow("same attribute twice")
            << "<a data-app-mrvk-magnify=\"{&quot;a&quot;:1}\"/><b "
               "data-app-mrvk-magnify=\"{&quot;a&quot;:1}\"/>"
            << "<a data-app-mrvk-magnify='{\"a\":1}'/><b data-app-mrvk-magnify='{\"a\":1}'/>";
        // An apostrophe inside becomes &apos;, so it cannot end the new single-quoted value.
        QTest::newRow("apostrophe inside")
            << "<a data-app-mrvk-magnify=\"{&quot;t&quot;:&quot;it's&quot;}\">x</a>"
            << "<a data-app-mrvk-magnify='{\"t\":\"it&apos;s\"}'>x</a>";
        // Without the attribute, ordinary double quotes in attributes and in text are left alone.
        QTest::newRow("no attribute") << "<p class=\"x\">a \"quote\"</p>"
                                      << "<p class=\"x\">a \"quote\"</p>";
        QTest::newRow("already single-quoted") << "<a data-app-mrvk-magnify='{\"a\":1}'></a>"
                                               << "<a data-app-mrvk-magnify='{\"a\":1}'></a>";
        // An empty value becomes '', while the other attributes keep their double quotes.
        QTest::newRow("other attributes stay") << "<a title=\"t\" data-app-mrvk-magnify=\"\"></a>"
                                               << "<a title=\"t\" data-app-mrvk-magnify=''></a>";
    }

    void magnifyAttributesAreRequoted()
    {
        QFETCH(QString, markup);
        QFETCH(QString, expected);
        // Works on the markup text alone, with no view or document involved.
        QCOMPARE(QWebUtils::cleanMrvkAttributes(markup), expected);
    }

    // Either wall alone keeps every construct of a hostile page from running, from reaching
    // the network and from moving the frame: the stripping, shown by the parser it worked
    // on, and the policy, over markup that nothing was taken from.
    void eachWallHoldsAlone_data()
    {
        // stripped runs withoutPageScripts; policy keeps the policy meta; withHead gives the page
        // a head; mediaOff leaves media playback disabled.
        QTest::addColumn<bool>("stripped");
        QTest::addColumn<bool>("policy");
        QTest::addColumn<bool>("withHead");
        QTest::addColumn<bool>("mediaOff");
        // Each row turns on exactly one wall. The row without a head checks that the policy still
        // comes first when no head exists.
        QTest::newRow("stripping alone") << true << false << true << false;
        QTest::newRow("policy alone") << false << true << true << false;
        QTest::newRow("policy alone, page without a head") << false << true << false << false;
        // Against the media family, which needs no script.
        QTest::newRow("media off alone") << false << false << true << true;
    }

    void eachWallHoldsAlone()
    {
        SECLUDED_FOLDER_REQUIRED();
        QFETCH(bool, stripped);
        QFETCH(bool, policy);
        QFETCH(bool, withHead);
        QFETCH(bool, mediaOff);
        // The secret lies outside the book folder. The watch records any access to that folder and
        // must end up empty.
        QTemporaryDir outside;
        const QString secret = outside.filePath("secret.txt");
        QVERIFY(writeFile(secret, "SECRET"));
        AccessWatch watch;
        QVERIFY(watch.watch(outside.path()));
        HostileMarkup hostile(secret);
        // A book folder holding the hostile files, kept apart from m_dir.
        QTemporaryDir book;
        QVERIFY(hostile.writeBookFiles(book.path()));
        // The hostile book is the open book for this test alone.
        WQNetworkAccessManager::setBookFolder(book.path());
        // Restores m_dir as the book folder on every exit, including a failed QVERIFY that returns
        // early before the clearing at the end.
        const auto reopen
            = qScopeGuard([this] { WQNetworkAccessManager::setBookFolder(m_dir.path()); });
        // True only in the media row, which gets the media family of the body and no hostile head.
        const bool mediaOnly = !stripped && !policy;
        const QString body = hostile.body(mediaOnly);
        const QString page = withHead
            ? QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
                             "<title>t</title>%1</head><body>%2</body></html>")
                  .arg(mediaOnly ? QString() : hostile.head(), body)
            : QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>%1</body></html>")
                  .arg(body);
        // Both building paths read the page as XHTML, so the page must count as XHTML.
        QVERIFY(Velbin::PageLoader::isXhtml(page));

        // Each wall as the program builds it: the stripping of a shown page, the policy of a
        // page only read; the other taken out again.
        QString shown = QString::fromUtf8(stripped ? QWebUtils::withoutPageScripts(page).bytes()
                                                   : EngineMarkup::read(page).bytes());
        // Removes any meta naming the policy id, so the stripping and media rows run with no
        // policy at all.
        if (!policy)
            shown.remove(QRegularExpression("<meta[^>]*app-mrvk-script-policy[^>]*>"));
        // The policy text is present exactly when the row asks for the policy.
        QCOMPARE(shown.contains("Content-Security-Policy"), policy);
        // The policy comes before anything of the page, head or not.
        static const QRegularExpression first(
            "^(<\\?xml[^>]*>\\s*)?(<!DOCTYPE[^>]*>\\s*)?<html[^>]*>(<head>)?<meta [^>]*"
            "Content-Security-Policy");
        // For example, "<?xml …?>\n<html …><head><meta … Content-Security-Policy" matches, and so
        // does "<html …><meta …" without a head. On failure the first 300 characters are printed.
        if (policy)
            QVERIFY2(first.match(shown).hasMatch(), qPrintable(shown.left(300)));

        WQQWebView view;
        // A view of the program plays no media; the other walls must hold without that.
        if (!mediaOff)
            view.settings()->setAttribute(QWebSettings::MediaEnabled, true);
        // Both watchers exist before the content is set, so the first loadStarted is counted. Any
        // later navigation of the frame would add another.
        SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
        QSignalSpy loads(view.page(), &QWebPage::loadStarted);
        // The address is a book page, so relative addresses in the hostile markup resolve into the
        // book folder.
        EnginePage::setContentAsGiven(view.page()->mainFrame(), shown.toUtf8(),
            QWebUtils::PAGE_MIME_TYPE, QUrl::fromLocalFile(book.filePath("page.html")));
        QVERIFY(loaded.wait(LOAD_TIMEOUT_MS));
        QWebFrame* frame = view.page()->mainFrame();
        // The ordinary text is present, so the page did load before anything is triggered.
        QCOMPARE(frame->findFirstElement("#safe").toPlainText(), QStringLiteral("safe text"));
        // Fires the hostile constructs that need an action in the page.
        HostileMarkup::trigger(frame);
        // A zero-delay timer runs only after the events already queued, so whatever the trigger
        // queued gets its turn before the checks.
        bool turned = false;
        QTimer::singleShot(0, [&turned] { turned = true; });
        QVERIFY(SignalWaiter::waitUntil([&turned] { return turned; }));
        // The test's own connection proves the listener works, and it makes exactly one connection
        // the expected total.
        QTcpSocket own;
        own.connectToHost(QHostAddress::LocalHost, QUrl(hostile.listenerAddress()).port());
        QVERIFY(SignalWaiter::waitUntil([&hostile] { return hostile.connections() > 0; }));

        // Still only the first load, so the frame was never sent elsewhere.
        QCOMPARE(loads.count(), 1);
        // A jump to a mark of the page (without the page's base) stays in the document.
        QCOMPARE(frame->url().adjusted(QUrl::RemoveFragment),
            QUrl::fromLocalFile(book.filePath("page.html")));
        // Names each hostile construct that left its mark, so it must be empty.
        const QStringList ran = HostileMarkup::marks(frame);
        QVERIFY2(ran.isEmpty(), qPrintable("ran: " + ran.join(", ")));
        // Only the test's own connection; otherwise the requests the listener saw are printed.
        QVERIFY2(hostile.connections() == 1, qPrintable(hostile.requests().join(", ")));
        QCOMPARE(hostile.mediaReached(), QStringList());
        QCOMPARE(watch.events(), QStringList());
        // Clears the hostile book; the guard then sets m_dir as the book folder again.
        WQNetworkAccessManager::clearBookFolder(book.path());
    }
};

STORIOLA_TEST(QWebUtilsTest)
#include "tst_qwebutils.moc"
