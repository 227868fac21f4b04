/*
 * Drives the manga design view and its HTML templates inside web views and checks what they show,
 * reading results back with JavaScript. MangaDesignViewTest builds a small book in a fresh
 * temporary directory for each test and hands one page to a MangaDesignView. It then waits for the
 * view's loadFinished and for the template's frame element to report "loaded" in its
 * data-pageLoadStatus attribute. MangaScriptsTest bypasses the view: it writes bare HTML pages,
 * registers its temporary directory as the book folder, loads a template into its own WQQWebView
 * and calls the template's functions directly. Both set the view orientation through
 * MangaViewUtils::setViewOrientationHooks, a static call that returns the hooks it replaces, so
 * each test puts the previous ones back.
 */
#include "DesignFixture.h"
#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/MangaDesignView.h"
#include "designview/MangaViewUtils.h"
#include "designview/ToolBarPlugin.h"
#include "foundation/EngineMarkup.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebView.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "panels/ImageManagerDock.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebFrame>

#include <memory>

using namespace Velbin;

namespace {

// Upper limit in milliseconds for every wait in this file, whether on a load signal or on a polled
// frame status.
const int WAIT_MS = 15000;

// Sets the main window's view orientation for the life of the object.
class ViewOrientation
{
public:
    // The getter hook always returns the given orientation and the second hook is null; the hooks
    // this replaces are kept so the destructor can reinstall them.
    explicit ViewOrientation(BookOrientation orientation)
        : m_previous(MangaViewUtils::setViewOrientationHooks(
            { [orientation] { return orientation; }, nullptr }))
    { }
    // Runs on scope exit, including when a QVERIFY returns early, so one test's or row's
    // orientation never carries into the next.
    ~ViewOrientation() { MangaViewUtils::setViewOrientationHooks(m_previous); }

private:
    MangaViewUtils::ViewOrientationHooks m_previous;
};

QVariant evaluate(QWebView* view, const QString& script)
{
    return view->page()->mainFrame()->evaluateJavaScript(script);
}

// Reads one attribute of the template's frame element whose id is frameTezzik-N; these tests
// number frames from 1.
QString frameAttribute(QWebView* view, int frame, const QString& name)
{
    return evaluate(view,
        QStringLiteral("document.getElementById('frameTezzik-%1').getAttribute('%2')")
            .arg(frame)
            .arg(name))
        .toString();
}

// Polls the frame's attribute, not a signal, so it succeeds only once the template itself marks
// the frame as loaded; it returns false after WAIT_MS.
bool waitForLoadedFrame(QWebView* view, int frame)
{
    return SignalWaiter::waitUntil(
        [&] {
            return frameAttribute(view, frame, QStringLiteral("data-pageLoadStatus")) == "loaded";
        },
        WAIT_MS);
}

// Builds a fully percent-encoded file URL, the form the tests compare with the template's
// firstPagePath and secondPagePath globals.
QString fileUrl(const QString& path)
{
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded(QUrl::FullyEncoded));
}

} // namespace

class MangaDesignViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a new, empty directory; resetting the pointer deletes the previous one.
    void init() { m_dir.reset(new QTemporaryDir()); }

    // Each row gives the book orientation, the forced view orientation, the index handed to the
    // view, the page indices the template should receive, and the expected deviceW and deviceH.
    // Example: a free book in a landscape view given page 1 shows pages 0 and 1, because pages 0
    // and 1 are marked as a left and right spread; page 2 has no spread mark and shows alone.
    void pagesShown_data()
    {
        QTest::addColumn<int>("bookOrientation");
        QTest::addColumn<int>("viewOrientation");
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<QList<int>>("pages");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Pages 0 and 1 form a spread (left, right); page 2 stands alone.
        QTest::newRow("free book, landscape view, right half")
            << int(ORIENTATION_NONE) << int(ORIENTATION_LANDSCAPE) << 1 << QList<int> { 0, 1 }
            << 1024 << 758;
        QTest::newRow("free book, landscape view, first page pairs with the next")
            << int(ORIENTATION_NONE) << int(ORIENTATION_LANDSCAPE) << 0 << QList<int> { 0, 1 }
            << 1024 << 758;
        QTest::newRow("free book, landscape view, lone page")
            << int(ORIENTATION_NONE) << int(ORIENTATION_LANDSCAPE) << 2 << QList<int> { 2 } << 1024
            << 758;
        // In a portrait view a free book shows only the given page, and the expected width and
        // height swap to 758 by 1024.
        QTest::newRow("free book, portrait view")
            << int(ORIENTATION_NONE) << int(ORIENTATION_PORTRAIT) << 1 << QList<int> { 1 } << 758
            << 1024;
        // A landscape book keeps one page at 1024 by 758 in either view orientation, so its spread
        // marks do not pair pages.
        QTest::newRow("landscape book, portrait view")
            << int(ORIENTATION_LANDSCAPE) << int(ORIENTATION_PORTRAIT) << 1 << QList<int> { 1 }
            << 1024 << 758;
        QTest::newRow("landscape book, landscape view")
            << int(ORIENTATION_LANDSCAPE) << int(ORIENTATION_LANDSCAPE) << 1 << QList<int> { 1 }
            << 1024 << 758;
    }
    void pagesShown()
    {
        QFETCH(int, bookOrientation);
        QFETCH(int, viewOrientation);
        QFETCH(int, shownIndex);
        QFETCH(QList<int>, pages);
        QFETCH(int, width);
        QFETCH(int, height);
        // Declared before the view, so the orientation is in place when the view is built and is
        // destroyed only after the view.
        ViewOrientation orientation { BookOrientation(viewOrientation) };
        BookMetadata record = BookFixture::metadata(MANGA_BOOK);
        record.orientation = BookOrientation(bookOrientation);
        // Left-to-right writing keeps page 0 as firstPagePath and page 1 as secondPagePath in the
        // spread rows.
        record.writingMode = WRITINGMODE_HORIZONTAL_LR;
        BookFixture::TestBook book(m_dir->path() + QStringLiteral("/manga"), record);
        QList<Page*> all;
        for (const char* name : { "m1", "m2", "m3" }) {
            all << new DesignPage(QString::fromLatin1(name), &book,
                DesignFixture::pageMarkup(QStringLiteral("<p>page</p>")));
            book.appendPage(all.last());
        }
        all[0]->pageProperties = PAGE_SPREAD_LEFT;
        all[1]->pageProperties = PAGE_SPREAD_RIGHT;
        // The page files are removed so the final check can show that displaying the pages writes
        // none of them back.
        for (Page* page : all)
            QFile::remove(page->getHTMLPath());

        MangaDesignView view;
        view.resize(1300, 1000);
        // The waiter is connected before setPageAndUpdateView so a loadFinished emitted during
        // that call is not missed.
        SignalWaiter loaded(view.webView(), &QWebView::loadFinished);
        QVERIFY(view.setPageAndUpdateView(all[shownIndex]));
        QVERIFY(loaded.wait(WAIT_MS));
        QWebView* web = view.webView();
        QVERIFY(waitForLoadedFrame(web, 1));

        QCOMPARE(evaluate(web, "deviceW").toInt(), width);
        QCOMPARE(evaluate(web, "deviceH").toInt(), height);
        // For a single-page row the first and last entries of pages are the same index, so both
        // path globals must name that one file.
        QCOMPARE(evaluate(web, "totalPageCount").toInt(), pages.size());
        QCOMPARE(
            evaluate(web, "firstPagePath").toString(), fileUrl(all[pages.first()]->getHTMLPath()));
        QCOMPARE(
            evaluate(web, "secondPagePath").toString(), fileUrl(all[pages.last()]->getHTMLPath()));
        // The pages are shown as they are held: showing writes no page file.
        for (Page* page : all)
            QVERIFY(!QFile::exists(page->getHTMLPath()));
    }

    // The book folder's name holds an apostrophe, double quotes, a hash and a literal "%20", all
    // characters that a script string or URL must escape.
    void aPathWithQuoteAndHashLoads()
    {
        ViewOrientation orientation { ORIENTATION_PORTRAIT };
        BookFixture::TestBook book(
            m_dir->path() + QStringLiteral("/it's \"#1\" %20"), BookFixture::metadata(MANGA_BOOK));
        auto* page = new DesignPage(QStringLiteral("m1"), &book, QString());
        book.appendPage(page);
        QFile::remove(page->getHTMLPath());
        MangaDesignView view;
        SignalWaiter loaded(view.webView(), &QWebView::loadFinished);
        QVERIFY(view.setPageAndUpdateView(page));
        QVERIFY(loaded.wait(WAIT_MS));
        QVERIFY(waitForLoadedFrame(view.webView(), 1));
        const QUrl shown(evaluate(
            view.webView(), "document.getElementById('frameTezzik-1').contentWindow.location.href")
                             .toString());
        // Comparing decoded local paths means "%20" must survive as three literal characters and
        // the hash must not be read as a fragment.
        QCOMPARE(shown.toLocalFile(), page->getHTMLPath());
        QVERIFY(!QFile::exists(page->getHTMLPath()));
    }

    // A saved page with an edit held in memory is shown with the edit, and showing it writes
    // nothing: its file stays as saved and the page still needs saving.
    void aShownPageIsNotWritten()
    {
        ViewOrientation orientation { ORIENTATION_PORTRAIT };
        // Built through the factory and owned here, unlike the TestBook fixture, so it can be
        // saved and its file read back.
        std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->createBook(
            BookFixture::metadata(MANGA_BOOK), m_dir->filePath(QStringLiteral("held"))));
        QVERIFY(book);
        Page* page = book->insertImagePage(MANGA_BOOK, 0);
        const QString art = m_dir->filePath(QStringLiteral("art.png"));
        QVERIFY(BookFixture::writeImage(art, BookFixture::plainImage(QSize(60, 80))));
        page->updateImagePath(art, QString(), QRect());
        // The save is attempted only after the page reports it is scaled and the book enables
        // saving.
        QVERIFY(
            QTest::qWaitFor([&] { return page->isScaled() && book->isSaveEnabled(); }, WAIT_MS));
        QVERIFY(book->save());
        // The bytes as saved, to show afterwards that displaying the page leaves the file
        // unchanged.
        const QByteArray saved = readFile(page->getHTMLPath());
        // The paragraph with id "held" is added only to the in-memory markup; markAsDirty makes
        // needsSaving true, which is checked before showing so the final check means something.
        page->setEditedHTML(page->getEditedHTML().replace(
            QStringLiteral("</body>"), QStringLiteral("<p id=\"held\">held</p></body>")));
        page->markAsDirty();
        QVERIFY(page->needsSaving());

        MangaDesignView view;
        SignalWaiter loaded(view.webView(), &QWebView::loadFinished);
        QVERIFY(view.setPageAndUpdateView(page));
        QVERIFY(loaded.wait(WAIT_MS));
        QVERIFY(waitForLoadedFrame(view.webView(), 1));
        // The paragraph is found inside the frame, so the view shows the in-memory markup rather
        // than the file on disk.
        QCOMPARE(evaluate(view.webView(),
                     "document.getElementById('frameTezzik-1').contentDocument"
                     ".getElementById('held').textContent")
                     .toString(),
            QStringLiteral("held"));
        QCOMPARE(readFile(page->getHTMLPath()), saved);
        QVERIFY(page->needsSaving());
    }

    void theShownPagesImagesAreListed()
    {
        ViewOrientation orientation { ORIENTATION_PORTRAIT };
        BookFixture::TestBook book(
            m_dir->path() + QStringLiteral("/listed"), BookFixture::metadata(MANGA_BOOK));
        // The image is placed in the book's images folder and referenced from the page's edited
        // markup by its file URL.
        const QString image = book.getImagesPath() + QStringLiteral("/art.png");
        QVERIFY(BookFixture::writeImage(image, BookFixture::plainImage(QSize(60, 80))));
        auto* page = new DesignPage(QStringLiteral("m1"), &book, QString());
        book.appendPage(page);
        page->setEditedHTML(DesignFixture::pageMarkup(
            QStringLiteral("<img src=\"%1\"/>").arg(QUrl::fromLocalFile(image).toString())));
        MangaDesignView view;
        SignalWaiter loaded(view.webView(), &QWebView::loadFinished);
        QVERIFY(view.setPageAndUpdateView(page));
        QVERIFY(loaded.wait(WAIT_MS));
        QVERIFY(waitForLoadedFrame(view.webView(), 1));
        // Once the frame has loaded, the image manager lists exactly that one path;
        // resetDesignView empties the list again.
        QCOMPARE(view.imageManager()->imagePaths(), QStringList { image });
        view.resetDesignView();
        QVERIFY(view.imageManager()->imagePaths().isEmpty());
    }

    void aReplacedImageReloadsAndRefreshes_data()
    {
        QTest::addColumn<int>("viewOrientation");
        QTest::newRow("portrait") << int(ORIENTATION_PORTRAIT);
        QTest::newRow("landscape") << int(ORIENTATION_LANDSCAPE);
    }
    void aReplacedImageReloadsAndRefreshes()
    {
        QFETCH(int, viewOrientation);
        QList<int> updates;
        // The hooks are set directly, not through ViewOrientation, to add a setter hook that
        // records every orientation the view writes back; the previous hooks are restored at the
        // end.
        const MangaViewUtils::ViewOrientationHooks previous
            = MangaViewUtils::setViewOrientationHooks(
                { [viewOrientation] { return BookOrientation(viewOrientation); },
                    [&updates](BookOrientation orientation) { updates << int(orientation); } });
        BookFixture::TestBook book(
            m_dir->path() + QStringLiteral("/replaced"), BookFixture::metadata(MANGA_BOOK));
        auto* page = new DesignPage(QStringLiteral("m1"), &book, QString());
        book.appendPage(page);
        MangaDesignView view;
        SignalWaiter loaded(view.webView(), &QWebView::loadFinished);
        QVERIFY(view.setPageAndUpdateView(page));
        QVERIFY(loaded.wait(WAIT_MS));
        // A failed replacement must produce exactly one console message on the page and no reload.
        QSignalSpy console(page, &Page::emitConsoleMessage);
        emit view.imageManager()->imageReplaceFailed(QStringLiteral("could not"));
        QCOMPARE(console.count(), 1);

        // The waiter is re-armed so only the reload triggered by imageReplaced counts; afterwards
        // the setter hook must have been called once, with the view's orientation.
        loaded.reset();
        emit view.imageManager()->imageReplaced();
        QVERIFY(loaded.wait(WAIT_MS));
        QCOMPARE(updates, QList<int> { viewOrientation });
        MangaViewUtils::setViewOrientationHooks(previous);
    }

    // The view has two plugin widgets in a fixed order: the toolbar named MangaToolbar, then the
    // image manager. zoomPage takes a percentage, so 150 gives a zoom factor of 1.5, and 0 and -20
    // leave 1.5 unchanged.
    void zoomAndPlugins()
    {
        MangaDesignView view;
        const QList<PluginWidget*> plugins = view.getPlugInWidgets();
        QCOMPARE(plugins.size(), 2);
        QCOMPARE(dynamic_cast<QObject*>(plugins[0])->objectName(), QStringLiteral("MangaToolbar"));
        QCOMPARE(plugins[1], static_cast<PluginWidget*>(view.imageManager()));
        QVERIFY(!view.toolBar()->m_pluginVisible);
        QVERIFY(!view.isViewDirty());

        view.zoomPage(150);
        QCOMPARE(view.webView()->zoomFactor(), 1.5);
        view.zoomPage(0);
        view.zoomPage(-20);
        QCOMPARE(view.webView()->zoomFactor(), 1.5);
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The manga template pages driven as the native side drives them, over fixture pages.
class MangaScriptsTest : public QObject
{
    Q_OBJECT

private slots:
    // The temporary directory is registered as the book folder before the view exists, so the
    // network manager serves the fixture pages.
    void init()
    {
        m_dir.reset(new QTemporaryDir());
        // The fixture pages stand for the open book's.
        Utils::WQNetworkAccessManager::setBookFolder(m_dir->path());
        m_view.reset(new Utils::WQQWebView(nullptr));
        m_view->resize(1300, 1300);
        // As the manga views show their pages: without the pages' scripts.
        qobject_cast<WQQWebPage*>(m_view->page())->setFramesShowPagesWithoutScripts(true);
    }
    // The view is released first; then the folder registration is cleared with the same path that
    // init set.
    void cleanup()
    {
        m_view.reset();
        Utils::WQNetworkAccessManager::clearBookFolder(m_dir->path());
    }

    // loadPage fits a 600-pixel-wide page into a 758-wide device, so data-fitZoom is 758 / 600,
    // about 1.263, and the frame's inline width equals the device width, 758px.
    void onePageFitsItsDevice()
    {
        ViewOrientation orientation { ORIENTATION_PORTRAIT };
        const QString page = writePage(QStringLiteral("one.html"), 600, 800);
        QVERIFY(loadTemplate(QStringLiteral(":/html/html/manga-template.html"), page));
        // No quotes are written around %1, so scriptUrl must supply the whole script argument; a
        // single page passes the same URL twice.
        evaluate(m_view.get(),
            QStringLiteral("setWritingMode('horizontal-lr'); getPagePathDetails(%1,%1);"
                           "loadPage(1,'',758,1024,1,'portrait');")
                .arg(MangaViewUtils::scriptUrl(page)));
        QVERIFY(waitForLoadedFrame(m_view.get(), 1));
        QCOMPARE(frameAttribute(m_view.get(), 1, "data-fitZoom").toDouble(), 758.0 / 600.0);
        QCOMPARE(frameAttribute(m_view.get(), 1, "data-originalWidth"), QStringLiteral("600"));
        QCOMPARE(frameBodyStyle(1, "marginTop"), QStringLiteral("5px"));
        QCOMPARE(frameBodyStyle(1, "marginLeft"), QStringLiteral("0px"));
        QCOMPARE(evaluate(m_view.get(), "document.getElementById('frameTezzik-1').style.width")
                     .toString(),
            QStringLiteral("758px"));
    }

    // loadTwoPages puts the left page in frame 1 and the right page in frame 2. The left body
    // floats right and the right body has no left margin, so the two pages meet in the middle,
    // with frame 2 placed at 592px.
    void aSpreadMeetsAtTheSpine()
    {
        ViewOrientation orientation { ORIENTATION_LANDSCAPE };
        const QString left = writePage(QStringLiteral("left.html"), 600, 800);
        const QString right = writePage(QStringLiteral("right.html"), 600, 800);
        QVERIFY(loadTemplate(QStringLiteral(":/html/html/manga-template.html"), left));
        evaluate(m_view.get(),
            QStringLiteral("setWritingMode('horizontal-lr'); getPagePathDetails(%1,%2);"
                           "loadTwoPages(1,2,'page-spread-left','page-spread-right',1024,758,1,"
                           "'none');")
                .arg(MangaViewUtils::scriptUrl(left), MangaViewUtils::scriptUrl(right)));
        QVERIFY(waitForLoadedFrame(m_view.get(), 1));
        QVERIFY(waitForLoadedFrame(m_view.get(), 2));
        QCOMPARE(frameAttribute(m_view.get(), 1, "side"), QStringLiteral("left"));
        QCOMPARE(frameAttribute(m_view.get(), 2, "side"), QStringLiteral("right"));
        QCOMPARE(frameBodyStyle(1, "cssFloat"), QStringLiteral("right"));
        QCOMPARE(frameBodyStyle(2, "marginLeft"), QStringLiteral("0px"));
        QCOMPARE(evaluate(m_view.get(), "document.getElementById('frameTezzik-2').style.left")
                     .toString(),
            QStringLiteral("592px"));
    }

    // With right-to-left writing and a zoomed start, five nextPane calls visit four panels and
    // then return to the unzoomed start, recorded as "start" whenever isZoomed is false;
    // previousPane from the start goes back to the last panel, zoomed.
    void panesFollowTheReadingOrder()
    {
        ViewOrientation orientation { ORIENTATION_PORTRAIT };
        const QString page = writePage(QStringLiteral("rtl.html"), 600, 800);
        QVERIFY(loadTemplate(QStringLiteral(":/html/html/manga-preview.html"), page));
        evaluate(m_view.get(),
            QStringLiteral("setWritingMode('horizontal-rl'); getPagePathDetails(%1,%1);"
                           "loadPage(1,'',758,1024,0,'portrait');")
                .arg(MangaViewUtils::scriptUrl(page)));
        QVERIFY(waitForLoadedFrame(m_view.get(), 1));
        QStringList visited;
        for (int i = 0; i < 5; ++i) {
            evaluate(m_view.get(), "nextPane()");
            visited << (evaluate(m_view.get(), "isZoomed").toBool()
                    ? evaluate(m_view.get(), "currentPanelString").toString()
                    : QStringLiteral("start"));
        }
        QCOMPARE(visited.join(' '), QStringLiteral("tr tl br bl start"));
        evaluate(m_view.get(), "previousPane()");
        QCOMPARE(evaluate(m_view.get(), "currentPanelString").toString(), QStringLiteral("bl"));
        QVERIFY(evaluate(m_view.get(), "isZoomed").toBool());
    }

    // A page's own scripts never run in the template's frames; its content shows.
    void aPagesScriptsNeverRun()
    {
        ViewOrientation orientation { ORIENTATION_PORTRAIT };
        // Three script routes are probed: an inline script, an image's onerror and an iframe's
        // srcdoc script. Each would set top.pageRan to a different value, so any defined pageRan
        // would show which route ran.
        const QString page = writePage(QStringLiteral("scripted.html"), 600, 800,
            QStringLiteral("<p id=\"shown\">shown</p><script>top.pageRan = 1;</script>"
                           "<img src=\"missing.png\" onerror=\"top.pageRan = 2\"/>"
                           "<iframe srcdoc=\"&lt;script&gt;top.pageRan = 3&lt;/script&gt;\">"
                           "</iframe>"));
        QVERIFY(loadTemplate(QStringLiteral(":/html/html/manga-preview.html"), page));
        evaluate(m_view.get(),
            QStringLiteral("setWritingMode('horizontal-lr'); getPagePathDetails(%1,%1);"
                           "loadPage(1,'',758,1024,1,'portrait');")
                .arg(MangaViewUtils::scriptUrl(page)));
        // The frame's load comes after its images and inner frames: their scripts would have
        // run by then.
        QVERIFY(waitForLoadedFrame(m_view.get(), 1));
        QCOMPARE(evaluate(m_view.get(), "typeof pageRan").toString(), QStringLiteral("undefined"));
        QCOMPARE(evaluate(m_view.get(),
                     "document.getElementById('frameTezzik-1').contentDocument"
                     ".getElementById('shown').textContent")
                     .toString(),
            QStringLiteral("shown"));
    }

    // A synthesized double-click at client point 600,700 of frame 1 enters the panel view at "br",
    // draws on the canvas and moves canvasDiv to 783px; the same click again leaves the panel view
    // and clears the drawing.
    void doubleClicksEnterAndLeaveThePanelView()
    {
        ViewOrientation orientation { ORIENTATION_PORTRAIT };
        const QString page = writePage(QStringLiteral("click.html"), 600, 800);
        QVERIFY(loadTemplate(QStringLiteral(":/html/html/manga-preview.html"), page));
        evaluate(m_view.get(),
            QStringLiteral("setWritingMode('horizontal-lr'); getPagePathDetails(%1,%1);"
                           "loadPage(1,'',758,1024,1,'portrait');")
                .arg(MangaViewUtils::scriptUrl(page)));
        QVERIFY(waitForLoadedFrame(m_view.get(), 1));
        const QString click = QStringLiteral(
            "(function() { var frame = document.getElementById('frameTezzik-1');"
            " var doc = frame.contentDocument; var e = doc.createEvent('MouseEvents');"
            " e.initMouseEvent('dblclick', true, true, frame.contentWindow, 2, 0, 0, 600, 700,"
            " false, false, false, false, 0, null); doc.body.dispatchEvent(e); })()");
        // Counts pixels with nonzero alpha in the canvas's top-left 30 by 30 corner, stepping by 4
        // because the image data is RGBA.
        const QString inked = QStringLiteral(
            "(function() { var data = document.getElementById('myCanvas').getContext('2d')"
            ".getImageData(0, 0, 30, 30).data; var n = 0;"
            " for (var i = 0; i < data.length; i += 4) if (data[i + 3] > 0) n++; return n; })()");
        evaluate(m_view.get(), click);
        QVERIFY(evaluate(m_view.get(), "isZoomed").toBool());
        QCOMPARE(evaluate(m_view.get(), "currentPanelString").toString(), QStringLiteral("br"));
        QVERIFY(evaluate(m_view.get(), inked).toInt() > 0);
        QCOMPARE(
            evaluate(m_view.get(), "document.getElementById('canvasDiv').style.left").toString(),
            QStringLiteral("783px"));
        evaluate(m_view.get(), click);
        QVERIFY(!evaluate(m_view.get(), "isZoomed").toBool());
        QCOMPARE(evaluate(m_view.get(), inked).toInt(), 0);
    }

private:
    // Writes a page whose body has no margin and holds a red block of the given size, followed by
    // the optional extra markup; returns an empty string when the file cannot be opened.
    QString writePage(const QString& name, int width, int height, const QString& more = QString())
    {
        const QString path = m_dir->path() + QLatin1Char('/') + name;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(QStringLiteral("<html><head><title>p</title></head><body style=\"margin:0\">"
                                  "<div style=\"width:%1px;height:%2px;background:red\"></div>"
                                  "%3</body></html>")
                       .arg(width)
                       .arg(height)
                       .arg(more)
                       .toUtf8());
        return path;
    }
    // The template is embedded as a frame, passed through EngineMarkup::program and loaded with
    // the base page's file URL as its base; the waiter is connected before setDocument so the load
    // signal is not missed.
    bool loadTemplate(const QString& templatePath, const QString& basePage)
    {
        SignalWaiter loaded(m_view.get(), &QWebView::loadFinished);
        m_view->setDocument(
            EngineMarkup::program(MangaViewUtils::getDesignHtmlEmbeddedAsFrame(templatePath)),
            QUrl::fromLocalFile(basePage));
        return loaded.wait(WAIT_MS);
    }
    // Reads the inline style of frame N's body through element.style, for example marginTop, not
    // its computed style.
    QString frameBodyStyle(int frame, const QString& property)
    {
        return evaluate(m_view.get(),
            QStringLiteral(
                "document.getElementById('frameTezzik-%1').contentDocument.body.style.%2")
                .arg(frame)
                .arg(property))
            .toString();
    }

    // Declared before m_view, so on destruction the view goes first and the directory it reads
    // from is removed last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Utils::WQQWebView> m_view;
};

STORIOLA_TEST(MangaDesignViewTest)
STORIOLA_TEST(MangaScriptsTest)

#include "tst_mangaview.moc"
