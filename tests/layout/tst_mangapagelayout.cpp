/*
 * A Qt Test suite that checks how a manga page turns one image into page markup and reads that
 * markup back. It covers the HTML structure, the img inline style for various display sizes,
 * percent-encoded sources, generator detection, failed and incomplete loads, edited markup, and
 * page naming. Each test builds a fresh book inside the shared temporary directory with mangaBook
 * and appends a page backed by a written image with pageWithImage. It then drives that page
 * through generateHTMLFromRegions, setEditedHTML, save, or a constructor that reads a file from
 * disk. LogCapture records logged errors so the tests can assert on exact messages.
 */
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/PageLoader.h"
#include "foundation/QFileUtils.h"
#include "layout/MangaPageLayout.h"
#include "model/BookFixture.h"
#include "model/MangaBook.h"
#include "model/MangaPage.h"
#include "model/ScaleImageThread.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Velbin;
using namespace BookFixture;

namespace {

// Upper bound in milliseconds for the post-test wait on background image scaling.
const int WAIT_MS = 60000;

// Returns the first element with the tag. If there is none, it returns a null element, so
// attribute lookups on it yield empty strings instead of failing.
QDomElement firstOf(const QDomDocument& document, const QString& tag)
{
    return document.elementsByTagName(tag).item(0).toElement();
}

// Builds a minimal page around one img. A null generator omits the meta tag entirely, while an
// empty but non-null string still writes a meta tag with empty content.
QString pageMarkup(const QString& source, const QString& generator)
{
    const QString meta = generator.isNull()
        ? QString()
        : QStringLiteral("<meta name=\"generator\" content=\"%1\"/>").arg(generator);
    return QStringLiteral("<!DOCTYPE html>\n<html><head>%1<title>t</title></head><body><div>"
                          "<img src=\"%2\"/></div></body></html>")
        .arg(meta, source);
}

} // namespace

class MangaPageTest : public QObject
{
    Q_OBJECT

private:
    // One temporary directory serves the whole test object. It holds the written source images and
    // each book's fresh folder.
    QTemporaryDir m_dir;

    QString source(const QString& name) { return m_dir.filePath("sources/" + name); }

    // The book's original canvas is 758x1024, and imageStyle's margins are measured against that
    // size.
    std::unique_ptr<MangaBook> mangaBook()
    {
        BookMetadata record = metadata(MANGA_BOOK);
        record.originalWidth = 758;
        record.originalHeight = 1024;
        auto book = std::make_unique<MangaBook>(record, freshFolder(m_dir));
        book->setBookMetadata(record);
        return book;
    }

    // Appends the page at index getPageCount(), so the first page added becomes the book's first
    // page. An empty size skips the image, leaving the page without one. Otherwise a plain image
    // is written under sources/ and handed to the page; the tests then find it under the book's
    // images folder.
    MangaPage* pageWithImage(
        MangaBook& book, const QSize& size, const QString& name = QStringLiteral("page.png"))
    {
        auto* page
            = qobject_cast<MangaPage*>(book.insertImagePage(MANGA_BOOK, book.getPageCount()));
        if (!size.isEmpty()) {
            writeImage(source(name), plainImage(size));
            page->updateImagePath(source(name), "p1-", QRect());
        }
        return page;
    }

private slots:
    void cleanup()
    {
        // Waits until no image scaling is running, so no test starts while an earlier one's
        // scaling is still in progress.
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

    // Checks the generated page: no stylesheet links or scripts, the generator stamp as the first
    // meta, and exactly two img attributes (src and style). The src points into scaled-images/
    // relative to the page.
    void markup()
    {
        auto book = mangaBook();
        MangaPage* page = pageWithImage(*book, QSize(700, 1024));
        const QString html = page->generateHTMLFromRegions();
        QVERIFY(html.startsWith("<!DOCTYPE html>\n<html>"));
        QDomDocument document;
        QVERIFY(document.setContent(html));
        QCOMPARE(document.elementsByTagName("link").count(), 0);
        QCOMPARE(document.elementsByTagName("script").count(), 0);
        const QDomElement generator = firstOf(document, "meta");
        QCOMPARE(generator.attribute("name"), QStringLiteral("generator"));
        QCOMPARE(generator.attribute("content"), BookMetadata::getCreatorWithVersion());
        QCOMPARE(firstOf(document, "title").text(), QStringLiteral("page"));
        const QDomElement image = firstOf(document, "img");
        QCOMPARE(image.parentNode().nodeName(), QStringLiteral("div"));
        QCOMPARE(image.parentNode().parentNode().nodeName(), QStringLiteral("body"));
        QCOMPARE(image.attributes().count(), 2);
        QCOMPARE(image.attribute("src"), QStringLiteral("scaled-images/page.png"));
    }

    // Margins are (canvas - display) / 2 on each axis against 758x1024. For 700 wide, (758-700)/2
    // = 29 per side. For 757 wide, (758-757)/2 = 0 by integer division, so that one pixel is
    // dropped rather than split. For 800x1030, the margins go negative: -21 and -3.
    void imageStyle_data()
    {
        QTest::addColumn<QSize>("display");
        QTest::addColumn<QString>("style");
        QTest::newRow("narrower") << QSize(700, 1024)
                                  << "width:700px;height:1024px;margin-left:29px;margin-top:0px;"
                                     "margin-right:29px;margin-bottom:0px;";
        QTest::newRow("one pixel narrower")
            << QSize(757, 1024)
            << "width:757px;height:1024px;margin-left:0px;margin-top:0px;"
               "margin-right:0px;margin-bottom:0px;";
        QTest::newRow("larger than the canvas")
            << QSize(800, 1030)
            << "width:800px;height:1030px;margin-left:-21px;margin-top:-3px;"
               "margin-right:-21px;margin-bottom:-3px;";
    }

    // The 700x1024 image starts with its own size as the display size. Overriding it then changes
    // only the style string.
    void imageStyle()
    {
        QFETCH(QSize, display);
        QFETCH(QString, style);
        auto book = mangaBook();
        MangaPage* page = pageWithImage(*book, QSize(700, 1024));
        QCOMPARE(page->getLayout()->getDisplayImageSize(), QSize(700, 1024));
        page->getLayout()->setDisplayImageSize(display);
        QDomDocument document;
        QVERIFY(document.setContent(page->generateHTMLFromRegions()));
        QCOMPARE(firstOf(document, "img").attribute("style"), style);
    }

    // The image path on disk keeps the raw space, while src encodes it as %20. Reading the markup
    // back must decode it to the same path and recover the 600x800 size; a non-null thumbnail
    // confirms the decoded path finds the file.
    void percentEncodedSourceRoundTrip()
    {
        auto book = mangaBook();
        MangaPage* page = pageWithImage(*book, QSize(600, 800), "p 1.jpg");
        const QString image = book->getImagesPath() + "/p 1.jpg";
        QCOMPARE(page->getImagePath(), image);
        const QString html = page->generateHTMLFromRegions();
        QDomDocument document;
        QVERIFY(document.setContent(html));
        QCOMPARE(
            firstOf(document, "img").attribute("src"), QStringLiteral("scaled-images/p%201.jpg"));

        // A second page object on the same HTML path, built outside the book's page list.
        // setEditedHTML is what parses the markup into it.
        MangaPage reread(page->getHTMLPath(), QString(), book.get());
        reread.setEditedHTML(html);
        QCOMPARE(reread.getImagePath(), image);
        QCOMPARE(reread.pageImageFolder(), book->getImagesPath());
        QVERIFY(reread.getLayout()->isParsed());
        QCOMPARE(reread.getLayout()->getImageSize(), QSize(600, 800));
        QCOMPARE(reread.getLayout()->getDisplayImageSize(), QSize(600, 800));
        QVERIFY(!madeThumbnail(&reread).isNull());
    }

    // While PageLoader is suspended, setEditedHTML logs one error and leaves the page unparsed
    // with an empty image path, so nothing is half read. Resuming and passing the same markup
    // again parses it fully.
    void failedLoadReadsNothing()
    {
        auto book = mangaBook();
        MangaPage* page = pageWithImage(*book, QSize(600, 800));
        const QString html = page->generateHTMLFromRegions();
        LogCapture log;
        MangaPage reread(page->getHTMLPath(), QString(), book.get());
        PageLoader::setLoadingSuspended(true);
        reread.setEditedHTML(html);
        PageLoader::setLoadingSuspended(false);
        QVERIFY(log.contains(
            "ERROR", "Manga page " + page->getHTMLPath() + " did not load; nothing was read"));
        QVERIFY(!reread.getLayout()->isParsed());
        QVERIFY(reread.getImagePath().isEmpty());
        reread.setEditedHTML(html);
        QVERIFY(reread.getLayout()->isParsed());
        QCOMPARE(reread.getImagePath(), page->getImagePath());
    }

    // The page file is written before construction, so the constructor itself parses it. The image
    // path still resolves into the images folder even though the file is missing, and the
    // generator stamp alone marks the page as ours.
    void missingImageLeavesThePageUnparsed()
    {
        auto book = mangaBook();
        const QString file = book->getHtmlFolder() + "/Page-1.html";
        QVERIFY(writeFile(file,
            pageMarkup("scaled-images/gone.png", BookMetadata::getCreatorWithVersion()).toUtf8()));
        LogCapture log;
        MangaPage page(file, QString(), book.get());
        QVERIFY(log.contains("ERROR", "Error loading the image for size detection"));
        QVERIFY(!page.getLayout()->isParsed());
        QCOMPARE(page.getImagePath(), book->getImagesPath() + "/gone.png");
        QVERIFY(page.createdByPanelora());
        // A thumbnail asked for tries again, once until the page changes.
        log.clear();
        QVERIFY(madeThumbnail(&page).isNull());
        QVERIFY(madeThumbnail(&page).isNull());
        QCOMPARE(log.count("ERROR", "Error loading the image for size detection"), 1);
        QCOMPARE(page.getName(), QString());
    }

    // The generator match is case-sensitive, so a lower-cased stamp counts as foreign, and a page
    // without a generator meta is not ours either.
    void generator_data()
    {
        QTest::addColumn<QString>("generator");
        QTest::addColumn<bool>("ours");
        QTest::newRow("stamp") << BookMetadata::getCreatorWithVersion() << true;
        QTest::newRow("lower case") << BookMetadata::getCreatorWithVersion().toLower() << false;
        QTest::newRow("missing") << QString() << false;
    }

    void generator()
    {
        QFETCH(QString, generator);
        QFETCH(bool, ours);
        auto book = mangaBook();
        MangaPage* page = pageWithImage(*book, QSize(600, 800));
        page->setEditedHTML(pageMarkup("scaled-images/page.png", generator));
        QCOMPARE(page->createdByPanelora(), ours);
    }

    // Getting the markup generates it in memory; save writes it with a UTF-8 byte order mark.
    // Edited markup comes back verbatim. Design HTML and a cleared stylesheet are empty strings
    // rather than null, so callers can tell "set to empty" apart from "never set".
    void editedMarkup()
    {
        auto book = mangaBook();
        MangaPage* page = pageWithImage(*book, QSize(600, 800));
        QVERIFY(!QFileInfo::exists(page->getHTMLPath()));
        const QString first = page->getEditedHTML();
        QCOMPARE(first, page->generateHTMLFromRegions());
        // Asking for the markup writes nothing; the page's save writes it.
        QVERIFY(!QFileInfo::exists(page->getHTMLPath()));
        QVERIFY(page->save());
        const QByteArray bytes = readFile(page->getHTMLPath());
        QVERIFY(bytes.startsWith("\xef\xbb\xbf"));
        QVERIFY(bytes.contains("scaled-images/page.png"));

        const QString edited = pageMarkup("scaled-images/page.png", "elsewhere");
        page->setEditedHTML(edited);
        QCOMPARE(page->getEditedHTML(), edited);
        QCOMPARE(page->getDesignHTML(), QString(""));
        QVERIFY(!page->getDesignHTML().isNull());
        page->setCreatedStyleSheet("img {}");
        page->setCreatedStyleSheet(QString(""));
        QVERIFY(!page->getCreatedStyleSheet().isNull());
        QVERIFY(page->getCreatedStyleSheet().isEmpty());
    }

    // An empty page file counts as no markup, so fresh markup is generated. The file stays empty
    // until save.
    void emptyPageFileIsMadeAfresh()
    {
        auto book = mangaBook();
        MangaPage* page = pageWithImage(*book, QSize(600, 800));
        QVERIFY(writeFile(page->getHTMLPath(), QByteArray()));
        QCOMPARE(page->getEditedHTML(), page->generateHTMLFromRegions());
        // Made afresh in memory; the page's save writes it.
        QVERIFY(readFile(page->getHTMLPath()).isEmpty());
        QVERIFY(page->save());
        QVERIFY(readFile(page->getHTMLPath()).contains("scaled-images/page.png"));
    }

    // A page added to the book is named Page-1. A page built directly on Page-7.html takes its
    // file name with the extension. With no HTML path, the name falls back to the image file name.
    void names()
    {
        auto book = mangaBook();
        MangaPage* titled = pageWithImage(*book, QSize(600, 800));
        QCOMPARE(titled->getName(), QStringLiteral("Page-1"));
        MangaPage untitled(book->getHtmlFolder() + "/Page-7.html", QString(), book.get());
        untitled.getLayout()->setImagePath(book->getImagesPath() + "/page.png");
        untitled.setEditedHTML(untitled.generateHTMLFromRegions());
        QCOMPARE(untitled.getName(), QStringLiteral("Page-7.html"));
        untitled.getLayout()->setHtmlPath(QString());
        QCOMPARE(untitled.getName(), QStringLiteral("page.png"));
    }
};

// Registers the test class with the project's test registry so the runner executes it.
STORIOLA_TEST(MangaPageTest)

#include "tst_mangapagelayout.moc"
