#ifndef STORIOLA_MAINWINDOW_FILEBROWSERTREE_H
#define STORIOLA_MAINWINDOW_FILEBROWSERTREE_H

#include <QFont>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTreeWidget>

class FileBrowserDelegate;

namespace Velbin {
class Page;
class PageThumbnails;

// How the page tree lists pages: pictures with pairs side by side, or one title per page.
enum ViewMode { VIEWMODE_THUMBNAIL = 0, VIEWMODE_TITLE = 1 };
} // namespace Velbin

// The page manager's tree: one row for the book and under it one row per page, or in the
// icon view one row per pair of pages shown side by side. Each cell keeps the page it shows
// under Qt::UserRole; the pointers are the book's and hold only until the page list changes,
// after which the page manager rebuilds the rows. The tree never reorders the book itself:
// a drop or a number edit asks for the move with itemMoved.
class FileBrowserTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit FileBrowserTree(QWidget* parent = nullptr);
    ~FileBrowserTree() override;

    void setViewMode(Velbin::ViewMode mode);
    Velbin::ViewMode getViewMode() const { return m_viewMode; }

    QTreeWidgetItem* addBookTitleItem(const QString& title, const QString& headerText);
    QTreeWidgetItem* addPageItem(Velbin::Page* page);
    QTreeWidgetItem* addPairPageItems(Velbin::Page* first, Velbin::Page* second);
    // The rows of a page and of a pair of pages made apart from the tree, and added under the
    // book row all in one go, in order: the tree hears of them once, not of each cell of
    // each row, so that a book of thousands of pages is listed in a moment.
    QTreeWidgetItem* makePageRow(Velbin::Page* page) const;
    QTreeWidgetItem* makePairRow(Velbin::Page* first, Velbin::Page* second) const;
    void addPageRows(const QList<QTreeWidgetItem*>& rows);

    // With exactly one row selected, the page of the current column (the hidden third
    // column counts as the second); otherwise null.
    Velbin::Page* getCurrentPage() const;
    // Icon view only: the two pages of the one selected row when it is a pair row.
    bool getCurrentPairPage(Velbin::Page** first, Velbin::Page** second) const;
    QList<Velbin::Page*> getSelectedPages(bool wholeRows) const;
    // The page of a cell of the row under the book row; null when there is none.
    Velbin::Page* getPage(int row, int column) const;
    // 2: no row at the point; 1: a page row; 0: the book row.
    int getItemType(const QPoint& point) const;

    // The picture a painted cell shows for the page: its thumbnail as the book's thumbnails
    // last made it, or a plain page before the first. Nothing is read for it here: a thumbnail
    // that no longer shows the page is made again on the picture worker, and the cell painted
    // again once it is there.
    QIcon pageIcon(Velbin::Page* page) const;

    static Velbin::Page* pageOf(const QTreeWidgetItem* item, int column);
    static Velbin::Page* pageOf(const QModelIndex& index);
    static QColor getBackgroundColor(Velbin::Page* page);

    // The mime format that marks a drag as one of this tree's rows.
    static const QString ROWS_MIME_TYPE;

public slots:
    void dataModified(QWidget* editor);
    void changePageName(const QString& name);
    void changePageIndex(const QString& index);
    void changePageProperty(int property);

signals:
    void itemMoved(QList<Velbin::Page*> pages, int targetIndex);
    void itemEdited(int index, const QString& text);
    void itemPropertyChanged(Velbin::Page* page);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options,
        const QModelIndex& index) const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*> items) const override;

private:
    QTreeWidgetItem* bookItem() const;
    Qt::ItemFlags pageFlags(Velbin::Page* page) const;
    bool isOwnDrag(const QMimeData* data) const;
    // Listens to the thumbnails of the page's book.
    void watchThumbnails(Velbin::PageThumbnails* thumbnails) const;
    // Paints again the cells on screen that show the page.
    void thumbnailChanged(Velbin::Page* page);

    FileBrowserDelegate* m_delegate;
    QList<QTreeWidgetItem*> m_dragItems;
    Velbin::ViewMode m_viewMode;
    // The fonts of a page's row and of a pair's, shared by all of them.
    QFont m_pageFont;
    const QFont m_pairFont;
    mutable QPointer<Velbin::PageThumbnails> m_thumbnails;
};

#endif
