#ifndef STORIOLA_TOOLS_USERGUIDE_SHOTSCRIPT_H
#define STORIOLA_TOOLS_USERGUIDE_SHOTSCRIPT_H

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

// The picture taker's course, run from the application's own event loop: steps, waits for a
// condition and pauses, one after the other. A wait looks at its condition at once and then
// every POLL_MS, and fails after its time; a pause lets the loop paint and lay out. What a step
// adds runs right after that step, before what was queued already, so that a step may unfold
// into steps of its own. No loop is turned here: a step that opens a modal dialog runs within
// that dialog's exec(), and the course goes on once the step has returned.
class ShotScript : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void()>;
    using Condition = std::function<bool()>;
    using Failure = std::function<void(const QString& why)>;

    ShotScript(int waitMs, const Failure& failure);

    void step(const Step& step);
    void waitFor(const Condition& condition, const QString& what);
    void pause(int ms);

    // Runs the course; finished is called once the last step is over.
    void start(const Step& finished);

    static const int POLL_MS = 20;

private:
    struct Item
    {
        enum Kind { STEP, WAIT, PAUSE };
        Kind kind = STEP;
        Step step;
        Condition condition;
        QString what;
        int ms = 0;
        bool begun = false;
    };

    void add(Item item);
    void advance();
    void next();

    int m_waitMs;
    Failure m_failure;
    Step m_finished;
    std::deque<Item> m_items;
    // What the step that runs adds.
    std::vector<Item> m_added;
    bool m_inStep = false;
    // Since the first item in the queue became first.
    QElapsedTimer m_clock;
    QTimer m_timer;
};

#endif
