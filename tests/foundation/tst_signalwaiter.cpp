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
        QElapsedTimer clock;
        clock.start();
        QVERIFY(waiter.wait(5000));
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(waiter.count(), 1);
    }

    void aSignalDuringTheWaitEndsIt()
    {
        SignalWaiter waiter(this, &SignalWaiterTest::happened);
        QTimer::singleShot(10, this, [this] { emit happened(2); });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(waiter.wait(5000));
        QVERIFY(clock.elapsed() < 4000);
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
