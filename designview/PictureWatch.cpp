/*
 * Keeps the set of a page's picture elements that are still awaited, plus connections to each side
 * element of its layout. Every preparationFinished removes its element from the set; when the set
 * becomes empty, the watch clears itself and emits ready for the page if it still exists. watch
 * starts over, watchAlso adds to the same page, and clear drops everything.
 */
#include "designview/PictureWatch.h"

#include "layout/Layout.h"
#include "model/ImageElement.h"
#include "model/Page.h"

PictureWatch::PictureWatch(QObject* parent)
    : QObject(parent)
{ }

bool PictureWatch::watch(Velbin::Page* page)
{
    clear();
    return add(page);
}

bool PictureWatch::watchAlso(Velbin::Page* page)
{
    if (page != m_page)
        clear();
    return add(page);
}

bool PictureWatch::add(Velbin::Page* page)
{
    Velbin::Layout* layout = page ? page->getLayout() : nullptr;
    if (!layout)
        return isWatching();
    // The connections are made only for the first page added; later adds reuse them.
    if (m_connections.isEmpty()) {
        // Heard from before anything is asked for, queued: an end that comes before the
        // answer below is then heard after it, and taken for what it is.
        for (int side = 0; side < layout->sideCount(); ++side) {
            const Velbin::ImageElement* element = layout->element(Velbin::PageSide(side));
            m_connections << connect(
                element, &Velbin::ImageElement::preparationFinished, this,
                [this, element] { ended(element); }, Qt::QueuedConnection);
            m_connections << connect(element, &QObject::destroyed, this, [this] { clear(); });
        }
    }
    m_page = page;
    for (const Velbin::ImageElement* element : layout->picturesForView())
        m_waiting.insert(element);
    // With nothing to await, the watch clears itself and returns false.
    if (m_waiting.isEmpty())
        clear();
    return isWatching();
}

void PictureWatch::clear()
{
    for (const QMetaObject::Connection& connection : qAsConst(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_waiting.clear();
    m_page = nullptr;
}

void PictureWatch::ended(const Velbin::ImageElement* element)
{
    if (!m_waiting.remove(element) || !m_waiting.isEmpty())
        return;
    // Copied before clear resets m_page; the QPointer is null if the page has been deleted, and
    // then no ready is emitted.
    const QPointer<Velbin::Page> page = m_page;
    clear();
    if (page)
        emit ready(page);
}
