#ifndef STORIOLA_MAINWINDOW_BUSYRUNNER_H
#define STORIOLA_MAINWINDOW_BUSYRUNNER_H

#include "mainwindow/WQNonClosingProgressDialog.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

class QEventLoop;
class QProgressDialog;

// The program's one way to let a worker thread do a long task while the author waits: the
// GUI thread starts the worker and shows the dialog modally (its own exec(), the one loop
// turned meanwhile: the dialog repaints and its Cancel works, console texts and other queued
// signals arrive); the worker's finished() ends that exec(). It does not poll. A cancel is
// relayed to the work once and the dialog stays up until the worker has ended, so that
// nothing the worker uses goes before; the dialog's wasCanceled() tells of it once run()
// has returned.
//
//     auto busy = BusyRunner::dialog(tr("Detecting Panels..."), this);
//     const bool cancelled = BusyRunner::run(&thread, busy.get(), [&] { thread.stop(); });
//
// Work done by several workers in turn under one dialog (a page at a time) gives them one
// after the other: next() is asked on the GUI thread at the start and after each worker has
// ended, and the dialog goes once it gives none. Work that must stay on the GUI thread (the
// pages of a book just opened) runs under the dialog the same way, a step on each turn of the
// loop (runSteps).
//
// A dialog its owner made non-modal (setModal(false)) stands beside the program's windows
// instead of over them: they go on taking what their owner lets them (the main window, while
// a book opens, its close and File > Exit). The runner then turns a loop of its own, as the
// dialog's exec() would, which would make it modal.
//
// The dialog is hidden when run() returns (its exec() is over); its owner deletes it. Should
// the program quit meanwhile, the work is cancelled and waited for.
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

    // Runs the worker to its end under the dialog and tells whether the dialog was cancelled
    // meanwhile; its cancel (when given) is called once then. A dialog cancelled before
    // counts at once: the worker is not started.
    static bool run(QThread* worker, QProgressDialog* dialog,
        const std::function<void()>& cancel = {},
        QThread::Priority priority = QThread::InheritPriority);
    // The same for the workers that next() gives in turn (it keeps them; nullptr when there
    // are no more). After a cancel next() is still asked once the worker at work has ended,
    // so that its result is taken; what it gives then is not started.
    static bool runEach(const std::function<QThread*()>& next, QProgressDialog* dialog,
        const std::function<void()>& cancel = {},
        QThread::Priority priority = QThread::InheritPriority);
    // Work that goes on from the GUI thread's own event loop (a step on each turn) under the
    // dialog, as a worker would: begin(ended) starts it, and it calls ended once it is over,
    // never inside begin(). Should the program quit meanwhile, it is cancelled and left as
    // it is, for its owner to drop: no turn of it runs once the loop has ended.
    using Ended = std::function<void()>;
    static bool runSteps(const std::function<void(const Ended& ended)>& begin,
        QProgressDialog* dialog, const std::function<void()>& cancel = {});

private slots:
    void relayCancel();

private:
    BusyRunner(QProgressDialog* dialog, const std::function<QThread*()>& next,
        const std::function<void()>& cancel, QThread::Priority priority);
    bool startNext();
    void workerEnded();
    void stepsEnded();
    // Ends the dialog's loop, the work over.
    void end();
    bool exec();
    bool execSteps(const std::function<void(const Ended& ended)>& begin);
    // Cancel relayed (not ending the dialog) while the loop turns.
    void showWhileWorking();
    // The dialog's loop, or the runner's own beside a non-modal dialog, until it is ended.
    void showUntilEnded();

    QProgressDialog* m_dialog;
    std::function<QThread*()> m_next;
    std::function<void()> m_cancel;
    QThread::Priority m_priority;
    QThread* m_worker = nullptr;
    // Work on the GUI thread under way (runSteps).
    bool m_stepping = false;
    bool m_cancelled = false;
    QEventLoop* m_loop = nullptr;
};

#endif
