/*
 * Tests three dialogs, ConfirmationDialog, DontShowAgainDialog and DeleteConfirmationBox, for
 * their form (title, window flags, label texts, standard buttons) and for the result a modal run
 * returns after a key or click. The helpers reach each dialog's buttons through its
 * QDialogButtonBox named "buttonBox". execWith drives every modal case: a zero-delay timer runs
 * the simulated user once exec's event loop starts, then closes a dialog still open with -1. Each
 * test class is handed to STORIOLA_TEST.
 */
#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "mainwindow/ConfirmationDialog.h"
#include "mainwindow/DeleteConfirmationBox.h"
#include "mainwindow/DontShowAgainDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {
using Buttons = QDialogButtonBox::StandardButtons;

// The dialog must hold a QDialogButtonBox named "buttonBox"; the result is compared against flag
// sets such as Ok | Cancel.
Buttons buttonsOf(const QDialog& dialog)
{
    return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->standardButtons();
}

// QDialogButtonBox::button gives null for a standard button that is not in the box, so callers ask
// only for buttons the dialog shows.
QPushButton* button(const QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

// Runs the dialog modally and lets the user act once it is on screen.
int execWith(QDialog& dialog, const std::function<void()>& user)
{
    // The timer is queued before exec because exec blocks until the dialog ends; it fires inside
    // exec's own event loop. The dialog as context drops the timer if the dialog is destroyed
    // first. If the dialog is never exposed, the user step is skipped and the dialog ends with -1.
    QTimer::singleShot(0, &dialog, [&dialog, user] {
        if (QTest::qWaitForWindowExposed(&dialog))
            user();
        // A dialog left open ends with -1, a result no test expects, so no test hangs.
        QTimer::singleShot(0, &dialog, [&dialog] {
            // A key or click that ended the dialog has already hidden it, so done(-1) applies only
            // when the user step closed nothing.
            if (dialog.isVisible())
                dialog.done(-1);
        });
    });
    // Returns the code given to done: Accepted (1), Rejected (0), or -1 from the guard.
    return dialog.exec();
}
} // namespace

class ConfirmationDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // showCancelButton adds or removes only Cancel, with OK kept both times. setText hands back
    // its markup unchanged.
    void formAndButtons()
    {
        ConfirmationDialog dialog;
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog.windowTitle().isEmpty());
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("learnMore"))->text(),
            QStringLiteral("Learn More"));
        QCOMPARE(buttonsOf(dialog), Buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
        dialog.showCancelButton(false);
        QCOMPARE(buttonsOf(dialog), Buttons(QDialogButtonBox::Ok));
        dialog.showCancelButton(true);
        QCOMPARE(buttonsOf(dialog), Buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));

        dialog.setText(QStringLiteral("Add a <b>text pop-up</b> here?"));
        QCOMPARE(dialog.text(), QStringLiteral("Add a <b>text pop-up</b> here?"));
    }

    // The third row runs with OK as the only button and still expects Escape to reject.
    void execAnswers_data()
    {
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("OK accepts") << true << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Escape rejects") << true << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("OK alone, Escape still rejects")
            << false << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }

    // The key is stored in the data as an int and cast back to Qt::Key for the click.
    void execAnswers()
    {
        QFETCH(bool, withCancel);
        QFETCH(int, key);
        QFETCH(int, result);
        ConfirmationDialog dialog;
        dialog.setWindowTitle(Velbin::APP_LONG_NAME);
        dialog.setText(QStringLiteral("Do you want to continue?"));
        dialog.setLearnMore(false);
        dialog.showCancelButton(withCancel);
        QCOMPARE(execWith(dialog, [&] { QTest::keyClick(&dialog, Qt::Key(key)); }), result);
    }

    // Cancel is in the box by default, as formAndButtons shows, so button() finds it here.
    void cancelButtonRejects()
    {
        ConfirmationDialog dialog;
        const int result = execWith(dialog,
            [&] { QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton); });
        QCOMPARE(result, int(QDialog::Rejected));
    }

    // Shown modelessly, not with exec: the Learn More click emits learnMoreRequested once and
    // leaves the dialog open, unlike OK or Cancel. hide ends it by hand.
    void learnMoreButton()
    {
        ConfirmationDialog dialog;
        QSignalSpy requested(&dialog, &ConfirmationDialog::learnMoreRequested);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.learnMore());
        QTest::mouseClick(
            dialog.findChild<QPushButton*>(QStringLiteral("learnMore")), Qt::LeftButton);
        QCOMPARE(requested.count(), 1);
        QVERIFY(dialog.isVisible());

        dialog.setLearnMore(false);
        QVERIFY(!dialog.learnMore());
        dialog.hide();
    }
};

class DontShowAgainDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // The flags are compared exactly, so any added title-bar hint, for example a close or help
    // button, fails the test. A dialog with an owner widget is still its own window.
    void titleBarAndForm()
    {
        DontShowAgainDialog dialog;
        QCOMPARE(dialog.windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        QCOMPARE(dialog.windowTitle(), Velbin::APP_LONG_NAME);
        QCOMPARE(buttonsOf(dialog), Buttons(QDialogButtonBox::Ok));
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("isDontShow"));
        QCOMPARE(box->text(), QStringLiteral("Don't show this again"));
        QVERIFY(!box->isChecked());
        QVERIFY(!dialog.isDontShow());
        box->setChecked(true);
        QVERIFY(dialog.isDontShow());

        dialog.setText(QStringLiteral("<p>See <a href=\"https://example.org\">the guide</a></p>"));
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("text"));
        QVERIFY(label->openExternalLinks());
        QCOMPARE(label->textFormat(), Qt::RichText);
        dialog.setDontShowCheckBoxVisible(false);
        QVERIFY(box->isHidden());

        QWidget owner;
        DontShowAgainDialog child(&owner);
        QVERIFY(child.isWindow());
    }

    // The notice is only confirmed, whichever key closes it, and keeps the box's choice; the
    // keys go where a real key goes, to the focused widget, which starts as OK. Tab first
    // puts the focus in the check box.
    void keysConfirm_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("tabFirst");
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Return in the check box") << int(Qt::Key_Return) << true;
        QTest::newRow("Escape in the check box") << int(Qt::Key_Escape) << true;
    }

    // Keys go to QApplication::focusWidget only after the dialog is active; if activation fails,
    // no key is sent, the guard returns -1 and the result comparison fails. The focus is recorded
    // before any Tab, so the check is on where focus starts.
    void keysConfirm()
    {
        QFETCH(int, key);
        QFETCH(bool, tabFirst);
        DontShowAgainDialog dialog;
        dialog.setText(QStringLiteral("Your book is ready."));
        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("isDontShow"));
        box->setChecked(true);
        QWidget* focused = nullptr;
        const int result = execWith(dialog, [&] {
            dialog.activateWindow();
            if (!QTest::qWaitForWindowActive(&dialog))
                return;
            focused = QApplication::focusWidget();
            if (tabFirst)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        });
        // Even the Escape rows expect Accepted, and the box ticked beforehand must stay ticked.
        QCOMPARE(focused,
            static_cast<QWidget*>(
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)));
        QCOMPARE(result, int(QDialog::Accepted));
        QVERIFY(dialog.isDontShow());
    }
};

class DeleteConfirmationBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // The constructor's second argument true makes the check box visible. The setters replace the
    // default question, note, check box text and OK label. A click on the relabelled OK still
    // accepts.
    void form()
    {
        DeleteConfirmationBox box(nullptr, true);
        QCOMPARE(box.windowTitle(), Velbin::APP_LONG_NAME);
        QVERIFY(!(box.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("deleteText"))->text(),
            QStringLiteral("Are you sure you want to delete the selected page?"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("deleteObjects"))->text(),
            QStringLiteral("<b>Note</b>: Your file will be saved after deleting the page "
                           "and you cannot undo the action."));
        auto* check = box.findChild<QCheckBox*>(QStringLiteral("additionalCheckBox"));
        QCOMPARE(check->text(), QStringLiteral("Delete File Permanently"));
        QVERIFY(!check->isHidden());
        QCOMPARE(buttonsOf(box), Buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));

        box.setText(QStringLiteral("Delete this panel?"));
        box.setInformativeText(QStringLiteral("Panel 3"));
        box.setCheckBoxText(QStringLiteral("Delete the panel's text"));
        box.setOkButtonText(QStringLiteral("Delete Page and Save"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("deleteText"))->text(),
            QStringLiteral("Delete this panel?"));
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("deleteObjects"))->text(),
            QStringLiteral("Panel 3"));
        QCOMPARE(check->text(), QStringLiteral("Delete the panel's text"));
        QCOMPARE(button(box, QDialogButtonBox::Ok)->text(), QStringLiteral("Delete Page and Save"));
        QCOMPARE(execWith(box, [&] { button(box, QDialogButtonBox::Ok)->click(); }),
            int(QDialog::Accepted));
    }

    // value is true only when the box is needed at the end and was ticked; the third row ticks it
    // and then stops needing it.
    void checkBoxValue_data()
    {
        QTest::addColumn<bool>("neededAtFirst");
        QTest::addColumn<bool>("neededLater");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("value");
        QTest::newRow("needed, ticked") << true << true << true << true;
        QTest::newRow("needed, clear") << true << true << false << false;
        QTest::newRow("ticked, then not needed") << true << false << true << false;
        QTest::newRow("not needed, ticked") << false << false << true << false;
    }

    // The tick is set before the need is changed, so the third row checks that hiding an already
    // ticked box makes checkBoxValue report false. findChild finds the box without its name
    // because the form holds a single QCheckBox.
    void checkBoxValue()
    {
        QFETCH(bool, neededAtFirst);
        QFETCH(bool, neededLater);
        QFETCH(bool, ticked);
        QFETCH(bool, value);
        DeleteConfirmationBox box(nullptr, neededAtFirst);
        box.setCheckBoxValue(ticked);
        box.setCheckBoxNeeded(neededLater);
        QCOMPARE(box.isCheckBoxNeeded(), neededLater);
        QCOMPARE(box.findChild<QCheckBox*>()->isHidden(), !neededLater);
        QCOMPARE(box.checkBoxValue(), value);
    }
};

STORIOLA_TEST(ConfirmationDialogTest)
STORIOLA_TEST(DontShowAgainDialogTest)
STORIOLA_TEST(DeleteConfirmationBoxTest)

#include "tst_messageboxes.moc"
