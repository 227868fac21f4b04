#include "MainWindowFixture.h"
#include "common/AccessWatch.h"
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
#include "foundation/PageLoader.h"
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
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

#include <memory>

#include <sys/stat.h>

using namespace Velbin;

namespace {

const int WAIT_MS = 30000;
// The mark of a picture that is not shown: its grey, and its sign's.
const QColor NOT_SHOWN_GREY(0xd8, 0xd8, 0xd8);
const QColor NOT_SHOWN_SIGN(0x70, 0x70, 0x70);

// A children's book of pages (one unless told), each of a picture of its own, p0.png the
// first's, saved in the folder; the path of its package.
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
    QDir().mkpath(folder + QStringLiteral("-art"));
    for (int i = 0; i < pages; ++i) {
        const QString picture = folder + QStringLiteral("-art/p%1.png").arg(i);
        if (!BookFixture::writeImage(picture,
                BookFixture::plainImage(QSize(600, 960), QColor::fromHsv(i * 40, 80, 255))))
            return QString();
        book->insertImagePage(KIDS_BOOK, i)->updateImagePath(picture, QString(), QRect());
    }
    if (!QTest::qWaitFor([&book] { return book->isSaveEnabled(); }, WAIT_MS))
        return QString();
    return book->save() ? book->getOPFFilePath() : QString();
}

// A point of the element that the web view shows, in the view's coordinates: the middle of
// the part of the element inside the view's visible part, whatever frames it is in and
// however the view is zoomed.
QPoint shownPointOf(QWebView* web, const QString& selector)
{
    const QVariantList seen
        = DesignView::getDesignHtmlFrame(web)
              ->findFirstElement(selector)
              .evaluateJavaScript("(function (e) { var r = e.getBoundingClientRect();"
                                  " var x = r.left, y = r.top, w = window;"
                                  " for (; w.frameElement; w = w.parent) {"
                                  "  var f = w.frameElement.getBoundingClientRect();"
                                  "  x += f.left; y += f.top; }"
                                  " return [x, y, r.width, r.height]; })(this)")
              .toList();
    if (seen.size() != 4)
        return QPoint(-1, -1);
    const double zoom = web->zoomFactor();
    const QRectF element(seen.at(0).toDouble() * zoom, seen.at(1).toDouble() * zoom,
        seen.at(2).toDouble() * zoom, seen.at(3).toDouble() * zoom);
    return element.intersected(QRectF(web->rect())).center().toPoint();
}

} // namespace

// What the program finds as it opens a book, or as it shows one, is told on the console and
// stays there once the book's window is built; what it found as it opened the book shows the
// console.
class NoticesTest : public MainWindowFixture
{
    Q_OBJECT

private slots:
    // Told as the book opens, or of a picture not shown as a page is shown: the console is
    // shown with the book.
    void theAuthorIsToldWhereSheLooks_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("a save finished from its journal")
            << "journal"
            << QStringList { "The last save of this book was cut short",
                   "finished from its journal" };
        QTest::newRow("a picture that a page of another tool names")
            << "foreign page" << QStringList { "drawing.png is not shown: it is" };
        QTest::newRow("a page picture of more than 100 million pixels")
            << "huge picture"
            << QStringList { "p0.png is not shown: it measures 12000 × 9000; the program "
                             "takes no page image of more than 100 million pixels" };
    }

    void theAuthorIsToldWhereSheLooks()
    {
        QFETCH(QString, what);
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
        QTRY_VERIFY_WITH_TIMEOUT(console->isVisible(), WAIT_MS);
        QVERIFY(!pane->toPlainText().contains("before the book"));
        QCOMPARE(pane->toPlainText().count(told.first()), 1);
        // Kept, however the window goes on.
        QCoreApplication::processEvents();
        for (const QString& part : told)
            QVERIFY2(pane->toPlainText().contains(part), qPrintable(pane->toPlainText()));
        console->hide();
        // The page list shows the page as the page shows itself: the picture it refuses
        // marked, not read.
        if (what == "huge picture") {
            const QImage thumbnail
                = BookFixture::madeThumbnail(controller()->getBook()->getPage(0)).toImage();
            QVERIFY(!thumbnail.isNull());
            QCOMPARE(QColor(thumbnail.pixel(2, 2)), NOT_SHOWN_GREY);
        }
    }

    void aPictureNotShownIsMarkedWhereItWouldBe_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("more pixels than a page picture may have") << "pixels"
                                                                  << "it measures 12000 × 9000";
        QTest::newRow("a link out of the book") << "outside"
                                                << "it lies outside the book folder";
        QTest::newRow("a named pipe") << "pipe"
                                      << "it is not a regular file";
        QTest::newRow("a drawing under a picture's name") << "drawing"
                                                          << "it is an SVG drawing";
    }

    // A picture that a page's side shows and the program does not read is marked where the
    // author looks for it, with why: the page list's thumbnail and the row's tool tip, the
    // side in the design view and in the preview; the console shows why by itself, once; and
    // the refusal of the build names the page that shows it. Nothing of it reads the picture.
    void aPictureNotShownIsMarkedWhereItWouldBe()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        load(NO_BOOK);
        const QString folder = m_dir.filePath(QStringLiteral("marked%1").arg(++m_books));
        const QString opf = savedBook(folder, 2);
        QVERIFY(!opf.isEmpty());
        // The second page's picture, as its stylesheet names it.
        const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
        const QString named
            = url.match(QString::fromUtf8(readFile(folder + "/html/mrvk-wq-style-Page-1.css")))
                  .captured(1);
        QVERIFY(!named.isEmpty());
        const QString picture = QDir::cleanPath(folder + "/html/" + named);
        const QString place = QDir(folder).relativeFilePath(picture);
        QVERIFY(QFile::remove(picture));
        QFile::remove(QFileUtils::getThumbFileName(picture));
        // What the program must not read: the picture, or what its link leads to.
        QString target = picture;
        if (kind == "pixels") {
            QImage huge(12000, 9000, QImage::Format_Mono);
            huge.fill(1);
            QVERIFY(huge.save(picture, "PNG"));
        } else if (kind == "outside") {
            target = m_dir.filePath(QStringLiteral("elsewhere%1.png").arg(m_books));
            QVERIFY(
                BookFixture::writeImage(target, BookFixture::plainImage(QSize(60, 96), Qt::red)));
            QVERIFY(QFile::link(target, picture));
        } else if (kind == "pipe") {
            QVERIFY(::mkfifo(QFile::encodeName(picture).constData(), 0600) == 0);
        } else {
            QVERIFY(writeFile(
                picture, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"6\" height=\"6\"/>"));
        }
        ConsoleDock* console = window()->getConsoleDock();
        auto* pane = console->findChild<QTextEdit*>();
        console->hide();

        controller()->openBookAction(opf);
        FixedLayoutBook* book = controller()->getBook();
        QVERIFY(book);
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager(), WAIT_MS);
        auto* list = window()->findChild<FileBrowserTree*>();
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItem(0)->childCount(), 2, WAIT_MS);
        Page* page = book->getPage(1);
        const QString told
            = "Image " + QDir::toNativeSeparators(place) + " is not shown: " + reason;

        // The console shows why, by itself, once.
        QTRY_VERIFY_WITH_TIMEOUT(console->isVisible(), WAIT_MS);
        QTRY_VERIFY2_WITH_TIMEOUT(pane->toPlainText().contains(" is not shown: " + reason),
            qPrintable(pane->toPlainText()), WAIT_MS);
        QCOMPARE(pane->toPlainText().count(" is not shown: "), 1);
        console->hide();

        // The page list: the row says why, and its thumbnail marks the picture, grey with the
        // sign for "not shown" across its middle.
        const QString tip = list->topLevelItem(0)->child(1)->toolTip(0);
        QVERIFY2(tip.contains(told), qPrintable(tip));
        QVERIFY(list->topLevelItem(0)->child(0)->toolTip(0).isEmpty());
        const QImage thumbnail = BookFixture::madeThumbnail(page).toImage();
        QVERIFY(!thumbnail.isNull());
        QCOMPARE(QColor(thumbnail.pixel(2, 2)), NOT_SHOWN_GREY);
        QCOMPARE(QColor(thumbnail.pixel(thumbnail.rect().center())), NOT_SHOWN_SIGN);

        // Nothing shows the picture from now on: the views mark it without asking for it.
        AccessWatch watch;
        const bool watching = SecludedFolder::isEntered() && watch.watch(target);
        QTreeWidgetItem* row = list->topLevelItem(0)->child(1);
        list->scrollToItem(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(row).center());
        QTRY_VERIFY_WITH_TIMEOUT(
            window()->getTabManager()->getActivePage() == page && designPageStarted(), WAIT_MS);
        const QString side = QStringLiteral("document.querySelector('.singlePage')");
        QVERIFY2(runInDesignPage("getComputedStyle(" + side + ").backgroundImage")
                     .toString()
                     .contains("not-shown.svg"),
            qPrintable(
                runInDesignPage("getComputedStyle(" + side + ").backgroundImage").toString()));
        const QString mark
            = runInDesignPage("getComputedStyle(" + side + ", '::after').content").toString();
        QVERIFY2(mark.contains(told), qPrintable(mark));
        // Nothing of the mark is the page's.
        QVERIFY(!runInDesignPage("WQKidsEdit.getHTMLBody()").toString().contains("not shown"));
        // The pointer held over the mark, where the side shows, brings why, as the row's tool
        // tip says; beside the page it goes.
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
        auto* web = designView()->findChild<QWebView*>();
        const QPoint onSide = web->mapTo(window(), shownPointOf(web, ".singlePage"));
        QVERIFY(web->rect().contains(web->mapFrom(window(), onSide)));
        QTest::mouseMove(window()->windowHandle(), onSide);
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), WAIT_MS);
        const QString pointed = QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText();
        QVERIFY2(pointed.startsWith(told), qPrintable(pointed));
        QCOMPARE(pointed, page->getLayout()->picturesNotShown().value(0));
        QTest::mouseMove(window()->windowHandle(), web->mapTo(window(), QPoint(1, 1)));
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), WAIT_MS);

        ui()->actionPreview->trigger();
        QTabBar* bar = ui()->pageTabWidget->tabBar();
        const auto clickTab = [bar](const QString& title) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->tabText(i) == title)
                    QTest::mouseClick(
                        bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
        };
        clickTab(QStringLiteral("HTML Preview"));
        QCOMPARE(window()->getTabManager()->getCurrentTabIndex(), int(TabManager::PREVIEW_TAB));
        auto* preview
            = static_cast<PreviewTab*>(window()->getTabManager()->getTab(TabManager::PREVIEW_TAB));
        const auto inPreview = [preview](const QString& script) {
            return preview->getWebView()
                ->page()
                ->mainFrame()
                ->evaluateJavaScript(script)
                .toString();
        };
        QTRY_VERIFY_WITH_TIMEOUT(
            inPreview("getComputedStyle(" + side + ", '::after').content").contains(told), WAIT_MS);
        if (watching) {
            const QStringList events = watch.events();
            QVERIFY2(events.isEmpty(), qPrintable(events.join('\n')));
        }
        clickTab(QStringLiteral("Design"));
        ui()->actionPreview->trigger();
        QVERIFY(!console->isVisible());

        // The build's refusal names the page that shows the picture, as the page list does.
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
        controller()->previewAction();
        QVERIFY(answerer.done());
        const QString refused = answerer.seen().first();
        QVERIFY2(refused.contains(
                     QDir::toNativeSeparators(place) + " on " + page->getName() + ": " + reason),
            qPrintable(refused));
        console->hide();
    }

    // The book's stylesheet that the program does not read is told once, in one wording, as the
    // book opens: not again when the page shown asks for it.
    void anUnreadStyleSheetIsToldOnce()
    {
        load(NO_BOOK);
        const QString folder = m_dir.filePath(QStringLiteral("sheet%1").arg(++m_books));
        const QString opf = savedBook(folder);
        QVERIFY(!opf.isEmpty());
        const QString css = folder + "/html/mrvk-wq-style-template.css";
        QVERIFY(writeSparseFile(css, readFile(css), FileLimits::PAGE_BYTES + 1));
        ConsoleDock* console = window()->getConsoleDock();
        auto* pane = console->findChild<QTextEdit*>();

        controller()->openBookAction(opf);
        FixedLayoutBook* book = controller()->getBook();
        QVERIFY(book);
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager() && designPageStarted(), WAIT_MS);
        QTRY_VERIFY_WITH_TIMEOUT(console->isVisible(), WAIT_MS);
        // Whatever the page's showing told comes before a line told after it.
        book->queueConsoleMessage(QStringLiteral("after the page"));
        QTRY_VERIFY_WITH_TIMEOUT(pane->toPlainText().contains("after the page"), WAIT_MS);
        const QString text = pane->toPlainText();
        QCOMPARE(text.count("mrvk-wq-style-template.css"), 1);
        QVERIFY2(text.contains("mrvk-wq-style-template.css is not read: it is too large"),
            qPrintable(text));
        console->hide();
    }

    // What a save changed of a page's form that the author did not is shown her: the console
    // comes up with it.
    void aPageSavedInAnotherFormShowsTheConsole()
    {
        load(NO_BOOK);
        const QString folder = m_dir.filePath(QStringLiteral("form%1").arg(++m_books));
        const QString opf = savedBook(folder);
        QVERIFY(!opf.isEmpty());
        // A page as another program writes it: HTML that is no XML.
        QVERIFY(writeFile(folder + "/html/Page-0.html",
            "<html><head><title>Elsewhere</title></head><body><p>Made elsewhere<br></p>"
            "</body></html>\n"));
        ConsoleDock* console = window()->getConsoleDock();
        auto* pane = console->findChild<QTextEdit*>();
        controller()->openBookAction(opf);
        QVERIFY(controller()->getBook());
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager(), WAIT_MS);
        console->hide();

        ui()->actionHtml_View->trigger();
        QTabBar* bar = ui()->pageTabWidget->tabBar();
        QTest::mouseClick(
            bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(TabManager::HTML_TAB).center());
        TabManager* tabs = window()->getTabManager();
        QTRY_COMPARE_WITH_TIMEOUT(tabs->getCurrentTabIndex(), int(TabManager::HTML_TAB), WAIT_MS);
        auto* editor = static_cast<HTMLViewTab*>(tabs->getTab(TabManager::HTML_TAB))->getEditor();
        QTRY_VERIFY_WITH_TIMEOUT(!editor->document()->find("</body>").isNull(), WAIT_MS);
        QTextCursor cursor = editor->document()->find(QStringLiteral("</body>"));
        cursor.setPosition(cursor.selectionStart());
        editor->setTextCursor(cursor);
        QTest::keyClicks(editor, QStringLiteral("<p>More</p>"));
        QVERIFY(!console->isVisible());
        ui()->actionSave->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(console->isVisible(), WAIT_MS);
        QVERIFY2(
            pane->toPlainText().contains("was saved as XHTML"), qPrintable(pane->toPlainText()));
        QVERIFY(PageLoader::isXhtml(QString::fromUtf8(readFile(folder + "/html/Page-0.html"))));
        console->hide();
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
