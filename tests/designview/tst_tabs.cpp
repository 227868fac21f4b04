#include "DesignFixture.h"
#include "TestDesignView.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "designview/DesignViewTab.h"
#include "designview/HTMLHighlighter.h"
#include "designview/HTMLViewTab.h"
#include "designview/PreviewTab.h"
#include "designview/SearchToolBar.h"
#include "designview/SearchableTextEdit.h"
#include "designview/TabManager.h"
#include "foundation/SignalWaiter.h"
#include "foundation/WQQWebView.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWebFrame>

#include <memory>

using namespace Velbin;

namespace {

const int WAIT_MS = 15000;

// A magnify anchor as the page scripts write it, quoted with double quotes and entities.
const QString MAGNIFY_BODY = QStringLiteral(
    "<div><a class=\"app-mrvk-magnify\" data-app-mrvk-magnify=\"{&quot;sourceId&quot;:"
    "&quot;s1&quot;,&quot;targetId&quot;:&quot;t1&quot;,&quot;ordinal&quot;:1}\">"
    "<p class=\"txt\" id=\"s1\">Moon text</p></a></div>");

} // namespace

class TabManagerTest : public QObject
{
    Q_OBJECT

private slots:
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
        for (const char* label : { "Design", "HTML", "HTML Preview" })
            m_tabWidget->addTab(new QWidget(), QString::fromLatin1(label));
        m_manager.reset(new TabManager(m_tabWidget.get()));
        m_view = new TestDesignView();
        m_view->autoReady = true;
        designTab()->setDesignView(m_view);
    }
    void cleanup()
    {
        m_manager.reset();
        m_tabWidget.reset();
        m_book.reset();
        m_dir.reset();
    }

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
        m_view->evaluateInDesignFrame(
            QStringLiteral("document.body.insertAdjacentHTML('beforeend', '<p>edited</p>');"));
        QSignalSpy changed(m_manager.get(), &TabManager::tabsChanged);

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
        m_tabWidget->setCurrentIndex(TabManager::DESIGN_TAB);
        QVERIFY(m_page1->getEditedHTML().contains(QStringLiteral("retyped")));
        QVERIFY(m_page1->isBookMarkedDirty());
        QCOMPARE(m_view->getCurrentPage(), m_page1);
        QVERIFY(htmlTab()->getEditor()->toPlainText().isEmpty());
    }

    void theDesignTabIsDirtyWhileItShowsAPage()
    {
        QVERIFY(!m_manager->isViewDirty());
        m_manager->changePage(m_page1);
        QVERIFY(m_manager->isViewDirty());
        m_tabWidget->setCurrentIndex(TabManager::PREVIEW_TAB);
        QVERIFY(!m_manager->isViewDirty());
    }

    void hiddenTabsShiftTheIndex()
    {
        m_manager->changePage(m_page1);
        m_tabWidget->setCurrentIndex(TabManager::HTML_TAB);
        m_manager->toggleHtmlView(false);
        // Hiding the current HTML tab goes back to the design tab first.
        QCOMPARE(m_manager->getCurrentTabIndex(), int(TabManager::DESIGN_TAB));
        QCOMPARE(m_tabWidget->count(), 2);

        m_tabWidget->setCurrentIndex(1);
        QCOMPARE(m_manager->getCurrentTabIndex(), int(TabManager::PREVIEW_TAB));
        QCOMPARE(m_manager->getCurrentTab(), m_manager->getTab(TabManager::PREVIEW_TAB));

        m_manager->togglePreview(false);
        QCOMPARE(m_tabWidget->count(), 1);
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
        m_tabWidget->setCurrentIndex(TabManager::PREVIEW_TAB);
        auto* preview = static_cast<PreviewTab*>(m_manager->getTab(TabManager::PREVIEW_TAB));
        QVERIFY(SignalWaiter::waitUntil(
            [preview] {
                return preview->getWebView()->page()->mainFrame()->toPlainText().contains(
                    QStringLiteral("one"));
            },
            WAIT_MS));
        m_manager->clear();
        QCOMPARE(m_manager->getActivePage(), nullptr);
        QVERIFY(preview->getWebView()->page()->mainFrame()->toPlainText().isEmpty());
    }

private:
    DesignViewTab* designTab() const
    {
        return static_cast<DesignViewTab*>(m_manager->getTab(TabManager::DESIGN_TAB));
    }
    HTMLViewTab* htmlTab() const
    {
        return static_cast<HTMLViewTab*>(m_manager->getTab(TabManager::HTML_TAB));
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BookFixture::TestBook> m_book;
    std::unique_ptr<QTabWidget> m_tabWidget;
    std::unique_ptr<TabManager> m_manager;
    DesignPage* m_page1 = nullptr;
    DesignPage* m_page2 = nullptr;
    TestDesignView* m_view = nullptr;
};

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
        QVERIFY(text.contains(QStringLiteral("data-app-mrvk-magnify='{\"sourceId\":\"s1\"")));
        QCOMPARE(m_tab->getEditor()->getId(), m_page->getHTMLPath());
        QVERIFY(!m_tab->isViewDirty());
        const QString before = m_page->getEditedHTML();
        m_tab->saveContentToPage(m_page);
        QVERIFY(!m_page->isBookMarkedDirty());
        QCOMPARE(m_page->getEditedHTML(), before);
    }

    void anEditIsStoredAndMarksTheBookDirty()
    {
        m_tab->loadContentFromPage(m_page);
        QString text = m_tab->getEditor()->toPlainText();
        m_tab->getEditor()->setPlainText(
            text.replace(QStringLiteral("Moon"), QStringLiteral("Noon")));
        QVERIFY(m_tab->isViewDirty());
        m_tab->saveContentToPage(m_page);
        QVERIFY(m_page->isBookMarkedDirty());
        QVERIFY(m_page->getEditedHTML().contains(QStringLiteral("Noon text")));
        QVERIFY(!m_tab->isViewDirty());
    }

    void aDirtyBookStoresTheTextUncompared()
    {
        m_tab->loadContentFromPage(m_page);
        m_page->markBookDirty();
        LogCapture log;
        m_tab->saveContentToPage(m_page);
        QVERIFY(log.contains("INFO", "Book is already marked dirty."));
        QVERIFY(m_page->getEditedHTML().contains(QStringLiteral("data-app-mrvk-magnify")));
    }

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
        QCOMPARE(editor.getId(), QStringLiteral("undefined"));
        editor.setPlainText(text);
        Positions found;
        for (int i = 0; i < starts.size(); ++i) {
            const bool hit = editor.search(phrase);
            found << (hit ? editor.textCursor().selectionStart() : -1);
        }
        QCOMPARE(found, starts);
        QVERIFY(!editor.isReadOnly());
    }

    void highlighting()
    {
        QTextDocument document;
        HTMLHighlighter highlighter(&document);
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
        QCOMPARE(kinds(document.findBlockByNumber(1), 8), repeated(8, comment));
        QCOMPARE(kinds(document.findBlockByNumber(2), 6), repeated(6, comment));
        QCOMPARE(kinds(document.findBlockByNumber(3), 15), repeated(15, QString()));
    }

private:
    static QStringList repeated(int count, const QString& text)
    {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << text;
        return list;
    }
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

STORIOLA_TEST(TabManagerTest)
STORIOLA_TEST(HTMLViewTabTest)
STORIOLA_TEST(SearchAndHighlightTest)
#include "tst_tabs.moc"
