#ifndef STORIOLA_TESTS_DIALOGANSWERER_H
#define STORIOLA_TESTS_DIALOGANSWERER_H

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Answers the next dialogs a test's code opens (message boxes, file dialogs, progress
// dialogs, wizards), from the event loop that the dialog's own modal run turns: each answer
// in turn takes the next dialog of its kind that comes up. It waits at most timeoutMs for
// each; a dialog that does not come fails the running test, and so do answers left when it
// goes. With rejectRest(), a dialog that comes after the last answer (or when none was given)
// is rejected and noted, so that an unexpected question shows in seen() instead of holding
// the test in its modal run. The benchmarks and the user guide's picture taker drive the
// program's dialogs with it too (see setFailureHandler).
class DialogAnswerer : public QObject
{
    Q_OBJECT

public:
    using Action = std::function<void(QWidget* dialog)>;
    // An action that may decline the dialog for now by returning false (see until()).
    using Attempt = std::function<bool(QWidget* dialog)>;
    // An action for dialogs of a class (by name, subclasses too); dialogs of other classes
    // are passed over while it waits. Without a class it takes any dialog but a progress
    // dialog, which busy work shows while other dialogs come.
    struct Answer
    {
        template <typename Callable>
        Answer(Callable callable)
            : action(std::move(callable))
        { }
        Answer(const char* className, const Action& action)
            : className(className)
            , action(action)
        { }
        QByteArray className;
        Action action;
        // Set by until(): the answer takes the dialog only once this returns true.
        Attempt attempt;
        // A dialog that may not come: its absence fails nothing.
        bool optional = false;
    };

    explicit DialogAnswerer(const QList<Answer>& answers, int timeoutMs = 20000);
    ~DialogAnswerer() override;

    // What a failure does: by default it fails the running test (QTest::qFail); a program
    // that runs no test (the user guide's picture taker) gives its own, for the whole process.
    using FailureHandler = std::function<void(const QString& why)>;
    static void setFailureHandler(const FailureHandler& handler);

    // Rejects and notes every dialog beyond the answers, for as long as the answerer lives.
    void rejectRest();

    // Every answer has had its dialog, or is optional.
    bool done() const;
    // For each answered dialog: its title, a line feed, and its text (a message box's text,
    // a progress dialog's label) when it has one.
    QStringList seen() const { return m_seen; }

    // Clicks the message box's standard button.
    static Answer press(QMessageBox::StandardButton button);
    // Chooses the path in a file dialog and accepts it; an empty path cancels the dialog.
    static Answer choose(const QString& path);
    // Cancels a progress dialog.
    static Answer cancelProgress();
    // The answer, for a dialog that may not come (the answers after it wait no more).
    static Answer optional(Answer answer);
    // Offers each dialog of the class to the attempt until it returns true: a dialog that
    // needs more than one step (clicked until it closes), or that is answered only once
    // something else has happened. Declined, the dialog stays this answer's, offered again
    // at each turn, within the answer's time.
    static Answer until(const char* className, const Attempt& attempt);
    // Accepts a dialog or wizard; presses a message box's default button.
    static Action accept();
    // Rejects a dialog or wizard; cancels a progress dialog.
    static Action reject();
    // Only notes the dialog (it goes away by itself); the next action takes the next one.
    static Action note();
    // Calls the function with the dialog, then continues with the action.
    static Action then(std::function<void(QWidget*)> before, const Action& action);

    // The dialog that is up now, if any: the active modal widget, else a visible dialog.
    static QWidget* currentDialog();

private:
    void poll();
    void take(QWidget* dialog, const QString& description);
    static QString describe(QWidget* dialog);
    static void fail(const QString& why);

    bool fits(QWidget* dialog) const;

    QList<Answer> m_actions;
    int m_next = 0;
    int m_timeoutMs;
    QTimer m_timer;
    qint64 m_deadline = 0;
    QPointer<QWidget> m_last;
    QStringList m_seen;
    bool m_failed = false;
    bool m_rejectRest = false;
};

#endif
