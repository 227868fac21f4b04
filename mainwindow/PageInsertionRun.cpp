/*
 * Runs one page insertion's work on a QThread that this object owns. The Progress calls the work
 * makes become signals, and showOn() or relayTo() connects them to a dialog or a ProgressHandler.
 * Their cancel comes back as an atomic flag that the work polls. The worker exists from start()
 * until either the finished handler or stop() joins it and clears it, and isRunning() reports
 * exactly that.
 */
#include "mainwindow/PageInsertionRun.h"

#include "foundation/ProgressHandler.h"
#include "mainwindow/WQNonClosingProgressDialog.h"

#include <QThread>

using Velbin::PageInsertion;

PageInsertionRun::PageInsertionRun(QObject* parent)
    : QObject(parent)
{ }

PageInsertionRun::~PageInsertionRun()
{
    // When no worker exists, stop() returns at once; otherwise the destructor blocks until the
    // worker has ended.
    stop();
}

void PageInsertionRun::showOn(ui::WQNonClosingProgressDialog* dialog)
{
    connect(this, &PageInsertionRun::textChanged, dialog, &QProgressDialog::setLabelText);
    connect(this, &PageInsertionRun::rangeChanged, dialog, &QProgressDialog::setRange);
    connect(this, &PageInsertionRun::valueChanged, dialog,
        &ui::WQNonClosingProgressDialog::setProgressValue);
    connect(this, &PageInsertionRun::cancellableChanged, dialog,
        &ui::WQNonClosingProgressDialog::setAllowCancel);
    // Cancel only raises the flag; the work notices it at its next isCancelled() poll.
    connect(dialog, &QProgressDialog::canceled, this, &PageInsertionRun::cancel);
}

void PageInsertionRun::relayTo(ProgressHandler* handler)
{
    connect(this, &PageInsertionRun::textChanged, handler, &ProgressHandler::updateMessage);
    connect(this, &PageInsertionRun::rangeChanged, handler, [handler](int minimum, int maximum) {
        handler->updateMinimum(minimum);
        handler->updateMaximum(maximum);
    });
    connect(this, &PageInsertionRun::valueChanged, handler,
        [handler](int value) { handler->updateProgress(value, QString()); });
    connect(handler, &ProgressHandler::canceled, this, &PageInsertionRun::cancel);
    // A relay that was cancelled before it was connected will not emit canceled again, so its
    // earlier cancel is taken over here.
    if (handler->wasCanceled())
        cancel();
}

void PageInsertionRun::start(PageInsertion* insertion, Work work)
{
    // A start while a worker exists is ignored, and the first insertion and work stay in place.
    if (m_worker)
        return;
    m_insertion = insertion;
    // The work gets this object as its Progress, so it emits signals from the worker thread, and
    // they reach the GUI-side receivers queued.
    m_worker.reset(QThread::create([this, work] { m_outcome = work(this); }));
    m_worker->setObjectName(QStringLiteral("PageInsertion"));
    // QThread::finished is emitted on the worker thread; with this object as context, the lambda
    // runs on this object's thread.
    connect(m_worker.get(), &QThread::finished, this, [this] {
        // Stopped meanwhile: the worker is gone already.
        if (!m_worker)
            return;
        // Once wait() returns, run() has fully returned, so m_outcome is complete before
        // finished() is sent.
        m_worker->wait();
        m_worker.reset();
        m_insertion = nullptr;
        emit finished();
    });
    m_worker->start();
}

bool PageInsertionRun::isRunning() const
{
    return m_worker != nullptr;
}

void PageInsertionRun::stop()
{
    if (!m_worker)
        return;
    cancel();
    // The insertion is abandoned before the join, so a worker waiting on a GUI-thread step is
    // released.
    if (m_insertion)
        m_insertion->abandon();
    m_worker->wait();
    m_worker.reset();
    m_insertion = nullptr;
}

void PageInsertionRun::setText(const QString& text)
{
    emit textChanged(text);
}

void PageInsertionRun::setRange(int minimum, int maximum)
{
    emit rangeChanged(minimum, maximum);
}

void PageInsertionRun::setValue(int value)
{
    emit valueChanged(value);
}

void PageInsertionRun::setCancellable(bool cancellable)
{
    emit cancellableChanged(cancellable);
}

bool PageInsertionRun::isCancelled()
{
    return m_cancelled.load();
}

void PageInsertionRun::cancel()
{
    // The flag is never cleared, so a run stays cancelled once it has been told.
    m_cancelled.store(true);
}
