#ifndef STORIOLA_MODEL_SCALEIMAGETHREAD_H
#define STORIOLA_MODEL_SCALEIMAGETHREAD_H

#include <QMutex>
#include <QQueue>
#include <QRect>
#include <QThread>
#include <QWaitCondition>

#include <functional>

namespace Velbin {
class FixedLayoutBook;
class ImageElement;
} // namespace Velbin

// The one worker of the application that prepares queued page images, first in, first out.
// It runs while the queue holds elements and ends when it is empty; the next request starts
// it again. The queue, the decision to start and the decision to end share one lock, so an
// element queued while the worker is finishing is still prepared.
class ScaleImageThread : public QThread
{
    Q_OBJECT

public:
    // Created on the first call; shutdown() ends it. It never takes a parent: an owner that
    // went away would take the worker, and the elements queued on it, with it.
    static ScaleImageThread* getInstance(QObject* parent = nullptr);
    // Drops what is still queued, waits for the image in work and deletes the worker. The
    // program's shutdown calls it before the application object goes.
    static void shutdown();
    static bool isProcessing();
    // The notice shown when the user tries something that must wait for the worker.
    static void showActionBlockDialog();
    // Shows the notice's text modally; true when the user asked not to see it again. The
    // dialog lives in a higher room, which registers it at start-up.
    using ActionBlockNotice = std::function<bool(const QString& text)>;
    // Replaces the notice and returns the previous one.
    static ActionBlockNotice setActionBlockNotice(ActionBlockNotice notice);

    void addTask(Velbin::ImageElement* element);
    // Resets the element to the given source and queues it. A request for the element the
    // worker is preparing waits for that work to end, so that the new source is not lost.
    void request(Velbin::ImageElement* element, const QString& inputImage, const QRect& clipRect);
    // The same for the thumbnails alone of an image the element uses as it is, read from
    // the source it was copied from.
    void requestThumbnail(Velbin::ImageElement* element, const QString& inputImage);

    // Take elements out of the queue and wait for the one in work, so that nothing the
    // worker uses is deleted under it. Nothing happens before the worker exists.
    static void forgetElement(Velbin::ImageElement* element);
    static void forgetBook(const Velbin::FixedLayoutBook* book);

protected:
    void run() override;

private:
    ScaleImageThread();

    static ScaleImageThread* existingInstance();
    static ActionBlockNotice& actionBlockNotice();
    void startIfIdleNTS();
    void waitForCurrentNTS(const Velbin::FixedLayoutBook* book, Velbin::ImageElement* element);
    Velbin::ImageElement* takeNext();
    void finishCurrent();

    QQueue<Velbin::ImageElement*> m_tasks;
    Velbin::ImageElement* m_current = nullptr;
    bool m_running = false;
    QMutex m_mutex;
    QWaitCondition m_currentDone;

    static QAtomicPointer<ScaleImageThread> m_scaleImageObject;
};

#endif
