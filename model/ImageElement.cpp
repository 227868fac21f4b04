/*
 * Holds the image state of one page side behind a mutex and decides how a picture is brought under
 * a file-size limit. The getters and setters each lock the mutex and read or write one field of a
 * single Snapshot value. A job first resets the element to not-started, then runs, and publish()
 * replaces the whole Snapshot at once, wakes threads sleeping in blockUntilScaled() and emits
 * preparationFinished(). The static functions decide, from a picture's size and its saved file
 * size, whether it is kept, fitted into a 400-pixel box or reduced. samePage() tells whether a
 * range of file sizes all give the same page, so that an estimated size can stand for a measured
 * one.
 */
#include "model/ImageElement.h"

#include "foundation/AreaReducer.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/UnsavedFiles.h"
#include "model/ImagePreparation.h"
#include "model/PictureJob.h"
#include "model/ScaleImageThread.h"

#include <QElapsedTimer>
#include <QImage>
#include <QMutexLocker>

WQ_DECLARE_LOGGER("FixedLayoutBook.Layout")

namespace Velbin {

namespace {

// The size guideline of the device family for page images.
const qint64 KIDS_OR_HD_LIMIT = 4194304;
const qint64 DEFAULT_LIMIT = 819200;
// A file of size F at or over the limit L has both sides divided by F / (1.3 x L) before the
// longest-side clamp.
const double REDUCTION_MARGIN = 1.3;
// When that division leaves the width at this or less, the fixed REDUCED_BOX is used instead of
// the divided size.
const int NARROW_BOX_WIDTH = 1199;
const QSize REDUCED_BOX(1200, 1920);
const int LONGEST_SIDE = 1920;
// A picture narrower than this, whose file is under the limit, is fitted into a square box of this
// side.
const int MINIMUM_WIDTH = 400;
// The most widths a reduced side is looked at for, between two sizes of a picture's file.
const qint64 MOST_STEPS = 50000;

QImage fitted(const QImage& image, const QSize& box)
{
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize divided(int width, int height, double ratio)
{
    // Each side is divided and rounded to the nearest pixel: 4000 x 3000 divided by 1.878 gives
    // 2130 x 1597.
    return QSize(qRound(width / ratio), qRound(height / ratio));
}

} // namespace

ImageElement::ImageElement(FixedLayoutBook* book, QObject* parent)
    : Element(parent)
    , m_book(book)
{ }

ImageElement::~ImageElement()
{
    ScaleImageThread::forgetElement(this);
}

FixedLayoutBook* ImageElement::book() const
{
    return m_book;
}

ImageElement::Snapshot ImageElement::snapshot() const
{
    QMutexLocker locker(&m_mutex);
    // The whole value is copied under the lock, so its fields always come from the same
    // publication.
    return m_results;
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
    QMutexLocker locker(&m_mutex);
    return m_results.scalingState;
}

void ImageElement::setScalingState(int state)
{
    {
        QMutexLocker locker(&m_mutex);
        m_results.scalingState = state;
        // Waking while holding the mutex means a waiter that has checked the state but not yet
        // slept cannot miss the change. Waiters woken by a non-final state check it again and
        // sleep on.
        m_finished.wakeAll();
    }
    // A final state set by hand ends the waits as the worker's would.
    if (state == SCALED || state == SCALE_FAILED)
        emit preparationFinished();
}

QString ImageElement::imagePath() const
{
    QMutexLocker locker(&m_mutex);
    return m_results.imagePath;
}

void ImageElement::setImagePath(const QString& path)
{
    QMutexLocker locker(&m_mutex);
    // The page thumbnail belongs to the old image, so it is dropped only when the path really
    // changes.
    if (path != m_results.imagePath)
        m_results.pageThumbnail = QImage();
    m_results.imagePath = path;
}

QSize ImageElement::imageSize() const
{
    QMutexLocker locker(&m_mutex);
    return m_results.imageSize;
}

void ImageElement::setImageSize(const QSize& size)
{
    QMutexLocker locker(&m_mutex);
    m_results.imageSize = size;
}

qint64 ImageElement::imageFileSize() const
{
    QMutexLocker locker(&m_mutex);
    return m_results.imageFileSize;
}

void ImageElement::setImageFileSize(qint64 size)
{
    QMutexLocker locker(&m_mutex);
    m_results.imageFileSize = size;
}

QSize ImageElement::displayImageSize() const
{
    QMutexLocker locker(&m_mutex);
    return m_results.displayImageSize;
}

void ImageElement::setDisplayImageSize(const QSize& size)
{
    QMutexLocker locker(&m_mutex);
    m_results.displayImageSize = size;
}

void ImageElement::clearImage()
{
    QMutexLocker locker(&m_mutex);
    const int state = m_results.scalingState;
    // Results go back to their defaults, but the state is kept so that isScaled() and the waiters
    // see no change.
    m_results = Snapshot();
    m_results.scalingState = state;
}

ScalingTask ImageElement::scalingTask() const
{
    QMutexLocker locker(&m_mutex);
    return m_scalingTask;
}

void ImageElement::setScalingTask(const ScalingTask& task)
{
    QMutexLocker locker(&m_mutex);
    m_scalingTask = task;
}

QString ImageElement::inputImage() const
{
    QMutexLocker locker(&m_mutex);
    return m_inputImage;
}

QRect ImageElement::clipRect() const
{
    QMutexLocker locker(&m_mutex);
    return m_clipRect;
}

void ImageElement::resetForPreparation(const QString& inputImage, const QRect& clipRect)
{
    QMutexLocker locker(&m_mutex);
    m_inputImage = inputImage;
    m_clipRect = clipRect;
    m_job = Job::Prepare;
    // Only the state, the thumbnail and the unreadable flag are reset; the path and sizes keep
    // their old values until publish() replaces them.
    m_results.scalingState = SCALE_NOT_STARTED;
    m_results.pageThumbnail = QImage();
    m_results.sourceUnreadable = false;
}

void ImageElement::resetForThumbnail(const QString& inputImage)
{
    QMutexLocker locker(&m_mutex);
    m_inputImage = inputImage;
    m_clipRect = QRect();
    m_job = Job::Thumbnail;
    m_results.scalingState = SCALE_NOT_STARTED;
    m_results.pageThumbnail = QImage();
    m_results.sourceUnreadable = false;
}

ImageElement::Job ImageElement::job() const
{
    QMutexLocker locker(&m_mutex);
    return m_job;
}

QImage ImageElement::pageThumbnail() const
{
    QMutexLocker locker(&m_mutex);
    return m_results.pageThumbnail;
}

bool ImageElement::isSourceUnreadable() const
{
    QMutexLocker locker(&m_mutex);
    return m_results.sourceUnreadable;
}

bool ImageElement::waitUntilScaled(int timeoutMs) const
{
    return blockUntilScaled(timeoutMs);
}

bool ImageElement::blockUntilScaled(int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    QMutexLocker locker(&m_mutex);
    while (m_results.scalingState != SCALED && m_results.scalingState != SCALE_FAILED) {
        // The remaining time is recomputed on each round: with 1000 ms and a wake-up at 300 ms by
        // a non-final state, the next wait is 700 ms. A timeout of zero or less returns the
        // current state without sleeping.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0 || !m_finished.wait(&m_mutex, static_cast<unsigned long>(left)))
            break;
    }
    return m_results.scalingState == SCALED || m_results.scalingState == SCALE_FAILED;
}

qint64 ImageElement::getMaxImageAllowableSize(BookType type, bool hdImages)
{
    // The condition is parsed as (KIDS_BOOK or hdImages), and either one alone selects the larger
    // limit.
    return type == KIDS_BOOK || hdImages ? KIDS_OR_HD_LIMIT : DEFAULT_LIMIT;
}

namespace {

// The box the picture is reduced into, kept in proportion.
QSize reductionBox(const QSize& size, qint64 fileSize, qint64 limit)
{
    // Example with limit 819200 and a 4000 x 3000 picture whose file is 2,000,000 bytes: the
    // divisor is 1.878, giving 2130 x 1597. The longer side is over 1920, so the clamp divides by
    // 1.109 and returns 1920 x 1440.
    int width = size.width();
    int height = size.height();
    if (fileSize >= limit) {
        const QSize reduced
            = divided(width, height, double(fileSize) / (double(limit) * REDUCTION_MARGIN));
        if (reduced.width() <= NARROW_BOX_WIDTH)
            return REDUCED_BOX;
        width = reduced.width();
        height = reduced.height();
    }
    if (width > LONGEST_SIDE || height > LONGEST_SIDE) {
        const QSize clamped
            = divided(width, height, (height >= width ? height : width) / double(LONGEST_SIDE));
        width = clamped.width();
        height = clamped.height();
    }
    return QSize(width, height);
}

} // namespace

void ImageElement::scaleSourceImage(
    const QImage& source, qint64 fileSize, QImage& out, qint64 limit)
{
    out = fitted(source, reductionBox(source.size(), fileSize, limit));
}

QSize ImageElement::reducedSize(const QSize& size, qint64 fileSize, qint64 limit)
{
    // As the toolkit's scaling into the box sizes its result.
    QSize reduced = size.scaled(reductionBox(size, fileSize, limit), Qt::KeepAspectRatio);
    // Each side is kept at 1 or more, so that a very thin picture still gives a usable size.
    return QSize(qMax(reduced.width(), 1), qMax(reduced.height(), 1));
}

ImageElement::Fitting ImageElement::fittingFor(const QSize& size, qint64 fileSize, qint64 limit)
{
    const bool sidesAllowed = ImageUtils::isImageResolutionAllowed(size.width(), size.height());
    // Kept only when the file is at or under the limit, the width is at least 400 and the
    // resolution is allowed. A file exactly at the limit that is narrower than 400 falls through
    // to Reduced.
    if (fileSize <= limit && size.width() >= MINIMUM_WIDTH && sidesAllowed)
        return Fitting::Unchanged;
    if (fileSize < limit && size.width() < MINIMUM_WIDTH && sidesAllowed)
        return Fitting::MinimumWidth;
    return Fitting::Reduced;
}

ImageElement::Fitting ImageElement::fitToGuideline(
    const QImage& image, qint64 fileSize, qint64 limit, QImage& out)
{
    const Fitting fitting = fittingFor(image.size(), fileSize, limit);
    switch (fitting) {
    case Fitting::Unchanged:
        out = image;
        break;
    case Fitting::MinimumWidth:
        // The picture is fitted into a 400 x 400 box with its proportions kept, so 200 x 100
        // becomes 400 x 200.
        out = fitted(image, QSize(MINIMUM_WIDTH, MINIMUM_WIDTH));
        break;
    case Fitting::Reduced:
        scaleSourceImage(image, fileSize, out, limit);
        break;
    }
    return fitting;
}

bool ImageElement::samePage(const QSize& size, qint64 low, qint64 high, qint64 limit)
{
    // An empty range has no size to stand for, so it is refused.
    if (low > high)
        return false;
    // The fitting changes only once as the file grows, to a reduction: the same at both ends,
    // it is the same in between. Kept or widened, the page does not depend on the file's size.
    const Fitting fitting = fittingFor(size, low, limit);
    if (fittingFor(size, high, limit) != fitting)
        return false;
    if (fitting != Fitting::Reduced)
        return true;
    // Reduced, the page's size steps as the file grows: where the limit itself is passed, and
    // where a reduced side (side x margin x limit / file size) passes a half and rounds to
    // another width. A few sizes on either side of each step's border within the range stand
    // for every size of the range.
    const QSize page = reducedSize(size, low, limit);
    const auto samePageAround = [&](qint64 border) {
        // The sizes border-1 to border+2 that fall inside the range are checked, which covers a
        // rounding flip on either side of the border.
        for (qint64 fileSize = border - 1; fileSize <= border + 2; ++fileSize) {
            if (fileSize >= low && fileSize <= high && reducedSize(size, fileSize, limit) != page)
                return false;
        }
        return true;
    };
    if (!samePageAround(high) || !samePageAround(limit))
        return false;
    const double scale = double(limit) * REDUCTION_MARGIN;
    // Below the limit, no division by file size happens and only the longest-side clamp applies,
    // so the page is constant there.
    const qint64 from = qMax(low, limit);
    if (from > high)
        return true;
    for (const int side : { size.width(), size.height() }) {
        // A reduced side is side x scale / file, which is widest at the smallest file and
        // narrowest at the largest; one width is added on each end as a margin.
        const qint64 widest = qRound64(side * scale / double(from)) + 1;
        const qint64 narrowest = qMax<qint64>(0, qRound64(side * scale / double(high)) - 1);
        // More steps than any page picture passes over: left to the measurement.
        if (widest - narrowest > MOST_STEPS)
            return false;
        for (qint64 rounded = narrowest; rounded <= widest; ++rounded) {
            // A side rounds to the next width where side x scale / file equals rounded + 0.5. For
            // example, with side 4000, scale 1,064,960 and width 2129.5, that border is near file
            // size 2,000,394.
            if (!samePageAround(qint64(side * scale / (double(rounded) + 0.5))))
                return false;
        }
    }
    return true;
}

bool ImageElement::createImageThumbVersion(const QImage& image, const QString& path)
{
    if (ImageUtils::writeThumbnail(image, path))
        return true;
    // Only failure is logged; the caller receives false.
    logger().error(QStringLiteral("Failed to save scaled thumb image"));
    return false;
}

bool ImageElement::fitToSizeAndSave(const QImage& image, qint64 limit, QImage& out)
{
    ImagePreparation preparation(limit);
    preparation.setImage(image);
    QStringList messages;
    // Messages gathered during the write are emitted as console messages only after it returns.
    const bool written = PictureJob::writePrepared(
        preparation, UnsavedFiles::readable(imagePath()), out, &messages);
    for (const QString& message : qAsConst(messages))
        emit emitConsoleMessage(message);
    return written;
}

void ImageElement::scaleImage(const QString& inputImage, const QRect& clipRect)
{
    // The element is reset before the job runs on this thread, so its state and job describe this
    // request while it works.
    resetForPreparation(inputImage, clipRect);
    PictureJob(this, Job::Prepare, inputImage, clipRect).run();
}

QImage ImageElement::pageThumbnailOf(const QImage& thumbnail)
{
    const QSize box(PAGE_THUMBNAIL_SIDE, PAGE_THUMBNAIL_SIDE);
    // An opaque thumbnail is reduced as the thumbnail file was (see ImageUtils::thumbnailImage);
    // one to be enlarged, or with transparency, by the toolkit.
    if (thumbnail.format() == QImage::Format_RGB32
        || thumbnail.format() == QImage::Format_Grayscale8) {
        // For example, a 400 x 300 thumbnail is reduced to 200 x 150; each side is kept at 1 or
        // more for the area reducer.
        const QSize size = thumbnail.size().scaled(box, Qt::KeepAspectRatio);
        const QImage reduced
            = AreaReducer::reduced(thumbnail, QSize(qMax(size.width(), 1), qMax(size.height(), 1)));
        if (!reduced.isNull())
            return reduced;
    }
    // This is also the fallback when the area reducer returns a null image.
    return thumbnail.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void ImageElement::publish(const Snapshot& results, const QStringList& messages)
{
    {
        QMutexLocker locker(&m_mutex);
        // The path is the side's own: it may have been given another meanwhile.
        const QString path = m_results.imagePath;
        m_results = results;
        m_results.imagePath = path;
        m_finished.wakeAll();
    }
    // The signals are emitted after the lock is released, so a directly connected receiver can
    // call the locking getters without blocking on this mutex.
    for (const QString& message : messages)
        emit emitConsoleMessage(message);
    emit preparationFinished();
}

} // namespace Velbin
