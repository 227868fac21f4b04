#include "mainwindow/WQNonClosingProgressDialog.h"

#include "foundation/Constants.h"
#include "mainwindow/DialogUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QTimer>
#include <QWindow>

namespace {
// Longer than the platform waits for the keyboard to come to another of the program's
// windows before it counts the program as inactive.
const int ACTIVATION_SETTLE_MS = 1000;
// Time enough for a window manager under load; the work begins anyway afterwards.
const int PLACEMENT_WAIT_MS = 2000;
// The bar's animation (the busy indicator, the stripes of a bar under way) is drawn at most
// this often: the style steps it 60 times a second, and each step repainted the dialog, a
// good part of what the GUI thread does while a long work runs.
const int BAR_FRAME_MS = 50;

// Lets through a step of its widget's style animation only when the last one it let through
// is BAR_FRAME_MS old. The others are taken without being drawn, so that the animation goes on
// (the style stops one whose step is not taken): the next step drawn shows where it has got
// to. A filter of its own, since the dialog's filter also hears the program's every event.
class AnimationPacer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::StyleAnimationUpdate)
            return QObject::eventFilter(watched, event);
        if (m_drawn.isValid() && m_drawn.elapsed() < BAR_FRAME_MS) {
            event->accept();
            return true;
        }
        m_drawn.start();
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_drawn;
};
} // namespace

namespace ui {

WQNonClosingProgressDialog::WQNonClosingProgressDialog(QWidget* parent)
    : QProgressDialog(parent, Qt::WindowFlags())
    , m_allowCancel(true)
    , m_bar(new QProgressBar(this))
{
    setBar(m_bar);
    // The text is always rich text, so that a name in it, escaped by whoever gives the text,
    // reads as it is written: left to guess, the label would take a name that looks like
    // mark-up as rich text, and one with an escaped character in a text without tags as
    // plain text.
    auto* label = new QLabel(this);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::Alignment(
        style()->styleHint(QStyle::SH_ProgressDialog_TextLabelAlignment, nullptr, this)));
    setLabel(label);
    // A title bar with the title alone. The window type is kept so that a dialog given a
    // parent stays a window of its own instead of becoming a child widget of the parent.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(Velbin::APP_LONG_NAME);
    setWindowIcon(DialogUtils::windowIcon());
    setModal(true);
    setMinimumDuration(0);
    // The owner closes the dialog. Left to the base, a value that reaches the maximum hides
    // the dialog in the middle of the work, and the next value shows it again at once: the
    // window manager, still busy forgetting the window, leaves the new one without its frame
    // at the screen's corner, where neither its title nor its Cancel button is where the
    // author looks.
    setAutoReset(false);
    setAutoClose(false);
    m_bar->installEventFilter(new AnimationPacer(m_bar));
}

void WQNonClosingProgressDialog::showPlaced()
{
    m_awaitingPlacement = true;
    show();
    // The window is drawn once the window manager has framed and placed it: then it is
    // exposed. Told from the event loop, also when that came during show().
    QWindow* window = windowHandle();
    if (window && window->isExposed())
        QMetaObject::invokeMethod(
            this, &WQNonClosingProgressDialog::tellPlaced, Qt::QueuedConnection);
    else if (window)
        window->installEventFilter(this);
    QTimer::singleShot(PLACEMENT_WAIT_MS, this, &WQNonClosingProgressDialog::tellPlaced);
}

bool WQNonClosingProgressDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::Quit && !m_programQuitting) {
        // Only for the quit being handled: should a window refuse it, the program goes on.
        m_programQuitting = true;
        QTimer::singleShot(0, this, [this] { m_programQuitting = false; });
    }
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed())
        QMetaObject::invokeMethod(
            this, &WQNonClosingProgressDialog::tellPlaced, Qt::QueuedConnection);
    return QProgressDialog::eventFilter(watched, event);
}

void WQNonClosingProgressDialog::tellPlaced()
{
    if (!m_awaitingPlacement)
        return;
    m_awaitingPlacement = false;
    if (QWindow* window = windowHandle())
        window->removeEventFilter(this);
    emit placed();
}

void WQNonClosingProgressDialog::setProgressValue(int value)
{
    m_bar->setValue(value);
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

void WQNonClosingProgressDialog::closeEvent(QCloseEvent* event)
{
    // Only its owner ends the dialog, which it does without a close event, and the program
    // as it quits, closing every window. A hidden dialog closes as any other, telling of a
    // cancel as the base dialog does.
    if (isVisible() && !m_programQuitting) {
        event->ignore();
        return;
    }
    QProgressDialog::closeEvent(event);
}

void WQNonClosingProgressDialog::showEvent(QShowEvent* event)
{
    QProgressDialog::showEvent(event);
    // The program's quit closes every window before it ends the event loops: it is heard
    // while the dialog is shown.
    qApp->installEventFilter(this);
}

void WQNonClosingProgressDialog::finish()
{
    // Hides the dialog and ends its exec(), without the close event that the dialog refuses
    // and that would tell of a cancel.
    done(QDialog::Accepted);
}

WQNonClosingProgressDialog::~WQNonClosingProgressDialog()
{
    // Deleted while active (its owner went out of scope): no hide event may have come.
    handBackActivation();
}

void WQNonClosingProgressDialog::hideEvent(QHideEvent* event)
{
    QProgressDialog::hideEvent(event);
    qApp->removeEventFilter(this);
    handBackActivation();
}

void WQNonClosingProgressDialog::handBackActivation()
{
    // The window the dialog belongs to takes the keys back. When the dialog came while that
    // window still had the keyboard, the toolkit lent the dialog the activation without the
    // window manager moving the keyboard; as the dialog goes, no window of the program hears
    // that it has the keyboard, and the shortcuts (Ctrl+S, Ctrl+W) would stay dead until a
    // click. Only a program left with no active window is mended.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || QApplication::activeWindow() != this)
        return;
    QTimer::singleShot(ACTIVATION_SETTLE_MS, owner, [owner] {
        if (!QApplication::activeWindow() && owner->isVisible() && !owner->isMinimized())
            QApplication::setActiveWindow(owner);
    });
}

} // namespace ui
