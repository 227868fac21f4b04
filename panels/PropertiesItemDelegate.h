#ifndef STORIOLA_PANELS_PROPERTIESITEMDELEGATE_H
#define STORIOLA_PANELS_PROPERTIESITEMDELEGATE_H

#include <QItemDelegate>

// Opens no editor for the value of a class row: a class has no value.
class PropertiesItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
};

#endif
