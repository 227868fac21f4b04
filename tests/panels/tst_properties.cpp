/*
 * Tests the properties dock, which shows an element's classes and styles in a tree of two groups
 * and sends edits back through a bridge, and the page script that reports the element under the
 * caret. The dock test builds a new dock and bridge for each test; init enables the bridge and
 * sends one element with three classes and two styles. Element data is a map with classes under
 * "1" and styles under "2". Edits travel as a map with an item type, 1 for a class or 2 for a
 * style, and the old and new name and value. The script test checks both directions: caret moves
 * raise elementChanged, and valueChanged rewrites the element in the page.
 */
#include "common/PageScriptHarness.h"
#include "common/TestRegistry.h"
#include "panels/PropertiesBridge.h"
#include "panels/PropertiesDock.h"
#include "panels/PropertiesItemDelegate.h"
#include "panels/PropertiesTree.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include <memory>

namespace {

QVariantMap element(const QStringList& classes, const QVariantMap& styles)
{
    // Builds the element map in the shape the bridge sends it: classes under "1" and styles under
    // "2".
    return { { QStringLiteral("1"), classes }, { QStringLiteral("2"), styles } };
}

QStringList rowNames(QTreeWidgetItem* group)
{
    // Lists the first-column text of each child row of a group, in row order.
    QStringList names;
    for (int i = 0; i < group->childCount(); ++i)
        names << group->child(i)->text(0);
    return names;
}

} // namespace

class PropertiesDockTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dock.reset(new PropertiesDock());
        m_bridge.reset(new PropertiesBridge());
        m_dock->setPropertyBridge(m_bridge.get());
        emit m_bridge->setEnabled(true);
        // Of the three classes only "a" has no "mrvk-wq-" in it, and only "a" becomes a row.
        emit m_bridge->elementChanged(element({ "a", "mrvk-wq-current-property", "x-mrvk-wq-" },
            { { "width", "10px" }, { "color", "red" } }));
    }
    void cleanup()
    {
        m_dock.reset();
        m_bridge.reset();
    }

    void anElementIsShown()
    {
        PropertiesTree* tree = m_dock->tree();
        // Two top-level items: the group of classes and the group of styles.
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(rowNames(tree->classesItem()), QStringList { "a" });
        // The rows come in name order, color then width, although width was sent first.
        QCOMPARE(rowNames(tree->stylesItem()), (QStringList { "color", "width" }));
        // child(1) is the width row, whose value column shows the sent "10px".
        QCOMPARE(tree->stylesItem()->child(1)->text(1), QStringLiteral("10px"));
        QVERIFY(m_dock->contents()->isEnabled());
        QCOMPARE(m_dock->getPluginID(), 1);
        QCOMPARE(m_dock->objectName(), QStringLiteral("PropertiesDock"));
    }

    void edits_data()
    {
        QTest::addColumn<bool>("classRow");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QVariantList>("sent");
        QTest::newRow("class renamed")
            << true << "b" << QString() << QVariantList { 1, "a", "", "b", "" };
        // Names and values are compared without surrounding blanks, so "  a " equals "a" and
        // nothing is sent.
        QTest::newRow("class padded with blanks") << true << "  a " << QString() << QVariantList();
        QTest::newRow("style value changed")
            << false << "color"
            << "blue" << QVariantList { 2, "color", "red", "color", "blue" };
        QTest::newRow("style padded with blanks") << false << " color"
                                                  << "red  " << QVariantList();
    }
    void edits()
    {
        QFETCH(bool, classRow);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QVariantList, sent);
        PropertiesTree* tree = m_dock->tree();
        // Each row edits the first child of its group: class "a" or style "color".
        QTreeWidgetItem* row = (classRow ? tree->classesItem() : tree->stylesItem())->child(0);
        QSignalSpy changes(m_bridge.get(), &PropertiesBridge::valueChanged);
        // Class rows give a null value, so only the name column is edited.
        edit(row, name, value);
        QCOMPARE(changes.count(), sent.isEmpty() ? 0 : 1);
        if (sent.isEmpty())
            return;
        const QVariantMap change = changes.first().first().toMap();
        QCOMPARE(change.value("itemType").toInt(), sent[0].toInt());
        QCOMPARE(change.value("oldPropertyName").toString(), sent[1].toString());
        QCOMPARE(change.value("oldPropertyValue").toString(), sent[2].toString());
        QCOMPARE(change.value("newPropertyName").toString(), sent[3].toString());
        QCOMPARE(change.value("newPropertyValue").toString(), sent[4].toString());
        // A second edit of the row replaces what the first one sent.
        edit(row, name + QStringLiteral("2"), value);
        QCOMPARE(changes.count(), 2);
        // For the renamed class the second edit turns "b" into "b2" and reports "b", the name left
        // by the first edit, as the old name.
        QCOMPARE(changes.last().first().toMap().value("oldPropertyName").toString(), name);
    }

    void deleting()
    {
        PropertiesTree* tree = m_dock->tree();
        QSignalSpy changes(m_bridge.get(), &PropertiesBridge::valueChanged);
        // Selecting the group header and deleting removes nothing and sends no change.
        tree->setCurrentItem(tree->stylesItem());
        tree->deleteCurrentItem();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(tree->stylesItem()->childCount(), 2);

        tree->setCurrentItem(tree->stylesItem()->child(0));
        // Deleting the first style row removes color; the change carries empty new name and value.
        tree->deleteCurrentItem();
        QCOMPARE(changes.count(), 1);
        const QVariantMap change = changes.first().first().toMap();
        QCOMPARE(change.value("itemType").toInt(), 2);
        QCOMPARE(change.value("oldPropertyName").toString(), QStringLiteral("color"));
        QCOMPARE(change.value("oldPropertyValue").toString(), QStringLiteral("red"));
        QVERIFY(change.value("newPropertyName").toString().isEmpty());
        QVERIFY(change.value("newPropertyValue").toString().isEmpty());
        QCOMPARE(rowNames(tree->stylesItem()), QStringList { "width" });
    }

    void aClassValueHasNoEditor()
    {
        PropertiesTree* tree = m_dock->tree();
        PropertiesItemDelegate delegate;
        QWidget parent;
        QAbstractItemModel* model = tree->model();
        // Row 0 of the model is the classes group and row 1 the styles group; column 1 of their
        // first child holds the value.
        const QModelIndex classValue = model->index(0, 1, model->index(0, 0));
        const QModelIndex styleValue = model->index(0, 1, model->index(1, 0));
        // A class value gets no editor at all, while a style value does.
        QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), classValue));
        // Declared after parent, the editor is destroyed before the parent widget it was created
        // under.
        std::unique_ptr<QWidget> editor(
            delegate.createEditor(&parent, QStyleOptionViewItem(), styleValue));
        QVERIFY(editor);
    }

    void clearingAndDisabling()
    {
        emit m_bridge->clear();
        // clear empties the groups but keeps both of them.
        QCOMPARE(m_dock->tree()->topLevelItemCount(), 2);
        QCOMPARE(m_dock->tree()->classesItem()->childCount(), 0);
        emit m_bridge->setEnabled(false);
        // Disabling removes even the group items and disables the dock's contents.
        QCOMPARE(m_dock->tree()->topLevelItemCount(), 0);
        QVERIFY(!m_dock->contents()->isEnabled());
        m_dock->tree()->newClassItem();
        // While disabled, asking for a new class row adds nothing.
        QCOMPARE(m_dock->tree()->topLevelItemCount(), 0);
        // A replaced bridge is no longer heard.
        PropertiesBridge other;
        // After the switch, signals from the old bridge no longer reach the dock, while the new
        // one's do.
        m_dock->setPropertyBridge(&other);
        emit m_bridge->elementChanged(element({ "a" }, {}));
        QCOMPARE(m_dock->tree()->topLevelItemCount(), 0);
        emit other.elementChanged(element({ "a" }, {}));
        QCOMPARE(rowNames(m_dock->tree()->classesItem()), QStringList { "a" });
        // Detaches the dock before `other` goes out of scope, so the dock holds no pointer to it.
        m_dock->setPropertyBridge(nullptr);
    }

private:
    // Types into the row's cells through their editors, as the author does.
    void edit(QTreeWidgetItem* row, const QString& name, const QString& value)
    {
        PropertiesTree* tree = m_dock->tree();
        // Editors are searched for by visibility, so the dock must be shown and exposed before an
        // editor can count as visible.
        m_dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dock.get()));
        tree->setCurrentItem(row);
        for (int column = 0; column < 2; ++column) {
            if (column == 1 && value.isNull())
                continue;
            tree->editItem(row, column);
            QLineEdit* editor = nullptr;
            // Keeps the last visible line edit among the viewport's children, which is the editor
            // just opened.
            for (QLineEdit* candidate : tree->viewport()->findChildren<QLineEdit*>())
                if (candidate->isVisible())
                    editor = candidate;
            QVERIFY(editor);
            editor->setText(column == 0 ? name : value);
            // Return commits the text to the row.
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            // Closed editors are deleted through deferred deletion; flushing it here keeps them
            // out of the search for the next column.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    std::unique_ptr<PropertiesDock> m_dock;
    std::unique_ptr<PropertiesBridge> m_bridge;
};

// The properties page script over a real page.
class PropertiesScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void caretAndRange()
    {
        PageScriptHarness harness;
        PropertiesBridge bridge;
        harness.addBridge(QStringLiteral("propertyBridge"), &bridge);
        // The first paragraph has classes "one two" and styles width 5px and color red; the second
        // is plain, to select later as a range.
        QVERIFY(harness.load(QStringLiteral("<p id=\"p\" class=\"one two\" style=\"width: 5px; "
                                            "color: red\">Some text</p><p id=\"q\">More</p>"),
            QStringLiteral(":/js/js/properties.js")));
        // The caret offset of the last selection change, noted after the script has seen it.
        harness.evaluate(
            QStringLiteral("properties.init(propertyBridge); var caretSeenAt = -1;"
                           "document.addEventListener('selectionchange', function () {"
                           " caretSeenAt = window.getSelection().focusOffset; }, false);"));
        QSignalSpy elements(&bridge, &PropertiesBridge::elementChanged);
        QSignalSpy enabled(&bridge, &PropertiesBridge::setEnabled);
        QSignalSpy cleared(&bridge, &PropertiesBridge::clear);

        // Makes the body editable and places the caret at offset 2 in the first paragraph's text.
        harness.evaluate(QStringLiteral(
            "document.body.contentEditable = true; document.body.focus();"
            "window.getSelection().collapse(document.getElementById('p').firstChild, 2);"));
        QVERIFY(QTest::qWaitFor([&] { return elements.count() == 1; }, 5000));
        const QVariantMap data = elements.first().first().toMap();
        QCOMPARE(data.value("1").toStringList(),
            (QStringList { "one", "two", "data-app-mrvk-wq-current-property" }));
        QCOMPARE(data.value("2").toMap().value("color").toString(), QStringLiteral("red"));
        QCOMPARE(enabled.last().first().toBool(), true);

        // Moving within the element sends nothing; a change comes back to the element.
        harness.evaluate(QStringLiteral(
            "window.getSelection().collapse(document.getElementById('p').firstChild, 4);"));
        // Waiting until the listener saw offset 4 ensures the script had the selection change
        // before the count is checked.
        QTRY_COMPARE(harness.evaluate(QStringLiteral("caretSeenAt")).toInt(), 4);
        QCOMPARE(elements.count(), 1);
        emit bridge.valueChanged(
            { { "itemType", 1 }, { "oldPropertyName", "one" }, { "oldPropertyValue", "" },
                { "newPropertyName", "three" }, { "newPropertyValue", "" } });
        emit bridge.valueChanged({ { "itemType", 2 }, { "oldPropertyName", "width" },
            { "oldPropertyValue", "5px" }, { "newPropertyName", "" }, { "newPropertyValue", "" } });
        // The renamed class goes to the end of the list: "one" is removed and "three" added after
        // the others.
        QCOMPARE(
            harness.evaluate(QStringLiteral("document.getElementById('p').className")).toString(),
            QStringLiteral("two data-app-mrvk-wq-current-property three"));
        // The empty new name removed the width style, so it reads back empty.
        QCOMPARE(
            harness.evaluate(QStringLiteral("document.getElementById('p').style.width")).toString(),
            QString());

        // A range resets: the cue class goes, the dock is cleared and disabled.
        harness.evaluate(QStringLiteral(
            "var r = document.createRange(); r.selectNodeContents(document.getElementById('q'));"
            "window.getSelection().removeAllRanges(); window.getSelection().addRange(r);"));
        // Selecting a range inside the second paragraph clears the dock and disables it.
        QVERIFY(QTest::qWaitFor([&] { return cleared.count() >= 1; }, 5000));
        QCOMPARE(enabled.last().first().toBool(), false);
        QVERIFY(!harness.evaluate(QStringLiteral("document.getElementById('p').className"))
                     .toString()
                     .contains(QStringLiteral("mrvk-wq-")));
    }
};

// Registers both test classes with the project's test registry, so each runs as its own suite.
STORIOLA_TEST(PropertiesDockTest)
STORIOLA_TEST(PropertiesScriptTest)

#include "tst_properties.moc"
