/*
 * Runs one importer's conversion of a file on this thread and hands the image list to the thread
 * that reads it. A stop and the end of the run meet under the mutex, and whichever comes second
 * removes the importer's temporary folder. A stopped import therefore ends with no images listed
 * and no folder left.
 */
#include "package/ImageConversionThread.h"

#include "package/ConvertingImporter.h"

#include <QMutexLocker>

namespace Velbin {

ImageConversionThread::ImageConversionThread(
    const QString& filePath, ConvertingImporter* importer, QObject* parent)
    : QThread(parent)
    , m_filePath(filePath)
    , m_importer(importer)
{
    // Qt's parent ownership: the importer is deleted with the thread object.
    m_importer->setParent(this);
    connect(m_importer, &ConvertingImporter::emitImportMessage, this,
        &ImageConversionThread::emitImageConversionMessage);
}

ImageConversionThread::~ImageConversionThread()
{
    stopAndWait();
}

QStringList ImageConversionThread::getImageList() const
{
    const QMutexLocker locker(&m_mutex);
    return m_imageList;
}

void ImageConversionThread::stopConversion()
{
    emit m_importer->importCancelled();
    bool runEnded = false;
    {
        const QMutexLocker locker(&m_mutex);
        m_stopped = true;
        runEnded = m_runEnded;
        m_imageList.clear();
    }
    // A run still going sees the stop when it ends and drops its images itself.
    if (runEnded)
        m_importer->removeTemporaryFolder();
}

void ImageConversionThread::run()
{
    QStringList images;
    m_importer->importImages(m_filePath, images);
    bool stopped = false;
    {
        const QMutexLocker locker(&m_mutex);
        // Tells a later stopConversion that no run remains to clean up after it.
        m_runEnded = true;
        stopped = m_stopped;
        if (!stopped)
            m_imageList = images;
    }
    if (stopped)
        m_importer->removeTemporaryFolder();
}

void ImageConversionThread::stopAndWait()
{
    // A thread that is not running has nothing to stop or wait for.
    if (!isRunning())
        return;
    stopConversion();
    wait();
}

} // namespace Velbin
