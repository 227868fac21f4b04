/*
 * Forwards range, value and message updates to whichever progress dialog setProgressDialog
 * connects, and turns that dialog's cancel into a flag the working code polls through wasCanceled.
 */
#include "foundation/ProgressHandler.h"

#include <QProgressDialog>

ProgressHandler::ProgressHandler(QObject* parent)
    : QObject(parent)
    , m_canceled(false)
{ }

void ProgressHandler::setProgressDialog(QProgressDialog* dialog)
{
    // A null dialog connects nothing: later updates reach no dialog, and only a cancel emitted
    // elsewhere could set the flag.
    if (!dialog)
        return;
    connect(this, &ProgressHandler::updateMinimumSignal, dialog, &QProgressDialog::setMinimum);
    connect(this, &ProgressHandler::updateMaximumSignal, dialog, &QProgressDialog::setMaximum);
    connect(this, &ProgressHandler::updateProgressSignal, dialog, &QProgressDialog::setValue);
    connect(this, &ProgressHandler::updateMessageSignal, dialog, &QProgressDialog::setLabelText);
    connect(dialog, &QProgressDialog::canceled, this, &ProgressHandler::cancel);
}

void ProgressHandler::updateMinimum(int min)
{
    emit updateMinimumSignal(min);
}

void ProgressHandler::updateMaximum(int max)
{
    emit updateMaximumSignal(max);
}

void ProgressHandler::updateProgress(int current, const QString& msg)
{
    emit updateProgressSignal(current);
    updateMessage(msg);
}

void ProgressHandler::updateMessage(const QString& msg)
{
    // An empty message keeps the text the dialog already shows.
    if (!msg.isEmpty())
        emit updateMessageSignal(msg);
}

bool ProgressHandler::wasCanceled() const
{
    return m_canceled;
}

void ProgressHandler::cancel()
{
    // Set before emitting, so any receiver of canceled already reads wasCanceled as true.
    m_canceled = true;
    emit canceled();
}
