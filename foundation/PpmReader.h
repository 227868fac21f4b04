#ifndef STORIOLA_FOUNDATION_PPMREADER_H
#define STORIOLA_FOUNDATION_PPMREADER_H

#include "foundation/AreaReducer.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

namespace Velbin {

class ImageBuffers;

// Reads binary PPM files of 8-bit samples, the page files the PDF renderer writes for the
// PDF import (25 MB a page at 300 dots per inch): the header is parsed and the rows of pixels
// are read in large blocks and widened to 32-bit RGB as they come, where the toolkit's reader
// handles them one pixel at a time. A page that is to be reduced is read in part (bands of
// rows) or reduced as its rows come, never whole in memory. Other PPM files (samples of
// another range, text forms) give a null image: the caller leaves them to the toolkit's
// reader.
class PpmReader
{
public:
    // Whether the file starts like a binary PPM.
    static bool isPpm(const QString& path);
    // The size of the picture when the file is a binary PPM of samples from 0 to 255 that
    // holds all its rows (what read() takes); invalid otherwise.
    static QSize size(const QString& path);
    // The picture, in memory from buffers when given; null when the file is not a binary PPM
    // of samples from 0 to 255 or cannot be read whole.
    static QImage read(const QString& path, ImageBuffers* buffers = nullptr);
    // Bands of rows: the rows from each first row on, one band below the other (32-bit RGB),
    // in memory from buffers when given; null when a band lies outside the picture or the
    // file is not one read() takes.
    static QImage readBands(const QString& path, const QVector<int>& firstRows, int rows,
        ImageBuffers* buffers = nullptr);
    // The picture reduced to the size as its rows are read (see AreaReducer), never whole in
    // memory, nor widened; the result's memory from buffers when given, in the form given (see
    // AreaReducer::Result). Null when the file is not one read() takes or the size is larger
    // than the picture's on either side.
    static QImage readReduced(const QString& path, const QSize& reduced,
        ImageBuffers* buffers = nullptr, AreaReducer::Result form = AreaReducer::Result::Rgb32);
    // The same, each row of the reduced picture handed to sink as soon as it is made, top to
    // bottom, as AreaReducer hands it (its grey levels as long as the page's rows are grey):
    // nothing of the picture is kept. The sink answers whether it takes more rows:
    // the reading stops at its first no. False when the file is not one read() takes, is cut
    // short, the size is larger than the picture's on either side, or the sink stopped it.
    using RowSink = std::function<bool(const GreyLevels::Row& row)>;
    static bool readReducedRows(const QString& path, const QSize& reduced, const RowSink& sink);
};

} // namespace Velbin

#endif
