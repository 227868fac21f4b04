#include "KidsBookDesignFixture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignViewTab.h"
#include "designview/HTMLViewTab.h"
#include "designview/PreviewTab.h"
#include "designview/SearchableTextEdit.h"
#include "designview/TabManager.h"
#include "designview/ZoomLevelComboBox.h"
#include "designview/ZoomToolbar.h"
#include "foundation/PageLoader.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/BookFactory.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QWebElement>
#include <QWebFrame>

#include <memory>

using namespace Velbin;
using namespace KidsFixture;

namespace {

const int WAIT_MS = 15000;

// What a page that ran a script of its own would leave, and content that must be shown.
const QString PROBES
    = QStringLiteral("<p id=\"kept\">Kept words</p><script>document.title = 'ran';</script>"
                     "<p id=\"tap\" onclick=\"document.title = 'ran'\">tap</p>");

QString shownText(QWebFrame* frame, const QString& selector)
{
    return frame->findFirstElement(selector).evaluateJavaScript("this.textContent").toString();
}

// The editor's text with its no-break spaces, which its plain text turns into blanks.
QString rawText(const SearchableTextEdit* editor)
{
    return editor->document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
}

} // namespace

// Page markup as authors and other programs write it, through the views an author sees: the
// design view, the HTML tab and the preview, switched by clicks on the tabs.
class PageMarkupTest : public KidsBookDesignFixture
{
    Q_OBJECT

private:
    std::unique_ptr<QTabWidget> m_tabs;
    std::unique_ptr<TabManager> m_manager;
    std::unique_ptr<QSignalSpy> m_console;

    DesignView* designView() const
    {
        return static_cast<DesignViewTab*>(m_manager->getTab(TabManager::DESIGN_TAB))
            ->getDesignView();
    }
    SearchableTextEdit* htmlEditor() const
    {
        return static_cast<HTMLViewTab*>(m_manager->getTab(TabManager::HTML_TAB))->getEditor();
    }
    QWebFrame* designFrame() const
    {
        return DesignView::getDesignHtmlFrame(
            static_cast<KidsBookDesignView*>(designView())->getWebView());
    }

    // The main window's tabs over the book, showing its first page in the design view.
    bool openTabs()
    {
        m_tabs = std::make_unique<QTabWidget>();
        m_tabs->resize(1400, 1000);
        m_manager = std::make_unique<TabManager>(m_tabs.get());
        m_manager->setUpTab(KIDS_BOOK);
        m_tabs->show();
        m_console
            = std::make_unique<QSignalSpy>(m_book.get(), &FixedLayoutBook::emitConsoleMessage);
        QSignalSpy ready(designView(), &DesignView::pageLoaded);
        m_manager->changePage(m_book->getPage(0));
        return ready.count() > 0 || ready.wait(WAIT_MS);
    }

    // A click on the tab, as the author switches; for the design tab, false when its page
    // script does not start, unless no page is to start.
    bool clickTab(int index, bool pageStarts = true)
    {
        QSignalSpy ready(designView(), &DesignView::pageLoaded);
        QTabBar* bar = m_tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        if (m_manager->getCurrentTabIndex() != index)
            return false;
        if (index != TabManager::DESIGN_TAB || !pageStarts)
            return true;
        return ready.count() > 0 || ready.wait(WAIT_MS);
    }

    int consoleCount(const QString& text) const
    {
        int count = 0;
        for (const QList<QVariant>& call : *m_console)
            count += call.at(0).toString().contains(text);
        return count;
    }

    // The book as saved and opened again, as a book from an earlier session is.
    void reopen()
    {
        const QString opf = m_book->getOPFFilePath();
        m_book.reset();
        m_book.reset(static_cast<KidsBook*>(BookFactory::getInstance()->getBook(opf)));
    }

private slots:
    void cleanup()
    {
        m_console.reset();
        m_manager.reset();
        m_tabs.reset();
        m_view.reset();
        m_book.reset();
    }

    void validHtmlThatIsNotXhtmlIsShown_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("comment with double hyphens") << "</body>"
                                                     << "<!-- ------- section ------- --></body>";
        QTest::newRow("undeclared prefixes")
            << "</body>"
            << "<p v:shapes=\"s1\">Word<o:p>\u00a0</o:p></p></body>";
        QTest::newRow("word processor page")
            << "<html xmlns=\"http://www.w3.org/1999/xhtml\""
            << "<html xmlns=\"http://www.w3.org/TR/REC-html40\" xmlns:o=\"urn:o\"";
        QTest::newRow("attribute name that XML cannot hold") << "<div class=\"fs\""
                                                             << "<div [hidden]=\"no\" class=\"fs\"";
    }

    // A page that is valid HTML but not well-formed XHTML is made XHTML: its words show in
    // the design view and the preview, and nothing of its own runs there.
    void validHtmlThatIsNotXhtmlIsShown()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        KidsBookPage* page = newPage(BOOKLAYOUT_SINGLEPAGE, QString());
        QString markup = page->getEditedHTML();
        markup.replace(from, to);
        markup.replace(QStringLiteral("</body>"), PROBES + QStringLiteral("</body>"));
        QVERIFY(!PageLoader::isXhtml(markup));
        page->setEditedHTML(markup);

        QVERIFY(show(page));
        QWebFrame* frame = DesignView::getDesignHtmlFrame(m_view->getWebView());
        QCOMPARE(shownText(frame, "#kept"), QStringLiteral("Kept words"));
        QVERIFY(!frame->findFirstElement(".fs").isNull());
        const QString title = frame->title();
        frame->findFirstElement("#tap").evaluateJavaScript("this.click()");
        QCOMPARE(frame->title(), title);
        QVERIFY(title != QStringLiteral("ran"));

        QWidget container;
        PreviewTab preview(&container);
        preview.loadContentFromPage(page);
        QWebFrame* shown = preview.getWebView()->page()->mainFrame();
        QTRY_COMPARE(shownText(shown, "#kept"), QStringLiteral("Kept words"));
        shown->findFirstElement("#tap").evaluateJavaScript("this.click()");
        QCOMPARE(shown->title(), QString());
    }

    // The author deletes the closing quote of an attribute in the HTML tab and goes back to
    // the design view: she is told where the slip is, her text waits for her unchanged, a save
    // leaves the page's file and the rest of the book as they were, and her correction shows.
    void aSlipInTheHtmlTabIsTold()
    {
        KidsBookPage* first = newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ box(100, "One") }));
        Page* second = m_book->insertImagePage(KIDS_BOOK, 1);
        m_book->setBookDirty();
        QVERIFY(m_book->save());
        const QByteArray secondFile = readFile(second->getHTMLPath());
        QVERIFY(openTabs());

        QVERIFY(clickTab(TabManager::HTML_TAB));
        SearchableTextEdit* editor = htmlEditor();
        QTextCursor cursor = editor->document()->find(QStringLiteral("class=\"fs\""));
        QVERIFY(!cursor.isNull());
        const int slipLine = cursor.blockNumber() + 1;
        cursor.setPosition(cursor.selectionEnd());
        editor->setTextCursor(cursor);
        QTest::keyClick(editor, Qt::Key_Backspace);
        const QString slip = editor->toPlainText();
        QVERIFY(slip.contains(QStringLiteral("class=\"fs>")));

        QVERIFY(clickTab(TabManager::DESIGN_TAB, false));
        const QString told = shownText(designFrame(), "#" + DesignView::UNSHOWN_PAGE_ID);
        const QString where = QStringLiteral("line %1, column ").arg(slipLine);
        QVERIFY2(told.contains(where), qPrintable(told));
        QCOMPARE(consoleCount(where), 1);
        QVERIFY(m_book->isBookDirty());

        QVERIFY(clickTab(TabManager::HTML_TAB));
        QCOMPARE(editor->toPlainText(), slip);
        m_manager->saveAndReloadPage();
        QVERIFY(m_book->save());
        const QString onDisk = QString::fromUtf8(readFile(first->getHTMLPath()));
        QVERIFY2(PageLoader::isXhtml(onDisk), qPrintable(onDisk));
        QVERIFY(onDisk.contains(QStringLiteral("<div class=\"fs\">")));
        QVERIFY(onDisk.contains(QStringLiteral(">One<")));
        QCOMPARE(readFile(second->getHTMLPath()), secondFile);
        QCOMPARE(editor->toPlainText(), slip);
        QVERIFY(m_book->isBookDirty());
        QCOMPARE(consoleCount(where), 2);

        cursor = editor->document()->find(QStringLiteral("class=\"fs>"));
        cursor.setPosition(cursor.selectionEnd() - 1);
        editor->setTextCursor(cursor);
        QTest::keyClicks(editor, QStringLiteral("\""));
        QVERIFY(clickTab(TabManager::DESIGN_TAB));
        QVERIFY(designFrame()->findFirstElement("#" + DesignView::UNSHOWN_PAGE_ID).isNull());
        QCOMPARE(shownText(designFrame(), ".txt"), QStringLiteral("One"));
        m_manager->saveAndReloadPage();
        QVERIFY(m_book->save());
        QVERIFY(!m_book->isBookDirty());
        QVERIFY(PageLoader::isXhtml(QString::fromUtf8(readFile(first->getHTMLPath()))));
    }

    void aSlipIsToldWhereTheAuthorLooks_data()
    {
        QTest::addColumn<QString>("zoom");
        QTest::newRow("75%") << "75%";
        QTest::newRow("100%") << "100%";
        QTest::newRow("200%") << "200%";
    }

    // The author works in the middle of a tall page, at her zoom, and makes a slip in the HTML
    // tab: back in the design view the notice is in the part of the view she sees, whole,
    // and names the page as the page list does. Corrected, the page shows where she was.
    void aSlipIsToldWhereTheAuthorLooks()
    {
        QFETCH(QString, zoom);
        newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ box(100, "One") }), 1200, 1920);
        Page* second = m_book->insertImagePage(KIDS_BOOK, 1);
        QVERIFY(openTabs());
        QSignalSpy ready(designView(), &DesignView::pageLoaded);
        m_manager->changePage(second);
        QVERIFY(ready.count() > 0 || ready.wait(WAIT_MS));
        static_cast<KidsBookDesignView*>(designView())
            ->getZoomToolbar()
            ->getZoomWidget()
            ->setEditText(zoom);
        QWebFrame* view
            = static_cast<KidsBookDesignView*>(designView())->getWebView()->page()->mainFrame();
        QTRY_VERIFY(view->scrollPosition().y() > 0);
        const QPoint place = view->scrollPosition();

        QVERIFY(clickTab(TabManager::HTML_TAB));
        SearchableTextEdit* editor = htmlEditor();
        QTextCursor cursor = editor->document()->find(QStringLiteral("class=\"fs\""));
        QVERIFY(!cursor.isNull());
        cursor.setPosition(cursor.selectionEnd());
        editor->setTextCursor(cursor);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QVERIFY(clickTab(TabManager::DESIGN_TAB, false));
        // What the view shows has loaded, and taken its place.
        QTRY_COMPARE(
            view->evaluateJavaScript("document.readyState").toString(), QStringLiteral("complete"));

        QWebElement notice = designFrame()->findFirstElement("#" + DesignView::UNSHOWN_PAGE_ID);
        QVERIFY(!notice.isNull());
        const QString told = notice.toPlainText();
        QVERIFY2(told.contains(second->getName()), qPrintable(told));
        QVERIFY2(!told.contains(QStringLiteral(".html")), qPrintable(told));
        // The notice's box in the coordinates of the view's visible part, whatever frame it is
        // in, and the part's size; then the widths of its text and of its box.
        const QVariantList seen
            = notice
                  .evaluateJavaScript("(function (e) { var r = e.getBoundingClientRect();"
                                      " var x = r.left, y = r.top, w = window;"
                                      " for (; w.frameElement; w = w.parent) {"
                                      "  var f = w.frameElement.getBoundingClientRect();"
                                      "  x += f.left; y += f.top; }"
                                      " var d = w.document.documentElement;"
                                      " return [x, y, x + r.width, y + r.height,"
                                      "  d.clientWidth, d.clientHeight,"
                                      "  e.scrollWidth, e.clientWidth]; })(this)")
                  .toList();
        QCOMPARE(seen.size(), 8);
        const auto at = [&seen](int i) { return seen.at(i).toDouble(); };
        const QString where = QStringLiteral("notice %1,%2 to %3,%4 in a view of %5 by %6")
                                  .arg(at(0))
                                  .arg(at(1))
                                  .arg(at(2))
                                  .arg(at(3))
                                  .arg(at(4))
                                  .arg(at(5));
        QVERIFY2(at(0) >= 0 && at(1) >= 0, qPrintable(where));
        QVERIFY2(at(2) <= at(4) && at(3) <= at(5), qPrintable(where));
        QVERIFY2(at(6) <= at(7), qPrintable(where));

        QVERIFY(clickTab(TabManager::HTML_TAB));
        cursor = editor->document()->find(QStringLiteral("class=\"fs>"));
        cursor.setPosition(cursor.selectionEnd() - 1);
        editor->setTextCursor(cursor);
        QTest::keyClicks(editor, QStringLiteral("\""));
        QVERIFY(clickTab(TabManager::DESIGN_TAB));
        QTRY_COMPARE(view->scrollPosition(), place);
    }

    // A book saved before, whose page holds no-break spaces and the double-click handlers
    // that the page scripts once wrote: looking at its HTML is no edit.
    void lookingAtTheHtmlIsNoEdit()
    {
        const QString handler = QStringLiteral(
            " ondblclick=\"showTextPopup('mrvk-wq-anchor-1','mrvk-wq-txt-mag-1');\"");
        QString textBox = box(100, QStringLiteral("Once\u00a0upon"));
        textBox.insert(textBox.indexOf(QStringLiteral(" class=\"app-mrvk-magnify\"")), handler);
        newPage(BOOKLAYOUT_SINGLEPAGE, spreadBody({ textBox }));
        m_book->setBookDirty();
        QVERIFY(m_book->save());
        reopen();
        QVERIFY(m_book);
        QVERIFY(openTabs());

        QVERIFY(clickTab(TabManager::HTML_TAB));
        QVERIFY(rawText(htmlEditor()).contains(QStringLiteral("Once\u00a0upon")));
        QVERIFY(!m_manager->isViewDirty());
        QVERIFY(clickTab(TabManager::DESIGN_TAB));
        QVERIFY(!m_book->isBookDirty());
        QVERIFY(!m_manager->isViewDirty());

        // An edit still counts, and keeps the no-break space.
        QVERIFY(clickTab(TabManager::HTML_TAB));
        QTextCursor cursor = htmlEditor()->document()->find(QStringLiteral("upon"));
        htmlEditor()->setTextCursor(cursor);
        QTest::keyClicks(htmlEditor(), QStringLiteral("a time"));
        QVERIFY(clickTab(TabManager::DESIGN_TAB));
        QVERIFY(m_book->isBookDirty());
        QCOMPARE(shownText(designFrame(), ".txt"), QStringLiteral("Once\u00a0a time"));
    }
};

STORIOLA_TEST(PageMarkupTest)

#include "tst_pagemarkup.moc"
