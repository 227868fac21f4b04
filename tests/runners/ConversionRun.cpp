#include "ConversionRun.h"

#include "package/ImageConversionThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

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
    while (m_thread->isRunning()) {
        if (timer.hasExpired(timeoutMs))
            return false;
        QTest::qWait(10);
    }
    m_elapsed = timer.elapsed();
    // The last texts of the run are still on their way to this thread.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    return true;
}
