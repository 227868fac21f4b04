#ifndef STORIOLA_LAYOUT_THUMBNAILRECIPE_H
#define STORIOLA_LAYOUT_THUMBNAILRECIPE_H

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace Velbin {

// What a thumbnail is made of, worked out on the book's thread without reading a picture
// (Layout::thumbnailRecipe): the pictures of the page's sides, joined side by side for a
// spread, or a white page of the canvas's shape. The picture worker reads and joins them
// (ThumbnailJob). A side whose picture the program does not read is marked, and not read.
struct ThumbnailRecipe
{
    enum class Kind {
        // Nothing to make now: the last thumbnail stays.
        Keep,
        // A white page of the canvas's shape, no picture read.
        Blank,
        // The picture of the one side.
        Picture,
        // The pictures of the two sides side by side (an empty side white).
        Spread
    };

    struct Side
    {
        // The picture as the book names it; empty for a side without one.
        QString path;
        // The page thumbnail the worker made of it when it prepared it, when there is one:
        // nothing is read for the side then.
        QImage made;
        // The picture's size as its side knows it; invalid when the header tells it.
        QSize knownSize;
        // What the log is told when the picture's file is missing (the last thumbnail stays);
        // nothing when empty.
        QString missingWarning;
        // The side shows a picture the program does not read: the sign for "not shown" stands
        // in its place, and nothing is read for it (its path is empty).
        bool notShown = false;
    };

    Kind kind = Kind::Keep;
    QList<Side> sides;
    // The part of the picture the thumbnail shows; a null rectangle for all of it.
    QRect clipRect;
    // The box the thumbnail is fitted into, and, for a spread, each side's.
    QSize box;
    QSize sideBox;
    // The canvas's size: the shape of a blank page, and of a side marked as not shown.
    QSize canvas;
};

} // namespace Velbin

#endif
