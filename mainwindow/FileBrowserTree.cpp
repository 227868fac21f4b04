#include "mainwindow/FileBrowserTree.h"

#include "foundation/InterfaceLanguage.h"
#include "foundation/Logger.h"
#include "layout/Layout.h"
#include "layout/PageThumbnails.h"
#include "mainwindow/FileBrowserDelegate.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "package/NcxDocument.h"

#include <QBrush>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMimeData>
#include <QPixmap>

using Velbin::Page;

WQ_DECLARE_LOGGER("FileBrowserTree")

const QString FileBrowserTree::ROWS_MIME_TYPE = QStringLiteral("application/x-storiola-page-rows");

namespace {
const QSize BOOK_ROW_SIZE(48, 48);
const QSize PAGE_ROW_SIZE(130, 170);
const QSize PICTURE_SIZE(120, 120);

// What a page without a thumbnail shows, and what sizes a row before its thumbnail is made.
QIcon placeholderIcon()
{
    static const QIcon icon(QIcon(QStringLiteral(":/icon/icons/page.svg")).pixmap(96, 96));
    return icon;
}

// The row of a page, or of a pair of pages side by side. What it shows of its pages is the
// row's own, given when it is made (the page, its picture before the thumbnail, the colour,
// the font, the size): each value set as item data would take an allocation or more, which
// a book of thousands of pages would feel. Its text is the item's, as any row's: the view
// counts the row's columns by it, and a name typed in replaces it. Anything set on the row
// later is the item's data, and goes first.
class PageRow : public QTreeWidgetItem
{
public:
    PageRow(const QFont& font, bool sized)
        : QTreeWidgetItem(UserType)
        , m_font(font)
        , m_sized(sized)
    { }

    void setCell(int column, Page* page, const QString& toolTip)
    {
        m_pages[column] = page;
        m_toolTips[column] = toolTip;
    }

    QVariant data(int column, int role) const override
    {
        const QVariant own = QTreeWidgetItem::data(column, role);
        if (own.isValid() || column < 0 || column > 1 || !m_pages[column])
            return own;
        switch (role) {
        case Qt::ToolTipRole:
            return m_toolTips[column].isEmpty() ? QVariant() : QVariant(m_toolTips[column]);
        case Qt::DecorationRole:
            return placeholderIcon();
        case Qt::UserRole:
            return quint64(reinterpret_cast<quintptr>(m_pages[column]));
        case Qt::BackgroundRole:
            return QBrush(FileBrowserTree::getBackgroundColor(m_pages[column]));
        case Qt::FontRole:
            return m_font;
        case Qt::SizeHintRole:
            return m_sized ? QVariant(PAGE_ROW_SIZE) : QVariant();
        default:
            return own;
        }
    }

private:
    Page* m_pages[2] = { nullptr, nullptr };
    QString m_toolTips[2];
    const QFont m_font;
    const bool m_sized;
};

// The row's cell of the column shows the page.
void setPageCell(PageRow* row, int column, Page* page)
{
    // A listed page is read, as the rest of the program expects of the pages it lists; its
    // thumbnail is asked for only when the cell is painted (pageIcon).
    page->parsePage();
    const QString name = page->getName();
    row->setText(column, name);
    // A page the program does not read keeps its row, and the row says why it is not shown;
    // so it does of each picture of the page's sides that is not shown, which its thumbnail
    // marks.
    const QString unread = page->unreadReason();
    const Velbin::Layout* layout = page->getLayout();
    row->setCell(column, page,
        !unread.isEmpty() ? FileBrowserTree::tr("%1 is not shown: %2. The book keeps it as it is.")
                                .arg(name, unread)
            : layout ? layout->picturesNotShown().join(QLatin1Char('\n'))
                     : QString());
}
} // namespace

FileBrowserTree::FileBrowserTree(QWidget* parent)
    : QTreeWidget(parent)
    , m_delegate(new FileBrowserDelegate(this))
    , m_viewMode(Velbin::VIEWMODE_TITLE)
    , m_pairFont(QStringLiteral("Georgia"), 12, QFont::Normal)
{
    m_pageFont.setPointSize(11);
    m_pageFont.setBold(false);
    qRegisterMetaType<QList<Page*>>("QList<Velbin::Page*>");
    setDragDropMode(QAbstractItemView::InternalMove);
    setDragEnabled(true);
    setDefaultDropAction(Qt::MoveAction);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHeaderLabel(QObject::tr("Book"));
    setRootIsDecorated(true);
    setItemDelegate(m_delegate);
    connect(m_delegate, &QAbstractItemDelegate::commitData, this, &FileBrowserTree::dataModified);
    setViewMode(Velbin::VIEWMODE_TITLE);
    setExpandsOnDoubleClick(false);
}

FileBrowserTree::~FileBrowserTree()
{
    setItemDelegate(nullptr);
    delete m_delegate;
}

void FileBrowserTree::setViewMode(Velbin::ViewMode mode)
{
    m_viewMode = mode;
    if (mode == Velbin::VIEWMODE_THUMBNAIL) {
        setColumnCount(3);
        setColumnWidth(0, PICTURE_SIZE.width());
        setColumnWidth(1, PICTURE_SIZE.width());
        setColumnWidth(2, 0);
        setIndentation(0);
        setIconSize(PICTURE_SIZE);
    } else {
        setColumnCount(1);
        setIndentation(15);
        setIconSize(QSize(20, 20));
        setLayoutDirection(Qt::LeftToRight);
    }
}

QTreeWidgetItem* FileBrowserTree::addBookTitleItem(const QString& title, const QString& headerText)
{
    auto* item = new QTreeWidgetItem(this);
    // The row is painted often: a title of millions of characters would be shaped whole each
    // time.
    item->setText(0, InterfaceLanguage::shownText(title));
    item->setIcon(0, QIcon(QIcon(QStringLiteral(":/icon/icons/book.png")).pixmap(32, 32)));
    QFont font = item->font(0);
    font.setPointSize(12);
    font.setBold(true);
    item->setFont(0, font);
    item->setData(0, Qt::UserRole, 0);
    item->setSizeHint(0, BOOK_ROW_SIZE);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled);
    item->setFirstColumnSpanned(true);
    setHeaderLabels({ headerText, QStringLiteral(" "), QStringLiteral(" ") });
    // The book kind's name stays whole above the pictures, also where a language names it
    // at length.
    if (m_viewMode == Velbin::VIEWMODE_THUMBNAIL)
        setColumnWidth(0, qMax(PICTURE_SIZE.width(), header()->sectionSizeHint(0)));
    return item;
}

QTreeWidgetItem* FileBrowserTree::addPageItem(Page* page)
{
    if (!bookItem() || !page)
        return nullptr;
    QTreeWidgetItem* item = makePageRow(page);
    addPageRows({ item });
    return item;
}

QTreeWidgetItem* FileBrowserTree::addPairPageItems(Page* first, Page* second)
{
    if (!bookItem() || !first || !second)
        return nullptr;
    QTreeWidgetItem* item = makePairRow(first, second);
    addPageRows({ item });
    return item;
}

QTreeWidgetItem* FileBrowserTree::makePageRow(Page* page) const
{
    auto* row = new PageRow(m_pageFont, m_viewMode == Velbin::VIEWMODE_THUMBNAIL);
    setPageCell(row, 0, page);
    row->setFlags(pageFlags(page));
    return row;
}

QTreeWidgetItem* FileBrowserTree::makePairRow(Page* first, Page* second) const
{
    auto* row = new PageRow(m_pairFont, true);
    setPageCell(row, 0, first);
    setPageCell(row, 1, second);
    row->setFlags(pageFlags(first) | Qt::ItemIsUserCheckable);
    return row;
}

void FileBrowserTree::addPageRows(const QList<QTreeWidgetItem*>& rows)
{
    QTreeWidgetItem* book = bookItem();
    if (!book) {
        qDeleteAll(rows);
        return;
    }
    const int first = book->childCount();
    book->addChildren(rows);
    // A row spans the columns only once it is in the tree: a page alone takes them all.
    const QModelIndex parent = indexFromItem(book);
    for (int row = first; row < book->childCount(); ++row) {
        if (!pageOf(book->child(row), 1))
            setFirstColumnSpanned(row, parent, true);
    }
}

Page* FileBrowserTree::getCurrentPage() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.size() != 1)
        return nullptr;
    const int column = qMin(currentIndex().column(), 1);
    return pageOf(selected.first(), qMax(column, 0));
}

bool FileBrowserTree::getCurrentPairPage(Page** first, Page** second) const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (m_viewMode != Velbin::VIEWMODE_THUMBNAIL || selected.size() != 1)
        return false;
    Page* left = pageOf(selected.first(), 0);
    Page* right = pageOf(selected.first(), 1);
    if (!left || !right)
        return false;
    *first = left;
    *second = right;
    return true;
}

QList<Page*> FileBrowserTree::getSelectedPages(bool wholeRows) const
{
    QList<Page*> pages;
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.size() == 1 && !wholeRows && currentIndex().column() != 2) {
        if (Page* page = getCurrentPage())
            pages << page;
        return pages;
    }
    for (QTreeWidgetItem* item : selected)
        for (int column = 0; column < 2; ++column)
            if (Page* page = pageOf(item, column))
                pages << page;
    return pages;
}

Page* FileBrowserTree::getPage(int row, int column) const
{
    QTreeWidgetItem* book = bookItem();
    if (!book || row < 0 || row >= book->childCount())
        return nullptr;
    return pageOf(book->child(row), column);
}

int FileBrowserTree::getItemType(const QPoint& point) const
{
    QTreeWidgetItem* item = itemAt(point);
    if (!item)
        return 2;
    return pageOf(item, 0) ? 1 : 0;
}

Page* FileBrowserTree::pageOf(const QTreeWidgetItem* item, int column)
{
    if (!item || column < 0 || column >= item->columnCount())
        return nullptr;
    bool ok = false;
    const quint64 value = item->data(column, Qt::UserRole).toULongLong(&ok);
    return ok && value ? reinterpret_cast<Page*>(value) : nullptr;
}

Page* FileBrowserTree::pageOf(const QModelIndex& index)
{
    bool ok = false;
    const quint64 value = index.data(Qt::UserRole).toULongLong(&ok);
    return ok && value ? reinterpret_cast<Page*>(value) : nullptr;
}

QColor FileBrowserTree::getBackgroundColor(Page* /*page*/)
{
    return Qt::white;
}

void FileBrowserTree::dataModified(QWidget* /*editor*/)
{
    QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const int column = qBound(0, currentColumn(), 1);
    const int row = item->parent() ? item->parent()->indexOfChild(item) : -1;
    Page* page = getPage(row, column);
    if (!page)
        return;
    page->setName(item->text(column));
    const QString name = page->getName();
    if (NcxDocument* ncx = page->getBook()->getNcxDocument())
        ncx->setTextForContent(page->getHTMLPath(), name);
    page->markBookDirty();
    item->setText(column, name);
    emit itemEdited(row, name);
}

void FileBrowserTree::changePageName(const QString& name)
{
    Page* page = getCurrentPage();
    if (!page)
        return;
    page->setName(name);
    if (NcxDocument* ncx = page->getBook()->getNcxDocument())
        ncx->setTextForContent(page->getHTMLPath(), name);
    page->markBookDirty();
    if (QTreeWidgetItem* item = currentItem())
        item->setText(qBound(0, currentColumn(), 1), name);
}

void FileBrowserTree::changePageIndex(const QString& index)
{
    Page* page = getCurrentPage();
    if (!page)
        return;
    // A position in the book: in the icon view pair rows make fewer rows than pages.
    const int target = index.toInt() - 1;
    const int pageCount = page->getBook()->getPageCount();
    if (target < 0 || target >= pageCount || target == page->getPageNum())
        return;
    QTreeWidgetItem* book = bookItem();
    QTreeWidgetItem* item = currentItem();
    if (m_viewMode == Velbin::VIEWMODE_TITLE && book && item && item->parent() == book) {
        book->takeChild(book->indexOfChild(item));
        book->insertChild(qMin(target, book->childCount()), item);
        setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    }
    emit itemMoved(QList<Page*>() << page, target);
}

void FileBrowserTree::changePageProperty(int property)
{
    Page* page = getCurrentPage();
    if (!page)
        return;
    // Only a book without a fixed orientation lets the author place its pages.
    if (page->getBook()->getBookMetadata().orientation != Velbin::ORIENTATION_NONE) {
        logger().debug(QStringLiteral("Page properties are fixed by the book's orientation"));
        return;
    }
    const int old = page->pageProperties;
    page->addPageProperties(property);
    if ((old & ~Velbin::LAYOUT_BLANK) != (page->pageProperties & ~Velbin::LAYOUT_BLANK)) {
        emit itemPropertyChanged(page);
        page->markBookDirty();
    }
}

void FileBrowserTree::dragEnterEvent(QDragEnterEvent* event)
{
    m_dragItems = selectedItems();
    QTreeWidget::dragEnterEvent(event);
    // The base class knows its own rows only while Qt runs the drag; the mark tells too.
    if (!event->isAccepted() && isOwnDrag(event->mimeData())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void FileBrowserTree::dropEvent(QDropEvent* event)
{
    if (!isOwnDrag(event->mimeData())) {
        event->ignore();
        return;
    }
    QTreeWidgetItem* target = itemAt(event->pos());
    if (!target) {
        // Handing this to the base class would move the rows to the top level.
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }
    QList<Page*> moved;
    Page* last = nullptr;
    for (QTreeWidgetItem* item : qAsConst(m_dragItems))
        for (int column = 0; column < item->columnCount() && column < 2; ++column)
            if (Page* page = pageOf(item, column)) {
                moved << page;
                last = page;
            }
    int index
        = target->parent() ? target->parent()->indexOfChild(target) : indexOfTopLevelItem(target);
    if (Page* first = pageOf(target, 0)) {
        index = first->getPageNum();
        if (pageOf(target, 1) && last && last->getPageNum() < index)
            ++index;
    }
    emit itemMoved(moved, index);
    // The page manager has rebuilt the rows by now; a move action would make Qt remove the
    // dragged rows from the new tree when the drag ends.
    event->setDropAction(
        event->possibleActions() & Qt::CopyAction ? Qt::CopyAction : Qt::IgnoreAction);
    event->accept();
}

void FileBrowserTree::drawRow(
    QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const
{
    if (m_viewMode == Velbin::VIEWMODE_THUMBNAIL && index.data(Qt::UserRole) != QVariant(0)) {
        QStyleOptionViewItem option(options);
        option.decorationPosition = QStyleOptionViewItem::Top;
        option.decorationSize = PICTURE_SIZE;
        option.displayAlignment = Qt::AlignCenter;
        QTreeWidget::drawRow(painter, option, index);
        return;
    }
    QTreeWidget::drawRow(painter, options, index);
}

QMimeData* FileBrowserTree::mimeData(const QList<QTreeWidgetItem*> items) const
{
    QMimeData* data = QTreeWidget::mimeData(items);
    if (data)
        data->setData(ROWS_MIME_TYPE, QByteArray::number(quintptr(this)));
    return data;
}

QTreeWidgetItem* FileBrowserTree::bookItem() const
{
    return topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
}

QIcon FileBrowserTree::pageIcon(Page* page) const
{
    Velbin::FixedLayoutBook* book = page->getBook();
    if (!book)
        return placeholderIcon();
    watchThumbnails(&book->pageThumbnails());
    const QPixmap thumbnail = book->pageThumbnails().thumbnail(page);
    return thumbnail.isNull() ? placeholderIcon() : QIcon(thumbnail);
}

void FileBrowserTree::watchThumbnails(Velbin::PageThumbnails* thumbnails) const
{
    if (m_thumbnails == thumbnails)
        return;
    if (m_thumbnails)
        disconnect(m_thumbnails, nullptr, this, nullptr);
    m_thumbnails = thumbnails;
    auto* self = const_cast<FileBrowserTree*>(this);
    connect(thumbnails, &Velbin::PageThumbnails::thumbnailChanged, self,
        &FileBrowserTree::thumbnailChanged);
}

void FileBrowserTree::thumbnailChanged(Page* page)
{
    // The page is only compared here: its row may be gone, and the page with it. Rows off
    // screen ask for their thumbnail when they come into view.
    QModelIndex index = indexAt(QPoint(columnViewportPosition(0) + 1, 0));
    if (!index.isValid()) {
        viewport()->update();
        return;
    }
    const int bottom = viewport()->height();
    for (; index.isValid(); index = indexBelow(index)) {
        if (visualRect(index).top() > bottom)
            break;
        for (int column = 0; column < qMin(columnCount(), 2); ++column) {
            const QModelIndex cell = index.sibling(index.row(), column);
            if (pageOf(cell) == page)
                viewport()->update(visualRect(cell));
        }
    }
}

Qt::ItemFlags FileBrowserTree::pageFlags(Page* page) const
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    if (page->getBook()->getType() != Velbin::KIDS_BOOK)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool FileBrowserTree::isOwnDrag(const QMimeData* data) const
{
    return data && data->data(ROWS_MIME_TYPE) == QByteArray::number(quintptr(this));
}
