#ifndef STORIOLA_MAINWINDOW_FILEBROWSERDELEGATE_H
#define STORIOLA_MAINWINDOW_FILEBROWSERDELEGATE_H

#include <QStyledItemDelegate>

class FileBrowserTree;

// Paints the page tree's cells: the book row always left to right, the halves of a spread
// meeting in the middle of a pair row, and the current selection enlarged and framed in the
// icon view.
class FileBrowserDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FileBrowserDelegate(FileBrowserTree* tree);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

protected:
    // A page cell painted shows the page's thumbnail; one only measured keeps the plain page
    // its row was made with, so that no picture is decoded for rows off screen.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    FileBrowserTree* m_tree;
    mutable bool m_painting = false;
};

#endif
