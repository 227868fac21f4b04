#ifndef STORIOLA_PACKAGE_IMAGECONVERSIONTHREAD_H
#define STORIOLA_PACKAGE_IMAGECONVERSIONTHREAD_H

#include <QMutex>
#include <QStringList>
#include <QThread>

namespace Velbin {
class ConvertingImporter;

// One import of page images from a PDF or TIFF file: the importer runs on this thread and
// leaves the images in its temporary folder, which lives as long as the thread object.
// The object itself, and with it the importer, lives on the GUI thread, which starts it,
// processes events while it runs (so that the console texts arrive) and reads the image
// list once it has ended.
//
// A stop is honoured whenever it comes: before the start (the converter never runs), while
// a converter runs (it is killed), or after the run (the images are dropped). A stopped
// import lists no images and its temporary folder is gone at once, so that an owner that
// lets a stopped thread go without deleting it leaves nothing behind.
class ImageConversionThread : public QThread
{
    Q_OBJECT

public:
    // The page images in page order; empty after a failure or a stop.
    QStringList getImageList() const;
    QString getFilePath() const { return m_filePath; }
    ConvertingImporter* getImporter() const { return m_importer; }

public slots:
    void stopConversion();

signals:
    void emitImageConversionMessage(const QString& message);

protected:
    // Takes the importer over; its messages become the thread's.
    ImageConversionThread(
        const QString& filePath, ConvertingImporter* importer, QObject* parent = nullptr);
    // Stops a running import and waits for it: the object must not go while its run still
    // uses the importer.
    ~ImageConversionThread() override;

    void run() override;

private:
    void stopAndWait();

    const QString m_filePath;
    ConvertingImporter* const m_importer;
    // Guards the list and the two flags: a stop and the end of the run may meet.
    mutable QMutex m_mutex;
    QStringList m_imageList;
    bool m_runEnded = false;
    bool m_stopped = false;
};

} // namespace Velbin

#endif
