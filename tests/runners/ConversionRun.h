#ifndef STORIOLA_TESTS_RUNNERS_CONVERSIONRUN_H
#define STORIOLA_TESTS_RUNNERS_CONVERSIONRUN_H

#include <QStringList>

namespace Velbin {
class ImageConversionThread;
}

// Drives a PDF or TIFF conversion thread as its callers do: collects its console texts,
// starts it and processes events until it has ended.
class ConversionRun
{
public:
    explicit ConversionRun(Velbin::ImageConversionThread* thread);

    // False when the thread still runs after timeoutMs.
    bool start(int timeoutMs = 30000);
    bool waitForEnd(int timeoutMs = 30000);

    QStringList messages;

private:
    Velbin::ImageConversionThread* m_thread;
};

#endif
