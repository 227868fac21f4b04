/*
 * Tests the design view's tabs in three groups. TabManagerTest drives a TabManager over a
 * three-page QTabWidget with a TestDesignView set on its design tab, and checks page loads, saving
 * on leaving the design tab, dirty state, hidden tabs and the preview's page scripts.
 * HTMLViewTabTest loads a page's markup into a lone HTMLViewTab and checks which edits are stored
 * and mark the book dirty, and which are held back with a console message. SearchAndHighlightTest
 * checks the editor's wrapping search and the highlighter's colours. Each fixture builds a fresh
 * temporary directory and book in init and tears them down in reverse order in cleanup.
 */
#include "DesignFixture.h"
#include "TestDesignView.h"
#include "common/HostileMarkup.h"
#include "common/LogCapture.h"
#include "common/SignalWaiter.h"
#include "common/TestRegistry.h"
#include "designview/DesignViewTab.h"
#include "designview/HTMLHighlighter.h"
#include "designview/HTMLViewTab.h"
#include "designview/PreviewTab.h"
#include "designview/SearchToolBar.h"
#include "designview/SearchableTextEdit.h"
#include "designview/TabManager.h"
#include "foundation/FileLimits.h"
#include "foundation/WQQWebView.h"
#include "model/Page.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWebFrame>
#include <QWebView>

#include <memory>

using namespace Velbin;

namespace {

// Upper bound in milliseconds for each wait on a web view: becoming ready, finishing a load, or a
// script reaching the expected state. A wait that runs past it fails the check.
const int WAIT_MS = 15000;

// A magnify anchor as the page scripts write it, quoted with double quotes and entities.
const QString MAGNIFY_BODY = QStringLiteral(
    "<div><a class=\"app-mrvk-magnify\" data-app-mrvk-magnify=\"{&quot;sourceId&quot;:"
    "&quot;s1&quot;,&quot;targetId&quot;:&quot;t1&quot;,&quot;ordinal&quot;:1}\">"
    "<p class=\"txt\" id=\"s1\">Moon text</p></a></div>");

// A page nested depth levels deep, an element a line: the editor lays a line of a megabyte
// out for many seconds.
QString nestedLines(int depth)
{
    // The bytes from nestedPage are read as UTF-8, then a newline goes before each "<b>". An
    // error's line number then equals the element's position, which the "line %1" reason in
    // markupNestedTooDeepStaysInTheTab_data counts on.
    return QString::fromUtf8(HostileMarkup::nestedPage(depth))
        .replace(QStringLiteral("<b>"), QStringLiteral("\n<b>"));
}
} // namespace

// Each test starts with pages p1 and p2 in a comic book and m_view as the design tab's view. The
// tests switch tabs through the widget's setCurrentIndex and watch what the manager saves, loads
// and reports.
class TabManagerTest : public QObject
{
    Q_OBJECT

private slots:
    // Order matters here. The directory exists before the book is made under it, and the tab
    // widget has its three pages before TabManager takes it. Only then is there a design tab to
    // hand m_view to.
    void init()
    {
        m_dir.reset(new QTemporaryDir());
        m_book.reset(new BookFixture::TestBook(
            m_dir->path() + QStringLiteral("/book"), BookFixture::metadata(COMIC_BOOK)));
        m_page1 = new DesignPage(QStringLiteral("p1"), m_book.get(),
            DesignFixture::pageMarkup(QStringLiteral("<p>one</p>")));
        m_page2 = new DesignPage(QStringLiteral("p2"), m_book.get(),
            DesignFixture::pageMarkup(QStringLiteral("<p>two</p>")));
        m_book->appendPage(m_page1);
        m_book->appendPage(m_page2);
        m_tabWidget.reset(new QTabWidget());
        // The pages go in the order of DESIGN_TAB, HTML_TAB and PREVIEW_TAB, so the tests can pass
        // those ids straight to setCurrentIndex while no tab is hidden.
        for (const char* label : { "Design", "HTML", "HTML Preview" })
            m_tabWidget->addTab(new QWidget(), QString::fromLatin1(label));
        m_manager.reset(new TabManager(m_tabWidget.get()));
        m_view = new TestDesignView();
        m_view->autoReady = true;
        designTab()->setDesignView(m_view);
    }
    // The manager goes first, while the widget still exists. As hiddenTabsShiftTheIndex shows,
    // destroying it puts hidden pages back into the widget. The book is reset before the directory
    // it lives in.
    void cleanup()
    {
        m_manager.reset();
        m_tabWidget.reset();
        m_book.reset();
        m_dir.reset();
    }

    // Given a bare QTabWidget, the manager adds the three pages itself and starts on the design
    // tab. The manager is declared after parent, so it is destroyed first, while tabs is still
    // alive.
    void aBareTabWidgetGetsItsPages()
    {
        QWidget parent;
        auto* tabs = new QTabWidget(&parent);
        TabManager manager(tabs);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(manager.getCurrentTabIndex(), int(TabManager::DESIGN_TAB));
        manager.setUpTab(COMIC_BOOK);
        auto* design = static_cast<DesignViewTab*>(manager.getTab(TabManager::DESIGN_TAB));
        QVERIFY(design->getDesignView());
        QVERIFY(manager.changePage(m_page1));
        QCOMPARE(design->getDesignView()->getCurrentPage(), m_page1);
        // No comic page script runs on this page: the view holds no edit.
        QVERIFY(!manager.isViewDirty());
        // With nothing dirty, saving and reloading keeps the same page active.
        manager.saveAndReloadPage();
        QCOMPARE(manager.getActivePage(), m_page1);
    }

    // changePage returns true only when it loads. The same page a second time is skipped, and
    // loads stays at 1, unless the second argument forces a reload.
    void theSamePageIsNotLoadedAgain()
    {
        QVERIFY(m_manager->changePage(m_page1));
        QCOMPARE(m_view->loads, 1);
        QVERIFY(!m_manager->changePage(m_page1));
        QCOMPARE(m_view->loads, 1);
        QVERIFY(m_manager->changePage(m_page1, true));
        QCOMPARE(m_view->loads, 2);
        QVERIFY(m_manager->changePage(m_page2));
        QCOMPARE(m_view->getCurrentPage(), m_page2);
    }

    void leavingTheDesignTabSavesAndShowsTheSavedMarkup()
    {
        m_manager->changePage(m_page1);
        QVERIFY(SignalWaiter::waitUntil([this] { return m_view->isViewReady(); }, WAIT_MS));
        // Edits the live document, so the view holds a change that is not yet in the page.
        m_view->evaluateInDesignFrame(
            QStringLiteral("document.body.insertAdjacentHTML('beforeend', '<p>edited</p>');"));
        // The spy is made after the load and the edit, so it counts only the tab switch below.
        QSignalSpy changed(m_manager.get(), &TabManager::tabsChanged);

        // Leaving the design tab saves the view's edit into the page and unloads the view (no
        // current page, not ready). The HTML editor then shows the saved markup, with nothing
        // dirty.
        m_tabWidget->setCurrentIndex(TabManager::HTML_TAB);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(m_manager->getCurrentTabIndex(), int(TabManager::HTML_TAB));
        QCOMPARE(m_page1->getCreatedStyleSheet(), QStringLiteral("saved"));
        QVERIFY(m_page1->getEditedHTML().contains(QStringLiteral("edited")));
        QCOMPARE(m_view->getCurrentPage(), nullptr);
        QVERIFY(!m_view->isViewReady());
        QString shown = htmlTab()->getEditor()->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("<p>edited</p>")));
        QVERIFY(!m_manager->isViewDirty());

        // Back to the design tab: the HTML text is saved and the design view shows the page.
        htmlTab()->getEditor()->setPlainText(
            shown.replace(QStringLiteral("edited"), QStringLiteral("retyped")));
        // Going back saves the HTML editor's text into the page, marks the book dirty, reloads the
        // design view with p1 and empties the editor.
        m_tabWidget->setCurrentIndex(TabManager::DESIGN_TAB);
        QVERIFY(m_page1->getEditedHTML().contains(QStringLiteral("retyped")));
        QVERIFY(m_page1->isBookMarkedDirty());
        QCOMPARE(m_view->getCurrentPage(), m_page1);
        QVERIFY(htmlTab()->getEditor()->toPlainText().isEmpty());
    }

    // The design tab is dirty while its view holds an edit that is not in the page.
    void theDesignTabAsksItsView()
    {
        // Before any page is loaded, no tab reports an edit.
        QVERIFY(!m_manager->isViewDirty());
        m_manager->changePage(m_page1);
        QVERIFY(SignalWaiter::waitUntil([this] { return m_view->isViewReady(); }, WAIT_MS));
        QVERIFY(!m_manager->isViewDirty());
        m_view->evaluateInDesignFrame(
            QStringLiteral("document.body.appendChild(document.createElement('hr'));"));
        QVERIFY(m_manager->isViewDirty());
        // Saving takes the edit into the page, so the view no longer differs from it.
        m_manager->saveAndReloadPage();
        QVERIFY(m_page1->getEditedHTML().contains(QStringLiteral("<hr")));
        QVERIFY(!m_manager->isViewDirty());
        m_view->evaluateInDesignFrame(
            QStringLiteral("document.body.appendChild(document.createElement('hr'));"));
        // After the switch, isViewDirty answers for the preview tab. Leaving the design tab has
        // also saved the second edit, as in leavingTheDesignTabSavesAndShowsTheSavedMarkup.
        m_tabWidget->setCurrentIndex(TabManager::PREVIEW_TAB);
        QVERIFY(!m_manager->isViewDirty());
    }

    // getCurrentTabIndex gives the tab's id, not its position in the widget. With HTML hidden, the
    // widget holds Design and Preview, so widget index 1 maps to PREVIEW_TAB.
    void hiddenTabsShiftTheIndex()
    {
        m_manager->changePage(m_page1);
        m_tabWidget->setCurrentIndex(TabManager::HTML_TAB);
        // Hiding the HTML tab while it is current moves the view back to the design tab, as the
        // existing comment notes.
        m_manager->toggleHtmlView(false);
        // Hiding the current HTML tab goes back to the design tab first.
        QCOMPARE(m_manager->getCurrentTabIndex(), int(TabManager::DESIGN_TAB));
        QCOMPARE(m_tabWidget->count(), 2);

        m_tabWidget->setCurrentIndex(1);
        QCOMPARE(m_manager->getCurrentTabIndex(), int(TabManager::PREVIEW_TAB));
        QCOMPARE(m_manager->getCurrentTab(), m_manager->getTab(TabManager::PREVIEW_TAB));

        m_manager->togglePreview(false);
        QCOMPARE(m_tabWidget->count(), 1);
        // The containers are read before the manager is destroyed. On destruction it reinserts
        // both hidden pages at their own positions, 1 and 2.
        QWidget* html = m_manager->getTab(TabManager::HTML_TAB)->container();
        QWidget* preview = m_manager->getTab(TabManager::PREVIEW_TAB)->container();
        m_manager.reset();
        QCOMPARE(m_tabWidget->count(), 3);
        QCOMPARE(m_tabWidget->widget(1), html);
        QCOMPARE(m_tabWidget->widget(2), preview);
    }

    void aPreviewShowsTheEditedMarkup()
    {
        m_manager->changePage(m_page1);
        QVERIFY(SignalWaiter::waitUntil([this] { return m_view->isViewReady(); }, WAIT_MS));
        // The preview builds its content from p1's markup, so its frame's text comes to hold "one"
        // once loaded.
        m_tabWidget->setCurrentIndex(TabManager::PREVIEW_TAB);
        auto* preview = static_cast<PreviewTab*>(m_manager->getTab(TabManager::PREVIEW_TAB));
        QVERIFY(SignalWaiter::waitUntil(
            [preview] {
                return preview->getWebView()->page()->mainFrame()->toPlainText().contains(
                    QStringLiteral("one"));
            },
            WAIT_MS));
        // clear drops the active page and also empties the preview's frame.
        m_manager->clear();
        QCOMPARE(m_manager->getActivePage(), nullptr);
        QVERIFY(preview->getWebView()->page()->mainFrame()->toPlainText().isEmpty());
    }

    void aChildrensPagePreviewOpensItsPopUp()
    {
        // A local kids' book. It and its page live only for this test, and the page never reaches
        // the manager.
        BookFixture::TestBook kids(
            m_dir->path() + QStringLiteral("/kids"), BookFixture::metadata(KIDS_BOOK));
        auto* page = new DesignPage(QStringLiteral("k1"), &kids, QString());
        kids.appendPage(page);
        page->setEditedHTML(DesignFixture::pageMarkup(
            QStringLiteral("<div class=\"fs\" style=\"position:relative\">") + MAGNIFY_BODY
            + QStringLiteral("<div id=\"t1\" class=\"target-mag\"></div></div>")));
        // A PreviewTab built straight on the preview page of the widget, without going through the
        // manager.
        PreviewTab preview(m_tabWidget->widget(TabManager::PREVIEW_TAB));
        // The waiter is made before the load starts, so a loadFinished signal emitted during
        // loadContentFromPage is not missed.
        SignalWaiter loaded(preview.getWebView(), &QWebView::loadFinished);
        preview.loadContentFromPage(page);
        QVERIFY(loaded.wait(WAIT_MS));
        QWebFrame* frame = preview.getWebView()->page()->mainFrame();
        // A script template that fires a bubbling, cancelable dblclick with a detail of 2 on the
        // element whose id fills %1.
        const QString doubleClick
            = QStringLiteral("(function (id) { var e = document.createEvent('MouseEvents');"
                             " e.initMouseEvent('dblclick', true, true, window, 2, 0, 0, 0, 0,"
                             " false, false, false, false, 0, null);"
                             " document.getElementById(id).dispatchEvent(e); })('%1');");
        // The anchor has no id in the markup. A non-empty id read from the loaded document shows
        // that the page's scripts ran and gave it one.
        const QString anchorId
            = frame->evaluateJavaScript(QStringLiteral("$('.app-mrvk-magnify').attr('id')"))
                  .toString();
        QVERIFY(!anchorId.isEmpty());
        frame->evaluateJavaScript(doubleClick.arg(anchorId));
        // The double click on the anchor shows the target, and the source's text "Moon text" is
        // copied into #t1.
        QVERIFY(frame
                    ->evaluateJavaScript(
                        QStringLiteral("$('#t1').hasClass('data-app-mrvk-wq-display-block')"))
                    .toBool());
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("$('#t1').text()")).toString(),
            QStringLiteral("Moon text"));
        // The preview's stylesheets arrive as links: nothing on the page can be selected.
        QVERIFY(SignalWaiter::waitUntil(
            [frame] {
                return frame->evaluateJavaScript(QStringLiteral(
                           "getComputedStyle(document.documentElement).webkitUserSelect"))
                    == QStringLiteral("none");
            },
            WAIT_MS));
        // A double click on the target itself swaps its display class to the hidden one.
        frame->evaluateJavaScript(doubleClick.arg(QStringLiteral("t1")));
        QVERIFY(frame
                    ->evaluateJavaScript(
                        QStringLiteral("$('#t1').hasClass('data-app-mrvk-wq-display-none')"))
                    .toBool());
    }

    // A double click on a comic page's box shows its magnified target, one on the target
    // hides it again.
    void aComicPagePreviewShowsItsTargets()
    {
        // The page goes into the comic m_book, so the preview runs the comic page's script rather
        // than the kids' one.
        auto* page = new DesignPage(QStringLiteral("c1"), m_book.get(), QString());
        m_book->appendPage(page);
        page->setEditedHTML(DesignFixture::pageMarkup(QStringLiteral(
            "<div class=\"fs\"><div id=\"box\"><a class=\"app-mrvk-magnify\" "
            "data-app-mrvk-magnify=\"{&quot;"
            "sourceId&quot;:&quot;s1&quot;,&quot;targetId&quot;:&quot;t1&quot;,&quot;ordinal"
            "&quot;:1}\"><p id=\"s1\">Moon</p></a></div>"
            "<div id=\"t1\" class=\"target-mag-parent\"><div class=\"target-mag\"></div></div>"
            "</div>")));
        PreviewTab preview(m_tabWidget->widget(TabManager::PREVIEW_TAB));
        SignalWaiter loaded(preview.getWebView(), &QWebView::loadFinished);
        preview.loadContentFromPage(page);
        QVERIFY(loaded.wait(WAIT_MS));
        QWebFrame* frame = preview.getWebView()->page()->mainFrame();
        // evaluateJavaScript returns the value of the last statement. Each call triggers the
        // double click, then reports whether #t1 has "displayblock".
        const QString doubleClick = QStringLiteral("$('#%1').trigger('dblclick');"
                                                   "$('#t1').hasClass('displayblock')");
        QCOMPARE(frame->evaluateJavaScript(doubleClick.arg("box")), QVariant(true));
        QCOMPARE(frame->evaluateJavaScript(doubleClick.arg("t1")), QVariant(false));
    }

    // In left-to-right books, a next request calls nextPane. In right-to-left books, the same
    // request calls previousPane, and the expected order of calls swaps.
    void paneRequestsFollowTheReadingDirection_data()
    {
        QTest::addColumn<int>("writingMode");
        QTest::addColumn<QString>("calls");
        QTest::newRow("left to right")
            << int(WRITINGMODE_HORIZONTAL_LR) << QStringLiteral("next previous");
        QTest::newRow("right to left")
            << int(WRITINGMODE_HORIZONTAL_RL) << QStringLiteral("previous next");
    }
    // manga is local and its page becomes the manager's active page. The final clear drops that
    // page before manga is destroyed at the end of the test.
    void paneRequestsFollowTheReadingDirection()
    {
        QFETCH(int, writingMode);
        QFETCH(QString, calls);
        BookMetadata record = BookFixture::metadata(MANGA_BOOK);
        record.writingMode = BookPrimaryWritingMode(writingMode);
        BookFixture::TestBook manga(m_dir->path() + QStringLiteral("/manga"), record);
        auto* page = new DesignPage(QStringLiteral("m1"), &manga, QString());
        manga.appendPage(page);
        m_manager->changePage(page);
        m_tabWidget->setCurrentIndex(TabManager::PREVIEW_TAB);
        auto* preview = static_cast<PreviewTab*>(m_manager->getTab(TabManager::PREVIEW_TAB));
        QWebFrame* frame = preview->getWebView()->page()->mainFrame();
        // Replaces the frame's pane functions with stubs that record each call in order.
        frame->evaluateJavaScript(
            QStringLiteral("var calls = []; function nextPane() { calls.push('next'); }"
                           " function previousPane() { calls.push('previous'); }"));
        // The manager's signals are emitted directly. The preview turns each one into a call of
        // the page's function that the writing mode picks.
        emit m_manager->nextPaneRequested();
        emit m_manager->previousPaneRequested();
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("calls.join(' ')")).toString(), calls);
        // The book closes.
        m_manager->clear();
    }

private:
    // The cast relies on the manager making a DesignViewTab for DESIGN_TAB, as
    // aBareTabWidgetGetsItsPages checks through getDesignView.
    DesignViewTab* designTab() const
    {
        return static_cast<DesignViewTab*>(m_manager->getTab(TabManager::DESIGN_TAB));
    }
    // The cast relies on the manager making an HTMLViewTab for HTML_TAB.
    HTMLViewTab* htmlTab() const
    {
        return static_cast<HTMLViewTab*>(m_manager->getTab(TabManager::HTML_TAB));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookFixture::TestBook> m_book;
    std::unique_ptr<QTabWidget> m_tabWidget;
    std::unique_ptr<TabManager> m_manager;
    // The pages are made with new and appended to m_book, and are never deleted here. They are
    // used only while m_book lives.
    DesignPage* m_page1 = nullptr;
    DesignPage* m_page2 = nullptr;
    // Handed to the design tab in init, and read from there by the tests.
    TestDesignView* m_view = nullptr;
};

// Tests an HTMLViewTab on its own, with a null second argument, over a kids' book page that holds
// MAGNIFY_BODY.
class HTMLViewTabTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir());
        m_book.reset(new BookFixture::TestBook(
            m_dir->path() + QStringLiteral("/book"), BookFixture::metadata(KIDS_BOOK)));
        m_page = new DesignPage(QStringLiteral("p1"), m_book.get(), QString());
        m_page->setEditedHTML(DesignFixture::pageMarkup(MAGNIFY_BODY));
        m_book->appendPage(m_page);
        m_container.reset(new QWidget());
        // In cleanup, the tab is reset before the container it was made on.
        m_tab.reset(new HTMLViewTab(m_container.get(), nullptr));
    }
    void cleanup()
    {
        m_tab.reset();
        m_container.reset();
        m_book.reset();
        m_dir.reset();
    }

    void aRequotedMagnifyAttributeIsNoChange()
    {
        m_tab->loadContentFromPage(m_page);
        const QString text = m_tab->getEditor()->toPlainText();
        // The editor shows the magnify attribute in single quotes with plain double quotes inside,
        // where the stored markup uses double quotes and entities.
        QVERIFY(text.contains(QStringLiteral("data-app-mrvk-magnify='{\"sourceId\":\"s1\"")));
        QCOMPARE(m_tab->getEditor()->getId(), m_page->getHTMLPath());
        QVERIFY(!m_tab->isViewDirty());
        const QString before = m_page->getEditedHTML();
        // Saving that requoted text back counts as no edit: the book stays clean and the stored
        // markup keeps its spelling.
        m_tab->saveContentToPage(m_page);
        QVERIFY(!m_page->isBookMarkedDirty());
        QCOMPARE(m_page->getEditedHTML(), before);
    }

    // Each row replaces the text before with after in the editor. Every change has to be stored
    // and mark the book dirty, including quotes and slashes inside a tag.
    void anEditIsStoredAndMarksTheBookDirty_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("text of the page") << "Moon text"
                                          << "Noon text";
        QTest::newRow("title") << "<title>p</title>"
                               << "<title>Moon</title>";
        QTest::newRow("stylesheet address") << "../css/page.css"
                                            << "../css/moon.css";
        // Quotes and slashes inside a tag are part of what the author wrote.
        QTest::newRow("apostrophe removed inside a tag") << "alt=\"Tom's dog\""
                                                         << "alt=\"Toms dog\"";
        QTest::newRow("quotes added inside a tag") << "alt=\"Tom's dog\""
                                                   << "alt=\"Tom's &quot;dog&quot;\"";
        QTest::newRow("slash removed inside a tag") << "src=\"art/dog.png\""
                                                    << "src=\"artdog.png\"";
    }

    void anEditIsStoredAndMarksTheBookDirty()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        // The markup gets an img with an apostrophe and a slash, and a stylesheet link after the
        // title, so every row's before text is present.
        m_page->setEditedHTML(
            DesignFixture::pageMarkup(
                MAGNIFY_BODY + QStringLiteral("<img alt=\"Tom's dog\" src=\"art/dog.png\"/>"))
                .replace(QStringLiteral("</title>"),
                    QStringLiteral("</title><link rel=\"stylesheet\" "
                                   "type=\"text/css\" href=\"../css/page.css\"/>")));
        m_tab->loadContentFromPage(m_page);
        QString text = m_tab->getEditor()->toPlainText();
        QVERIFY(text.contains(before));
        // QString::replace changes text in place, and the changed text is what the editor gets.
        m_tab->getEditor()->setPlainText(text.replace(before, after));
        QVERIFY(m_tab->isViewDirty());
        m_tab->saveContentToPage(m_page);
        QVERIFY(m_page->isBookMarkedDirty());
        QVERIFY(m_page->getEditedHTML().contains(after));
        QVERIFY(!m_tab->isViewDirty());
    }

    // An edit that is not well-formed XHTML stays in the tab, and the console names the page
    // as the page list does, not by its file.
    void aSlipIsToldByThePagesName()
    {
        // A page without a doctype. The edit below leaves a "<b>" unclosed, so the text is no
        // longer well-formed.
        m_page->setEditedHTML(QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
                                             "<title>p</title></head><body><p>Moon text</p>"
                                             "</body></html>"));
        m_tab->loadContentFromPage(m_page);
        // The spy is made after the load, so it counts only what the save reports.
        QSignalSpy console(m_page, &Page::emitConsoleMessage);
        m_tab->getEditor()->setPlainText(m_tab->getEditor()->toPlainText().replace(
            QStringLiteral("Moon text"), QStringLiteral("Moon <b>text")));
        m_tab->saveContentToPage(m_page);
        // The stored markup keeps its old form, and the editor keeps the rejected text for further
        // editing.
        QVERIFY(!m_page->getEditedHTML().contains(QStringLiteral("<b>")));
        QVERIFY(m_tab->getEditor()->toPlainText().contains(QStringLiteral("Moon <b>text")));
        QCOMPARE(console.count(), 1);
        const QString told = console.first().first().toString();
        QVERIFY2(told.startsWith(m_page->getName() + QStringLiteral(" cannot be shown")),
            qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral(".html")), qPrintable(told));
    }

    void markupNestedTooDeepStaysInTheTab_data()
    {
        QTest::addColumn<bool>("xhtml");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("reason");
        // The element that goes too deep: html and body are two levels, the declaration and
        // the html element the first two lines.
        const QString tooDeep
            = QStringLiteral("line %1, column 1: its elements are nested too deep")
                  .arg(FileLimits::MARKUP_DEPTH - 2 + 1 + 2);
        QTest::newRow("an XHTML page, ten thousand levels") << true << 10000 << tooDeep;
        // As deep as the size of a page lets it be.
        QTest::newRow("an XHTML page, thirty thousand levels") << true << 30000 << tooDeep;
        QTest::newRow("an HTML page, thirty thousand levels") << false << 30000 << tooDeep;
        // Deeper still the text is larger than a page may be, which is told first: its size
        // as the program would write it, with the byte-order mark.
        QTest::newRow("an XHTML page, a hundred thousand levels")
            << true << 100000
            << FileLimits::refusal(nestedLines(100000).toUtf8().size() + FileLimits::MARK_BYTES,
                   FileLimits::PAGE_BYTES);
    }

    // Markup nested deeper than a page may be, which the page's readers would follow down on
    // the stack, is taken into no page, not even one made as HTML, which takes HTML as it
    // comes: it waits in the tab, and the console says why, and where it goes too deep (or,
    // deeper still, that it is too large for a page).
    void markupNestedTooDeepStaysInTheTab()
    {
        QFETCH(bool, xhtml);
        QFETCH(int, depth);
        QFETCH(QString, reason);
        m_page->setEditedHTML(xhtml
                ? DesignFixture::pageMarkup(MAGNIFY_BODY)
                : QStringLiteral("<html><head><title>p</title></head><body><p>Moon text</body>"
                                 "</html>"));
        const QString markup = m_page->getEditedHTML();
        m_tab->loadContentFromPage(m_page);
        QSignalSpy console(m_page, &Page::emitConsoleMessage);
        const QString nested = nestedLines(depth);
        // Checks the rows' premise: depths up to 30000 fit in a page and deeper ones do not. This
        // is what makes a row expect the depth reason or the size one.
        QCOMPARE(nested.toUtf8().size() + FileLimits::MARK_BYTES <= FileLimits::PAGE_BYTES,
            depth <= 30000);
        // Laying this text out can take seconds, since a line may be large.
        m_tab->getEditor()->setPlainText(nested);
        QVERIFY(m_tab->isViewDirty());
        m_tab->saveContentToPage(m_page);
        // The stored markup is unchanged. The rejected text is kept apart in malformedMarkup and
        // also stays in the editor.
        QCOMPARE(m_page->getEditedHTML(), markup);
        QCOMPARE(m_page->malformedMarkup(), nested);
        QVERIFY(m_tab->getEditor()->toPlainText() == nested);
        QCOMPARE(console.count(), 1);
        const QString told = console.first().first().toString();
        // Only the first 400 characters of the message are printed on failure.
        QVERIFY2(told.contains(reason), qPrintable(told.left(400)));
    }

    // Once the book is already dirty, saving stores the editor's text without comparing it to the
    // page and logs that at INFO.
    void aDirtyBookStoresTheTextUncompared()
    {
        m_tab->loadContentFromPage(m_page);
        m_page->markBookDirty();
        LogCapture log;
        m_tab->saveContentToPage(m_page);
        QVERIFY(log.contains("INFO", "Book is already marked dirty."));
        QVERIFY(m_page->getEditedHTML().contains(QStringLiteral("data-app-mrvk-magnify")));
    }

    // After clearUI, a null page is accepted by both save and load, and the editor stays empty.
    void clearingForgetsThePage()
    {
        m_tab->loadContentFromPage(m_page);
        m_tab->clearUI();
        QVERIFY(m_tab->getEditor()->toPlainText().isEmpty());
        QVERIFY(!m_tab->isViewDirty());
        m_tab->saveContentToPage(nullptr);
        m_tab->loadContentFromPage(nullptr);
        QVERIFY(m_tab->getEditor()->toPlainText().isEmpty());
    }

    // The bar starts hidden. A phrase of only spaces sends no search. "moon text" is searched as
    // typed and selects "Moon text" regardless of case.
    void theSearchBarSearchesTheEditor()
    {
        m_tab->loadContentFromPage(m_page);
        SearchToolBar* bar = m_tab->getSearchBar();
        QVERIFY(bar->isHidden());
        auto* field = bar->findChild<QLineEdit*>(QStringLiteral("searchPhrase"));
        QSignalSpy searched(bar, &SearchToolBar::wordSearched);
        field->setText(QStringLiteral("   "));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(searched.count(), 0);
        field->setText(QStringLiteral("moon text"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(searched.count(), 1);
        QCOMPARE(searched.at(0).at(0).toString(), QStringLiteral("moon text"));
        QCOMPARE(m_tab->getEditor()->textCursor().selectedText(), QStringLiteral("Moon text"));
    }

    void shortcutsShowAndHideTheSearchBar()
    {
        // Shortcuts and focus need a shown, active window.
        m_container->show();
        QVERIFY(QTest::qWaitForWindowActive(m_container.get()));
        SearchToolBar* bar = m_tab->getSearchBar();
        auto* field = bar->findChild<QLineEdit*>(QStringLiteral("searchPhrase"));
        QTest::keyClick(m_container.get(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(bar->isVisible());
        // QTRY_VERIFY polls, since the field can get focus after the key event returns.
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(bar->isHidden());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookFixture::TestBook> m_book;
    std::unique_ptr<QWidget> m_container;
    std::unique_ptr<HTMLViewTab> m_tab;
    DesignPage* m_page = nullptr;
};

using Positions = QList<int>;

class SearchAndHighlightTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row searches starts.size() times in a row, and each hit's selection start is recorded.
    // In "page one page two page", the hits fall at 0, 9 and 18, and the fourth search wraps back
    // to 0. In "abab abab", the ab at 2 is skipped as within a word, giving 0, 5 and then 0.
    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<Positions>("starts");
        QTest::newRow("walks and wraps") << QStringLiteral("page one page two page")
                                         << QStringLiteral("page") << Positions { 0, 9, 18, 0 };
        QTest::newRow("ignores case") << QStringLiteral("page one page two page")
                                      << QStringLiteral("PAGE") << Positions { 0, 9, 18, 0 };
        QTest::newRow("skips within a word")
            << QStringLiteral("abab abab") << QStringLiteral("ab") << Positions { 0, 5, 0 };
        QTest::newRow("nothing found")
            << QStringLiteral("abc") << QStringLiteral("x") << Positions { -1, -1 };
    }
    void search()
    {
        QFETCH(QString, text);
        QFETCH(QString, phrase);
        QFETCH(Positions, starts);
        SearchableTextEdit editor;
        // An editor given no id reports "undefined".
        QCOMPARE(editor.getId(), QStringLiteral("undefined"));
        editor.setPlainText(text);
        Positions found;
        for (int i = 0; i < starts.size(); ++i) {
            const bool hit = editor.search(phrase);
            // A miss is recorded as -1 instead of the cursor's position, so "nothing found"
            // expects -1 for each try.
            found << (hit ? editor.textCursor().selectionStart() : -1);
        }
        QCOMPARE(found, starts);
        QVERIFY(!editor.isReadOnly());
    }

    void highlighting()
    {
        QTextDocument document;
        HTMLHighlighter highlighter(&document);
        // Four blocks: a tag line, a comment spread over two lines, and a doctype, which is
        // expected to get no format.
        document.setPlainText(QStringLiteral("<p class=\"x\">text</p>\n<!-- one\ntwo -->\n"
                                             "<!DOCTYPE html>"));
        highlighter.rehighlight();
        const QString tag = QStringLiteral("tag");
        const QString attribute = QStringLiteral("attribute");
        const QString value = QStringLiteral("value");
        const QString comment = QStringLiteral("comment");
        // Character by character for "<p class="x">text</p>".
        const QStringList first { tag, tag, QString(), attribute, attribute, attribute, attribute,
            attribute, attribute, value, value, value, tag, QString(), QString(), QString(),
            QString(), tag, tag, tag };
        QCOMPARE(kinds(document.findBlockByNumber(0), first.size()), first);
        // The comment's format carries over the line break into the next block, up to its closing
        // "-->".
        QCOMPARE(kinds(document.findBlockByNumber(1), 8), repeated(8, comment));
        QCOMPARE(kinds(document.findBlockByNumber(2), 6), repeated(6, comment));
        QCOMPARE(kinds(document.findBlockByNumber(3), 15), repeated(15, QString()));
    }

private:
    // Builds a list of count copies of text, used for the expected kinds.
    static QStringList repeated(int count, const QString& text)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << text;
        return list;
    }
    // Maps each character of the block to a kind from the format ranges in its layout. Green
    // italic is a comment, blue bold a tag, red bold an attribute, dark magenta a value, and
    // anything else stays empty. Positions at or past length are ignored, and a later range
    // overwrites an earlier one.
    static QStringList kinds(const QTextBlock& block, int length)
    {
        QStringList result = repeated(length, QString());
        for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
            const QTextCharFormat& format = range.format;
            QString kind;
            if (format.foreground().color() == QColor(Qt::green) && format.fontItalic())
                kind = QStringLiteral("comment");
            else if (format.foreground().color() == QColor(Qt::blue)
                && format.fontWeight() == QFont::Bold)
                kind = QStringLiteral("tag");
            else if (format.foreground().color() == QColor(Qt::red)
                && format.fontWeight() == QFont::Bold)
                kind = QStringLiteral("attribute");
            else if (format.foreground().color() == QColor(Qt::darkMagenta))
                kind = QStringLiteral("value");
            for (int i = range.start; i < range.start + range.length && i < length; ++i)
                result[i] = kind;
        }
        return result;
    }
};

// The three Q_OBJECT classes are declared in this .cpp file, so moc's output for them is included
// at its end.
STORIOLA_TEST(TabManagerTest)
STORIOLA_TEST(HTMLViewTabTest)
STORIOLA_TEST(SearchAndHighlightTest)
#include "tst_tabs.moc"
