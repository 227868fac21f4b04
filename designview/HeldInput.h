#ifndef STORIOLA_DESIGNVIEW_HELDINPUT_H
#define STORIOLA_DESIGNVIEW_HELDINPUT_H

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// What the author does in a view while its page is getting ready, kept until it is: the
// presses, clicks, double-clicks, drags and keys that reach the view are held (the view shows
// the busy cursor meanwhile, and moves of the pointer over it go nowhere), and so are the
// commands for the page given elsewhere (a toolbar's Add Text); once the page is ready they
// are handed to the view in the order they came, on a turn of the event loop of their own.
// Nothing the author did is lost without a sign: what comes beyond the most that is held is
// refused with the system's beep. Held input for a page that the view left before it was
// ready is dropped with that page.
class HeldInput : public QObject
{
    Q_OBJECT

public:
    // The most events held for one page.
    static const int MOST_HELD = 1000;

    explicit HeldInput(QWidget* view);
    ~HeldInput() override;

    // The view's page is getting ready: its input is held from now on.
    void hold();
    // The page is ready: what was held goes to the view, and input reaches it again.
    void release();
    // The page went before it was ready: what was held is dropped.
    void drop();
    // A command for the page: run now when the page is ready and nothing held waits,
    // otherwise held behind what came before it.
    void runWhenReady(const std::function<void()>& command);
    bool isHolding() const { return m_holding; }
    // How many events are held now.
    int heldCount() const { return int(m_held.size()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One thing held: an input event, or a command.
    struct Held
    {
        std::unique_ptr<QEvent> event;
        std::function<void()> command;
    };

    void handOver();
    // Whether one more thing may be held; refuses it, with the beep when beep is set, if not.
    bool roomForOneMore(bool beep);
    static bool isInput(QEvent::Type type);

    QPointer<QWidget> m_view;
    bool m_holding = false;
    // Ready, and what was held not yet handed over; and while an event is handed over.
    bool m_releasing = false;
    bool m_handing = false;
    bool m_refused = false;
    std::vector<Held> m_held;
};

#endif
