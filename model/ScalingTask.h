#ifndef STORIOLA_MODEL_SCALINGTASK_H
#define STORIOLA_MODEL_SCALINGTASK_H

#include <QRect>
#include <QString>

class QObject;

namespace Velbin {

class ImageElement;

// A request to prepare the image of one page side. Making one resets the element and
// queues it on the image preparation worker.
class ScalingTask
{
public:
    ScalingTask();
    ScalingTask(
        const QString& inputImage, const QRect& clipRect, ImageElement* element, QObject* parent);

    QString m_inputImage;
    QRect m_clipRect;
};

} // namespace Velbin

#endif
