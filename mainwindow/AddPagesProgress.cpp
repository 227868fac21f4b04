/*
 * Passes the insertion's texts and steps to a ProgressHandler. When a dialog is given, each cancel
 * check also turns the GUI event loop.
 */
#include "mainwindow/AddPagesProgress.h"

#include "foundation/ProgressHandler.h"
#include "mainwindow/WQNonClosingProgressDialog.h"

#include <QCoreApplication>

AddPagesProgress::AddPagesProgress(ProgressHandler* handler, ui::WQNonClosingProgressDialog* dialog)
    : m_handler(handler)
    , m_dialog(dialog)
{ }

void AddPagesProgress::setText(const QString& text)
{
    m_handler->updateMessage(text);
}

void AddPagesProgress::setRange(int minimum, int maximum)
{
    m_handler->updateMinimum(minimum);
    m_handler->updateMaximum(maximum);
}

void AddPagesProgress::setValue(int value)
{
    m_handler->updateProgress(value, QString());
}

void AddPagesProgress::setCancellable(bool cancellable)
{
    if (m_dialog)
        m_dialog->setAllowCancel(cancellable);
}

bool AddPagesProgress::isCancelled()
{
    // Events are handled before the relay is asked, so a Cancel click that arrived since the last
    // check counts now.
    if (m_dialog)
        QCoreApplication::processEvents();
    return m_handler->wasCanceled();
}
