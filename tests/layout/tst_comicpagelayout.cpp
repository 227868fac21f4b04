/*
 * Tests how a comic page turns its panel regions into page markup, with one magnifying anchor per
 * panel. It also covers how that markup, its created stylesheet and its image are saved, read back
 * and prepared. Each test builds a comic book inside the temporary folder and adds a page through
 * pageWithImage, which writes and adopts an image. The generated markup is then checked either by
 * parsing it as XML or by regular expressions. Image preparation runs on the shared scaling
 * worker, so tests poll isScaled, and cleanup waits until the worker is idle before the next test
 * runs.
 */
#include "common/BlockingSource.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/PageLoader.h"
#include "foundation/QFileUtils.h"
#include "layout/ComicPageLayout.h"
#include "model/BookFixture.h"
#include "model/ComicBook.h"
#include "model/ComicPage.h"
#include "model/ImageElement.h"
#include "model/ScaleImageThread.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace Velbin;
using namespace BookFixture;

namespace {

// Upper bound in milliseconds for every qWaitFor on the scaling worker; a wait that runs out fails
// the check instead of hanging the run.
const int WAIT_MS = 60000;
// Used both as the attribute name that marks program-made style links and as the value naming the
// page's own stylesheet link, which is why linksOf(first, CREATED) passes the same string.
const QString CREATED = QStringLiteral("data-app-mrvk-wq-created-style");

// Direct child elements in document order; text and other non-element nodes are skipped, and a
// null parent gives an empty list.
QList<QDomElement> children(const QDomElement& parent)
{
    QList<QDomElement> list;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        list << child;
    }
    return list;
}

// "tag#id.class" of each child element, to compare structures at a glance.
QStringList shape(const QDomElement& parent)
{
    QStringList result;
    for (const QDomElement& child : children(parent)) {
        QString text = child.tagName();
        if (child.hasAttribute("id"))
            text += "#" + child.attribute("id");
        if (child.hasAttribute("class"))
            text += "." + child.attribute("class");
        result << text;
    }
    return result;
}

// On malformed markup it only warns, so the fault shows up as failing comparisons on the returned
// document rather than stopping the test here.
QDomDocument parsed(const QString& markup)
{
    QDomDocument document;
    if (!document.setContent(markup))
        qWarning("markup is not well formed");
    return document;
}

// Depth-first in document order: each child is checked before its descendants and before its later
// siblings, so the first element with the id wins; a null element means none was found.
QDomElement byId(const QDomElement& parent, const QString& id)
{
    for (const QDomElement& child : children(parent)) {
        if (child.attribute("id") == id)
            return child;
        const QDomElement found = byId(child, id);
        if (!found.isNull())
            return found;
    }
    return QDomElement();
}

// elementsByTagName searches the whole tree, head and body alike, and keeps document order.
QStringList linksOf(const QDomDocument& document, const QString& value)
{
    QStringList hrefs;
    const QDomNodeList links = document.elementsByTagName("link");
    for (int i = 0; i < links.count(); ++i) {
        const QDomElement link = links.item(i).toElement();
        if (link.attribute(CREATED) == value)
            hrefs << link.attribute("href");
    }
    return hrefs;
}

// WebKit writes HTML, which a DOM parser does not always take: the parts are found by text.
QStringList matches(const QString& text, const QString& pattern)
{
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// The hrefs of the links in markup text whose created-style attribute has the value.
QStringList linkHrefs(const QString& text, const QString& value)
{
    QStringList hrefs;
    // Each link tag is taken whole first, then the attribute is looked for as exact text with
    // double quotes, so single-quoted or unquoted values are not counted.
    for (const QString& link : matches(text, "(<link [^>]*>)")) {
        if (link.contains(CREATED + "=\"" + value + "\""))
            hrefs << matches(link, "href=\"([^\"]*)\"").value(0);
    }
    return hrefs;
}

} // namespace

class ComicPageLayoutTest : public QObject
{
    Q_OBJECT

private:
    // The directory and everything under it are removed when the test object is destroyed.
    QTemporaryDir m_dir;

    // Source images live under "sources/", which the outside-folder test treats as lying outside
    // the book, so adopting them means copying into the book.
    QString source(const QString& name) { return m_dir.filePath("sources/" + name); }

    // The canvas is stored as the original width and height. The default is 600 by 1024, so a 600
    // by 800 image fills the width and leaves 224 pixels of height for the margins checked in
    // newPageStyleSheet.
    std::unique_ptr<ComicBook> comicBook(const QSize& canvas = QSize(600, 1024))
    {
        BookMetadata record = metadata(COMIC_BOOK);
        record.originalWidth = canvas.width();
        record.originalHeight = canvas.height();
        auto book = std::make_unique<ComicBook>(record, freshFolder(m_dir));
        book->setBookMetadata(record);
        return book;
    }

    // A new page of the book with an image of the size, adopted under its own name.
    ComicPage* pageWithImage(ComicBook& book, const QSize& size = QSize(600, 800),
        const QString& name = QStringLiteral("page.png"))
    {
        // Inserted at the current page count, that is at the end; qobject_cast yields null if the
        // inserted page is not a ComicPage.
        auto* page
            = qobject_cast<ComicPage*>(book.insertImagePage(COMIC_BOOK, book.getPageCount()));
        // An empty size leaves the page without an image, which pageWithoutImage and the
        // outside-folder test rely on.
        if (!size.isEmpty()) {
            writeImage(source(name), plainImage(size, Qt::white));
            // The "p1-" prefix only shows on a converted copy. A 600 by 800 image fits the bounds
            // and keeps its name, hence "scaled-images/page.png" in threePanels.
            page->updateImagePath(source(name), "p1-", QRect());
        }
        return page;
    }

private slots:
    void cleanup()
    {
        // The scaling worker is shared by the whole process, so each test ends only after a job it
        // started has finished or WAIT_MS has passed.
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

    void threePanels()
    {
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book);
        // Panels are in percent of the page as x, y, width, height: two side by side at the top
        // and one wide one below them.
        const QList<ComicRegion> regions { ComicRegion(10, 20, 30, 40), ComicRegion(50, 20, 30, 40),
            ComicRegion(10, 70, 80, 25) };
        page->setRegions(regions);
        const QString markup = page->generateHTMLFromRegions();
        QVERIFY(
            markup.startsWith("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"));
        // The light box holds one space, kept in the markup.
        QCOMPARE(markup.count("<div class=\"target-mag-lb\"> </div>"), 3);
        // Every panel view container is written with an end tag.
        QCOMPARE(matches(markup, "<div [^>]*id=\"(mag-reg-\\d-txt)\"[^>]*></div>"),
            QStringList({ "mag-reg-1-txt", "mag-reg-2-txt", "mag-reg-3-txt" }));

        const QDomDocument document = parsed(markup);
        const QDomElement html = document.documentElement();
        QCOMPARE(shape(html), QStringList({ "head", "body" }));
        QCOMPARE(shape(html.firstChildElement("body")), QStringList { "div.fs" });
        const QDomElement canvas = html.firstChildElement("body").firstChildElement("div");
        // The image wrapper comes first, then one region div per panel in order, then one target
        // container per panel, so all targets follow all regions.
        QCOMPARE(shape(canvas),
            QStringList({ "div", "div#reg-1", "div#reg-2", "div#reg-3",
                "div#mag-reg-1-txt.target-mag-parent", "div#mag-reg-2-txt.target-mag-parent",
                "div#mag-reg-3-txt.target-mag-parent" }));
        const QDomElement image = canvas.firstChildElement("div").firstChildElement("img");
        QCOMPARE(image.attribute("class"), QStringLiteral("singlePage"));
        QCOMPARE(image.attribute("src"), QStringLiteral("scaled-images/page.png"));

        for (int number = 1; number <= 3; ++number) {
            const QString id = QStringLiteral("reg-%1").arg(number);
            const QDomElement panel = byId(document.documentElement(), id);
            // The region's style must equal what getActiveRegionStyle gives for the same panel,
            // which keeps the markup and the style helper in step.
            QCOMPARE(panel.attribute("style"), page->getActiveRegionStyle(regions.at(number - 1)));
            QCOMPARE(shape(panel), QStringList { "a#" + id + "-txt.app-mrvk-magnify" });
            const QDomElement anchor = panel.firstChildElement("a");
            // JSON naming the target container, the anchor's own id and the one-based ordinal; for
            // panel 2 that is targetId mag-reg-2-txt, sourceId reg-2-txt, ordinal 2.
            QCOMPARE(anchor.attribute("data-app-mrvk-magnify"),
                QStringLiteral("{\"targetId\":\"mag-%1-txt\",\"sourceId\":\"%1-txt\","
                               "\"ordinal\":%2}")
                    .arg(id)
                    .arg(number));
            QCOMPARE(shape(anchor),
                QStringList({ "div.target-mag-lb", "div#" + id + "-magTarget.target-mag" }));
            QString container;
            QString imageStyle;
            page->getRegionMagnificationStyle(regions.at(number - 1), container, imageStyle);
            // The window is the anchor's last div, after the light box; its image shares the page
            // image's src and differs only by imageStyle.
            const QDomElement window = anchor.lastChildElement("div");
            QCOMPARE(window.attribute("style"), container);
            QCOMPARE(shape(window), QStringList { "img.target-mag" });
            QCOMPARE(window.firstChildElement("img").attribute("src"), image.attribute("src"));
            QCOMPARE(window.firstChildElement("img").attribute("style"), imageStyle);
        }
    }

    // A load that fails leaves the page's image, panels, parsed state and file alone.
    void failedLoadChangesNothing()
    {
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book);
        page->setRegions({ ComicRegion(10, 20, 30, 40), ComicRegion(50, 20, 30, 40) });
        QVERIFY(book->save());
        const QString image = page->getImagePath();
        const int panes = page->paneCount();
        QCOMPARE(panes, 2);
        const QByteArray saved = readFile(page->getHTMLPath());

        // Unchecked cast: the comic page's layout is taken to be a ComicPageLayout.
        auto* layout = static_cast<ComicPageLayout*>(page->getLayout());
        // Dirty, so that a save would normally write the file; the checks below show the write is
        // refused instead.
        page->markAsDirty();
        QSignalSpy console(page, &Page::emitConsoleMessage);
        // While loading is suspended, parseComicPage cannot read the markup, which is the failing
        // load under test; it is switched back on right after the reread, before any check.
        PageLoader::setLoadingSuspended(true);
        layout->parseComicPage("<html><body><div><img src=\"other.png\"/></div></body></html>");
        const bool written = page->save();
        // Built while loading is still suspended, so this copy is not parsed and has no image path
        // yet.
        ComicPage reread(page->getHTMLPath(), "Page-9", book.get());
        PageLoader::setLoadingSuspended(false);

        QCOMPARE(page->getImagePath(), image);
        QCOMPARE(page->paneCount(), panes);
        QVERIFY(!written);
        QVERIFY(page->isDirty());
        QCOMPARE(readFile(page->getHTMLPath()), saved);
        QVERIFY(console.size() >= 2);
        QVERIFY(console.first().first().toString().contains("could not be read"));
        QVERIFY(!reread.getLayout()->isParsed());
        QVERIFY(reread.getImagePath().isEmpty());
        // After loading resumes, parsing finds the image saved before the failed load, so the file
        // on disk was left as it was.
        reread.parsePage();
        QCOMPARE(reread.getImagePath(), image);
    }

    // An imported page that is not well-formed XML opens, and is saved as XHTML.
    void brokenPageIsSavedWellFormed()
    {
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book);
        QVERIFY(book->save());
        const QString path = page->getHTMLPath();
        // Made relative to the page's markup file, as a saved page writes its img src.
        const QString image = QFileUtils::getRelativizedPath(path, page->getImagePath());
        // HTML that is not XML: unquoted attribute values, unclosed meta, link, img and br, the
        // nbsp entity that XML does not define, and a p left open before the closing div.
        QVERIFY(writeFile(path,
            "<html><head><title>x</title><meta name=generator content=Other>"
            "<link rel=stylesheet href=mrvk-wq-style-template.css></head><body><div class=fs>"
            "<div><img src=\""
                + image.toUtf8() + "\"></div><p>a&nbsp;b<br>c</div></body></html>"));
        // The image must still be found, so the reader copes with markup that XML parsing alone
        // would refuse.
        ComicPage reread(path, "Page-9", book.get());
        QCOMPARE(reread.getImagePath(), page->getImagePath());
        // Marked dirty so that save rewrites the file from the parsed page.
        reread.markAsDirty();
        QVERIFY(reread.save());

        const QByteArray saved = readFile(path);
        QDomDocument document;
        QString problem;
        // Namespace processing is on, so the saved file must parse as XML; a failure prints the
        // parser's message and the bytes.
        QVERIFY2(document.setContent(saved, true, &problem), qPrintable(problem + saved));
        QCOMPARE(document.documentElement().namespaceURI(), PageLoader::XHTML_NAMESPACE);
        // The br comes back self-closed, and nbsp as the character itself in UTF-8, bytes C2 A0,
        // since XML has no such named entity.
        QVERIFY(saved.contains("<br />c"));
        QVERIFY(saved.contains("a\xc2\xa0"
                               "b"));
    }

    void noPanels()
    {
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book);
        const QDomDocument document = parsed(page->generateHTMLFromRegions());
        // With no regions the canvas holds only the image wrapper: no region divs and no target
        // containers.
        QCOMPARE(shape(document.elementsByTagName("body").item(0).firstChildElement("div")),
            QStringList { "div" });
        // Generation also leaves the page with edited markup.
        QVERIFY(!page->getEditedHTML().isEmpty());
        QCOMPARE(page->paneCount(), 0);
    }

    void paneCountFromMarkup()
    {
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book);
        QString anchors;
        // Four anchors whose class is exactly app-mrvk-magnify and a fifth with a second class.
        // The count is 4, so only the exact class value counts, while the stored markup keeps all
        // five.
        for (int i = 0; i < 4; ++i)
            anchors += "<a class=\"app-mrvk-magnify\">x</a>";
        anchors += "<a class=\"app-mrvk-magnify other\">y</a>";
        page->setEditedHTML("<html><head></head><body><div class=\"fs\"><div>"
                            "<img src=\"scaled-images/page.png\"/></div>"
            + anchors + "</div></body></html>");
        QCOMPARE(page->paneCount(), 4);
        QCOMPARE(page->comicLayout()->editedHTML().count("app-mrvk-magnify"), 5);
    }

    void magnificationWindow_data()
    {
        // Panel and window are in percent of the page. The panel is grown until its longer side
        // reaches 100 or the factor reaches 1.5, whichever comes first, then centred and moved
        // back onto the page. Wide: 80 by 40 at 1.25 gives 100 by 50, centred on y 50, so it runs
        // from 25 to 75.
        QTest::addColumn<QRectF>("panel");
        QTest::addColumn<QRectF>("window");
        QTest::addColumn<double>("factor");
        QTest::newRow("wide panel") << QRectF(10, 30, 80, 40) << QRectF(0, 25, 100, 50) << 1.25;
        // Tall: 100/70 brings the height to 100 and the width to 20 times that, centred on x 50.
        QTest::newRow("tall panel")
            << QRectF(40, 15, 20, 70)
            << QRectF(40 - 20 * (100 / 70.0 - 1) / 2, 0, 20 * 100 / 70.0, 100) << 100 / 70.0;
        // Corner: 20 by 20 at 1.5 gives 30 by 30, which centred would start at -5, -5; it is moved
        // to 0, 0.
        QTest::newRow("corner stays on the page")
            << QRectF(0, 0, 20, 20) << QRectF(0, 0, 30, 30) << 1.5;
        // Right edge: 15 by 15 centred on x 95 would reach 102.5, so it moves left to end at 100;
        // y 37.5 keeps it centred on 45.
        QTest::newRow("right edge") << QRectF(90, 40, 10, 10) << QRectF(85, 37.5, 15, 15) << 1.5;
        QTest::newRow("bottom edge") << QRectF(40, 90, 10, 10) << QRectF(37.5, 85, 15, 15) << 1.5;
    }

    void magnificationWindow()
    {
        QFETCH(QRectF, panel);
        QFETCH(QRectF, window);
        QFETCH(double, factor);
        double actualFactor = 0;
        // The factor comes back through the pointer; QCOMPARE on doubles and QRectF compares
        // fuzzily, so the tall row's computed fractions match.
        const QRectF actual = ComicPage::magnificationWindow(
            ComicRegion(panel.x(), panel.y(), panel.width(), panel.height()), &actualFactor);
        QCOMPARE(actualFactor, factor);
        QCOMPARE(actual, window);
    }

    void styles()
    {
        // Canvas and image are both 600 by 800 here, so one percent is 6 pixels across and 8
        // pixels down.
        auto book = comicBook(QSize(600, 800));
        ComicPage* page = pageWithImage(*book);
        const ComicRegion panel(10, 20, 30, 40);
        // Each value is the panel percentage plus half a pixel: left 10% of 600 is 60 px, and
        // 60.5/600 is 10.0833%; top 20% of 800 is 160 px, and 160.5/800 is 20.0625%.
        QCOMPARE(page->getActiveRegionStyle(panel),
            QStringLiteral("width: 30.0833%; height: 40.0625%; left: 10.0833%; top: 20.0625%; "));
        QString container;
        QString image;
        page->getRegionMagnificationStyle(panel, container, image);
        // The 30 by 40 panel grows by 1.5 to 45 by 60 and is centred on 25, 40, giving left 2.5
        // and top 10, each again plus half a pixel.
        QCOMPARE(container,
            QStringLiteral("left: 2.58333%; top: 10.0625%; width: 45.0833%; height: 60.0625%; "));
        // The image is the page at 1.5 times, 900 by 1200 px. Its left is -(60 × 1.5 + 0.5) =
        // -90.5 px over the 270 px window width, -33.5185%, and its top is -240.5 px over the 480
        // px window height.
        QCOMPARE(image,
            QStringLiteral("position: absolute; left: -33.5185%; top: -50.1042%; width: 900px; "
                           "height: 1200px; "));
        // The wide panel: the window is the page's width and the image 1.25 times the page's.
        page->getRegionMagnificationStyle(ComicRegion(10, 30, 80, 40), container, image);
        QVERIFY2(container.contains("width: 100.083%; height: 50.0625%; "), qPrintable(container));
        QVERIFY2(image.endsWith("width: 750px; height: 1000px; "), qPrintable(image));
    }

    void newPageStyleSheet_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QString>("styleSheet");
        // On the 600 by 1024 default canvas a 600 by 800 image leaves (1024 - 800) / 2 = 112 px
        // above and below, and (600 - 600) / 2 = 0 at the sides.
        QTest::newRow("centred")
            << QSize(600, 800)
            << "div.fs {margin-top: 112px;margin-bottom: 112px;margin-left: 0px;"
               "margin-right: 0px;width: 600px;height: 800px; }img.singlePage {width: 600px;"
               "height: 800px; }";
        // For 599 by 801, (1024 - 801) / 2 = 111.5 and (600 - 599) / 2 = 0.5 are both rounded
        // down, so the odd pixel is dropped rather than split.
        QTest::newRow("odd pixel dropped")
            << QSize(599, 801)
            << "div.fs {margin-top: 111px;margin-bottom: 111px;margin-left: 0px;"
               "margin-right: 0px;width: 599px;height: 801px; }img.singlePage {width: 599px;"
               "height: 801px; }";
    }

    void newPageStyleSheet()
    {
        QFETCH(QSize, image);
        QFETCH(QString, styleSheet);
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book, image);
        // Before the first generation the page holds no created stylesheet at all, a null string
        // rather than an empty one.
        QVERIFY(page->getCreatedStyleSheet().isNull());
        page->generateHTMLFromRegions();
        QCOMPARE(page->getCreatedStyleSheet(), styleSheet);
    }

    // The page stylesheet made with a new page is written and linked when the page is saved.
    void newPageGainsItsStyleSheetLinkOnSave()
    {
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book);
        const QDomDocument first = parsed(page->generateHTMLFromRegions());
        // No page link yet: the page's stylesheet path is only set by the save below.
        QCOMPARE(linksOf(first, CREATED), QStringList());
        QCOMPARE(linksOf(first, "data-app-mrvk-wq-template-style"),
            QStringList { "mrvk-wq-style-template.css" });
        const QString styleSheet = page->getCreatedStyleSheet();
        QVERIFY(!styleSheet.isEmpty());

        // The save writes the held stylesheet into the html folder, named after the page (Page-0
        // for this first page), and links it.
        QVERIFY(book->save());
        const QString saved = QFileUtils::getContents(page->getHTMLPath());
        QCOMPARE(linkHrefs(saved, CREATED), QStringList { "mrvk-wq-style-Page-0.css" });
        const QString cssFile = book->getHtmlFolder() + "/mrvk-wq-style-Page-0.css";
        QCOMPARE(QString::fromLocal8Bit(readFile(cssFile)), styleSheet);
        QCOMPARE(page->getLayout()->pageCSSPath(), QStringLiteral("mrvk-wq-style-Page-0.css"));
        // The template link is the one the book gives; the page's link comes back on the
        // next generation.
        QCOMPARE(linkHrefs(saved, "data-app-mrvk-wq-template-style"),
            QStringList { "mrvk-wq-style-template.css" });
        QCOMPARE(linksOf(parsed(page->generateHTMLFromRegions()), CREATED),
            QStringList { "mrvk-wq-style-Page-0.css" });
    }

    void savedPageIsReadBack()
    {
        // The canvas, 758 px wide, is wider than the 600 px image, so the display size below shows
        // the image was not stretched.
        auto book = comicBook(QSize(758, 1024));
        ComicPage* page = pageWithImage(*book);
        page->setRegions({ ComicRegion(10, 20, 30, 40), ComicRegion(50, 20, 30, 40),
            ComicRegion(10, 70, 80, 25) });
        // Forces a fresh generation so the save writes all three regions into the markup.
        page->comicLayout()->setNeedHTMLGeneration(true);
        QVERIFY(book->save());
        const QString image = page->getImagePath();

        // With a null name the page is read from its markup file alone.
        ComicPage reread(page->getHTMLPath(), QString(), book.get());
        QVERIFY(reread.getLayout()->isParsed());
        QCOMPARE(reread.getImagePath(), image);
        QCOMPARE(reread.pageImageFolder(), book->getImagesPath());
        QCOMPARE(reread.paneCount(), 3);
        QVERIFY(reread.isWQCreatedPage());
        QCOMPARE(reread.getLayout()->getImageSize(), QSize(600, 800));
        QCOMPARE(reread.getLayout()->getImageFileSize(), QFileInfo(image).size());
        // Shown as it was when its image was adopted, not stretched to the canvas.
        QCOMPARE(reread.getLayout()->getDisplayImageSize(), QSize(600, 800));
        QCOMPARE(reread.getCreatedStyleSheet(), page->getCreatedStyleSheet());
        // 150 by 200 is a quarter of the 600 by 800 image on each side.
        QCOMPARE(madeThumbnail(&reread).size(), QSize(150, 200));
    }

    void imageFolderOutsideTheBookIsNotAdopted()
    {
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book, QSize());
        const QString outside = source("elsewhere.png");
        writeImage(outside, plainImage(QSize(600, 800)));
        LogCapture log;
        // The src is the percent-encoded absolute path of a file outside the book folder.
        page->setEditedHTML(QStringLiteral("<html><head></head><body><div class=\"fs\"><div>"
                                           "<img src=\"%1\"/></div></div></body></html>")
                                .arg(QFileUtils::toSafePercentEncodedPath(outside)));
        // A picture outside the book is not the book's: it is neither shown nor opened, and
        // the author is told once why.
        QCOMPARE(page->getImagePath(), QString());
        // The image folder falls back to the book's images folder, not the outside file's folder.
        QCOMPARE(page->pageImageFolder(), book->getImagesPath());
        QVERIFY(
            log.messages("WARN").filter("lies outside the book folder and is left").size() == 1);
        QVERIFY(log.messages("WARN").filter("is not shown: it lies outside the book").size() == 1);
    }

    void emptyEditedMarkupIsRefused()
    {
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book);
        // A first markup is set so the refused one has something to leave in place.
        page->setEditedHTML("<html><head></head><body><div><img src=\"x.png\"/></div></body>"
                            "</html>");
        LogCapture log;
        // An empty but non-null string is refused with a warning, and the earlier markup stays.
        page->setEditedHTML(QString(""));
        QVERIFY(log.contains("WARN", "New Edited HTML is empty!!!"));
        QVERIFY(page->comicLayout()->editedHTML().contains("x.png"));
    }

    void pageWithoutImage()
    {
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book, QSize());
        // With no image there is nothing to prepare, so the page already counts as scaled.
        QVERIFY(page->isScaled());
        const QDomDocument document = parsed(page->generateHTMLFromRegions());
        // The img element is still written, with an empty src, and the title is empty.
        QCOMPARE(
            document.elementsByTagName("img").item(0).toElement().attribute("src"), QString(""));
        QCOMPARE(document.elementsByTagName("title").item(0).toElement().text(), QString());
        QVERIFY(madeThumbnail(page).isNull());
    }

    // A queued image is not asked for again from its named copy, which is not written yet:
    // generating the page leaves its preparation intact. The worker is held on another
    // image meanwhile, so that the page's image is still queued when the page is generated.
    void queuedPreparationIsLeftAlone()
    {
        auto book = comicBook();
        BlockingSource blocker(m_dir.filePath("held-source.png"), plainImage(QSize(10, 10)));
        QVERIFY(blocker.isValid());
        // This request keeps the shared worker busy, so the page image added below can only queue
        // behind it.
        ImageElement held(book.get());
        ScaleImageThread::request(&held, blocker.path(), QRect());
        // Waits until the worker has really started on the held image; otherwise the page's image
        // could be taken first.
        QVERIFY(QTest::qWaitFor([&held] { return held.isScaling(); }, WAIT_MS));
        ComicPage* page = pageWithImage(*book, QSize(2400, 3200), "large.png");
        // Still not started: the worker is held, so the page's image sits in the queue.
        QCOMPARE(page->getLayout()->getScalingState(), int(ImageElement::SCALE_NOT_STARTED));
        // Released while the generation waits for the prepared image.
        blocker.letGoLater(200);
        // Generation waits for the prepared image; the blocker lets go after 200 ms, and the wait
        // ends once the queued job has run.
        page->generateHTMLFromRegions();
        QVERIFY(QTest::qWaitFor([page] { return page->isScaled(); }, WAIT_MS));
        QCOMPARE(page->getLayout()->getScalingState(), int(ImageElement::SCALED));
        // 2400 by 3200 brought to 1920 on its longer side, factor 0.6, gives 1440 by 1920.
        QCOMPARE(QImageReader(page->getImagePath()).size(), QSize(1440, 1920));
    }

    void imageNeverPreparedIsPreparedBeforeGeneration()
    {
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book, QSize());
        // Written straight into the book's images folder, so no copy is made and the file is
        // prepared where it lies.
        const QString inBook = book->getImagesPath() + "/small.png";
        writeImage(inBook, plainImage(QSize(300, 300)));
        // setImagePath only records the path and starts no preparation, hence the state is still
        // not started.
        page->getLayout()->setImagePath(inBook);
        QVERIFY(page->getLayout()->isScaleNotStarted());
        page->generateHTMLFromRegions();
        QVERIFY(QTest::qWaitFor([page] { return page->isScaled(); }, WAIT_MS));
        QCOMPARE(page->getLayout()->getScalingState(), int(ImageElement::SCALED));
        // 300 by 300 is under 400 on both sides, so preparation grows the file in place to 400 by
        // 400.
        QCOMPARE(QImageReader(inBook).size(), QSize(400, 400));
    }

    void designMarkup()
    {
        auto book = comicBook();
        ComicPage* page = pageWithImage(*book);
        page->setRegions({ ComicRegion(10, 20, 30, 40) });
        QVERIFY(book->save());
        // A stylesheet cannot end the style element it is put into.
        page->setCreatedStyleSheet("div.fs > a { color: red; }\np::after { content: "
                                   "'</style><p id=\"out\">'; }");
        const QString markup = page->getDesignHTML();
        // Showing the held markup changes nothing of the book.
        QVERIFY(!book->isBookDirty());

        // Every editor script is loaded from Qt resources, in exactly this order.
        QCOMPARE(matches(markup, "<script [^>]*src=\"qrc(:[^\"]*)\""),
            QStringList({ ":/js/js/jquery.min.js", ":/js/js/jquery-ui.min.js",
                ":/js/js/custom-values.js", ":/js/js/messages.js", ":/js/js/wq-draggable.js",
                ":/js/js/wq-toolbar.js", ":/js/js/common.js", ":/js/js/toolModel.js",
                ":/js/js/toolController.js", ":/js/js/toolView.js", ":/js/js/jquery.json-2.3.js",
                ":/contextmenu/contextmenu/jquery.contextMenu.js", ":/js/js/wq-styler.js",
                ":/js/js/richtext.js", ":/js/js/properties.js", ":/js/js/panelmanager.js",
                ":/js/js/comic-edit.js" }));
        // All 17 listed scripts carry the injected-script class.
        QCOMPARE(
            matches(markup, "<script [^>]*(class=\"data-app-mrvk-wq-injected-script\")").size(),
            17);
        QCOMPARE(linkHrefs(markup, "data-app-mrvk-wq-template-style"),
            QStringList { "mrvk-wq-style-template.css" });
        // The page stylesheet is not linked here; it is put inline in one style element instead.
        QVERIFY(linkHrefs(markup, CREATED).isEmpty());

        const QStringList styles = matches(markup, "(<style [^>]*>)");
        QCOMPARE(styles.size(), 1);
        QVERIFY(styles.first().contains("class=\"data-app-mrvk-wq-editing-style\""));
        const QString cssUrl
            = QUrl::fromLocalFile(book->getHtmlFolder() + "/mrvk-wq-style-Page-0.css").toString();
        // That single style element names the file URL of the page's stylesheet in its href.
        QVERIFY2(styles.first().contains("href=\"" + cssUrl + "\""), qPrintable(styles.first()));
        // Either the escaped or the raw form is accepted, as long as the rule is there.
        QVERIFY(markup.contains("div.fs &gt; a { color: red; }")
            || markup.contains("div.fs > a { color: red; }"));
        // Exactly one closing style tag: the one inside the stylesheet text did not end the
        // element.
        QCOMPARE(markup.count("</style>", Qt::CaseInsensitive), 1);
        // The page is XHTML: the text of its style element is escaped the XML way.
        QVERIFY(markup.contains("content: '<\\/style><p id=\"out\">'; }</style>")
            || markup.contains("content: '&lt;\\/style&gt;&lt;p id=\"out\"&gt;'; }</style>"));
        QVERIFY(markup.contains("id=\"reg-1-txt\""));
    }
};

STORIOLA_TEST(ComicPageLayoutTest)

#include "tst_comicpagelayout.moc"
