/*
 * Checks PageAddresses, which lists what an XHTML page makes the engine load, giving each address
 * a kind and a mark for addresses found in CSS. It also checks which inline data addresses are
 * kept and whether an xml-stylesheet instruction stands at the document's own level. listed turns
 * each address into a short string, so one list comparison checks reference, kind, CSS origin and
 * order together. page wraps head and body in an html root that declares the XHTML, SVG and XLink
 * namespaces under the prefixes the rows use.
 */
#include "common/TestRegistry.h"
#include "foundation/PageAddresses.h"

#include <QTest>

namespace {

// Each address as "reference kind", the kind one letter: p(icture), s(tylesheet), o(ther),
// n(avigation); a "c" after it for one given in CSS.
QStringList listed(const QList<PageAddresses::Address>& addresses)
{
    // Any kind other than Picture, StyleSheet or Navigation prints as o. For example, a url()
    // inside a style element with kind Other prints as "b.png oc".
    QStringList list;
    for (const PageAddresses::Address& address : addresses) {
        const char kind = address.kind == PageAddresses::Kind::Picture ? 'p'
            : address.kind == PageAddresses::Kind::StyleSheet          ? 's'
            : address.kind == PageAddresses::Kind::Navigation          ? 'n'
                                                                       : 'o';
        list << address.reference + ' ' + kind + (address.inCss ? "c" : "");
    }
    return list;
}

QString page(const QString& head, const QString& body)
{
    // The svg and x prefixes are declared here so that rows using them parse as XML; markup that
    // does not parse lists nothing, as the last data row shows.
    return "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:svg=\"http://www.w3.org/2000/svg\""
           " xmlns:x=\"http://www.w3.org/1999/xlink\"><head>"
        + head + "</head><body>" + body + "</body></html>";
}

} // namespace

// What a page makes the engine load is read from the page as the program shows it: the one
// list the markup filter and the book compiler go by.
class PageAddressesTest : public QObject
{
    Q_OBJECT

private slots:
    void pagesNameWhatTheyLoad_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QStringList>("addresses");
        // Each srcset candidate is split at its comma, trimmed of spaces and stripped of its 1x or
        // 2x descriptor; d.png, which has no descriptor, is listed too.
        QTest::newRow("pictures, each candidate of a list")
            << page("",
                   "<img src=\"a.png\" srcset=\" b.png 1x,c.png 2x , d.png\"/>"
                   "<input type=\"image\" src=\"e.png\"/><table background=\"f.png\"/>")
            << QStringList { "a.png p", "b.png p", "c.png p", "d.png p", "e.png p", "f.png p" };
        // "alternate stylesheet" counts as a stylesheet, while the icon link is left out. An
        // @import gives a stylesheet from CSS, and each other url() in CSS is of kind other, even
        // b.png.
        QTest::newRow("stylesheets linked, their CSS and the page's")
            << page("<link rel=\"alternate stylesheet\" href=\"s.css\"/><link rel=\"icon\" "
                    "href=\"i.ico\"/><style>@import 'i.css'; p { background: url(\"b.png\") }"
                    "</style>",
                   "<p style=\"cursor: url(c.cur), auto\">x</p>")
            << QStringList { "s.css s", "i.css sc", "b.png oc", "c.cur oc" };
        // A video's poster is listed as a picture, but its source is listed as other.
        QTest::newRow("documents and media")
            << page("",
                   "<iframe src=\"f.xhtml\"/><object data=\"o.xhtml\"/><embed src=\"e.svg\"/>"
                   "<script src=\"j.js\"/><video src=\"v.mp4\" poster=\"p.png\"/>")
            << QStringList { "f.xhtml o", "o.xhtml o", "e.svg o", "j.js o", "v.mp4 o", "p.png p" };
        // An SVG image link is a picture and a use link keeps its fragment as other. url() in a
        // presentation attribute counts as CSS, even the local #g.
        QTest::newRow("drawings' documents and presentation attributes")
            << page("",
                   "<svg:svg><svg:image x:href=\"d.png\"/><svg:use x:href=\"u.svg#a\"/>"
                   "<svg:rect fill=\"url(#g)\" cursor=\"url(k.cur)\"/></svg:svg>")
            << QStringList { "d.png p", "u.svg#a o", "#g oc", "k.cur oc" };
        // A frame's own document counts as one given inline; a refresh by where it goes.
        QTest::newRow("a refresh and a frame's own document")
            << page("<meta http-equiv=\" Refresh\" content=\"0; URL='data:x'\"/>",
                   "<iframe srcdoc=\"&lt;p&gt;x\"/>")
            << QStringList { "data:x n", "data:text/html,<p>x o" };
        // An anchor's href, a form's action and a quotation's cite give no address at all.
        QTest::newRow("links that a reader follows only when asked are none")
            << page("", "<a href=\"next.xhtml\">n</a><form action=\"x\"/><q cite=\"c\">q</q>")
            << QStringList();
        // The comment inside the style text is dropped, and the CDATA section's text is read as
        // part of the same CSS, giving a.png and b.png.
        QTest::newRow("a style element's text whatever parts it") << page(
            "<style>p { background: url(a<!--x-->.png) }<![CDATA[q { x: url(b.png) }]]>"
            "</style>",
            "") << QStringList { "a.png oc", "b.png oc" };
        QTest::newRow("markup that is no XML names nothing") << "<html><p>open" << QStringList();
    }

    // The expected list is compared in order, so the order in which addresses are found matters as
    // well as what they are.
    void pagesNameWhatTheyLoad()
    {
        QFETCH(QString, markup);
        QFETCH(QStringList, addresses);
        QCOMPARE(listed(PageAddresses::ofPage(markup)), addresses);
    }

    void inlineAddressesKeptOnlyAsPictures_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<bool>("inCss");
        QTest::addColumn<bool>("kept");
        QTest::newRow("an image's source") << "img"
                                           << "src" << false << true;
        QTest::newRow("an SVG image's link") << "image"
                                             << "href" << false << true;
        QTest::newRow("a list of sources") << "img"
                                           << "srcset" << false << false;
        QTest::newRow("a frame's source") << "iframe"
                                          << "src" << false << false;
        // For CSS the element and attribute are left empty; only the CSS origin decides.
        QTest::newRow("CSS") << QString() << QString() << true << true;
    }

    // A picture the program reads, given inline, stays only where a page shows one picture;
    // nothing else given inline ever does.
    void inlineAddressesKeptOnlyAsPictures()
    {
        QFETCH(QString, element);
        QFETCH(QString, attribute);
        QFETCH(bool, inCss);
        QFETCH(bool, kept);
        // A PNG given as a base64 data address; the SVG data address beside it is never kept in
        // any row.
        const QString png
            = QStringLiteral("data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAAB"
                             "CAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5E"
                             "rkJggg==");
        const QString svg = QStringLiteral("data:image/svg+xml,%3Csvg/%3E");
        const PageAddresses::Kind kind = PageAddresses::Kind::Picture;
        // Each Address carries the Picture kind, so only the element, attribute and CSS origin
        // decide whether it is kept.
        QCOMPARE(PageAddresses::keepsInlineAddress({ png, kind, inCss, element, attribute }), kept);
        QVERIFY(!PageAddresses::keepsInlineAddress({ svg, kind, inCss, element, attribute }));
    }

    void stylesheetInstructionsAtTheDocumentsOwnLevel()
    {
        const QString body = page("", "<?xml-stylesheet href=\"inside\"?>");
        // An instruction inside the body does not count; one before or after the root element
        // does, whatever type it names.
        QVERIFY(!PageAddresses::namesStyleSheetInstruction(body));
        QVERIFY(PageAddresses::namesStyleSheetInstruction(
            "<?xml-stylesheet type=\"text/xsl\" href=\"t.xsl\"?>" + body));
        QVERIFY(PageAddresses::namesStyleSheetInstruction(
            body + "<?xml-stylesheet type=\"text/css\" href=\"a.css\"?>"));
        // A leading instruction is still found when the markup after it is not well-formed.
        QVERIFY(PageAddresses::namesStyleSheetInstruction(
            "<?xml-stylesheet href=\"t.xsl\"?><html><p>open"));
    }
};

STORIOLA_TEST(PageAddressesTest)
#include "tst_pageaddresses.moc"
