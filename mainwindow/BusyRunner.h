#ifndef STORIOLA_MAINWINDOW_BUSYRUNNER_H
#define STORIOLA_MAINWINDOW_BUSYRUNNER_H

#include "mainwindow/WQNonClosingProgressDialog.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

class QProgressDialog;

// The program's one way to let a worker thread do a long task while the author waits: the
// GUI thread starts the worker, keeps turning its event loop (a progress dialog repaints and
// its Cancel works, console texts and other queued signals arrive) and goes on once the
// worker's finished() has come; it does not poll. A cancel is relayed to the work once and
// the wait goes on until the worker has ended, so that nothing the worker uses goes before.
//
// With a dialog of its own (the busy dialog, or any progress dialog its owner keeps):
//
//     auto busy = BusyRunner::dialog(tr("Detecting Panels..."), this);
//     const bool cancelled = BusyRunner::run(&thread, busy.get(), [&] { thread.stop(); });
//
// Under a progress relay that its caller already ties to a dialog:
//
//     BusyRunner runner(thread);
//     runner.cancelOn(handler, &ProgressHandler::canceled, [] { ... });
//     const bool cancelled = runner.run();
//
// The wait is a nested event loop: timers and queued signals of the whole program are
// delivered during it, while the modal dialog keeps the author's input away from other
// windows. Should the program quit meanwhile, the work is cancelled and waited for.
class BusyRunner : public QObject
{
    Q_OBJECT

public:
    enum Cancel { CANCELLABLE, NOT_CANCELLABLE };

    // The busy dialog: modal, titled with the product name, a busy indicator (no count), the
    // label, a Cancel button unless the work cannot be cancelled, no close button; shown by
    // run(), gone with its owner. Without a parent it belongs to the main window when one is
    // shown.
    static std::unique_ptr<ui::WQNonClosingProgressDialog> dialog(
        const QString& label, QWidget* parent = nullptr, Cancel cancel = CANCELLABLE);

    // Shows the dialog (when given and not yet visible), runs the worker to its end and tells
    // whether the dialog was cancelled meanwhile; its cancel (when given) is called once then.
    // A dialog cancelled before counts at once: the worker is not started. The dialog stays
    // as it is afterwards: its owner closes it.
    static bool run(QThread* worker, QProgressDialog* dialog,
        const std::function<void()>& cancel = {},
        QThread::Priority priority = QThread::InheritPriority);

    explicit BusyRunner(QThread* worker);
    ~BusyRunner() override;

    // The first time the sender emits the signal (until run() returns), cancel is called on
    // the GUI thread and the run counts as cancelled.
    template <typename Sender, typename Signal>
    void cancelOn(const Sender* sender, Signal signal, const std::function<void()>& cancel)
    {
        m_cancel = cancel;
        m_cancelConnection = connect(sender, signal, this, &BusyRunner::relayCancel);
    }

    // Starts the worker and returns once it has ended; true when the run was cancelled.
    bool run(QThread::Priority priority = QThread::InheritPriority);
    bool wasCancelled() const { return m_cancelled; }

private slots:
    void relayCancel();

private:
    QThread* m_worker;
    std::function<void()> m_cancel;
    QMetaObject::Connection m_cancelConnection;
    bool m_cancelled = false;
};

#endif
