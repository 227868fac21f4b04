/*
 * Builds the worker's guideline from book metadata, halving the canvas width (integer division)
 * for a two-page spread.
 */
#include "model/ImageGuideline.h"

#include "model/BookMetadata.h"

namespace Velbin {

ImageGuideline ImageGuideline::of(const BookMetadata& metadata)
{
    const int width = metadata.layoutType == BOOKLAYOUT_DOUBLEPAGESPREAD
        ? metadata.originalWidth / 2
        : metadata.originalWidth;
    return ImageGuideline { metadata.bookType, metadata.hdImages,
        QSize(width, metadata.originalHeight) };
}

} // namespace Velbin
