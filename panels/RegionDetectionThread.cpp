#include "panels/RegionDetectionThread.h"

#include "model/ComicPage.h"

RegionDetectionThread::RegionDetectionThread(Velbin::ComicPage* page)
    : m_page(page)
{ }

void RegionDetectionThread::run()
{
    if (m_page)
        m_ran = m_page->findAndSortRegions();
}
