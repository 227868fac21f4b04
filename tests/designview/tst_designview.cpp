#include "DesignFixture.h"
#include "TestDesignView.h"
#include "common/LogCapture.h"
#include "common/SignalWaiter.h"
#include "common/TestRegistry.h"
#include "designview/CSSEditingDialog.h"
#include "designview/ComicDesignView.h"
#include "designview/DesignViewFactory.h"
#include "designview/KidsBookDesignView.h"
#include "designview/MangaDesignView.h"
#include "foundation/EngineMarkup.h"
#include "foundation/WQQWebView.h"
#include "foundation/WebMemory.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <memory>

using namespace Velbin;

namespace {

const int WAIT_MS = 15000;

bool waitForStart(TestDesignView& view)
{
    return SignalWaiter::waitUntil(
        [&view] { return view.bridge && view.bridge->calls.contains(QStringLiteral("started")); },
        WAIT_MS);
}

} // namespace

class DesignViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir());
        m_book.reset(new BookFixture::TestBook(
            m_dir->path() + QStringLiteral("/book"), BookFixture::metadata(COMIC_BOOK)));
    }
    void cleanup()
    {
        m_book.reset();
        m_dir.reset();
    }

    void savesOnlyOnceThePageScriptIsReady()
    {
        DesignPage page(
            QStringLiteral("p1"), m_book.get(), DesignFixture::pageMarkup("<p>one</p>"));
        TestDesignView view;
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        QVERIFY(view.setPageAndUpdateView(&page));
        QVERIFY(waitForStart(view));

        LogCapture log;
        view.saveToModel();
        QVERIFY(page.getCreatedStyleSheet().isNull());
        QVERIFY(log.contains("DEBUG", "Not saving as view is still not ready for use"));

        // Ready once the start is over, on the next turn of the event loop.
        view.reportReady();
        QVERIFY(loaded.count() == 1 || loaded.wait(WAIT_MS));
        QCOMPARE(loaded.count(), 1);
        view.saveToModel();
        QCOMPARE(page.getCreatedStyleSheet(), QStringLiteral("saved"));
        QVERIFY(page.getEditedHTML().contains(QStringLiteral("one")));
    }

    void anEmptiedViewIsNotReady()
    {
        DesignPage page(
            QStringLiteral("p1"), m_book.get(), DesignFixture::pageMarkup("<p>one</p>"));
        TestDesignView view;
        view.autoReady = true;
        view.setPageAndUpdateView(&page);
        QVERIFY(SignalWaiter::waitUntil([&view] { return view.isViewReady(); }, WAIT_MS));

        QVERIFY(!view.setPageAndUpdateView(nullptr));
        QVERIFY(!view.isViewReady());
        QCOMPARE(view.getCurrentPage(), nullptr);
        view.saveToModel();
        QVERIFY(page.getCreatedStyleSheet().isNull());
    }

    // A load asked for while another runs (in its nested event loop) follows it, in any view,
    // with the page that is current by then: the last choice is the one shown.
    void aNestedLoadFollowsTheRunningOne()
    {
        DesignPage first(
            QStringLiteral("p1"), m_book.get(), DesignFixture::pageMarkup("<p>one</p>"));
        DesignPage second(
            QStringLiteral("p2"), m_book.get(), DesignFixture::pageMarkup("<p>two</p>"));
        DesignPage third(
            QStringLiteral("p3"), m_book.get(), DesignFixture::pageMarkup("<p>three</p>"));
        TestDesignView other;
        other.autoReady = true;
        other.setPageAndUpdateView(&first);
        QVERIFY(SignalWaiter::waitUntil([&other] { return other.isViewReady(); }, WAIT_MS));
        const int otherLoads = other.loads;

        TestDesignView view;
        view.autoReady = true;
        bool otherLoaded = true;
        bool secondLoaded = true;
        bool thirdLoaded = true;
        LogCapture log;
        view.duringLoad = [&] {
            otherLoaded = other.updateView();
            secondLoaded = view.setPageAndUpdateView(&second);
            thirdLoaded = view.setPageAndUpdateView(&third);
        };
        view.setPageAndUpdateView(&first);
        QVERIFY(!otherLoaded);
        QVERIFY(!secondLoaded);
        QVERIFY(!thirdLoaded);
        QCOMPARE(log.count("INFO",
                     "Another page is still loading; this view loads its page once that load "
                     "has ended"),
            3);
        // Each waiting view loaded once more after the running load: the last page chosen.
        QCOMPARE(other.loads, otherLoads + 1);
        QCOMPARE(view.loads, 2);
        QCOMPARE(view.getCurrentPage(), &third);
        QVERIFY(SignalWaiter::waitUntil([&view] { return view.isViewReady(); }, WAIT_MS));
        QVERIFY(view.getPageSpecificHTML().contains(QStringLiteral("three")));
        QVERIFY(SignalWaiter::waitUntil([&other] { return other.isViewReady(); }, WAIT_MS));
    }

    // A load the view could not make reports failure.
    void aFailedLoadReportsFailure()
    {
        DesignPage page(QStringLiteral("p1"), m_book.get(), QString());
        KidsBookDesignView view;
        QVERIFY(!view.setPageAndUpdateView(&page));
        QVERIFY(!view.isLoadStarted());
        QVERIFY(!view.setPageAndUpdateView(nullptr));
    }

    void aReceiverOfPageLoadedMaySave()
    {
        DesignPage page(
            QStringLiteral("p1"), m_book.get(), DesignFixture::pageMarkup("<p>one</p>"));
        TestDesignView view;
        view.autoReady = true;
        connect(&view, &DesignView::pageLoaded, &view, &DesignView::saveToModel);
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        view.setPageAndUpdateView(&page);
        QVERIFY(loaded.count() == 1 || loaded.wait(WAIT_MS));
        QCOMPARE(page.getCreatedStyleSheet(), QStringLiteral("saved"));
    }

    // A view has the web engine free what the pages it left hold, on and off the screen (a
    // side shift goes through a book's pages in one): while pages come one after the other,
    // only once the program has grown by a set amount since the last clearing (or, where its
    // memory cannot be read, a set number of pages was left); when a run of pages ends; and
    // once the views are left alone after more than one page came. A clearing drops what
    // every page shares, so it is made no more often than that, and it takes a turn of the
    // event loop of its own, never the load of a page.
    void aViewFreesWhatItsPagesLeave_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("growing");
        QTest::newRow("on the screen, the memory unread, by the count of pages") << true << false;
        QTest::newRow("off the screen, the memory unread, by the count of pages") << false << false;
        QTest::newRow("on the screen, by growth") << true << true;
        QTest::newRow("off the screen, by growth") << false << true;
    }

    void aViewFreesWhatItsPagesLeave()
    {
        QFETCH(bool, shown);
        QFETCH(bool, growing);
        using Utils::WebMemory;
        DesignPage first(
            QStringLiteral("p1"), m_book.get(), DesignFixture::pageMarkup("<p>one</p>"));
        DesignPage second(
            QStringLiteral("p2"), m_book.get(), DesignFixture::pageMarkup("<p>two</p>"));
        WebMemory* memory = WebMemory::running();
        QVERIFY(memory);
        // The program's memory as the test makes it grow, or none to be read; no quiet moment
        // while the pages come, however slowly they come on a busy machine.
        qint64 held = growing ? qint64(1) << 30 : 0;
        WebMemory::setMemoryReader([&held] { return held; });
        memory->setQuietMs(24 * 60 * 60 * 1000);
        const auto restore = qScopeGuard([memory] {
            WebMemory::setMemoryReader(nullptr);
            memory->setQuietMs(WebMemory::QUIET_MS);
        });
        TestDesignView view;
        view.autoReady = true;
        if (shown)
            view.show();
        const auto change = [&](int i) {
            view.setPageAndUpdateView(i % 2 ? &second : &first);
            return SignalWaiter::waitUntil([&view] { return view.isViewReady(); }, WAIT_MS);
        };
        // What the class's earlier views left is cleared first.
        WebMemory::runEnded();
        QTRY_COMPARE_WITH_TIMEOUT(memory->pagesLeft(), 0, WAIT_MS);
        // A run of pages ends: what it left is cleared on the next turn, and the count starts
        // afresh.
        QVERIFY(change(1));
        WebMemory::runEnded();
        QVERIFY(memory->isClearingDue());
        QTRY_COMPARE_WITH_TIMEOUT(memory->pagesLeft(), 0, WAIT_MS);
        QVERIFY(change(0));
        const int clearings = memory->clearings();
        // The pages the memory allows come without a clearing.
        const int before = growing ? 3 : WebMemory::PAGES_BEFORE_CLEARING - 1;
        for (int i = 1; i < before; ++i) {
            QVERIFY(change(i));
            QCOMPARE(memory->clearings(), clearings);
            QVERIFY(!memory->isClearingDue());
            if (growing)
                held += WebMemory::GROWTH_BEFORE_CLEARING / 3 + 1;
        }
        // The next page left clears on the next turn, not inside its load.
        if (growing)
            held += WebMemory::GROWTH_BEFORE_CLEARING / 3 + 1;
        view.setPageAndUpdateView(before % 2 ? &second : &first);
        QCOMPARE(memory->clearings(), clearings);
        QVERIFY(memory->isClearingDue());
        QTRY_COMPARE_WITH_TIMEOUT(memory->clearings(), clearings + 1, WAIT_MS);
        QVERIFY(SignalWaiter::waitUntil([&view] { return view.isViewReady(); }, WAIT_MS));
        // Growth is counted from the memory after the clearing: the pages come on unhindered.
        QVERIFY(change(before + 1));
        QCOMPARE(memory->clearings(), clearings + 1);
        // Left alone after a page came, the view has what the pages left freed, once more
        // than one was left.
        memory->setQuietMs(0);
        QVERIFY(!memory->isClearingDue());
        QVERIFY(change(before + 2));
        QTRY_COMPARE_WITH_TIMEOUT(memory->clearings(), clearings + 2, WAIT_MS);
    }

    void theFrameTemplateTakesTheCanvasSize()
    {
        DesignPage page(
            QStringLiteral("p1"), m_book.get(), DesignFixture::pageMarkup("<p>one</p>"));
        TestDesignView view;
        QCOMPARE(view.getDesignHtmlEmbeddedAsFrame(QUrl()), QStringLiteral("NULL"));
        view.setPageAndUpdateView(&page);
        QVERIFY(waitForStart(view));

        const QString filled
            = view.getDesignHtmlEmbeddedAsFrame(QUrl::fromLocalFile(page.getHTMLPath()));
        QVERIFY(filled.contains(QStringLiteral("url('qrc:/html/html/page-border.png') 8 8 8 8")));
        QVERIFY(!filled.contains(QStringLiteral("%%zt9-")));

        QWebFrame* main = view.webView()->page()->mainFrame();
        const QString styles
            = QStringLiteral("var s = getComputedStyle(document.body); s.width + ' ' + s.height;");
        QCOMPARE(main->evaluateJavaScript(styles).toString(), QStringLiteral("1200px 1920px"));
        const QWebElement frame = main->findFirstElement(QStringLiteral("iframe#designFrame"));
        QCOMPARE(frame.attribute(QStringLiteral("width")), QStringLiteral("1200"));
        QCOMPARE(frame.attribute(QStringLiteral("height")), QStringLiteral("1920"));
        QCOMPARE(frame.styleProperty(QStringLiteral("margin-top"), QWebElement::ComputedStyle),
            QStringLiteral("0px"));
        QCOMPARE(frame.styleProperty(QStringLiteral("margin-left"), QWebElement::ComputedStyle),
            QStringLiteral("0px"));
    }

    // The program's own templates run only scripts from its resources, bound as listeners: a
    // document under the page policy runs no handler attribute and no script written into it.
    void theTemplatesHoldNoScriptOfTheirOwn()
    {
        QWebPage reader;
        reader.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        QStringList found;
        QDirIterator templates(QStringLiteral(":/html/html"), { QStringLiteral("*.html") });
        int read = 0;
        while (templates.hasNext()) {
            const QString path = templates.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            reader.mainFrame()->setHtml(QString::fromUtf8(file.readAll()));
            ++read;
            for (const QWebElement& element : reader.mainFrame()->findAllElements("*")) {
                for (const QString& name : element.attributeNames())
                    if (name.startsWith(QLatin1String("on"), Qt::CaseInsensitive))
                        found << path + ": " + element.tagName() + " " + name;
                if (element.tagName().compare(QLatin1String("script"), Qt::CaseInsensitive) == 0
                    && !element.toPlainText().trimmed().isEmpty())
                    found << path + ": inline script";
            }
        }
        QVERIFY(read >= 4);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void aBookFolderWithAwkwardCharactersLoads()
    {
        m_book.reset(new BookFixture::TestBook(
            m_dir->path() + QStringLiteral("/a\"b#c%25d e"), BookFixture::metadata(COMIC_BOOK)));
        DesignPage page(
            QStringLiteral("p1"), m_book.get(), DesignFixture::pageMarkup("<p>one</p>"));
        TestDesignView view;
        view.autoReady = true;
        QVERIFY(view.setPageAndUpdateView(&page));
        QVERIFY(SignalWaiter::waitUntil([&view] { return view.isViewReady(); }, WAIT_MS));
        // The page's design is put into the frame by the program, with the page's address.
        QWebElement frame
            = view.webView()->page()->mainFrame()->findFirstElement(QStringLiteral("iframe"));
        QCOMPARE(frame.attribute(QStringLiteral("src")), QStringLiteral("about:blank"));
        QCOMPARE(DesignView::getDesignHtmlFrame(view.webView())->requestedUrl().toLocalFile(),
            page.getHTMLPath());
    }

    void aPagesOwnScriptsNeverRun()
    {
        const QString body
            = QStringLiteral("<p id=\"x\" onclick=\"parent.ownRan = 'click'\">one</p>"
                             "<script>parent.ownRan = 'script';</script>"
                             "<img src=\"missing.png\" onerror='parent.ownRan = \"error\"'/>"
                             "<body onload=parent.ownRan=1>");
        DesignPage page(QStringLiteral("p1"), m_book.get(), DesignFixture::pageMarkup(body));
        TestDesignView view;
        view.autoReady = true;
        view.setPageAndUpdateView(&page);
        QVERIFY(SignalWaiter::waitUntil([&view] { return view.isViewReady(); }, WAIT_MS));
        // click() dispatches the event at once: a handler would have run by now.
        view.evaluateInDesignFrame(QStringLiteral("document.getElementById('x').click();"));
        QWebFrame* main = view.webView()->page()->mainFrame();
        QCOMPARE(main->evaluateJavaScript(QStringLiteral("typeof ownRan")).toString(),
            QStringLiteral("undefined"));
        QVERIFY(view.bridge->calls.contains(QStringLiteral("started")));
    }

    void brokenMarkupLeavesTheViewUsable()
    {
        DesignPage broken(QStringLiteral("broken"), m_book.get(),
            QStringLiteral("<html><body><div><p>open <b>tags</i></iframe></body></html>"
                           "<script>parent.ownRan = 1;</script><img src=x onerror=parent.ownRan=2"
                           "<!-- unclosed comment"));
        DesignPage fine(
            QStringLiteral("fine"), m_book.get(), DesignFixture::pageMarkup("<p>ok</p>"));
        TestDesignView view;
        view.autoReady = true;
        view.setPageAndUpdateView(&broken);
        QVERIFY(SignalWaiter::waitUntil([&view] { return view.isViewReady(); }, WAIT_MS));
        QCOMPARE(
            view.webView()->page()->mainFrame()->evaluateJavaScript("typeof ownRan").toString(),
            QStringLiteral("undefined"));
        QVERIFY(view.setPageAndUpdateView(&fine));
        QVERIFY(SignalWaiter::waitUntil([&view] { return view.isViewReady(); }, WAIT_MS));
        QVERIFY(view.getPageSpecificHTML().contains(QStringLiteral("<p>ok</p>")));
    }

    void theStyleSheetDialogSavesOnlyWhenAccepted()
    {
        DesignPage page(
            QStringLiteral("p1"), m_book.get(), DesignFixture::pageMarkup("<p>one</p>"));
        TestDesignView view;
        view.showCSSEditingDialog();
        QVERIFY(!findDialog());

        view.autoReady = true;
        view.setPageAndUpdateView(&page);
        QVERIFY(SignalWaiter::waitUntil([&view] { return view.isViewReady(); }, WAIT_MS));
        const int loads = view.loads;
        view.cssEditingDialogClosed(QDialog::Rejected);
        QCOMPARE(view.loads, loads);
        QVERIFY(page.getCreatedStyleSheet().isNull());

        // Opening the dialog saves and reloads the page first; a new page stylesheet from the
        // dialog reaches the page bridge.
        view.showCSSEditingDialog();
        QCOMPARE(page.getCreatedStyleSheet(), QStringLiteral("saved"));
        QCOMPARE(view.loads, loads + 1);
        QPointer<CSSEditingDialog> dialog = findDialog();
        QVERIFY(dialog);
        QVERIFY(SignalWaiter::waitUntil([&view] { return view.isViewReady(); }, WAIT_MS));
        QSignalSpy toPage(view.bridge.data(), &TestBridge::stylesheetModified);
        emit dialog->pageSpecificCSSModified(QStringLiteral("p { color: red; }"));
        QCOMPARE(toPage.count(), 1);
        dialog->accept();
        QCOMPARE(view.loads, loads + 2);
        QTRY_VERIFY(!dialog);
    }

    void theDesignFrameIsTheFirstChildFrame()
    {
        Utils::WQQWebView view;
        view.setDocument(EngineMarkup::program(QStringLiteral("<p>no frame</p>")));
        QCOMPARE(DesignView::getDesignHtmlFrame(&view), view.page()->mainFrame());
    }

    void theFactoryMakesTheViewOfTheBookType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::newRow("comic") << 0 << QStringLiteral("ComicDesignView");
        QTest::newRow("children") << 1 << QStringLiteral("KidsBookDesignView");
        QTest::newRow("manga") << 2 << QStringLiteral("MangaDesignView");
        QTest::newRow("other") << 3 << QStringLiteral("");
    }
    void theFactoryMakesTheViewOfTheBookType()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        std::unique_ptr<DesignView> view(DesignViewFactory::getDesignView(BookType(type)));
        QCOMPARE(
            view ? QString::fromLatin1(view->metaObject()->className()) : QString(), className);
        if (view)
            QVERIFY(!view->parent());
    }

private:
    static CSSEditingDialog* findDialog()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<CSSEditingDialog*>(widget))
                if (dialog->isVisible())
                    return dialog;
        return nullptr;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookFixture::TestBook> m_book;
};

STORIOLA_TEST(DesignViewTest)
#include "tst_designview.moc"
