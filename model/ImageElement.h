#ifndef STORIOLA_MODEL_IMAGEELEMENT_H
#define STORIOLA_MODEL_IMAGEELEMENT_H

#include "foundation/BookEnums.h"
#include "model/Element.h"
#include "model/ImageGuideline.h"
#include "model/PreparedPictures.h"
#include "model/ScalingTask.h"

#include <QImage>
#include <QMutex>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWaitCondition>

namespace Velbin {

class FixedLayoutBook;
class ImagePreparation;

// The image of one page side: where its prepared file lies, its sizes, and how far its
// preparation has come. The preparation worker publishes its results together with the final
// state as one value and then emits preparationFinished(), which reaches the element's thread
// queued; every reader takes a consistent snapshot.
class ImageElement : public Element
{
    Q_OBJECT

public:
    enum ScalingState { SCALE_NOT_STARTED = 0, SCALING = 1, SCALED = 2, SCALE_FAILED = 3 };

    // How an image is brought under the size guideline.
    enum class Fitting { Unchanged, MinimumWidth, Reduced };
    // What the worker does for a queued element: prepare the source into the element's image
    // (and its thumbnails), or only make the thumbnails of an image used as it is.
    enum class Job { Prepare, Thumbnail };

    // The state of the element and the results that go with it, read and written as one.
    struct Snapshot
    {
        int scalingState = SCALE_NOT_STARTED;
        QString imagePath;
        QSize imageSize = QSize(-1, -1);
        qint64 imageFileSize = 0;
        QSize displayImageSize = QSize(-1, -1);
        // The page thumbnail (fitted into 200 x 200) the worker made from the image it
        // decoded, until the page takes it.
        QImage pageThumbnail;
        // The last job failed because its source could not be decoded.
        bool sourceUnreadable = false;
    };

    // The side of the box a page thumbnail is fitted into.
    static constexpr int PAGE_THUMBNAIL_SIDE = 200;

    explicit ImageElement(FixedLayoutBook* book, QObject* parent = nullptr);
    // Leaves the preparation queue first, waiting if the worker is preparing it.
    ~ImageElement() override;

    FixedLayoutBook* book() const;

    Snapshot snapshot() const;
    bool isScaleNotStarted() const;
    bool isScaling() const;
    // The work is over, successfully or not.
    bool isScaled() const;
    int scalingState() const;
    // A final state tells the waiters, as the worker's publication does.
    void setScalingState(int state);
    QString imagePath() const;
    void setImagePath(const QString& path);
    QSize imageSize() const;
    void setImageSize(const QSize& size);
    qint64 imageFileSize() const;
    void setImageFileSize(qint64 size);
    QSize displayImageSize() const;
    void setDisplayImageSize(const QSize& size);
    // Empties the side's results; the state stays.
    void clearImage();

    // The latest request and the source it names.
    ScalingTask scalingTask() const;
    void setScalingTask(const ScalingTask& task);
    QString inputImage() const;
    QRect clipRect() const;
    // Takes a new source and makes the element wait for its preparation (state 0).
    void resetForPreparation(const QString& inputImage, const QRect& clipRect);
    // Makes the element wait (state 0) for the thumbnails of its image, read from the source
    // (the file its image was copied from).
    void resetForThumbnail(const QString& inputImage);
    Job job() const;
    // The page thumbnail the worker made, handed over once; null when there is none.
    QImage takePageThumbnail();
    bool isSourceUnreadable() const;

    // Waits until the preparation that is under way or queued is over, or the time is up;
    // true when the state then tells that the work is over. The caller sleeps on a wait
    // condition, whatever its thread, and turns no event loop: the worker publishes the final
    // state under the element's mutex and needs nothing of the caller's thread to do so.
    bool blockUntilScaled(int timeoutMs) const;
    // The same wait (the name the layouts and the views use).
    bool waitUntilScaled(int timeoutMs) const;

    static qint64 getMaxImageAllowableSize(BookType type, bool hdImages);
    // The reduction of an image whose saved file has the given size.
    static void scaleSourceImage(const QImage& source, qint64 fileSize, QImage& out, qint64 limit);
    // The whole fitting decision for an image whose first saved file has the given size; out
    // is the image to keep.
    static Fitting fitToGuideline(const QImage& image, qint64 fileSize, qint64 limit, QImage& out);
    // The same decision for a picture of that size, without its pixels; and, when it is
    // Reduced, the size the picture is reduced to.
    static Fitting fittingFor(const QSize& size, qint64 fileSize, qint64 limit);
    static QSize reducedSize(const QSize& size, qint64 fileSize, qint64 limit);
    // Whether every size of the first saved file from low to high gives a picture of that
    // size the same fitting and the same page, so that any of them stands for the file's
    // exact size.
    static bool samePage(const QSize& size, qint64 low, qint64 high, qint64 limit);
    // Writes the thumbnail beside the image saved at path.
    static bool createImageThumbVersion(const QImage& image, const QString& path);
    // The page thumbnail made from the thumbnail file's image.
    static QImage pageThumbnailOf(const QImage& thumbnail);

    // Saves at the element's image path.
    bool fitToSizeAndSave(const QImage& image, qint64 limit, QImage& out);
    // The preparation job, run by the worker.
    void scaleImage(const QString& inputImage, const QRect& clipRect);
    // The thumbnail job, run by the worker: one decode of the source, reduced while it is
    // read to the size of the thumbnail file.
    void makeThumbnails(const QString& inputImage);
    // The queued job, whichever it is.
    void runJob();

signals:
    // A final state (done or failed) has been published.
    void preparationFinished();

private:
    bool fitToSizeAndSave(const QImage& image, const QString& path, qint64 limit, QImage& out);
    // Writes the prepared picture at path and tells what went wrong; out is the page picture.
    bool writePrepared(ImagePreparation& preparation, const QString& path, QImage& out);
    // Takes over a picture the import prepared ahead and publishes it; false when its file
    // could not be moved.
    bool adoptPrepared(const PreparedPictures::Picture& prepared, const ImageGuideline& guideline,
        Snapshot& results);
    void failPreparation(bool countersTaken, bool sourceUnreadable = false);
    // The thumbnail file beside the image and the page thumbnail, from one image.
    void writeThumbnails(const QImage& image, Snapshot& results);
    // Writes the final value and tells the waiters.
    void publish(const Snapshot& results);
    ImageGuideline currentGuideline() const;

    FixedLayoutBook* const m_book;
    mutable QMutex m_mutex;
    mutable QWaitCondition m_finished;
    Snapshot m_results;
    ScalingTask m_scalingTask;
    QString m_inputImage;
    QRect m_clipRect;
    Job m_job = Job::Prepare;
};

} // namespace Velbin

#endif
