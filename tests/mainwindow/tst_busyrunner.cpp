#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "foundation/ProgressHandler.h"
#include "mainwindow/BusyRunner.h"

#include <QApplication>
#include <QAtomicInt>
#include <QMainWindow>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(BusyRunner::Cancel)

// A worker under the busy dialog: the dialog, the event loop turning while the worker runs,
// and a cancel relayed once while the worker is still waited for.
class BusyRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void busyDialog_data()
    {
        QTest::addColumn<BusyRunner::Cancel>("cancel");
        QTest::newRow("cancellable") << BusyRunner::CANCELLABLE;
        QTest::newRow("not cancellable") << BusyRunner::NOT_CANCELLABLE;
    }

    void busyDialog()
    {
        QFETCH(BusyRunner::Cancel, cancel);
        QWidget owner;
        auto busy = BusyRunner::dialog(QStringLiteral("Detecting Panels..."), &owner, cancel);
        QVERIFY(busy->isWindow());
        QCOMPARE(busy->windowTitle(), Velbin::APP_LONG_NAME);
        QVERIFY(!(busy->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(busy->isModal());
        QCOMPARE(busy->labelText(), QStringLiteral("Detecting Panels..."));
        QCOMPARE(busy->minimum(), 0);
        QCOMPARE(busy->maximum(), 0);
        QPushButton* button = busy->findChild<QPushButton*>();
        QCOMPARE(button != nullptr, cancel == BusyRunner::CANCELLABLE);
        if (button)
            QCOMPARE(button->text(), QStringLiteral("Cancel"));
        // It shows when the work starts, not by itself.
        QCoreApplication::processEvents();
        QVERIFY(!busy->isVisible());
    }

    void eventsTurnUntilTheWorkerEnds()
    {
        QSemaphore go;
        QAtomicInt done;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            // Bounded, so that a runner that blocks the GUI thread fails instead of hanging.
            if (!go.tryAcquire(1, 20000))
                return;
            QThread::msleep(50);
            done.storeRelease(1);
        }));
        auto busy = BusyRunner::dialog(QStringLiteral("Working..."));
        bool shownDuringTheWork = false;
        // Delivered only if the GUI thread turns its event loop while the worker runs.
        QTimer::singleShot(0, this, [&] {
            shownDuringTheWork = busy->isVisible() && worker->isRunning();
            go.release();
        });
        int cancels = 0;
        QVERIFY(!BusyRunner::run(worker.get(), busy.get(), [&cancels] { ++cancels; }));
        QVERIFY(shownDuringTheWork);
        QVERIFY(worker->isFinished());
        QCOMPARE(done.loadAcquire(), 1);
        QCOMPARE(cancels, 0);
        // The owner closes the dialog.
        QVERIFY(busy->isVisible());

        // A worker that is over at once does not leave the wait hanging.
        std::unique_ptr<QThread> quick(QThread::create([] {}));
        QVERIFY(!BusyRunner::run(quick.get(), nullptr));
        QVERIFY(quick->isFinished());
    }

    // Cancel, also twice, reaches the work once; the worker is still waited for. The same
    // through a progress relay that a caller ties to its own dialog.
    void cancelIsRelayedOnceAndTheWorkerWaitedFor_data()
    {
        QTest::addColumn<bool>("throughRelay");
        QTest::newRow("busy dialog") << false;
        QTest::newRow("progress relay") << true;
    }

    void cancelIsRelayedOnceAndTheWorkerWaitedFor()
    {
        QFETCH(bool, throughRelay);
        QSemaphore stop;
        QAtomicInt done;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            if (!stop.tryAcquire(1, 20000))
                return;
            QThread::msleep(50);
            done.storeRelease(1);
        }));
        auto busy = BusyRunner::dialog(QStringLiteral("Working..."));
        ProgressHandler handler;
        handler.setProgressDialog(busy.get());
        int cancels = 0;
        const auto cancel = [&] {
            ++cancels;
            stop.release();
        };
        QTimer::singleShot(0, this, [&] {
            QPushButton* button = busy->findChild<QPushButton*>();
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
            emit busy->canceled();
        });
        bool cancelled = false;
        if (throughRelay) {
            busy->show();
            BusyRunner runner(worker.get());
            runner.cancelOn(&handler, &ProgressHandler::canceled, cancel);
            cancelled = runner.run();
        } else {
            cancelled = BusyRunner::run(worker.get(), busy.get(), cancel);
        }
        QVERIFY(cancelled);
        QCOMPARE(cancels, 1);
        QVERIFY(worker->isFinished());
        QCOMPARE(done.loadAcquire(), 1);
        QVERIFY(handler.wasCanceled());
    }

    // The busy dialog may be made active by the toolkit alone (it came, modal, while its
    // window still had the keyboard): when it goes, its window is the active one again, so
    // that the program's shortcuts work without a click. Without a parent it belongs to the
    // main window.
    void theWindowIsActiveAgainWhenTheDialogGoes()
    {
        QMainWindow window;
        window.show();
        QApplication::setActiveWindow(&window);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        auto busy = BusyRunner::dialog(QStringLiteral("Opening..."));
        QCOMPARE(busy->parentWidget(), &window);
        busy->show();
        QApplication::setActiveWindow(busy.get());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(busy.get()));
        busy.reset();
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }

    void cancelledDialogStartsNothing()
    {
        std::unique_ptr<QThread> worker(QThread::create([] {}));
        auto busy = BusyRunner::dialog(QStringLiteral("Working..."));
        busy->cancel();
        QVERIFY(BusyRunner::run(worker.get(), busy.get()));
        QVERIFY(!worker->isRunning() && !worker->isFinished());
    }
};

STORIOLA_TEST(BusyRunnerTest)
#include "tst_busyrunner.moc"
