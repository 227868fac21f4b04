#ifndef STORIOLA_MODEL_SCALEIMAGETHREAD_H
#define STORIOLA_MODEL_SCALEIMAGETHREAD_H

#include <QMutex>
#include <QQueue>
#include <QRect>
#include <QThread>

#include <functional>
#include <memory>

namespace Velbin {
class FixedLayoutBook;
class ImageElement;
class WorkerJob;
} // namespace Velbin

// The one worker of the application that prepares queued page images, first in, first out.
// It runs while the queue holds work and ends when it is empty; the next request starts it
// again. The thumbnails the views show are made on it too, before the pictures still to be
// prepared: each takes a moment, and the author is looking at it. The queue, the decision to start
// and the decision to end share one lock, so an element queued while the worker is finishing is
// still prepared.
//
// No call waits for the worker: each request is a job (PictureJob) that owns what it reads
// and writes, and an element or a book that is forgotten, or asked for again, cuts its links
// to the job in work, which then stops at its next step without touching either. That lock
// is held only to change the queue and the links, never across a decoding.
//
// The worker is an ordinary object with an owner: the program's start-up (and each test or
// benchmark main) makes one on the GUI thread after the application object and destroys it
// before that object goes. While it lives, the static functions below reach it; its
// destruction drops what is still queued, waits for the image in work and joins the thread.
// The owner destroys it only once no other thread calls it (the page insertion is stopped
// with the event loop).
class ScaleImageThread final : public QThread
{
    Q_OBJECT

public:
    // Becomes the worker the static functions reach. A second one while the first lives is a
    // programming error: it is logged, and the first stays the one in use.
    ScaleImageThread();
    ~ScaleImageThread() override;

    // Whether the preparation of a page side's picture (or of its thumbnail files) is queued
    // or in work; the thumbnails the views show do not count (WorkerJob::preparesPicture).
    static bool isProcessing();
    // Whether a page side's picture itself is queued or in work to be written
    // (WorkerJob::writesPagePicture): no page may go meanwhile. Thumbnail files made for the
    // views, and the thumbnails the views show, do not count.
    static bool isWritingPagePicture();
    // The notice shown when the user tries something that must wait for the worker.
    static void showActionBlockDialog();
    // Shows the notice's text modally; true when the user asked not to see it again. The
    // dialog lives in a higher room, which registers it at start-up.
    using ActionBlockNotice = std::function<bool(const QString& text)>;
    // Replaces the notice and returns the previous one.
    static ActionBlockNotice setActionBlockNotice(ActionBlockNotice notice);

    // Resets the element to the given source and queues it. Work queued or under way for the
    // element is dropped: its result never reaches the element. With no worker living (a
    // programming error, logged) the element is prepared on the calling thread before the
    // call returns, so that it is never left waiting.
    static void request(
        Velbin::ImageElement* element, const QString& inputImage, const QRect& clipRect);
    // The same for the thumbnails alone of an image the element uses as it is, read from
    // the source it was copied from. Work for the element that is queued or in work and
    // has not ended is kept, never replaced: it makes the thumbnails itself, and the element
    // tells its end as it would the thumbnails'. False then, with nothing queued.
    static bool requestThumbnail(Velbin::ImageElement* element, const QString& inputImage);
    // Queues work that no page side waits for (a thumbnail a view shows): it goes after the
    // other such work and before the pictures still to be prepared. Its owner cuts its links
    // when it no longer wants it; forgetBook() cuts them for its book. With no worker living
    // (a programming error, logged) it runs on the calling thread before the call returns.
    static void queue(const std::shared_ptr<Velbin::WorkerJob>& job);

    // Take the element's work, or the book's, out of the queue and cut the links of the work
    // under way, so that nothing the worker does reaches what is deleted; the work itself
    // stops at its next step. Nothing waits. With no worker living nothing is queued or in
    // work.
    static void forgetElement(Velbin::ImageElement* element);
    static void forgetBook(const Velbin::FixedLayoutBook* book);

protected:
    void run() override;

private:
    using Job = std::shared_ptr<Velbin::WorkerJob>;

    // The worker in use, or null when none lives.
    static ScaleImageThread* running();
    static ActionBlockNotice& actionBlockNotice();
    void startIfIdleNTS();
    // Drops the element's queued work and cuts its links to the work in work.
    void forgetElementNTS(Velbin::ImageElement* element);
    // Whether work for the element is queued, or in work and still to tell its end.
    bool hasLiveJobNTS(Velbin::ImageElement* element) const;
    Job takeNext();
    void finishCurrent();

    QQueue<Job> m_tasks;
    Job m_current;
    bool m_running = false;
    QMutex m_mutex;

    static QAtomicPointer<ScaleImageThread> s_running;
};

#endif
