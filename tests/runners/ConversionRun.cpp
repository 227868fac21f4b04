#include "ConversionRun.h"

#include "common/SignalWaiter.h"
#include "package/ImageConversionThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>

ConversionRun::ConversionRun(Velbin::ImageConversionThread* thread)
    : m_thread(thread)
{
    QObject::connect(thread, &Velbin::ImageConversionThread::emitImageConversionMessage,
        [this](const QString& message) { messages << message; });
}

bool ConversionRun::start(int timeoutMs)
{
    m_thread->start();
    return waitForEnd(timeoutMs);
}

bool ConversionRun::waitForEnd(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    if (!SignalWaiter::waitUntil([this] { return !m_thread->isRunning(); }, timeoutMs))
        return false;
    m_elapsed = timer.elapsed();
    // The last texts of the run are still on their way to this thread.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return true;
}
