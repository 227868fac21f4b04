/*
 * Sits as an event filter on one view. From hold() until release() it copies the view's input
 * events into m_held, and runWhenReady queues commands into the same list. handOver then replays
 * everything in arrival order from the event loop; drop() throws it all away instead. m_holding
 * covers the time the page is getting ready, and m_releasing runs from release until the list is
 * empty. While m_releasing is set, new input still queues behind what was held. m_handing lets a
 * replayed event pass the filter.
 */
#include "designview/HeldInput.h"

#include "foundation/Logger.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

WQ_DECLARE_LOGGER("HeldInput")

HeldInput::HeldInput(QWidget* view)
    : QObject(view)
    , m_view(view)
{
    view->installEventFilter(this);
}

HeldInput::~HeldInput() = default;

void HeldInput::hold()
{
    // Clears anything left from an earlier page, and the refusal flag, so the warning is logged
    // once per page.
    m_held.clear();
    m_refused = false;
    m_releasing = false;
    // Setting the cursor only on the first hold keeps a repeated hold from setting it again.
    if (!m_holding && m_view)
        m_view->setCursor(Qt::BusyCursor);
    m_holding = true;
}

void HeldInput::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    if (m_view)
        m_view->unsetCursor();
    // With nothing held there is nothing to queue, and input reaches the view directly from now
    // on.
    if (m_held.empty())
        return;
    logger().info(
        QStringLiteral("The page is ready: %1 held input events go to it").arg(m_held.size()));
    // Not inside the page's own report that it is ready: from the event loop. What comes
    // until then waits behind what was held.
    m_releasing = true;
    QMetaObject::invokeMethod(this, &HeldInput::handOver, Qt::QueuedConnection);
}

void HeldInput::drop()
{
    if (!m_held.empty())
        logger().info(QStringLiteral("The page went before it was ready: %1 held input events "
                                     "are dropped with it")
                          .arg(m_held.size()));
    m_held.clear();
    if (m_holding && m_view)
        m_view->unsetCursor();
    m_holding = false;
    m_releasing = false;
}

void HeldInput::runWhenReady(const std::function<void()>& command)
{
    // Any command given while holding, or while held input is still waiting to be handed over,
    // goes behind what is already there, so order is kept.
    if (!m_holding && !m_releasing) {
        command();
        return;
    }
    if (roomForOneMore(true))
        m_held.push_back({ nullptr, command });
}

void HeldInput::handOver()
{
    if (!m_releasing)
        return;
    // Stops if drop() clears m_releasing from inside a command or event, or if the view has been
    // deleted.
    while (!m_held.empty() && m_view && m_releasing) {
        // The item is taken off the list before it runs, so anything it causes to be held is added
        // behind the rest.
        const Held held = std::move(m_held.front());
        m_held.erase(m_held.begin());
        if (held.command) {
            // What reaches the view while the command runs (it may show a dialog) waits
            // behind what is still held.
            held.command();
            continue;
        }
        // Without this flag the filter would catch the replayed event and hold it again.
        m_handing = true;
        QCoreApplication::sendEvent(m_view, held.event.get());
        m_handing = false;
    }
    m_releasing = false;
}

bool HeldInput::roomForOneMore(bool beep)
{
    if (int(m_held.size()) < MOST_HELD)
        return true;
    // m_refused limits the warning to one per hold, however many events are refused.
    if (!m_refused)
        logger().warn(QStringLiteral("Too much input while the page gets ready; the rest "
                                     "is refused"));
    m_refused = true;
    if (beep)
        QApplication::beep();
    return false;
}

bool HeldInput::isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

bool HeldInput::eventFilter(QObject* watched, QEvent* event)
{
    // Passes on everything when nothing is held or handed over, for replayed events, for other
    // objects and for events that are not input.
    if ((!m_holding && !m_releasing) || m_handing || watched != m_view || !isInput(event->type()))
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove && m_holding) {
        // A move with no button held only shows where the pointer is: the busy cursor stays.
        const auto* move = static_cast<QMouseEvent*>(event);
        if (move->buttons() == Qt::NoButton)
            return true;
    }
    // Moves and releases are refused silently. Presses, key presses, double-clicks and context
    // menus are refused with a beep.
    if (!roomForOneMore(event->type() != QEvent::MouseMove && event->type() != QEvent::KeyRelease
            && event->type() != QEvent::MouseButtonRelease))
        return true;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // The event is copied because the original lives only for this call. Returning true keeps
        // it from reaching the view now.
        m_held.push_back({ std::make_unique<QKeyEvent>(*static_cast<QKeyEvent*>(event)), {} });
        break;
    case QEvent::ContextMenu:
        m_held.push_back(
            { std::make_unique<QContextMenuEvent>(*static_cast<QContextMenuEvent*>(event)), {} });
        break;
    default:
        m_held.push_back({ std::make_unique<QMouseEvent>(*static_cast<QMouseEvent*>(event)), {} });
        break;
    }
    return true;
}
