/*
 * Integration tests for children's book pages, in three QObject test classes. KidsPageMarkupTest
 * checks the markup and page stylesheet generated from the model. KidsPageViewsTest checks reading
 * saved pages back, the markup handed to the design view, and saving while page loading is
 * suspended. KidsPageReadingTest checks that a saved page read as a document and the same page
 * read in a web page leave the model holding the same values. Each test takes a new folder inside
 * its class's QTemporaryDir through freshFolder, builds a KidsBook with newBook, then adds pages
 * or writes page files and compares generated text, parsed DOM, log lines or signal counts. Tests
 * that flip a static switch (writing or reading without a view, loading suspended) keep the value
 * it returns and set it back afterwards, so those calls come in pairs.
 */
#include "common/LogCapture.h"
#include "common/StandInScripts.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "foundation/EngineMarkup.h"
#include "foundation/FileTransaction.h"
#include "foundation/MarkupReader.h"
#include "foundation/PageLoader.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "foundation/ScriptUtils.h"
#include "integration/KidsFixture.h"
#include "layout/KidsBookPageLayout.h"
#include "layout/Layout.h"
#include "model/BookFixture.h"
#include "model/BookMetadata.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Velbin;
using namespace KidsFixture;

namespace {

// System identifier that the generated doctype must carry; savedPage and programPage also write it
// into the pages they build, so those pages match what the program writes.
const QString DTD = QStringLiteral("http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd");

// Inserting at getPageCount() puts the new page last, so in a new book the first page added is at
// index 0.
KidsBookPage* newPage(KidsBook& book)
{
    return qobject_cast<KidsBookPage*>(book.insertImagePage(KIDS_BOOK, book.getPageCount()));
}

// Short accessor so tests reach the children's page layout without casting each time.
KidsBookPageLayout* layoutOf(KidsBookPage* page)
{
    return page->kidsLayout();
}

// Returns the path it was given, so a call can be passed straight to updateImagePath.
QString writeImage(const QString& path, const QSize& size)
{
    BookFixture::writeImage(path, BookFixture::plainImage(size));
    return path;
}

// Describes each element child of head as its tag name, followed by ":value" for each of the three
// attributes it carries, in the order they are checked. For example, <meta
// http-equiv="content-type"> gives "meta:content-type", a link whose
// data-app-mrvk-wq-created-style attribute holds "data-app-mrvk-wq-template-style" gives
// "link:data-app-mrvk-wq-template-style", and a title with none of the attributes gives just
// "title". Comparing these lists checks both which head elements there are and their order.
QStringList headChildren(const QDomDocument& document)
{
    QStringList names;
    QDomElement head = document.documentElement().firstChildElement("head");
    for (QDomElement child = head.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        QString text = child.tagName();
        for (const char* attribute : { "http-equiv", "name", "data-app-mrvk-wq-created-style" }) {
            if (child.hasAttribute(attribute))
                text += ':' + child.attribute(attribute);
        }
        names << text;
    }
    return names;
}

// A saved children's page as another tool or an older program might have written it.
QByteArray savedPage(const QString& style, const QString& body)
{
    // The arguments fill %1 to %4 in order: the doctype, the generator's content, the text of the
    // style element and the markup inside the div.fs canvas. There is no XML declaration and no
    // charset meta, so a reader has to settle the encoding on its own;
    // keptMarkupIsReadAsThePageIsWritten relies on that.
    return QStringLiteral("<!DOCTYPE html SYSTEM \"%1\"><html xmlns=\"http://www.w3.org/1999/"
                          "xhtml\"><head><meta name=\"generator\" content=\"%2\"/><style>%3"
                          "</style></head><body><div class=\"fs\">%4</div></body></html>")
        .arg(DTD, BookMetadata::getCreatorWithVersion(), style, body)
        .toUtf8();
}

} // namespace

// The markup and the page stylesheet of a children's page made from the model.
class KidsPageMarkupTest : public QObject
{
    Q_OBJECT

private:
    // QTemporaryDir removes its directory when the test object is destroyed; each test takes its
    // own book folder inside it through freshFolder.
    QTemporaryDir m_dir;

private slots:
    // A 1200x1920 single-page canvas holding a 1200x1800 picture leaves 1920 - 1800 = 120 pixels
    // of height, split as 60px above and 60px below. The widths match, so the left and right
    // margins are 0. The background URL names scaled-images/a.png, although the picture was
    // written to the folder's -art sibling.
    void newSinglePage()
    {
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        KidsBookPage* page = newPage(*book);
        page->updateImagePath(
            LEFT_PAGE, writeImage(folder + "-art/a.png", QSize(1200, 1800)), QString(), QRect());
        // Setting an image marks the layout as needing its markup generated again.
        QVERIFY(layoutOf(page)->needHTMLGeneration());

        const QString markup = page->generateHTMLFromRegions();
        // Generating clears that flag, so a second request reuses what was generated.
        QVERIFY(!layoutOf(page)->needHTMLGeneration());
        // An exact comparison: every rule ends with " }\n", and the declarations keep this order.
        QCOMPARE(page->getCreatedStyleSheet(),
            QStringLiteral("div.fs {width: 1200px;height: 1920px; }\n"
                           "#page-img {margin-top: 60px;margin-bottom: 60px;margin-left: 0px;"
                           "margin-right: 0px;background-image: url(scaled-images/a.png);"
                           "background-size: 1200px 1800px;width: 1200px;height: 1800px; }\n"));

        QDomDocument document;
        // setContent fails on markup that is not well-formed XML, so this also checks that the
        // generated page parses.
        QVERIFY(document.setContent(markup));
        QCOMPARE(document.doctype().name(), QStringLiteral("html"));
        QCOMPARE(document.doctype().systemId(), DTD);
        QCOMPARE(document.documentElement().attribute("xmlns"),
            QStringLiteral("http://www.w3.org/1999/xhtml"));
        // No font is embedded yet: there is no font stylesheet to link.
        QCOMPARE(headChildren(document),
            QStringList({ "meta:content-type", "link:data-app-mrvk-wq-template-style",
                "meta:generator", "title" }));
        // The expected title is the picture's base name.
        QCOMPARE(
            document.elementsByTagName("title").item(0).toElement().text(), QStringLiteral("a"));
        // The canvas is the first div in body, and the page div is the canvas's first child.
        const QDomElement canvas
            = document.documentElement().firstChildElement("body").firstChildElement("div");
        QCOMPARE(canvas.attribute("class"), QStringLiteral("fs"));
        QCOMPARE(canvas.firstChildElement().attribute("class"), QStringLiteral("singlePage"));
        QCOMPARE(canvas.firstChildElement().attribute("id"), QStringLiteral("page-img"));
        // Written with an end tag, never self-closed.
        QVERIFY(markup.contains(QRegularExpression("<div[^>]*id=\"page-img\"[^>]*></div>")));
    }

    // A 1920x1200 spread gives each side 960 pixels. A 900-wide picture leaves 60 pixels, which go
    // to the outer margin: margin-left on the left side and margin-right on the right side. The
    // right side is placed with left:960px. Unlike the single page, no newline follows the two
    // side rules.
    void newSpreadPage()
    {
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, BOOKLAYOUT_DOUBLEPAGESPREAD, 1920, 1200);
        KidsBookPage* page = newPage(*book);
        page->updateImagePath(
            LEFT_PAGE, writeImage(folder + "-art/l.png", QSize(900, 1200)), QString(), QRect());
        page->updateImagePath(
            RIGHT_PAGE, writeImage(folder + "-art/r.png", QSize(900, 1200)), QString(), QRect());

        const QString markup = page->generateHTMLFromRegions();
        QCOMPARE(page->getCreatedStyleSheet(),
            QStringLiteral("div.fs {width: 1920px;height: 1200px; }\n"
                           "#page-img-left {margin-left: 60px;margin-right: 0px;margin-top: 0px;"
                           "margin-bottom: 0px;background-image: url(scaled-images/l.png);"
                           "background-size: 900px 1200px;width: 900px;height: 1200px; }"
                           "#page-img-right {margin-left: 0px;margin-right: 60px;margin-top: 0px;"
                           "margin-bottom: 0px;left:960px;background-image: "
                           "url(scaled-images/r.png);background-size: 900px 1200px;"
                           "width: 900px;height: 1200px; }"));
        QDomDocument document;
        QVERIFY(document.setContent(markup));
        const QDomElement canvas
            = document.documentElement().firstChildElement("body").firstChildElement("div");
        // The left side's div comes first in the canvas and the right side's div comes last.
        QCOMPARE(canvas.firstChildElement().attribute("id"), QStringLiteral("page-img-left"));
        QCOMPARE(canvas.firstChildElement().attribute("class"), QStringLiteral("leftPage"));
        QCOMPARE(canvas.lastChildElement().attribute("id"), QStringLiteral("page-img-right"));
        QCOMPARE(canvas.lastChildElement().attribute("class"), QStringLiteral("rightPage"));
    }

    // The rows name layout 1 "single" and 2 "spread". The side is 0 for left and 1 for right, and
    // an image width of -1 means the side has no picture. The expected value is the exact
    // declaration text for that side.
    void rounding_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("bookWidth");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("imageWidth");
        QTest::addColumn<QString>("expected");
        // The difference is halved toward zero before rounding.
        QTest::newRow("single -3") << 1 << 1200 << 0 << 1203
                                   << "background-image: url();background-size: 1203px 1920px;"
                                      "margin-top: 0px;margin-bottom: 0px;margin-left: -1px;"
                                      "margin-right: -1px;width: 1203px;height: 1920px;";
        // A 1921-wide spread leaves half a pixel beside a 960-wide left picture. The expected text
        // gives the left side a 1px outer margin, and the height comes from the 1920 canvas.
        QTest::newRow("spread +0.5") << 2 << 1921 << 0 << 960
                                     << "margin-left: 1px;margin-right: 0px;margin-top: 0px;"
                                        "margin-bottom: 0px;width: 960px;height: 1920px;";
        // The right side's 961-wide picture gets no margins, and the side starts at left:961px.
        QTest::newRow("spread -0.5") << 2 << 1921 << 1 << 961
                                     << "margin-left: 0px;margin-right: 0px;left:961px;"
                                        "margin-top: 0px;margin-bottom: 0px;width: 961px;"
                                        "height: 1920px;";
        // A side without a picture has no size of its own: it takes its share of the canvas.
        QTest::newRow("spread, no picture")
            << 2 << 1200 << 1 << -1
            << "margin-left: 0px;margin-right: 0px;left:600px;margin-top: 0px;"
               "margin-bottom: 0px;width: 600px;height: 1920px;";
        // With no picture, the single page's rule covers the whole 1200x1920 canvas with zero
        // margins.
        QTest::newRow("single, no picture")
            << 1 << 1200 << 0 << -1
            << "background-image: url();background-size: 1200px 1920px;margin-top: 0px;"
               "margin-bottom: 0px;margin-left: 0px;margin-right: 0px;width: 1200px;"
               "height: 1920px;";
    }

    // Sets the display size directly instead of writing an image file. The height is always 1920,
    // the canvas height, so only the widths differ between rows. QSize(-1, -1) stands for a side
    // with no picture.
    void rounding()
    {
        QFETCH(int, layout);
        QFETCH(int, bookWidth);
        QFETCH(int, side);
        QFETCH(int, imageWidth);
        QFETCH(QString, expected);
        auto book = newBook(freshFolder(m_dir), LayoutType(layout), bookWidth, 1920);
        KidsBookPageLayout* pageLayout = layoutOf(newPage(*book));
        pageLayout->setDisplayImageSize(
            imageWidth < 0 ? QSize(-1, -1) : QSize(imageWidth, 1920), PageSide(side));
        QCOMPARE(pageLayout->generateCSSForImage(PageSide(side), LayoutType(layout)), expected);
    }

    // A spread page with no image set is generated at once. Its rules must carry no background
    // declarations at all, not even an empty url().
    void noImageNoBackgroundInNewRules()
    {
        auto book = newBook(freshFolder(m_dir), BOOKLAYOUT_DOUBLEPAGESPREAD, 1920, 1200);
        KidsBookPage* page = newPage(*book);
        page->generateHTMLFromRegions();
        QVERIFY(!page->getCreatedStyleSheet().contains("background"));
        // A new page's sides take half the canvas until an image comes.
        QVERIFY(page->getCreatedStyleSheet().contains(
            "#page-img-left {margin-left: 0px;margin-right: 0px;margin-top: 0px;"
            "margin-bottom: 0px;width: 960px;height: 1200px; }"));
    }

    // The single-page row's stylesheet lacks the #page-img rule. The spread row holds a stale left
    // rule (width: 1px) and no right rule.
    void rewriteKeepsTheEditedPage_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<QStringList>("selectors");
        QTest::newRow("single, missing rule") << 1 << "div.fs {width: 1200px;height: 1920px; }\n"
                                              << QStringList { "#page-img" };
        QTest::newRow("spread, one rule there")
            << 2 << "div.fs {width: 1200px;height: 1920px; }\n#page-img-left {width: 1px; }"
            << QStringList({ "#page-img-left", "#page-img-right" });
    }

    // When the page holds edited markup and regeneration is requested, generateHTMLFromRegions
    // returns the edited markup unchanged and clears the flag. It still rewrites the stylesheet:
    // div.fs stays first, stale image rules are dropped, and each side's rule appears exactly
    // once. The rewritten rules use the "selector { declarations }" spacing, which differs from
    // the "#page-img {" spacing of a new page's rules.
    void rewriteKeepsTheEditedPage()
    {
        QFETCH(int, layout);
        QFETCH(QString, styleSheet);
        QFETCH(QStringList, selectors);
        auto book = newBook(freshFolder(m_dir), LayoutType(layout), 1200, 1920);
        KidsBookPage* page = newPage(*book);
        page->setCreatedStyleSheet(styleSheet);
        const QString edited = QStringLiteral("<html><body><p>edited</p></body></html>");
        page->setEditedHTML(edited);
        layoutOf(page)->setNeedHTMLGeneration(true);

        QCOMPARE(page->generateHTMLFromRegions(), edited);
        QVERIFY(!layoutOf(page)->needHTMLGeneration());
        const QString rewritten = page->getCreatedStyleSheet();
        QVERIFY(rewritten.startsWith("div.fs {width: 1200px;height: 1920px; }\n"));
        QVERIFY(!rewritten.contains("width: 1px"));
        for (const QString& selector : selectors) {
            // The side comes from the selector's suffix, and "#page-img" counts as the left side.
            const QString side = selector.endsWith("right") ? "right" : "left";
            const QString declarations = layoutOf(page)->generateCSSForImage(
                side == "right" ? RIGHT_PAGE : LEFT_PAGE, LayoutType(layout));
            // A count of exactly 1 catches both a missing rule and a duplicated one.
            QCOMPARE(rewritten.count(selector + " { " + declarations + " }"), 1);
        }
    }

    // A page made anew is written without a web page as its web page writes it, byte for
    // byte: the markup to save, the markup the page holds afterwards, its stylesheet and where
    // that goes; only text the engine would not take as it is goes through a web page.
    void aPageMadeAnewIsWrittenAsItsWebPageWritesIt_data()
    {
        // Columns are the layout, the left picture's base name (empty for none), whether the book
        // has a font stylesheet, the page's own stylesheet path (empty for none), and whether the
        // log should report writing through a web page.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("fonts");
        QTest::addColumn<QString>("styleSheet");
        QTest::addColumn<bool>("throughWebPage");
        // The layout column is an int, so the spread's enum value is cast to match.
        const int single = BOOKLAYOUT_SINGLEPAGE;
        QTest::newRow("single page") << single << "a" << false << QString() << false;
        QTest::newRow("spread") << int(BOOKLAYOUT_DOUBLEPAGESPREAD) << "a" << false << QString()
                                << false;
        QTest::newRow("no picture") << single << QString() << false << QString() << false;
        QTest::newRow("font stylesheet") << single << "a" << true << QString() << false;
        QTest::newRow("stylesheet of its own")
            << single << "a" << true << "../css/mine.css" << false;
        QTest::newRow("characters to escape")
            << single << "Tom & Jerry <1> \"Moon\" 'x'" << false << QString() << false;
        QTest::newRow("letters beyond ASCII")
            << single << QString::fromUtf8("Ünïcødé 月 \xc2\xa0🦊") << false << QString()
            << false;
        // The tab in the picture's name is the one row expected to be written through a web page.
        QTest::newRow("a control character") << single << "tab\there" << false << QString() << true;
    }

    // Builds the same page twice, each time in a new folder: first written with a view, then
    // without. Each run collects five strings: the markup to save, the edited markup held
    // afterwards, the created stylesheet, the page stylesheet path, and the staged contents of
    // that stylesheet. The two sets of five must match.
    void aPageMadeAnewIsWrittenAsItsWebPageWritesIt()
    {
        QFETCH(int, layout);
        QFETCH(QString, picture);
        QFETCH(bool, fonts);
        QFETCH(QString, styleSheet);
        QFETCH(bool, throughWebPage);
        const bool spread = layout == BOOKLAYOUT_DOUBLEPAGESPREAD;
        QStringList written;
        for (const bool withoutView : { false, true }) {
            const QString folder = freshFolder(m_dir);
            auto book
                = newBook(folder, LayoutType(layout), spread ? 1920 : 1200, spread ? 1200 : 1920);
            if (fonts)
                writeFile(book->getFontCSSPath(), "@charset \"UTF-8\";\n");
            KidsBookPage* page = newPage(*book);
            if (!styleSheet.isEmpty()) {
                layoutOf(page)->setPageCSSPath(styleSheet);
                // The css folder beside the book folder is made so that a relative path such as
                // ../css/mine.css has somewhere to point.
                QDir().mkpath(folder + "/css");
            }
            if (!picture.isEmpty()) {
                page->updateImagePath(LEFT_PAGE,
                    writeImage(folder + "-art/" + picture + ".png", QSize(600, 900)), QString(),
                    QRect());
            }
            if (spread) {
                // A spread always gets a right picture, so both sides carry images whatever the
                // row.
                page->updateImagePath(RIGHT_PAGE,
                    writeImage(folder + "-art/b.png", QSize(500, 800)), QString(), QRect());
            }
            // setWritingWithoutView returns the previous setting. It is restored straight after
            // the write, before any check, so a failing QVERIFY cannot leave the switch changed
            // for later tests.
            const bool previous = KidsBookPageLayout::setWritingWithoutView(withoutView);
            LogCapture log;
            // The markup is written into a FileTransaction on the book folder, and stagedFile
            // later gives the path where the stylesheet was staged.
            FileTransaction save(folder);
            const QString markup = page->getEditedHTML(&save);
            KidsBookPageLayout::setWritingWithoutView(previous);
            QVERIFY(!markup.isEmpty());
            // The log lines are only checked on the run without a view, where they are written.
            if (withoutView) {
                QVERIFY(log.contains("INFO", "Generating HTML for kids page for saving"));
                QCOMPARE(log.contains("INFO",
                             "Kids page " + page->getHTMLPath() + " is written through a web page"),
                    throughWebPage);
            }
            const QString css = layoutOf(page)->pageCSSPath();
            written << markup << layoutOf(page)->editedHTML() << page->getCreatedStyleSheet() << css
                    << QString::fromUtf8(readFile(
                           save.stagedFile(QDir(book->getHtmlFolder()).absoluteFilePath(css))));
        }
        // mid(5) is the run without a view and mid(0, 5) the run with one.
        QCOMPARE(written.mid(5), written.mid(0, 5));
    }

    // A page stylesheet path set on the layout is linked exactly as held, relative path and all,
    // as the third head element. document's second link element carries it.
    void pageStyleSheetLinkAsHeld()
    {
        auto book = newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        KidsBookPage* page = newPage(*book);
        layoutOf(page)->setPageCSSPath("../css/mine.css");
        QDomDocument document;
        QVERIFY(document.setContent(page->generateHTMLFromRegions()));
        QCOMPARE(
            headChildren(document).at(2), QStringLiteral("link:data-app-mrvk-wq-created-style"));
        // item(1) is the second link; the first is the template stylesheet.
        QCOMPARE(document.elementsByTagName("link").item(1).toElement().attribute("href"),
            QStringLiteral("../css/mine.css"));

        // Once the book has a font stylesheet, new pages link it between the two.
        writeFile(book->getFontCSSPath(), "@charset \"UTF-8\";\n");
        QVERIFY(document.setContent(page->generateHTMLFromRegions()));
        // Only regenerating after the font stylesheet is written adds its link, between the
        // template and page stylesheet links.
        QCOMPARE(headChildren(document).mid(1, 3),
            QStringList({ "link:data-app-mrvk-wq-template-style",
                "link:data-app-mrvk-wq-font-style", "link:data-app-mrvk-wq-created-style" }));
        // With a stylesheet path of its own set, the page is expected to hold no created
        // stylesheet.
        QVERIFY(page->getCreatedStyleSheet().isNull());
    }

    // A page read from disk and never shown in a view keeps its saved document.
    void styleSheetWithoutEditedMarkup()
    {
        // While a saved file exists at the page's path, generation returns that saved document.
        // Once the file is gone, generation falls back to building the page from its regions.
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        KidsBookPage* page = newPage(*book);
        page->setCreatedStyleSheet(
            "div.fs {width: 1200px;height: 1920px; }\n.mine { color: red; }");
        // The saved page has an empty style element and a paragraph that marks it as the saved
        // one.
        writeFile(page->getHTMLPath(), savedPage(QString(), "<p>saved text</p>"));
        QVERIFY(page->generateHTMLFromRegions().contains("saved text"));

        QFile::remove(page->getHTMLPath());
        const QString markup = page->generateHTMLFromRegions();
        // Built from regions, the markup has the single page's image div again.
        QVERIFY(markup.contains("id=\"page-img\""));
        // The page's stylesheet stays: only its image rule is rewritten.
        QVERIFY(page->getCreatedStyleSheet().contains(".mine { color: red; }"));
        // The rewritten image rule uses the "#page-img { " spacing of rewritten rules.
        QVERIFY(page->getCreatedStyleSheet().contains("#page-img { "));
    }

    // An empty edited document and an empty body are both refused with a WARN line. The page keeps
    // the markup it held before.
    void emptyEditedMarkupIsRefused()
    {
        auto book = newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        KidsBookPage* page = newPage(*book);
        page->setEditedHTML("<html><body>kept</body></html>");
        LogCapture log;
        // The LogCapture starts before the call so that the warning is caught.
        page->setEditedHTML(QString());
        QVERIFY(log.contains("WARN", "New Edited HTML is empty!!!"));
        QCOMPARE(layoutOf(page)->editedHTML(), QStringLiteral("<html><body>kept</body></html>"));
        // Nor does an empty body from the editor empty the page.
        page->setHTMLBody(QString());
        QVERIFY(log.contains("WARN", "New page body is empty; the page keeps its body"));
        QCOMPARE(layoutOf(page)->editedHTML(), QStringLiteral("<html><body>kept</body></html>"));
    }

    // What a failing page script may answer never replaces the body, and the author is told.
    void unusableBodyIsRefused_data()
    {
        // Rows are no text, whitespace only, markup without a body element, two body elements, and
        // the text "undefined".
        QTest::addColumn<QString>("body");
        QTest::newRow("empty") << QString();
        QTest::newRow("blank") << QStringLiteral("  \n");
        QTest::newRow("no body element") << QStringLiteral("<div class=\"fs\">lost</div>");
        QTest::newRow("two bodies") << QStringLiteral("<body>a</body><body>b</body>");
        QTest::newRow("script value") << QStringLiteral("undefined");
    }

    // A usable body is set first so there is something to keep. The spy listens to the layout's
    // Layout::emitConsoleMessage and expects exactly one message for the refused body.
    void unusableBodyIsRefused()
    {
        QFETCH(QString, body);
        auto book = newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        KidsBookPage* page = newPage(*book);
        page->setHTMLBody("<body><div class=\"fs\"><p>kept</p></div></body>");
        const QString before = layoutOf(page)->editedHTML();
        QSignalSpy console(layoutOf(page), &Layout::emitConsoleMessage);
        page->setHTMLBody(body);
        QCOMPARE(layoutOf(page)->editedHTML(), before);
        QCOMPARE(console.count(), 1);
    }
};

// Reading saved children's pages back, and the markup handed to the views.
class KidsPageViewsTest : public QObject
{
    Q_OBJECT

private:
    // Holds this class's book folders; each test takes a new one through freshFolder.
    QTemporaryDir m_dir;

private slots:
    // The first book lives in its own block, so it is destroyed after saving and before the same
    // folder is read back from content.opf. The left picture's name contains a space, so its
    // stylesheet URL carries it as %20.
    void savedPageRoundTrip()
    {
        const QString folder = freshFolder(m_dir);
        QString leftImage;
        QString rightImage;
        QString styleSheet;
        {
            auto book = newBook(folder, BOOKLAYOUT_DOUBLEPAGESPREAD, 1920, 1200);
            KidsBookPage* page = newPage(*book);
            page->updateImagePath(LEFT_PAGE,
                writeImage(folder + "-art/left side.png", QSize(900, 1200)), QString(), QRect());
            page->updateImagePath(RIGHT_PAGE, writeImage(folder + "-art/r.png", QSize(800, 1000)),
                QString(), QRect());
            page->setHTMLBody(spreadBody({ box(100, "Hello") }));
            leftImage = page->getImagePath(LEFT_PAGE);
            rightImage = page->getImagePath(RIGHT_PAGE);
            // The book is saved first; the stylesheet kept for comparison is generated afterwards
            // from the same page.
            QVERIFY(book->save());
            page->generateHTMLFromRegions();
            styleSheet = page->getCreatedStyleSheet();
        }
        KidsBook book(folder + "/content.opf");
        QCOMPARE(book.getPageCount(), 1);
        // Reading back, the only page is at index 0.
        auto* page = qobject_cast<KidsBookPage*>(book.getPage(0));
        QVERIFY(page->isWQCreatedPage());
        QCOMPARE(page->getImagePath(LEFT_PAGE), leftImage);
        QCOMPARE(page->getImagePath(RIGHT_PAGE), rightImage);
        QCOMPARE(page->pageImageFolder(), QFileInfo(leftImage).absolutePath());
        // The page stylesheet is named after the page's index, and the page holds it as a path
        // relative to its HTML.
        QCOMPARE(layoutOf(page)->pageCSSPath(), QStringLiteral("mrvk-wq-style-Page-0.css"));
        QCOMPARE(page->getLayout()->getImageSize(RIGHT_PAGE), QSize(800, 1000));
        // Both the source size and the display size of each picture must survive the round trip.
        QCOMPARE(page->getLayout()->getDisplayImageSize(LEFT_PAGE), QSize(900, 1200));
        QCOMPARE(page->getLayout()->getDisplayImageSize(RIGHT_PAGE), QSize(800, 1000));
        // The size in bytes of the left picture's file on disk.
        QCOMPARE(page->getLayout()->getImageFileSize(LEFT_PAGE), QFileInfo(leftImage).size());

        // Generated again from what was read, the page says the same about its images.
        const QString markup = page->generateHTMLFromRegions();
        // The stylesheet generated from the reread model must match the one generated before
        // saving, byte for byte.
        QCOMPARE(page->getCreatedStyleSheet(), styleSheet);
        QVERIFY(styleSheet.contains("url(scaled-images/left%20side.png)"));
        QVERIFY(markup.contains("Hello"));
    }

    // The first row writes an empty file and the second writes nothing. The expected thumbnails
    // keep the page's proportions: 1200:1920 and 125:200 are both 0.625.
    void readingEmptyOrMissingFile_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("empty, portrait") << QByteArray("") << 1200 << 1920 << QSize(125, 200);
        QTest::newRow("missing, landscape") << QByteArray() << 1920 << 1200 << QSize(200, 125);
    }

    void readingEmptyOrMissingFile()
    {
        QFETCH(QByteArray, contents);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, thumbnail);
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, BOOKLAYOUT_SINGLEPAGE, width, height);
        const QString path = book->getHtmlFolder() + "/Page-9.html";
        // QByteArray("") is empty but not null, so only the "missing" row, whose value is a
        // default QByteArray, skips writing the file.
        if (!contents.isNull())
            writeFile(path, contents);
        KidsBookPage page(path, book.get(), "Page-9");
        // An empty or missing file still counts as parsed, with no image on the left side.
        QVERIFY(page.getLayout()->isParsed());
        QVERIFY(page.getImagePath(LEFT_PAGE).isEmpty());
        const QPixmap pixmap = BookFixture::madeThumbnail(&page);
        QCOMPARE(pixmap.size(), thumbnail);
        // With no picture, the thumbnail is white at a point near its corner.
        QCOMPARE(pixmap.toImage().pixelColor(5, 5), QColor(Qt::white));
    }

    // The left rule names a file that does not exist, so the left side gets no path and a size of
    // (-1, -1). The right rule's URL is quoted and percent-encoded; it is decoded and resolved
    // from the book's HTML folder to the file written at art/a b.png. The page's image folder is
    // then taken from the right picture.
    void readingImageReferences()
    {
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, BOOKLAYOUT_DOUBLEPAGESPREAD, 1920, 1200);
        const QString right = writeImage(folder + "/art/a b.png", QSize(90, 120));
        const QString path = book->getHtmlFolder() + "/Page-9.html";
        // The left image is missing; the right one is named in quotes and percent-encoded.
        writeFile(path,
            savedPage("#page-img-left { background-image: url(../art/gone.png); }"
                      "#page-img-right { background-image: url('../art/a%20b.png'); }",
                "<div class=\"leftPage\" id=\"page-img-left\"></div>"
                "<div class=\"rightPage\" id=\"page-img-right\"></div>"));
        KidsBookPage page(path, book.get(), "Page-9");
        QVERIFY(page.getImagePath(LEFT_PAGE).isEmpty());
        QCOMPARE(page.getImagePath(RIGHT_PAGE), right);
        QCOMPARE(page.pageImageFolder(), QFileInfo(right).absolutePath());
        QCOMPARE(page.getLayout()->getImageSize(RIGHT_PAGE), QSize(90, 120));
        QCOMPARE(page.getLayout()->getImageSize(LEFT_PAGE), QSize(-1, -1));
    }

    // A saved page's markup, kept as it was read when the page is saved again, is decoded as
    // every reader of a page decodes it: never as ISO 8859-1 for want of a character set.
    void keptMarkupIsReadAsThePageIsWritten_data()
    {
        // The text mixes an accented Latin letter with characters outside ISO 8859-1, so a wrong
        // decoding would change it.
        QTest::addColumn<QByteArray>("bytes");
        const QString text = QStringLiteral("caf\u00e9 \u6f22\u5b57");
        QTest::newRow("UTF-8 without a mark or a character set")
            << savedPage(QString(), "<p>" + text + "</p>");
        // This row declares ISO-8859-1 in an XML declaration, and its bytes are converted to
        // Latin-1. Only the accented word is used here, so every character fits in that set.
        QTest::newRow("ISO-8859-1 as declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")
                + QString::fromUtf8(savedPage(QString(), QStringLiteral("<p>caf\u00e9</p>")))
                      .toLatin1();
    }

    // The page is read from the written bytes and generated with a created stylesheet set. The
    // kept markup must equal what MarkupReader::pageText makes of the same bytes, so the page
    // decodes them as every other reader does.
    void keptMarkupIsReadAsThePageIsWritten()
    {
        QFETCH(QByteArray, bytes);
        auto book = newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        const QString path = book->getHtmlFolder() + "/Page-9.html";
        QVERIFY(writeFile(path, bytes));
        KidsBookPage page(path, book.get(), "Page-9");
        page.setCreatedStyleSheet(QStringLiteral("div.fs { width: 1200px; }"));
        const QString kept = page.generateHTMLFromRegions();
        // QVERIFY2 prints the start of the kept markup when the check fails, to show how it was
        // decoded.
        QVERIFY2(kept.contains(QStringLiteral("<p>caf\u00e9")), qPrintable(kept.left(400)));
        QCOMPARE(kept, MarkupReader::pageText(bytes));
    }

    // The picture is written in a sibling of the book folder and named by an absolute file URL.
    // The page must not take it as its image, and its image folder must stay inside the book
    // folder.
    void imageFolderStaysInsideTheBook()
    {
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        const QString outside = writeImage(folder + "-elsewhere/x.png", QSize(90, 120));
        const QString path = book->getHtmlFolder() + "/Page-9.html";
        writeFile(path,
            savedPage("#page-img { background-image: url(" + QUrl::fromLocalFile(outside).toString()
                    + "); }",
                "<div class=\"singlePage\" id=\"page-img\"></div>"));
        KidsBookPage page(path, book.get(), "Page-9");
        // A picture outside the book is not the book's: it is neither shown nor opened, and
        // images added later go into the book.
        QCOMPARE(page.getImagePath(LEFT_PAGE), QString());
        QVERIFY(PathUtils::isInsideFolder(folder, page.pageImageFolder()));
    }

    // A page div with no stylesheet rule gives no image. A WARN line is logged, and the image
    // folder falls back to the directory that holds the page's HTML file.
    void noBackgroundNoImage()
    {
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        const QString path = book->getHtmlFolder() + "/Page-9.html";
        writeFile(path, savedPage(QString(), "<div class=\"singlePage\" id=\"page-img\"></div>"));
        LogCapture log;
        KidsBookPage page(path, book.get(), "Page-9");
        QVERIFY(page.getImagePath(LEFT_PAGE).isEmpty());
        QVERIFY(log.contains("WARN",
            "Could not set image directory for page, falling back to default html directory"));
        QCOMPARE(page.pageImageFolder(), QFileInfo(path).absolutePath());
    }

    // The body holds a box, a plain script, an element with an onclick handler, and a script
    // already marked with the injected class. The edited markup keeps the scripts, and saving
    // leaves the book clean.
    void designMarkup()
    {
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, BOOKLAYOUT_DOUBLEPAGESPREAD, 1920, 1200);
        writeFile(book->getFontCSSPath(), "@charset \"UTF-8\";\n");
        KidsBookPage* page = newPage(*book);
        page->setHTMLBody(
            spreadBody({ box(100, "Hello"), "<script>document.title = 'ran';</script>",
                "<p id=\"tap\" onclick=\"document.title = 'ran'\">tap</p>",
                "<script class=\"data-app-mrvk-wq-injected-script\">document.title = "
                "'ran';</script>" }));
        QVERIFY(layoutOf(page)->editedHTML().contains("document.title"));
        QVERIFY(book->save());
        QVERIFY(!book->isBookDirty());

        // As the design view shows it.
        const QString design
            = QString::fromUtf8(EngineMarkup::shown(page->getDesignHTML()).bytes());
        // Showing the held markup changes nothing of the book.
        QVERIFY(!book->isBookDirty());
        // Collects the opening tag of every script element in the design markup.
        const QRegularExpression scripts("<script[^>]*>");
        QStringList found;
        for (auto it = scripts.globalMatch(design); it.hasNext();)
            found << it.next().captured(0);
        // Exactly the injected chain of the editor's scripts.
        const QStringList chain
            = ScriptUtils::getScriptList(":/js/js/kids-book-edit-loader.js", QStringList());
        // The design markup's script tags must number as many as the loader's script chain, end
        // with the edit script followed by the loader, and every one must carry the injected
        // class.
        QCOMPARE(found.size(), chain.size());
        const QString edit = ":/js/js/kids-book-edit.js";
        const QString loader = ":/js/js/kids-book-edit-loader.js";
        QVERIFY(found.at(found.size() - 2).contains("src=\"qrc" + edit + "\""));
        QVERIFY(found.last().contains("src=\"qrc" + loader + "\""));
        for (const QString& script : found)
            QVERIFY(script.contains("class=\"data-app-mrvk-wq-injected-script\""));
        QVERIFY(design.contains("data-app-mrvk-wq-template-style"));
        QVERIFY(design.contains("data-app-mrvk-wq-font-style"));
        // The design view links the template and font stylesheets but not the page stylesheet. It
        // keeps the element's id and drops its onclick attribute.
        QVERIFY(!design.contains("mrvk-wq-style-Page-0.css"));
        QVERIFY(design.contains("Hello"));
        QVERIFY(design.contains("id=\"tap\""));
        QVERIFY(!design.contains("onclick"));

        // The markup to save links the page stylesheet, written beside the template.
        const QString edited = page->getEditedHTML();
        QVERIFY(edited.contains("href=\"mrvk-wq-style-Page-0.css\""));
        // The page stylesheet file in the HTML folder holds exactly the created stylesheet.
        QCOMPARE(QFileUtils::getContents(book->getHtmlFolder() + "/mrvk-wq-style-Page-0.css"),
            page->getCreatedStyleSheet());
    }

    // A page whose markup does not load is neither emptied on disk nor taken for saved.
    void failedLoadSavesNothing()
    {
        // The page is saved once with a known body, and those bytes are kept to compare against
        // after the failed save.
        auto book = newBook(freshFolder(m_dir), BOOKLAYOUT_SINGLEPAGE, 1200, 1920);
        KidsBookPage* page = newPage(*book);
        page->setHTMLBody("<body><div class=\"fs\"><p>kept</p></div></body>");
        QVERIFY(book->save());
        const QByteArray saved = readFile(page->getHTMLPath());
        QVERIFY(saved.contains("<p>kept</p>"));

        page->setHTMLBody("<body><div class=\"fs\"><p>changed</p></div></body>");
        // The page is marked dirty so that save() has something to write.
        page->markAsDirty();
        // This spy listens to Page::emitConsoleMessage on the page itself, not on its layout.
        QSignalSpy console(page, &Page::emitConsoleMessage);
        PageLoader::setLoadingSuspended(true);
        // With loading suspended, the save fails: it returns false, the page stays dirty, the file
        // keeps the earlier bytes, and the last console message says the page could not be saved.
        const bool written = page->save();
        PageLoader::setLoadingSuspended(false);
        QVERIFY(!written);
        QVERIFY(page->isDirty());
        QCOMPARE(readFile(page->getHTMLPath()), saved);
        QVERIFY(!console.isEmpty());
        QVERIFY(console.last().first().toString().contains("could not be saved"));
        // Once pages load again, the change is there to save.
        QVERIFY(page->save());
        QVERIFY(readFile(page->getHTMLPath()).contains("<p>changed</p>"));

        // A page read while nothing loads stays unread, to be read on next demand.
        const bool withoutView = KidsBookPageLayout::setReadingWithoutView(false);
        PageLoader::setLoadingSuspended(true);
        KidsBookPage reread(page->getHTMLPath(), book.get(), "Page-9");
        PageLoader::setLoadingSuspended(false);
        KidsBookPageLayout::setReadingWithoutView(withoutView);
        // The page was built while nothing loaded, so it is left unparsed, and parsePage reads it
        // later.
        QVERIFY(!reread.getLayout()->isParsed());
        reread.parsePage();
        QVERIFY(reread.getLayout()->isParsed());
    }
};

// Saved children's pages read as documents where their stylesheets settle the page images,
// and in a web page otherwise: either way the model reads the same.
class KidsPageReadingTest : public QObject
{
    Q_OBJECT

private:
    // Holds this class's book folders; each test takes a new one through freshFolder.
    QTemporaryDir m_dir;

    // A page as the program saves it: the template and page stylesheet links, the generator,
    // the canvas with the given page divs; extra markup at the end of the head.
    static QByteArray programPage(
        const KidsBook& book, const QString& pageCss, const QString& head, const QString& divs)
    {
        // The HTML path is only used to make the two link hrefs relative to Page-9.html.
        const QString html = book.getHtmlFolder() + "/Page-9.html";
        // Both links carry the data-app-mrvk-wq-created-style attribute, and its value says which
        // stylesheet the link is. headChildren reports them as
        // link:data-app-mrvk-wq-template-style and link:data-app-mrvk-wq-created-style.
        const QString link
            = QStringLiteral("<link type=\"text/css\" rel=\"stylesheet\" href=\"%1\" "
                             "data-app-mrvk-wq-created-style=\"%2\"/>");
        // The multi-argument arg fills %1 to %6 in one pass: the doctype, the template link, the
        // page stylesheet link, extra head markup, the generator and the page divs. Because it is
        // one pass, a % inside an inserted value is not taken as another placeholder.
        return QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html SYSTEM \"%1\">\n"
            "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
            "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\"/>%2%3%4"
            "<meta name=\"generator\" content=\"%5\"/><title>p</title></head>"
            "<body><div class=\"fs\">%6</div></body></html>")
            .arg(DTD,
                link.arg(QFileUtils::getRelativizedPath(html, book.getTemplateCSSPath()),
                    "data-app-mrvk-wq-template-style"),
                link.arg(QFileUtils::getRelativizedPath(html, pageCss),
                    "data-app-mrvk-wq-created-style"),
                head, BookMetadata::getCreatorWithVersion(), divs)
            .toUtf8();
    }

    // What the model holds of a read page, side by side.
    static QStringList model(KidsBook& book, const QString& path, bool* document)
    {
        // The capture starts before the page is built, so the "as a document" INFO line from
        // reading is seen.
        LogCapture log;
        KidsBookPage page(path, &book, "Page-9");
        *document = log.contains("INFO", "Reading kids page " + path + " as a document");
        Layout* layout = page.getLayout();
        // The first six entries are the image folder, whether the page counts as the program's
        // own, the page stylesheet path, the created stylesheet, and the book's template and font
        // stylesheet paths.
        QStringList held { page.pageImageFolder(), page.isWQCreatedPage() ? "ours" : "foreign",
            layout->pageCSSPath(), page.getCreatedStyleSheet(), book.getTemplateCSSPath(),
            book.getFontCSSPath() };
        // Each side then adds four entries: image path, file size, image size and display size.
        // Side s's image path is therefore entry 6 + 4 * s.
        for (int side = 0; side < layout->sideCount(); ++side) {
            const PageSide at = PageSide(side);
            held << layout->getImagePath(at) << QString::number(layout->getImageFileSize(at))
                 << QStringLiteral("%1x%2")
                        .arg(layout->getImageSize(at).width())
                        .arg(layout->getImageSize(at).height())
                 << QStringLiteral("%1x%2")
                        .arg(layout->getDisplayImageSize(at).width())
                        .arg(layout->getDisplayImageSize(at).height());
        }
        return held;
    }

private slots:
    // Rows expected to be read as a document have stylesheets that settle the images by
    // themselves: plain, quoted or percent-encoded URLs, !important, comments, unrelated rules, a
    // missing file, or no page div. The false rows need the cascade, so they are read in a web
    // page.
    void documentAndWebPageReadTheSame_data()
    {
        QTest::addColumn<bool>("spread");
        QTest::addColumn<QString>("css");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("divs");
        QTest::addColumn<QStringList>("images");
        QTest::addColumn<bool>("document");
        const QString single = "<div class=\"singlePage\" id=\"page-img\"></div>";
        const QString sides = "<div class=\"leftPage\" id=\"page-img-left\"></div>"
                              "<div class=\"rightPage\" id=\"page-img-right\"></div>";
        // The base rule for a single page; %1 is the image URL.
        const QString rule = "#page-img { margin-top: 0px; background-image: url(%1); "
                             "background-size: 1200px 1920px; width: 1200px; }";
        const QString p1 = "scaled-images/p1.png";
        QTest::newRow("single page as written")
            << false << "div.fs { width: 1200px; }\n" + rule.arg(p1) << "" << single
            << QStringList { "p1.png" } << true;
        QTest::newRow("spread as written")
            << true
            << "#page-img-left { background-image: url(scaled-images/p1.png); }"
               "#page-img-right { background-image: url('scaled-images/p2.png'); }"
            << "" << sides << QStringList { "p1.png", "p2.png" } << true;
        QTest::newRow("spread with one side empty")
            << true << "#page-img-left { background-image: url(\"scaled-images/p1.png\"); }"
            << "" << sides << QStringList { "p1.png", "" } << true;
        // The percent-encoded name decodes to the file "a#b %c.png" that the test writes.
        QTest::newRow("name with # % and space")
            << false << rule.arg("scaled-images/a%23b%20%25c.png") << "" << single
            << QStringList { "a#b %c.png" } << true;
        // The commented-out rule and #txt1's background are ignored, and the !important URL still
        // counts.
        QTest::newRow("important, commented, other rules")
            << false
            << "/* #page-img { background-image: url(x.png) } */ #txt1 { background: red; }"
               "div.singlePage, div.leftPage { position: absolute; background-repeat: no-repeat; }"
               "#page-img { background-image: url(scaled-images/p1.png) !important; }"
            << "" << single << QStringList { "p1.png" } << true;
        QTest::newRow("missing image") << false << rule.arg("scaled-images/gone.png") << ""
                                       << single << QStringList { "" } << true;
        // With no page div, the #page-img rule selects nothing, so there is no image.
        QTest::newRow("no page div") << false << rule.arg(p1) << ""
                                     << "<p>text</p>" << QStringList { "" } << true;
        // The id selector #page-img outweighs div.singlePage even though the latter comes later,
        // so p1 is expected.
        QTest::newRow("two rules weighed by the cascade")
            << false
            << rule.arg(p1) + "div.singlePage { background-image: url(scaled-images/p2.png); }"
            << "" << single << QStringList { "p1.png" } << false;
        QTest::newRow("shorthand")
            << false << "#page-img { background: url(scaled-images/p2.png) no-repeat; }"
            << "" << single << QStringList { "p2.png" } << false;
        QTest::newRow("combinator") << false
                                    << ".fs > #page-img { background-image: url(scaled-images/"
                                       "p2.png); }"
                                    << "" << single << QStringList { "p2.png" } << false;
        // Inside the media block, the later rule with the same selector wins, so p2 is expected.
        QTest::newRow("media block") << false
                                     << rule.arg(p1)
                + "@media screen { #page-img { background-image: url(scaled-images/"
                  "p2.png); } }"
                                     << "" << single << QStringList { "p2.png" } << false;
        // The style element comes after the stylesheet links in the head, so its rule wins and p2
        // is expected.
        QTest::newRow("style element")
            << false << rule.arg(p1)
            << "<style>#page-img { background-image: url(scaled-images/p2.png); }</style>" << single
            << QStringList { "p2.png" } << false;
        // The div's inline style outweighs the stylesheet rule, so p2 is expected.
        QTest::newRow("inline style")
            << false << rule.arg(p1) << ""
            << "<div class=\"singlePage\" id=\"page-img\" "
               "style=\"background-image: url(scaled-images/p2.png)\"></div>"
            << QStringList { "p2.png" } << false;
    }

    // Writes three pictures to scaled-images in the HTML folder, the page stylesheet beside the
    // template stylesheet, and the page from programPage. The page is then read twice: once with
    // the default setting, checking whether it was read as a document, and once with reading
    // without a view switched off, where it must not be. The two readings must hold the same
    // values, and each side's image path must match the row.
    void documentAndWebPageReadTheSame()
    {
        QFETCH(bool, spread);
        QFETCH(QString, css);
        QFETCH(QString, head);
        QFETCH(QString, divs);
        QFETCH(QStringList, images);
        QFETCH(bool, document);
        const QString folder = freshFolder(m_dir);
        auto book = newBook(folder, spread ? BOOKLAYOUT_DOUBLEPAGESPREAD : BOOKLAYOUT_SINGLEPAGE,
            spread ? 1920 : 1200, spread ? 1200 : 1920);
        const QString imageFolder = book->getHtmlFolder() + "/scaled-images";
        QDir().mkpath(imageFolder);
        for (const char* name : { "p1.png", "p2.png", "a#b %c.png" })
            writeImage(imageFolder + "/" + QString::fromUtf8(name), QSize(600, 960));
        const QString pageCss
            = QFileInfo(book->getTemplateCSSPath()).absolutePath() + "/mrvk-wq-style-Page-9.css";
        // writeFile is wrapped in QVERIFY because later reading depends on these files existing.
        QVERIFY(writeFile(pageCss, css.toUtf8()));
        const QString path = book->getHtmlFolder() + "/Page-9.html";
        QVERIFY(writeFile(path, programPage(*book, pageCss, head, divs)));
        const QString templateCss = book->getTemplateCSSPath();

        bool read = false;
        const QStringList fromDocument = model(*book, path, &read);
        QCOMPARE(read, document);
        // The template stylesheet path is set back to the value held before the first read, so
        // both reads start from the same book.
        book->setTemplateCSSPath(templateCss);
        const bool withoutView = KidsBookPageLayout::setReadingWithoutView(false);
        bool readInView = false;
        const QStringList fromWebPage = model(*book, path, &readInView);
        KidsBookPageLayout::setReadingWithoutView(withoutView);
        QVERIFY(!readInView);
        QCOMPARE(fromDocument, fromWebPage);
        for (int side = 0; side < images.size(); ++side) {
            // Entry 6 + 4 * side is that side's image path in the list model builds.
            const QString image = fromDocument.at(6 + 4 * side);
            QCOMPARE(
                image, images.at(side).isEmpty() ? QString() : imageFolder + "/" + images.at(side));
        }
    }
};

STORIOLA_TEST(KidsPageMarkupTest)
STORIOLA_TEST(KidsPageViewsTest)
STORIOLA_TEST(KidsPageReadingTest)

#include "tst_kidspagelayout.moc"
