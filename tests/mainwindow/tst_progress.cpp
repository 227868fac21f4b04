/*
 * Tests ProgressHandler, which passes range, value and message updates on to a progress dialog and
 * reports cancellation, together with two progress dialogs that refuse closing by the window
 * manager. The handler tests check relaying, a null dialog, cancellation seen at the work loop's
 * next test, and updates from a worker thread queued to the dialog's thread.
 * WQNonClosingProgressDialog is checked for its window flags, for Escape cancelling only while
 * cancel is allowed, for ending only through finish, and for a busy bar that keeps animating.
 * NonClosableProgressDialog must ignore every key and close request.
 */
#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "foundation/ProgressHandler.h"
#include "mainwindow/NonClosableProgressDialog.h"
#include "mainwindow/WQNonClosingProgressDialog.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {
// The steps of a widget's style animation and its paints.
class AnimationCounter : public QObject
{
public:
    // Counts the style animation steps the bar receives, and busyIndicatorMovesOn needs at least
    // 30.
    int steps = 0;
    // Counts paints, at least 5 of which show that the steps reach the screen.
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleAnimationUpdate)
            ++steps;
        else if (event->type() == QEvent::Paint)
            ++paints;
        // Nothing is filtered out, so the bar still gets every event counted here.
        return QObject::eventFilter(watched, event);
    }
};

// The key and close tests need the dialog shown and active first. This returns false if activation
// times out.
bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
} // namespace

class ProgressHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    void relaysRangeValueAndMessage()
    {
        QProgressDialog dialog;
        ProgressHandler handler;
        handler.setProgressDialog(&dialog);
        QSignalSpy messages(&handler, &ProgressHandler::updateMessageSignal);

        handler.updateMinimum(2);
        handler.updateMaximum(10);
        QCOMPARE(dialog.minimum(), 2);
        QCOMPARE(dialog.maximum(), 10);

        handler.updateProgress(4, QStringLiteral("Adding Pages ..."));
        QCOMPARE(dialog.value(), 4);
        QCOMPARE(dialog.labelText(), QStringLiteral("Adding Pages ..."));

        // An empty text moves the bar and keeps the label.
        handler.updateProgress(5, QString());
        QCOMPARE(dialog.value(), 5);
        QCOMPARE(dialog.labelText(), QStringLiteral("Adding Pages ..."));

        // An empty message still emits updateMessageSignal, which is why the spy holds 1 here.
        handler.updateMessage(QString());
        QCOMPARE(messages.count(), 1);
        handler.updateMessage(QStringLiteral("Importing page 3"));
        QCOMPARE(dialog.labelText(), QStringLiteral("Importing page 3"));
        QVERIFY(!handler.wasCanceled());
    }

    void withoutDialogUpdatesGoNowhere()
    {
        ProgressHandler handler;
        // A null dialog is accepted, every update is dropped, and wasCanceled stays false.
        handler.setProgressDialog(nullptr);
        handler.updateMinimum(0);
        handler.updateMaximum(3);
        handler.updateProgress(1, QStringLiteral("text"));
        QVERIFY(!handler.wasCanceled());
    }

    void cancelStopsWorkAtItsNextTest()
    {
        ui::WQNonClosingProgressDialog dialog;
        dialog.setLabelText(QStringLiteral("Adding Pages ..."));
        // A range of 0 to 0 makes the bar busy, as for work of unknown length.
        dialog.setRange(0, 0);
        ProgressHandler handler;
        handler.setProgressDialog(&dialog);
        QVERIFY(showActive(dialog));
        QPushButton* cancelButton = dialog.findChild<QPushButton*>();
        QVERIFY(cancelButton);

        // A converter connected to canceled() hears of it while the item is still running.
        int item = 0;
        int converterStoppedAt = -1;
        // Records the item that was running when canceled fired, before the loop had tested
        // wasCanceled.
        connect(&handler, &ProgressHandler::canceled, this, [&] { converterStoppedAt = item; });
        int finished = 0;
        // Item 0 finishes. At item 1 the click cancels and processEvents runs, and finished
        // becomes 2. The loop's next test then sees the cancel and stops, leaving the converter
        // stopped at 1 and finished at 2.
        for (item = 0; item < 5 && !handler.wasCanceled(); ++item) {
            if (item == 1)
                QTest::mouseClick(cancelButton, Qt::LeftButton);
            QCoreApplication::processEvents();
            ++finished;
        }
        QCOMPARE(converterStoppedAt, 1);
        QCOMPARE(finished, 2);
        QVERIFY(handler.wasCanceled());
        // Cancelling also hides the dialog.
        QVERIFY(!dialog.isVisible());
    }

    void updatesFromAnotherThreadArriveQueued()
    {
        QProgressDialog dialog;
        dialog.setRange(0, 10);
        ProgressHandler handler;
        handler.setProgressDialog(&dialog);
        // The worker calls the handler from another thread, so the dialog may change only on its
        // own thread.
        std::unique_ptr<QThread> worker(QThread::create([&handler] {
            handler.updateMaximum(7);
            handler.updateProgress(3, QStringLiteral("from the worker"));
        }));
        worker->start();
        QVERIFY(worker->wait(5000));
        // Right after the worker ends, the maximum is still 10, so nothing was applied directly.
        // QTRY then lets the event loop deliver the queued calls.
        QCOMPARE(dialog.maximum(), 10);
        QTRY_COMPARE(dialog.value(), 3);
        // The calls arrive in order, so the maximum of 7 is set by the time the value 3 is.
        QCOMPARE(dialog.maximum(), 7);
        QCOMPARE(dialog.labelText(), QStringLiteral("from the worker"));
    }
};

class NonClosingProgressDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void titleBarHasTheTitleAlone()
    {
        ui::WQNonClosingProgressDialog dialog;
        // Only the title hint is set, so the title bar has no close, minimize or help button.
        QCOMPARE(dialog.windowFlags(), Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        QCOMPARE(dialog.windowTitle(), Velbin::APP_LONG_NAME);
        QVERIFY(dialog.isModal());
        // A minimum duration of 0 shows the dialog at once instead of after a delay.
        QCOMPARE(dialog.minimumDuration(), 0);

        QWidget owner;
        // Even with a parent widget, the dialog must be a top-level window with no close button.
        ui::WQNonClosingProgressDialog child(&owner);
        QVERIFY(child.isWindow());
        QVERIFY(!(child.windowFlags() & Qt::WindowCloseButtonHint));
    }

    void escapeCancelsOnlyWhileAllowed_data()
    {
        QTest::addColumn<bool>("forbid");
        QTest::addColumn<bool>("allowAgain");
        QTest::addColumn<bool>("cancels");
        // forbid removes the Cancel button. allowAgain then permits cancelling without restoring
        // the button, and Escape cancels again.
        QTest::newRow("allowed, with button") << false << false << true;
        QTest::newRow("forbidden") << true << false << false;
        QTest::newRow("forbidden, then allowed again") << true << true << true;
    }

    void escapeCancelsOnlyWhileAllowed()
    {
        QFETCH(bool, forbid);
        QFETCH(bool, allowAgain);
        QFETCH(bool, cancels);
        ui::WQNonClosingProgressDialog dialog;
        dialog.setRange(0, 0);
        ProgressHandler handler;
        handler.setProgressDialog(&dialog);
        if (forbid)
            dialog.setAllowCancel(false);
        if (allowAgain)
            dialog.setAllowCancel(true);
        // A removed Cancel button never comes back.
        QCOMPARE(dialog.findChild<QPushButton*>() != nullptr, !forbid);
        QVERIFY(showActive(dialog));

        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(handler.wasCanceled(), cancels);
        QCOMPARE(dialog.isVisible(), !cancels);
        // Hides the dialog that stays visible, so no modal window is left over for the next row.
        dialog.hide();
    }

    // The window manager's close, or any other, leaves the dialog up and cancels nothing,
    // with or without its Cancel button; its owner ends it, also from inside its exec().
    void onlyItsOwnerClosesIt_data()
    {
        QTest::addColumn<bool>("cancellable");
        QTest::newRow("with Cancel") << true;
        QTest::newRow("without Cancel") << false;
    }

    void onlyItsOwnerClosesIt()
    {
        QFETCH(bool, cancellable);
        ui::WQNonClosingProgressDialog dialog;
        dialog.setRange(0, 0);
        dialog.setAllowCancel(cancellable);
        QSignalSpy canceled(&dialog, &QProgressDialog::canceled);
        QVERIFY(showActive(dialog));
        // A close request from the platform window and then a widget close are sent, and both must
        // be refused.
        dialog.windowHandle()->close();
        QVERIFY(!dialog.close());
        QVERIFY(dialog.isVisible());
        QCOMPARE(QApplication::activeModalWidget(), &dialog);

        // finish runs inside exec's loop and ends it as Accepted, not as a cancel.
        QTimer::singleShot(0, &dialog, &ui::WQNonClosingProgressDialog::finish);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(canceled.count(), 0);
    }

    // The busy indicator moves on while the dialog shows: the steps of its animation that
    // are not drawn do not stop it.
    void busyIndicatorMovesOn()
    {
        ui::WQNonClosingProgressDialog dialog;
        dialog.setRange(0, 0);
        auto* bar = dialog.findChild<QProgressBar*>();
        QVERIFY(bar);
        AnimationCounter counter;
        // The filter is installed on the bar itself, whose style drives the busy animation.
        bar->installEventFilter(&counter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Waits up to 20 seconds, and if it times out the message reports how many steps and
        // paints were reached.
        QTRY_VERIFY2_WITH_TIMEOUT(counter.steps >= 30 && counter.paints >= 5,
            qPrintable(
                QStringLiteral("%1 steps, %2 paints").arg(counter.steps).arg(counter.paints)),
            20000);
    }
};

class NonClosableProgressDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesEveryCloseRequest()
    {
        NonClosableProgressDialog dialog;
        QCOMPARE(dialog.windowTitle(), Velbin::APP_LONG_NAME);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog.windowFlags() & Qt::Dialog);
        // Without a cancel button, Escape has nothing to press.
        dialog.setCancelButton(nullptr);
        dialog.setLabelText(QStringLiteral("Validating Book ..."));
        dialog.setRange(0, 0);
        QSignalSpy canceled(&dialog, &QProgressDialog::canceled);
        QVERIFY(showActive(dialog));

        // Escape, Return and Enter would close an ordinary dialog, but none of them may close this
        // one.
        for (Qt::Key key : { Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter })
            QTest::keyClick(&dialog, key);
        QVERIFY(!dialog.close());
        dialog.windowHandle()->close();
        // Lets any queued close from the window handle arrive before visibility is checked.
        QCoreApplication::processEvents();
        QVERIFY(dialog.isVisible());
        QCOMPARE(canceled.count(), 0);
    }
};

STORIOLA_TEST(ProgressHandlerTest)
STORIOLA_TEST(NonClosingProgressDialogTest)
STORIOLA_TEST(NonClosableProgressDialogTest)

#include "tst_progress.moc"
