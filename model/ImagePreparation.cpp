#include "model/ImagePreparation.h"

#include "foundation/AreaReducer.h"
#include "foundation/GreyLevels.h"
#include "foundation/ImageBuffers.h"
#include "foundation/ImageUtils.h"
#include "foundation/PpmReader.h"

#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <cstring>
#include <optional>

namespace Velbin {

namespace {

const int LONGEST_SIDE = 1920;
// A page file that, grown to the whole picture, stays under the limit divided by this margin
// settles that the whole picture's file would be under the limit: the growth in proportion to
// the pixels errs by far less (a picture reduced loses some of its fine grain and compresses
// a little better per pixel, a drawing's edges a little worse).
const double ESTIMATE_MARGIN = 2.0;
// The whole picture's file estimated from evenly spread bands of its rows, each written as
// the file writes it (a PNG band's first row as a first row, since the row above it in the
// bands is none of its neighbours; a JPEG band is whole blocks), errs by a few hundredths on
// painted, photographed and drawn pictures; the fitting is settled by the estimate only where
// every size within this factor of it gives the same fitting.
const double SAMPLE_ERROR = 1.25;
const int SAMPLE_BANDS = 16;
const int SAMPLE_BAND_ROWS = 16;
// A picture of fewer rows is measured whole: the bands would be a good part of it.
const int SAMPLED_ROWS_AT_LEAST = 4 * SAMPLE_BANDS * SAMPLE_BAND_ROWS;

// The first row of each band, in the middle of its share of the rows.
QVector<int> bandRows(int height)
{
    QVector<int> rows;
    for (int band = 0; band < SAMPLE_BANDS; ++band)
        rows << (2 * band + 1) * height / (2 * SAMPLE_BANDS) - SAMPLE_BAND_ROWS / 2;
    return rows;
}

// The whole picture's file from the file of its bands.
qint64 estimateFromBands(const QImage& bands, int height, const QByteArray& format)
{
    if (bands.isNull())
        return -1;
    const qint64 sampled = ImageUtils::encodeImage(bands, format, SAMPLE_BAND_ROWS).size();
    // What every file holds whatever its rows (headers, tables), counted once, in a file of
    // the bands' kind: one of grey levels holds fewer tables. For 32-bit bands in colour,
    // black but for a level of blue, so that it is written in colour, its JPEG blocks still
    // black's.
    QImage empty(SAMPLE_BAND_ROWS, SAMPLE_BAND_ROWS, bands.format());
    empty.setColorTable(bands.colorTable());
    const bool inColour = bands.depth() == 32 && !GreyLevels::isGreyPicture(bands);
    empty.fill(inColour ? qRgb(0, 0, 1) : 0u);
    const qint64 fixed = ImageUtils::encodeImage(empty, format).size();
    if (sampled <= 0 || fixed <= 0)
        return -1;
    const double rows = double(height) / bands.height();
    return qint64(fixed + qMax(0.0, double(sampled - fixed)) * rows);
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

} // namespace

ImagePreparation::ImagePreparation(qint64 limit, ImageBuffers* buffers)
    : m_limit(limit)
    , m_buffers(buffers ? buffers : &ImageBuffers::shared())
{ }

QSize ImagePreparation::longSideFitted(const QSize& size)
{
    const int width = size.width();
    const int height = size.height();
    if (width <= LONGEST_SIDE && height <= LONGEST_SIDE)
        return size;
    // As the guideline's reduction rounds: halves up, then the picture kept in proportion.
    const double ratio = (height >= width ? height : width) / double(LONGEST_SIDE);
    return size.scaled(QSize(qRound(width / ratio), qRound(height / ratio)), Qt::KeepAspectRatio);
}

bool ImagePreparation::load(const QString& source, const QRect& clip)
{
    m_source = source;
    m_clip = clip;
    m_image = QImage();
    // A rendered PDF page is read when it is written, and then only as far as its page needs.
    const QSize rows
        = clip.isNull() && QFileInfo(source).isFile() ? PpmReader::size(source) : QSize();
    m_rowsUnread = rows.isValid();
    if (m_rowsUnread) {
        m_wholeSize = rows;
        return true;
    }
    // A pipe or a device can be read only once: by the decoder.
    const QSize header
        = QFileInfo(source).isFile() ? ImageUtils::getImageDimension(source) : QSize();
    // Only a whole picture that the page cannot keep at its size is decoded reduced.
    QSize atLeast;
    if (clip.isNull() && header.isValid() && longSideFitted(header) != header)
        atLeast = longSideFitted(header);
    m_image = ImageUtils::getReducibleQImage(source, atLeast, m_buffers);
    if (m_image.isNull())
        return false;
    if (!clip.isNull())
        m_image = m_image.copy(clip);
    const bool reduced = atLeast.isValid() && m_image.width() < header.width()
        && m_image.height() < header.height();
    m_wholeSize = reduced ? header : m_image.size();
    return !m_image.isNull();
}

void ImagePreparation::setImage(const QImage& image)
{
    m_rowsUnread = false;
    m_source.clear();
    m_clip = QRect();
    m_image = image;
    m_wholeSize = image.size();
}

ImagePreparation::Outcome ImagePreparation::write(const QString& path)
{
    m_page = QImage();
    m_thumbnail = QImage();
    m_pageSize = QSize();
    m_fileSize = 0;
    m_settledAtPageSize = false;
    const Outcome outcome = writePage(path);
    if (outcome != Outcome::Written)
        return outcome;
    if (!m_page.isNull()) {
        m_pageSize = m_page.size();
        if (m_thumbnailWanted && m_thumbnail.isNull())
            m_thumbnail = ImageUtils::thumbnailImage(m_page, m_buffers);
    }
    return outcome;
}

ImagePreparation::Outcome ImagePreparation::writePage(const QString& path)
{
    const QByteArray format = ImageUtils::formatOfPath(path);
    Outcome outcome = Outcome::Written;
    if (m_rowsUnread) {
        if (writeFromRows(path, format, &outcome))
            return outcome;
        m_rowsUnread = false;
        m_image = ImageUtils::getReducibleQImage(m_source, QSize(), m_buffers);
        m_wholeSize = m_image.size();
    }
    if (m_image.isNull())
        return Outcome::NoImage;
    if (m_image.size() != m_wholeSize) {
        // Decoded reduced (only a whole picture beyond the page is): the page at its size may
        // settle it without the whole decode.
        if (writeDirectly(path, format, &outcome))
            return outcome;
        m_image = ImageUtils::getReducibleQImage(m_source, QSize(), m_buffers);
        m_wholeSize = m_image.size();
        if (m_image.isNull())
            return Outcome::NoImage;
    }
    if (writeEstimated(path, format, &outcome))
        return outcome;
    return writeMeasured(path, format);
}

qint64 ImagePreparation::estimatedFileSize(
    const QImage& image, const QByteArray& format, ImageBuffers* buffers)
{
    const int height = image.height();
    if (height < SAMPLED_ROWS_AT_LEAST)
        return -1;
    const QSize bandsSize(image.width(), SAMPLE_BANDS * SAMPLE_BAND_ROWS);
    QImage bands
        = buffers ? buffers->take(bandsSize, image.format()) : QImage(bandsSize, image.format());
    if (bands.isNull())
        return -1;
    bands.setColorTable(image.colorTable());
    const auto rowBytes = size_t(qMin(bands.bytesPerLine(), image.bytesPerLine()));
    const QVector<int> firstRows = bandRows(height);
    for (int band = 0; band < SAMPLE_BANDS; ++band) {
        for (int row = 0; row < SAMPLE_BAND_ROWS; ++row)
            memcpy(bands.scanLine(band * SAMPLE_BAND_ROWS + row),
                image.constScanLine(firstRows.at(band) + row), rowBytes);
    }
    return estimateFromBands(bands, height, format);
}

// The page made from the rows of the rendered page as they are read, where the page's own
// file (see setPageSizeFirst()) or the estimate from its bands, read apart, settles that it is
// reduced (as writeEstimated() would); the whole picture is never in memory.
bool ImagePreparation::writeFromRows(
    const QString& path, const QByteArray& format, Outcome* outcome)
{
    const int height = m_wholeSize.height();
    if (height < SAMPLED_ROWS_AT_LEAST)
        return false;
    // The page made, and its size: its picture is null where it was made as its rows came.
    QSize made;
    QImage page;
    QImage thumbnail;
    QByteArray bytes;
    // The sides alone reduce it: every file under the limit gives this page.
    const QSize atPageSize = ImageElement::reducedSize(m_wholeSize, 0, m_limit);
    if (m_pageSizeFirst
        && ImageElement::fittingFor(m_wholeSize, 0, m_limit) == ImageElement::Fitting::Reduced
        && reduceRows(atPageSize, format, &page, &thumbnail, &bytes)) {
        made = atPageSize;
        if (settlesUnderLimit(made, bytes.size())) {
            m_settledAtPageSize = true;
            m_fitting = ImageElement::Fitting::Reduced;
            m_page = page;
            m_thumbnail = thumbnail;
            m_pageSize = made;
            *outcome = finish(path, bytes, Outcome::ActualSaveFailed);
            return true;
        }
    }
    const qint64 estimate = estimateFromBands(
        PpmReader::readBands(m_source, bandRows(height), SAMPLE_BAND_ROWS, m_buffers), height,
        format);
    if (estimate < 0
        || !ImageElement::samePage(m_wholeSize, qint64(estimate / SAMPLE_ERROR),
            qint64(estimate * SAMPLE_ERROR) + 1, m_limit)
        || ImageElement::fittingFor(m_wholeSize, estimate, m_limit)
            != ImageElement::Fitting::Reduced) {
        return false;
    }
    const QSize size = ImageElement::reducedSize(m_wholeSize, estimate, m_limit);
    if (made != size) {
        if (!reduceRows(size, format, &page, &thumbnail, &bytes))
            return false;
        made = size;
    }
    m_settledAtPageSize = size == atPageSize && settlesUnderLimit(size, bytes.size());
    m_fitting = ImageElement::Fitting::Reduced;
    m_page = page;
    m_thumbnail = thumbnail;
    m_pageSize = made;
    *outcome = finish(path, bytes, Outcome::ActualSaveFailed);
    return true;
}

// The page of that size reduced from the rendered page's rows and its file's bytes. With the
// thumbnail wanted, a page larger than its thumbnail in a format written from rows is made as
// its rows come, into its file's bytes and its thumbnail, and is never whole in memory (its
// picture stays null); else the page is made whole and its thumbnail later, from it.
bool ImagePreparation::reduceRows(const QSize& size, const QByteArray& format, QImage* page,
    QImage* thumbnail, QByteArray* bytes) const
{
    *page = QImage();
    *thumbnail = QImage();
    const QSize thumbnailSize = ImageUtils::thumbnailSize(size);
    if (m_thumbnailWanted && thumbnailSize != size && ImageUtils::encodesRows(format)) {
        // Made anew each time the rows are asked for from the top.
        std::optional<AreaReducer> reducer;
        // Stated as the picture made in memory states it (the page made whole is one).
        const QImage made(1, 1, QImage::Format_RGB32);
        *bytes = ImageUtils::encodeRows(size, made.dotsPerMeterX(), made.dotsPerMeterY(), format,
            [&](const ImageUtils::RowSink& sink) {
                reducer.reset();
                reducer.emplace(size, thumbnailSize, AreaReducer::Rows::Rgb32, m_buffers,
                    AreaReducer::Result::GreyWhereGrey);
                return reducer->isValid()
                    && PpmReader::readReducedRows(m_source, size, [&](const GreyLevels::Row& row) {
                           if (!sink(row))
                               return false;
                           reducer->addRow(row);
                           return true;
                       });
            });
        if (!bytes->isEmpty() && reducer)
            *thumbnail = reducer->result();
        return !bytes->isEmpty();
    }
    *page = PpmReader::readReduced(m_source, size, m_buffers);
    *bytes = page->isNull() ? QByteArray() : ImageUtils::encodeImage(*page, format);
    return !bytes->isEmpty();
}

bool ImagePreparation::settlesUnderLimit(const QSize& page, qint64 bytes) const
{
    const double growth = double(m_wholeSize.width()) * m_wholeSize.height()
        / (double(page.width()) * page.height());
    return ESTIMATE_MARGIN * growth * double(bytes) < double(m_limit);
}

// The page written once, its fitting settled by the estimate of the whole picture's file.
bool ImagePreparation::writeEstimated(
    const QString& path, const QByteArray& format, Outcome* outcome)
{
    const qint64 estimate = estimatedFileSize(m_image, format, m_buffers);
    if (estimate < 0
        || !ImageElement::samePage(m_wholeSize, qint64(estimate / SAMPLE_ERROR),
            qint64(estimate * SAMPLE_ERROR) + 1, m_limit)) {
        return false;
    }
    QImage out;
    const ImageElement::Fitting fitting
        = ImageElement::fitToGuideline(m_image, estimate, m_limit, out);
    // Kept whole, the page's file is the whole picture's: measuring it costs nothing more.
    if (fitting == ImageElement::Fitting::Unchanged)
        return false;
    const QByteArray bytes = ImageUtils::encodeImage(out, format);
    if (bytes.isEmpty())
        return false;
    m_fitting = fitting;
    m_page = out;
    *outcome = finish(path, bytes, Outcome::ActualSaveFailed);
    return true;
}

// The page at its size, settled by the estimate of the whole picture's file.
bool ImagePreparation::writeDirectly(
    const QString& path, const QByteArray& format, Outcome* outcome)
{
    const QSize size = longSideFitted(m_wholeSize);
    const QImage page = m_image.size() == size
        ? m_image
        : m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QByteArray bytes = ImageUtils::encodeImage(page, format);
    if (bytes.isEmpty() || !settlesUnderLimit(size, bytes.size()))
        return false;
    m_settledAtPageSize = true;
    m_fitting = ImageElement::Fitting::Reduced;
    m_page = page;
    *outcome = finish(path, bytes, Outcome::ActualSaveFailed);
    return true;
}

// The guideline as it reads: the whole picture's file measured, then fitted once.
ImagePreparation::Outcome ImagePreparation::writeMeasured(
    const QString& path, const QByteArray& format)
{
    const QByteArray whole = ImageUtils::encodeImage(m_image, format);
    if (whole.isEmpty())
        return Outcome::ActualSaveFailed;
    QImage out;
    m_fitting = ImageElement::fitToGuideline(m_image, whole.size(), m_limit, out);
    if (m_fitting == ImageElement::Fitting::Unchanged) {
        m_page = m_image;
        return finish(path, whole, Outcome::ActualSaveFailed);
    }
    const QByteArray bytes = ImageUtils::encodeImage(out, format);
    if (bytes.isEmpty())
        return Outcome::ScaledSaveFailed;
    m_page = out;
    return finish(path, bytes, Outcome::ActualSaveFailed);
}

ImagePreparation::Outcome ImagePreparation::finish(
    const QString& path, const QByteArray& bytes, Outcome failure)
{
    if (!writeWhole(path, bytes)) {
        m_page = QImage();
        return failure;
    }
    m_fileSize = bytes.size();
    return Outcome::Written;
}

} // namespace Velbin
