#ifndef STORIOLA_PANELS_REGIONDETECTIONTHREAD_H
#define STORIOLA_PANELS_REGIONDETECTIONTHREAD_H

#include <QThread>

namespace Velbin {
class ComicPage;
}

// TEMPORARY stand-in until the detection thread exists: finds one comic page's panels off
// the GUI thread. The page outlives the thread.
class RegionDetectionThread : public QThread
{
    Q_OBJECT

public:
    explicit RegionDetectionThread(Velbin::ComicPage* page, QObject* parent = nullptr);

protected:
    void run() override;

private:
    Velbin::ComicPage* m_page;
};

#endif
