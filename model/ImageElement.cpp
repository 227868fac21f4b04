#include "model/ImageElement.h"

#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/ScaleImageThread.h"

#include <QFileInfo>
#include <QImage>

WQ_DECLARE_LOGGER("FixedLayoutBook.Layout")

namespace Velbin {

namespace {

// The size guideline of the device family for page images.
const qint64 KIDS_OR_HD_LIMIT = 4194304;
const qint64 DEFAULT_LIMIT = 819200;
const double REDUCTION_MARGIN = 1.3;
const int NARROW_BOX_WIDTH = 1199;
const QSize REDUCED_BOX(1200, 1920);
const int LONGEST_SIDE = 1920;
const int MINIMUM_WIDTH = 400;
const int THUMBNAIL_SIDE = 1000;

QImage fitted(const QImage& image, const QSize& box)
{
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize divided(int width, int height, double ratio)
{
    return QSize(qRound(width / ratio), qRound(height / ratio));
}

} // namespace

ImageElement::ImageElement(FixedLayoutBook* book, QObject* parent)
    : Element(parent)
    , m_book(book)
    , m_scalingState(SCALE_NOT_STARTED)
    , m_imageFileSize(0)
    , m_imageSize(-1, -1)
    , m_displayImageSize(-1, -1)
{ }

ImageElement::~ImageElement()
{
    ScaleImageThread::forgetElement(this);
}

bool ImageElement::isScaleNotStarted() const
{
    return scalingState() == SCALE_NOT_STARTED;
}

bool ImageElement::isScaling() const
{
    return scalingState() == SCALING;
}

bool ImageElement::isScaled() const
{
    const int state = scalingState();
    return state == SCALED || state == SCALE_FAILED;
}

int ImageElement::scalingState() const
{
    return m_scalingState.loadAcquire();
}

void ImageElement::setScalingState(int state)
{
    m_scalingState.storeRelease(state);
}

qint64 ImageElement::getMaxImageAllowableSize(BookType type, bool hdImages)
{
    return type == KIDS_BOOK || hdImages ? KIDS_OR_HD_LIMIT : DEFAULT_LIMIT;
}

void ImageElement::scaleSourceImage(
    const QImage& source, qint64 fileSize, QImage& out, qint64 limit)
{
    int width = source.width();
    int height = source.height();
    if (fileSize >= limit) {
        const QSize reduced
            = divided(width, height, double(fileSize) / (double(limit) * REDUCTION_MARGIN));
        if (reduced.width() <= NARROW_BOX_WIDTH) {
            out = fitted(source, REDUCED_BOX);
            return;
        }
        width = reduced.width();
        height = reduced.height();
    }
    if (width > LONGEST_SIDE || height > LONGEST_SIDE) {
        const QSize clamped
            = divided(width, height, (height >= width ? height : width) / double(LONGEST_SIDE));
        width = clamped.width();
        height = clamped.height();
    }
    out = fitted(source, QSize(width, height));
}

ImageElement::Fitting ImageElement::fitToGuideline(
    const QImage& image, qint64 fileSize, qint64 limit, QImage& out)
{
    const int width = image.width();
    const bool sidesAllowed = ImageUtils::isImageResolutionAllowed(width, image.height());
    if (fileSize <= limit && width >= MINIMUM_WIDTH && sidesAllowed) {
        out = image;
        return Fitting::Unchanged;
    }
    if (fileSize < limit && width < MINIMUM_WIDTH && sidesAllowed) {
        out = fitted(image, QSize(MINIMUM_WIDTH, MINIMUM_WIDTH));
        return Fitting::MinimumWidth;
    }
    scaleSourceImage(image, fileSize, out, limit);
    return Fitting::Reduced;
}

bool ImageElement::createImageThumbVersion(const QImage& image, const QString& path)
{
    const QString thumbPath = QFileUtils::getThumbFileName(path);
    // Written beside its image and nowhere else, whatever a link of that name points to.
    if (!PathUtils::isInsideFolder(QFileInfo(path).absolutePath(), thumbPath)
        || !image.save(thumbPath)) {
        logger().error(QStringLiteral("Failed to save scaled thumb image"));
        return false;
    }
    const int width = image.width();
    const int height = image.height();
    if (width > THUMBNAIL_SIDE || height > THUMBNAIL_SIDE) {
        const double ratio = (width > height ? width : height) / double(THUMBNAIL_SIDE);
        fitted(image, divided(width, height, ratio)).save(thumbPath);
    }
    return true;
}

bool ImageElement::fitToSizeAndSave(const QImage& image, qint64 limit, QImage& out)
{
    if (image.isNull()) {
        logger().error(QStringLiteral("Image is corrupted"));
        emit emitConsoleMessage(tr("Image cannot be read %1").arg(m_imagePath));
        return false;
    }
    if (!image.save(m_imagePath)) {
        logger().error(QStringLiteral("Failed to save actual image"));
        emit emitConsoleMessage(tr("Failed to save actual image %1").arg(m_imagePath));
        return false;
    }
    const qint64 savedSize = QFileInfo(m_imagePath).size();
    switch (fitToGuideline(image, savedSize, limit, out)) {
    case Fitting::Unchanged:
        logger().info(
            QStringLiteral("Scaling not done for %1, since the image meets the guidelines.")
                .arg(m_imagePath));
        return true;
    case Fitting::MinimumWidth:
        logger().info(
            QStringLiteral("Minimum width not satisfied. Scaling the image %1").arg(m_imagePath));
        break;
    case Fitting::Reduced:
        break;
    }
    // Fitted once: the reduced file is not measured again.
    if (!out.save(m_imagePath)) {
        logger().error(QStringLiteral("Failed to save scaled image"));
        emit emitConsoleMessage(tr("Failed to save scaled image %1").arg(m_imagePath));
        return false;
    }
    return true;
}

void ImageElement::scaleImage(const QString& inputImage, const QRect& clipRect)
{
    setScalingState(SCALING);
    logger().info(QStringLiteral("Loading the image"));
    QImage image = ImageUtils::getContentSpecificQImage(inputImage);
    if (image.isNull()) {
        logger().error(QStringLiteral("Image failed to load for pane detection"));
        emit emitConsoleMessage(tr("Failed loading %1").arg(inputImage));
        setScalingState(SCALE_FAILED);
        return;
    }
    if (m_book) {
        m_book->setSaveEnabled(false);
        m_book->setBuildEnabled(false);
    }
    if (!clipRect.isNull()) {
        logger().info(QStringLiteral("Clipping the image"));
        image = image.copy(clipRect);
    }
    const ImageGuideline guideline = currentGuideline();
    QImage out;
    if (!fitToSizeAndSave(
            image, getMaxImageAllowableSize(guideline.bookType, guideline.hdImages), out)) {
        failPreparation();
        return;
    }
    if (out.isNull()) {
        logger().error(QStringLiteral("Image scaling failed!"));
        emit emitConsoleMessage(tr("Image scaling failed"));
        failPreparation();
        return;
    }
    if (!createImageThumbVersion(out, m_imagePath))
        emit emitConsoleMessage(tr("Failed to save scaled thumb image of %1").arg(m_imagePath));
    m_imageSize = out.size();
    m_imageFileSize = QFileInfo(m_imagePath).size();
    m_displayImageSize = Page::calculateDisplayImageSize(
        m_imageSize, guideline.displayBox.width(), guideline.displayBox.height());
    if (m_book) {
        m_book->setSaveEnabled(true);
        m_book->setBuildEnabled(true);
    }
    setScalingState(SCALED);
}

void ImageElement::failPreparation()
{
    if (m_book) {
        m_book->setSaveEnabled(true);
        m_book->setBuildEnabled(true);
    }
    setScalingState(SCALE_FAILED);
}

ImageGuideline ImageElement::currentGuideline() const
{
    return m_book ? m_book->getImageGuideline() : ImageGuideline::of(BookMetadata());
}

} // namespace Velbin
