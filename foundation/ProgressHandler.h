#ifndef STORIOLA_FOUNDATION_PROGRESSHANDLER_H
#define STORIOLA_FOUNDATION_PROGRESSHANDLER_H

#include <QObject>
#include <QString>

class QProgressDialog;

// Relays the range, value and message of one long operation to whatever progress dialog
// its owner ties to it, and carries the user's cancel back as a flag the working code
// tests between items. Working code (book model included) needs only this header.
//
// The handler lives on the GUI thread, and so does its cancel flag: the working code reads
// it there while it processes events. Its ties to the dialog are ordinary automatic
// connections, so an update emitted from another thread would arrive queued.
class ProgressHandler : public QObject
{
    Q_OBJECT

public:
    explicit ProgressHandler(QObject* parent = nullptr);

    void setProgressDialog(QProgressDialog* dialog);

    void updateMinimum(int min);
    void updateMaximum(int max);
    void updateProgress(int current, const QString& msg);
    void updateMessage(const QString& msg);

    bool wasCanceled() const;

signals:
    void updateMinimumSignal(int max);
    void updateMaximumSignal(int max);
    void updateProgressSignal(int current);
    void updateMessageSignal(const QString& msg);
    void canceled();

private slots:
    void cancel();

private:
    // Set once by a cancel and never cleared: a handler serves exactly one operation.
    bool m_canceled;
};

#endif
