/*
 * Paints the page tree's cells by adjusting a copy of each cell's style option before handing it
 * to QStyledItemDelegate. paint() sets m_painting for its own duration, so initStyleOption fetches
 * the page's thumbnail from the tree only while painting. The book row is drawn left to right,
 * pair-row halves meet in the middle, and the selected thumbnail cell is enlarged and framed.
 */
#include "mainwindow/FileBrowserDelegate.h"

#include "foundation/BookEnums.h"
#include "foundation/Logger.h"
#include "mainwindow/FileBrowserTree.h"
#include "model/Page.h"

#include <QApplication>
#include <QPainter>
#include <QScopedValueRollback>

WQ_DECLARE_LOGGER("FileBrowserDelegate")

using Velbin::Page;

namespace {
// Pixels added to each dimension of the enlarged cell's icon box: for example, a 120 by 120 box
// becomes 135 by 135.
const int ENLARGEMENT = 15;
const QColor FRAME_COLOUR(217, 217, 217);
} // namespace

FileBrowserDelegate::FileBrowserDelegate(FileBrowserTree* tree)
    : QStyledItemDelegate(tree)
    , m_tree(tree)
{ }

void FileBrowserDelegate::initStyleOption(
    QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The box the icon is fitted into: the view's icon size, or what paint() enlarged it to.
    const QSize box = option->decorationSize;
    QStyledItemDelegate::initStyleOption(option, index);
    Page* page = m_painting ? FileBrowserTree::pageOf(index) : nullptr;
    if (!page)
        return;
    const QIcon icon = m_tree->pageIcon(page);
    // As the base class sizes an icon it is given.
    const QIcon::Mode mode = !(option->state & QStyle::State_Enabled) ? QIcon::Disabled
        : (option->state & QStyle::State_Selected)                    ? QIcon::Selected
                                                                      : QIcon::Normal;
    const QIcon::State state = (option->state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->icon = icon;
    // actualSize never exceeds the box, so a thumbnail smaller than the box keeps its own size
    // instead of being scaled up.
    option->decorationSize = icon.actualSize(box, mode, state);
}

void FileBrowserDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The rollback restores m_painting on every return path, including the early returns below.
    const QScopedValueRollback<bool> painting(m_painting, true);
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    // UserRole 0 marks the book title row, which has no page, and it is drawn left to right even
    // under a right-to-left layout.
    if (index.data(Qt::UserRole) == QVariant(0)) {
        cell.direction = Qt::LeftToRight;
        QStyledItemDelegate::paint(painter, cell, index);
        return;
    }
    Page* page = FileBrowserTree::pageOf(index);
    const bool pairRow = m_tree->columnCount() > 1
        && FileBrowserTree::pageOf(index.sibling(index.row(), 0))
        && FileBrowserTree::pageOf(index.sibling(index.row(), 1));
    if (pairRow && page) {
        // The two halves of a spread meet in the middle of the row.
        const bool rtl = m_tree->layoutDirection() == Qt::RightToLeft;
        Qt::Alignment side = Qt::AlignHCenter;
        // In a left-to-right layout the left page is right-aligned and the right page
        // left-aligned, so the two touch at the centre; right-to-left swaps both.
        if (page->pageProperties & Velbin::PAGE_SPREAD_LEFT)
            side = rtl ? Qt::AlignLeft : Qt::AlignRight;
        else if (page->pageProperties & Velbin::PAGE_SPREAD_RIGHT)
            side = rtl ? Qt::AlignRight : Qt::AlignLeft;
        cell.displayAlignment = side | Qt::AlignVCenter;
        cell.decorationAlignment = side | Qt::AlignVCenter;
    }
    // getCurrentPage is non-null only with exactly one row selected, so a multiple selection is
    // never enlarged.
    const bool enlarge = m_tree->getViewMode() == Velbin::VIEWMODE_THUMBNAIL
        && m_tree->getCurrentPage() && (option.state & QStyle::State_Selected)
        && index.column() == m_tree->currentIndex().column();
    if (enlarge) {
        cell.decorationSize += QSize(ENLARGEMENT, ENLARGEMENT);
        QStyledItemDelegate::paint(painter, cell, index);
        painter->save();
        painter->setPen(QPen(FRAME_COLOUR, 2));
        painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        painter->restore();
        return;
    }
    QStyledItemDelegate::paint(painter, cell, index);
}

QWidget* FileBrowserDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    logger().info(QStringLiteral("Creating editor"));
    return QStyledItemDelegate::createEditor(parent, option, index);
}
