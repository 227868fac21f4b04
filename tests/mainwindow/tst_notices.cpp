#include "MainWindowFixture.h"
#include "common/DialogAnswerer.h"
#include "common/HostileMarkup.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/HTMLViewTab.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookToolbar.h"
#include "designview/PreviewTab.h"
#include "designview/SearchableTextEdit.h"
#include "designview/TabManager.h"
#include "foundation/FileLimits.h"
#include "foundation/QFileUtils.h"
#include "foundation/WQQWebView.h"
#include "layout/Layout.h"
#include "mainwindow/ConsoleDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/MainWindow.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"

#include "ui_MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <memory>

using namespace Velbin;

namespace {

const int WAIT_MS = 30000;

// A children's book of pages of a picture (one unless told), saved in the folder; the path of
// its package.
QString savedBook(const QString& folder, int pages = 1)
{
    BookMetadata record;
    record.title = QStringLiteral("Told");
    record.bookType = KIDS_BOOK;
    record.layoutType = BOOKLAYOUT_SINGLEPAGE;
    record.orientation = ORIENTATION_PORTRAIT;
    record.originalWidth = 1200;
    record.originalHeight = 1920;
    std::unique_ptr<FixedLayoutBook> book(BookFactory::getInstance()->createBook(record, folder));
    if (!book)
        return QString();
    const QString picture = folder + QStringLiteral("-art/p0.png");
    QDir().mkpath(QFileInfo(picture).absolutePath());
    if (!BookFixture::writeImage(picture, BookFixture::plainImage(QSize(600, 960), Qt::cyan)))
        return QString();
    for (int i = 0; i < pages; ++i)
        book->insertImagePage(KIDS_BOOK, i)->updateImagePath(picture, QString(), QRect());
    if (!QTest::qWaitFor([&book] { return book->isSaveEnabled(); }, WAIT_MS))
        return QString();
    return book->save() ? book->getOPFFilePath() : QString();
}

} // namespace

// What the program finds as it opens a book, or as it shows one, is told on the console and
// stays there once the book's window is built; what it found as it opened the book shows the
// console.
class NoticesTest : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void theAuthorIsToldWhereSheLooks_data()
    {
        QTest::addColumn<QString>("what");
        // Told as the book opens: the console is shown with the book.
        QTest::addColumn<bool>("opening");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("a save finished from its journal")
            << "journal" << true
            << QStringList { "The last save of this book was cut short",
                   "finished from its journal" };
        QTest::newRow("a picture that a page of another tool names")
            << "foreign page" << false << QStringList { "drawing.png is not shown: it is" };
        QTest::newRow("a page picture of more than 100 million pixels")
            << "huge picture" << false
            << QStringList { "p0.png is not shown: it measures 12000 × 9000; the program "
                             "takes no page image of more than 100 million pixels" };
    }

    void theAuthorIsToldWhereSheLooks()
    {
        QFETCH(QString, what);
        QFETCH(bool, opening);
        QFETCH(QStringList, told);
        load(NO_BOOK);
        const QString folder = m_dir.filePath(QStringLiteral("told%1").arg(++m_books));
        const QString opf = savedBook(folder);
        QVERIFY(!opf.isEmpty());
        if (what == "journal") {
            QVERIFY(writeFile(folder + "/.notes.txt.abcdefgh.wq-new", "notes"));
            QVERIFY(writeFile(folder + "/.wq-save-journal",
                "wq-save-journal 1\nR .notes.txt.abcdefgh.wq-new notes.txt\nend\n"));
        } else if (what == "huge picture") {
            // 108 megapixels, without the thumbnail the program would show in its place.
            const QString picture = folder + "/html/scaled-images/p0.png";
            QVERIFY(QFileInfo::exists(picture));
            QImage huge(12000, 9000, QImage::Format_Mono);
            huge.setColorTable({ qRgb(255, 255, 255), qRgb(255, 0, 0) });
            huge.fill(1);
            QVERIFY(huge.save(picture, "PNG"));
            QFile::remove(QFileUtils::getThumbFileName(picture));
            QVERIFY(!QFileInfo::exists(QFileUtils::getThumbFileName(picture)));
        } else {
            // A page as another program writes it: its picture is no element of the
            // program's, and its file is no picture the program reads.
            const QString page = folder + "/html/Page-0.html";
            QVERIFY(QFileInfo::exists(page));
            QVERIFY(writeFile(page,
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>Elsewhere</title>"
                "</head><body><p>Made elsewhere</p>"
                "<img src=\"scaled-images/drawing.png\" alt=\"\" /></body></html>\n"));
            QVERIFY(writeFile(folder + "/html/scaled-images/drawing.png",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>"));
        }
        ConsoleDock* console = window()->getConsoleDock();
        auto* pane = console->findChild<QTextEdit*>();
        // Words from before the book stay out of what is told about it.
        console->appendConsoleMessage(QStringLiteral("before the book"));

        controller()->openBookAction(opf);
        QVERIFY(controller()->getBook());
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager(), WAIT_MS);
        for (const QString& part : told)
            QTRY_VERIFY2_WITH_TIMEOUT(
                pane->toPlainText().contains(part), qPrintable(pane->toPlainText()), WAIT_MS);
        QCOMPARE(console->isVisible(), opening);
        QVERIFY(!pane->toPlainText().contains("before the book"));
        QCOMPARE(pane->toPlainText().count(told.first()), 1);
        // Kept, however the window goes on.
        QCoreApplication::processEvents();
        for (const QString& part : told)
            QVERIFY2(pane->toPlainText().contains(part), qPrintable(pane->toPlainText()));
        console->hide();
        // The page list shows the page as the page shows itself: without the picture it
        // refuses.
        if (what == "huge picture") {
            const QImage thumbnail
                = BookFixture::madeThumbnail(controller()->getBook()->getPage(0)).toImage();
            QVERIFY(!thumbnail.isNull());
            QCOMPARE(QColor(thumbnail.pixel(thumbnail.rect().center())), QColor(Qt::white));
        }
    }

    void aPageNestedTooDeepIsLeftOut_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("at the limit") << FileLimits::MARKUP_DEPTH;
        QTest::newRow("ten thousand levels") << 10000;
        QTest::newRow("a hundred thousand levels") << 100000;
    }

    // A page nested deeper than any page is held the window for seconds as the book opened,
    // or ended the program: it is not read, the console says why, and the book opens with the
    // window answering and every page in the list, that one in its place with a row that
    // says why it is not shown.
    void aPageNestedTooDeepIsLeftOut()
    {
        QFETCH(int, depth);
        load(NO_BOOK);
        const QString folder = m_dir.filePath(QStringLiteral("nested%1").arg(++m_books));
        const QString opf = savedBook(folder, 3);
        QVERIFY(!opf.isEmpty());
        const QString nested = folder + "/html/Page-1.html";
        QVERIFY(QFileInfo::exists(nested));
        QVERIFY(writeFile(nested, HostileMarkup::nestedPage(depth)));
        ConsoleDock* console = window()->getConsoleDock();
        auto* pane = console->findChild<QTextEdit*>();

        controller()->openBookAction(opf);
        QVERIFY(controller()->getBook());
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager(), WAIT_MS);
        const bool within = depth <= FileLimits::MARKUP_DEPTH;
        auto* list = window()->findChild<FileBrowserTree*>();
        QVERIFY(list);
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItem(0)->childCount(), 3, WAIT_MS);
        const QString tip = list->topLevelItem(0)->child(1)->toolTip(0);
        QCOMPARE(tip.contains(HostileMarkup::nestedPageRefusal(depth)), !within);
        // The window answers: the event loop turns.
        bool turned = false;
        QTimer::singleShot(0, [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        const QString told = nested + " is not shown: " + HostileMarkup::nestedPageRefusal(depth);
        if (within)
            QVERIFY2(!pane->toPlainText().contains(told), qPrintable(pane->toPlainText()));
        else
            QTRY_VERIFY2_WITH_TIMEOUT(
                pane->toPlainText().contains(told), qPrintable(pane->toPlainText()), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(console->isVisible(), !within, WAIT_MS);
        console->hide();
    }

    // A page whose own stylesheet is larger than a stylesheet may be is not offered as a blank
    // page to edit: its thumbnail, the design view, the HTML tab and Edit CSS say it is not
    // shown and why, and nothing the author does there reaches its files.
    void anUnreadPageIsShownAsNotShown()
    {
        load(NO_BOOK);
        const QString folder = m_dir.filePath(QStringLiteral("unread%1").arg(++m_books));
        const QString opf = savedBook(folder, 3);
        QVERIFY(!opf.isEmpty());
        const QString css = folder + "/html/mrvk-wq-style-Page-1.css";
        QVERIFY(writeSparseFile(css, readFile(css), FileLimits::PAGE_BYTES + 1));
        const QMap<QString, QByteArray> disk = BookFixture::bookFiles(folder);
        controller()->openBookAction(opf);
        FixedLayoutBook* book = controller()->getBook();
        QVERIFY(book);
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager(), WAIT_MS);
        Page* page = book->getPage(1);
        const QString reason = page->unreadReason();
        QVERIFY2(reason.contains("its stylesheet") && reason.contains("it is too large"),
            qPrintable(reason));
        // Told as the book opens, once.
        ConsoleDock* console = window()->getConsoleDock();
        auto* pane = console->findChild<QTextEdit*>();
        QTRY_VERIFY_WITH_TIMEOUT(console->isVisible(), WAIT_MS);
        QTRY_COMPARE_WITH_TIMEOUT(pane->toPlainText().count(reason), 1, WAIT_MS);
        // The grey page with its sign, not the white page of a blank one.
        const QImage mark = BookFixture::madeThumbnail(page).toImage();
        QVERIFY(!mark.isNull());
        QCOMPARE(QColor(mark.pixel(2, 2)), QColor(0xd8, 0xd8, 0xd8));

        // The first page is shown, its script started, before the author goes to the next.
        QTRY_VERIFY_WITH_TIMEOUT(designPageStarted() && designView()->isViewReady(), WAIT_MS);
        auto* kidsView = qobject_cast<KidsBookDesignView*>(designView());
        QVERIFY(kidsView);
        const Velbin::KidsBookJSB* shownBridge = kidsView->getBridge();
        auto* list = window()->findChild<FileBrowserTree*>();
        QTreeWidgetItem* row = list->topLevelItem(0)->child(1);
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        QTRY_COMPARE_WITH_TIMEOUT(window()->getTabManager()->getActivePage(), page, WAIT_MS);
        auto* view = designView()->findChild<QWebView*>();
        QTRY_VERIFY_WITH_TIMEOUT(view->page()
                                     ->mainFrame()
                                     ->findFirstElement("#" + DesignView::UNSHOWN_PAGE_ID)
                                     .toPlainText()
                                     .contains(reason),
            WAIT_MS);

        // The text toolbar, pressed over the notice, reaches no page: not the one shown before,
        // whose script is gone with its bridges.
        QVERIFY(kidsView->getBridge() != shownBridge);
        auto* toolbar = window()->findChild<KidsBookToolbar*>();
        QVERIFY(toolbar);
        QTest::mouseClick(toolbar->addTextButton(), Qt::LeftButton);
        QTest::mouseClick(toolbar->addPopupButton(), Qt::LeftButton);
        QVERIFY(view->page()
                    ->mainFrame()
                    ->findFirstElement("#" + DesignView::UNSHOWN_PAGE_ID)
                    .toPlainText()
                    .contains(reason));
        {
            DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
            QAction* editCss = nullptr;
            for (QAction* action : window()->findChildren<QAction*>())
                if (action->text() == QLatin1String("Edit CSS"))
                    editCss = action;
            QVERIFY(editCss);
            editCss->trigger();
            QVERIFY(answerer.done());
            QVERIFY2(answerer.seen().first().contains(reason), qPrintable(answerer.seen().first()));
        }

        ui()->actionHtml_View->trigger();
        QTabBar* bar = ui()->pageTabWidget->tabBar();
        QTest::mouseClick(
            bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(TabManager::HTML_TAB).center());
        TabManager* tabs = window()->getTabManager();
        QCOMPARE(tabs->getCurrentTabIndex(), int(TabManager::HTML_TAB));
        auto* editor = static_cast<HTMLViewTab*>(tabs->getTab(TabManager::HTML_TAB))->getEditor();
        QVERIFY(editor->isReadOnly());
        QVERIFY2(editor->toPlainText().contains(reason), qPrintable(editor->toPlainText()));
        QTest::keyClicks(editor, QStringLiteral("<p>typed</p>"));
        ui()->actionSave->trigger();
        QCOMPARE(BookFixture::bookFiles(folder).value("html/Page-1.html"),
            disk.value("html/Page-1.html"));
        QCOMPARE(QFileInfo(css).size(), FileLimits::PAGE_BYTES + 1);
        QCOMPARE(readFile(css).left(disk.value("html/mrvk-wq-style-Page-1.css").size()),
            disk.value("html/mrvk-wq-style-Page-1.css"));
        QTest::mouseClick(
            bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(TabManager::DESIGN_TAB).center());
        QCOMPARE(pane->toPlainText().count(reason), 1);
        console->hide();
    }

    // Why a page or a picture is not read is told in the language the author chose, also
    // after she chose another with the book open: in the page list, the design view, the
    // HTML tab, the preview and the refusals of what she asks for.
    void anUnreadPageIsToldInTheChosenLanguage()
    {
        MainWindow::setLocaleFolder(QStringLiteral(STORIOLA_BIN_DIR "/locale"));
        window()->addLanguageMenu();
        load(NO_BOOK);
        const QString folder = m_dir.filePath(QStringLiteral("language%1").arg(++m_books));
        const QString opf = savedBook(folder, 3);
        QVERIFY(!opf.isEmpty());
        const QString css = folder + "/html/mrvk-wq-style-Page-1.css";
        QVERIFY(writeSparseFile(css, readFile(css), FileLimits::PAGE_BYTES + 1));
        QVERIFY(writeFile(folder + "/html/scaled-images/p0.png",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"6\"/>"));
        controller()->openBookAction(opf);
        FixedLayoutBook* book = controller()->getBook();
        QVERIFY(book);
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager(), WAIT_MS);
        Page* page = book->getPage(1);
        const QString english = page->unreadReason();
        QVERIFY2(english.contains("its stylesheet"), qPrintable(english));
        window()->getConsoleDock()->hide();
        ui()->actionHtml_View->trigger();
        ui()->actionPreview->trigger();
        auto* list = window()->findChild<FileBrowserTree*>();
        QTreeWidgetItem* row = list->topLevelItem(0)->child(1);
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        TabManager* tabs = window()->getTabManager();
        QTRY_COMPARE_WITH_TIMEOUT(tabs->getActivePage(), page, WAIT_MS);

        // Each view is told again where it stands when the language changes.
        const auto choose = [this](const QString& code) {
            chooseLanguage(code);
            QTRY_COMPARE(ui()->menuFile->title(),
                code == "de" ? QStringLiteral("&Datei") : QStringLiteral("&File"));
        };
        choose(QStringLiteral("de"));
        const QString german = page->unreadReason();
        QVERIFY2(german != english && german.contains("Stylesheet"), qPrintable(german));
        QTRY_VERIFY2_WITH_TIMEOUT(list->topLevelItem(0)->child(1)->toolTip(0).contains(german),
            qPrintable(list->topLevelItem(0)->child(1)->toolTip(0)), WAIT_MS);
        auto* view = designView()->findChild<QWebView*>();
        QTRY_VERIFY_WITH_TIMEOUT(view->page()
                                     ->mainFrame()
                                     ->findFirstElement("#" + DesignView::UNSHOWN_PAGE_ID)
                                     .toPlainText()
                                     .contains(german),
            WAIT_MS);

        ui()->pageTabWidget->setCurrentIndex(TabManager::HTML_TAB);
        auto* editor = static_cast<HTMLViewTab*>(tabs->getTab(TabManager::HTML_TAB))->getEditor();
        QTRY_VERIFY2_WITH_TIMEOUT(
            editor->toPlainText().contains(german), qPrintable(editor->toPlainText()), WAIT_MS);
        choose(QStringLiteral("en"));
        QCOMPARE(page->unreadReason(), english);
        QTRY_VERIFY2_WITH_TIMEOUT(
            editor->toPlainText().contains(english), qPrintable(editor->toPlainText()), WAIT_MS);

        ui()->pageTabWidget->setCurrentIndex(TabManager::PREVIEW_TAB);
        auto* preview = static_cast<PreviewTab*>(tabs->getTab(TabManager::PREVIEW_TAB));
        const auto previewText
            = [preview] { return preview->getWebView()->page()->mainFrame()->toPlainText(); };
        QTRY_VERIFY_WITH_TIMEOUT(previewText().contains(english), WAIT_MS);
        choose(QStringLiteral("de"));
        QTRY_VERIFY2_WITH_TIMEOUT(
            previewText().contains(german), qPrintable(previewText()), WAIT_MS);
        ui()->pageTabWidget->setCurrentIndex(TabManager::DESIGN_TAB);
        {
            DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
            designView()->showCSSEditingDialog();
            QVERIFY(answerer.done());
            QVERIFY2(answerer.seen().first().contains(german), qPrintable(answerer.seen().first()));
        }
        // The build names the page and the picture, each with why, in German.
        {
            DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
            controller()->previewAction();
            QVERIFY(answerer.done());
            const QString told = answerer.seen().first();
            const QString picture = book->getPage(0)->getLayout()->pictureRefusal(LEFT_PAGE).text();
            QVERIFY2(picture.contains("SVG") && !picture.contains("it is an SVG drawing"),
                qPrintable(picture));
            QVERIFY2(told.contains(german) && told.contains(picture), qPrintable(told));
        }
        window()->getConsoleDock()->hide();
    }
};

STORIOLA_TEST(NoticesTest)

#include "tst_notices.moc"
