#ifndef STORIOLA_TESTS_PANELS_MODALANSWERER_H
#define STORIOLA_TESTS_PANELS_MODALANSWERER_H

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the modal dialogs that open while it lives, one answer each in turn, and records
// their kinds and texts. A dialog beyond the answers given is rejected (and recorded).
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(QWidget*)>;

    explicit ModalAnswerer(const QList<Answer>& answers);

    // A file dialog that picks the file; an empty path cancels it.
    static Answer chooseFile(const QString& path);
    // A message box whose button of that role is clicked.
    static Answer clickButton(int standardButton);

    QStringList seen;

private:
    void poll();

    QList<Answer> m_answers;
    QTimer m_timer;
    // The dialog answered last, forgotten when it goes: the next dialog may be given the same
    // address (dialogs of the same call on the stack), and is then no longer taken for it.
    QPointer<QWidget> m_last;
    Answer m_current;
};

#endif
