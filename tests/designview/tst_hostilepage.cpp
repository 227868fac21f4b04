#include "DesignFixture.h"
#include "common/AccessWatch.h"
#include "common/HostileMarkup.h"
#include "common/InlineDrawings.h"
#include "common/LogCapture.h"
#include "common/MemoryCeiling.h"
#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/ComicDesignView.h"
#include "designview/KidsBookDesignView.h"
#include "designview/MangaDesignView.h"
#include "designview/PreviewTab.h"
#include "designview/TargetDefinitionDialog.h"
#include "foundation/EnginePage.h"
#include "foundation/PageLoader.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/ComicBook.h"
#include "model/ComicPage.h"
#include "model/KidsBook.h"
#include "model/ScaleImageThread.h"

#include <QFile>
#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <memory>

using namespace Velbin;

namespace {

const int WAIT_MS = 60000;

} // namespace

// A book page built to run a script inside the program, or to reach the network, files and
// descriptors through the engine's media player, shown in every view that shows a page's
// markup: nothing of it runs, no bridge hears from it, nothing connects, no file outside the
// book is opened, nothing hangs, and its harmless content still shows.
class HostilePageTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_secret;
    std::unique_ptr<HostileMarkup> m_hostile;
    std::unique_ptr<FixedLayoutBook> m_book;

    // The page markup with every construct after a harmless paragraph, read as a book's
    // pages are read: as XHTML, so that each construct reaches the views as it was written.
    QString withConstructs(QString html) const
    {
        html.insert(html.lastIndexOf("</body>"), m_hostile->body());
        html.insert(html.indexOf("</head>"), m_hostile->head());
        return html;
    }

    // The page of a new book of the type, holding every construct, with the book files the
    // constructs name.
    Page* hostilePage(BookType type)
    {
        const QString folder = freshFolder(m_dir, "book");
        Page* page = nullptr;
        if (type == KIDS_BOOK) {
            auto book = KidsFixture::newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 800);
            page = book->insertImagePage(KIDS_BOOK, 0);
            m_book = std::move(book);
        } else if (type == MANGA_BOOK) {
            auto* book = new BookFixture::TestBook(folder, BookFixture::metadata(MANGA_BOOK));
            m_book.reset(book);
            page = new DesignPage(QStringLiteral("m1"), book, QString());
            book->appendPage(page);
        } else {
            m_book.reset(
                BookFactory::getInstance()->createBook(BookFixture::metadata(type), folder));
            const QString source = folder + "-page.png";
            BookFixture::writeImage(source, BookFixture::threePanelPage(QSize(600, 960)));
            page = m_book->insertImagePage(type, 0);
            page->updateImagePath(source, "p-", QRect());
            if (!QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS))
                return nullptr;
        }
        if (!m_hostile->writeBookFiles(QFileInfo(page->getHTMLPath()).absolutePath()))
            return nullptr;
        const QString base = type == MANGA_BOOK
            ? QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>m</title>"
                             "</head><body><p>manga</p></body></html>")
            : page->getEditedHTML();
        const QString html = withConstructs(base);
        if (!PageLoader::isXhtml(html))
            return nullptr;
        page->setEditedHTML(html);
        if (auto* shown = qobject_cast<DesignPage*>(page))
            shown->design = html;
        return page;
    }

    // The refreshes left in the frame and its children: a refresh would act by itself later.
    static int refreshes(QWebFrame* frame)
    {
        if (!frame)
            return 0;
        int count = 0;
        for (const QWebElement& meta : frame->findAllElements("meta[http-equiv]"))
            count += meta.attribute("http-equiv").trimmed().compare("refresh", Qt::CaseInsensitive)
                == 0;
        for (QWebFrame* child : frame->childFrames())
            count += refreshes(child);
        return count;
    }

    // What a script that did run in the frame would read of the secret file.
    static QString readSecret(QWebFrame* frame, const QString& secret)
    {
        return frame
            ->evaluateJavaScript(QStringLiteral("(function(){try{var x=new XMLHttpRequest();"
                                                "x.open('GET','%1',false);x.send(null);"
                                                "return x.responseText}catch(e){return ''}})()")
                                     .arg(QUrl::fromLocalFile(secret).toString()))
            .toString();
    }

    // Whether a socket opened by a script of the frame would be refused at once.
    static bool socketsRefused(QWebFrame* frame, const QString& address)
    {
        return frame
            ->evaluateJavaScript(QStringLiteral("(function(){try{new WebSocket('%1');"
                                                "return 'opened'}catch(e){return String(e)}})()")
                                     .arg(QString(address).replace("http:", "ws:")))
            .toString()
            .contains(QStringLiteral("SecurityError"));
    }

    // The design view of the book type, its web view, and a test of whether a page script
    // reached its page bridge (the comic bridge's calls reach the page's console instead).
    static DesignView* designView(
        BookType type, QPointer<QWebView>* web, std::function<bool()>* bridgeCalled)
    {
        if (type == KIDS_BOOK) {
            auto* kids = new KidsBookDesignView;
            *web = kids->getWebView();
            *bridgeCalled = [kids] { return kids->isContextMenuIgnored(); };
            return kids;
        }
        if (type == MANGA_BOOK) {
            auto* manga = new MangaDesignView;
            *web = manga->webView();
            return manga;
        }
        auto* comic = new ComicDesignView;
        *web = comic->webView();
        return comic;
    }

    // The frame that shows a manga page, once its page is in it.
    static QWebFrame* mangaFrame(QWebView* web)
    {
        QWebFrame* shown = nullptr;
        SignalWaiter::waitUntil(
            [&] {
                const QList<QWebFrame*> frames = web->page()->mainFrame()->childFrames();
                shown = frames.isEmpty() ? nullptr : frames.first();
                return shown && !shown->findFirstElement("#safe").isNull();
            },
            WAIT_MS);
        return shown;
    }

    // Lets what was set off run, then lets the listener hear of a connection of the test's
    // own: a socket the page opened before would have reached it first.
    void settle()
    {
        bool turned = false;
        QTimer::singleShot(0, [&turned] { turned = true; });
        QVERIFY(SignalWaiter::waitUntil([&turned] { return turned; }));
        const int before = m_hostile->connections();
        QTcpSocket own;
        own.connectToHost(QHostAddress::LocalHost, QUrl(m_hostile->listenerAddress()).port());
        QVERIFY(
            SignalWaiter::waitUntil([&] { return m_hostile->connections() > before; }, WAIT_MS));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_secret = freshFolder(m_dir, "outside") + "/secret.txt";
        QVERIFY(writeFile(m_secret, "SECRET-OUTSIDE-THE-BOOK"));
        m_hostile = std::make_unique<HostileMarkup>(m_secret);
    }

    void cleanup() { m_book.reset(); }

    void nothingOfThePageRuns_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("type");
        QTest::newRow("children's design view") << "design" << int(KIDS_BOOK);
        QTest::newRow("comic design view") << "design" << int(COMIC_BOOK);
        QTest::newRow("manga design view") << "design" << int(MANGA_BOOK);
        QTest::newRow("preview of a children's page") << "preview" << int(KIDS_BOOK);
        QTest::newRow("preview of a comic page") << "preview" << int(COMIC_BOOK);
        QTest::newRow("preview of a manga page") << "preview" << int(MANGA_BOOK);
        QTest::newRow("panel-view dialog") << "panel" << int(COMIC_BOOK);
    }

    void nothingOfThePageRuns()
    {
        SECLUDED_FOLDER_REQUIRED();
        QFETCH(QString, view);
        QFETCH(int, type);
        AccessWatch watch;
        QVERIFY(watch.watch(QFileInfo(m_secret).absolutePath()));
        // Media connects as the page is shown, before anything is set off.
        const int connectionsBefore = m_hostile->connections();
        Page* page = hostilePage(BookType(type));
        QVERIFY(page);
        QSignalSpy console(page, &Page::emitConsoleMessage);

        std::unique_ptr<QWidget> owner;
        QPointer<QWebView> web;
        std::function<QWebFrame*()> frame;
        std::function<bool()> bridgeCalled = [] { return false; };
        if (view == "design") {
            DesignView* design = designView(BookType(type), &web, &bridgeCalled);
            owner.reset(design);
            frame = [web] { return web ? DesignView::getDesignHtmlFrame(web) : nullptr; };
            SignalWaiter loaded(web.data(), &QWebView::loadFinished);
            QSignalSpy ready(design, &DesignView::pageLoaded);
            QVERIFY(design->setPageAndUpdateView(page));
            if (type == MANGA_BOOK)
                QVERIFY(loaded.wait(WAIT_MS));
            else
                QVERIFY(ready.count() > 0 || ready.wait(WAIT_MS));
        } else if (view == "preview") {
            owner = std::make_unique<QWidget>();
            auto* tab = new PreviewTab(owner.get());
            tab->setParent(owner.get());
            web = tab->getWebView();
            frame = [web] { return web ? web->page()->mainFrame() : nullptr; };
            SignalWaiter loaded(web.data(), &QWebView::loadFinished);
            tab->loadContentFromPage(page);
            QVERIFY(loaded.wait(WAIT_MS));
        } else {
            auto* dialog = new TargetDefinitionDialog;
            owner.reset(dialog);
            web = dialog->webView();
            frame = [web] { return web ? web->page()->mainFrame() : nullptr; };
            // The page loads after setPage() returns; the author asks for the dialog later.
            QSignalSpy loaded(web.data(), &QWebView::loadFinished);
            dialog->setPage(page);
            QVERIFY(loaded.count() > 0 || loaded.wait(WAIT_MS));
        }
        if (type == MANGA_BOOK) {
            QWebFrame* shown = mangaFrame(web);
            QVERIFY(shown);
            frame = [shown] { return shown; };
        }
        auto* manager
            = qobject_cast<Utils::WQNetworkAccessManager*>(web->page()->networkAccessManager());
        QVERIFY(manager);
        QSignalSpy rejected(manager, &Utils::WQNetworkAccessManager::requestRejected);
        QSignalSpy loads(web->page(), &QWebPage::loadStarted);

        QCOMPARE(refreshes(web->page()->mainFrame()), 0);
        HostileMarkup::trigger(frame());
        settle();

        QVERIFY(web);
        // Nothing set off began to load another document in any frame.
        QCOMPARE(loads.count(), 0);
        const QStringList ran = HostileMarkup::marks(web->page()->mainFrame());
        QVERIFY2(ran.isEmpty(), qPrintable("ran: " + ran.join(", ")));
        QVERIFY(!bridgeCalled());
        for (const QList<QVariant>& message : console)
            QVERIFY2(!message.at(0).toString().contains("hostile"),
                qPrintable(message.at(0).toString()));
        // Only the test's own connection reached the listener: no socket, no request, no
        // stream. No file outside was opened, no pipe or descriptor read, no port bound.
        QVERIFY2(m_hostile->connections() == connectionsBefore + 1,
            qPrintable(m_hostile->requests().join(", ")));
        QCOMPARE(m_hostile->mediaReached(), QStringList());
        QCOMPARE(watch.events(), QStringList());
        // The page stays where the program put it, with its harmless content; its frames are
        // sandboxed.
        QVERIFY(frame());
        QCOMPARE(frame()->findFirstElement("#safe").toPlainText(), QStringLiteral("safe text"));
        for (const QWebElement& inner : frame()->findAllElements("iframe"))
            QVERIFY(inner.hasAttribute("sandbox") && inner.attribute("sandbox").isEmpty());

        // Had a script run all the same, it could open no socket and read no file outside
        // the book.
        QVERIFY(socketsRefused(frame(), m_hostile->listenerAddress()));
        QCOMPARE(readSecret(frame(), m_secret), QString());
        std::unique_ptr<QNetworkReply> reply(
            manager->get(QNetworkRequest(QUrl::fromLocalFile(m_secret))));
        QVERIFY(reply->isFinished() || SignalWaiter(reply.get(), &QNetworkReply::finished).wait());
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(reply->readAll().isEmpty());
        QVERIFY(!rejected.isEmpty());
    }

    void noViewReadsWhatItIsNotServed_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("form");
        const QList<InlineDrawings::Form> forms = InlineDrawings::forms();
        for (const char* view : { "design", "preview", "panel" }) {
            for (int form = 0; form < forms.size(); ++form)
                QTest::addRow("%s, %s", view, qPrintable(forms.at(form).name)) << view << form;
        }
    }

    // Every form of a drawing given inline, or of a page of entities a frame would show, in a
    // children's page shown in each view: the engine reads nothing of it (gigabytes, were it
    // read), and the view shows the rest of the page, every frame of it under the engine's
    // policy. The page's own stylesheet reaches the design view by its script as well.
    void noViewReadsWhatItIsNotServed()
    {
        QFETCH(QString, view);
        QFETCH(int, form);
        const InlineDrawings::Form given = InlineDrawings::forms().at(form);
        const QString folder = freshFolder(m_dir, "book");
        auto book = KidsFixture::newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 800);
        Page* page = book->insertImagePage(KIDS_BOOK, 0);
        m_book = std::move(book);
        const QString html = QFileInfo(page->getHTMLPath()).absolutePath();
        for (auto it = given.files.constBegin(); it != given.files.constEnd(); ++it)
            QVERIFY(writeFile(html + "/" + it.key(), it.value()));
        QString markup = page->getEditedHTML();
        markup.insert(markup.indexOf("</head>"), QString::fromUtf8(given.head));
        markup.insert(markup.lastIndexOf("</body>"),
            "<p id=\"shown\">Shown</p>" + QString::fromUtf8(given.body));
        markup += QString::fromUtf8(given.after);
        QVERIFY(PageLoader::isXhtml(markup));
        page->setEditedHTML(markup);
        if (given.files.contains("own.css"))
            page->setCreatedStyleSheet(QString::fromUtf8(given.files.value("own.css")));

        const MemoryCeiling ceiling;
        QVERIFY(ceiling.isSet());
        std::unique_ptr<QWidget> owner;
        QPointer<QWebView> web;
        QWebFrame* frame = nullptr;
        if (view == "design") {
            auto* design = new KidsBookDesignView;
            owner.reset(design);
            web = design->getWebView();
            QSignalSpy ready(design, &DesignView::pageLoaded);
            QVERIFY(design->setPageAndUpdateView(page));
            QVERIFY(ready.count() > 0 || ready.wait(WAIT_MS));
            frame = DesignView::getDesignHtmlFrame(web);
        } else if (view == "preview") {
            owner = std::make_unique<QWidget>();
            auto* tab = new PreviewTab(owner.get());
            web = tab->getWebView();
            SignalWaiter loaded(web.data(), &QWebView::loadFinished);
            tab->loadContentFromPage(page);
            QVERIFY(loaded.wait(WAIT_MS));
            frame = web->page()->mainFrame();
        } else {
            auto* dialog = new TargetDefinitionDialog;
            owner.reset(dialog);
            web = dialog->webView();
            QSignalSpy loaded(web.data(), &QWebView::loadFinished);
            dialog->setPage(page);
            QVERIFY(loaded.count() > 0 || loaded.wait(WAIT_MS));
            frame = web->page()->mainFrame();
        }
        web->resize(800, 600);
        settle();
        // Drawn whole, with whatever it was served.
        web->grab();
        settle();
        QCOMPARE(frame->findFirstElement("#shown").toPlainText(), QStringLiteral("Shown"));
        QVERIFY(EnginePage::carriesPolicy(web->page()->mainFrame()));
        // A frame holds what the program gave it, under the policy, or nothing: the page's
        // own frames are never given a document.
        const auto empty = [](QWebFrame* inner) {
            return inner->findFirstElement("body").toInnerXml().trimmed().isEmpty();
        };
        for (QWebFrame* child : web->page()->mainFrame()->childFrames()) {
            QVERIFY(EnginePage::carriesPolicy(child) || empty(child));
            for (QWebFrame* inner : child->childFrames())
                QVERIFY2(empty(inner), qPrintable(inner->toHtml()));
        }
        QVERIFY(!frame->toHtml().contains(QStringLiteral("QQQQ")));
    }

    // Should the design frame open another document all the same, that document's scripts
    // find no bridge there.
    void aDocumentTheFrameOpensGetsNoBridge_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("children's design view") << int(KIDS_BOOK);
        QTest::newRow("comic design view") << int(COMIC_BOOK);
    }

    void aDocumentTheFrameOpensGetsNoBridge()
    {
        QFETCH(int, type);
        Page* page = hostilePage(BookType(type));
        QVERIFY(page);
        QSignalSpy console(page, &Page::emitConsoleMessage);
        QPointer<QWebView> web;
        std::function<bool()> bridgeCalled;
        std::unique_ptr<DesignView> view(designView(BookType(type), &web, &bridgeCalled));
        QSignalSpy ready(view.get(), &DesignView::pageLoaded);
        QVERIFY(view->setPageAndUpdateView(page));
        QVERIFY(ready.count() > 0 || ready.wait(WAIT_MS));

        LogCapture log;
        QWebFrame* frame = DesignView::getDesignHtmlFrame(web);
        const QUrl inner = QUrl::fromLocalFile(
            QFileInfo(page->getHTMLPath()).absolutePath() + QStringLiteral("/inner.html"));
        QFile innerFile(inner.toLocalFile());
        QVERIFY(innerFile.open(QIODevice::ReadOnly));
        EnginePage::setContentAsGiven(
            frame, innerFile.readAll(), QStringLiteral("text/html"), inner);
        // The document runs (handed over here past the door, without a policy), but reaches
        // no bridge.
        QVERIFY(SignalWaiter::waitUntil(
            [frame] {
                return frame->evaluateJavaScript("window.hostileRan")
                    .toString()
                    .startsWith("inner:");
            },
            WAIT_MS));
        QVERIFY(frame->evaluateJavaScript("typeof bridge").toString() == "undefined");
        QVERIFY(!bridgeCalled || !bridgeCalled());
        QVERIFY(console.isEmpty());
        QVERIFY(!log.messages("WARN").filter("by itself; it gets no bridge").isEmpty());
    }
};

STORIOLA_TEST(HostilePageTest)
#include "tst_hostilepage.moc"
