#include "DesignFixture.h"
#include "common/LogCapture.h"
#include "common/MemoryCeiling.h"
#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/ComicDesignView.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookProcessor.h"
#include "designview/KidsBookProcessorEditor.h"
#include "designview/MangaDesignView.h"
#include "designview/PreviewTab.h"
#include "designview/TargetDefinitionDialog.h"
#include "foundation/EnginePage.h"
#include "foundation/EngineView.h"
#include "foundation/PageLoader.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "layout/Layout.h"
#include "layout/LayoutUtils.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/ScaleImageThread.h"
#include "package/HtmlDependenciesTracker.h"
#include "panels/FontManagerDockWidget.h"
#include "runners/RunnerFixture.h"
#include "tools/previewer/PreviewWindow.h"

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebSettings>
#include <QWebView>

#include <memory>

using namespace Velbin;

namespace {

const int WAIT_MS = 60000;

// The page's own picture, given inline: 300 pixels wide were it read.
QByteArray picture()
{
    QImage image(300, 20, QImage::Format_RGB32);
    image.fill(QColor(18, 196, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Where a followed refresh would lead: a document of its own.
const QString REFRESH_TARGET = QStringLiteral("data:text/html,%3Cp%20id%3Dgone%3Egone%3C/p%3E");

// What a page names for the engine to read by itself, past the network access manager or in
// place of the page: one at a time, into the page's head or its body.
struct Form
{
    QString head;
    QString body;
};

Form formOf(const QString& form, const QString& frameAddress)
{
    if (form == QLatin1String("picture"))
        return { QString(),
            "<img id=\"probe\" src=\"data:image/png;base64,"
                + QString::fromLatin1(picture().toBase64()) + "\"/>" };
    if (form == QLatin1String("frame"))
        return { QString(), "<iframe id=\"probe\" src=\"" + frameAddress + "\"></iframe>" };
    // The picture as the page shows it, small whatever its pixels.
    if (form == QLatin1String("shown picture"))
        return {
            QString(),
            "<img id=\"probe\" src=\"" + frameAddress
                + "\" style=\"position: absolute; left: 0; top: 0; width: 120px; height: 90px\"/>"
        };
    if (form == QLatin1String("refresh"))
        return { "<meta http-equiv=\"refresh\" content=\"0;url=" + REFRESH_TARGET + "\"/>",
            QString() };
    return {};
}

QString withForm(QString markup, const Form& form)
{
    markup.insert(markup.lastIndexOf("</body>"), "<p id=\"shown\">Shown</p>" + form.body);
    markup.insert(markup.indexOf("</head>"), form.head);
    return markup;
}

const QString PLAIN_PAGE = QStringLiteral(
    "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>p</title></head><body></body>"
    "</html>");

// The processor of a side shift, as the book model makes it, held by the test.
class Processor : public KidsBookProcessor
{
};

// The pictures a page may show, by the pixels their headers declare: a PNG of 400 megapixels
// in some 48 KB (one bit a pixel), one a row beyond the most a picture is shown with (within
// the most a page picture may have), one of exactly that most, and a photograph of 12
// megapixels; made once.
struct Pictures
{
    QByteArray beyond = blankPng(QSize(20000, 20000));
    QByteArray justBeyond = blankPng(QSize(10000, 5001));
    QByteArray atTheBound = blankPng(QSize(10000, 5000));
    QByteArray photograph = photographJpeg();

    static QByteArray photographJpeg()
    {
        QImage image(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient sky(0, 0, 4000, 3000);
        sky.setColorAt(0, QColor(40, 90, 200));
        sky.setColorAt(1, QColor(240, 200, 120));
        painter.fillRect(image.rect(), sky);
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 90);
        return bytes;
    }
};

const Pictures& pictures()
{
    static const Pictures made;
    return made;
}

} // namespace

// Every door through which the program hands the web engine a book's page holds the engine's
// policy at work: a page that names a picture given inline, a frame or a refresh, handed over
// at the door as the program hands it, has the engine read nothing of them. Told by the engine
// once the page's load has come to its end: the picture not decoded (its natural width 0), the
// frame neither loaded nor gone to, its document empty, the refresh not followed; and, where
// the page tells its console, the engine's own word that its policy refused the picture and
// the frame. That word is what shows the policy over the picture at the doors that stop what
// the page set off when the call that loads it returns (the reading views, the Font Manager):
// there the picture is not read either way.
class EngineDoorsTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FixedLayoutBook> m_book;
    // What the page's frame.png holds, and the thumbnail file the book carries beside it (none
    // when empty).
    QByteArray m_framePicture = picture();
    QByteArray m_frameThumbnail;

    bool writeFramePicture(const QString& folder)
    {
        return writeFile(folder + "/frame.png", m_framePicture)
            && (m_frameThumbnail.isEmpty()
                || writeFile(folder + "/frame_thumb.png", m_frameThumbnail));
    }

    // What a door showed the page in, once it is handed over.
    struct Shown
    {
        std::unique_ptr<QObject> owner;
        QPointer<QWebPage> page;
        QPointer<QWebFrame> frame;
        // The page's frame navigations that the door's page refused, as they came.
        std::shared_ptr<QStringList> refused = std::make_shared<QStringList>();
    };

    // Follows the navigations the page refuses from now on.
    static bool follow(QWebPage* page, Shown* shown)
    {
        auto* engine = qobject_cast<EnginePage*>(page);
        if (!engine)
            return false;
        std::shared_ptr<QStringList> refused = shown->refused;
        connect(engine, &EnginePage::navigationRefused, engine,
            [refused](const QUrl& target) { *refused << target.toString(); });
        shown->page = page;
        return true;
    }

    // A page of a new book of the type, holding the form, with a picture beside it that its
    // frame names; the page's own file holds the markup too.
    Page* bookPage(BookType type, const QString& form)
    {
        const QString folder = freshFolder(m_dir, "book");
        Page* page = nullptr;
        QString base;
        if (type == KIDS_BOOK) {
            auto book = KidsFixture::newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 800);
            page = book->insertImagePage(KIDS_BOOK, 0);
            m_book = std::move(book);
            base = page->getEditedHTML();
        } else if (type == MANGA_BOOK) {
            auto* book = new BookFixture::TestBook(folder, BookFixture::metadata(MANGA_BOOK));
            m_book.reset(book);
            page = new DesignPage(QStringLiteral("m1"), book, QString());
            book->appendPage(page);
            base = PLAIN_PAGE;
        } else {
            m_book.reset(
                BookFactory::getInstance()->createBook(BookFixture::metadata(type), folder));
            const QString source = folder + "-page.png";
            BookFixture::writeImage(source, BookFixture::threePanelPage(QSize(600, 960)));
            page = m_book->insertImagePage(type, 0);
            page->updateImagePath(source, "p-", QRect());
            if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS))
                return nullptr;
            base = page->getEditedHTML();
        }
        const QString pageFolder = QFileInfo(page->getHTMLPath()).absolutePath();
        const QString markup = withForm(base, formOf(form, QStringLiteral("frame.png")));
        if (!writeFramePicture(pageFolder) || !writeFile(page->getHTMLPath(), markup.toUtf8())
            || !PageLoader::isXhtml(markup))
            return nullptr;
        page->setEditedHTML(markup);
        if (auto* design = qobject_cast<DesignPage*>(page))
            design->design = markup;
        return page;
    }

    // Hands the page over at the door; the frame that shows it once the door has loaded it.
    bool showAt(const QString& door, const QString& form, Shown* shown)
    {
        if (door == "children's design view" || door == "comic design view"
            || door == "manga design view") {
            const BookType type = door.startsWith("children") ? KIDS_BOOK
                : door.startsWith("comic")                    ? COMIC_BOOK
                                                              : MANGA_BOOK;
            Page* page = bookPage(type, form);
            DesignView* view = nullptr;
            QWebView* web = nullptr;
            if (type == KIDS_BOOK) {
                auto* kids = new KidsBookDesignView;
                view = kids;
                web = kids->getWebView();
            } else if (type == COMIC_BOOK) {
                auto* comic = new ComicDesignView;
                view = comic;
                web = comic->webView();
            } else {
                auto* manga = new MangaDesignView;
                view = manga;
                web = manga->webView();
            }
            shown->owner.reset(view);
            if (!page || !follow(web->page(), shown))
                return false;
            SignalWaiter loaded(web, &QWebView::loadFinished);
            SignalWaiter ready(view, &DesignView::pageLoaded);
            if (!view->setPageAndUpdateView(page))
                return false;
            if (type != MANGA_BOOK) {
                shown->frame = DesignView::getDesignHtmlFrame(web);
                return ready.wait(WAIT_MS);
            }
            // The manga view shows the page in a frame of its template.
            return loaded.wait(WAIT_MS) && SignalWaiter::waitUntil([shown, web] {
                const QList<QWebFrame*> frames = web->page()->mainFrame()->childFrames();
                shown->frame = frames.isEmpty() ? nullptr : frames.first();
                return shown->frame && !shown->frame->findFirstElement("#shown").isNull();
            });
        }
        if (door == "preview tab" || door == "panel view") {
            Page* page = bookPage(door == "preview tab" ? KIDS_BOOK : COMIC_BOOK, form);
            QWebView* web = nullptr;
            std::function<void()> load;
            if (door == "preview tab") {
                auto* owner = new QWidget;
                shown->owner.reset(owner);
                auto* tab = new PreviewTab(owner);
                web = tab->getWebView();
                load = [tab, page] { tab->loadContentFromPage(page); };
            } else {
                auto* dialog = new TargetDefinitionDialog;
                shown->owner.reset(dialog);
                web = dialog->webView();
                load = [dialog, page] { dialog->setPage(page); };
            }
            if (!page || !follow(web->page(), shown))
                return false;
            SignalWaiter loaded(web, &QWebView::loadFinished);
            load();
            shown->frame = web->page()->mainFrame();
            return loaded.wait(WAIT_MS);
        }
        if (door == "side shift's processor") {
            Page* page = bookPage(KIDS_BOOK, form);
            auto* processor = new Processor;
            auto* editor = new KidsBookProcessorEditor(processor);
            shown->owner.reset(editor);
            if (!page || !follow(processor->getWebView()->page(), shown))
                return false;
            SignalWaiter ready(editor, &KidsPageEditor::pageLoaded);
            if (!editor->loadPage(page) || !ready.wait(WAIT_MS))
                return false;
            shown->frame = KidsBookProcessor::getDesignHtmlFrame(processor->getWebView());
            return true;
        }
        if (door == "reading view") {
            // The layouts read a page with no address of its own: its frame names the book's
            // picture by its whole address.
            Page* page = bookPage(KIDS_BOOK, "none");
            if (!page)
                return false;
            const QString frame
                = QUrl::fromLocalFile(QFileInfo(page->getHTMLPath()).absolutePath() + "/frame.png")
                      .toString();
            std::unique_ptr<Utils::WQQWebView> view = LayoutUtils::createReadingView();
            if (!follow(view->page(), shown))
                return false;
            const bool loaded
                = LayoutUtils::setHtml(*view, withForm(page->getEditedHTML(), formOf(form, frame)));
            shown->frame = view->page()->mainFrame();
            shown->owner = std::move(view);
            return loaded;
        }
        if (door == "Font Manager") {
            Page* page = bookPage(KIDS_BOOK, form);
            auto* dock = new FontManagerDockWidget;
            shown->owner.reset(dock);
            if (!page || !follow(dock->pagesView()->page(), shown))
                return false;
            dock->setContextBook(m_book.get());
            dock->refreshAction()->trigger();
            shown->frame = dock->pagesView()->page()->mainFrame();
            return !shown->frame->findFirstElement("#shown").isNull();
        }
        if (door == "table-of-contents copier") {
            const QString source = freshFolder(m_dir, "toc");
            const QString path = source + "/toc.xhtml";
            if (!writeFramePicture(source)
                || !writeFile(path, withForm(PLAIN_PAGE, formOf(form, "frame.png")).toUtf8()))
                return false;
            auto* view = new EngineView;
            shown->owner.reset(view);
            EnginePage* page = view->enginePage();
            auto* tracker = new HtmlDependenciesTracker(path, QDir(freshFolder(m_dir, "copied")));
            tracker->attachTo(page);
            if (!follow(page, shown))
                return false;
            SignalWaiter loaded(page, &QWebPage::loadFinished);
            shown->frame = page->mainFrame();
            return tracker->loadPage() && loaded.wait(WAIT_MS);
        }
        // The previewer, given a compiled book whose first page holds the form.
        const QString folder = freshFolder(m_dir, "compiled");
        QMap<QString, QByteArray> files { { QStringLiteral("html/frame.png"), m_framePicture } };
        if (!m_frameThumbnail.isEmpty())
            files.insert(QStringLiteral("html/frame_thumb.png"), m_frameThumbnail);
        const QString quib = RunnerFixture::pageQuib(
            folder, withForm(PLAIN_PAGE, formOf(form, "frame.png")).toUtf8(), files);
        auto* window = new PreviewWindow;
        shown->owner.reset(window);
        if (quib.isEmpty() || !follow(window->documentView()->page(), shown))
            return false;
        SignalWaiter ready(window, &PreviewWindow::pageReady);
        if (!window->openBook(quib) || !ready.wait(WAIT_MS))
            return false;
        shown->frame = window->documentView()->page()->mainFrame();
        return true;
    }

    // The row's picture in the page's frame.png (the own thumbnail: an ordinary picture, and
    // beside it a thumbnail file of 400 megapixels).
    void givePicture(const QString& row)
    {
        m_framePicture = row == "beyond the bound" ? pictures().beyond
            : row == "a row beyond the bound"      ? pictures().justBeyond
            : row == "at the bound"                ? pictures().atTheBound
            : row == "photograph"                  ? pictures().photograph
                                                   : picture();
        m_frameThumbnail = row == "own thumbnail" ? pictures().beyond : QByteArray();
    }

    // What the program says of the row's picture where it is not served; empty where it is.
    static QString measured(const QString& row)
    {
        return row == "beyond the bound"      ? QStringLiteral("it measures 20000 × 20000")
            : row == "a row beyond the bound" ? QStringLiteral("it measures 10000 × 5001")
                                              : QString();
    }

    // The compiler packs a book whose first page shows the picture (the thumbnail file lies
    // beside it, shown by no page) unless the picture is beyond the bound: then it names the
    // page, the picture and why.
    void compile(const QString& picture)
    {
        const QString folder = freshFolder(m_dir, "book");
        const QString opf = RunnerFixture::makeBook(folder);
        QVERIFY(writeFile(folder + "/images/one.png", m_framePicture));
        if (!m_frameThumbnail.isEmpty())
            QVERIFY(writeFile(folder + "/images/one_thumb.png", m_frameThumbnail));
        QProcess grevlin;
        grevlin.start(
            RunnerFixture::BIN_DIR + "/grevlin", { "-locale", "en", "-o", "book.quib", opf });
        QVERIFY(grevlin.waitForFinished(WAIT_MS));
        const QString output = QString::fromUtf8(grevlin.readAllStandardOutput());
        if (measured(picture).isEmpty()) {
            QVERIFY2(grevlin.exitCode() == 0, qPrintable(output));
            return;
        }
        QCOMPARE(grevlin.exitCode(), 2);
        QVERIFY2(output.contains("html/page-1.xhtml is not packed: it loads images/one.png")
                && output.contains(measured(picture)),
            qPrintable(output));
        QVERIFY(!QFileInfo::exists(folder + "/book.quib"));
    }

    // The page list's thumbnail of a children's page whose side is the picture, as a
    // stranger's book holds it (put in place of the side the program prepared, or a thumbnail
    // file of its own beside it, and the book read again): made on the picture worker, the
    // side marked as not shown, with why, where it is beyond the bound; never from the book's
    // own thumbnail.
    void thumbnail(const QString& picture)
    {
        const QString folder = freshFolder(m_dir, "book");
        {
            auto book = KidsFixture::newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 800);
            auto* page = qobject_cast<KidsBookPage*>(book->insertImagePage(KIDS_BOOK, 0));
            QVERIFY(page);
            const QString source = folder + "-page.png";
            BookFixture::writeImage(source, BookFixture::threePanelPage(QSize(600, 960)));
            page->updateImagePath(LEFT_PAGE, source, "p-", QRect());
            QVERIFY(QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS));
            book->setBookDirty();
            QVERIFY2(book->save(), qPrintable(book->saveError()));
        }
        const QString opf = folder + "/content.opf";
        std::unique_ptr<FixedLayoutBook> read(BookFactory::getInstance()->getBook(opf));
        QVERIFY(read && read->getPageCount() > 0);
        const QString side = qobject_cast<KidsBookPage*>(read->getPage(0))->getImagePath(LEFT_PAGE);
        QVERIFY(QFileInfo(side).isFile());
        read.reset();
        const QString thumbnailFile = QFileUtils::getThumbFileName(side);
        if (m_frameThumbnail.isEmpty()) {
            QVERIFY(writeFile(side, m_framePicture));
            QFile::remove(thumbnailFile);
        } else {
            QVERIFY(writeFile(thumbnailFile, m_frameThumbnail));
        }
        m_book.reset(BookFactory::getInstance()->getBook(opf));
        QVERIFY(m_book && m_book->getPageCount() > 0);
        Page* page = m_book->getPage(0);
        page->parsePage();
        const QImage shown = BookFixture::madeThumbnail(page, WAIT_MS).toImage();
        QVERIFY(!shown.isNull());
        const QString notShown = page->getLayout()->picturesNotShown().join('\n');
        if (!measured(picture).isEmpty()) {
            QVERIFY2(notShown.contains(measured(picture)), qPrintable(notShown));
            return;
        }
        QVERIFY2(notShown.isEmpty(), qPrintable(notShown));
        // The prepared side is white but for its panels' lines; the book's own thumbnail is
        // black.
        if (picture == "own thumbnail") {
            int dark = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x)
                    dark += qGray(shown.pixel(x, y)) < 64 ? 1 : 0;
            }
            QVERIFY2(dark * 4 < shown.width() * shown.height(),
                qPrintable(QStringLiteral("%1 dark pixels of %2")
                               .arg(dark)
                               .arg(shown.width() * shown.height())));
        }
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void cleanup()
    {
        m_book.reset();
        m_framePicture = picture();
        m_frameThumbnail.clear();
    }

    void theEngineReadsNothingThePageNamesByItself_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("form");
        for (const char* door :
            { "children's design view", "comic design view", "manga design view", "preview tab",
                "panel view", "reading view", "side shift's processor", "Font Manager",
                "table-of-contents copier", "previewer" }) {
            for (const char* form : { "picture", "frame", "refresh" })
                QTest::addRow("%s, a %s", door, form) << door << form;
        }
    }

    void theEngineReadsNothingThePageNamesByItself()
    {
        QFETCH(QString, door);
        QFETCH(QString, form);
        LogCapture log;
        Shown shown;
        QVERIFY(showAt(door, form, &shown));
        QVERIFY(shown.page && shown.frame);
        QWebFrame* frame = shown.frame;
        QVERIFY2(!frame->findFirstElement("#shown").isNull(), qPrintable(frame->toHtml()));
        const QUrl address = frame->url();
        QSignalSpy started(frame, &QWebFrame::loadStarted);
        // What the engine holds of the page is read through its script, turned on once the
        // page is in (the script of the page is long taken out or never ran).
        shown.page->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
        const auto script
            = [frame](const QString& text) { return frame->evaluateJavaScript(text); };
        QVERIFY(SignalWaiter::waitUntil(
            [&] { return script("document.readyState").toString() == "complete"; }, WAIT_MS));
        // Only a page that tells its console says what its policy refused.
        const bool tells = qobject_cast<WQQWebPage*>(shown.page.data()) != nullptr;
        const QStringList refusals = log.messages("INFO").filter("Refused to load");

        if (form == "picture") {
            QVERIFY(SignalWaiter::waitUntil(
                [&] { return script("document.getElementById('probe').complete").toBool(); },
                WAIT_MS));
            QCOMPARE(script("document.getElementById('probe').naturalWidth").toInt(), 0);
            if (tells)
                QVERIFY2(!refusals.filter("'data:image/png").isEmpty(),
                    qPrintable(log.messages("INFO").join('\n')));
        } else if (form == "frame") {
            QVERIFY2(shown.refused->filter("frame.png").isEmpty(),
                qPrintable(shown.refused->join(", ")));
            QCOMPARE(script("(function(){var d=document.getElementById('probe').contentDocument;"
                            "return d && d.body ? d.body.innerHTML : ''})()")
                         .toString(),
                QString());
            if (tells)
                QVERIFY2(!refusals.filter("frame.png").isEmpty(),
                    qPrintable(log.messages("INFO").join('\n')));
        } else {
            // A refresh of no delay comes before a timer of the page's set after the page is
            // in; where the door did not stop it, it comes to the page's navigation policy.
            script("window.settled = false; setTimeout(function() { window.settled = true; }, 0);");
            QVERIFY(SignalWaiter::waitUntil(
                [&] { return !started.isEmpty() || script("window.settled").toBool(); }, WAIT_MS));
            QVERIFY(frame->findFirstElement("#gone").isNull());
        }
        QCOMPARE(started.count(), 0);
        QCOMPARE(frame->url(), address);
        QVERIFY(!frame->findFirstElement("#shown").isNull());
    }

    // Every door decides a picture by the pixels its header declares, the same way: one beyond
    // the bound is not served (the page shows no picture there, the book says why), one at it
    // and a photograph are, and a thumbnail file the book carries stands for its picture only
    // as what the program would have made. Each door works under a memory ceiling that a
    // picture beyond the bound, decoded whole, would break, and paints the page, which decodes
    // whatever it was served.
    void aPictureIsServedByItsPixels_data()
    {
        QTest::addColumn<QString>("door");
        QTest::addColumn<QString>("picture");
        for (const char* door : { "children's design view", "preview tab", "reading view",
                 "previewer", "thumbnail", "compiler" }) {
            for (const char* picture : { "beyond the bound", "a row beyond the bound",
                     "at the bound", "own thumbnail", "photograph" })
                QTest::addRow("%s, %s", door, picture) << door << picture;
        }
    }

    void aPictureIsServedByItsPixels()
    {
        QFETCH(QString, door);
        QFETCH(QString, picture);
        givePicture(picture);
        LogCapture log;
        const MemoryCeiling ceiling;
        QVERIFY(ceiling.isSet());
        if (door == "compiler") {
            compile(picture);
            return;
        }
        if (door == "thumbnail") {
            thumbnail(picture);
            return;
        }
        Shown shown;
        QVERIFY(showAt(door, "shown picture", &shown));
        QVERIFY(shown.page && shown.frame);
        QWebFrame* frame = shown.frame;
        shown.page->settings()->setAttribute(QWebSettings::JavascriptEnabled, true);
        const auto script
            = [frame](const QString& text) { return frame->evaluateJavaScript(text); };
        QVERIFY(SignalWaiter::waitUntil(
            [&] { return script("document.getElementById('probe').complete").toBool(); }, WAIT_MS));
        QImage painted(400, 300, QImage::Format_ARGB32);
        shown.page->setViewportSize(painted.size());
        QPainter painter(&painted);
        shown.page->mainFrame()->render(&painter);
        painter.end();

        // The preview and the previewer paint the probe in the view's corner: a black picture
        // (all but the photograph and the page's own) is painted there, decoded, where it is
        // served, and not where it is not.
        if ((door == "preview tab" || door == "previewer") && picture.contains("bound")) {
            int dark = 0;
            for (int y = 0; y < painted.height(); ++y) {
                for (int x = 0; x < painted.width(); ++x)
                    dark += qAlpha(painted.pixel(x, y)) == 255 && qGray(painted.pixel(x, y)) < 32;
            }
            QCOMPARE(dark >= 120 * 90, picture == "at the bound");
        }
        const int width = script("document.getElementById('probe').naturalWidth").toInt();
        // The reading views load no picture at all.
        if (door == "reading view" || !measured(picture).isEmpty())
            QCOMPARE(width, 0);
        else
            QVERIFY(width > 0);
        const bool ofTheBook = door != "previewer" && door != "reading view";
        if (ofTheBook && !measured(picture).isEmpty()) {
            const QString path
                = QFileInfo(QUrl(frame->baseUrl()).toLocalFile()).absolutePath() + "/frame.png";
            QVERIFY2(m_book->wasToldNotShown(path), qPrintable(path));
            QVERIFY2(!log.messages("WARN").filter(measured(picture)).isEmpty(),
                qPrintable(log.messages("WARN").join('\n')));
        }
        if (ofTheBook && picture == "own thumbnail")
            QVERIFY2(!log.messages("WARN").filter("frame_thumb.png is not served").isEmpty(),
                qPrintable(log.messages("WARN").join('\n')));
    }
};

STORIOLA_TEST(EngineDoorsTest)
#include "tst_enginedoors.moc"
