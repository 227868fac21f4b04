/*
 * Declares the panel list widget. Its public slots take panel changes from the page, its signals
 * report the author's reorderings, deletions and edits back, and it keeps the page image and the
 * view that image is rendered from.
 */
#ifndef STORIOLA_PANELS_PANELMANAGERTREE_H
#define STORIOLA_PANELS_PANELMANAGERTREE_H

#include "panels/PanelData.h"

#include <QPixmap>
#include <QTreeWidget>
#include <QVariantMap>

class PanelManagerTreeItem;
class QMenu;
class QWebView;

// The list of the current comic page's panels, one row per panel with its ordinal above a
// thumbnail cut from a rendering of the page. Rows are dragged to change the reading order.
class PanelManagerTree : public QTreeWidget
{
    Q_OBJECT

public:
    // Offsets added to each panel's active area when updateImage cuts its thumbnail from the page
    // image.
    static const int FIX_X;
    static const int FIX_Y;

    explicit PanelManagerTree(QWidget* parent = nullptr);

    void setView(QWebView* view);
    void addActionToContextMenu(const QString& name, QAction* action);
    QMenu* contextMenu() const { return m_contextMenu; }
    PanelManagerTreeItem* findItemBySourceId(const QString& sourceId) const;
    PanelManagerTreeItem* findItemByOrdinalNum(int ordinal) const;
    PanelManagerTreeItem* itemAt(int row) const;
    QPixmap pageImage() const { return m_pageImage; }

signals:
    // Maps each panel id to its ordinal text, plus a "length" entry holding the panel count.
    void ordinalModified(QVariantMap ordinalMap);
    void itemSelectionChanged(QString sourceId);
    // removeContent is true only when the author ticked the delete-content checkbox.
    void removePanel(QString sourceId, bool removeContent);
    void panelUpdated(PanelData panelData);
    // Emitted after rows are added, removed or cleared.
    void panelCountChanged();

public slots:
    void addPanel(QString sourceId, PanelData paneData, int ordinalNum = -1);
    void addPanel(QString sourceId, bool withContent, int x, int y, int width, int height,
        int ordinalNum = -1);
    void updatePanel(QString sourceId, int x, int y, int width, int height);
    void removePanelHandler(QString sourceId = QString());
    void removeAllPanelHandler();
    void removeOnUndo(QString sourceId);
    void clear();
    void updateImage();
    void setCurrentItem(QString sourceId);
    void moveCurrentPanel(int targetIndex);
    void updateOrdinals(QVariantMap ordinalMap);

protected slots:
    void itemSelectionChangedHandler();
    void showContextMenu(QPoint point);
    void updateActions();

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void dropEvent(QDropEvent* event) override;

private:
    void normalizeOrdinals();
    PanelManagerTreeItem* current() const;

    // Rendering of the design frame's document at zoom 1; panel rectangles index into it.
    QPixmap m_pageImage;
    // Not owned; null until setView.
    QWebView* m_view = nullptr;
    QMenu* m_contextMenu;
};

#endif
