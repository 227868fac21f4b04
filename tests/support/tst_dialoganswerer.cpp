// The dialog answerer's answers that may decline a dialog for now: the dialog is offered
// again until taken, noted once, and within the answer's time.

#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"

#include <QDialog>
#include <QTest>

class DialogAnswererTest : public QObject
{
    Q_OBJECT

private slots:
    void aDeclinedDialogIsOfferedAgainUntilTaken()
    {
        int offers = 0;
        DialogAnswerer answerer({ DialogAnswerer::until("QDialog", [&offers](QWidget* dialog) {
            if (++offers < 3)
                return false;
            static_cast<QDialog*>(dialog)->accept();
            return true;
        }) });
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Ready"));
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(offers, 3);
        QVERIFY(answerer.done());
        QCOMPARE(answerer.seen(), QStringList { QStringLiteral("Ready\n") });
    }

    // Declined past the answer's time fails, as a dialog that does not come does.
    void aDialogDeclinedTooLongFails()
    {
        QStringList failures;
        DialogAnswerer::setFailureHandler([&failures](const QString& why) {
            failures << why;
            if (QWidget* dialog = DialogAnswerer::currentDialog())
                static_cast<QDialog*>(dialog)->reject();
        });
        {
            DialogAnswerer answerer(
                { DialogAnswerer::until("QDialog", [](QWidget*) { return false; }) }, 200);
            QDialog dialog;
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            QVERIFY(!answerer.done());
            QCOMPARE(answerer.seen(), QStringList());
        }
        DialogAnswerer::setFailureHandler(DialogAnswerer::FailureHandler());
        QCOMPARE(
            failures, QStringList { QStringLiteral("No dialog came within 200 ms for answer 1") });
    }
};

STORIOLA_TEST(DialogAnswererTest)

#include "tst_dialoganswerer.moc"
