/*
 * Tests the panel manager: its page script running in a harness page and talking through a bridge,
 * the toolbar that edits a selected panel's rectangle within page boundaries, the tree that lists
 * panels by ordinal, and the dock that joins tree, toolbar and bridge. Script tests load HTML
 * together with the script resource, call init with the bridge, then drive the script by
 * evaluating code and watching bridge signals. Widget tests call slots directly and check signal
 * spies and the text each widget shows. Confirmation dialogs are answered by DialogAnswerer, so no
 * test waits for a user.
 */
#include "common/DialogAnswerer.h"
#include "common/PageScriptHarness.h"
#include "common/TestRegistry.h"
#include "panels/PanelManagerBridge.h"
#include "panels/PanelManagerDock.h"
#include "panels/PanelManagerTree.h"
#include "panels/PanelManagerTreeItem.h"
#include "panels/PanelToolBar.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

// Resource path of the page script loaded into every harness page in this file.
const QString PANEL_MANAGER = QStringLiteral(":/js/js/panelmanager.js");

// Collects the text of column 0 of each top-level row, top to bottom, which is the ordinal the
// tree shows.
QStringList ordinals(const PanelManagerTree& tree)
{
    QStringList result;
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        result << tree.topLevelItem(row)->text(0);
    return result;
}

// Collects each row's panel id in row order, to check where rows moved independently of the
// ordinals they show.
QStringList ids(const PanelManagerTree& tree)
{
    QStringList result;
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        result << tree.itemAt(row)->panelData().getId();
    return result;
}

void addPanels(PanelManagerTree& tree, const QList<int>& ordinalNumbers)
{
    for (int i = 0; i < ordinalNumbers.size(); ++i)
        tree.addPanel(QString("reg-%1").arg(i + 1), false, 10 * i, 0, 10, 10, ordinalNumbers[i]);
}

// Types the text into the edit and leaves it, as the author would.
void type(QLineEdit* edit, const QString& text)
{
    // setText alone does not emit editingFinished, so the signal is emitted by hand to reach the
    // handler that runs when the user leaves the field.
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

class PanelManagerTest : public QObject
{
    Q_OBJECT

private slots:
    // The size the native side gets always includes the border drawn inside the tap area.
    void bridgeSizesIncludeTheBorder()
    {
        PageScriptHarness harness;
        PanelManagerBridge bridge;
        harness.addBridge(QStringLiteral("panelManagerBridge"), &bridge);
        // The container starts at (30, 40) and is 600 by 800; the region sits at (10, 20) inside
        // it and is 100 by 60.
        QVERIFY(harness.load(QStringLiteral("<div class=\"fs\" style=\"position:absolute; "
                                            "left:30px; top:40px; width:600px; height:800px\">"
                                            "<div id=\"reg-1\" style=\"position:absolute; "
                                            "left:10px; top:20px; width:100px; height:60px\">"
                                            "</div></div>"),
            PANEL_MANAGER));
        // Before init the bridge holds no boundaries, so its width is still zero.
        QCOMPARE(bridge.getWidth(), 0);
        harness.evaluate(QStringLiteral("panelManager.init(panelManagerBridge);"));
        QSignalSpy added(&bridge,
            QOverload<QString, bool, int, int, int, int, int>::of(&PanelManagerBridge::addPanel));
        QSignalSpy updated(&bridge, &PanelManagerBridge::updatePanel);
        harness.evaluate(QStringLiteral("panelManager.addPanel('reg-1', false);"));
        QCOMPARE(added.size(), 1);
        // The position is in document coordinates: 30 + 10 = 40 and 40 + 20 = 60; the size stays
        // 100 by 60, and the ordinal is -1 because the script was given none.
        QCOMPARE(added[0], QVariantList({ "reg-1", false, 40, 60, 100, 60, -1 }));
        QCOMPARE(
            harness.evaluate(QStringLiteral("$('#reg-1').width() + 'x' + $('#reg-1').height()"))
                .toString(),
            QStringLiteral("96x56"));
        harness.evaluate(QStringLiteral("panelManager.updatePanel('reg-1');"));
        QCOMPARE(updated.size(), 1);
        // An update sends the same rectangle as the add, without the text flag and the ordinal.
        QCOMPARE(updated[0], QVariantList({ "reg-1", 40, 60, 100, 60 }));
        harness.evaluate(QStringLiteral("panelManager.updateBoundaries();"));
        // updateBoundaries reports the container's own rectangle, not the region's.
        QCOMPARE(QRect(bridge.getX(), bridge.getY(), bridge.getWidth(), bridge.getHeight()),
            QRect(30, 40, 600, 800));
    }

    // The first handler of a name stays; an unknown name reaches no handler.
    void actionHandlers()
    {
        PageScriptHarness harness;
        PanelManagerBridge bridge;
        harness.addBridge(QStringLiteral("panelManagerBridge"), &bridge);
        QVERIFY(harness.load(QStringLiteral("<div class=\"fs\"></div>"), PANEL_MANAGER));
        harness.evaluate(QStringLiteral(
            "var ran = []; panelManager.init(panelManagerBridge);"
            "panelManager.addActionHandler('showPanelView', function () { ran.push('first'); });"
            "panelManager.addActionHandler('showPanelView', function () { ran.push('second'); "
            "});"));
        // The bridge calls whichever script handler is registered under the given name.
        bridge.invokeActionTriggered(QStringLiteral("showPanelView"));
        bridge.invokeActionTriggered(QStringLiteral("nothing"));
        // Only the first handler ran, although both were registered under the same name.
        QCOMPARE(harness.evaluate(QStringLiteral("ran.join(',')")).toString(), QString("first"));
        // The unknown name reaches no handler and leaves this message in the console instead.
        QVERIFY(harness.consoleMessages.join('\n').contains(
            "Panel Manager: Invalid handler for Operation : nothing"));
    }

    void toolBarEdits_data()
    {
        QTest::addColumn<QRect>("boundaries");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariantList>("sent");
        QTest::addColumn<QStringList>("shown");

        // The panel used by every row is 80 by 50 at (500, 100), inside a 600 by 800 page.
        const QRect page(0, 0, 600, 800);
        // 500 + 120 = 620 passes the right edge at 600, so nothing is sent and the width goes back
        // to 80.
        QTest::newRow("too wide reverts")
            << page << "widthEdit"
            << "120" << QVariantList() << QStringList { "500", "100", "80", "50" };
        // 500 + 100 = 600 ends exactly on the edge, which is allowed.
        QTest::newRow("fits") << page << "widthEdit"
                              << "100" << QVariantList { 500, 100, 100, 50 }
                              << QStringList { "500", "100", "100", "50" };
        // Typing the value already shown sends nothing.
        QTest::newRow("same value")
            << page << "xEdit"
            << "500" << QVariantList() << QStringList { "500", "100", "80", "50" };
        // 100 + 720 = 820 passes the bottom at 800, so the height goes back to 50.
        QTest::newRow("too high reverts")
            << page << "heightEdit"
            << "720" << QVariantList() << QStringList { "500", "100", "80", "50" };
        // The artwork starts at x 200 of the document: its right edge is at 800.
        const QRect shifted(200, 10, 600, 800);
        // 500 + 300 = 800 meets the shifted right edge; 301 would pass it by one.
        QTest::newRow("offset artwork, inside") << shifted << "widthEdit"
                                                << "300" << QVariantList { 500, 100, 300, 50 }
                                                << QStringList { "500", "100", "300", "50" };
        QTest::newRow("offset artwork, beyond")
            << shifted << "widthEdit"
            << "301" << QVariantList() << QStringList { "500", "100", "80", "50" };
    }

    void toolBarEdits()
    {
        QFETCH(QRect, boundaries);
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QVariantList, sent);
        QFETCH(QStringList, shown);

        PanelToolBar toolBar;
        toolBar.setBoundaries(boundaries);
        toolBar.activateToolBar("reg-1", false,
            QVariantMap { { "left", 500 }, { "top", 100 }, { "width", 80 }, { "height", 50 } });
        QVERIFY(toolBar.isEnabled());
        QSignalSpy changed(&toolBar, &PanelToolBar::panelRectChanged);
        type(toolBar.findChild<QLineEdit*>(edit), text);
        // A row with an empty expected list must send no signal; any other row must send exactly
        // one.
        QCOMPARE(changed.size(), sent.isEmpty() ? 0 : 1);
        if (!sent.isEmpty())
            QCOMPARE(changed[0], sent);
        QStringList actual;
        for (const char* name : { "xEdit", "yEdit", "widthEdit", "heightEdit" })
            actual << toolBar.findChild<QLineEdit*>(name)->text();
        // All four fields are read back, so a reverted row must show the panel's old values.
        QCOMPARE(actual, shown);
    }

    void toolBarSelectionReports()
    {
        PanelToolBar toolBar;
        toolBar.setBoundaries(QRect(0, 0, 600, 800));
        auto* width = toolBar.findChild<QLineEdit*>("widthEdit");
        auto* x = toolBar.findChild<QLineEdit*>("xEdit");
        int pos = 0;
        QString zero("0"), wide("600"), past("601"), left("0");
        // A width of 0 is only intermediate while 600 is acceptable; for x, 0 is acceptable while
        // 601 is only intermediate.
        QCOMPARE(width->validator()->validate(zero, pos), QValidator::Intermediate);
        QCOMPARE(width->validator()->validate(wide, pos), QValidator::Acceptable);
        QCOMPARE(x->validator()->validate(past, pos), QValidator::Intermediate);
        QCOMPARE(x->validator()->validate(left, pos), QValidator::Acceptable);

        // The map gives no height, so the height field shows 0.
        toolBar.activateToolBar("reg-1", true, QVariantMap { { "left", 5 } });
        QCOMPARE(toolBar.findChild<QLineEdit*>("heightEdit")->text(), QString("0"));
        // An empty id disables the toolbar and clears its fields.
        toolBar.activateToolBar("", false, QVariantMap { { "left", 5 } });
        QVERIFY(!toolBar.isEnabled());
        QVERIFY(x->text().isEmpty());
    }

    void ordinalsOfAddedPanels_data()
    {
        QTest::addColumn<QList<int>>("given");
        QTest::addColumn<QStringList>("listed");
        // Without given numbers panels are counted 1, 2, 3.
        QTest::newRow("none given") << QList<int> { -1, -1, -1 } << QStringList { "1", "2", "3" };
        // The second 2 is already taken, so that panel becomes 3.
        QTest::newRow("duplicate") << QList<int> { 1, 2, 2 } << QStringList { "1", "2", "3" };
        // Rows sort by number, so 9 comes before 10, not by text.
        QTest::newRow("numeric order") << QList<int> { 2, 10, 9 } << QStringList { "2", "9", "10" };
        // A deletion leaves a gap ("1, 3"); a new panel still takes a number no row shows.
        QTest::newRow("none given after a gap")
            << QList<int> { 1, 3, -1 } << QStringList { "1", "3", "4" };
        // The repeated 3 is taken, and the next number is above the highest shown, not the gap at
        // 2.
        QTest::newRow("duplicate after a gap")
            << QList<int> { 1, 3, 3 } << QStringList { "1", "3", "4" };
    }

    void ordinalsOfAddedPanels()
    {
        QFETCH(QList<int>, given);
        QFETCH(QStringList, listed);
        PanelManagerTree tree;
        addPanels(tree, given);
        QCOMPARE(ordinals(tree), listed);
    }

    void movingARowSendsTheNewOrder()
    {
        PanelManagerTree tree;
        addPanels(tree, { 1, 2, 3, 4 });
        QSignalSpy modified(&tree, &PanelManagerTree::ordinalModified);
        // The qualified call reaches the base class's item overload, which the tree's own
        // setCurrentItem taking a string would otherwise hide.
        tree.QTreeWidget::setCurrentItem(tree.itemAt(2));
        // Moving the third row to the top puts reg-3 first; the ordinals are then renumbered 1 to
        // 4 from top to bottom.
        tree.moveCurrentPanel(0);
        QCOMPARE(ids(tree), QStringList({ "reg-3", "reg-1", "reg-2", "reg-4" }));
        QCOMPARE(ordinals(tree), QStringList({ "1", "2", "3", "4" }));
        QCOMPARE(modified.size(), 1);
        const QVariantMap expected { { "reg-3", "1" }, { "reg-1", "2" }, { "reg-2", "3" },
            { "reg-4", "4" }, { "length", 4 } };
        // One signal carries the whole new order as id-to-ordinal pairs, with the ordinals as
        // strings, plus the count under "length".
        QCOMPARE(modified[0][0].toMap(), expected);
    }

    // Confirmed, every panel goes to the page, the list empties and the toolbars are reset.
    void deleteAllPanels()
    {
        PanelManagerBridge bridge;
        PanelManagerDock dock(nullptr, nullptr);
        PanelToolBar toolBar;
        dock.setPanelToolBar(&toolBar);
        dock.setPanelManagerBridge(&bridge);
        addPanels(*dock.tree(), { 1, 2, 3 });
        toolBar.activateToolBar("reg-1", false, QVariantMap { { "left", 1 } });
        // The action at index 1 of the dock toolbar deletes all panels, and it is enabled only
        // while the tree lists some.
        QVERIFY(dock.dockToolBar()->actions().at(1)->isEnabled());
        QSignalSpy removed(&bridge, &PanelManagerBridge::removePanel);
        {
            // The answerer accepts the one dialog the action opens; done() confirms that dialog
            // appeared.
            DialogAnswerer answerer({ DialogAnswerer::accept() });
            dock.dockToolBar()->actions().at(1)->trigger();
            QVERIFY(answerer.done());
        }
        QCOMPARE(removed.size(), 3);
        // Removals go to the bridge one per panel in row order, so the third is reg-3, without the
        // text flag.
        QCOMPARE(removed[2], QVariantList({ "reg-3", false }));
        QCOMPARE(dock.tree()->topLevelItemCount(), 0);
        QVERIFY(!dock.dockToolBar()->actions().at(1)->isEnabled());
        QVERIFY(!toolBar.isEnabled());
        // With nothing listed, no question is asked.
        dock.dockToolBar()->actions().at(1)->trigger();
        // The second trigger finds an empty list, so no dialog opens and no removal is sent.
        QCOMPARE(removed.size(), 3);
    }

    // The others keep their numbers until the page sends new ones.
    void deleteOnePanel()
    {
        PanelManagerTree tree;
        addPanels(tree, { 1, 2, 3 });
        QSignalSpy removed(&tree, &PanelManagerTree::removePanel);
        QString question;
        {
            // then runs the callback on the open dialog before accepting it, so the question text
            // is read while the dialog still exists.
            DialogAnswerer answerer({ DialogAnswerer::then(
                [&question](QWidget* dialog) {
                    question = dialog->findChild<QLabel*>("deleteText")->text();
                },
                DialogAnswerer::accept()) });
            tree.removePanelHandler("reg-2");
            QVERIFY(answerer.done());
        }
        // The question names what goes.
        QCOMPARE(question, QStringLiteral("Are you sure you want to delete this panel?"));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed[0], QVariantList({ "reg-2", false }));
        // Nothing is renumbered here: the remaining rows keep 1 and 3.
        QCOMPARE(ordinals(tree), QStringList({ "1", "3" }));
    }

    // Only a panel without text has a panel view to edit.
    void editPanelViewFollowsTheSelection()
    {
        PanelManagerTree tree;
        QAction edit(QStringLiteral("Edit Panel"));
        tree.addActionToContextMenu(QStringLiteral("editPanelView"), &edit);
        // Panels added without an ordinal take the tree's default; "text" is added with the text
        // flag, "image" without it.
        tree.addPanel("text", true, 0, 0, 10, 10);
        tree.addPanel("image", false, 20, 0, 10, 10);
        tree.setCurrentItem("text");
        QVERIFY(!edit.isEnabled());
        tree.setCurrentItem("image");
        QVERIFY(edit.isEnabled());
    }

    void actionWithoutSelectionSelectsTheFirstPanel()
    {
        PanelManagerBridge bridge;
        PanelManagerDock dock(nullptr, nullptr);
        dock.setPanelManagerBridge(&bridge);
        QAction magnify(QStringLiteral("Set Magnification Factor"));
        // Registers the action under the name the bridge later reports when it is triggered.
        dock.addAction(QStringLiteral("setMagFactor"), &magnify, 3);
        addPanels(*dock.tree(), { 1, 2 });
        QSignalSpy selected(&bridge, &PanelManagerBridge::setCurrentItem);
        QSignalSpy triggered(&bridge, &PanelManagerBridge::actionTriggered);
        // With nothing selected, triggering first selects the first panel through the bridge, then
        // reports the action once.
        magnify.trigger();
        QVERIFY(!selected.isEmpty());
        QCOMPARE(selected.last()[0].toString(), QString("reg-1"));
        QCOMPARE(triggered.size(), 1);
        QCOMPARE(triggered[0][0].toString(), QString("setMagFactor"));
    }
};

STORIOLA_TEST(PanelManagerTest)
#include "tst_panelmanager.moc"
