#include "package/ImageConversionThread.h"

#include <QMutexLocker>

namespace Velbin {

ImageConversionThread::ImageConversionThread(const QString& filePath, QObject* parent)
    : QThread(parent)
    , m_filePath(filePath)
{ }

QStringList ImageConversionThread::getImageList() const
{
    const QMutexLocker locker(&m_mutex);
    return m_imageList;
}

void ImageConversionThread::stopConversion()
{
    cancelImport();
    bool runEnded = false;
    {
        const QMutexLocker locker(&m_mutex);
        m_stopped = true;
        runEnded = m_runEnded;
        m_imageList.clear();
    }
    // A run still going sees the stop when it ends and drops its images itself.
    if (runEnded)
        discardImages();
}

void ImageConversionThread::run()
{
    QStringList images;
    importImages(m_filePath, images);
    bool stopped = false;
    {
        const QMutexLocker locker(&m_mutex);
        m_runEnded = true;
        stopped = m_stopped;
        if (!stopped)
            m_imageList = images;
    }
    if (stopped)
        discardImages();
}

void ImageConversionThread::stopAndWait()
{
    if (!isRunning())
        return;
    stopConversion();
    wait();
}

} // namespace Velbin
