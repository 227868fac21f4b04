/*
 * Runs one page's findAndSortRegions() off the calling thread; a null page makes run() do nothing.
 */
#include "panels/RegionDetectionThread.h"

#include "model/ComicPage.h"

RegionDetectionThread::RegionDetectionThread(Velbin::ComicPage* page, QObject* parent)
    : QThread(parent)
    , m_page(page)
{ }

void RegionDetectionThread::run()
{
    if (m_page)
        m_page->findAndSortRegions();
}
