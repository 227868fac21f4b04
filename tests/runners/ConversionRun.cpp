#include "ConversionRun.h"

#include "common/SignalWaiter.h"
#include "package/ImageConversionThread.h"

#include <QCoreApplication>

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
    if (!SignalWaiter::waitUntil([this] { return !m_thread->isRunning(); }, timeoutMs))
        return false;
    // The last texts of the run were posted to this thread before the run ended: all of them
    // are delivered here.
    QCoreApplication::sendPostedEvents();
    return true;
}
