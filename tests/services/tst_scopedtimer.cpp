/*
 * Tests ScopedTimer, which opens a timer scope in MetricManager when it is built. commit records
 * that scope once. The scope is closed when the timer goes out of scope, whether it was committed
 * or not. Each test compares the manager's openScopeCount before and after, and counts the timer
 * lines in the log.
 */
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/WQSettings.h"
#include "services/MetricManager.h"
#include "services/ScopedTimer.h"
#include "services/TimerMetric.h"

#include <QTest>

#include <memory>

using namespace Velbin::Metrics;

// A timer scope records once when committed and leaves nothing open whichever way it goes.
class ScopedTimerTest : public QObject
{
    Q_OBJECT

    static int timerLines(const LogCapture& log, const QString& name)
    {
        // The name must be followed by a colon, as in the log form "kidsbook-create:NNms". A
        // metric whose name only starts with the same text is therefore not counted.
        return log.lines()
            .filter(QStringLiteral("TimerMetricEntry : "))
            .filter(name + QLatin1Char(':'))
            .size();
    }

private slots:
    // Nothing is handed on for upload: the measurements are read from the log.
    void initTestCase() { Velbin::Settings::WQSettings::getInstance()->setMetricsReporting(false); }

    void recordsOnlyWhenCommitted_data()
    {
        QTest::addColumn<int>("commits");
        QTest::addColumn<int>("recorded");
        QTest::newRow("left without commit") << 0 << 0;
        QTest::newRow("committed") << 1 << 1;
        // A second commit records nothing more: two commits still give one line.
        QTest::newRow("committed twice") << 2 << 1;
    }

    void recordsOnlyWhenCommitted()
    {
        QFETCH(int, commits);
        QFETCH(int, recorded);
        MetricManager* manager = MetricManager::getInstance();
        // The count before the test is taken as the baseline, since other tests may have left
        // scopes open.
        const int open = manager->openScopeCount();
        LogCapture log;
        {
            ScopedTimer timer(&TimerMetric::BOOK_CREATE);
            QCOMPARE(manager->openScopeCount(), open + 1);
            for (int i = 0; i < commits; ++i)
                timer.commit();
        }
        QCOMPARE(timerLines(log, QStringLiteral("book-create")), recorded);
        QCOMPARE(manager->openScopeCount(), open);
    }

    void withoutMetricNothingHappens()
    {
        LogCapture log;
        const int open = MetricManager::getInstance()->openScopeCount();
        // A null metric opens no scope. Committing it logs nothing.
        ScopedTimer timer(nullptr);
        timer.commit();
        QCOMPARE(log.lines().filter(QStringLiteral("TimerMetricEntry")).size(), 0);
        QCOMPARE(MetricManager::getInstance()->openScopeCount(), open);
    }
};

STORIOLA_TEST(ScopedTimerTest)
#include "tst_scopedtimer.moc"
