#include "mainwindow/BusyRunner.h"

#include "foundation/Logger.h"

#include <QApplication>
#include <QEventLoop>
#include <QMainWindow>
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
    BusyRunner runner(worker);
    if (dialog) {
        if (dialog->wasCanceled())
            return true;
        runner.cancelOn(dialog, &QProgressDialog::canceled, cancel);
        if (!dialog->isVisible())
            dialog->show();
    }
    return runner.run(priority);
}

BusyRunner::BusyRunner(QThread* worker)
    : m_worker(worker)
{ }

BusyRunner::~BusyRunner() = default;

bool BusyRunner::run(QThread::Priority priority)
{
    if (!m_worker)
        return m_cancelled;
    bool ended = false;
    QEventLoop loop;
    // Queued, since the worker emits finished() on its own thread: the loop hears of it only
    // while it runs, so an end that comes before exec() is not lost.
    connect(
        m_worker, &QThread::finished, &loop,
        [&ended, &loop] {
            ended = true;
            loop.quit();
        },
        Qt::QueuedConnection);
    m_worker->start(priority);
    if (m_worker->isRunning())
        loop.exec();
    if (!ended && m_worker->isRunning()) {
        // The loop was ended from outside: the program quits. The work is not waited out.
        logger().info(QStringLiteral("The program quits while a worker runs; it is cancelled"));
        relayCancel();
    }
    // finished() comes just before the thread ends; this only waits for that end.
    m_worker->wait();
    disconnect(m_cancelConnection);
    return m_cancelled;
}

void BusyRunner::relayCancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    if (m_cancel)
        m_cancel();
}
