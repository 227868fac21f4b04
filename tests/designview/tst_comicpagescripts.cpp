/*
 * Runs the comic editing script on pages built in C++ inside a PageScriptHarness. It checks the
 * script's model, saving, validation, ordering, undo and navigation by reading state back and by
 * spying on the two bridges. comicPage writes the markup from a canvas size and a list of Panel
 * records. ComicScript registers both bridges, loads the script, waits for loadingDone and then,
 * unless told not to, waits for pageLoaded, which marks the first undo snapshot. Per these tests,
 * JSHandler command 1 steps to the next panel, 2 to the previous one, 4 undoes and 6 sorts.
 */
#include "common/DialogAnswerer.h"
#include "common/PageScriptHarness.h"
#include "common/TestRegistry.h"
#include "designview/ComicPageJSB.h"
#include "panels/PanelManagerBridge.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString COMIC_EDIT = QStringLiteral(":/js/js/comic-edit.js");

// A panel to place on a built page. id names the container, and with suffixes its target parent
// and its view. box is the container in page pixels. extraJson goes inside the anchor's JSON just
// before the closing brace, so it must start with a comma.
struct Panel
{
    QString id;
    QString ordinal; // as written in the anchor's JSON; empty leaves it out
    QRect box;
    QString extraJson = QString();
};

// A comic page of the canvas size with the panels, each with an image panel view 1.5 times
// its size at its own place.
QString comicPage(const QSize& canvas, const QList<Panel>& panels)
{
    // The canvas is div.fs, whose first child holds the page image; both are sized to the canvas.
    QString body = QStringLiteral("<div class=\"fs\" style=\"position:relative; width:%1px; "
                                  "height:%2px\"><div><img class=\"singlePage\" "
                                  "src=\"qrc:/icon/icons/preview.svg\" style=\"width:%1px; "
                                  "height:%2px\"/></div>")
                       .arg(canvas.width())
                       .arg(canvas.height());
    for (const Panel& panel : panels) {
        // The anchor's JSON always names the target parent. The ordinal is written raw, so "9"
        // becomes a number; an empty ordinal leaves the key out, as missingOrdinalIsReported
        // needs.
        QString json = QStringLiteral("{\"targetId\": \"%1-magTargetParent\"").arg(panel.id);
        if (!panel.ordinal.isEmpty())
            json += QStringLiteral(", \"ordinal\": ") + panel.ordinal;
        json += panel.extraJson + "}";
        body += QStringLiteral("<div id=\"%1\" style=\"position:absolute; left:%2px; top:%3px; "
                               "width:%4px; height:%5px\"><a class=\"app-mrvk-magnify\" "
                               "data-app-mrvk-magnify='%6'></a></div>")
                    .arg(panel.id)
                    .arg(panel.box.x())
                    .arg(panel.box.y())
                    .arg(panel.box.width())
                    .arg(panel.box.height())
                    .arg(json);
        // Each target parent is hidden and spans the canvas. Its view sits at the panel's corner
        // at 1.5 times the box, using integer division: a 100 by 100 panel at (10, 10) gets a 150
        // by 150 view at (10, 10).
        body += QStringLiteral("<div id=\"%1-magTargetParent\" class=\"target-mag-parent\" "
                               "style=\"position:absolute; left:0; top:0; width:100%; "
                               "height:100%; display:none\"><div class=\"target-mag-lb\"></div>"
                               "<div id=\"%1-magTarget\" class=\"target-mag\" "
                               "style=\"position:absolute; left:%2px; top:%3px; width:%4px; "
                               "height:%5px\"><img src=\"qrc:/icon/icons/preview.svg\"/></div>"
                               "</div>")
                    .arg(panel.id)
                    .arg(panel.box.x())
                    .arg(panel.box.y())
                    .arg(panel.box.width() * 3 / 2)
                    .arg(panel.box.height() * 3 / 2);
    }
    return body + QStringLiteral("</div>");
}

// The page script on a page, with the comic bridges, started and past its first snapshot.
struct ComicScript
{
    PageScriptHarness harness;
    ComicPageJSB bridge;
    PanelManagerBridge panelBridge;

    // The bridges are added before the load so the script finds them when it starts. With
    // waitForSnapshot false this returns right after loadingDone, before the first snapshot;
    // emptyPage and roundToDecimal need that state.
    bool load(const QString& markup, bool waitForSnapshot = true)
    {
        harness.addBridge(QStringLiteral("bridge"), &bridge);
        harness.addBridge(QStringLiteral("panelManagerBridge"), &panelBridge);
        QSignalSpy done(&bridge, &ComicPageJSB::loadingDone);
        if (!harness.load(markup, COMIC_EDIT))
            return false;
        // The spy keeps a loadingDone that fired inside harness.load, so an early signal is not
        // missed.
        if (!QTest::qWaitFor([&] { return !done.isEmpty(); }, PageScriptHarness::WAIT_MS))
            return false;
        return !waitForSnapshot
            || QTest::qWaitFor([this] { return run("pageLoaded").toBool(); }, 5000);
    }

    QVariant run(const QString& script) { return harness.evaluate(script); }
    // The number of panels the model holds; snapshots below reads the depth of the undo stack.
    int panelCount() { return run("GModel._arrayOfEls.length").toInt(); }
    int snapshots() { return run("GModel._eventStackSize").toInt(); }
};

} // namespace

class ComicPageScriptsTest : public QObject
{
    Q_OBJECT

private slots:
    // Per the rows, the result is the quotient times 100, cut to the given decimals. 1/3 gives
    // 33.33 and -1/3 gives -33.33, and a zero denominator gives 0.
    void roundToDecimal_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<double>("expected");
        QTest::newRow("a third") << "roundToDecimal(1, 3, 2)" << 33.33;
        QTest::newRow("zero numerator") << "roundToDecimal(0, 5, 2)" << 0.0;
        QTest::newRow("zero denominator") << "roundToDecimal(5, 0, 2)" << 0.0;
        QTest::newRow("negative truncates toward zero") << "roundToDecimal(-1, 3, 2)" << -33.33;
    }

    void roundToDecimal()
    {
        QFETCH(QString, call);
        QFETCH(double, expected);
        ComicScript script;
        QVERIFY(script.load(comicPage(QSize(600, 800), {}), false));
        QCOMPARE(script.run(call).toDouble(), expected);
    }

    // Saving before the first snapshot gives nothing; an empty page names its first panel.
    void emptyPage()
    {
        ComicScript script;
        QVERIFY(script.load(comicPage(QSize(600, 800), {}), false));
        // At this point both generators return empty strings, so a save writes nothing.
        QCOMPARE(script.run("GView.generateHTML()").toString(), QString());
        QCOMPARE(script.run("GView.generateCSS()").toString(), QString());
        // The prefix starts as reg and the ordinal counter as 1, so the first target created is
        // reg-1.
        QCOMPARE(script.run("GModel._targetNamePrefix").toString(), QString("reg"));
        QCOMPARE(script.run("GModel._nextTargetOrdinal").toInt(), 1);
        QCOMPARE(script.run("GController.createTarget({left: 10, top: 10}, 1).sourceId").toString(),
            QString("reg-1"));
    }

    // Ordinals with gaps are saved consecutively, ids renumbered to match.
    void savingRenumbers()
    {
        ComicScript script;
        QVERIFY(script.load(comicPage(QSize(600, 800),
            { { "pane-9", "9", QRect(300, 500, 100, 100) },
                { "pane-2", "2", QRect(20, 20, 100, 100) },
                { "pane-5", "5", QRect(300, 20, 100, 100) } })));
        // validateContents fills the object it is given. Here the ordinals 2, 5 and 9 count six
        // errors, yet generation below still goes ahead.
        QCOMPARE(script.run("var s = {}; GModel.validateContents(GModel, s); s.errors").toInt(), 6);
        const QString css = script.run("GView.generateCSS()").toString();
        const QString html = script.run("GView.generateHTML()").toString();
        // pane-3 only exists after renumbering, so the CSS uses the new ids too.
        QVERIFY(css.contains("#pane-3-magTarget img {"));
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(html.contains(QString("<div id=\"pane-%1\">").arg(n)));
            QVERIFY(html.contains(
                QString("{\"targetId\": \"pane-%1-magTargetParent\", \"ordinal\": %1}").arg(n)));
        }
        QVERIFY(!html.contains("pane-9"));
        // Panels are written in ordinal order: pane-2 becomes pane-1 and comes before pane-5,
        // which becomes pane-2.
        QVERIFY(html.indexOf("<div id=\"pane-1\">") < html.indexOf("<div id=\"pane-2\">"));
        // The page image is kept and written as a self-closing tag.
        QVERIFY(html.contains("class=\"singlePage\"/>"));
    }

    // The valid panels open; the broken one is counted and reported, never taken.
    void malformedPanelMarkup()
    {
        ComicScript script;
        QSignalSpy console(&script.bridge, &ComicPageJSB::emitConsoleMessage);
        QString page = comicPage(QSize(600, 800), { { "reg-1", "1", QRect(10, 10, 100, 100) } });
        // Inserted before the last closing div, so inside div.fs. Its attribute stops partway
        // through the JSON, and it has no target parent.
        page.insert(page.lastIndexOf("</div>"),
            "<div id=\"reg-2\" style=\"position:absolute; left:300px; top:300px; width:50px; "
            "height:50px\"><a class=\"app-mrvk-magnify\" data-app-mrvk-magnify='{targetId: "
            "'></a></div>");
        QVERIFY(script.load(page));
        QCOMPARE(script.panelCount(), 1);
        // Both anchors are counted in _numTargets, but only the readable one enters _arrayOfEls.
        QCOMPARE(script.run("GModel._numTargets").toInt(), 2);
        bool reported = false;
        // The message is matched in full, double space included.
        for (const QVariantList& message : console)
            reported = reported
                || message.at(0).toString()
                    == "Element #reg-2  has no corresponding Target element";
        QVERIFY(reported);
        QVERIFY(script.run("GView.generateHTML()").toString().contains("<div id=\"reg-1\">"));
    }

    void missingOrdinalIsReported()
    {
        ComicScript script;
        QSignalSpy console(&script.bridge, &ComicPageJSB::emitConsoleMessage);
        QVERIFY(script.load(comicPage(QSize(600, 800), { { "reg-1", "", QRect(0, 0, 50, 50) } })));
        bool reported = false;
        for (const QVariantList& message : console)
            reported = reported
                || message.at(0).toString() == "Element #reg-1  has no valid Ordinal specified";
        QVERIFY(reported);
    }

    // Detection markup names the element holding the view's content; it is saved without it.
    void detectionMarkup()
    {
        ComicScript script;
        // The anchor holds the view, and the target parent is empty.
        QVERIFY(script.load(QStringLiteral(
            "<div class=\"fs\" style=\"position:relative; width:600px; height:800px\">"
            "<div><img class=\"singlePage\" src=\"qrc:/icon/icons/preview.svg\"/></div>"
            "<div id=\"reg-1\" style=\"position:absolute; left:10px; top:10px; width:100px; "
            "height:100px\"><a id=\"reg-1-a\" class=\"app-mrvk-magnify\" "
            "data-app-mrvk-magnify='{\"targetId\": \"reg-1-magTargetParent\", \"ordinal\": 1, "
            "\"sourceId\": \"reg-1-a\"}'><div class=\"target-mag-lb\"></div>"
            "<div id=\"reg-1-magTarget\" class=\"target-mag\" style=\"position:absolute; "
            "left:0; top:0; width:150px; height:150px\"><img src=\"qrc:/icon/icons/preview.svg\"/>"
            "</div></a></div><div id=\"reg-1-magTargetParent\" class=\"target-mag-parent\"></div>"
            "</div>")));
        QCOMPARE(script.panelCount(), 1);
        // Loading drops sourceId from the anchor's JSON and moves the view out of the anchor into
        // its empty target parent, leaving one view on the page.
        QVERIFY(!script.run("$('#reg-1 a').attr('data-app-mrvk-magnify')")
                     .toString()
                     .contains("sourceId"));
        QCOMPARE(script.run("$('#reg-1-magTargetParent .target-mag').length").toInt(), 1);
        QCOMPARE(script.run("$('div.fs .target-mag').length").toInt(), 1);
        const QString html = script.run("GView.generateHTML()").toString();
        QVERIFY(!html.contains("sourceId"));
        // On save, the view is written as the img itself with the target-mag class.
        QVERIFY(html.contains("<img src=\"qrc:/icon/icons/preview.svg\" class=\"target-mag\"/>"));
    }

    void sortRows_data()
    {
        QTest::addColumn<QRect>("second");
        QTest::addColumn<QString>("order");
        // The first panel is at (300, 100), 200 high: a quarter is 50.
        QTest::newRow("same row, left first") << QRect(20, 140, 100, 100) << "b,a";
        // A top of 160 lies 60 below a's 100, more than the quarter, so a comes first.
        QTest::newRow("lower by a quarter") << QRect(20, 160, 100, 200) << "a,b";
        // A top of 250 is far lower, but b's bottom at 290 lies within 50 of a's bottom at 300, so
        // b, on the left, goes first.
        QTest::newRow("bottoms level") << QRect(20, 250, 100, 40) << "b,a";
    }

    void sortRows()
    {
        QFETCH(QRect, second);
        QFETCH(QString, order);
        ComicScript script;
        QVERIFY(script.load(comicPage(
            QSize(600, 800), { { "a", "1", QRect(300, 100, 100, 200) }, { "b", "2", second } })));
        QSignalSpy ordinals(&script.panelBridge, &PanelManagerBridge::updateOrdinals);
        // Command 6 reorders the model and reports the new ordinals to the panel bridge once.
        script.run(QString("JSHandler(%1, false)").arg(6));
        QCOMPARE(script.run("GModel._arrayOfEls.map(function (r) { return r.sourceId; }).join()")
                     .toString(),
            order);
        QCOMPARE(ordinals.size(), 1);
    }

    // Panel views are checked against the page's own area.
    void viewsBeyondThePage_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<int>("viewLeft");
        QTest::addColumn<bool>("flagged");
        // The view is 200 wide. At 900 it ends at 1100, inside 1200; at 1050 it ends at 1250; at
        // 250 it ends at 450, beyond 400. A flagged view gets a solid outline.
        QTest::newRow("inside a wide canvas") << QSize(1200, 1920) << 900 << false;
        QTest::newRow("beyond a wide canvas") << QSize(1200, 1920) << 1050 << true;
        QTest::newRow("beyond a small canvas") << QSize(400, 640) << 250 << true;
    }

    void viewsBeyondThePage()
    {
        QFETCH(QSize, canvas);
        QFETCH(int, viewLeft);
        QFETCH(bool, flagged);
        ComicScript script;
        QVERIFY(script.load(comicPage(canvas, { { "reg-1", "1", QRect(10, 10, 100, 100) } })));
        script.run(QString("$('#reg-1-magTarget').css({left: '%1px', width: '200px', "
                           "height: '100px'}); GModel.validateContents(GModel);")
                       .arg(viewLeft));
        QCOMPARE(script.run("document.getElementById('reg-1-magTarget').style.outline")
                     .toString()
                     .contains("solid"),
            flagged);
    }

    void undo()
    {
        ComicScript script;
        QVERIFY(script.load(comicPage(QSize(600, 800),
            { { "reg-1", "1", QRect(10, 10, 100, 100) },
                { "reg-2", "2", QRect(300, 10, 100, 100) } })));
        // disableEl reports the undo control as 4: false after an edit, true once back at the
        // first snapshot.
        QSignalSpy undoState(&script.bridge, &ComicPageJSB::disableEl);
        // Undo at the first snapshot changes nothing, leaving two panels and one snapshot.
        script.run("JSHandler(4, false)");
        QCOMPARE(script.panelCount(), 2);
        QCOMPARE(script.snapshots(), 1);

        QSignalSpy removed(&script.panelBridge, &PanelManagerBridge::removeOnUndo);
        // The added panel takes the next ordinal, so it becomes reg-3.
        script.run("GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {left: 300, top: 400})");
        QCOMPARE(script.panelCount(), 3);
        QVERIFY(!undoState.isEmpty());
        QCOMPARE(undoState.last(), QVariantList({ 4, false }));
        // Undoing the add removes its element and names it to the panel bridge through
        // removeOnUndo.
        script.run("JSHandler(4, false)");
        QCOMPARE(script.panelCount(), 2);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed[0][0].toString(), QString("reg-3"));
        QCOMPARE(script.run("document.getElementById('reg-3') === null").toBool(), true);
        QCOMPARE(undoState.last(), QVariantList({ 4, true }));

        script.run("GView.handleDelete(GView, $('#reg-2 a'))");
        QCOMPARE(script.panelCount(), 1);
        // Undoing a delete brings the panel back through addPanel, with its id first.
        QSignalSpy added(&script.panelBridge,
            QOverload<QString, bool, int, int, int, int, int>::of(&PanelManagerBridge::addPanel));
        script.run("JSHandler(4, false)");
        QCOMPARE(script.panelCount(), 2);
        QCOMPARE(added.size(), 1);
        QCOMPARE(added[0][0].toString(), QString("reg-2"));
        // Restored from the snapshot's percentages, within a pixel.
        QVERIFY(qAbs(script.run("$('#reg-2').position().left").toDouble() - 300) <= 1);
    }

    void newPanelStaysInsideThePage()
    {
        ComicScript script;
        QVERIFY(script.load(comicPage(QSize(600, 800), {})));
        // Adding at 590, 790, near the corner of a 600 by 800 page, pulls the container and its
        // view back inside. The half pixel allows for rounding.
        script.run("GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {left: 590, top: 790})");
        const QVariantMap box
            = script
                  .run("var c = $('#reg-1'), v = $('#reg-1-magTarget');"
                       "({cl: c.position().left, ct: c.position().top,"
                       "  cw: c.width(), ch: c.height(),"
                       "  vl: parseFloat(v.css('left')), vt: parseFloat(v.css('top')),"
                       "  vw: v.width(), vh: v.height()})")
                  .toMap();
        QVERIFY(box["cl"].toDouble() + box["cw"].toDouble() <= 600.5);
        QVERIFY(box["ct"].toDouble() + box["ch"].toDouble() <= 800.5);
        QVERIFY(box["vl"].toDouble() >= 0);
        QVERIFY(box["vl"].toDouble() + box["vw"].toDouble() <= 600.5);
        QVERIFY(box["vt"].toDouble() + box["vh"].toDouble() <= 800.5);
    }

    void navigationWraps()
    {
        ComicScript script;
        QVERIFY(script.load(comicPage(QSize(600, 800),
            { { "reg-1", "1", QRect(10, 10, 100, 100) }, { "reg-2", "2", QRect(300, 10, 100, 100) },
                { "reg-3", "3", QRect(10, 400, 100, 100) } })));
        // The shown panel is the one whose target parent carries displayblock.
        const QString shown = "$('.displayblock').attr('id')";
        // The first step shows reg-1. Stepping back from it wraps to reg-3, and stepping on from
        // reg-3 wraps to reg-1.
        script.run("JSHandler(1, false)");
        QCOMPARE(script.run(shown).toString(), QString("reg-1-magTargetParent"));
        script.run("JSHandler(2, false)");
        QCOMPARE(script.run(shown).toString(), QString("reg-3-magTargetParent"));
        script.run("JSHandler(1, false)");
        QCOMPARE(script.run(shown).toString(), QString("reg-1-magTargetParent"));
        script.run("JSHandler(1, false)");
        QCOMPARE(script.run(shown).toString(), QString("reg-2-magTargetParent"));
    }

    void cancelledMagnification()
    {
        ComicScript script;
        QVERIFY(
            script.load(comicPage(QSize(600, 800), { { "reg-1", "1", QRect(10, 10, 100, 100) } })));
        // A rejected magnification dialog must leave the undo stack unchanged.
        const int before = script.snapshots();
        {
            DialogAnswerer answerer({ [](QWidget* d) { static_cast<QDialog*>(d)->reject(); } });
            script.run("GView.handleMagFactor(GView, $('#reg-1 a'))");
            QVERIFY(answerer.done());
        }
        QCOMPARE(script.snapshots(), before);
    }
};

STORIOLA_TEST(ComicPageScriptsTest)
#include "tst_comicpagescripts.moc"
