#ifndef STORIOLA_MAINWINDOW_WQNONCLOSINGPROGRESSDIALOG_H
#define STORIOLA_MAINWINDOW_WQNONCLOSINGPROGRESSDIALOG_H

#include <QProgressDialog>

namespace ui {

// The modal progress dialog of the page manager's long operations: its title bar has no
// close button, and the owner may take the Cancel button away before a phase that must
// not be interrupted, after which Escape does nothing either. It stays shown until its owner
// ends it (finish(), or the end of its exec()), whatever values it is given: a close from the
// window manager, or any other close while it is shown, is refused, since the windows behind
// it would be free again while its work runs on. Only the program's quit closes it too. Its
// label text is rich text: a file's name in it is escaped. Its bar's animation is drawn 20
// times a second, not at every step the style takes.
class WQNonClosingProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    explicit WQNonClosingProgressDialog(QWidget* parent = nullptr);
    ~WQNonClosingProgressDialog() override;

    // Shows the dialog; placed() follows once the window manager's placement of it has
    // reached the program (the window is exposed), or after a while without a window manager
    // that answers. The work is to begin then: a dialog resized (a longer label) while the
    // program still knows the window by the place it had inside the window manager's new
    // frame would be moved there, to the screen's corner with its title bar off the screen.
    void showPlaced();
    // The owner's close, once the work has ended: the dialog goes, an exec() of it returns,
    // and no cancel is signalled.
    void finish();

public slots:
    void setAllowCancel(bool allowCancel);
    // The bar's value, without the base's setValue(), which turns the event loop of a modal
    // dialog at each value: for a dialog fed from the event loop by a worker.
    void setProgressValue(int value);

signals:
    void placed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handBackActivation();
    void tellPlaced();

    bool m_allowCancel;
    QProgressBar* m_bar;
    bool m_awaitingPlacement = false;
    // The program is handling its quit.
    bool m_programQuitting = false;
};

} // namespace ui

#endif
