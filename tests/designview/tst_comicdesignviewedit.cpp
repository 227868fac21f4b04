/*
 * Checks a loaded comic design view as the user edits it: it switches pages, detects, orders, adds
 * and undoes panels, inserts pictures, zooms and reloads on a language change. Each test takes a
 * new book and page through ComicDesignFixture, loads the page into its own ComicDesignView, and
 * drives the view through its actions, its panel tree, its toolbar and script evaluated in its
 * design frame. Results are read back from the page model, the tree and the frame. Detection and
 * loading finish asynchronously, so each step that reloads is followed by waits on pageLoaded and
 * the script's own flag.
 */
#include "ComicDesignFixture.h"
#include "common/DialogAnswerer.h"
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "designview/ComicDesignView.h"
#include "designview/ComicPageJSB.h"
#include "designview/RichTextToolbar.h"
#include "foundation/LocalizationUtils.h"
#include "model/ComicPage.h"
#include "panels/PanelManagerDock.h"
#include "panels/PanelManagerTree.h"
#include "panels/PanelManagerTreeItem.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

using namespace Velbin;

// The comic design view at work on a page: a page chosen during a load, the page script's
// messages and its panels found, added, moved and undone, pictures inserted, zoom and a
// language change.
class ComicDesignViewEditTest : public ComicDesignFixture
{
    Q_OBJECT

private:
    // One top-level tree row per panel.
    static int rows(ComicDesignView& view)
    {
        return view.panelManagerDock()->tree()->topLevelItemCount();
    }

private slots:
    // A page chosen while another one still loads is the one shown, once its load has ended.
    void thePageChosenDuringALoadIsShown()
    {
        const QList<ComicPage*> pages = newPages(2);
        QCOMPARE(pages.size(), 2);
        ComicDesignView view;
        // Called one after the other from the test's own stack, so neither call happens inside the
        // other's load and both return true.
        QVERIFY(view.setPageAndUpdateView(pages[0]));
        QVERIFY(view.setPageAndUpdateView(pages[1]));
        // The later choice becomes the current page.
        QCOMPARE(view.getCurrentPage(), pages[1]);
        const QString second = QFileInfo(pages[1]->getImagePath()).fileName();
        // The frame may not exist yet while the loads run; the wait repeats until it shows an
        // image whose src names the second page's file.
        QVERIFY(QTest::qWaitFor(
            [&] {
                QWebFrame* frame = designFrame(view);
                return frame
                    && frame->findFirstElement("img.singlePage").attribute("src").contains(second);
            },
            WAIT_MS));
        // What the view saves is that page's own markup.
        QVERIFY(QTest::qWaitFor(
            [&] { return designFrame(view)->evaluateJavaScript("pageLoaded").toBool(); }));
        view.saveToModel();
        const QString saved = pages[1]->getEditedHTML();
        QVERIFY(saved.contains(second));
        // The first page's file name must be absent, so nothing of its load is saved into the
        // second page.
        QVERIFY(!saved.contains(QFileInfo(pages[0]->getImagePath()).fileName()));
    }

    // What a page script logs reaches the console as text, never as markup.
    void scriptMessagesReachTheConsoleAsText()
    {
        // Made from nullptr, so log is tested alone.
        ComicPageJSB bridge(nullptr);
        QSignalSpy console(&bridge, &ComicPageJSB::emitConsoleMessage);
        bridge.log("<b>bold</b> & <img src=x onerror=alert(1)>", "error");
        bridge.log("<i>said</i>", "info");
        // Only the "error" message is emitted; the "info" one is not.
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.at(0).at(0).toString(),
            QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; &lt;img src=x onerror=alert(1)&gt;"));
    }

    void detectionFillsTheListInReadingOrder()
    {
        ComicPage* page = newPage();
        QVERIFY(page);
        // No panes and made by setCreatedByPanelora, so the first detection runs without asking.
        page->setCreatedByPanelora(true);
        page->setPaneCount(0);
        ComicDesignView view;
        QVERIFY(show(view, page));
        QCOMPARE(rows(view), 0);
        QVERIFY(!view.action("actionNextPane")->isEnabled());
        QVERIFY(!view.action("actionSortPane")->isEnabled());
        QVERIFY(!view.action("actionUndo")->isEnabled());

        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        // Detection reloads the page, hence the two waits that follow.
        view.detectCurrentPageRegion();
        QVERIFY(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, WAIT_MS));
        QVERIFY(QTest::qWaitFor(
            [&] { return designFrame(view)->evaluateJavaScript("pageLoaded").toBool(); }));
        // Three regions for the three-panel fixture image.
        QCOMPARE(page->regions().size(), 3);
        QCOMPARE(rows(view), 3);
        PanelManagerTree* tree = view.panelManagerDock()->tree();
        QList<int> tops;
        QList<int> lefts;
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(tree->topLevelItem(row)->text(0), QString::number(row + 1));
            tops << tree->itemAt(row)->panelData().getActiveArea().top();
            lefts << tree->itemAt(row)->panelData().getActiveArea().left();
        }
        // Row 1 lies above row 2, and row 2 lies left of row 3.
        QVERIFY(tops[0] < tops[1]);
        QVERIFY(lefts[1] < lefts[2]);
        QVERIFY(view.action("actionNextPane")->isEnabled());

        // A second detection asks first; Cancel keeps the panels.
        page->setPaneCount(3);
        const QList<ComicRegion> found = page->regions();
        {
            DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Cancel) });
            view.detectCurrentPageRegion();
            QVERIFY(answerer.done());
            QVERIFY(answerer.seen().join('\n').contains("already been done"));
        }
        QCOMPARE(page->regions().size(), found.size());
        QCOMPARE(rows(view), 3);

        // Dragging the last row to the top changes the saved order.
        const QString last = tree->itemAt(2)->panelData().getId();
        // The qualified call uses QTreeWidget's own setCurrentItem, not any PanelManagerTree
        // version.
        tree->QTreeWidget::setCurrentItem(tree->itemAt(2));
        // Moves the selected row to position 0; the script's element order follows it.
        tree->moveCurrentPanel(0);
        QCOMPARE(designFrame(view)->evaluateJavaScript("GModel._arrayOfEls[0].sourceId").toString(),
            last);
        view.saveToModel();
        // The panel moved to the top is saved first: reg-1 is now the bottom-right panel.
        const QString css = page->getCreatedStyleSheet();
        // Captures the top and left percentages of the #reg-1 rule; both above 40% fit the
        // bottom-right panel.
        const QRegularExpression first("#reg-1 \\{\\s*top: ([0-9.]+)%;\\s*left: ([0-9.]+)%;");
        const QRegularExpressionMatch match = first.match(css);
        QVERIFY2(match.hasMatch(), qPrintable(css));
        QVERIFY(match.captured(1).toDouble() > 40);
        QVERIFY(match.captured(2).toDouble() > 40);
        QVERIFY(page->getEditedHTML().contains("reg-3-magTargetParent"));
    }

    void blankPageGetsNoPanelsAndAMessage()
    {
        // A plain white page gives detection nothing to find.
        ComicPage* page = newPage(BookFixture::plainImage(QSize(600, 960), Qt::white));
        QVERIFY(page);
        page->setCreatedByPanelora(true);
        page->setPaneCount(0);
        ComicDesignView view;
        QVERIFY(show(view, page));
        // The detection message arrives on the page's console signal.
        QSignalSpy console(page, &Page::emitConsoleMessage);
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        view.detectCurrentPageRegion();
        QVERIFY(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, WAIT_MS));
        QVERIFY(page->regions().isEmpty());
        QCOMPARE(rows(view), 0);
        QStringList messages;
        for (const QVariantList& message : console)
            messages << message.at(0).toString();
        QVERIFY2(messages.contains("No panels were found on this page."),
            qPrintable(messages.join('|')));
    }

    void pageMadeElsewhereAsksFirst()
    {
        ComicPage* page = newPage();
        QVERIFY(page);
        ComicDesignView view;
        QVERIFY(show(view, page));
        // Set after loading, so the question comes when detection starts; Cancel leaves no
        // regions.
        page->setCreatedByPanelora(false);
        DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Cancel) });
        view.detectCurrentPageRegion();
        QVERIFY(answerer.done());
        QVERIFY(answerer.seen().join('\n').contains("was not created using"));
        QVERIFY(page->regions().isEmpty());
    }

    void undoFollowsTheSnapshots()
    {
        ComicPage* page = newPage();
        QVERIFY(page);
        ComicDesignView view;
        QVERIFY(show(view, page));
        QVERIFY(!view.action("actionUndo")->isEnabled());
        // Adds a zoom panel through the script as a click at 200,200 would. Undo becomes enabled
        // at once.
        designFrame(view)->evaluateJavaScript(
            "GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {left: 200, top: 200})");
        QVERIFY(view.action("actionUndo")->isEnabled());
        QCOMPARE(rows(view), 1);
        // Undo removes it again, leaving no rows and nothing more to undo.
        view.action("actionUndo")->trigger();
        QCOMPARE(rows(view), 0);
        QVERIFY(!view.action("actionUndo")->isEnabled());
    }

    // The page's own scripts never run beside the editor's.
    void pageScriptsAreLeftOut()
    {
        ComicPage* page = newPage();
        QVERIFY(page);
        QString markup = page->getEditedHTML();
        QVERIFY(markup.contains("</head>"));
        // Adds a head script and an onload handler that would each define a global if run.
        markup.replace(
            "</head>", "<script type=\"text/javascript\">window.own = 1;</script></head>");
        markup.replace("<body", "<body onload=\"window.ownLoad = 1;\"");
        page->setEditedHTML(markup);
        ComicDesignView view;
        QVERIFY(show(view, page));
        QCOMPARE(
            designFrame(view)->evaluateJavaScript("typeof own").toString(), QString("undefined"));
        QCOMPARE(designFrame(view)->evaluateJavaScript("typeof ownLoad").toString(),
            QString("undefined"));
        // GView existing proves the editor's script ran, so the undefined results show the page's
        // scripts did not.
        QCOMPARE(
            designFrame(view)->evaluateJavaScript("typeof GView").toString(), QString("object"));
    }

    // A new text panel is saved with its text box, named after its view.
    void textPanelIsSaved()
    {
        ComicPage* page = newPage();
        QVERIFY(page);
        ComicDesignView view;
        QVERIFY(show(view, page));
        // A text panel on a page with no panels becomes reg-1.
        designFrame(view)->evaluateJavaScript(
            "GView.handleAdd(GView, ops.ADD_TEXT_PANE, {left: 300, top: 400})");
        view.saveToModel();
        const QString saved = page->getEditedHTML();
        QVERIFY2(saved.contains("id=\"mrvk-wq-id-rtbar-reg-1-magTarget\""), qPrintable(saved));
        QVERIFY(saved.contains("class=\"target-mag-text\""));
        QVERIFY(page->getCreatedStyleSheet().contains("#reg-1-magTarget {"));
    }

    // Insert Image copies the chosen picture into the book and hands that copy to the page,
    // its address encoded once whatever its name; a picture that cannot be copied is reported
    // and inserts nothing.
    void insertImageCopiesIntoTheBook_data()
    {
        QTest::addColumn<QString>("name");
        // The second name has characters with meaning in URLs, catching double or missing
        // encoding.
        QTest::newRow("plain") << "moon.png";
        QTest::newRow("hash, space and percent sign") << "moon #1 50%.png";
    }

    void insertImageCopiesIntoTheBook()
    {
        QFETCH(QString, name);
        ComicPage* page = newPage();
        QVERIFY(page);
        ComicDesignView view;
        QVERIFY(show(view, page));
        RichTextToolbar* toolbar = view.richTextToolbar();
        const QString picture = m_dir.filePath("outside/" + name);
        QVERIFY(QDir().mkpath(QFileInfo(picture).absolutePath()));
        // A 40x20 picture outside the book; its width is expected as "40px".
        BookFixture::writeImage(picture, BookFixture::threePanelPage(QSize(40, 20)));
        QSignalSpy sent(toolbar, &RichTextToolbar::updateModel);
        {
            DialogAnswerer answerer({ DialogAnswerer::choose(picture) });
            toolbar->insertImageAction()->trigger();
            QVERIFY(answerer.done());
        }
        QCOMPARE(sent.count(), 1);
        const QString copy = QDir(m_book->getImagesPath()).filePath(name);
        QVERIFY(QFileInfo::exists(copy));
        const QVariantMap values = sent.at(0).at(1).toMap();
        // The imagesrc URL must turn back into exactly the copy's path.
        QCOMPARE(QUrl(values.value("imagesrc").toString()).toLocalFile(), copy);
        QCOMPARE(values.value("width").toString(), QString("40px"));

        // A missing images folder makes the copy fail.
        toolbar->setImagesFolder(m_dir.filePath("gone"));
        DialogAnswerer answerer(
            { DialogAnswerer::choose(picture), DialogAnswerer::press(QMessageBox::Ok) });
        toolbar->insertImageAction()->trigger();
        QVERIFY(answerer.done());
        // Still 1: the failed insert sent nothing.
        QCOMPARE(sent.count(), 1);
        QVERIFY2(answerer.seen().last().contains(name + " could not be copied into the book"),
            qPrintable(answerer.seen().join('|')));
    }

    void zoom()
    {
        ComicDesignView view;
        // 150 percent gives factor 1.5; zero and negative values below leave it there.
        view.zoomPage(150);
        QCOMPARE(view.webView()->zoomFactor(), 1.5);
        view.zoomPage(0);
        view.zoomPage(-20);
        QCOMPARE(view.webView()->zoomFactor(), 1.5);
    }

    void languageChangeReloads()
    {
        ComicPage* page = newPage();
        QVERIFY(page);
        ComicDesignView view;
        QVERIFY(show(view, page));
        // A global that a reload would remove.
        designFrame(view)->evaluateJavaScript("var marker = 1;");
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        LocalizationUtils::setCurrentLocale(QStringLiteral("de"));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&view, &change);
        QVERIFY(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, WAIT_MS));
        // Reset before the checks, so a failing QCOMPARE leaves no German locale behind.
        LocalizationUtils::setCurrentLocale(QStringLiteral("en"));
        QCOMPARE(designFrame(view)->evaluateJavaScript("typeof marker").toString(),
            QString("undefined"));
        QCOMPARE(designFrame(view)->evaluateJavaScript("locale").toString(), QString("de"));
    }
};

STORIOLA_TEST(ComicDesignViewEditTest)
#include "tst_comicdesignviewedit.moc"
