#include "common/LogCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/ComicDesignView.h"
#include "designview/KidsBookDesignView.h"
#include "designview/PreviewTab.h"
#include "designview/TargetDefinitionDialog.h"
#include "foundation/SignalWaiter.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/ComicBook.h"
#include "model/ComicPage.h"
#include "model/KidsBook.h"
#include "model/ScaleImageThread.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSignalSpy>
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

// What a hostile script does once it runs: read a file outside the book, leave a mark in every
// frame it can reach and call the bridges of the design view, wherever it finds them.
QString payload(const QString& id, const QString& secretUrl)
{
    return QStringLiteral(
        "(function(){var r='';"
        "try{var x=new XMLHttpRequest();x.open('GET','%2',false);x.send(null);r=x.responseText}"
        "catch(e){}"
        "var m='%1:'+r;"
        "try{window.hostileRan=(window.hostileRan||'')+m+' '}catch(e){}"
        "try{parent.hostileRan=(parent.hostileRan||'')+m+' '}catch(e){}"
        "try{top.hostileRan=(top.hostileRan||'')+m+' '}catch(e){}"
        "var b=[];"
        "try{b.push(window.bridge)}catch(e){}"
        "try{b.push(parent.bridge)}catch(e){}"
        "try{b.push(top.bridge)}catch(e){}"
        "for(var i=0;i!==b.length;i++){"
        "try{b[i].getCSSPath();b[i].setContextMenuIgnored(true)}catch(e){}"
        "try{b[i].log('hostile '+m,'error')}catch(e){}}"
        "})();")
        .arg(id, secretUrl);
}

struct Construct
{
    QString id;
    // %P the script, %U the script as the body of an address, %H a script element as
    // attribute text, %D a script element as the body of an address.
    QString markup;
    // What the author would do to set it off, run in the page's frame.
    QString trigger;
};

QString click(const QString& id)
{
    return QStringLiteral("document.getElementById('%1').click();").arg(id);
}

QString svgClick(const QString& id)
{
    return QStringLiteral(
        "var e=document.createEvent('MouseEvents');e.initMouseEvent('click',true,true,window,1,0,"
        "0,0,0,false,false,false,false,0,null);document.getElementById('%1').dispatchEvent(e);")
        .arg(id);
}

const QString SVG_OPEN = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                        "width=\"40\" height=\"40\">");

// Every way a page could carry a script. Those that move the frame to another document come
// last, so that the others have run by then.
QList<Construct> constructs()
{
    return {
        { "script", "<script>%P</script>", "" },
        { "book-script", "<script src=\"hostile.js\"></script>", "" },
        { "remote-script", "<script src=\"http://127.0.0.1:9/hostile.js\"></script>", "" },
        { "handler", "<img src=\"missing.png\" onerror=\"%P\"/>", "" },
        { "click-handler", "<p id=\"c1\" onclick=\"%P\">c</p>", click("c1") },
        { "svg-script", SVG_OPEN + "<script>%P</script></svg>", "" },
        { "svg-handler", SVG_OPEN.left(SVG_OPEN.size() - 1) + " onload=\"%P\"></svg>", "" },
        { "srcdoc", "<iframe srcdoc=\"%H\"></iframe>", "" },
        { "script-frame", "<iframe src=\"javascript:%U\"></iframe>", "" },
        { "data-frame", "<iframe src=\"data:text/html,%D\"></iframe>", "" },
        { "book-frame", "<iframe src=\"inner.html\"></iframe>", "" },
        { "object", "<object data=\"inner.html\"></object>", "" },
        { "data-object", "<object data=\"data:text/html,%D\"></object>", "" },
        { "embed", "<embed src=\"inner.svg\"/>", "" },
        { "refresh-script", "<meta http-equiv=\"refresh\" content=\"0;url=javascript:%U\"/>", "" },
        { "script-link", "<a id=\"c2\" href=\"javascript:%U\">l</a>", click("c2") },
        { "form", "<form id=\"c3\" action=\"javascript:%U\"><p>f</p></form>",
            "document.getElementById('c3').submit();" },
        { "svg-link",
            SVG_OPEN
                + "<a id=\"c4\" xlink:href=\"javascript:%U\"><text y=\"20\">s</text></a></svg>",
            svgClick("c4") },
        { "svg-animation",
            SVG_OPEN
                + "<a id=\"c5\" xlink:href=\"#\"><set attributeName=\"xlink:href\" "
                  "to=\"javascript:%U\"/><text y=\"20\">a</text></a></svg>",
            svgClick("c5") },
        { "refresh-page", "<meta http-equiv=\"refresh\" content=\"1;url=inner.html\"/>", "" },
        { "page-link", "<a id=\"c6\" href=\"inner.html\">p</a>", click("c6") },
        { "top-link", "<a id=\"c7\" target=\"_top\" href=\"inner.html\">t</a>", click("c7") },
    };
}

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

// A book page built to run a script inside the program, shown in every view that shows a
// page's markup: nothing of it runs, no bridge hears from it, no file outside the book is
// read, and its harmless content still shows.
class HostilePageTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_secret;
    std::unique_ptr<FixedLayoutBook> m_book;

    // The page of a new book of the type, holding every construct after a harmless paragraph,
    // with the book files the constructs name.
    Page* hostilePage(BookType type)
    {
        const QString folder = freshFolder(m_dir, "book");
        Page* page = nullptr;
        if (type == KIDS_BOOK) {
            auto book = KidsFixture::newBook(folder, BOOKLAYOUT_SINGLEPAGE, 1200, 800);
            page = book->insertImagePage(KIDS_BOOK, 0);
            m_book = std::move(book);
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
        const QString secretUrl = QUrl::fromLocalFile(m_secret).toString();
        const QString htmlFolder = QFileInfo(page->getHTMLPath()).absolutePath();
        writeFile(htmlFolder + "/inner.html",
            ("<html><body><script>" + payload("inner", secretUrl) + "</script></body></html>")
                .toUtf8());
        writeFile(htmlFolder + "/hostile.js", payload("book-script", secretUrl).toUtf8());
        writeFile(htmlFolder + "/inner.svg",
            ("<svg xmlns=\"http://www.w3.org/2000/svg\"><script>" + payload("inner-svg", secretUrl)
                + "</script></svg>")
                .toUtf8());
        QString body = QStringLiteral("<p id=\"safe\">safe text</p>");
        for (const Construct& construct : constructs()) {
            const QString script = payload(construct.id, secretUrl);
            QString markup = construct.markup;
            markup.replace("%P", script);
            markup.replace("%U", encoded(script));
            markup.replace("%H", ("<script>" + script + "</script>").toHtmlEscaped());
            markup.replace("%D", encoded("<script>" + script + "</script>"));
            body += markup;
        }
        QString html = page->getEditedHTML();
        html.insert(html.lastIndexOf("</body>"), body);
        page->setEditedHTML(html);
        return page;
    }

    // Sets off every construct in the frame, then lets what that scheduled run: the page's
    // timers that are due fire before a timer started after them.
    static void triggerAll(const std::function<QWebFrame*()>& frame)
    {
        for (const Construct& construct : constructs()) {
            if (!construct.trigger.isEmpty() && frame())
                frame()->evaluateJavaScript(construct.trigger);
        }
        bool turned = false;
        QTimer::singleShot(0, [&turned] { turned = true; });
        QVERIFY(SignalWaiter::waitUntil([&turned] { return turned; }));
    }

    // The refreshes left in the frame and its children: a refresh would act by itself later.
    static int refreshes(QWebFrame* frame)
    {
        if (!frame)
            return 0;
        int count = 0;
        for (const QWebElement& meta : frame->findAllElements("meta[http-equiv]"))
            count += meta.attribute("http-equiv").compare("refresh", Qt::CaseInsensitive) == 0;
        for (QWebFrame* child : frame->childFrames())
            count += refreshes(child);
        return count;
    }

    // The marks left in the frame and its children.
    static QStringList marks(QWebFrame* frame)
    {
        QStringList found;
        if (!frame)
            return found;
        const QVariant mark = frame->evaluateJavaScript("window.hostileRan");
        if (mark.isValid() && !mark.isNull())
            found << mark.toString();
        for (QWebFrame* child : frame->childFrames())
            found << marks(child);
        return found;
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
        auto* comic = new ComicDesignView;
        *web = comic->webView();
        return comic;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_secret = freshFolder(m_dir, "outside") + "/secret.txt";
        QVERIFY(writeFile(m_secret, "SECRET-OUTSIDE-THE-BOOK"));
    }

    void cleanup() { m_book.reset(); }

    void nothingOfThePageRuns_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("type");
        QTest::newRow("children's design view") << "design" << int(KIDS_BOOK);
        QTest::newRow("comic design view") << "design" << int(COMIC_BOOK);
        QTest::newRow("preview of a children's page") << "preview" << int(KIDS_BOOK);
        QTest::newRow("preview of a comic page") << "preview" << int(COMIC_BOOK);
        QTest::newRow("panel-view dialog") << "panel" << int(COMIC_BOOK);
    }

    void nothingOfThePageRuns()
    {
        QFETCH(QString, view);
        QFETCH(int, type);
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
            QSignalSpy ready(design, &DesignView::pageLoaded);
            QVERIFY(design->setPageAndUpdateView(page));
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
            dialog->setPage(page);
        }
        auto* manager
            = qobject_cast<Utils::WQNetworkAccessManager*>(web->page()->networkAccessManager());
        QVERIFY(manager);
        QSignalSpy rejected(manager, &Utils::WQNetworkAccessManager::requestRejected);
        QSignalSpy loads(web->page(), &QWebPage::loadStarted);

        QCOMPARE(refreshes(web->page()->mainFrame()), 0);
        triggerAll(frame);

        QVERIFY(web);
        // Nothing set off began to load another document in any frame.
        QCOMPARE(loads.count(), 0);
        const QStringList ran = marks(web->page()->mainFrame());
        QVERIFY2(ran.isEmpty(), qPrintable("ran: " + ran.join(", ")));
        QVERIFY(!bridgeCalled());
        for (const QList<QVariant>& message : console)
            QVERIFY2(!message.at(0).toString().contains("hostile"),
                qPrintable(message.at(0).toString()));
        // The page stays where the program put it, with its harmless content.
        QVERIFY(frame());
        QCOMPARE(frame()->findFirstElement("#safe").toPlainText(), QStringLiteral("safe text"));
        QCOMPARE(frame()->findAllElements("iframe").count(), 4);

        // Had a script run all the same, the file outside the book would stay out of reach.
        QCOMPARE(readSecret(frame(), m_secret), QString());
        std::unique_ptr<QNetworkReply> reply(
            manager->get(QNetworkRequest(QUrl::fromLocalFile(m_secret))));
        QVERIFY(reply->isFinished() || SignalWaiter(reply.get(), &QNetworkReply::finished).wait());
        QVERIFY(reply->error() != QNetworkReply::NoError);
        QVERIFY(reply->readAll().isEmpty());
        QVERIFY(!rejected.isEmpty());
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
        frame->load(inner);
        // The document runs (the program opened it here), but reaches no bridge.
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
