/*
 * The full constructor keeps the source and clip and queues the element through
 * ScaleImageThread::request. The default constructor queues nothing.
 */
#include "model/ScalingTask.h"

#include "model/ScaleImageThread.h"

namespace Velbin {

ScalingTask::ScalingTask() = default;

ScalingTask::ScalingTask(
    const QString& inputImage, const QRect& clipRect, ImageElement* element, QObject* /*parent*/)
    : m_inputImage(inputImage)
    , m_clipRect(clipRect)
{
    ScaleImageThread::request(element, inputImage, clipRect);
}

} // namespace Velbin
