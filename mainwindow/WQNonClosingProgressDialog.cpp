#include "mainwindow/WQNonClosingProgressDialog.h"

#include "foundation/Constants.h"
#include "mainwindow/DialogUtils.h"

#include <QKeyEvent>

namespace ui {

WQNonClosingProgressDialog::WQNonClosingProgressDialog(QWidget* parent)
    : QProgressDialog(parent, Qt::WindowFlags())
    , m_allowCancel(true)
{
    // A title bar with the title alone. The window type is kept so that a dialog given a
    // parent stays a window of its own instead of becoming a child widget of the parent.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(Velbin::APP_LONG_NAME);
    setWindowIcon(DialogUtils::windowIcon());
    setModal(true);
    setMinimumDuration(0);
}

void WQNonClosingProgressDialog::setAllowCancel(bool allowCancel)
{
    m_allowCancel = allowCancel;
    // A removed button is not brought back: allowing again only lets Escape through.
    if (!allowCancel)
        setCancelButton(nullptr);
}

void WQNonClosingProgressDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QProgressDialog::keyPressEvent(event);
        return;
    }
    if (!m_allowCancel)
        return;
    // While the Cancel button exists its own Escape shortcut cancels before the key gets
    // here. Without the button the standard handling would only hide the dialog and the
    // work would never hear of it, so Escape cancels the way the button would.
    emit canceled();
}

} // namespace ui
