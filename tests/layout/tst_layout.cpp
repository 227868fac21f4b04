/*
 * Tests the page layout. One part covers how an image given to a page side is checked against the
 * book's size bounds, copied or converted into the book's images folder, and prepared on the
 * scaling worker. The other covers how a page's markup head links and writes its stylesheets.
 * LayoutImageTest drives updateImagePath with images written under a temporary sources folder and
 * waits for the worker. PageMarkupTest builds small head documents, wraps them in DomStyleLinks,
 * and checks which links stripCreatedStyleSheet, appendBookLevelLinkTag and addCreatedStyleSheet
 * keep, add or remove.
 */
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/FileTransaction.h"
#include "foundation/QFileUtils.h"
#include "layout/DomStyleLinks.h"
#include "layout/PageThumbnails.h"
#include "model/BookFixture.h"
#include "model/BookMetadata.h"
#include "model/ImageElement.h"
#include "model/ScaleImageThread.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace Velbin;
using namespace BookFixture;

namespace {

// Upper bound in milliseconds for each wait on the shared scaling worker.
const int WAIT_MS = 20000;

// The canvas defaults to 1200 by 1920; the size bounds in scalable_data are checked against this
// default.
std::unique_ptr<TestBook> makeBook(
    const QString& folder, BookType type, LayoutType layout, int width = 1200, int height = 1920)
{
    BookMetadata record = metadata(type);
    record.layoutType = layout;
    record.originalWidth = width;
    record.originalHeight = height;
    return std::make_unique<TestBook>(folder, record);
}

// True once every side the layout needs is prepared, false if WAIT_MS passes first.
bool waitUntilScaled(const Page* page)
{
    return QTest::qWaitFor([page] { return page->isScaled(); }, WAIT_MS);
}

// An unreadable file gives an invalid size, which then fails the comparison it is used in.
QSize sizeOf(const QString& path)
{
    return QImageReader(path).size();
}

// The page stylesheet linked and written as a save writes it: into a transaction of the book
// folder, committed.
bool addSaved(Velbin::Page& page, Velbin::StyleLinks& links, const QString& styleSheet)
{
    // && skips the commit when linking fails, so the transaction is dropped uncommitted.
    FileTransaction save(page.getBook()->getBookFolder());
    return page.addCreatedStyleSheet(links, styleSheet, &save) && save.commit();
}

} // namespace

class LayoutImageTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString source(const QString& name) { return m_dir.filePath("sources/" + name); }

private slots:
    void cleanup()
    {
        // The worker is shared by the process, so each test ends only after its jobs have finished
        // or WAIT_MS has passed.
        QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
    }

    void oneElementPerSide()
    {
        // Layout types 0 and 1 have one side each, type 2 has two.
        for (int type : { 0, 1, 2 }) {
            auto book = makeBook(freshFolder(m_dir), COMIC_BOOK, LayoutType(type));
            TestPage page("Page-1", book.get());
            QCOMPARE(page.getLayout()->sideCount(), type == 2 ? 2 : 1);
        }
        auto book = makeBook(freshFolder(m_dir), COMIC_BOOK, BOOKLAYOUT_SINGLEPAGE);
        TestPage page("Page-1", book.get());
        // Asking a single-page layout for its right side throws std::out_of_range, for reading and
        // writing alike.
        QVERIFY_EXCEPTION_THROWN(page.getLayout()->getImagePath(RIGHT_PAGE), std::out_of_range);
        QVERIFY_EXCEPTION_THROWN(
            page.getLayout()->updateImagePath(QString(), QString(), QRect(), RIGHT_PAGE),
            std::out_of_range);
    }

    void scalable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("expected");
        // Type 0 on the default canvas: an image is scaled when a side is over 1920, when both
        // sides are under 400, when a clip is given, or when forced as an excluded format; 399 by
        // 400 passes because one side reaches 400.
        QTest::newRow("too wide") << 0 << QSize(1921, 100) << QRect() << false << true;
        QTest::newRow("too tall") << 0 << QSize(100, 1921) << QRect() << false << true;
        QTest::newRow("fine") << 0 << QSize(400, 300) << QRect() << false << false;
        QTest::newRow("small") << 0 << QSize(399, 399) << QRect() << false << true;
        QTest::newRow("small but tall enough") << 0 << QSize(399, 400) << QRect() << false << false;
        QTest::newRow("clipped") << 0 << QSize(800, 800) << QRect(10, 10, 20, 20) << false << true;
        // A rectangle of negative size counts as no clip.
        QTest::newRow("null clip") << 0 << QSize(800, 800) << QRect(0, 0, -1, -1) << false << false;
        QTest::newRow("excluded format") << 0 << QSize(800, 800) << QRect() << true << true;
        // Type 2 scales 300 by 300 like type 0; type 1 keeps it as it is but still scales a
        // 2000-wide image.
        QTest::newRow("small manga") << 2 << QSize(300, 300) << QRect() << false << true;
        QTest::newRow("small children's") << 1 << QSize(300, 300) << QRect() << false << false;
        QTest::newRow("children's too wide") << 1 << QSize(2000, 100) << QRect() << false << true;
    }

    void scalable()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        QFETCH(QRect, clip);
        QFETCH(bool, force);
        QFETCH(bool, expected);
        auto book = makeBook(freshFolder(m_dir), BookType(type), BOOKLAYOUT_SINGLEPAGE);
        TestPage page("Page-1", book.get());
        QCOMPARE(page.getLayout()->isScalable(size, clip, force), expected);
    }

    void largeImageGetsAConvertedCopy()
    {
        auto book = makeBook(freshFolder(m_dir), COMIC_BOOK, BOOKLAYOUT_SINGLEPAGE);
        TestPage page("Page-1", book.get());
        QVERIFY(writeImage(source("b.png"), plainImage(QSize(2000, 1500))));
        // The prefix only goes on the converted copy: the image lands as p1-b.png, and no b.png is
        // made.
        page.updateImagePath(source("b.png"), "p1-", QRect());
        const QString expected = book->getImagesPath() + "/p1-b.png";
        QCOMPARE(page.getImagePath(), expected);
        QVERIFY(!QFileInfo::exists(book->getImagesPath() + "/b.png"));
        QVERIFY(page.getLayout()->needHTMLGeneration());
        // The image size keeps the source's 2000 by 1500, while the display size fits the 1200 px
        // canvas width: 1500 × 1200 / 2000 = 900.
        QCOMPARE(page.getLayout()->getImageSize(LEFT_PAGE), QSize(2000, 1500));
        QCOMPARE(page.getLayout()->getDisplayImageSize(LEFT_PAGE), QSize(1200, 900));
        QVERIFY(waitUntilScaled(&page));
        QCOMPARE(page.getLayout()->getScalingState(LEFT_PAGE), int(ImageElement::SCALED));
        // 2000 by 1500 brought to 1920 on its longer side, factor 0.96, gives 1920 by 1440; a
        // _thumb copy is written beside it.
        QCOMPARE(sizeOf(expected), QSize(1920, 1440));
        QVERIFY(QFileInfo::exists(book->getImagesPath() + "/p1-b_thumb.png"));
    }

    void imageInsideTheGuidelineIsCopied()
    {
        auto book = makeBook(freshFolder(m_dir), KIDS_BOOK, BOOKLAYOUT_SINGLEPAGE);
        TestPage page("Page-1", book.get());
        // 1200 by 1600 needs no scaling on type 1 bounds, so the file is copied byte for byte
        // under its own name, without the prefix.
        QVERIFY(writeImage(source("c.jpg"), plainImage(QSize(1200, 1600))));
        LogCapture log;
        page.updateImagePath(source("c.jpg"), "p1-", QRect());
        QCOMPARE(page.getImagePath(), book->getImagesPath() + "/c.jpg");
        QCOMPARE(readFile(page.getImagePath()), readFile(source("c.jpg")));
        // Its thumbnails are the worker's: nothing of the picture is decoded here.
        QVERIFY(waitUntilScaled(&page));
        QCOMPARE(page.getLayout()->getScalingState(LEFT_PAGE), int(ImageElement::SCALED));
        // The thumbnail is 750 by 1000, 0.625 of each side of the image.
        QCOMPARE(sizeOf(book->getImagesPath() + "/c_thumb.jpg"), QSize(750, 1000));
        QCOMPARE(page.getLayout()->getImageFileSize(LEFT_PAGE), QFileInfo(source("c.jpg")).size());
        QVERIFY(!log.contains("INFO", "Loading the image"));
    }

    void excludedFormatIsAlwaysConverted()
    {
        auto book = makeBook(freshFolder(m_dir), COMIC_BOOK, BOOKLAYOUT_SINGLEPAGE);
        TestPage page("Page-1", book.get());
        QVERIFY(writeImage(source("page.ppm"), plainImage(QSize(600, 800))));
        // PPM is converted even at an accepted size: the copy keeps the base name with a .jpg
        // suffix and stays 600 by 800.
        page.updateImagePath(source("page.ppm"), QString(), QRect());
        QCOMPARE(page.getImagePath(), book->getImagesPath() + "/page.jpg");
        QVERIFY(waitUntilScaled(&page));
        QCOMPARE(sizeOf(page.getImagePath()), QSize(600, 800));
    }

    void takenNamesAndRepeatedAdoptions()
    {
        auto book = makeBook(freshFolder(m_dir), KIDS_BOOK, BOOKLAYOUT_SINGLEPAGE);
        const QString folder = book->getImagesPath();
        // The folder already holds a blue x.png; the green source of the same name must not
        // overwrite it, so its copy becomes x-1.png.
        QVERIFY(writeImage(folder + "/x.png", plainImage(QSize(500, 500), Qt::blue)));
        QVERIFY(writeImage(source("x.png"), plainImage(QSize(500, 500), Qt::green)));
        TestPage first("Page-1", book.get());
        first.updateImagePath(source("x.png"), QString(), QRect());
        QCOMPARE(first.getImagePath(), folder + "/x-1.png");
        QCOMPARE(readFile(folder + "/x-1.png"), readFile(source("x.png")));
        TestPage again("Page-2", book.get());
        // Adopting the same source again reuses x-1.png instead of making x-2.png.
        again.updateImagePath(source("x.png"), QString(), QRect());
        QCOMPARE(again.getImagePath(), folder + "/x-1.png");
        TestPage fromBook("Page-3", book.get());
        // A file already in the images folder is used where it lies.
        fromBook.updateImagePath(folder + "/x.png", QString(), QRect());
        QCOMPARE(fromBook.getImagePath(), folder + "/x.png");
        for (TestPage* page : { &first, &again, &fromBook })
            QVERIFY(waitUntilScaled(page));
        // Only four files, two images with one thumbnail each, so no image was copied twice.
        QCOMPARE(QDir(folder).entryList({ "x*.png" }, QDir::Files),
            (QStringList { "x-1.png", "x-1_thumb.png", "x.png", "x_thumb.png" }));
    }

    void missingSourceLeavesTheSideAlone()
    {
        auto book = makeBook(freshFolder(m_dir), KIDS_BOOK, BOOKLAYOUT_SINGLEPAGE);
        TestPage page("Page-1", book.get());
        QVERIFY(writeImage(source("kept.png"), plainImage(QSize(500, 500))));
        page.updateImagePath(source("kept.png"), QString(), QRect());
        // Cleared so the test can see that the failed update asks for no new generation.
        page.getLayout()->setNeedHTMLGeneration(false);
        QSignalSpy console(&page, &Page::emitConsoleMessage);
        LogCapture log;
        // The source is missing: the side keeps its previous image and size, an error is logged,
        // and exactly one console message names the missing file.
        page.updateImagePath(source("absent.png"), QString(), QRect());
        QCOMPARE(page.getImagePath(), book->getImagesPath() + "/kept.png");
        QCOMPARE(page.getLayout()->getImageSize(LEFT_PAGE), QSize(500, 500));
        QVERIFY(!page.getLayout()->needHTMLGeneration());
        QVERIFY(log.contains("ERROR", "Image file given for scaling does not exist"));
        QCOMPARE(console.count(), 1);
        QCOMPARE(
            console.at(0).at(0).toString(), "Image file does not exist " + source("absent.png"));
    }

    void undecodableSourceIsReported()
    {
        auto book = makeBook(freshFolder(m_dir), COMIC_BOOK, BOOKLAYOUT_SINGLEPAGE);
        TestPage page("Page-1", book.get());
        QVERIFY(writeFile(source("bad.png"), "not an image"));
        QSignalSpy corrupted(&page, &Page::imageCorrupted);
        // Text in a .png file: the state is SCALE_FAILED as soon as the call returns,
        // imageCorrupted fires once with the source path, and no generation is requested.
        page.updateImagePath(source("bad.png"), QString(), QRect());
        QCOMPARE(page.getLayout()->getScalingState(LEFT_PAGE), int(ImageElement::SCALE_FAILED));
        QCOMPARE(corrupted.count(), 1);
        QCOMPARE(corrupted.at(0).at(0).toString(), source("bad.png"));
        QVERIFY(!page.getLayout()->needHTMLGeneration());
    }

    void damagedSourceIsReported_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("copied");
        // 600 by 800 fits the type 0 bounds and is copied as it is; 2400 by 1600 is over 1920 wide
        // and is converted.
        QTest::newRow("copied as it is") << "cut.jpg" << QSize(600, 800) << true;
        QTest::newRow("converted") << "cut-big.jpg" << QSize(2400, 1600) << false;
    }

    // A JPEG cut in half decodes to a partly grey picture: it is refused like an unreadable one.
    void damagedSourceIsReported()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(bool, copied);
        auto book = makeBook(freshFolder(m_dir), COMIC_BOOK, BOOKLAYOUT_SINGLEPAGE);
        TestPage page("Page-1", book.get());
        QVERIFY(writeImage(source(name), plainImage(size)));
        const QByteArray whole = readFile(source(name));
        // Only the first half of the bytes is kept, so the picture data ends early.
        QVERIFY(writeFile(source(name), whole.left(whole.size() / 2)));
        QSignalSpy corrupted(&page, &Page::imageCorrupted);
        LogCapture log;
        page.updateImagePath(source(name), QString(), QRect());
        QCOMPARE(page.getLayout()->getScalingState(LEFT_PAGE), int(ImageElement::SCALE_FAILED));
        QCOMPARE(corrupted.count(), 1);
        QVERIFY(log.contains("ERROR", "Image " + source(name) + " is cut short or damaged"));
        // No empty copy is left behind for the converted one.
        QCOMPARE(QFileInfo::exists(page.getImagePath()), copied);
    }

    void emptyPathEmptiesTheSide()
    {
        auto book = makeBook(freshFolder(m_dir), KIDS_BOOK, BOOKLAYOUT_SINGLEPAGE);
        TestPage page("Page-1", book.get());
        QVERIFY(writeImage(source("e.png"), plainImage(QSize(500, 500))));
        page.updateImagePath(source("e.png"), QString(), QRect());
        QVERIFY(!page.isEmpty());
        // An empty path clears the side: the sizes become invalid (-1, -1), the file size 0, and
        // generation is requested.
        page.updateImagePath(QString(), QString(), QRect());
        QVERIFY(page.isEmpty());
        QCOMPARE(page.getLayout()->getImageSize(LEFT_PAGE), QSize(-1, -1));
        QCOMPARE(page.getLayout()->getDisplayImageSize(LEFT_PAGE), QSize(-1, -1));
        QCOMPARE(page.getLayout()->getImageFileSize(LEFT_PAGE), qint64(0));
        QVERIFY(page.getLayout()->needHTMLGeneration());
    }

    void spreadSidesUseHalfTheWidth()
    {
        // On a 2400 by 1920 spread each side gets half the width, 1200, so a 1500 by 1500 image is
        // shown at 1200 by 1200.
        auto book
            = makeBook(freshFolder(m_dir), KIDS_BOOK, BOOKLAYOUT_DOUBLEPAGESPREAD, 2400, 1920);
        TestPage page("Page-1", book.get());
        QVERIFY(writeImage(source("s.png"), plainImage(QSize(1500, 1500))));
        page.getLayout()->updateImagePath(source("s.png"), QString(), QRect(), RIGHT_PAGE);
        QCOMPARE(page.getLayout()->getDisplayImageSize(RIGHT_PAGE), QSize(1200, 1200));
        QVERIFY(page.getLayout()->isEmpty() == false);
        // Without a side argument the left side is read, and it stays empty.
        QVERIFY(page.getImagePath().isEmpty());
    }

    void pageInASpreadWaitsForBothSides()
    {
        auto book
            = makeBook(freshFolder(m_dir), KIDS_BOOK, BOOKLAYOUT_DOUBLEPAGESPREAD, 2400, 1920);
        TestPage page("Page-1", book.get());
        Layout* layout = page.getLayout();
        // Paths and states are set directly, with no worker involved, so each side's state is
        // exactly what the test chose.
        layout->setImagePath(book->getImagesPath() + "/l.png", LEFT_PAGE);
        layout->setImagePath(book->getImagesPath() + "/r.png", RIGHT_PAGE);
        layout->setScalingState(ImageElement::SCALED, LEFT_PAGE);
        layout->setScalingState(ImageElement::SCALING, RIGHT_PAGE);
        // One side still scaling is enough for a spread page to count as not scaled.
        QVERIFY(!page.isScaled());
        BookMetadata single = book->getBookMetadata();
        single.layoutType = BOOKLAYOUT_SINGLEPAGE;
        // Switched to a single page, only the left side counts: its SCALED state makes the page
        // scaled, though the right side is still scaling.
        book->setBookMetadata(single);
        QVERIFY(page.isScaled());
        layout->setScalingState(ImageElement::SCALE_NOT_STARTED, LEFT_PAGE);
        QVERIFY(!page.isScaled());
    }

    void thumbnailOnDemand()
    {
        auto book = makeBook(freshFolder(m_dir), KIDS_BOOK, BOOKLAYOUT_SINGLEPAGE);
        TestPage page("Page-1", book.get());
        // No image gives no thumbnail, only a null pixmap.
        QVERIFY(madeThumbnail(&page).isNull());
        QVERIFY(writeImage(source("t.png"), plainImage(QSize(800, 400))));
        page.updateImagePath(source("t.png"), QString(), QRect());
        const QPixmap thumbnail = madeThumbnail(&page);
        // 800 by 400 gives 200 by 100, a quarter of each side.
        QCOMPARE(thumbnail.size(), QSize(200, 100));
        // Kept until the page changes.
        QCOMPARE(book->pageThumbnails().thumbnail(&page).cacheKey(), thumbnail.cacheKey());
        QVERIFY(book->pageThumbnails().isUpToDate(&page));
    }

    void preparationInPlaceStaysInTheBook()
    {
        auto book = makeBook(freshFolder(m_dir), COMIC_BOOK, BOOKLAYOUT_SINGLEPAGE);
        TestPage page("Page-1", book.get());
        // Lies directly in the temporary folder, outside the book folder.
        const QString outside = m_dir.filePath("outside-image.png");
        QVERIFY(writeImage(outside, plainImage(QSize(2400, 1000))));
        const QByteArray before = readFile(outside);
        page.getLayout()->setImagePath(outside);
        // The outside file is prepared without being changed: its bytes stay the same and no
        // thumbnail is written beside it, though 2400 px is over the bound.
        page.getLayout()->startScaling(LEFT_PAGE);
        QVERIFY(waitUntilScaled(&page));
        QCOMPARE(readFile(outside), before);
        QVERIFY(!QFileInfo::exists(m_dir.filePath("outside-image_thumb.png")));
    }
};

class PageMarkupTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The head text goes in unescaped; setContent's result is not checked, so malformed head text
    // yields an empty document.
    static QDomDocument document(const QString& head)
    {
        QDomDocument page;
        page.setContent(QStringLiteral("<html><head>%1</head><body/></html>").arg(head));
        return page;
    }

    // The kind of link is the value of the created-style attribute, not the attribute name;
    // arg(href, value) fills %1 with href and %2 with value.
    static QString link(const QString& value, const QString& href)
    {
        return QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\" "
                              "data-app-mrvk-wq-created-style=\"%2\"/>")
            .arg(href, value);
    }

    // The values of the created-style attribute of the head's links, in order.
    static QStringList headLinks(const QDomDocument& page)
    {
        QStringList values;
        const QDomNodeList links = page.elementsByTagName("link");
        for (int i = 0; i < links.count(); ++i) {
            const QDomElement element = links.item(i).toElement();
            // Each entry reads kind=href, for example data-app-mrvk-wq-font-style=f.css.
            values << element.attribute(Layout::CREATED_ATTRIBUTE) + "="
                    + element.attribute("href");
        }
        return values;
    }

private slots:
    void cssPath_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("cssFolder");
        QTest::addColumn<QString>("expected");
        // Page-2's markup lies in the html folder, and hints are relative to it. A hint into an
        // existing folder inside the book moves the page stylesheet there. An empty or blank hint,
        // a missing folder, or a folder outside the book gives the default name beside the page.
        QTest::newRow("no hint") << "" << true << "mrvk-wq-style-Page-2.css";
        QTest::newRow("blank hint") << "  " << true << "mrvk-wq-style-Page-2.css";
        QTest::newRow("hinted folder")
            << "../css/x.css" << true << "../css/mrvk-wq-style-Page-2.css";
        QTest::newRow("hinted folder missing")
            << "../css/x.css" << false << "mrvk-wq-style-Page-2.css";
        // "../x.css" points at the book folder itself, which exists, so the stylesheet goes there
        // even without a css folder.
        QTest::newRow("book folder") << "../x.css" << false << "../mrvk-wq-style-Page-2.css";
        QTest::newRow("outside the book") << "../../x.css" << true << "mrvk-wq-style-Page-2.css";
    }

    void cssPath()
    {
        QFETCH(QString, hint);
        QFETCH(bool, cssFolder);
        QFETCH(QString, expected);
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        if (cssFolder)
            QDir().mkpath(folder + "/css");
        TestPage page("Page-2", &book);
        QCOMPARE(page.getHTMLPath(), folder + "/html/Page-2.html");
        QCOMPARE(page.generateCSSPath(hint), expected);
    }

    void savedLinksAreReadBack()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        QVERIFY(writeFile(folder + "/html/second.css", "p { color: red; }"));
        TestPage page("Page-1", &book);
        // Two page links, first.css and second.css, of which only second.css exists on disk.
        QDomDocument saved = document(link("data-app-mrvk-wq-created-style", "first.css")
            + link("data-app-mrvk-wq-template-style", "../styles/t.css")
            + link("data-app-mrvk-wq-created-style", "second.css")
            + link("data-app-mrvk-wq-font-style", "f.css"));
        DomStyleLinks links(saved.documentElement());
        page.getLayout()->stripCreatedStyleSheet(links);
        // second.css is taken, and its text becomes the held stylesheet.
        QCOMPARE(page.getLayout()->pageCSSPath(), QStringLiteral("second.css"));
        QCOMPARE(page.getCreatedStyleSheet(), QStringLiteral("p { color: red; }"));
        // Template and font links set the book's paths, resolved from the html folder:
        // ../styles/t.css becomes folder/styles/t.css.
        QCOMPARE(book.getTemplateCSSPath(), folder + "/styles/t.css");
        QCOMPARE(book.getFontCSSPath(), folder + "/html/f.css");
        // Both page links are removed from the head; the template and font links stay, in their
        // order.
        QCOMPARE(headLinks(saved),
            (QStringList { "data-app-mrvk-wq-template-style=../styles/t.css",
                "data-app-mrvk-wq-font-style=f.css" }));
    }

    void heldStyleSheetIsKept()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        QVERIFY(writeFile(folder + "/html/page.css", "from the file"));
        TestPage page("Page-1", &book);
        // The held text wins over the file: only the link's path is taken, the file's text is not,
        // and the link is removed.
        page.setCreatedStyleSheet("held");
        QDomDocument saved = document(link("data-app-mrvk-wq-created-style", "page.css"));
        DomStyleLinks links(saved.documentElement());
        LogCapture log;
        page.stripCreatedStyleSheet(links);
        QCOMPARE(page.getCreatedStyleSheet(), QStringLiteral("held"));
        QCOMPARE(page.getLayout()->pageCSSPath(), QStringLiteral("page.css"));
        QVERIFY(
            log.contains("INFO", "Storiola created stylesheet not found and already stripped."));
        QVERIFY(headLinks(saved).isEmpty());
    }

    void pageWithoutProgramLinks()
    {
        TestBook book(freshFolder(m_dir), metadata());
        const QString templatePath = book.getTemplateCSSPath();
        TestPage page("Page-1", &book);
        QDomDocument saved = document(link("data-app-mrvk-wq-template-style", "../t.css"));
        DomStyleLinks links(saved.documentElement());
        LogCapture log;
        // Without a page link an info message is logged, the book's template path is left as it
        // was although a template link is present, and the head keeps its one link.
        page.getLayout()->stripCreatedStyleSheet(links);
        QVERIFY(log.contains("INFO", "Storiola created stylesheet not found"));
        QCOMPARE(book.getTemplateCSSPath(), templatePath);
        QCOMPARE(headLinks(saved).size(), 1);
    }

    void foreignLinksAreLeftAlone()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        const QString templatePath = book.getTemplateCSSPath();
        QVERIFY(writeFile(m_dir.filePath("secret.css"), "secret"));
        TestPage page("Page-1", &book);
        // Both links point two levels up, out of the book, at a file that exists.
        QDomDocument saved = document(link("data-app-mrvk-wq-created-style", "../../secret.css")
            + link("data-app-mrvk-wq-template-style", "../../secret.css"));
        DomStyleLinks links(saved.documentElement());
        page.getLayout()->stripCreatedStyleSheet(links);
        // Links outside the book are ignored: no page path, no held text, and the template path
        // unchanged.
        QVERIFY(page.getLayout()->pageCSSPath().isEmpty());
        QVERIFY(page.getCreatedStyleSheet().isNull());
        QCOMPARE(book.getTemplateCSSPath(), templatePath);

        // Even a page path set to the outside file is replaced on save by the default name in the
        // html folder, and the outside file keeps its text.
        page.getLayout()->setPageCSSPath("../../secret.css");
        page.setCreatedStyleSheet("mine");
        QVERIFY(addSaved(page, links, "mine"));
        QCOMPARE(page.getLayout()->pageCSSPath(), QStringLiteral("mrvk-wq-style-Page-1.css"));
        QCOMPARE(readFile(m_dir.filePath("secret.css")), QByteArray("secret"));
        QCOMPARE(readFile(folder + "/html/mrvk-wq-style-Page-1.css"), QByteArray("mine"));
    }

    void bookStyleSheetsAreLinkedOnce()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        TestPage page("Page-1", &book);
        QDomDocument saved = document(link("data-app-mrvk-wq-font-style", "old.css"));
        DomStyleLinks links(saved.documentElement());
        // While the template is unwritten and no font file exists, appending adds nothing and
        // leaves the old font link.
        page.appendBookLevelLinkTag(links);
        QCOMPARE(headLinks(saved), QStringList { "data-app-mrvk-wq-font-style=old.css" });
        book.writeTemplateStyleSheet();
        QVERIFY(writeFile(book.getFontCSSPath(), "@charset UTF-8;\n"));
        // Called twice: the old font link is replaced by the current one, and the template link is
        // added only once.
        page.appendBookLevelLinkTag(links);
        page.appendBookLevelLinkTag(links);
        QCOMPARE(headLinks(saved),
            (QStringList { "data-app-mrvk-wq-font-style=mrvk-wq-style-fonts.css",
                "data-app-mrvk-wq-template-style=mrvk-wq-style-template.css" }));
    }

    void pageStyleSheetIsWrittenAndLinked()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        QDir().mkpath(folder + "/css");
        TestPage page("Page-3", &book);
        // A template link and a stale page link are already in the head.
        QDomDocument saved = document(link("data-app-mrvk-wq-template-style", "../css/t.css")
            + link("data-app-mrvk-wq-created-style", "stale.css"));
        DomStyleLinks links(saved.documentElement());
        // Without a save the stylesheet is linked and nothing is written.
        QVERIFY(page.addCreatedStyleSheet(links, "div.fs { width: 600px; }"));
        QVERIFY(!QFileInfo::exists(folder + "/css/mrvk-wq-style-Page-3.css"));
        // The page stylesheet is written into the css folder and its link replaces the stale one.
        QVERIFY(addSaved(page, links, "div.fs { width: 600px; }"));
        QCOMPARE(
            page.getLayout()->pageCSSPath(), QStringLiteral("../css/mrvk-wq-style-Page-3.css"));
        QCOMPARE(readFile(folder + "/css/mrvk-wq-style-Page-3.css"),
            QByteArray("div.fs { width: 600px; }"));
        QCOMPARE(headLinks(saved),
            (QStringList { "data-app-mrvk-wq-template-style=../css/t.css",
                "data-app-mrvk-wq-created-style=../css/mrvk-wq-style-Page-3.css" }));

        LogCapture log;
        // An empty stylesheet logs a warning and removes the file the earlier save wrote, while
        // the head keeps its two links.
        QVERIFY(addSaved(page, links, QString()));
        QVERIFY(log.contains("WARN", "No Storiola created styles available for this page"));
        QVERIFY(!QFileInfo::exists(folder + "/css/mrvk-wq-style-Page-3.css"));
        QCOMPARE(headLinks(saved).size(), 2);
    }

    void pageStyleSheetKeepsItsTextOverSaves()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        // Non-ASCII text checks the encoding: each cycle writes it as UTF-8 and reads it back
        // unchanged, so saving read-back text gives the same bytes again.
        const QString text = QStringLiteral("p::after { content: \"Ñandú Café\"; }");
        QString held = text;
        for (int cycle = 0; cycle < 2; ++cycle) {
            TestPage page("Page-4", &book);
            QDomDocument saved = document(QString());
            DomStyleLinks links(saved.documentElement());
            QVERIFY(addSaved(page, links, held));
            QCOMPARE(readFile(folder + "/html/mrvk-wq-style-Page-4.css"), text.toUtf8());
            TestPage reread("Page-4", &book);
            reread.getLayout()->stripCreatedStyleSheet(links);
            held = reread.getCreatedStyleSheet();
            QCOMPARE(held, text);
        }
    }

    void freshHead()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        TestPage page("Page-1", &book);
        // The title is the image name up to its first dot: cat.photo.png gives cat.
        page.getLayout()->setImagePath(book.getImagesPath() + "/cat.photo.png");
        page.getLayout()->setPageCSSPath("mrvk-wq-style-Page-1.css");
        QDomDocument generated;
        // Without an embedded font there is no font stylesheet, and no link to it.
        QVERIFY(generated.setContent(page.generateHTMLFromRegions()));
        QCOMPARE(headLinks(generated),
            (QStringList { "data-app-mrvk-wq-template-style=mrvk-wq-style-template.css",
                "data-app-mrvk-wq-created-style=mrvk-wq-style-Page-1.css" }));
        // Once the font stylesheet file exists, its link comes between the template link and the
        // page link.
        QVERIFY(writeFile(book.getFontCSSPath(), "@charset \"UTF-8\";\n"));
        QVERIFY(generated.setContent(page.generateHTMLFromRegions()));
        QCOMPARE(headLinks(generated),
            (QStringList { "data-app-mrvk-wq-template-style=mrvk-wq-style-template.css",
                "data-app-mrvk-wq-font-style=mrvk-wq-style-fonts.css",
                "data-app-mrvk-wq-created-style=mrvk-wq-style-Page-1.css" }));
        // The first meta element is the generator stamp with the program's name and version.
        const QDomElement meta = generated.elementsByTagName("meta").item(0).toElement();
        QCOMPARE(meta.attribute("name"), QStringLiteral("generator"));
        QCOMPARE(meta.attribute("content"), BookMetadata::getCreatorWithVersion());
        QCOMPARE(
            generated.elementsByTagName("title").item(0).toElement().text(), QStringLiteral("cat"));
        QVERIFY(page.generateHTMLFromRegions().contains("<title>cat</title>"));
    }

    void toolFamily_data()
    {
        QTest::addColumn<QString>("generator");
        QTest::addColumn<bool>("ours");
        // Only the exact stamp counts; the comparison is case sensitive, and a missing or
        // different generator is foreign.
        QTest::newRow("stamp") << BookMetadata::getCreatorWithVersion() << true;
        QTest::newRow("lower case") << BookMetadata::getCreatorWithVersion().toLower() << false;
        QTest::newRow("missing") << QString() << false;
        QTest::newRow("other tool") << "Other 2.0" << false;
    }

    void toolFamily()
    {
        QFETCH(QString, generator);
        QFETCH(bool, ours);
        TestBook book(freshFolder(m_dir), metadata());
        TestPage page("Page-1", &book);
        // Starts from the opposite value, so the check shows recordGenerator sets the flag both
        // ways.
        page.setCreatedByPanelora(!ours);
        LogCapture log;
        page.getLayout()->recordGenerator(generator);
        QCOMPARE(page.createdByPanelora(), ours);
        QVERIFY(log.contains(
            "INFO", ours ? "Page generated by Storiola" : "Non Storiola generated page"));
    }

    void savedPageCarriesAByteOrderMark()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        TestPage page("Page-1", &book);
        page.markAsDirty();
        QVERIFY(page.save());
        QVERIFY(!page.isDirty());
        const QByteArray bytes = readFile(page.getHTMLPath());
        // The file begins with the UTF-8 byte order mark, then the XML declaration and the XHTML
        // 1.1 doctype.
        QVERIFY(bytes.startsWith("\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\""));
        // Well-formed XHTML, though the page's markup came without namespace.
        QDomDocument document;
        QVERIFY(document.setContent(bytes, true));
        QCOMPARE(document.documentElement().namespaceURI(),
            QStringLiteral("http://www.w3.org/1999/xhtml"));
    }

    void failedPageWriteKeepsThePageDirty()
    {
        const QString folder = freshFolder(m_dir);
        TestBook book(folder, metadata());
        // A file named blocked sits where the page's folder would be, so the page file cannot be
        // written.
        QVERIFY(writeFile(folder + "/html/blocked", "a file, not a folder"));
        TestPage page("Page-1", &book, folder + "/html/blocked/Page-1.html");
        page.markAsDirty();
        QSignalSpy console(&page, &Page::emitConsoleMessage);
        // The failed save returns false, keeps the page dirty, and sends exactly one console
        // message.
        QVERIFY(!page.save());
        QVERIFY(page.isDirty());
        QCOMPARE(console.count(), 1);
    }

    void destroyedPageHearsNothingMore()
    {
        TestBook book(freshFolder(m_dir), metadata());
        auto* page = new TestPage("Page-1", &book);
        // QPointer turns null once the layout is destroyed, which shows that deleting the page
        // deletes its layout.
        QPointer<Layout> layout = page->getLayout();
        QSignalSpy console(page, &Page::emitConsoleMessage);
        // A message emitted by the layout reaches the page's own signal.
        emit layout->emitConsoleMessage("before");
        QCOMPARE(console.count(), 1);
        delete page;
        QVERIFY(layout.isNull());
    }
};

STORIOLA_TEST(LayoutImageTest)
STORIOLA_TEST(PageMarkupTest)

#include "tst_layout.moc"
