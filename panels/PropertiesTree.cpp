/*
 * Fills the tree from a map sent through the bridge, keyed by the CLASS and STYLE numbers written
 * as strings, and turns each committed edit into a change map emitted by valueChanged. Each row
 * keeps its last reported name and value under Qt::UserRole beside its shown text; reportChange
 * compares the two, emits the difference and then adopts the new text. Every dataHandler call
 * rebuilds both groups, so earlier row pointers do not survive it.
 */
#include "panels/PropertiesTree.h"

#include "foundation/Constants.h"
#include "panels/PropertiesBridge.h"
#include "panels/PropertiesItemDelegate.h"

#include <QMap>

PropertiesTree::PropertiesTree(QWidget* parent)
    : QTreeWidget(parent)
    , m_delegate(new PropertiesItemDelegate(this))
{
    setColumnCount(2);
    createTopLevelItems();
    // The view's own commit handling is connected when the delegate is installed, so the row
    // holds the committed text when dataModified() runs.
    setItemDelegate(m_delegate);
    connect(m_delegate, &QAbstractItemDelegate::commitData, this, &PropertiesTree::dataModified);
}

void PropertiesTree::createTopLevelItems()
{
    m_classes = new QTreeWidgetItem(this, QStringList { tr("Classes") });
    // The group's user role holds its type, which itemType reads back for each child row.
    m_classes->setData(0, Qt::UserRole, int(PropertiesBridge::CLASS));
    m_styles = new QTreeWidgetItem(this, QStringList { tr("Styles") });
    m_styles->setData(0, Qt::UserRole, int(PropertiesBridge::STYLE));
    m_classes->setExpanded(true);
    m_styles->setExpanded(true);
}

void PropertiesTree::removeAllItems()
{
    // clear() deletes every item, so the group pointers are nulled to stop newClassItem and
    // newStyleItem from using freed items.
    clear();
    m_classes = nullptr;
    m_styles = nullptr;
}

void PropertiesTree::resetItems()
{
    clear();
    createTopLevelItems();
}

int PropertiesTree::itemType(const QTreeWidgetItem* item)
{
    // Null and the group items themselves give UNKNOWN_TYPE; only rows under a group have a type.
    if (!item || !item->parent())
        return PropertiesBridge::UNKNOWN_TYPE;
    bool ok = false;
    const int type = item->parent()->data(0, Qt::UserRole).toInt(&ok);
    return ok ? type : int(PropertiesBridge::UNKNOWN_TYPE);
}

QTreeWidgetItem* PropertiesTree::addRow(
    QTreeWidgetItem* parent, const QString& name, const QString& value)
{
    auto* item = new QTreeWidgetItem(parent, QStringList { name, value });
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setData(0, Qt::UserRole, name);
    item->setData(1, Qt::UserRole, value);
    return item;
}

void PropertiesTree::dataHandler(const QVariantMap& data)
{
    resetItems();
    const QString classKey = QString::number(PropertiesBridge::CLASS);
    const QString styleKey = QString::number(PropertiesBridge::STYLE);
    if (data.contains(classKey) && m_classes) {
        for (const QVariant& entry : data.value(classKey).toList()) {
            const QString name = entry.toString();
            // Class names containing Velbin::WQ_PREFIX are left out of the tree, so they are never
            // shown or edited here.
            if (name.contains(Velbin::WQ_PREFIX))
                continue;
            QTreeWidgetItem* item = addRow(m_classes, name, QString());
            item->setFirstColumnSpanned(true);
        }
    }
    if (data.contains(styleKey)) {
        // A map iterates in ascending key order.
        const QVariantMap styles = data.value(styleKey).toMap();
        for (auto it = styles.cbegin(); it != styles.cend(); ++it)
            addRow(m_styles, it.key(), it.value().toString());
    }
}

void PropertiesTree::dataModified(QWidget* editor)
{
    Q_UNUSED(editor)
    reportChange(currentItem());
}

void PropertiesTree::reportChange(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const QString oldName = item->data(0, Qt::UserRole).toString();
    const QString oldValue = item->data(1, Qt::UserRole).toString();
    const QString newName = item->data(0, Qt::DisplayRole).toString();
    const QString newValue = item->data(1, Qt::DisplayRole).toString();
    // Blanks alone are no change: renaming "color" to " color " emits nothing and keeps the old
    // stored name.
    if (oldName.trimmed() == newName.trimmed() && oldValue.trimmed() == newValue.trimmed())
        return;
    QVariantMap change;
    change.insert(QStringLiteral("itemType"), itemType(item));
    change.insert(QStringLiteral("oldPropertyName"), oldName);
    change.insert(QStringLiteral("oldPropertyValue"), oldValue);
    change.insert(QStringLiteral("newPropertyName"), newName);
    change.insert(QStringLiteral("newPropertyValue"), newValue);
    emit valueChanged(change);
    // Stored only after emitting, so the next edit of this row reports these as its old values.
    item->setData(0, Qt::UserRole, newName);
    item->setData(1, Qt::UserRole, newValue);
}

void PropertiesTree::newClassItem()
{
    if (!m_classes)
        return;
    // The stored name and value start empty, so the first commit reports, for example,
    // oldPropertyName "" and newPropertyName "bold".
    QTreeWidgetItem* item = addRow(m_classes, QString(), QString());
    item->setText(0, tr("New Class"));
    item->setFirstColumnSpanned(true);
    setCurrentItem(item);
    editItem(item, 0);
}

void PropertiesTree::newStyleItem()
{
    if (!m_styles)
        return;
    QTreeWidgetItem* item = addRow(m_styles, QString(), QString());
    item->setText(0, tr("New Style"));
    item->setText(1, tr("Value"));
    setCurrentItem(item);
    editItem(item, 0);
}

void PropertiesTree::deleteCurrentItem()
{
    QTreeWidgetItem* item = currentItem();
    if (!item || !item->parent())
        return;
    // Blank text makes reportChange emit the stored name and value with empty new ones; a row
    // never committed has empty stored text too, so nothing is emitted.
    item->setText(0, QString());
    item->setText(1, QString());
    reportChange(item);
    item->parent()->removeChild(item);
    delete item;
}
