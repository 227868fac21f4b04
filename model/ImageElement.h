#ifndef STORIOLA_MODEL_IMAGEELEMENT_H
#define STORIOLA_MODEL_IMAGEELEMENT_H

#include "foundation/BookEnums.h"
#include "model/Element.h"
#include "model/ImageGuideline.h"
#include "model/ScalingTask.h"

#include <QImage>
#include <QMutex>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

namespace Velbin {

class FixedLayoutBook;

// The image of one page side: where its prepared file lies, its sizes, and how far its
// preparation has come. The preparation worker (a PictureJob of ScaleImageThread) publishes
// its results together with the final state as one value and then emits
// preparationFinished(), which reaches the element's thread queued; every reader takes a
// consistent snapshot.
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
        // decoded; it goes with the image, when the element names another.
        QImage pageThumbnail;
        // The last job failed because its source could not be decoded.
        bool sourceUnreadable = false;
    };

    // The side of the box a page thumbnail is fitted into.
    static constexpr int PAGE_THUMBNAIL_SIDE = 200;

    explicit ImageElement(FixedLayoutBook* book, QObject* parent = nullptr);
    // Leaves the preparation queue first; a job of the worker in work for it is forgotten,
    // not waited for.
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
    // The page thumbnail the worker made of the element's image; null when there is none.
    QImage pageThumbnail() const;
    bool isSourceUnreadable() const;

    // Waits until the preparation that is under way or queued is over, or the time is up;
    // true when the state then tells that the work is over. For threads other than the
    // application's (the page insertion's worker, a panel detection): the caller sleeps on a
    // wait condition and turns no event loop; the worker publishes the final state under the
    // element's mutex and needs nothing of the caller's thread to do so. The application's
    // thread never waits for a picture: it hears preparationFinished().
    bool blockUntilScaled(int timeoutMs) const;
    // The same wait (the name the layouts use).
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
    // The preparation job, run on the calling thread as the worker runs it.
    void scaleImage(const QString& inputImage, const QRect& clipRect);

signals:
    // A final state (done or failed) has been published.
    void preparationFinished();

private:
    friend class PictureJob;

    // Writes the final value of a job and tells the waiters, then what the job has to tell.
    void publish(const Snapshot& results, const QStringList& messages);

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
