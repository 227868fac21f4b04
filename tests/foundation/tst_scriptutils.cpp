/*
 * Checks how ScriptUtils builds a script's load order from the dependency lists stored in Qt
 * resource scripts. It covers the list read straight from one script, the full order with
 * dependencies first and each script once, cut cycles, the shipped editors' orders and a
 * changeable resource root. The helpers in the anonymous namespace turn bare names into the
 * resource paths the calls return. Shipped orders that name scripts the program does not ship are
 * checked against StandInScripts paths instead. Tests that move the root set it back before
 * comparing, so a failed compare cannot leave it moved for later tests.
 */
#include "common/LogCapture.h"
#include "common/StandInScripts.h"
#include "common/TestRegistry.h"
#include "foundation/ScriptUtils.h"

#include <QTest>

using Velbin::ScriptUtils;

namespace {

// Prefixes each bare name with the folder, but keeps empty entries and names already starting with
// ":/" as written, so expected lists can mix blank lines and scripts from other resource folders.
// For example, with ":/scripttest/" the names {"b.js", "", ":/x/y.js"} give {":/scripttest/b.js",
// "", ":/x/y.js"}.
QStringList inFolder(const QString& folder, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names)
        paths << (name.isEmpty() || name.startsWith(":/") ? name : folder + name);
    return paths;
}

QStringList tree(const QStringList& names)
{
    return inFolder(QStringLiteral(":/scripttest/"), names);
}

QStringList shipped(const QStringList& names)
{
    return inFolder(QStringLiteral(":/js/js/"), names);
}

// The shipped names as the test program's stand-ins of them.
QStringList standIns(const QStringList& names)
{
    return StandInScripts::paths(shipped(names));
}

// The start of the load order shared by every shipped row below: common.js comes last, after the
// scripts it needs.
const QStringList UP_TO_COMMON = { "jquery.min.js", "jquery-ui.min.js", "custom-values.js",
    "messages.js", "wq-draggable.js", "wq-toolbar.js", "common.js" };

} // namespace

class ScriptUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void immediateDependencies()
    {
        // Blank lines stay as empty entries; white space and CR LF line ends are dropped.
        QCOMPARE(ScriptUtils::getImmediateDependentScriptList(":/scripttest/entry.js"),
            tree({ "b.js", "c.js", "", "missing.js" }));
        // c.js lists two scripts, which are resolved into the test tree like the entry's.
        QCOMPARE(ScriptUtils::getImmediateDependentScriptList(":/scripttest/c.js"),
            tree({ "d.js", "e.js" }));
        // A script with no dependencies gives an empty list, not a list holding one empty entry.
        QCOMPARE(ScriptUtils::getImmediateDependentScriptList(":/scripttest/d.js"), QStringList());
    }

    void dependenciesFirstEachOnce()
    {
        // The blank entry and missing.js are left out of the full order, d.js comes once although
        // c.js lists it too, and the entry script comes last.
        QCOMPARE(ScriptUtils::getScriptList(":/scripttest/entry.js", {}),
            tree({ "d.js", "b.js", "e.js", "c.js", "entry.js" }));
        // A script already in the passed list keeps its place at the front and is not added again;
        // the others follow in their usual order.
        QCOMPARE(ScriptUtils::getScriptList(":/scripttest/entry.js", tree({ "e.js" })),
            tree({ "e.js", "d.js", "b.js", "c.js", "entry.js" }));
    }

    // An entry script that cannot be read adds nothing, so the caller's list comes back unchanged,
    // or empty when it was empty.
    void missingEntryScriptLeavesListAsItWas()
    {
        const QStringList placed = tree({ "d.js" });
        QCOMPARE(ScriptUtils::getScriptList(":/scripttest/ghost.js", placed), placed);
        QCOMPARE(ScriptUtils::getScriptList(":/scripttest/none.js", {}), QStringList());
    }

    void cyclesAreCutAndReportedOnce()
    {
        // Collects log messages from here on; the clear between the two calls makes each count
        // cover one call only.
        LogCapture log;
        QCOMPARE(
            ScriptUtils::getScriptList(":/scripttest/x.js", {}), tree({ "y.js", "w.js", "x.js" }));
        QCOMPARE(log.messages("WARN").size(), 1);
        log.clear();
        // s.js gives only itself, also with exactly one warning.
        QCOMPARE(ScriptUtils::getScriptList(":/scripttest/s.js", {}), tree({ "s.js" }));
        QCOMPARE(log.messages("WARN").size(), 1);
    }

    void shippedLists()
    {
        // The trailing blank line of the shipped list shows up as an empty entry, while
        // css-edit.js names full paths in other resource folders, which stay as written.
        QCOMPARE(ScriptUtils::getImmediateDependentScriptList(":/js/js/kids-book-add-popup.js"),
            shipped({ "common.js", "jquery.min.js", "jquery-ui.min.js", "" }));
        QCOMPARE(ScriptUtils::getImmediateDependentScriptList(":/js/js/css-edit.js"),
            QStringList({ ":/codemirror/codemirror/lib/codemirror.js",
                ":/codemirror/codemirror/mode/css/css.js", ":/js/js/common.js" }));
    }

    void shippedLoadOrders_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("order");
        // Lists whose scripts all ship are checked on the program's own tree.
        QTest::addColumn<bool>("shippedTree");
        QTest::newRow("comic editor") << "comic-edit.js"
                                      << UP_TO_COMMON
                + QStringList { "toolModel.js", "toolController.js", "toolView.js",
                      "jquery.json-2.3.js", ":/contextmenu/contextmenu/jquery.contextMenu.js",
                      "wq-styler.js", "richtext.js", "properties.js", "panelmanager.js",
                      "comic-edit.js" }
                                      << true;
        QTest::newRow("children's book editor") << "kids-book-edit-loader.js"
                                                << UP_TO_COMMON
                + QStringList { "wq-styler.js", "richtext.js", "properties.js", "panelmanager.js",
                      "kids-book-add-popup.js", "kids-book-hybrid-text.js", "kids-book-edit.js",
                      "kids-book-edit-loader.js" }
                                                << true;
        // The codemirror scripts come ahead of the shared prefix, matching their place at the top
        // of css-edit.js's list.
        QTest::newRow("CSS editor") << "css-edit.js"
                                    << QStringList { ":/codemirror/codemirror/lib/codemirror.js",
                                           ":/codemirror/codemirror/mode/css/css.js" }
                + UP_TO_COMMON + QStringList { "css-edit.js" }
                                    << false;
        QTest::newRow("previewer")
            << "previewer.js" << UP_TO_COMMON + QStringList { "previewer.js" } << false;
        QTest::newRow("target definition")
            << "target-definition.js"
            << UP_TO_COMMON + QStringList { "jquery.json-2.3.js", "target-definition.js" } << true;
        QTest::newRow("help") << "help.js"
                              << UP_TO_COMMON + QStringList { "jquery.json-2.3.js", "help.js" }
                              << false;
    }

    // The shipped lists, over the program's scripts or stand-ins of the scripts they name.
    void shippedLoadOrders()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, order);
        QFETCH(bool, shippedTree);
        if (shippedTree) {
            // The second call passes the first script of the order as already placed, and the
            // result must not change.
            QCOMPARE(ScriptUtils::getScriptList(":/js/js/" + entry, {}), shipped(order));
            QCOMPARE(ScriptUtils::getScriptList(":/js/js/" + entry, shipped({ order.first() })),
                shipped(order));
            return;
        }
        StandInScripts standIns;
        // The namespace helper is called with a :: prefix because the local standIns hides it.
        QCOMPARE(ScriptUtils::getScriptList(":/js/js/" + entry, {}), ::standIns(order));
        // Paths already below the root, among them the ones taken before, stay as they are.
        QCOMPARE(ScriptUtils::getScriptList(
                     StandInScripts::path(":/js/js/" + entry), ::standIns({ order.first() })),
            ::standIns(order));
    }

    // Rules the rows pin down: an empty root means ":/", a root missing its slash gets one, a path
    // already below the root is kept, a shared name prefix alone does not count as below it, and
    // file paths and empty lines pass through. For example, the root ":/other" turns
    // ":/codemirror/b.js" into ":/other/codemirror/b.js".
    void resourceRoot_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("default root") << QString() << ":/js/js/a.js"
                                      << ":/js/js/a.js";
        QTest::newRow("other root") << ":/other/"
                                    << ":/js/js/a.js"
                                    << ":/other/js/js/a.js";
        QTest::newRow("root without its slash") << ":/other"
                                                << ":/codemirror/b.js"
                                                << ":/other/codemirror/b.js";
        QTest::newRow("already below the root") << ":/other/"
                                                << ":/other/js/js/a.js"
                                                << ":/other/js/js/a.js";
        QTest::newRow("a root's name as a prefix only") << ":/other/"
                                                        << ":/otherwise/a.js"
                                                        << ":/other/otherwise/a.js";
        QTest::newRow("file path") << ":/other/"
                                   << "/tmp/a.js"
                                   << "/tmp/a.js";
        QTest::newRow("empty line") << ":/other/"
                                    << ""
                                    << "";
    }

    void resourceRoot()
    {
        QFETCH(QString, root);
        QFETCH(QString, script);
        QFETCH(QString, resolved);
        // Checks that no earlier row left a root behind.
        QCOMPARE(ScriptUtils::scriptResourceRoot(), QStringLiteral(":/"));
        ScriptUtils::setScriptResourceRoot(root);
        const QString result = ScriptUtils::resolveScriptPath(script);
        // Resets the root before comparing, because a failing QCOMPARE returns at once and would
        // leave the root set.
        ScriptUtils::setScriptResourceRoot(QString());
        QCOMPARE(result, resolved);
        QCOMPARE(ScriptUtils::scriptResourceRoot(), QStringLiteral(":/"));
    }

    // Under another root the entry script and its lists are read there: the test tree as a
    // root of its own.
    void scriptsAreReadBelowTheRoot()
    {
        // With the test tree as root, ":/entry.js" is read as ":/scripttest/entry.js", and the
        // results carry the full paths below the root.
        ScriptUtils::setScriptResourceRoot(":/scripttest/");
        const QStringList list = ScriptUtils::getScriptList(":/entry.js", {});
        const QStringList immediate = ScriptUtils::getImmediateDependentScriptList(":/c.js");
        ScriptUtils::setScriptResourceRoot(QString());
        QCOMPARE(list, tree({ "d.js", "b.js", "e.js", "c.js", "entry.js" }));
        QCOMPARE(immediate, tree({ "d.js", "e.js" }));
    }
};

STORIOLA_TEST(ScriptUtilsTest)

#include "tst_scriptutils.moc"
