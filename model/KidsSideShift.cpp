#include "model/KidsSideShift.h"

#include "foundation/ProgressHandler.h"
#include "model/KidsBook.h"
#include "model/KidsBookPage.h"
#include "model/KidsPageScriptSession.h"

namespace Velbin {

KidsSideShift::KidsSideShift(KidsBook* book, ProgressHandler* handler)
    : QObject(book)
    , m_book(book)
    , m_handler(handler)
{ }

KidsSideShift::~KidsSideShift() = default;

void KidsSideShift::shift(int startIndex, PageSide startSide, int endIndex,
    const QString& imagePath, const QVariant& elements, std::function<void()> then)
{
    m_startIndex = startIndex;
    m_startSide = startSide;
    m_endIndex = endIndex;
    m_index = endIndex;
    m_step = 0;
    m_image = imagePath;
    m_elements = elements;
    m_then = std::move(then);
    // One editor for the whole shift.
    m_session = new KidsPageScriptSession(this);
    m_first = page(startIndex);
    if (!m_session->isAvailable()) {
        m_book->reportStoppedShift(nullptr, m_session->error(), false, m_image, m_elements);
        finish(false);
        return;
    }
    if (m_handler)
        m_handler->updateMaximum(endIndex - startIndex);
    loadPage();
}

void KidsSideShift::loadPage()
{
    KidsBookPage* current = page(m_index);
    if (!current) {
        m_book->reportStoppedShift(
            nullptr, m_session->error(), m_index != m_endIndex, m_image, m_elements);
        finish(false);
        return;
    }
    m_session->load(current, [this, current](bool ready) { pageLoaded(current, ready); });
}

void KidsSideShift::pageLoaded(KidsBookPage* current, bool ready)
{
    const bool stopAtRight = current == m_first && m_startSide == RIGHT_PAGE;
    if (!ready
        || !m_book->shiftLoadedPage(*m_session, current, stopAtRight, &m_elements, &m_image)) {
        m_book->reportStoppedShift(
            current, m_session->error(), m_index != m_endIndex, m_image, m_elements);
        finish(false);
        return;
    }
    if (m_handler)
        m_handler->updateProgress(m_step, QString());
    if (m_index > m_startIndex) {
        --m_index;
        ++m_step;
        loadPage();
        return;
    }
    // The editor is emptied and goes before what follows the shift.
    m_session->deleteLater();
    m_session = nullptr;
    m_then();
}

void KidsSideShift::finish(bool succeeded)
{
    if (m_ending)
        return;
    m_ending = true;
    QMetaObject::invokeMethod(
        this,
        [this, succeeded] {
            emit finished(succeeded);
            deleteLater();
        },
        Qt::QueuedConnection);
}

KidsBookPage* KidsSideShift::page(int index) const
{
    return index < 0 || index >= m_book->getPageCount()
        ? nullptr
        : qobject_cast<KidsBookPage*>(m_book->getPage(unsigned(index)));
}

} // namespace Velbin
