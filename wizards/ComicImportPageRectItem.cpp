/*
 * Draws a rectangle on a graphics scene that the left mouse button can move or resize by one edge.
 * Hovering within GRIP pixels of an edge picks that edge and shows a resize cursor; a press on an
 * edge starts a resize, a press elsewhere starts a move, and the rectangle stays highlighted until
 * release. dragTo keeps moves within the scene rectangle and resizes by changing the rect from the
 * item's origin and, for the left and top edges, its position.
 */
#include "wizards/ComicImportPageRectItem.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

namespace Velbin {

namespace {
// How close to an edge the pointer grips it, in image pixels.
const double GRIP = 3;
} // namespace

ComicImportPageRectItem::ComicImportPageRectItem(double x, double y, double width, double height)
    : QGraphicsRectItem(x, y, width, height)
    , m_highlightBrush(Qt::gray, Qt::Dense6Pattern)
    , m_normalBrush(Qt::NoBrush)
    , m_horizontalCursor(Qt::SizeHorCursor)
    , m_verticalCursor(Qt::SizeVerCursor)
    , m_arrowCursor(Qt::ArrowCursor)
{
    setPen(QPen(Qt::cyan));
    // Only left-button presses are delivered, and hover events are needed to pick the gripped
    // edge.
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void ComicImportPageRectItem::highlight(bool on)
{
    setBrush(on ? m_highlightBrush : m_normalBrush);
}

// Left and right are tested before top and bottom, so a corner grips a side edge; e.g. with width
// 100, x = 98 lies in [97, 100) and grips the right edge.
void ComicImportPageRectItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const double px = event->pos().x();
    const double py = event->pos().y();
    const double w = rect().width();
    const double h = rect().height();
    if (px >= 0 && px < GRIP) {
        setCursor(m_horizontalCursor);
        m_edge = EDGE_LEFT;
    } else if (px >= w - GRIP && px < w) {
        setCursor(m_horizontalCursor);
        m_edge = EDGE_RIGHT;
    } else if (py >= 0 && py < GRIP) {
        setCursor(m_verticalCursor);
        m_edge = EDGE_TOP;
    } else if (py >= h - GRIP && py < h) {
        setCursor(m_verticalCursor);
        m_edge = EDGE_BOTTOM;
    } else {
        setCursor(m_arrowCursor);
        m_edge = EDGE_NONE;
    }
    QGraphicsRectItem::hoverMoveEvent(event);
}

void ComicImportPageRectItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressOffset = event->pos();
    // The edge picked by the last hover decides between resizing and moving.
    m_resizing = m_edge != EDGE_NONE;
    m_moving = !m_resizing;
    highlight(true);
    // Accepting the press makes this item receive the following move and release events.
    event->accept();
}

void ComicImportPageRectItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Scene coordinates are used so moves and resizes can be checked against the scene rectangle.
    dragTo(event->scenePos());
}

void ComicImportPageRectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_moving = false;
    m_resizing = false;
    m_pressOffset = QPointF();
    highlight(false);
    QGraphicsRectItem::mouseReleaseEvent(event);
}

void ComicImportPageRectItem::dragTo(const QPointF& scenePoint)
{
    // Without a scene there are no bounds to keep the rectangle in.
    if (!scene())
        return;
    const double ex = scenePoint.x();
    const double ey = scenePoint.y();
    const double W = scene()->sceneRect().width();
    const double H = scene()->sceneRect().height();
    const double X = pos().x();
    const double Y = pos().y();
    double width = rect().width();
    double height = rect().height();
    if (m_moving) {
        // The pointer keeps its press offset and the position is clamped; e.g. scene width 800,
        // rect width 200, pointer x 750 with offset 20 gives 730, clamped to 600.
        const double x = qMin(qMax(ex - m_pressOffset.x(), 0.0), W - width);
        const double y = qMin(qMax(ey - m_pressOffset.y(), 0.0), H - height);
        setPos(x, y);
        return;
    }
    if (!m_resizing)
        return;
    switch (m_edge) {
    case EDGE_LEFT:
        // The right edge stays put: with X 100, width 200 and ex 80, the rect becomes 220 wide at
        // x 80 and still ends at 300; the pointer must stay left of that end.
        if (ex >= 0 && ex < X + width) {
            setRect(0, 0, width + X - ex, height);
            setPos(ex, Y);
        }
        break;
    case EDGE_RIGHT:
        // The width reaches the pointer's pixel inclusively: X 100 and ex 299 give 200; the
        // pointer must stay right of X and inside the scene.
        if (ex < W && ex > X)
            setRect(0, 0, ex - X + 1, height);
        break;
    case EDGE_TOP:
        // Mirrors the left edge on the vertical axis, keeping the bottom fixed.
        if (ey >= 0 && ey < Y + height) {
            setRect(0, 0, width, height + Y - ey);
            setPos(X, ey);
        }
        break;
    case EDGE_BOTTOM:
        // Mirrors the right edge, with the height reaching the pointer's row inclusively.
        if (ey < H && ey > Y)
            setRect(0, 0, width, ey - Y + 1);
        break;
    default:
        break;
    }
}

} // namespace Velbin
