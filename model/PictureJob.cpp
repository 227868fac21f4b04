#include "model/PictureJob.h"

#include "foundation/ImageBuffers.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "foundation/UnsavedFiles.h"
#include "model/BookMetadata.h"
#include "model/FixedLayoutBook.h"
#include "model/ImagePreparation.h"
#include "model/Page.h"
#include "model/ThumbnailFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

WQ_DECLARE_LOGGER("FixedLayoutBook.Layout")

namespace Velbin {

#ifdef STORIOLA_WITH_TESTS
namespace {
QMutex s_observerMutex;
PictureJob::StagedObserver s_stagedObserver;
} // namespace

PictureJob::StagedObserver PictureJob::setThumbnailStagedObserver(StagedObserver observer)
{
    QMutexLocker locker(&s_observerMutex);
    StagedObserver previous = std::move(s_stagedObserver);
    s_stagedObserver = std::move(observer);
    return previous;
}

// Outside the lock: the observer may hold the worker here until the test lets it go.
void PictureJob::tellThumbnailStaged(const QString& imagePath)
{
    StagedObserver observer;
    {
        QMutexLocker locker(&s_observerMutex);
        observer = s_stagedObserver;
    }
    if (observer)
        observer(imagePath);
}
#endif

PictureJob::PictureJob(
    ImageElement* element, ImageElement::Job kind, const QString& input, const QRect& clipRect)
    : m_kind(kind)
    , m_input(input)
    , m_clipRect(clipRect)
    , m_element(element)
    , m_book(element ? element->book() : nullptr)
    // Taken here, on the thread that asks and that the book belongs to: the worker reads
    // nothing of the book that this thread may change meanwhile.
    , m_guideline(m_book ? m_book->getImageGuideline() : ImageGuideline::of(BookMetadata()))
{ }

bool PictureJob::isFor(const ImageElement* element) const
{
    QMutexLocker link(&m_link);
    return m_element && m_element == element;
}

bool PictureJob::isForBook(const FixedLayoutBook* book) const
{
    QMutexLocker link(&m_link);
    return m_book && m_book == book;
}

bool PictureJob::isLive() const
{
    QMutexLocker link(&m_link);
    return m_element && !m_finished;
}

void PictureJob::forgetElement()
{
    QMutexLocker link(&m_link);
    m_element = nullptr;
}

void PictureJob::forgetBook()
{
    QMutexLocker link(&m_link);
    m_element = nullptr;
    m_book = nullptr;
}

bool PictureJob::abandoned() const
{
    QMutexLocker link(&m_link);
    return !m_element;
}

void PictureJob::run()
{
    if (!begin())
        return;
    if (m_kind == ImageElement::Job::Thumbnail)
        makeThumbnails();
    else
        prepare();
}

// What the work writes is the element's when it begins; the limits it keeps are its book's
// when it was asked for.
bool PictureJob::begin()
{
    QMutexLocker link(&m_link);
    if (!m_element || !m_element->isScaleNotStarted())
        return false;
    m_results = m_element->snapshot();
    m_imagePath = m_results.imagePath;
    m_element->setScalingState(ImageElement::SCALING);
    return true;
}

// Whether the source may be decoded: its header is within the pixel limit and its data
// whole. False, logged and told, otherwise; unreadable tells whether it could not be read.
bool PictureJob::decodable(const QString& source, bool* unreadable)
{
    *unreadable = false;
    // A pipe or a device can be read only once: by the decoder.
    const QSize size = QFileInfo(source).isFile() ? ImageUtils::getImageDimension(source) : QSize();
    if (size.isValid() && !ImageUtils::isWithinPixelLimit(size)) {
        logger().error(QStringLiteral("Image %1 of %2 x %3 pixels is beyond the pixel limit")
                           .arg(source)
                           .arg(size.width())
                           .arg(size.height()));
        tellRefusal(source,
            ImageElement::tr("%1 has more than %n million pixels and is not taken as a page image",
                nullptr, ImageUtils::MAX_PAGE_PIXELS / 1000000)
                .arg(source.toHtmlEscaped()));
        return false;
    }
    if (!ImageUtils::isImageDataComplete(source)) {
        logger().error(QStringLiteral("Image %1 is cut short or damaged").arg(source));
        *unreadable = true;
    }
    return !*unreadable;
}

void PictureJob::prepare()
{
    logger().info(QStringLiteral("Loading the image"));
    // A picture of the book that only the next save writes is read, and written, where it
    // waits.
    QString source = UnsavedFiles::readable(m_input);
    bool unreadable = false;
    if (!decodable(source, &unreadable) && !unreadable) {
        fail();
        return;
    }
    const QString target = UnsavedFiles::readable(m_imagePath);
    const qint64 limit
        = ImageElement::getMaxImageAllowableSize(m_guideline.bookType, m_guideline.hdImages);
    PreparedPictures::Picture prepared;
    if (m_clipRect.isNull() && PreparedPictures::take(m_input, &prepared)) {
        if (prepared.limit == limit && adoptPrepared(prepared))
            return;
        // Fitted to another limit: the prepared picture is the source now.
        logger().info(QStringLiteral("Preparing %1 again for its book").arg(prepared.path));
        source = prepared.path;
        unreadable = false;
    }
    // A forgotten element gets nothing: its picture is neither decoded nor written.
    if (abandoned())
        return;
    ImagePreparation preparation(limit);
    if (unreadable || !preparation.load(source, m_clipRect)) {
        logger().error(QStringLiteral("Image failed to load for pane detection"));
        tell(ImageElement::tr("Failed loading %1").arg(m_input.toHtmlEscaped()));
        fail(true);
        return;
    }
    if (abandoned())
        return;
    takeCounters();
    if (!m_clipRect.isNull())
        logger().info(QStringLiteral("Clipping the image"));
    QImage out;
    if (!writePrepared(preparation, target, out, &m_messages)) {
        fail();
        return;
    }
    if (out.isNull()) {
        logger().error(QStringLiteral("Image scaling failed!"));
        tell(ImageElement::tr("Image scaling failed"));
        fail();
        return;
    }
    writeThumbnails(out);
    m_results.imageSize = out.size();
    m_results.imageFileSize = preparation.fileSize();
    m_results.displayImageSize = Page::calculateDisplayImageSize(
        m_results.imageSize, m_guideline.displayBox.width(), m_guideline.displayBox.height());
    m_results.scalingState = ImageElement::SCALED;
    releaseCounters();
    finish();
}

// The picture the import prepared is moved to the element's path, with its thumbnail.
bool PictureJob::adoptPrepared(const PreparedPictures::Picture& prepared)
{
    logger().info(QStringLiteral("Taking the picture prepared for %1").arg(m_imagePath));
    const auto move = [](const QString& from, const QString& to) {
        QFile::remove(to);
        if (QFile::rename(from, to))
            return true;
        // Across file systems: copied, then the prepared file goes.
        const bool copied = QFile::copy(from, to);
        QFile::remove(from);
        return copied;
    };
    const QString target = UnsavedFiles::readable(m_imagePath);
    if (!move(prepared.path, target)) {
        logger().warn(QStringLiteral("The prepared picture %1 could not be moved to %2")
                          .arg(prepared.path, m_imagePath));
        return false;
    }
    if (!move(prepared.thumbnailPath, QFileUtils::getThumbFileName(target)))
        tell(ImageElement::tr("Failed to save scaled thumb image of %1")
                 .arg(m_imagePath.toHtmlEscaped()));
    m_results.pageThumbnail = prepared.pageThumbnail;
    m_results.imageSize = prepared.size;
    m_results.imageFileSize = prepared.fileSize;
    m_results.displayImageSize = Page::calculateDisplayImageSize(
        m_results.imageSize, m_guideline.displayBox.width(), m_guideline.displayBox.height());
    m_results.scalingState = ImageElement::SCALED;
    finish();
    return true;
}

bool PictureJob::writePrepared(
    ImagePreparation& preparation, const QString& path, QImage& out, QStringList* messages)
{
    switch (preparation.write(path)) {
    case ImagePreparation::Outcome::NoImage:
        logger().error(QStringLiteral("Image is corrupted"));
        *messages << ImageElement::tr("Image cannot be read %1").arg(path.toHtmlEscaped());
        return false;
    case ImagePreparation::Outcome::ActualSaveFailed:
        logger().error(QStringLiteral("Failed to save actual image"));
        *messages << ImageElement::tr("Failed to save actual image %1").arg(path.toHtmlEscaped());
        return false;
    case ImagePreparation::Outcome::ScaledSaveFailed:
        logger().error(QStringLiteral("Failed to save scaled image"));
        *messages << ImageElement::tr("Failed to save scaled image %1").arg(path.toHtmlEscaped());
        return false;
    case ImagePreparation::Outcome::Written:
        break;
    }
    switch (preparation.fitting()) {
    case ImageElement::Fitting::Unchanged:
        logger().info(
            QStringLiteral("Scaling not done for %1, since the image meets the guidelines.")
                .arg(path));
        break;
    case ImageElement::Fitting::MinimumWidth:
        logger().info(
            QStringLiteral("Minimum width not satisfied. Scaling the image %1").arg(path));
        break;
    case ImageElement::Fitting::Reduced:
        break;
    }
    out = preparation.page();
    return true;
}

void PictureJob::makeThumbnails()
{
    logger().info(QStringLiteral("Making the thumbnails of %1").arg(m_input));
    const QString source = UnsavedFiles::readable(m_input);
    bool unreadable = false;
    if (!decodable(source, &unreadable) && !unreadable) {
        fail();
        return;
    }
    if (abandoned())
        return;
    // Nothing larger than the thumbnail file is needed: the reduction happens in the decoder.
    const QImage image = unreadable ? QImage()
                                    : ImageUtils::getContentSpecificScaledQImage(
                                        source, qint64(ImageUtils::THUMBNAIL_FILE_SIDE));
    if (image.isNull()) {
        logger().error(QStringLiteral("Image failed to load for its thumbnails"));
        tell(ImageElement::tr("Failed loading %1").arg(m_input.toHtmlEscaped()));
        fail(true);
        return;
    }
    if (abandoned())
        return;
    takeCounters();
    writeThumbnails(image);
    m_results.scalingState = ImageElement::SCALED;
    releaseCounters();
    finish();
}

// The file is written whole beside its place, and put there under the link: an element
// forgotten meanwhile (its page deleted, its book closed, another picture asked for) gets no
// thumbnail file, and whoever forgets it waits at most while the written file is put in place,
// never for the encoding or the writing.
void PictureJob::writeThumbnails(const QImage& image)
{
    // In the worker's memory for pictures: a thumbnail file's picture is 3 MB.
    const QImage thumbnail = ImageUtils::thumbnailImage(image, &ImageBuffers::shared());
    m_results.pageThumbnail = ImageElement::pageThumbnailOf(thumbnail);
    ThumbnailFile file(m_imagePath);
    const bool staged = file.stage(thumbnail);
#ifdef STORIOLA_WITH_TESTS
    tellThumbnailStaged(m_imagePath);
#endif
    QMutexLocker link(&m_link);
    if (!m_element) {
        logger().info(
            QStringLiteral("The thumbnail of %1 is dropped: its side is gone").arg(m_imagePath));
        return;
    }
    if (!staged || !file.place())
        tell(ImageElement::tr("Failed to save scaled thumb image of %1")
                 .arg(m_imagePath.toHtmlEscaped()));
}

void PictureJob::takeCounters()
{
    QMutexLocker link(&m_link);
    if (!m_book)
        return;
    m_book->setSaveEnabled(false);
    m_book->setBuildEnabled(false);
    m_countersTaken = true;
}

void PictureJob::releaseCounters()
{
    QMutexLocker link(&m_link);
    if (m_countersTaken && m_book) {
        m_book->setSaveEnabled(true);
        m_book->setBuildEnabled(true);
    }
    m_countersTaken = false;
}

void PictureJob::fail(bool sourceUnreadable)
{
    // The name a converted copy took before it could be made is given back: no empty picture
    // stays in the book under it.
    const QString target = UnsavedFiles::readable(m_imagePath);
    const QFileInfo written(target);
    if (m_kind == ImageElement::Job::Prepare && written.isFile() && written.size() == 0) {
        logger().info(QStringLiteral("%1 was not made; its name is given back").arg(m_imagePath));
        QFile::remove(target);
    }
    releaseCounters();
    m_results.scalingState = ImageElement::SCALE_FAILED;
    m_results.sourceUnreadable = sourceUnreadable;
    finish();
}

// The element hears its end under the link, so that it cannot go meanwhile: what is connected
// to its signals directly runs there, on the worker, and must not call the worker.
void PictureJob::finish()
{
    QMutexLocker link(&m_link);
    m_finished = true;
    if (m_element)
        m_element->publish(m_results, m_messages);
}

void PictureJob::tell(const QString& message)
{
    m_messages << message;
}

void PictureJob::tellRefusal(const QString& path, const QString& message)
{
    QMutexLocker link(&m_link);
    if (!m_element || !m_book)
        return;
    // On the book's own thread, and not at all once the book has gone.
    FixedLayoutBook* book = m_book;
    QMetaObject::invokeMethod(
        book, [book, path, message] { book->tellPictureRefused(path, message); },
        Qt::QueuedConnection);
}

} // namespace Velbin
