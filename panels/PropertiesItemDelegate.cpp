/*
 * Refuses an editor for column 1 of any row whose group carries the CLASS type; every other cell
 * gets the default editor.
 */
#include "panels/PropertiesItemDelegate.h"

#include "panels/PropertiesBridge.h"

QWidget* PropertiesItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() == 1 && index.parent().isValid()
        && index.parent().siblingAtColumn(0).data(Qt::UserRole).toInt() == PropertiesBridge::CLASS)
        return nullptr;
    return QItemDelegate::createEditor(parent, option, index);
}
