#ifndef STORIOLA_PANELS_REGIONDETECTIONTHREAD_H
#define STORIOLA_PANELS_REGIONDETECTIONTHREAD_H

#include <QThread>

namespace Velbin {
class ComicPage;
}

// Finds one comic page's panels off the GUI thread, replacing the page's panel list. The
// caller leaves the page alone until the thread has finished; the page outlives the thread.
class RegionDetectionThread : public QThread
{
    Q_OBJECT

public:
    explicit RegionDetectionThread(Velbin::ComicPage* page);

    // After the run: whether detection ran on the page's prepared image.
    bool detectionRan() const { return m_ran; }

protected:
    void run() override;

private:
    Velbin::ComicPage* m_page;
    bool m_ran = false;
};

#endif
