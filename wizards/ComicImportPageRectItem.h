#ifndef STORIOLA_WIZARDS_COMICIMPORTPAGERECTITEM_H
#define STORIOLA_WIZARDS_COMICIMPORTPAGERECTITEM_H

#include <QBrush>
#include <QCursor>
#include <QGraphicsRectItem>

namespace Velbin {

// One page rectangle of the comic importer. Its local rectangle starts at (0, 0), so its
// position is its top-left corner in the scene, whose rectangle is the image: the item is
// moved and its edges dragged only inside that rectangle.
class ComicImportPageRectItem : public QGraphicsRectItem
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };
    enum Edge { EDGE_NONE = 0, EDGE_LEFT = 1, EDGE_RIGHT = 2, EDGE_TOP = 3, EDGE_BOTTOM = 4 };

    ComicImportPageRectItem(double x, double y, double width, double height);

    int type() const override { return Type; }
    void highlight(bool on);
    int grippedEdge() const { return m_edge; }

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void dragTo(const QPointF& scenePoint);

    QBrush m_highlightBrush;
    QBrush m_normalBrush;
    QCursor m_horizontalCursor;
    QCursor m_verticalCursor;
    QCursor m_arrowCursor;
    bool m_moving = false;
    bool m_resizing = false;
    int m_edge = EDGE_NONE;
    QPointF m_pressOffset;
};

} // namespace Velbin

#endif
