#include "ComicDesignFixture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "designview/ComicDesignView.h"
#include "layout/Layout.h"
#include "model/ComicPage.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimer>
#include <QWebFrame>

using namespace Velbin;

// What the comic design view saves, and when: nothing of a page still loading, the panels
// exactly in place over saves and loads, no edit for a look at the page, and undo back to
// the saved page.
class ComicDesignViewSaveTest : public ComicDesignFixture
{
    Q_OBJECT

private:
    // A page with two detected panels, saved, shown in the view past its first snapshot.
    ComicPage* shownDetectedPage(ComicDesignView& view)
    {
        ComicPage* page = newPage();
        if (!page)
            return nullptr;
        page->setRegions({ ComicRegion(10, 10, 30, 20), ComicRegion(50, 40, 40, 30) });
        page->markAsDirty();
        if (!m_book->save() || !show(view, page))
            return nullptr;
        return page;
    }

    // Every panel as the page shows it: the boxes of its container, its panel view and the
    // view's image, in page coordinates.
    static QJsonArray panelBoxes(ComicDesignView& view)
    {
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
        return QJsonDocument::fromJson(
            designFrame(view)->evaluateJavaScript(script).toString().toUtf8())
            .array();
    }

    // What the page shows and holds of its editing: the page area with every panel and its
    // handles and toolbars, and the page stylesheet being edited.
    static QString pageState(ComicDesignView& view)
    {
        return designFrame(view)
            ->evaluateJavaScript(QStringLiteral(
                "$('div.fs')[0].outerHTML + $('style.data-app-mrvk-wq-editing-style').text()"
                " + $('div.fs').css('margin-top') + $('div.fs').width()"))
            .toString();
    }

    static QString savedFiles(Page* page)
    {
        const QDir folder = QFileInfo(page->getHTMLPath()).dir();
        return QString::fromUtf8(readFile(page->getHTMLPath()))
            + QString::fromUtf8(readFile(folder.filePath(page->getLayout()->pageCSSPath())));
    }

private slots:
    // A save while the page is loading leaves it as it was, wherever in the load it comes:
    // the load is held at a chosen point and saved there.
    void earlySaveLeavesThePage_data()
    {
        QTest::addColumn<QString>("point");
        QTest::newRow("while the page loads") << "loading";
        QTest::newRow("as the page script reports ready") << "ready";
    }

    void earlySaveLeavesThePage()
    {
        QFETCH(QString, point);
        ComicPage* page = newPage();
        QVERIFY(page);
        page->setRegions({ ComicRegion(10, 10, 30, 20) });
        page->setEditedHTML(page->generateHTMLFromRegions());
        const QString before = page->getEditedHTML();
        const QString styleBefore = page->getCreatedStyleSheet();
        ComicDesignView view;
        view.saveToModel();
        bool saved = false;
        if (point == "loading") {
            // The first turn of the event loop comes once the load has started, before the page
            // script has reported.
            QTimer::singleShot(0, &view, [&] {
                QVERIFY(view.isLoadStarted());
                QVERIFY(!view.isViewReady());
                view.saveToModel();
                saved = true;
            });
        } else {
            // Inside the page script's report: its first undo snapshot cannot have been taken.
            connect(&view, &DesignView::pageLoaded, &view, [&] {
                QVERIFY(view.isViewReady());
                view.saveToModel();
                saved = true;
            });
        }
        QVERIFY(show(view, page, false));
        QVERIFY(saved);
        QCOMPARE(page->getEditedHTML(), before);
        QCOMPARE(page->getCreatedStyleSheet(), styleBefore);
    }

    // Saving an edit and loading the page again, over and over, leaves every panel exactly
    // where it was; the files change only where the edit is.
    void panelsStayInPlaceOverSaves()
    {
        ComicDesignView view;
        ComicPage* page = shownDetectedPage(view);
        QVERIFY(page);
        const QJsonArray detected = panelBoxes(view);
        QCOMPARE(detected.size(), 2);
        designFrame(view)->evaluateJavaScript(
            "GView.handleAdd(GView, ops.ADD_TEXT_PANE, {left: 300, top: 800});");
        QJsonArray boxes;
        QString files;
        for (int round = 0; round < 5; ++round) {
            designFrame(view)->evaluateJavaScript(
                QString("$('div.target-mag-text').first().text('Round %1');").arg(round));
            QVERIFY(view.isViewDirty());
            view.saveToModel();
            QVERIFY(m_book->save());
            QVERIFY(show(view, page));
            const QJsonArray now = panelBoxes(view);
            QCOMPARE(now.size(), 3);
            QCOMPARE(now.at(0), detected.at(0));
            QCOMPARE(now.at(1), detected.at(1));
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
        QVERIFY(!m_book->isBookDirty());
        const QString shown = pageState(view);
        QVERIFY(!view.isViewDirty());
        QCOMPARE(pageState(view), shown);
        view.saveToModel();
        QCOMPARE(pageState(view), shown);
        QVERIFY(!m_book->isBookDirty());

        designFrame(view)->evaluateJavaScript(
            "var c = $('#reg-1'); c.css('left', (c.position().left + 30) + 'px');"
            "GView.onDragStop.call(c.get(0), GView);");
        const QString moved = pageState(view);
        QVERIFY(moved != shown);
        QVERIFY(view.isViewDirty());
        QCOMPARE(pageState(view), moved);
        view.saveToModel();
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
        QTRY_VERIFY(view.action("actionUndo")->isEnabled());
        view.action("actionUndo")->trigger();
        QCOMPARE(panelBoxes(view), before);
        QVERIFY(!view.isViewDirty());
    }
};

STORIOLA_TEST(ComicDesignViewSaveTest)
#include "tst_comicdesignviewsave.moc"
