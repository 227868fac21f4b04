/*
 * Loads one page both into a web view and into a QDomDocument and checks that the web-view link
 * rules give the same hrefs as the DOM ones. It then checks that de-duplicating and removing the
 * created-style links change the live head as expected. The web side can be read only after
 * loadFinished.
 */
#include "common/SignalWaiter.h"
#include "common/TestRegistry.h"
#include "foundation/EngineMarkup.h"
#include "foundation/WQQWebView.h"
#include "layout/DomStyleLinks.h"
#include "layout/WebStyleLinks.h"

#include <QDomDocument>
#include <QTest>
#include <QWebElementCollection>
#include <QWebFrame>

#include <memory>

using namespace Velbin;

namespace {
// Two links carry the created attribute on either side of one template link, so the checks can see
// that order is kept and that the template link is left alone.
const QString PAGE = QStringLiteral(
    "<html><head><title>t</title>"
    "<link data-app-mrvk-wq-created-style=\"1\" href=\"first.css\" rel=\"stylesheet\"/>"
    "<link data-app-mrvk-wq-template-style=\"1\" href=\"../t.css\" rel=\"stylesheet\"/>"
    "<link data-app-mrvk-wq-created-style=\"1\" href=\"second.css\" rel=\"stylesheet\"/>"
    "</head><body><p>x</p></body></html>");
const QString CREATED = QStringLiteral("data-app-mrvk-wq-created-style");

// The hrefs of the head's direct link children, in document order, read straight from the page so
// the expected values do not depend on the class under test.
QStringList headLinks(const QWebElement& root)
{
    QStringList links;
    for (const QWebElement& link : root.findAll(QStringLiteral("head > link")))
        links << link.attribute(QStringLiteral("href"));
    return links;
}
} // namespace

// The link rules read and write a page in a web view as they do a page held as a DOM.
class StyleLinksTest : public QObject
{
    Q_OBJECT

private slots:
    void webLinksBehaveAsDomLinks()
    {
        Utils::WQQWebView view(nullptr, 0);
        SignalWaiter loaded(&view, &QWebView::loadFinished);
        view.setDocument(EngineMarkup::program(PAGE));
        // Without this wait the document element would be read before the page has loaded.
        QVERIFY(loaded.wait());
        const QWebElement root = view.page()->mainFrame()->documentElement();
        WebStyleLinks web(root);

        QDomDocument document;
        QVERIFY(document.setContent(PAGE));
        DomStyleLinks dom(document.documentElement());

        QCOMPARE(web.hrefs(CREATED, "1"), dom.hrefs(CREATED, "1"));
        QCOMPARE(web.hrefs(CREATED, "1"), QStringList({ "first.css", "second.css" }));
        // Of the two matching links, the later one, second.css, is the one returned.
        QCOMPARE(web.getLinkHref(CREATED, "1"), QStringLiteral("second.css"));
        QCOMPARE(web.firstLinkHref(), dom.firstLinkHref());

        // The two created links become one link with the new href, placed after the template link,
        // which keeps its place first.
        web.deDuplicateLinks(CREATED, "1", "mrvk-wq-style-Page-1.css");
        QCOMPARE(headLinks(root), QStringList({ "../t.css", "mrvk-wq-style-Page-1.css" }));
        QCOMPARE(web.hrefs(CREATED, "1"), QStringList { "mrvk-wq-style-Page-1.css" });

        // Every link whose attribute has the value is dropped, so only the template link remains.
        web.removeLinks(CREATED, "1");
        QCOMPARE(headLinks(root), QStringList { "../t.css" });
        QVERIFY(web.hrefs(CREATED, "1").isEmpty());
    }
};

STORIOLA_TEST(StyleLinksTest)

#include "tst_stylelinks.moc"
