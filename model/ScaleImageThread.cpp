#include "model/ScaleImageThread.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"
#include "model/ImageElement.h"

#include <QMutexLocker>
#include <QSettings>

WQ_DECLARE_LOGGER("FixedLayoutBook.Layout")

using Velbin::FixedLayoutBook;
using Velbin::ImageElement;

QAtomicPointer<ScaleImageThread> ScaleImageThread::s_running;

namespace {
const QString DONT_SHOW_KEY = QStringLiteral("dontshow.scaletask");

// The way a request goes when no worker lives: the preparation is done before the call
// returns, so that nothing waits for a worker that never comes.
void prepareWithoutWorker(ImageElement* element)
{
    logger().error(QStringLiteral("No image worker lives: %1 is prepared on the calling thread")
                       .arg(element->inputImage()));
    element->runJob();
}
} // namespace

ScaleImageThread::ScaleImageThread()
{
    if (!s_running.testAndSetOrdered(nullptr, this))
        logger().error(QStringLiteral("An image worker already lives; the new one is not used"));
}

ScaleImageThread::~ScaleImageThread()
{
    // From here on the static functions find no worker.
    s_running.testAndSetOrdered(this, nullptr);
    {
        QMutexLocker locker(&m_mutex);
        if (!m_tasks.isEmpty())
            logger().info(
                QStringLiteral("%1 queued images dropped at shutdown").arg(m_tasks.size()));
        m_tasks.clear();
    }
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
    return worker->m_running;
}

ScaleImageThread::ActionBlockNotice& ScaleImageThread::actionBlockNotice()
{
    static ActionBlockNotice s_notice;
    return s_notice;
}

ScaleImageThread::ActionBlockNotice ScaleImageThread::setActionBlockNotice(ActionBlockNotice notice)
{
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
    if (actionBlockNotice()(text))
        settings.setValue(DONT_SHOW_KEY, true);
}

void ScaleImageThread::request(
    ImageElement* element, const QString& inputImage, const QRect& clipRect)
{
    ScaleImageThread* worker = running();
    if (!worker) {
        element->resetForPreparation(inputImage, clipRect);
        prepareWithoutWorker(element);
        return;
    }
    QMutexLocker locker(&worker->m_mutex);
    worker->waitForCurrentNTS(nullptr, element);
    element->resetForPreparation(inputImage, clipRect);
    worker->m_tasks.enqueue(element);
    worker->startIfIdleNTS();
}

bool ScaleImageThread::requestThumbnail(ImageElement* element, const QString& inputImage)
{
    ScaleImageThread* worker = running();
    if (!worker) {
        element->resetForThumbnail(inputImage);
        prepareWithoutWorker(element);
        return true;
    }
    QMutexLocker locker(&worker->m_mutex);
    // Replacing a preparation still to come by a thumbnail job would leave the picture unwritten.
    const bool preparing = element->job() == ImageElement::Job::Prepare && !element->isScaled()
        && (worker->m_current == element || worker->m_tasks.contains(element));
    if (preparing) {
        logger().info(QStringLiteral("The thumbnails of %1 come with its preparation")
                          .arg(element->imagePath()));
        return false;
    }
    worker->waitForCurrentNTS(nullptr, element);
    element->resetForThumbnail(inputImage);
    worker->m_tasks.enqueue(element);
    worker->startIfIdleNTS();
    return true;
}

void ScaleImageThread::forgetElement(ImageElement* element)
{
    ScaleImageThread* worker = running();
    if (!worker)
        return;
    QMutexLocker locker(&worker->m_mutex);
    worker->m_tasks.removeAll(element);
    worker->waitForCurrentNTS(nullptr, element);
}

void ScaleImageThread::forgetBook(const FixedLayoutBook* book)
{
    ScaleImageThread* worker = running();
    if (!worker)
        return;
    QMutexLocker locker(&worker->m_mutex);
    const int before = worker->m_tasks.size();
    worker->m_tasks.erase(std::remove_if(worker->m_tasks.begin(), worker->m_tasks.end(),
                              [book](ImageElement* element) { return element->book() == book; }),
        worker->m_tasks.end());
    if (before != worker->m_tasks.size()) {
        logger().info(QStringLiteral("%1 queued images of a closing book dropped")
                          .arg(before - worker->m_tasks.size()));
    }
    worker->waitForCurrentNTS(book, nullptr);
}

void ScaleImageThread::run()
{
    while (ImageElement* element = takeNext()) {
        if (element->isScaleNotStarted())
            element->runJob();
        finishCurrent();
    }
}

// Starting while a finished run is still returning would do nothing: wait for its end, which
// needs no lock, so waiting under the lock is safe.
void ScaleImageThread::startIfIdleNTS()
{
    if (m_running)
        return;
    wait();
    m_running = true;
    start();
}

void ScaleImageThread::waitForCurrentNTS(const FixedLayoutBook* book, ImageElement* element)
{
    // The worker itself must never wait for its own element.
    if (QThread::currentThread() == this)
        return;
    while (
        m_current && ((element && m_current == element) || (book && m_current->book() == book))) {
        m_currentDone.wait(&m_mutex);
    }
}

ImageElement* ScaleImageThread::takeNext()
{
    QMutexLocker locker(&m_mutex);
    while (!m_tasks.isEmpty()) {
        ImageElement* element = m_tasks.dequeue();
        if (!element)
            continue;
        m_current = element;
        return element;
    }
    m_running = false;
    return nullptr;
}

void ScaleImageThread::finishCurrent()
{
    QMutexLocker locker(&m_mutex);
    m_current = nullptr;
    m_currentDone.wakeAll();
}
