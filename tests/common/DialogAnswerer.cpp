/*
 * Drives a test's expected dialogs from a 20 ms timer that keeps firing inside each dialog's own
 * modal loop. On each tick poll() finds the dialog now up and matches it against the next answer
 * by class. It runs that answer and advances through take(), which restarts the deadline. Once the
 * answers run out the timer stops, unless rejectRest() keeps it rejecting extras. Failures go to
 * the process-wide handler if one is set, else to QTest::qFail.
 */
#include "common/DialogAnswerer.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QWizard>

namespace {
// A function-local static, so every answerer in the process shares one handler, built on first
// use.
DialogAnswerer::FailureHandler& failureHandler()
{
    static DialogAnswerer::FailureHandler handler;
    return handler;
}
} // namespace

void DialogAnswerer::setFailureHandler(const FailureHandler& handler)
{
    failureHandler() = handler;
}

void DialogAnswerer::fail(const QString& why)
{
    if (failureHandler())
        failureHandler()(why);
    else
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
}

// The first deadline counts from construction, so the first dialog must come within timeoutMs of
// building the answerer; with no answers the timer waits for rejectRest().
DialogAnswerer::DialogAnswerer(const QList<Answer>& actions, int timeoutMs)
    : m_actions(actions)
    , m_timeoutMs(timeoutMs)
{
    m_deadline = QDateTime::currentMSecsSinceEpoch() + m_timeoutMs;
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
    if (!m_actions.isEmpty())
        m_timer.start();
}

// Optional answers from m_next on do not count, so an answerer whose remaining answers are all
// optional is done.
bool DialogAnswerer::done() const
{
    for (int i = m_next; i < m_actions.size(); ++i)
        if (!m_actions.at(i).optional)
            return false;
    return true;
}

DialogAnswerer::~DialogAnswerer()
{
    // Skipped after a timeout has already failed, so a missing dialog is reported once; the count
    // includes any optional answers left.
    if (!done() && !m_failed)
        fail(QStringLiteral("%1 awaited dialog(s) never came").arg(m_actions.size() - m_next));
}

void DialogAnswerer::rejectRest()
{
    m_rejectRest = true;
    m_timer.start();
}

QWidget* DialogAnswerer::currentDialog()
{
    // The modal widget comes first; otherwise the first visible top-level QDialog in Qt's list is
    // taken, which covers non-modal dialogs.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && qobject_cast<QDialog*>(widget))
            return widget;
    return nullptr;
}

void DialogAnswerer::poll()
{
    QWidget* dialog = currentDialog();
    // Past the last answer: stop, or under rejectRest reject each new QDialog once and note it in
    // seen().
    if (m_next >= m_actions.size()) {
        if (!m_rejectRest) {
            m_timer.stop();
        } else if (dialog && !(m_last && dialog == m_last && dialog->isVisible())
            && qobject_cast<QDialog*>(dialog)) {
            // The last dialog answered is forgotten when it goes: the next may be given the
            // same address (dialogs of the same call on the stack).
            m_last = dialog;
            m_seen << describe(dialog);
            reject()(dialog);
        }
        return;
    }
    // A dialog of another class, or the one just answered and still visible, leaves the answer
    // waiting and its deadline running.
    if (dialog && !(m_last && dialog == m_last && dialog->isVisible()) && fits(dialog)) {
        const Attempt attempt = m_actions.at(m_next).attempt;
        if (!attempt) {
            // Taken before the action runs: the dialogs that it opens are the next answers'.
            const Action action = m_actions.at(m_next).action;
            take(dialog, describe(dialog));
            action(dialog);
            return;
        }
        // Noted only once taken; the attempt may close the dialog and let it go.
        const QString description = describe(dialog);
        // Held by QPointer, so take() gets null rather than a dangling pointer if the attempt
        // deletes the dialog.
        const QPointer<QWidget> offered = dialog;
        // A false result keeps this answer; the same dialog is offered again on the next tick
        // until the deadline.
        if (attempt(dialog)) {
            take(offered, description);
            return;
        }
    }
    // If every answer left is optional the timer just stops; otherwise the message names the
    // answer 1-based, for example answer 2 when m_next is 1.
    if (QDateTime::currentMSecsSinceEpoch() > m_deadline) {
        m_timer.stop();
        if (done())
            return;
        m_failed = true;
        fail(QStringLiteral("No dialog came within %1 ms for answer %2")
                 .arg(m_timeoutMs)
                 .arg(m_next + 1));
    }
}

// Restarting the deadline here gives each answer a full timeoutMs from the dialog taken before it.
void DialogAnswerer::take(QWidget* dialog, const QString& description)
{
    m_last = dialog;
    m_seen << description;
    ++m_next;
    m_deadline = QDateTime::currentMSecsSinceEpoch() + m_timeoutMs;
    if (m_next >= m_actions.size() && !m_rejectRest)
        m_timer.stop();
}

// An empty class name matches anything but a QProgressDialog; otherwise inherits() matches the
// named class or any subclass.
bool DialogAnswerer::fits(QWidget* dialog) const
{
    const QByteArray& className = m_actions.at(m_next).className;
    if (className.isEmpty())
        return !qobject_cast<QProgressDialog*>(dialog);
    return dialog->inherits(className.constData());
}

// Static, so answers and failures can use it; only message boxes and progress dialogs add text,
// and others give the title and an empty second line.
QString DialogAnswerer::describe(QWidget* dialog)
{
    QString text;
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        text = box->text();
    else if (auto* progress = qobject_cast<QProgressDialog*>(dialog))
        text = progress->labelText();
    return dialog->windowTitle() + QLatin1Char('\n') + text;
}

DialogAnswerer::Answer DialogAnswerer::press(QMessageBox::StandardButton button)
{
    return Answer("QMessageBox", [button](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QAbstractButton* clicked = box ? box->button(button) : nullptr;
        if (!clicked) {
            fail(QStringLiteral("No button %1 in: ").arg(int(button)) + describe(dialog));
            return;
        }
        clicked->click();
    });
}

namespace {
// Types the path as a user would and accepts; a dialog still busy reading its folder may
// refuse the first time, so it is tried again for a while.
void chooseIn(QPointer<QFileDialog> files, const QString& path, int triesLeft)
{
    if (!files || !files->isVisible())
        return;
    files->selectFile(path);
    if (auto* edit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(path);
    static_cast<QDialog*>(files.data())->accept();
    // Still visible means it refused: retried every 50 ms up to 100 more times, about five
    // seconds, with the dialog as context so the timer goes with it.
    if (files && files->isVisible() && triesLeft > 0)
        QTimer::singleShot(
            50, files, [files, path, triesLeft] { chooseIn(files, path, triesLeft - 1); });
}
} // namespace

DialogAnswerer::Answer DialogAnswerer::choose(const QString& path)
{
    return Answer("QFileDialog", [path](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files) {
            fail(QStringLiteral("No file dialog: ") + describe(dialog));
            return;
        }
        if (path.isEmpty())
            files->reject();
        else
            chooseIn(files, path, 100);
    });
}

DialogAnswerer::Answer DialogAnswerer::optional(Answer answer)
{
    answer.optional = true;
    return answer;
}

DialogAnswerer::Answer DialogAnswerer::until(const char* className, const Attempt& attempt)
{
    Answer answer(className, Action());
    answer.attempt = attempt;
    return answer;
}

DialogAnswerer::Answer DialogAnswerer::cancelProgress()
{
    return Answer("QProgressDialog", reject());
}

// A message box with a default button is answered through that button's click; one without is
// simply accepted, and widgets that are not QDialogs are left alone.
DialogAnswerer::Action DialogAnswerer::accept()
{
    return [](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            if (QPushButton* button = box->defaultButton())
                button->click();
            else
                box->accept();
        } else if (auto* plain = qobject_cast<QDialog*>(dialog)) {
            plain->accept();
        }
    };
}

DialogAnswerer::Action DialogAnswerer::reject()
{
    return [](QWidget* dialog) {
        if (auto* progress = qobject_cast<QProgressDialog*>(dialog)) {
            // As the user does: through the Cancel button, whose signal the owner hears.
            if (auto* button = progress->findChild<QPushButton*>())
                button->click();
            else
                emit progress->canceled();
        } else if (auto* plain = qobject_cast<QDialog*>(dialog))
            plain->reject();
    };
}

DialogAnswerer::Action DialogAnswerer::note()
{
    return [](QWidget*) {};
}

DialogAnswerer::Action DialogAnswerer::then(
    std::function<void(QWidget*)> before, const Action& action)
{
    return [before, action](QWidget* dialog) {
        before(dialog);
        action(dialog);
    };
}
