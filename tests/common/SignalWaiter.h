#ifndef STORIOLA_TESTS_COMMON_SIGNALWAITER_H
#define STORIOLA_TESTS_COMMON_SIGNALWAITER_H

#include <QObject>

#include <functional>

class QEventLoop;

// The tests' way to wait on the GUI thread for something that the event loop brings (a page
// that has loaded, a reply that has finished): a local event loop that ends when the awaited
// signal arrives or when the time is up, whichever comes first. The program itself waits for
// nothing this way.
//
// Arm the waiter before starting the work: a web frame may emit loadFinished() inside
// setHtml(), and a signal that came before wait() counts.
//
//     SignalWaiter loaded(page, &QWebPage::loadFinished);
//     page->mainFrame()->setHtml(html);
//     if (!loaded.wait())
//         ...the page did not load in time...
class SignalWaiter : public QObject
{
    Q_OBJECT

public:
    static const int DEFAULT_TIMEOUT_MS = 30000;

    template <typename Sender, typename Signal> SignalWaiter(const Sender* sender, Signal signal)
    {
        connect(sender, signal, this, &SignalWaiter::arrive);
    }
    ~SignalWaiter() override;

    // True when the signal came (before or during the wait); false when the time ran out.
    bool wait(int timeoutMs = DEFAULT_TIMEOUT_MS);
    bool hasArrived() const { return m_count > 0; }
    // How often the signal came since construction or the last reset().
    int count() const { return m_count; }
    // Forget earlier signals, so that the waiter can wait for the next one.
    void reset() { m_count = 0; }

    // Processes events until the condition holds or the time runs out; returns the condition.
    static bool waitUntil(
        const std::function<bool()>& condition, int timeoutMs = DEFAULT_TIMEOUT_MS);

private slots:
    void arrive();

private:
    int m_count = 0;
    QEventLoop* m_loop = nullptr;
};

#endif
