#include "model/ImagePreparation.h"

#include "foundation/ImageBuffers.h"
#include "foundation/ImageUtils.h"

#include <QFile>
#include <QFileInfo>

namespace Velbin {

namespace {

const int LONGEST_SIDE = 1920;
// A page file that, grown to the whole picture, stays under the limit divided by this margin
// settles that the whole picture's file would be under the limit: the growth in proportion to
// the pixels errs by far less (a picture reduced loses some of its fine grain and compresses
// a little better per pixel, a drawing's edges a little worse).
const double ESTIMATE_MARGIN = 2.0;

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
    m_source.clear();
    m_clip = QRect();
    m_image = image;
    m_wholeSize = image.size();
}

ImagePreparation::Outcome ImagePreparation::write(const QString& path)
{
    m_page = QImage();
    m_fileSize = 0;
    if (m_image.isNull())
        return Outcome::NoImage;
    const QByteArray format = ImageUtils::formatOfPath(path);
    Outcome outcome = Outcome::Written;
    if (m_clip.isNull() && longSideFitted(m_wholeSize) != m_wholeSize
        && writeDirectly(path, format, &outcome)) {
        return outcome;
    }
    return writeMeasured(path, format);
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
    if (bytes.isEmpty())
        return false;
    const double growth = double(m_wholeSize.width()) * m_wholeSize.height()
        / (double(size.width()) * size.height());
    if (ESTIMATE_MARGIN * growth * double(bytes.size()) >= double(m_limit))
        return false;
    m_fitting = ImageElement::Fitting::Reduced;
    m_page = page;
    *outcome = finish(path, bytes, Outcome::ActualSaveFailed);
    return true;
}

// The guideline as it reads: the whole picture's file measured, then fitted once.
ImagePreparation::Outcome ImagePreparation::writeMeasured(
    const QString& path, const QByteArray& format)
{
    if (m_image.size() != m_wholeSize) {
        m_image = ImageUtils::getReducibleQImage(m_source, QSize(), m_buffers);
        m_wholeSize = m_image.size();
        if (m_image.isNull())
            return Outcome::NoImage;
    }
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
