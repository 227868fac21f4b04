/*
 * Tests that drive ComicDesignView end to end. Each test builds a fresh comic book in a temporary
 * folder with newPages, loads a page into a view with show, then works the view through its
 * actions, its panel tree, its rich text toolbar and JavaScript evaluated in the design frame. It
 * then checks the page model, the saved markup and the stylesheet. Image scaling runs in the
 * background, so newPages and cleanup wait on ScaleImageThread before going on. DialogAnswerer
 * answers dialogs and LogCapture reads the log.
 */
#include "common/DialogAnswerer.h"
#include "common/LogCapture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/ComicDesignView.h"
#include "designview/ComicPageJSB.h"
#include "designview/RichTextToolbar.h"
#include "foundation/LocalizationUtils.h"
#include "model/BookFactory.h"
#include "model/BookFixture.h"
#include "model/ComicBook.h"
#include "model/ComicPage.h"
#include "model/ScaleImageThread.h"
#include "panels/PanelManagerDock.h"
#include "panels/PanelManagerTree.h"
#include "panels/PanelManagerTreeItem.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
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

// Upper bound for each wait on scaling or a page load: 60000 ms. qWaitFor returns false when it
// runs out, so the calling QVERIFY fails instead of hanging.
const int WAIT_MS = 60000;

// Polls the static ScaleImageThread::isProcessing query. Returns true as soon as it reports idle,
// false if it is still busy after WAIT_MS.
bool waitForScaling()
{
    return QTest::qWaitFor([] { return !ScaleImageThread::isProcessing(); }, WAIT_MS);
}

// The frame that holds the view's design HTML; tests read and drive the page script through it.
QWebFrame* designFrame(ComicDesignView& view)
{
    return DesignView::getDesignHtmlFrame(view.webView());
}

} // namespace

class ComicDesignViewTest : public QObject
{
    Q_OBJECT

private:
    // Holds every book folder and outside picture the tests write; QTemporaryDir removes it when
    // the test object is destroyed.
    QTemporaryDir m_dir;
    // Owns the book from the latest newPages call. Resetting it deletes the previous book, so
    // pages taken from an earlier call must not be used after a new one.
    std::unique_ptr<ComicBook> m_book;
    // Makes each book folder unique: the first call uses book1, the second book2.
    int m_count = 0;

    // A single page of a new book. Returns nullptr when newPages gives up waiting for scaling and
    // returns an empty list.
    ComicPage* newPage(const QImage& image = BookFixture::threePanelPage(QSize(600, 960)))
    {
        const QList<ComicPage*> pages = newPages(1, image);
        return pages.isEmpty() ? nullptr : pages.first();
    }

    // The pages of a new book, each with an image of its own.
    QList<ComicPage*> newPages(
        int count, const QImage& image = BookFixture::threePanelPage(QSize(600, 960)))
    {
        // With m_count at 0 this becomes m_dir/book1; the counter is bumped before use.
        const QString folder = m_dir.filePath(QString("book%1").arg(++m_count));
        // The factory's book is cast to ComicBook. reset then deletes whatever book the previous
        // call made.
        m_book.reset(qobject_cast<ComicBook*>(
            BookFactory::getInstance()->createBook(BookFixture::metadata(COMIC_BOOK), folder)));
        QList<ComicPage*> pages;
        for (int i = 0; i < count; ++i) {
            // The image is written beside the book folder, not inside it, e.g. book1-page0.png for
            // the first page.
            const QString source = folder + QString("-page%1.png").arg(i);
            BookFixture::writeImage(source, image);
            // Inserting at index i keeps the pages in the order the loop makes them.
            Page* page = m_book->insertImagePage(COMIC_BOOK, i);
            // Points the page at the written image. Any scaling this starts runs in the
            // background, hence the wait below.
            page->updateImagePath(source, "p-", QRect());
            pages << qobject_cast<ComicPage*>(page);
        }
        // An empty list tells callers the scaling did not finish; they check its size or the null
        // page.
        if (!waitForScaling())
            return {};
        return pages;
    }

    // Loads the page and waits for the page script's first snapshot.
    static bool show(ComicDesignView& view, Page* page, bool pastFirstSnapshot = true)
    {
        // The spy exists before the call, so a pageLoaded emitted inside setPageAndUpdateView,
        // while it waits in a nested event loop, is still counted.
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        // False when the view does not load this page itself, as when another load is under way
        // (see thePageChosenDuringALoadIsShown).
        if (!view.setPageAndUpdateView(page))
            return false;
        if (!QTest::qWaitFor([&] { return !loaded.isEmpty(); }, WAIT_MS))
            return false;
        // With pastFirstSnapshot false this returns right after the signal. The second wait polls
        // the script's global flag with qWaitFor's default five-second timeout, not WAIT_MS.
        return !pastFirstSnapshot || QTest::qWaitFor([&] {
            return designFrame(view)->evaluateJavaScript("pageLoaded").toBool();
        });
    }

    // One top-level tree row per panel, as the detection and undo tests count them.
    static int rows(ComicDesignView& view)
    {
        return view.panelManagerDock()->tree()->topLevelItemCount();
    }

private slots:
    // Runs after each test function: the book is deleted first, then any scaling it started must
    // end so it cannot run into the next test.
    void cleanup()
    {
        m_book.reset();
        QVERIFY(waitForScaling());
    }

    // A save while the page is loading leaves it as it was, wherever in the load it comes:
    // the load is held at a chosen point and saved there.
    void earlySaveLeavesThePage_data()
    {
        // Each row names where in the load the save is made: inside the preparing step, or inside
        // the pageLoaded handler.
        QTest::addColumn<QString>("point");
        QTest::newRow("while the markup is prepared") << "preparing";
        QTest::newRow("as the page script reports ready") << "ready";
    }

    void earlySaveLeavesThePage()
    {
        QFETCH(QString, point);
        ComicPage* page = newPage();
        QVERIFY(page);
        // One region and the markup made from it give the page content. A save that wrote an empty
        // or half-loaded view over it would then show in the comparisons at the end.
        page->setRegions({ ComicRegion(10, 10, 30, 20) });
        page->setEditedHTML(page->generateHTMLFromRegions());
        const QString before = page->getEditedHTML();
        const QString styleBefore = page->getCreatedStyleSheet();
        ComicDesignView view;
        // Saving before any page is set must simply return; nothing is checked after it but that
        // the test goes on.
        view.saveToModel();
        bool saved = false;
        if (point == "preparing") {
            // The first turn of the event loop comes inside the load, which waits in a nested
            // event loop while the page's design markup is made.
            QTimer::singleShot(0, &view, [&] {
                // isLoadStarted still false proves the timer fired before the load proper began,
                // so the save hits the preparing step.
                QVERIFY(!view.isLoadStarted());
                view.saveToModel();
                saved = true;
            });
        } else {
            // Inside the page script's report: its first undo snapshot cannot have been taken.
            connect(&view, &DesignView::pageLoaded, &view, [&] {
                // The view is ready when the signal comes, yet the page script has not taken its
                // first snapshot.
                QVERIFY(view.isViewReady());
                view.saveToModel();
                saved = true;
            });
        }
        // Waiting past the first snapshot is not needed: both saves under test have run by the
        // time pageLoaded is emitted.
        QVERIFY(show(view, page, false));
        // Without this the comparisons below could pass even if the hook never ran.
        QVERIFY(saved);
        QCOMPARE(page->getEditedHTML(), before);
        QCOMPARE(page->getCreatedStyleSheet(), styleBefore);
    }

    // A page chosen while another one loads is shown once that load has ended.
    void thePageChosenDuringALoadIsShown()
    {
        const QList<ComicPage*> pages = newPages(2);
        QCOMPARE(pages.size(), 2);
        ComicDesignView view;
        LogCapture log;
        bool shownAtOnce = true;
        // This fires inside the setPageAndUpdateView call below, while the first page's markup is
        // still being prepared.
        QTimer::singleShot(0, &view, [&] {
            QVERIFY(!view.isLoadStarted());
            // Expected false: the view cannot start this page's load while the first is running,
            // so it defers it.
            shownAtOnce = view.setPageAndUpdateView(pages[1]);
        });
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        // The outer call returns false as well, because its page was replaced during its nested
        // wait.
        QVERIFY(!view.setPageAndUpdateView(pages[0]));
        QVERIFY(!shownAtOnce);
        // The logged message confirms the deferred path was taken rather than some other failure.
        QVERIFY(log.contains("INFO",
            "Another page is still loading; this view loads its page once that load has ended"));
        QCOMPARE(view.getCurrentPage(), pages[1]);
        // By now the deferred load of the second page has started.
        QVERIFY(view.isLoadStarted());
        // The signal may already have fired during the calls above; checking count first avoids
        // waiting for a second emission that never comes.
        QVERIFY(loaded.count() > 0 || loaded.wait(WAIT_MS));
        // Exactly one pageLoaded: only the second page's load reports; the first one's does not.
        QCOMPARE(loaded.count(), 1);
        const QString second = QFileInfo(pages[1]->getImagePath()).fileName();
        // The displayed image's src must name the second page's file, showing the frame holds that
        // page.
        const QString image
            = designFrame(view)->findFirstElement("img.singlePage").attribute("src");
        QVERIFY2(image.contains(second), qPrintable(image));
        // What the view saves is that page's own markup.
        QVERIFY(QTest::qWaitFor(
            [&] { return designFrame(view)->evaluateJavaScript("pageLoaded").toBool(); }));
        view.saveToModel();
        const QString saved = pages[1]->getEditedHTML();
        QVERIFY(saved.contains(second));
        // The first page's file name must be absent, so nothing from the abandoned load is saved
        // into the second page.
        QVERIFY(!saved.contains(QFileInfo(pages[0]->getImagePath()).fileName()));
    }

    // What a page script logs reaches the console as text, never as markup.
    void scriptMessagesReachTheConsoleAsText()
    {
        // The bridge is made from nullptr, so log is tested with nothing else set up.
        ComicPageJSB bridge(nullptr);
        QSignalSpy console(&bridge, &ComicPageJSB::emitConsoleMessage);
        bridge.log("<b>bold</b> & <img src=x onerror=alert(1)>", "error");
        bridge.log("<i>said</i>", "info");
        // Only the "error" call emits; the "info" call reaches no console signal.
        QCOMPARE(console.count(), 1);
        // Each <, > and & becomes an HTML entity. Letters, quotes-free attributes and '=' pass
        // through unchanged, so the text shows literally.
        QCOMPARE(console.at(0).at(0).toString(),
            QStringLiteral("&lt;b&gt;bold&lt;/b&gt; &amp; &lt;img src=x onerror=alert(1)&gt;"));
    }

    void detectionFillsTheListInReadingOrder()
    {
        ComicPage* page = newPage();
        QVERIFY(page);
        // Marked as made by setCreatedByPanelora with no panes, so the first detection runs
        // without a question.
        page->setCreatedByPanelora(true);
        page->setPaneCount(0);
        ComicDesignView view;
        QVERIFY(show(view, page));
        QCOMPARE(rows(view), 0);
        // With no panels, next-pane, sort and undo are all disabled.
        QVERIFY(!view.action("actionNextPane")->isEnabled());
        QVERIFY(!view.action("actionSortPane")->isEnabled());
        QVERIFY(!view.action("actionUndo")->isEnabled());

        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        // Detection reloads the page, so the test waits for pageLoaded and then for the script's
        // own flag.
        view.detectCurrentPageRegion();
        QVERIFY(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, WAIT_MS));
        QVERIFY(QTest::qWaitFor(
            [&] { return designFrame(view)->evaluateJavaScript("pageLoaded").toBool(); }));
        // Three regions for the three-panel fixture image, each shown as a tree row.
        QCOMPARE(page->regions().size(), 3);
        QCOMPARE(rows(view), 3);
        PanelManagerTree* tree = view.panelManagerDock()->tree();
        QList<int> tops;
        QList<int> lefts;
        for (int row = 0; row < 3; ++row) {
            // Rows are labelled 1, 2, 3 in column 0.
            QCOMPARE(tree->topLevelItem(row)->text(0), QString::number(row + 1));
            tops << tree->itemAt(row)->panelData().getActiveArea().top();
            lefts << tree->itemAt(row)->panelData().getActiveArea().left();
        }
        // Reading order as checked here: row 1 lies above row 2, and row 2 lies left of row 3.
        QVERIFY(tops[0] < tops[1]);
        QVERIFY(lefts[1] < lefts[2]);
        QVERIFY(view.action("actionNextPane")->isEnabled());

        // A second detection asks first; Cancel keeps the panels.
        page->setPaneCount(3);
        const QList<ComicRegion> found = page->regions();
        {
            // Answers the next message box with Cancel. The scope ends the answerer before the
            // later steps run.
            DialogAnswerer answerer({ DialogAnswerer::press(QMessageBox::Cancel) });
            view.detectCurrentPageRegion();
            // done() means every scripted answer was used, so the question really appeared.
            QVERIFY(answerer.done());
            QVERIFY(answerer.seen().join('\n').contains("already been done"));
        }
        QCOMPARE(page->regions().size(), found.size());
        QCOMPARE(rows(view), 3);

        // Dragging the last row to the top changes the saved order.
        const QString last = tree->itemAt(2)->panelData().getId();
        // The qualified call uses QTreeWidget's own setCurrentItem, not any version
        // PanelManagerTree defines.
        tree->QTreeWidget::setCurrentItem(tree->itemAt(2));
        // Moves the selected row to position 0; the page script's element order follows, as the
        // next comparison checks.
        tree->moveCurrentPanel(0);
        QCOMPARE(designFrame(view)->evaluateJavaScript("GModel._arrayOfEls[0].sourceId").toString(),
            last);
        view.saveToModel();
        // The panel moved to the top is saved first: reg-1 is now the bottom-right panel.
        const QString css = page->getCreatedStyleSheet();
        // Captures the top and left percentages of the #reg-1 rule from the saved stylesheet.
        const QRegularExpression first("#reg-1 \\{\\s*top: ([0-9.]+)%;\\s*left: ([0-9.]+)%;");
        const QRegularExpressionMatch match = first.match(css);
        QVERIFY2(match.hasMatch(), qPrintable(css));
        // Both above 40%, which fits the bottom-right panel now being numbered first.
        QVERIFY(match.captured(1).toDouble() > 40);
        QVERIFY(match.captured(2).toDouble() > 40);
        // reg-3 still exists, so all three panels were saved after the renumbering.
        QVERIFY(page->getEditedHTML().contains("reg-3-magTargetParent"));
    }

    void blankPageGetsNoPanelsAndAMessage()
    {
        // A plain white image gives detection nothing to find.
        ComicPage* page = newPage(BookFixture::plainImage(QSize(600, 960), Qt::white));
        QVERIFY(page);
        page->setCreatedByPanelora(true);
        page->setPaneCount(0);
        ComicDesignView view;
        QVERIFY(show(view, page));
        // The spy is on the page's console signal, where the detection message arrives.
        QSignalSpy console(page, &Page::emitConsoleMessage);
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        view.detectCurrentPageRegion();
        QVERIFY(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, WAIT_MS));
        QVERIFY(page->regions().isEmpty());
        QCOMPARE(rows(view), 0);
        QStringList messages;
        // The first argument of each emission is the message text.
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
        // Set after loading, so the question is asked when detection starts. Cancel leaves the
        // page with no regions.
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
        // Adds a zoom panel through the page script as a click at 200,200 would. Undo is enabled
        // at once, with no wait.
        designFrame(view)->evaluateJavaScript(
            "GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {left: 200, top: 200})");
        QVERIFY(view.action("actionUndo")->isEnabled());
        QCOMPARE(rows(view), 1);
        // Undo removes the panel, leaving no rows and nothing more to undo.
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
        // Injects a head script and a body onload handler, either of which would define a global
        // if it ran.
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
        // GView being an object shows the editor's own script did run, so the two undefined
        // results come from the page scripts being left out.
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
        // A text panel at 300,400 on a page with no panels becomes reg-1.
        designFrame(view)->evaluateJavaScript(
            "GView.handleAdd(GView, ops.ADD_TEXT_PANE, {left: 300, top: 400})");
        view.saveToModel();
        const QString saved = page->getEditedHTML();
        // The text box id is built from the view id reg-1-magTarget.
        QVERIFY2(saved.contains("id=\"mrvk-wq-id-rtbar-reg-1-magTarget\""), qPrintable(saved));
        QVERIFY(saved.contains("class=\"target-mag-text\""));
        QVERIFY(page->getCreatedStyleSheet().contains("#reg-1-magTarget {"));
    }

    // Insert Image copies the chosen picture into the book and hands that copy to the page,
    // its address encoded once whatever its name; a picture that cannot be copied is reported
    // and inserts nothing.
    void insertImageCopiesIntoTheBook_data()
    {
        // The second name holds characters that have meaning in URLs. The local-file comparison
        // fails if the address is encoded twice or not at all.
        QTest::addColumn<QString>("name");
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
        // The picture lives outside the book, under m_dir/outside, so inserting it needs a copy.
        const QString picture = m_dir.filePath("outside/" + name);
        QVERIFY(QDir().mkpath(QFileInfo(picture).absolutePath()));
        // A 40x20 image; the width sent to the page is expected to be "40px".
        BookFixture::writeImage(picture, BookFixture::threePanelPage(QSize(40, 20)));
        QSignalSpy sent(toolbar, &RichTextToolbar::updateModel);
        {
            // Answers the file dialog with the picture's path.
            DialogAnswerer answerer({ DialogAnswerer::choose(picture) });
            toolbar->insertImageAction()->trigger();
            QVERIFY(answerer.done());
        }
        QCOMPARE(sent.count(), 1);
        const QString copy = QDir(m_book->getImagesPath()).filePath(name);
        QVERIFY(QFileInfo::exists(copy));
        // The second signal argument carries the values. The imagesrc URL must turn back into
        // exactly the copy's path, e.g. with # and % kept in the file name.
        const QVariantMap values = sent.at(0).at(1).toMap();
        QCOMPARE(QUrl(values.value("imagesrc").toString()).toLocalFile(), copy);
        QCOMPARE(values.value("width").toString(), QString("40px"));

        // An images folder that does not exist makes the copy fail.
        toolbar->setImagesFolder(m_dir.filePath("gone"));
        // Two answers in order: the picture for the file dialog, then OK on the error box.
        DialogAnswerer answerer(
            { DialogAnswerer::choose(picture), DialogAnswerer::press(QMessageBox::Ok) });
        toolbar->insertImageAction()->trigger();
        QVERIFY(answerer.done());
        // The count is still 1, so the failed insert sent nothing to the page.
        QCOMPARE(sent.count(), 1);
        QVERIFY2(answerer.seen().last().contains(name + " could not be copied into the book"),
            qPrintable(answerer.seen().join('|')));
    }

    // A page with two detected panels, saved, shown in the view past its first snapshot.
    ComicPage* shownDetectedPage(ComicDesignView& view)
    {
        ComicPage* page = newPage();
        if (!page)
            return nullptr;
        // Two regions, and markAsDirty so the save below writes them out.
        page->setRegions({ ComicRegion(10, 10, 30, 20), ComicRegion(50, 40, 40, 30) });
        page->markAsDirty();
        // Null if the save fails or the page does not load past its first snapshot.
        if (!m_book->save() || !show(view, page))
            return nullptr;
        return page;
    }

    // Every panel as the page shows it: the boxes of its container, its panel view and the
    // view's image, in page coordinates.
    static QJsonArray panelBoxes(ComicDesignView& view)
    {
        // For each magnify link in div.fs, the script finds its target and shows it as block for a
        // moment so a hidden view still has a measurable box, then restores its display. Each box
        // is [left, top, width, height], or null where the element is missing.
        const QString script = QStringLiteral(
            "(function () { var out = [];"
            "function box(e) { if (!e) return null; var r = e.getBoundingClientRect();"
            "  return [r.left, r.top, r.width, r.height]; }"
            "$('div.fs a.app-mrvk-magnify').each(function () {"
            "  var data = JSON.parse($(this).attr('data-app-mrvk-magnify'));"
            "  var target = document.getElementById(data.targetId);"
            "  var shown = target.style.display; target.style.display = 'block';"
            "  var v = $(target).find('div.target-mag')[0];"
            "  out.push([box($(this).parent()[0]), box(v), box(v ? $(v).children('img')[0] : "
            "null)]);"
            "  target.style.display = shown; });"
            "return JSON.stringify(out); })()");
        // The script's JSON string becomes an array; output that does not parse yields an empty
        // array.
        return QJsonDocument::fromJson(
            designFrame(view)->evaluateJavaScript(script).toString().toUtf8())
            .array();
    }

    // What the page shows and holds of its editing: the page area with every panel and its
    // handles and toolbars, and the page stylesheet being edited.
    static QString pageState(ComicDesignView& view)
    {
        // Joins the page area's markup, the editing stylesheet's text, the top margin and the
        // width, so any change to panels, handles, style or layout changes the string.
        return designFrame(view)
            ->evaluateJavaScript(QStringLiteral(
                "$('div.fs')[0].outerHTML + $('style.data-app-mrvk-wq-editing-style').text()"
                " + $('div.fs').css('margin-top') + $('div.fs').width()"))
            .toString();
    }

    // The saved HTML file followed by the page CSS file, whose path is taken relative to the HTML
    // file's folder.
    static QString savedFiles(Page* page)
    {
        const QDir folder = QFileInfo(page->getHTMLPath()).dir();
        return QString::fromUtf8(readFile(page->getHTMLPath()))
            + QString::fromUtf8(readFile(folder.filePath(page->getLayout()->pageCSSPath())));
    }

    // Saving an edit and loading the page again, over and over, leaves every panel exactly
    // where it was; the files change only where the edit is.
    void panelsStayInPlaceOverSaves()
    {
        ComicDesignView view;
        ComicPage* page = shownDetectedPage(view);
        QVERIFY(page);
        // The detected panels' boxes before any edit, kept as the baseline for every round.
        const QJsonArray detected = panelBoxes(view);
        QCOMPARE(detected.size(), 2);
        designFrame(view)->evaluateJavaScript(
            "GView.handleAdd(GView, ops.ADD_TEXT_PANE, {left: 300, top: 800});");
        QJsonArray boxes;
        QString files;
        for (int round = 0; round < 5; ++round) {
            // Each round writes different text ("Round 0", "Round 1", …), so each round holds an
            // edit to save.
            designFrame(view)->evaluateJavaScript(
                QString("$('div.target-mag-text').first().text('Round %1');").arg(round));
            QVERIFY(view.isViewDirty());
            view.saveToModel();
            QVERIFY(m_book->save());
            // Reloads from the saved files, so the next measurements come from what was written.
            QVERIFY(show(view, page));
            const QJsonArray now = panelBoxes(view);
            QCOMPARE(now.size(), 3);
            // The two detected panels must match the baseline exactly in every round.
            QCOMPARE(now.at(0), detected.at(0));
            QCOMPARE(now.at(1), detected.at(1));
            // From round 1 on, each round's boxes must equal the previous round's. In round 2, for
            // example, "Round 2" in the new files and "Round 1" in the old are both replaced by
            // "Round", so only the edited text may differ.
            if (round > 0) {
                QCOMPARE(now, boxes);
                QCOMPARE(savedFiles(page).replace(QString("Round %1").arg(round), "Round"),
                    files.replace(QString("Round %1").arg(round - 1), "Round"));
            }
            boxes = now;
            files = savedFiles(page);
        }
    }

    // Asking the view whether it holds an edit leaves the page as it is, handles, toolbars
    // and page stylesheet included; only an edit makes it say so, until the edit is saved.
    void askingForEditsLeavesThePage()
    {
        ComicDesignView view;
        ComicPage* page = shownDetectedPage(view);
        QVERIFY(page);
        // The save in shownDetectedPage left the book clean.
        QVERIFY(!m_book->isBookDirty());
        const QString shown = pageState(view);
        QVERIFY(!view.isViewDirty());
        // Asking isViewDirty must not change anything the page shows or holds.
        QCOMPARE(pageState(view), shown);
        view.saveToModel();
        // A save with no edit must leave the page untouched and the book clean.
        QCOMPARE(pageState(view), shown);
        QVERIFY(!m_book->isBookDirty());

        // Moves reg-1 30 px right and calls onDragStop with the element as this, as the end of a
        // real drag would.
        designFrame(view)->evaluateJavaScript(
            "var c = $('#reg-1'); c.css('left', (c.position().left + 30) + 'px');"
            "GView.onDragStop.call(c.get(0), GView);");
        const QString moved = pageState(view);
        QVERIFY(moved != shown);
        QVERIFY(view.isViewDirty());
        QCOMPARE(pageState(view), moved);
        view.saveToModel();
        // Only now does the save mark the page and book dirty; the view counts as clean
        // afterwards.
        QVERIFY(page->isDirty());
        QVERIFY(m_book->isBookDirty());
        QVERIFY(!view.isViewDirty());
        QVERIFY(show(view, page));
        QVERIFY(!view.isViewDirty());
    }

    // Undo puts a moved panel back exactly where it was.
    void undoPutsAPanelBack()
    {
        ComicDesignView view;
        QVERIFY(shownDetectedPage(view));
        const QJsonArray before = panelBoxes(view);
        designFrame(view)->evaluateJavaScript(
            "var c = $('#reg-1'); c.css('left', (c.position().left + 30) + 'px');"
            "GView.onDragStop.call(c.get(0), GView);");
        QVERIFY(panelBoxes(view) != before);
        // QTRY_VERIFY polls until undo is enabled, with its default five-second timeout.
        QTRY_VERIFY(view.action("actionUndo")->isEnabled());
        view.action("actionUndo")->trigger();
        QCOMPARE(panelBoxes(view), before);
        // After undo the view is back to the state it loaded with, so it holds no edit.
        QVERIFY(!view.isViewDirty());
    }

    void zoom()
    {
        ComicDesignView view;
        // 150 percent gives a zoom factor of 1.5.
        view.zoomPage(150);
        QCOMPARE(view.webView()->zoomFactor(), 1.5);
        // Zero and negative values are ignored; the factor stays 1.5.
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
        // A global that a reload would wipe out.
        designFrame(view)->evaluateJavaScript("var marker = 1;");
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        // The locale is set before the event, so the reload picks it up.
        LocalizationUtils::setCurrentLocale(QStringLiteral("de"));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&view, &change);
        QVERIFY(QTest::qWaitFor([&] { return !loaded.isEmpty(); }, WAIT_MS));
        // Set back to en before the checks, because a failing QCOMPARE returns at once and would
        // otherwise leave de for later tests.
        LocalizationUtils::setCurrentLocale(QStringLiteral("en"));
        QCOMPARE(designFrame(view)->evaluateJavaScript("typeof marker").toString(),
            QString("undefined"));
        // The script's locale global reads de, so the reloaded page took the new locale.
        QCOMPARE(designFrame(view)->evaluateJavaScript("locale").toString(), QString("de"));
    }
};

STORIOLA_TEST(ComicDesignViewTest)
#include "tst_comicdesignview.moc"
