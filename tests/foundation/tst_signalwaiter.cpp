#include "common/SignalWaiter.h"
#include "common/TestRegistry.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

class SignalWaiterTest : public QObject
{
    Q_OBJECT

signals:
    void happened(int value);

private slots:
    void aSignalBeforeTheWaitCounts()
    {
        SignalWaiter waiter(this, &SignalWaiterTest::happened);
        emit happened(1);
        // Counted already: no time to wait is needed.
        QVERIFY(waiter.wait(0));
        QCOMPARE(waiter.count(), 1);
    }

    void aSignalDuringTheWaitEndsIt()
    {
        SignalWaiter waiter(this, &SignalWaiterTest::happened);
        QTimer::singleShot(0, this, [this] { emit happened(2); });
        // True: the signal ended it, not the time (a wait whose time is up gives false).
        QVERIFY(waiter.wait(60000));
        QCOMPARE(waiter.count(), 1);
    }

    void aWaitWithoutTheSignalEndsWhenTheTimeIsUp()
    {
        SignalWaiter waiter(this, &SignalWaiterTest::happened);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!waiter.wait(50));
        QVERIFY(clock.elapsed() >= 45);
        // After a reset only a later signal counts.
        emit happened(3);
        waiter.reset();
        QVERIFY(!waiter.wait(10));
    }

    void waitUntilIsBounded()
    {
        bool flag = false;
        QTimer::singleShot(20, this, [&] { flag = true; });
        QVERIFY(SignalWaiter::waitUntil([&] { return flag; }, 5000));
        QVERIFY(!SignalWaiter::waitUntil([] { return false; }, 30));
    }
};

STORIOLA_TEST(SignalWaiterTest)
#include "tst_signalwaiter.moc"
