#include "mainwindow/NonClosableProgressDialog.h"

#include "foundation/Constants.h"
#include "mainwindow/DialogUtils.h"

#include <QCloseEvent>
#include <QKeyEvent>

NonClosableProgressDialog::NonClosableProgressDialog(QWidget* parent, Qt::WindowFlags flags)
    : QProgressDialog(parent, flags)
{
    setWindowTitle(Velbin::APP_LONG_NAME);
    setWindowIcon(DialogUtils::windowIcon());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void NonClosableProgressDialog::keyPressEvent(QKeyEvent* event)
{
    // Neither Escape nor Enter may end the dialog.
    event->ignore();
}

void NonClosableProgressDialog::closeEvent(QCloseEvent* event)
{
    // The base would treat a close as a cancel; this window stays open whoever asks.
    event->ignore();
}
