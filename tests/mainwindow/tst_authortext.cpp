#include "MainWindowFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/DesignView.h"
#include "designview/FontSizeController.h"
#include "designview/KidsBookDesignView.h"
#include "designview/KidsBookToolbar.h"
#include "designview/TabManager.h"
#include "foundation/FileLimits.h"
#include "layout/Layout.h"
#include "mainwindow/BookManagerDock.h"
#include "mainwindow/FileBrowserTree.h"
#include "mainwindow/MainWindow.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/BookController.h"

#include "ui_MainWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWebFrame>
#include <QWebView>
#include <QWheelEvent>

using namespace Velbin;

// An author's text through the main window, with the mouse and the keys as she uses them: a
// click on a control of the text toolbar takes the keyboard focus out of the page, as it
// does on the screen, and the page list keeps the keys until something takes them.
class AuthorTextTest : public MainWindowFixture
{
    Q_OBJECT

private:
    KidsBookToolbar* toolbar() { return window()->findChild<KidsBookToolbar*>(); }
    QWebView* webView() { return designView()->findChild<QWebView*>(); }
    QWebFrame* frameTemplate() { return webView()->page()->mainFrame(); }
    FileBrowserTree* pageList()
    {
        return window()->getBookManager()->findChild<FileBrowserTree*>();
    }

    // The window has the keys, as the author's window on the screen.
    void activate()
    {
        window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    // Where the keys the author types go: the widget with the keyboard focus.
    QWidget* keys()
    {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : window();
    }

    // Clicks the page's row in the page list.
    void clickPageRow(int index)
    {
        FileBrowserTree* tree = pageList();
        Page* page = controller()->getBook()->getPage(unsigned(index));
        QTreeWidgetItem* bookRow = tree->topLevelItem(0);
        QTreeWidgetItem* pageRow = nullptr;
        for (int r = 0; bookRow && !pageRow && r < bookRow->childCount(); ++r)
            if (FileBrowserTree::pageOf(bookRow->child(r), 0) == page)
                pageRow = bookRow->child(r);
        QVERIFY(pageRow);
        tree->scrollToItem(pageRow);
        QTest::mouseClick(
            tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(pageRow).center());
        QTRY_VERIFY_WITH_TIMEOUT(
            window()->getTabManager()->getActivePage() == page && designPageStarted(), 20000);
    }

    // The text of the element under editing in the page.
    QString currentText()
    {
        return runInDesignPage("(function () { var e = document.getElementById("
                               "WQKidsEdit.getCurrentEditElement().elementId); return e ? "
                               "e.textContent : ''; })()")
            .toString();
    }

    // How the page shows the word: the computed style of the element that holds its text.
    QVariantMap styleOf(const QString& word)
    {
        return runInDesignPage(
            QStringLiteral(
                "(function () { var walk = document.createTreeWalker(document.body, "
                "NodeFilter.SHOW_TEXT, null, false); while (walk.nextNode()) { if "
                "(walk.currentNode.nodeValue.indexOf('%1') >= 0) { var s = "
                "getComputedStyle(walk.currentNode.parentNode); return { family: s.fontFamily, "
                "size: s.fontSize, color: s.color, weight: s.fontWeight }; } } return {}; })()")
                .arg(word))
            .toMap();
    }

    // Opens the box's list with a click, as the author does, and clicks the entry in it.
    void pick(QComboBox* box, const QString& entry)
    {
        QVERIFY(box->isEnabled());
        // An editable box opens its list on its arrow, at its right end.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 5, box->height() / 2));
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        // The press took the keys out of the page.
        QVERIFY(!webView()->hasFocus());
        const int row = box->findText(entry);
        QVERIFY2(row >= 0, qPrintable(entry));
        const QModelIndex index = list->model()->index(row, box->modelColumn());
        list->scrollTo(index);
        // The author moves the mouse from the arrow down to the entry: a release that comes
        // before the mouse moved away from the opening click is taken for that click's own.
        QTest::mouseMove(list->viewport(), list->visualRect(index).center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
        QTRY_VERIFY(!list->isVisible());
    }

    QWidget* button(QAction* action) { return toolbar()->widgetForAction(action); }

    QAction* colourAction()
    {
        for (QAction* action : toolbar()->actions())
            if (action->text() == QLatin1String("FontColor"))
                return action;
        return nullptr;
    }

    // The page's markup and stylesheets as saved.
    QString savedPage(Page* page)
    {
        QString text = QString::fromUtf8(readFile(page->getHTMLPath()));
        const QDir folder = QFileInfo(page->getHTMLPath()).dir();
        for (const QString& css : folder.entryList({ "*.css" }, QDir::Files))
            text += QString::fromUtf8(readFile(folder.filePath(css)));
        return text;
    }

    // The frame around the page has loaded: it has shown the page at its place.
    bool frameShown()
    {
        return designPageStarted()
            && frameTemplate()->evaluateJavaScript("document.readyState").toString() == "complete";
    }

    void waitForReload(QSignalSpy& loaded, const char* after)
    {
        QTRY_VERIFY2_WITH_TIMEOUT(loaded.count() > 0 && frameShown(),
            qPrintable(
                QStringLiteral("after %1: %2 loads, frame started %3, frame state %4")
                    .arg(QLatin1String(after))
                    .arg(loaded.count())
                    .arg(designPageStarted())
                    .arg(frameTemplate()->evaluateJavaScript("document.readyState").toString())),
            20000);
        loaded.clear();
    }

private slots:
    // A page taller than the view is shown at its middle; after a save or a change of the
    // interface language the same page is shown where the author had scrolled to.
    void reloadKeepsThePlace()
    {
        MainWindow::setLocaleFolder(QStringLiteral(STORIOLA_BIN_DIR "/locale"));
        window()->addLanguageMenu();
        FixedLayoutBook* book = loadWithPages(KIDS_BOOK);
        QVERIFY(book);
        // The pictures are prepared first: a page whose picture is ready is shown again.
        for (int i = 0; i < book->getPageCount(); ++i)
            QTRY_VERIFY_WITH_TIMEOUT(book->getPage(i)->isScaled(), 20000);
        activate();
        QTRY_VERIFY_WITH_TIMEOUT(frameShown(), 20000);
        QWebFrame* frame = frameTemplate();
        const int bottom = frame->scrollBarMaximum(Qt::Vertical);
        QVERIFY(bottom > 100);
        QVERIFY(qAbs(frame->scrollPosition().y() - bottom / 2) <= 1);

        // The book has a change to save (which one does not matter here; addTextTakesTheKeys
        // adds a box), then the author turns the wheel down to the page's lower part.
        book->setBookDirty();
        const QPoint middle = webView()->rect().center();
        for (int turn = 0; turn < 100 && frame->scrollPosition().y() < bottom * 3 / 4; ++turn) {
            QWheelEvent wheel(middle, webView()->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(webView(), &wheel);
        }
        const int place = frame->scrollPosition().y();
        QVERIFY(place > bottom / 2);

        QSignalSpy loaded(designView(), &DesignView::pageLoaded);
        ui()->actionSave->trigger();
        waitForReload(loaded, "the save");
        QCOMPARE(frameTemplate()->scrollPosition().y(), place);

        chooseLanguage(QStringLiteral("de"));
        waitForReload(loaded, "the language change");
        QCOMPARE(frameTemplate()->scrollPosition().y(), place);

        // Another page starts at its middle.
        clickPageRow(1);
        QTRY_VERIFY_WITH_TIMEOUT(frameShown(), 20000);
        QVERIFY(qAbs(frameTemplate()->scrollPosition().y()
                    - frameTemplate()->scrollBarMaximum(Qt::Vertical) / 2)
            <= 1);
    }

    void addTextTakesTheKeys_data()
    {
        QTest::addColumn<bool>("explained");
        QTest::newRow("explanation closed with Return") << true;
        QTest::newRow("explanation kept away") << false;
    }

    // After a click in the page list, Add Text gives the new box the keys: the sentence is
    // typed into it in place of its placeholder, and Ctrl+A then selects the box's text, not
    // every page of the book. The explanation of the pop-up, the first time, comes first as a
    // modal box; the author closes it with Return, and the keys she types then go to the box.
    void addTextTakesTheKeys()
    {
        QFETCH(bool, explained);
        FixedLayoutBook* book = loadWithPages(KIDS_BOOK);
        QVERIFY(book);
        activate();
        clickPageRow(1);
        QCOMPARE(QApplication::focusWidget(), pageList());
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, !explained);
        QList<DialogAnswerer::Answer> answers;
        if (explained)
            answers << DialogAnswerer::until("DontShowAgainDialog", [](QWidget* box) {
                if (!box->isActiveWindow() || !box->isAncestorOf(QApplication::focusWidget()))
                    return false;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                return true;
            });
        DialogAnswerer answerer(answers);
        answerer.rejectRest();
        QTest::mouseClick(toolbar()->addTextButton(), Qt::LeftButton);
        QVERIFY(answerer.done());
        // The window system gives the window the keys back as the explanation goes.
        QTRY_VERIFY(window()->isActiveWindow());
        QTest::keyClicks(keys(), QStringLiteral("Once upon a time"));
        QTest::keyClick(keys(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(answerer.seen().size(), answers.size());
        QCOMPARE(QApplication::focusWidget(), webView());
        QCOMPARE(currentText(), QStringLiteral("Once upon a time"));
        QCOMPARE(runInDesignPage("window.getSelection().toString()").toString().trimmed(),
            currentText().trimmed());
        QCOMPARE(pageList()->selectedItems().size(), 1);
        QCOMPARE(window()->getTabManager()->getActivePage(), book->getPage(1));
    }

    // The text is styled with the toolbar's lists, its colour dialog and its buttons, the keys
    // leaving the page for each control as on the screen; the style is saved and comes back
    // when the book is opened again.
    void toolbarStylesTheSelectedText()
    {
        FixedLayoutBook* book = loadWithPages(KIDS_BOOK);
        QVERIFY(book);
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
        QSignalSpy loaded(designView(), &DesignView::pageLoaded);
        window()->addEmbeddedFonts(
            { QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf") });
        waitForReload(loaded, "adding the font");
        activate();
        QTest::mouseClick(toolbar()->addTextButton(), Qt::LeftButton);
        // The author selects the box's first words and types hers.
        QTest::keyClick(keys(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(keys(), QStringLiteral("Moon"));
        QTest::keyClick(keys(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(runInDesignPage("window.getSelection().toString()").toString().trimmed(),
            QStringLiteral("Moon"));

        pick(toolbar()->fontFamilyBox(), QStringLiteral("Dejavusans"));
        pick(toolbar()->fontSizeController()->sizeBox(), QStringLiteral("48"));
        if (QTest::currentTestFailed())
            return;
        {
            DialogAnswerer answerer({ DialogAnswerer::Answer("QColorDialog", [](QWidget* dialog) {
                static_cast<QColorDialog*>(dialog)->setCurrentColor(Qt::red);
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            }) });
            QVERIFY(button(colourAction())->isEnabled());
            QTest::mouseClick(button(colourAction()), Qt::LeftButton);
            QTRY_VERIFY(answerer.done());
        }
        QVERIFY(button(toolbar()->boldAction())->isEnabled());
        QTest::mouseClick(button(toolbar()->boldAction()), Qt::LeftButton);

        auto check = [this](const char* when) {
            const QVariantMap style = styleOf(QStringLiteral("Moon"));
            QVERIFY2(
                style.value("family").toString().contains("dejavusans", Qt::CaseInsensitive), when);
            QCOMPARE(style.value("size").toString(), QStringLiteral("48px"));
            QCOMPARE(style.value("color").toString(), QStringLiteral("rgb(255, 0, 0)"));
            QVERIFY2(
                QStringList({ "bold", "700" }).contains(style.value("weight").toString()), when);
        };
        check("styled");
        if (QTest::currentTestFailed())
            return;

        Page* page = book->getPage(0);
        ui()->actionSave->trigger();
        waitForReload(loaded, "the save");
        const QString saved = savedPage(page);
        QVERIFY(saved.contains(QStringLiteral("Moon")));
        QVERIFY2(saved.contains(QStringLiteral("48px"), Qt::CaseInsensitive)
                || saved.contains(QStringLiteral("font-size"), Qt::CaseInsensitive),
            qPrintable(saved));
        check("saved");
        if (QTest::currentTestFailed())
            return;

        const QString opf = book->getOPFFilePath();
        controller()->closeBook(false);
        controller()->openBookAction(opf);
        QTRY_VERIFY_WITH_TIMEOUT(window()->getTabManager(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(designPageStarted(), 20000);
        check("opened again");
    }

    // A text longer than a page may hold, pasted twice into a new box: the save writes
    // nothing that the program would then not read, names the page and the limit, and the
    // text stays in the page, unsaved, for the author to shorten.
    void aPastedTextPastThePageLimitIsNotWritten()
    {
        FixedLayoutBook* book = loadWithPages(KIDS_BOOK);
        QVERIFY(book);
        QSettings().setValue(KidsBookDesignView::DONT_SHOW_TEXT_POPUP, true);
        QSignalSpy loaded(designView(), &DesignView::pageLoaded);
        ui()->actionSave->trigger();
        waitForReload(loaded, "the first save");
        Page* page = book->getPage(0);
        const QByteArray before = readFile(page->getHTMLPath());
        QVERIFY(before.startsWith("\xEF\xBB\xBF<?xml"));
        activate();
        QTest::mouseClick(toolbar()->addTextButton(), Qt::LeftButton);
        QTest::keyClick(keys(), Qt::Key_A, Qt::ControlModifier);
        const QString story = QStringLiteral("Once upon a time there was a moon. ").repeated(4200);
        QApplication::clipboard()->setText(story);
        QTest::keyClick(keys(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(keys(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(currentText().size() >= 2 * story.size());

        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Ok) });
        ui()->actionSave->trigger();
        QVERIFY(answerer.done());
        const QString told = answerer.seen().first();
        QVERIFY2(told.contains(page->getName()) && told.contains("it is too large")
                && told.contains(FileLimits::sizeText(FileLimits::PAGE_BYTES)),
            qPrintable(told));
        QCOMPARE(readFile(page->getHTMLPath()), before);
        QVERIFY(book->isBookDirty());
        // As the page holds it: no view is given markup past the limit.
        QVERIFY(
            page->getLayout()->editedMarkup().count(QStringLiteral("Once upon a time")) >= 8400);
    }
};

STORIOLA_TEST(AuthorTextTest)

#include "tst_authortext.moc"
