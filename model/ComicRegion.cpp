/*
 * Holds one panel as four doubles in percent, all zero by default; no sign or range checks are
 * made.
 */
#include "model/ComicRegion.h"

namespace Velbin {

ComicRegion::ComicRegion()
    : ComicRegion(0, 0, 0, 0)
{ }

ComicRegion::ComicRegion(double left, double top, double width, double height)
    : m_left(left)
    , m_top(top)
    , m_width(width)
    , m_height(height)
{ }

double ComicRegion::left() const
{
    return m_left;
}

double ComicRegion::top() const
{
    return m_top;
}

double ComicRegion::width() const
{
    return m_width;
}

double ComicRegion::height() const
{
    return m_height;
}

void ComicRegion::setLeft(double left)
{
    m_left = left;
}

void ComicRegion::setTop(double top)
{
    m_top = top;
}

void ComicRegion::setWidth(double width)
{
    m_width = width;
}

void ComicRegion::setHeight(double height)
{
    m_height = height;
}

// Comparator orders panels by this rectangle, whose right edge is left plus width.
QRectF ComicRegion::getStdRect() const
{
    return QRectF(m_left, m_top, m_width, m_height);
}

} // namespace Velbin
