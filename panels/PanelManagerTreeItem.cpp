/*
 * Stores each panel's PanelData as column-0 UserRole data and orders items by the integer value of
 * their sort-column text, so ordinal 10 sorts after 9 rather than after 1.
 */
#include "panels/PanelManagerTreeItem.h"

PanelManagerTreeItem::PanelManagerTreeItem(QTreeWidget* tree)
    : QTreeWidgetItem(tree, QTreeWidgetItem::UserType)
{ }

PanelData PanelManagerTreeItem::panelData() const
{
    return data(0, Qt::UserRole).value<PanelData>();
}

void PanelManagerTreeItem::setPanelData(const PanelData& panel)
{
    setData(0, Qt::UserRole, QVariant::fromValue(panel));
}

bool PanelManagerTreeItem::operator<(const QTreeWidgetItem& other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return text(column).toInt() < other.text(column).toInt();
}
