/*
 * Runs one QThread that works through a shared queue of WorkerJob objects. The static functions
 * reach the registered instance through an atomic pointer; when none is registered, they run the
 * work on the caller's thread. Requests add jobs under m_mutex and call startIfIdleNTS. run()
 * loops on takeNext, which moves the head of the queue into m_current, and finishCurrent clears
 * m_current after each job. Forgetting an element or a book removes its queued jobs and cuts the
 * links of the current job, without waiting for it. m_running is set on start and cleared by
 * takeNext under the same lock, so a request that sees it false restarts the thread.
 */
#include "model/ScaleImageThread.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "model/ImageElement.h"
#include "model/PictureJob.h"
#include "model/WorkerJob.h"

#include <QMutexLocker>
#include <QSettings>

#include <algorithm>

WQ_DECLARE_LOGGER("FixedLayoutBook.Layout")

using Velbin::FixedLayoutBook;
using Velbin::ImageElement;
using Velbin::PictureJob;

// Null while no worker is registered. Only the constructor and destructor change it, each by
// compare-and-swap.
QAtomicPointer<ScaleImageThread> ScaleImageThread::s_running;

namespace {
const QString DONT_SHOW_KEY = QStringLiteral("dontshow.scaletask");

// The way a request goes when no worker lives: the work is done before the call returns, so
// that nothing waits for a worker that never comes.
void runWithoutWorker(
    ImageElement* element, ImageElement::Job kind, const QString& input, const QRect& clipRect)
{
    logger().error(
        QStringLiteral("No image worker lives: %1 is prepared on the calling thread").arg(input));
    PictureJob(element, kind, input, clipRect).run();
}
} // namespace

ScaleImageThread::ScaleImageThread()
{
    // Only the first live instance is stored. A second one's destructor then finds its own pointer
    // absent, and its swap leaves the first in place.
    if (!s_running.testAndSetOrdered(nullptr, this))
        logger().error(QStringLiteral("An image worker already lives; the new one is not used"));
}

ScaleImageThread::~ScaleImageThread()
{
    // From here on the static functions find no worker.
    s_running.testAndSetOrdered(this, nullptr);
    {
        // Clearing releases the queue's shared pointers to the dropped jobs. The job in m_current
        // is left to finish.
        QMutexLocker locker(&m_mutex);
        if (!m_tasks.isEmpty())
            logger().info(
                QStringLiteral("%1 queued images dropped at shutdown").arg(m_tasks.size()));
        m_tasks.clear();
    }
    // The image in work is finished, then the thread ends.
    wait();
}

ScaleImageThread* ScaleImageThread::running()
{
    return s_running.loadAcquire();
}

bool ScaleImageThread::isProcessing()
{
    ScaleImageThread* worker = running();
    if (!worker)
        return false;
    QMutexLocker locker(&worker->m_mutex);
    // m_current is null between jobs, so the null check keeps that case from dereferencing.
    const auto prepares = [](const Job& job) { return job && job->preparesPicture(); };
    return prepares(worker->m_current)
        || std::any_of(worker->m_tasks.cbegin(), worker->m_tasks.cend(), prepares);
}

bool ScaleImageThread::isWritingPagePicture()
{
    ScaleImageThread* worker = running();
    if (!worker)
        return false;
    QMutexLocker locker(&worker->m_mutex);
    const auto writes = [](const Job& job) { return job && job->writesPagePicture(); };
    return writes(worker->m_current)
        || std::any_of(worker->m_tasks.cbegin(), worker->m_tasks.cend(), writes);
}

ScaleImageThread::ActionBlockNotice& ScaleImageThread::actionBlockNotice()
{
    static ActionBlockNotice s_notice;
    return s_notice;
}

ScaleImageThread::ActionBlockNotice ScaleImageThread::setActionBlockNotice(ActionBlockNotice notice)
{
    // The stored notice is moved out before the new one moves in, so the caller gets the old
    // callable back.
    ActionBlockNotice previous = std::move(actionBlockNotice());
    actionBlockNotice() = std::move(notice);
    return previous;
}

void ScaleImageThread::showActionBlockDialog()
{
    QSettings settings;
    if (settings.value(DONT_SHOW_KEY, false).toBool())
        return;
    const QString text = QStringLiteral("<br><p><b><center>%1<center></b></p>")
                             .arg(tr("Please wait. An image is still being processed."));
    if (!actionBlockNotice()) {
        logger().warn(QStringLiteral("No notice can be shown: ") + text);
        return;
    }
    // A true answer is saved under DONT_SHOW_KEY, and every later call returns at the settings
    // check.
    if (actionBlockNotice()(text))
        settings.setValue(DONT_SHOW_KEY, true);
}

void ScaleImageThread::request(
    ImageElement* element, const QString& inputImage, const QRect& clipRect)
{
    ScaleImageThread* worker = running();
    if (!worker) {
        // The reset comes before the job runs here as well, so the element is in the same state
        // whichever path is taken.
        element->resetForPreparation(inputImage, clipRect);
        runWithoutWorker(element, ImageElement::Job::Prepare, inputImage, clipRect);
        return;
    }
    QMutexLocker locker(&worker->m_mutex);
    // The work for the old source, queued or under way, no longer concerns the element.
    worker->forgetElementNTS(element);
    // This happens after forgetElementNTS under the same lock, so the old job's links are already
    // cut when the element takes its new source.
    element->resetForPreparation(inputImage, clipRect);
    worker->m_tasks.enqueue(
        std::make_shared<PictureJob>(element, ImageElement::Job::Prepare, inputImage, clipRect));
    worker->startIfIdleNTS();
}

bool ScaleImageThread::requestThumbnail(ImageElement* element, const QString& inputImage)
{
    ScaleImageThread* worker = running();
    if (!worker) {
        element->resetForThumbnail(inputImage);
        runWithoutWorker(element, ImageElement::Job::Thumbnail, inputImage, QRect());
        return true;
    }
    QMutexLocker locker(&worker->m_mutex);
    // Replacing a preparation still to come by a thumbnail job would leave the picture
    // unwritten; thumbnails still to come are not asked for twice.
    if (worker->hasLiveJobNTS(element)) {
        logger().info(QStringLiteral("The thumbnails of %1 come with the work under way")
                          .arg(element->imagePath()));
        return false;
    }
    worker->forgetElementNTS(element);
    element->resetForThumbnail(inputImage);
    worker->m_tasks.enqueue(
        std::make_shared<PictureJob>(element, ImageElement::Job::Thumbnail, inputImage, QRect()));
    worker->startIfIdleNTS();
    return true;
}

void ScaleImageThread::queue(const std::shared_ptr<Velbin::WorkerJob>& job)
{
    ScaleImageThread* worker = running();
    if (!worker) {
        logger().error(QStringLiteral("No image worker lives: a thumbnail is made on the calling "
                                      "thread"));
        job->run();
        return;
    }
    QMutexLocker locker(&worker->m_mutex);
    // The job goes before the first queued job that prepares a picture, or at the end when there
    // is none: [T1, P1, P2] becomes [T1, job, P1, P2]. m_current is not considered.
    const auto firstPreparation = std::find_if(worker->m_tasks.begin(), worker->m_tasks.end(),
        [](const Job& queued) { return queued->preparesPicture(); });
    worker->m_tasks.insert(firstPreparation, job);
    worker->startIfIdleNTS();
}

void ScaleImageThread::forgetElement(ImageElement* element)
{
    ScaleImageThread* worker = running();
    if (!worker)
        return;
    QMutexLocker locker(&worker->m_mutex);
    worker->forgetElementNTS(element);
}

void ScaleImageThread::forgetBook(const FixedLayoutBook* book)
{
    ScaleImageThread* worker = running();
    if (!worker)
        return;
    QMutexLocker locker(&worker->m_mutex);
    const int before = worker->m_tasks.size();
    // The remove/erase idiom keeps the order of the jobs that remain, so FIFO order holds for
    // them.
    worker->m_tasks.erase(std::remove_if(worker->m_tasks.begin(), worker->m_tasks.end(),
                              [book](const Job& job) { return job->isForBook(book); }),
        worker->m_tasks.end());
    if (before != worker->m_tasks.size()) {
        logger().info(QStringLiteral("%1 queued images of a closing book dropped")
                          .arg(before - worker->m_tasks.size()));
    }
    if (worker->m_current && worker->m_current->isForBook(book)) {
        logger().info(QStringLiteral("The image in work for a closing book is dropped"));
        // The running job cannot be removed, so it is only told to drop its book. The worker goes
        // on to its next job.
        worker->m_current->forgetBook();
    }
}

void ScaleImageThread::run()
{
    // takeNext returns null only after clearing m_running under the lock, so the loop ends in step
    // with the flag.
    while (const Job job = takeNext()) {
        job->run();
        finishCurrent();
    }
}

// Starting while a finished run is still returning would do nothing: wait for its end, which
// needs no lock, so waiting under the lock is safe.
void ScaleImageThread::startIfIdleNTS()
{
    if (m_running)
        return;
    // When m_running is already false, run() can only be returning from takeNext, so this wait is
    // short and start() cannot be lost.
    wait();
    m_running = true;
    start();
}

void ScaleImageThread::forgetElementNTS(ImageElement* element)
{
    m_tasks.erase(std::remove_if(m_tasks.begin(), m_tasks.end(),
                      [element](const Job& job) { return job->isFor(element); }),
        m_tasks.end());
    // Work under way is only unlinked, never waited for.
    if (m_current && m_current->isFor(element))
        m_current->forgetElement();
}

bool ScaleImageThread::hasLiveJobNTS(ImageElement* element) const
{
    // Queued jobs for the element count whatever their state. The current one counts only while
    // isLive says it has yet to report its end.
    if (m_current && m_current->isFor(element) && m_current->isLive())
        return true;
    return std::any_of(
        m_tasks.begin(), m_tasks.end(), [element](const Job& job) { return job->isFor(element); });
}

ScaleImageThread::Job ScaleImageThread::takeNext()
{
    QMutexLocker locker(&m_mutex);
    while (!m_tasks.isEmpty()) {
        Job job = m_tasks.dequeue();
        // Null entries are skipped, so a null in the queue never ends the worker early.
        if (!job)
            continue;
        m_current = job;
        return job;
    }
    m_running = false;
    return nullptr;
}

void ScaleImageThread::finishCurrent()
{
    QMutexLocker locker(&m_mutex);
    // Until this reset, isProcessing and isWritingPagePicture still count the finished job.
    m_current.reset();
}
