#include "mainwindow/BusyRunner.h"

#include "foundation/Logger.h"

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
#include <QPointer>
#include <QProgressDialog>

#include <algorithm>

WQ_DECLARE_LOGGER("BusyRunner")

std::unique_ptr<ui::WQNonClosingProgressDialog> BusyRunner::dialog(
    const QString& label, QWidget* parent, Cancel cancel)
{
    // A dialog with no owner would be a window of its own: when it goes, the window manager
    // need not give the keyboard back to the window the author works in, and the program's
    // shortcuts stay dead until a click. It belongs to the main window, which outlives it (a
    // passing window such as a message box could take the dialog with it).
    if (!parent) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto main = std::find_if(windows.cbegin(), windows.cend(), [](QWidget* window) {
            return window->isVisible() && qobject_cast<QMainWindow*>(window);
        });
        if (main != windows.cend())
            parent = *main;
    }
    auto busy = std::make_unique<ui::WQNonClosingProgressDialog>(parent);
    busy->setLabelText(label);
    // No count is known: an empty range shows the busy indicator.
    busy->setRange(0, 0);
    // In the program's own translations: the standard text would stay in English.
    busy->setCancelButtonText(tr("Cancel"));
    if (cancel == NOT_CANCELLABLE)
        busy->setAllowCancel(false);
    return busy;
}

bool BusyRunner::run(QThread* worker, QProgressDialog* dialog, const std::function<void()>& cancel,
    QThread::Priority priority)
{
    bool given = false;
    return runEach(
        [worker, &given]() -> QThread* {
            if (given)
                return nullptr;
            given = true;
            return worker;
        },
        dialog, cancel, priority);
}

bool BusyRunner::runEach(const std::function<QThread*()>& next, QProgressDialog* dialog,
    const std::function<void()>& cancel, QThread::Priority priority)
{
    Q_ASSERT(dialog);
    if (dialog->wasCanceled())
        return true;
    BusyRunner runner(dialog, next, cancel, priority);
    return runner.exec();
}

BusyRunner::BusyRunner(QProgressDialog* dialog, const std::function<QThread*()>& next,
    const std::function<void()>& cancel, QThread::Priority priority)
    : m_dialog(dialog)
    , m_next(next)
    , m_cancel(cancel)
    , m_priority(priority)
{ }

bool BusyRunner::runSteps(const std::function<void(const Ended& ended)>& begin,
    QProgressDialog* dialog, const std::function<void()>& cancel)
{
    Q_ASSERT(dialog);
    if (dialog->wasCanceled())
        return true;
    BusyRunner runner(dialog, {}, cancel, QThread::InheritPriority);
    return runner.execSteps(begin);
}

bool BusyRunner::exec()
{
    if (!startNext())
        return m_cancelled;
    // Ended by workerEnded() once no worker is left; a loop ended otherwise (the program
    // quits, which ends every loop) leaves a worker at work.
    showWhileWorking();
    if (m_worker) {
        logger().info(QStringLiteral("The program quits while a worker runs; it is cancelled"));
        relayCancel();
        m_worker->wait();
        m_worker = nullptr;
    }
    if (m_cancelled)
        m_dialog->cancel();
    return m_cancelled;
}

bool BusyRunner::execSteps(const std::function<void(const Ended& ended)>& begin)
{
    m_stepping = true;
    const QPointer<BusyRunner> runner(this);
    begin([runner] {
        if (runner)
            runner->stepsEnded();
    });
    // Ended by stepsEnded(); a loop ended otherwise (the program quits) leaves the work
    // under way, and nothing turns it on from here.
    if (m_stepping)
        showWhileWorking();
    if (m_stepping) {
        logger().info(QStringLiteral("The program quits while work is under way; it is "
                                     "cancelled"));
        relayCancel();
        m_stepping = false;
    }
    if (m_cancelled)
        m_dialog->cancel();
    return m_cancelled;
}

void BusyRunner::showWhileWorking()
{
    // The dialog's own answer to Cancel hides it, which would end its exec() while the work
    // still runs: until the work has ended, Cancel is only relayed, and the dialog is marked
    // cancelled afterwards.
    QObject::disconnect(m_dialog, SIGNAL(canceled()), m_dialog, SLOT(cancel()));
    const QMetaObject::Connection cancelling
        = connect(m_dialog, &QProgressDialog::canceled, this, &BusyRunner::relayCancel);
    showUntilEnded();
    disconnect(cancelling);
    connect(m_dialog, SIGNAL(canceled()), m_dialog, SLOT(cancel()));
}

void BusyRunner::showUntilEnded()
{
    if (m_dialog->isModal()) {
        m_dialog->exec();
        return;
    }
    QEventLoop loop;
    m_loop = &loop;
    m_dialog->show();
    loop.exec(QEventLoop::DialogExec);
    m_loop = nullptr;
    m_dialog->hide();
}

bool BusyRunner::startNext()
{
    m_worker = m_next();
    if (m_worker && m_cancelled)
        m_worker = nullptr;
    if (!m_worker)
        return false;
    // Queued, since the worker emits finished() on its own thread: the dialog's loop hears of
    // it, also when the worker ends before that loop has begun.
    connect(m_worker, &QThread::finished, this, &BusyRunner::workerEnded, Qt::QueuedConnection);
    m_worker->start(m_priority);
    return true;
}

void BusyRunner::workerEnded()
{
    QThread* ended = m_worker;
    if (!ended)
        return;
    disconnect(ended, &QThread::finished, this, &BusyRunner::workerEnded);
    // finished() comes just before the thread ends; this only waits for that end.
    ended->wait();
    if (startNext())
        return;
    end();
}

void BusyRunner::stepsEnded()
{
    if (!m_stepping)
        return;
    m_stepping = false;
    end();
}

void BusyRunner::end()
{
    if (m_loop)
        m_loop->quit();
    else
        m_dialog->done(m_cancelled ? QDialog::Rejected : QDialog::Accepted);
}

void BusyRunner::relayCancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    if (m_cancel)
        m_cancel();
}
