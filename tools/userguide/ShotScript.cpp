/*
 * Runs queued steps, waits and pauses one at a time, driven by a single-shot timer on the event
 * loop. advance works through the front of the queue until an item must wait: an unmet condition
 * re-arms the timer every POLL_MS, and a pause arms it once for its length. While a step runs,
 * what it adds is held aside and then put at the front. m_clock times each item from when it
 * became first.
 */
#include "ShotScript.h"

#include <utility>

ShotScript::ShotScript(int waitMs, const Failure& failure)
    : m_waitMs(waitMs)
    , m_failure(failure)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ShotScript::advance);
}

void ShotScript::step(const Step& step)
{
    Item item;
    item.step = step;
    add(std::move(item));
}

void ShotScript::waitFor(const Condition& condition, const QString& what)
{
    Item item;
    item.kind = Item::WAIT;
    item.condition = condition;
    item.what = what;
    add(std::move(item));
}

void ShotScript::pause(int ms)
{
    Item item;
    item.kind = Item::PAUSE;
    item.ms = ms;
    add(std::move(item));
}

void ShotScript::start(const Step& finished)
{
    m_finished = finished;
    m_clock.start();
    // A zero delay starts the course from the event loop, not within start.
    m_timer.start(0);
}

void ShotScript::add(Item item)
{
    if (m_inStep)
        m_added.push_back(std::move(item));
    else
        m_items.push_back(std::move(item));
}

void ShotScript::next()
{
    m_items.pop_front();
    m_clock.restart();
}

void ShotScript::advance()
{
    while (!m_items.empty()) {
        Item& item = m_items.front();
        switch (item.kind) {
        case Item::WAIT:
            if (!item.condition()) {
                if (m_clock.elapsed() > m_waitMs)
                    m_failure(QStringLiteral("gave up waiting: ") + item.what);
                m_timer.start(POLL_MS);
                return;
            }
            next();
            break;
        case Item::PAUSE:
            // The first visit arms the timer; the next visit, on its timeout, moves on.
            if (!item.begun) {
                item.begun = true;
                m_timer.start(item.ms);
                return;
            }
            next();
            break;
        case Item::STEP: {
            // Taken and popped before it runs, so its additions go ahead of the items that
            // followed it.
            const Step step = std::move(item.step);
            next();
            m_inStep = true;
            step();
            m_inStep = false;
            // Ahead of what was queued, in the order the step added them.
            m_items.insert(m_items.begin(), std::make_move_iterator(m_added.begin()),
                std::make_move_iterator(m_added.end()));
            m_added.clear();
            // The next wait counts from the end of this step, not including the step's own time.
            m_clock.restart();
            break;
        }
        }
    }
    if (m_finished)
        m_finished();
}
