/*
 * Keeps a QTreeWidget of the page's panels in step with the design view. addPanel, updatePanel,
 * removeOnUndo and updateOrdinals take changes from the page, while drags, the context menu and
 * deletion send changes back through ordinalModified, removePanel and panelUpdated. Each row
 * carries the panel's PanelData and shows its ordinal over a thumbnail cut from m_pageImage.
 * updateImage renders that image from the design frame at zoom 1, so document pixels and panel
 * rectangles agree. Ordinals live as column-0 text and PanelManagerTreeItem orders them as
 * numbers; sorting is switched on only while adding or renumbering. setView must be called before
 * any thumbnail can be drawn.
 */
#include "panels/PanelManagerTree.h"

#include "designview/DesignView.h"
#include "foundation/Logger.h"
#include "mainwindow/DeleteConfirmationBox.h"
#include "panels/PanelManagerTreeItem.h"

#include <QCursor>
#include <QDropEvent>
#include <QMenu>
#include <QPainter>
#include <QTextDocument>
#include <QWebElement>
#include <QWebFrame>
#include <QWebView>

WQ_DECLARE_LOGGER("DesignView.PanelManager")

const int PanelManagerTree::FIX_X = 0;
const int PanelManagerTree::FIX_Y = 0;

// InternalMove limits drags to reordering within this tree, and dropEvent does the actual move.
// The tree's own selection signal is turned into itemSelectionChanged(QString) carrying the panel
// id, and that signal in turn refreshes the context menu's actions.
PanelManagerTree::PanelManagerTree(QWidget* parent)
    : QTreeWidget(parent)
    , m_contextMenu(new QMenu(this))
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setIconSize(QSize(192, 192));
    setIndentation(10);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The 10-pixel margins above and below each item space out the tall thumbnail rows.
    setStyleSheet(QStringLiteral("QTreeView::item {            margin-top: 10px;            "
                                 "margin-bottom: 10px;        }"));
    connect(this, &QWidget::customContextMenuRequested, this, &PanelManagerTree::showContextMenu);
    connect(this, &QTreeWidget::itemSelectionChanged, this,
        &PanelManagerTree::itemSelectionChangedHandler);
    connect(this, QOverload<QString>::of(&PanelManagerTree::itemSelectionChanged), this,
        &PanelManagerTree::updateActions);
}

// A null view is refused and the previous one kept, so updateImage goes on using it.
void PanelManagerTree::setView(QWebView* view)
{
    if (!view) {
        logger().warn(QStringLiteral("View is null"));
        return;
    }
    m_view = view;
}

// The object name is how updateActions finds the action again, for example "editPanelView". The
// menu becomes the action's parent and so deletes it along with itself.
void PanelManagerTree::addActionToContextMenu(const QString& name, QAction* action)
{
    action->setObjectName(name);
    action->setParent(m_contextMenu);
    m_contextMenu->addAction(action);
}

// Every top-level row is created by addPanel as a PanelManagerTreeItem, which is what makes the
// cast hold. A row out of range gives null.
PanelManagerTreeItem* PanelManagerTree::itemAt(int row) const
{
    return static_cast<PanelManagerTreeItem*>(topLevelItem(row));
}

PanelManagerTreeItem* PanelManagerTree::current() const
{
    return static_cast<PanelManagerTreeItem*>(currentItem());
}

// Linear scan by panel id. The first match wins, and null means no row has that id.
PanelManagerTreeItem* PanelManagerTree::findItemBySourceId(const QString& sourceId) const
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (itemAt(row)->panelData().getId() == sourceId)
            return itemAt(row);
    return nullptr;
}

// Matches the ordinal text exactly as QString::number writes it, so 3 finds the row showing "3".
// With duplicates, the error is logged and the first row found is returned.
PanelManagerTreeItem* PanelManagerTree::findItemByOrdinalNum(int ordinal) const
{
    const QList<QTreeWidgetItem*> found
        = findItems(QString::number(ordinal), Qt::MatchFixedString, 0);
    if (found.isEmpty())
        return nullptr;
    if (found.size() > 1)
        logger().error(QStringLiteral("Multiple panes with the same ordinal number"));
    return static_cast<PanelManagerTreeItem*>(found.first());
}

// Rewrites column 0 as 1..n in the current row order, closing any gaps left by deletions.
void PanelManagerTree::normalizeOrdinals()
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        topLevelItem(row)->setText(0, QString::number(row + 1));
}

// Convenience overload that builds PanelData from the page's rectangle; the given id also becomes
// the PanelData id.
void PanelManagerTree::addPanel(
    QString sourceId, bool withContent, int x, int y, int width, int height, int ordinalNum)
{
    addPanel(sourceId, PanelData(sourceId, QRect(x, y, width, height), withContent), ordinalNum);
}

void PanelManagerTree::addPanel(QString sourceId, PanelData paneData, int ordinalNum)
{
    Q_UNUSED(sourceId)
    const int before = topLevelItemCount();
    // Sorting is on only for this insertion and the sortItems below. Rows put in later by
    // moveCurrentPanel therefore keep the place they are given instead of being re-sorted.
    setSortingEnabled(true);
    auto* item = new PanelManagerTreeItem;
    // Preliminary thumbnail cut from the last rendered page image; updateImage at the end replaces
    // it.
    item->setData(0, Qt::DecorationRole, m_pageImage.copy(paneData.getActiveArea()));
    item->setPanelData(paneData);
    // The panel's name comes from the page: a tool tip would take one that looks like mark-up
    // as rich text.
    item->setToolTip(0, Qt::convertFromPlainText(paneData.getId()));
    item->setFlags(item->flags() | Qt::ItemIsDragEnabled);
    // Numbered after the panels listed, skipping numbers still shown (a deletion leaves its
    // gap until the page renumbers).
    int next = before + 1;
    while (findItemByOrdinalNum(next))
        ++next;
    // Example: with rows showing 1, 2 and 4, before is 3 and next starts at 4. Since 4 is taken,
    // next becomes 5. A requested ordinal below 1, or one already shown (say 2), is replaced by
    // that 5.
    if (ordinalNum < 1) {
        ordinalNum = next;
    } else if (findItemByOrdinalNum(ordinalNum)) {
        logger().warn(QStringLiteral("Pane with ordinal number already found."));
        ordinalNum = next;
    }
    item->setText(0, QString::number(ordinalNum));
    addTopLevelItem(item);
    sortItems(0, Qt::AscendingOrder);
    setSortingEnabled(false);
    updateImage();
    emit panelCountChanged();
}

// The view is put at zoom 1 while the frame's document is painted, because the panels' active
// areas are in unzoomed document pixels; the user's zoom is restored afterwards. With no design
// frame, or empty contents, the previous page image is kept and the thumbnails are recut from it.
// A null view leaves both the image and the thumbnails untouched.
void PanelManagerTree::updateImage()
{
    if (!m_view) {
        logger().warn(QStringLiteral("View is null"));
        return;
    }
    const qreal zoom = m_view->zoomFactor();
    m_view->setZoomFactor(1.0);
    QWebFrame* frame = DesignView::getDesignHtmlFrame(m_view);
    if (frame && !frame->contentsSize().isEmpty()) {
        QImage image(frame->contentsSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(
            QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        frame->documentElement().render(&painter);
        painter.end();
        m_pageImage = QPixmap::fromImage(image);
    }
    m_view->setZoomFactor(zoom);
    // Every row's thumbnail is recut from the current image, shifted by FIX_X and FIX_Y.
    for (int row = 0; row < topLevelItemCount(); ++row) {
        PanelManagerTreeItem* item = itemAt(row);
        item->setData(0, Qt::DecorationRole,
            m_pageImage.copy(item->panelData().getActiveArea().translated(FIX_X, FIX_Y)));
    }
}

// Only the active area changes; the id and the withContent flag are kept from the stored
// PanelData. Listeners get the updated copy after the thumbnails are redrawn. An unknown id is
// logged and ignored.
void PanelManagerTree::updatePanel(QString sourceId, int x, int y, int width, int height)
{
    PanelManagerTreeItem* item = findItemBySourceId(sourceId);
    if (!item) {
        logger().warn(QStringLiteral("Cannot Update: Source Id not found. ") + sourceId);
        return;
    }
    PanelData data = item->panelData();
    data.setActiveArea(QRect(x, y, width, height));
    item->setPanelData(data);
    updateImage();
    emit panelUpdated(data);
}

// An unknown id clears the current row. The id-carrying signal is emitted in both cases with the
// id that was asked for. When the selection does change, itemSelectionChangedHandler may emit it
// as well.
void PanelManagerTree::setCurrentItem(QString sourceId)
{
    PanelManagerTreeItem* item = findItemBySourceId(sourceId);
    if (!item) {
        logger().warn(QStringLiteral("Cannot set current item.Invalid source id."));
        QTreeWidget::setCurrentItem(nullptr);
    } else {
        QTreeWidget::setCurrentItem(item);
    }
    emit itemSelectionChanged(sourceId);
}

// Reports only selections that leave a current row, so clearing the selection sends nothing.
void PanelManagerTree::itemSelectionChangedHandler()
{
    if (PanelManagerTreeItem* item = current())
        emit itemSelectionChanged(item->panelData().getId());
}

// Panel-view editing is offered only for panels without content. With no current row, the action
// keeps its last state.
void PanelManagerTree::updateActions()
{
    PanelManagerTreeItem* item = current();
    if (!item)
        return;
    if (auto* edit = m_contextMenu->findChild<QAction*>(QStringLiteral("editPanelView")))
        edit->setEnabled(!item->panelData().isWithContent());
}

// The menu opens only over a row, at the global cursor position rather than at the
// viewport-relative point.
void PanelManagerTree::showContextMenu(QPoint point)
{
    if (QTreeWidget::itemAt(point))
        m_contextMenu->exec(QCursor::pos());
}

// An empty id means the panel that is already current. The row is taken out before removePanel is
// emitted and deleted only afterwards; the remaining ordinals are left as they are. The checkbox,
// labelled only for panels with content, decides whether removeContent is true. Cancelling leaves
// everything unchanged.
void PanelManagerTree::removePanelHandler(QString sourceId)
{
    if (!sourceId.isEmpty())
        setCurrentItem(sourceId);
    PanelManagerTreeItem* item = current();
    if (!item)
        return;
    const PanelData data = item->panelData();
    DeleteConfirmationBox box(this, data.isWithContent());
    box.setText(tr("Are you sure you want to delete this panel?"));
    if (data.isWithContent())
        box.setCheckBoxText(tr("Delete Panel View and Text"));
    box.setInformativeText(tr("Panel Number: ") + item->text(0));
    box.setWindowTitle(tr("Delete Panel"));
    if (box.exec() != QDialog::Accepted)
        return;
    const bool removeContent = box.checkBoxValue();
    takeTopLevelItem(indexOfTopLevelItem(item));
    emit removePanel(data.getId(), removeContent);
    delete item;
    emit panelCountChanged();
}

// Each panel is reported with removeContent false, so this path never asks for content to be
// removed. clear then empties the tree and emits panelCountChanged once.
void PanelManagerTree::removeAllPanelHandler()
{
    if (topLevelItemCount() == 0)
        return;
    DeleteConfirmationBox box(this, false);
    box.setText(tr("Are you sure you want to delete all the panels?"));
    box.setWindowTitle(tr("Delete All Panels"));
    if (box.exec() != QDialog::Accepted)
        return;
    for (int row = 0; row < topLevelItemCount(); ++row)
        emit removePanel(itemAt(row)->panelData().getId(), false);
    clear();
}

// Undo path: there is no confirmation, and no removePanel signal is sent back. The count signal
// goes out even for an unknown id.
void PanelManagerTree::removeOnUndo(QString sourceId)
{
    if (PanelManagerTreeItem* item = findItemBySourceId(sourceId)) {
        takeTopLevelItem(indexOfTopLevelItem(item));
        delete item;
    }
    emit panelCountChanged();
}

void PanelManagerTree::clear()
{
    QTreeWidget::clear();
    emit panelCountChanged();
}

// Example: rows A, B, C showing 1, 2, 3, with C current. moveCurrentPanel(0) gives C, A, B,
// renumbered 1, 2, 3, and the map {A: "2", B: "3", C: "1", length: 3}. The values are the ordinal
// texts. length is the number of distinct ids; it is inserted after counting, so it does not count
// itself.
void PanelManagerTree::moveCurrentPanel(int targetIndex)
{
    PanelManagerTreeItem* item = current();
    if (!item)
        return;
    takeTopLevelItem(indexOfTopLevelItem(item));
    insertTopLevelItem(targetIndex, item);
    // Taking the row out can move the current row elsewhere, so the moved row is made current
    // again.
    QTreeWidget::setCurrentItem(item);
    normalizeOrdinals();
    QVariantMap map;
    for (int row = 0; row < topLevelItemCount(); ++row)
        map.insert(itemAt(row)->panelData().getId(), itemAt(row)->text(0));
    map.insert(QStringLiteral("length"), map.size());
    emit ordinalModified(map);
}

// Ids not in the tree are skipped. Unlike moveCurrentPanel, this emits no ordinalModified. Rows
// are re-sorted by their new numbers before the thumbnails are redrawn.
void PanelManagerTree::updateOrdinals(QVariantMap ordinalMap)
{
    for (auto it = ordinalMap.constBegin(); it != ordinalMap.constEnd(); ++it)
        if (PanelManagerTreeItem* item = findItemBySourceId(it.key()))
            item->setText(0, it.value().toString());
    setSortingEnabled(true);
    sortItems(0, Qt::AscendingOrder);
    setSortingEnabled(false);
    updateImage();
}

void PanelManagerTree::drawRow(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect rect = option.rect;
    painter->drawLine(rect.left() - 10, rect.bottom() + 5, rect.right(), rect.bottom() + 5);
    QStyleOptionViewItem below = option;
    below.decorationPosition = QStyleOptionViewItem::Bottom;
    below.decorationAlignment = Qt::AlignCenter;
    below.displayAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    QTreeWidget::drawRow(painter, below, index);
}

// Only drags started in this tree are taken. The dragged row is the current one. The target is the
// row under the cursor, or the last row when the drop lands below all rows. Dropping a row on
// itself does nothing.
void PanelManagerTree::dropEvent(QDropEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* under = QTreeWidget::itemAt(event->pos());
    const int target = under ? indexOfTopLevelItem(under) : topLevelItemCount() - 1;
    if (target != indexOfTopLevelItem(currentItem()))
        moveCurrentPanel(target);
    // The rows are already in place: the base class must move nothing itself.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}
