#ifndef STORIOLA_MODEL_COMICREGION_H
#define STORIOLA_MODEL_COMICREGION_H

#include <QRectF>

namespace Velbin {

// One panel of a comic page, in percent of the page image, unrounded.
class ComicRegion
{
public:
    ComicRegion();
    ComicRegion(double left, double top, double width, double height);

    double left() const;
    double top() const;
    double width() const;
    double height() const;
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);

    // The same four numbers as a rectangle, still in percent.
    QRectF getStdRect() const;

private:
    double m_left;
    double m_top;
    double m_width;
    double m_height;
};

} // namespace Velbin

#endif
