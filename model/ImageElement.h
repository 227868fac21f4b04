#ifndef STORIOLA_MODEL_IMAGEELEMENT_H
#define STORIOLA_MODEL_IMAGEELEMENT_H

#include "foundation/BookEnums.h"
#include "model/Element.h"
#include "model/ImageGuideline.h"
#include "model/ScalingTask.h"

#include <QAtomicInt>
#include <QRect>
#include <QSize>
#include <QString>

class QImage;

namespace Velbin {

class FixedLayoutBook;

// The image of one page side: where its prepared file lies, its sizes, and how far its
// preparation has come. The preparation worker writes the results, then the state; a thread
// that reads the state as done or failed also sees the results.
class ImageElement : public Element
{
    Q_OBJECT

public:
    enum ScalingState { SCALE_NOT_STARTED = 0, SCALING = 1, SCALED = 2, SCALE_FAILED = 3 };

    // How an image is brought under the size guideline.
    enum class Fitting { Unchanged, MinimumWidth, Reduced };

    explicit ImageElement(FixedLayoutBook* book, QObject* parent = nullptr);
    // Leaves the preparation queue first, waiting if the worker is preparing it.
    ~ImageElement() override;

    bool isScaleNotStarted() const;
    bool isScaling() const;
    // The work is over, successfully or not.
    bool isScaled() const;
    int scalingState() const;
    void setScalingState(int state);

    static qint64 getMaxImageAllowableSize(BookType type, bool hdImages);
    // The reduction of an image whose saved file has the given size.
    static void scaleSourceImage(const QImage& source, qint64 fileSize, QImage& out, qint64 limit);
    // The whole fitting decision for an image whose first saved file has the given size; out
    // is the image to keep.
    static Fitting fitToGuideline(const QImage& image, qint64 fileSize, qint64 limit, QImage& out);
    // Writes the thumbnail beside the image saved at path.
    static bool createImageThumbVersion(const QImage& image, const QString& path);

    bool fitToSizeAndSave(const QImage& image, qint64 limit, QImage& out);
    // The preparation job, run by the worker.
    void scaleImage(const QString& inputImage, const QRect& clipRect);

    FixedLayoutBook* m_book;
    ScalingTask m_scalingTask;
    QAtomicInt m_scalingState;
    QString m_inputImage;
    QRect m_clipRect;
    qint64 m_imageFileSize;
    QSize m_imageSize;
    QSize m_displayImageSize;
    QString m_imagePath;

private:
    void failPreparation();
    ImageGuideline currentGuideline() const;
};

} // namespace Velbin

#endif
