#ifndef STORIOLA_MAINWINDOW_WQNONCLOSINGPROGRESSDIALOG_H
#define STORIOLA_MAINWINDOW_WQNONCLOSINGPROGRESSDIALOG_H

#include <QProgressDialog>

namespace ui {

// The modal progress dialog of the page manager's long operations: its title bar has no
// close button, and the owner may take the Cancel button away before a phase that must
// not be interrupted, after which Escape does nothing either. It stays shown until its owner
// closes it, whatever values it is given.
class WQNonClosingProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    explicit WQNonClosingProgressDialog(QWidget* parent = nullptr);
    ~WQNonClosingProgressDialog() override;

    // Shows the dialog and lets the window manager's placement of it reach the program before
    // the work begins. A dialog resized (a longer label) while the program still knows the
    // window by the place it had inside the window manager's new frame would be moved there,
    // to the screen's corner with its title bar off the screen.
    void showPlaced();

public slots:
    void setAllowCancel(bool allowCancel);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void handBackActivation();

    bool m_allowCancel;
};

} // namespace ui

#endif
