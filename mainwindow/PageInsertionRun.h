#ifndef STORIOLA_MAINWINDOW_PAGEINSERTIONRUN_H
#define STORIOLA_MAINWINDOW_PAGEINSERTIONRUN_H

#include "package/PageInsertion.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class ProgressHandler;
class QThread;

namespace ui {
class WQNonClosingProgressDialog;
}

// The page manager's run of one insertion: the insertion's progress relayed to a dialog or a
// progress relay, the author's cancel brought back, and the insertion itself on a worker
// thread of its own that this object owns, stops and joins.
//
// The texts, steps and the end of a cancel's grace reach the dialog as queued signals, so the
// GUI thread only paints them from its own event loop; the cancel is a flag the worker reads.
// The insertion takes its steps of the book on the GUI thread (PageInsertion), which the GUI
// thread runs between its events: it never waits for the worker, save in stop(), which first
// abandons the insertion so that the worker does not wait for it in turn.
class PageInsertionRun : public QObject, public Velbin::PageInsertion::Progress
{
    Q_OBJECT

public:
    using Work = std::function<Velbin::PageInsertion::Outcome(Velbin::PageInsertion::Progress*)>;

    explicit PageInsertionRun(QObject* parent = nullptr);
    // Stops a run still under way.
    ~PageInsertionRun() override;

    // The dialog shows the texts and steps; its Cancel cancels.
    void showOn(ui::WQNonClosingProgressDialog* dialog);
    // The relay is told the texts and steps; its cancel cancels. For an insertion run on the
    // caller's thread, without start().
    void relayTo(ProgressHandler* handler);

    // Runs the work (of the insertion, which it is given as its progress) on the worker;
    // finished() follows on this object's thread. Once only.
    void start(Velbin::PageInsertion* insertion, Work work);
    bool isRunning() const;
    // Cancels and abandons a run under way and joins the worker; finished() is not sent.
    void stop();
    // What the work gave, once finished() was sent.
    Velbin::PageInsertion::Outcome outcome() const { return m_outcome; }

    void setText(const QString& text) override;
    void setRange(int minimum, int maximum) override;
    void setValue(int value) override;
    void setCancellable(bool cancellable) override;
    bool isCancelled() override;

public slots:
    void cancel();

signals:
    void textChanged(const QString& text);
    void rangeChanged(int minimum, int maximum);
    void valueChanged(int value);
    void cancellableChanged(bool cancellable);
    void finished();

private:
    std::unique_ptr<QThread> m_worker;
    Velbin::PageInsertion* m_insertion = nullptr;
    std::atomic<bool> m_cancelled { false };
    // Written by the worker before it ends, read after.
    Velbin::PageInsertion::Outcome m_outcome;
};

#endif
