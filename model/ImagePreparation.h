#ifndef STORIOLA_MODEL_IMAGEPREPARATION_H
#define STORIOLA_MODEL_IMAGEPREPARATION_H

#include "model/ImageElement.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace Velbin {

class ImageBuffers;

// One page picture brought under the size guideline of its book (see
// ImageElement::fitToGuideline) and written, as the image worker and the PDF import prepare
// pictures. Any thread; one object per picture.
//
// The guideline decides from the size of the picture's file written whole. That file is made
// only where nothing else settles the page. A picture decoded reduced (a JPEG beyond twice the
// page) is first made at the page's size and written; when that file, grown in proportion to
// the pixels of the whole picture, stays under half the byte limit, the whole file would have
// stayed under the limit as well and the page is done. Otherwise the whole picture's file is
// estimated from bands of its rows, written as the file would be; where every size near the
// estimate gives the same page, the page is made and written once. Only a picture whose
// estimate lies near a step of the guideline (or that is too small to be sampled, or that the
// guideline keeps whole, whose page is the whole file) is encoded whole and measured. Either
// way the page's file is written once. A page rendered from a PDF (a binary PPM file) is not
// decoded by load(): its bands are read apart for the estimate (or, asked to, its page made
// first settles it, see setPageSizeFirst()), and where that settles a reduction the page is
// reduced from its rows as they are read (PpmReader::readReduced), never whole in memory.
class ImagePreparation
{
public:
    enum class Outcome {
        Written,
        // No image was given or loaded.
        NoImage,
        // The picture could not be written (the first write the guideline asks for).
        ActualSaveFailed,
        // The picture was measured but its fitted form could not be written.
        ScaledSaveFailed
    };

    // The decoded pictures' memory comes from buffers (the image worker's when none is given).
    explicit ImagePreparation(qint64 limit, ImageBuffers* buffers = nullptr);

    // Decodes the source by its content and cuts it to the clip (a null rectangle keeps the
    // whole picture); false when it cannot be read.
    bool load(const QString& source, const QRect& clip);
    // Takes a picture already decoded, whole.
    void setImage(const QImage& image);
    // A rendered page that its sides alone reduce is first made at the page's size; where its
    // file, grown in proportion to the pixels of the whole page, stays under half the byte
    // limit, the whole page's file would have stayed under the limit, and the page is done
    // without the estimate of the whole file. Where it does not, the estimate settles the page
    // as before, and the page made first serves when it is that page. Worth it where the pages
    // of a book are mostly settled so (see settledAtPageSize()), as a PDF's text pages are.
    void setPageSizeFirst(bool first) { m_pageSizeFirst = first; }
    // write() also makes the page's thumbnail (ImageUtils::thumbnailImage); a rendered page
    // whose file is written as its rows come (ImageUtils::encodesRows) is then never whole in
    // memory: its rows go into its file and its thumbnail as they are made, and page() stays
    // null.
    void setThumbnailWanted(bool wanted) { m_thumbnailWanted = wanted; }
    bool isLoaded() const { return m_rowsUnread || !m_image.isNull(); }

    // Fits the picture to the guideline and writes it at path, in the format of its suffix.
    Outcome write(const QString& path);
    // After write(): how it was fitted, the page picture, and the size of the file written.
    ImageElement::Fitting fitting() const { return m_fitting; }
    // Null for a page never whole in memory (see setThumbnailWanted()).
    QImage page() const { return m_page; }
    QSize pageSize() const { return m_pageSize; }
    // With the thumbnail wanted. One made as the page's rows came is in grey levels
    // (QImage::Format_Grayscale8) where the page is.
    QImage thumbnail() const { return m_thumbnail; }
    qint64 fileSize() const { return m_fileSize; }
    // After write(): whether the page's own file settled it (see setPageSizeFirst()).
    bool settledAtPageSize() const { return m_settledAtPageSize; }

    // The size a picture of that size gets when only its long side is brought to 1920
    // pixels; the size itself when it fits.
    static QSize longSideFitted(const QSize& size);
    // The size of the picture's file in that format, estimated from bands of its rows, which
    // are gathered in memory from buffers when given; -1 for a picture too small to be sampled.
    static qint64 estimatedFileSize(
        const QImage& image, const QByteArray& format, ImageBuffers* buffers = nullptr);

private:
    Outcome writePage(const QString& path);
    bool writeFromRows(const QString& path, const QByteArray& format, Outcome* outcome);
    bool reduceRows(const QSize& size, const QByteArray& format, QImage* page, QImage* thumbnail,
        QByteArray* bytes) const;
    // Whether a page's file of these bytes settles that the whole picture's stays under the
    // limit.
    bool settlesUnderLimit(const QSize& page, qint64 bytes) const;
    bool writeDirectly(const QString& path, const QByteArray& format, Outcome* outcome);
    bool writeEstimated(const QString& path, const QByteArray& format, Outcome* outcome);
    Outcome writeMeasured(const QString& path, const QByteArray& format);
    Outcome finish(const QString& path, const QByteArray& bytes, Outcome failure);

    const qint64 m_limit;
    ImageBuffers* const m_buffers;
    QString m_source;
    QRect m_clip;
    // The decoded picture, and the size of the whole picture it stands for: larger when the
    // decoder reduced it.
    QImage m_image;
    QSize m_wholeSize;
    // A rendered page (a binary PPM file) not decoded by load(): write() reads it row by row
    // into the reduced page where the guideline reduces it, and whole only otherwise.
    bool m_rowsUnread = false;
    bool m_pageSizeFirst = false;
    bool m_thumbnailWanted = false;
    bool m_settledAtPageSize = false;
    ImageElement::Fitting m_fitting = ImageElement::Fitting::Unchanged;
    QImage m_page;
    QSize m_pageSize;
    QImage m_thumbnail;
    qint64 m_fileSize = 0;
};

} // namespace Velbin

#endif
