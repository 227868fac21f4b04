#include "common/TestRegistry.h"
#include "foundation/Constants.h"
#include "mainwindow/BusyRunner.h"

#include <QApplication>
#include <QAtomicInt>
#include <QMainWindow>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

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
        // Its exec() is over.
        QVERIFY(!busy->isVisible());
        QVERIFY(!busy->wasCanceled());

        // A worker that is over at once does not leave the wait hanging.
        std::unique_ptr<QThread> quick(QThread::create([] {}));
        auto quickBusy = BusyRunner::dialog(QStringLiteral("Working..."));
        QVERIFY(!BusyRunner::run(quick.get(), quickBusy.get()));
        QVERIFY(quick->isFinished());
    }

    // Cancel, also twice, reaches the work once; the dialog stays up and the worker is still
    // waited for; the dialog tells of the cancel afterwards.
    void cancelIsRelayedOnceAndTheWorkerWaitedFor()
    {
        QSemaphore stop;
        QSemaphore turned;
        QAtomicInt done;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            // It ends only once the event loop has turned again after the cancel: the runner
            // must still be waiting for it then.
            if (!stop.tryAcquire(1, 20000) || !turned.tryAcquire(1, 20000))
                return;
            done.storeRelease(1);
        }));
        auto busy = BusyRunner::dialog(QStringLiteral("Working..."));
        int cancels = 0;
        bool shownAfterCancel = false;
        const auto cancel = [&] {
            ++cancels;
            stop.release();
            QTimer::singleShot(0, busy.get(), [&turned] { turned.release(); });
        };
        QTimer::singleShot(0, this, [&] {
            QPushButton* button = busy->findChild<QPushButton*>();
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
            emit busy->canceled();
            shownAfterCancel = busy->isVisible();
        });
        QVERIFY(BusyRunner::run(worker.get(), busy.get(), cancel));
        QCOMPARE(cancels, 1);
        QVERIFY(shownAfterCancel);
        QVERIFY(worker->isFinished());
        QCOMPARE(done.loadAcquire(), 1);
        QVERIFY(busy->wasCanceled());
        QVERIFY(!busy->isVisible());
    }

    // Workers in turn under one dialog: each is asked for on the GUI thread once the one
    // before has ended; after a cancel the one at work is still taken, and no other starts.
    void workersInTurnStopAtACancel()
    {
        auto busy = BusyRunner::dialog(QStringLiteral("Working..."));
        std::vector<std::unique_ptr<QThread>> workers;
        QAtomicInt running;
        bool overlapped = false;
        int asked = 0;
        const auto next = [&]() -> QThread* {
            ++asked;
            if (!workers.empty() && !workers.back()->isFinished())
                overlapped = true;
            if (workers.size() == 3)
                return nullptr;
            // Each ends only once the event loop has turned after it was asked for: one that
            // the runner did not wait for would still run when the next is asked for.
            auto turned = std::make_shared<QSemaphore>();
            QTimer::singleShot(0, busy.get(), [turned] { turned->release(); });
            workers.push_back(std::unique_ptr<QThread>(QThread::create([&running, turned] {
                if (running.fetchAndAddOrdered(1) != 0)
                    qFatal("two workers at once");
                turned->tryAcquire(1, 20000);
                running.fetchAndAddOrdered(-1);
            })));
            // Cancel while the second works.
            if (workers.size() == 2)
                QTimer::singleShot(0, busy.get(), [&busy] { emit busy->canceled(); });
            return workers.back().get();
        };
        int cancels = 0;
        QVERIFY(BusyRunner::runEach(next, busy.get(), [&cancels] { ++cancels; }));
        QCOMPARE(cancels, 1);
        QCOMPARE(asked, 3);
        QCOMPARE(workers.size(), size_t(3));
        QVERIFY(!overlapped);
        QVERIFY(workers.at(0)->isFinished());
        QVERIFY(workers.at(1)->isFinished());
        // Given after the cancel: never started.
        QVERIFY(!workers.at(2)->isRunning() && !workers.at(2)->isFinished());
    }

    // Work that goes on from the GUI thread's own event loop, a step a turn, under the
    // dialog: the dialog is up at each step, and the work's end ends the run; a Cancel, also
    // twice, is relayed once, and the run still waits for the work to end.
    void stepsOnTheEventLoop_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("to its end") << false;
        QTest::newRow("cancelled") << true;
    }

    void stepsOnTheEventLoop()
    {
        QFETCH(bool, cancel);
        auto busy = BusyRunner::dialog(QStringLiteral("Working..."));
        QTimer turn;
        BusyRunner::Ended end;
        int steps = 0;
        bool shownAtEachStep = true;
        connect(&turn, &QTimer::timeout, this, [&] {
            ++steps;
            shownAtEachStep = shownAtEachStep && busy->isVisible();
            if (cancel && steps == 2) {
                emit busy->canceled();
                emit busy->canceled();
            }
            if (steps == 5) {
                turn.stop();
                end();
            }
        });
        int cancels = 0;
        const bool cancelled = BusyRunner::runSteps(
            [&](const BusyRunner::Ended& ended) {
                end = ended;
                turn.start(0);
            },
            busy.get(), [&cancels] { ++cancels; });
        QCOMPARE(cancelled, cancel);
        QCOMPARE(cancels, cancel ? 1 : 0);
        QCOMPARE(steps, 5);
        QVERIFY(shownAtEachStep);
        QVERIFY(!busy->isVisible());
        QCOMPARE(busy->wasCanceled(), cancel);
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
