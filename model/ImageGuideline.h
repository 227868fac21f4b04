#ifndef STORIOLA_MODEL_IMAGEGUIDELINE_H
#define STORIOLA_MODEL_IMAGEGUIDELINE_H

#include "foundation/BookEnums.h"

#include <QSize>

namespace Velbin {

class BookMetadata;

// What the image preparation worker needs of a book's metadata: numbers only, so that the
// worker never copies the record's texts while the GUI thread replaces them.
struct ImageGuideline
{
    BookType bookType;
    bool hdImages;
    // The box a page side is shown in: the canvas, half as wide in a two-page spread.
    QSize displayBox;

    static ImageGuideline of(const BookMetadata& metadata);
};

} // namespace Velbin

#endif
