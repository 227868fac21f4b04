#include "KidsBookDesignFixture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignViewTab.h"
#include "designview/HTMLViewTab.h"
#include "designview/SearchableTextEdit.h"
#include "designview/TabManager.h"
#include "foundation/WQQWebView.h"
#include "integration/KidsFixture.h"
#include "model/BookFactory.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"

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
        m_manager.reset();
        m_tabs.reset();
        m_view.reset();
        m_book.reset();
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
