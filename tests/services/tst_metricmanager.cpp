/*
 * Tests MetricManager, the shared instance that records counters and timer scopes for the current
 * book feature. Every record is written to the log. When reporting is on, it is also handed on
 * through the logMetric signal. Tests read the log through LogCapture and count hand-ons with a
 * QSignalSpy. init resets the feature to children's books and turns reporting on, because the
 * manager's state lasts across tests. Besides the manager itself, the file checks name lookup in
 * the CounterMetric and TimerMetric registries, the log and query forms of MetricEntry, and
 * setting the feature from several threads at once.
 */
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/WQSettings.h"
#include "services/CounterMetric.h"
#include "services/MetricEntry.h"
#include "services/MetricFeature.h"
#include "services/MetricManager.h"
#include "services/TimerMetric.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

using namespace Velbin::Metrics;

namespace {

// Always the same instance, so state set by one test is seen by the next unless init resets it.
MetricManager* manager()
{
    return MetricManager::getInstance();
}

// Keeps only the manager's timer records. The elapsed-time tests count these lines.
QStringList timerLines(const LogCapture& log)
{
    return log.lines().filter(QStringLiteral("INFO MetricManager - TimerMetricEntry : "));
}

} // namespace

class MetricManagerTest : public QObject
{
    Q_OBJECT

private slots:
    // The manager is made here, once the choice stored is off, whichever test runs first: a
    // new manager follows the stored choice and counts for children's books.
    void initTestCase()
    {
        // Reporting is switched off in the stored settings before the first use of the manager
        // below, so that the new manager starts with reporting off.
        Velbin::Settings::WQSettings::getInstance()->setMetricsReporting(false);
        QSignalSpy handedOn(manager(), &MetricManager::logMetric);
        // A fresh manager's feature is "kids", the text behind MetricFeature::KIDS that init sets
        // again before every test.
        QCOMPARE(manager()->currentFeature(), QStringLiteral("kids"));
        manager()->updateCounter(&CounterMetric::METADATA_EDIT);
        // With reporting off, the counter is not handed on.
        QCOMPARE(handedOn.size(), 0);
    }

    // Every test starts with reporting on, for children's books.
    void init()
    {
        manager()->setFeature(MetricFeature::KIDS);
        manager()->toggleMetricsReporting(true);
    }

    void scopeLogsElapsedTimeWithFeature()
    {
        LogCapture log;
        // The log form joins the feature text and the metric name with no separator, so COMIC with
        // BOOK_OPEN gives "comicbook-open".
        manager()->setFeature(MetricFeature::COMIC);
        ProfilerScope* scope = manager()->scopeStart(&TimerMetric::BOOK_OPEN);
        QThread::msleep(20);
        manager()->scopeEnd(scope);

        const QStringList lines = timerLines(log);
        QCOMPARE(lines.size(), 1);
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("TimerMetricEntry : comicbook-open:(\\d+)ms$"))
                  .match(lines.first());
        QVERIFY2(match.hasMatch(), qPrintable(lines.first()));
        // The scope measured at least the 20 ms slept between start and end.
        QVERIFY2(match.captured(1).toInt() >= 20, qPrintable(lines.first()));
    }

    void counterIsLogged()
    {
        LogCapture log;
        manager()->updateCounter(&CounterMetric::TEXT_POPUP_CREATE);
        QVERIFY(log.lines().contains(
            QStringLiteral("INFO MetricManager - CounterMetricEntry : kidstext-popup-create "
                           "incremented")));
    }

    void onlyEndedScopesRecord()
    {
        LogCapture log;
        QSignalSpy handedOn(manager(), &MetricManager::logMetric);
        // Three scopes of the same metric must be distinct objects, so that ending one cannot end
        // another.
        ProfilerScope* first = manager()->scopeStart(&TimerMetric::USER_SAVE);
        ProfilerScope* second = manager()->scopeStart(&TimerMetric::USER_SAVE);
        ProfilerScope* abandoned = manager()->scopeStart(&TimerMetric::USER_SAVE);
        QVERIFY(first != second && second != abandoned && first != abandoned);

        // Scopes are ended out of their start order. The one never ended produces no log line and
        // no hand-on, which gives two of each.
        manager()->scopeEnd(second);
        manager()->scopeEnd(first);

        QCOMPARE(timerLines(log).size(), 2);
        QCOMPARE(handedOn.size(), 2);
    }

    void reportingOffLogsButHandsNothingOn()
    {
        QSignalSpy handedOn(manager(), &MetricManager::logMetric);
        LogCapture log;
        // Turning reporting off through the manager also writes the stored setting, as the next
        // line checks.
        manager()->toggleMetricsReporting(false);
        QVERIFY(!Velbin::Settings::WQSettings::getInstance()->getMetricsReporting());

        manager()->updateCounter(&CounterMetric::BASE_TEXT_MOVE);
        manager()->scopeEnd(manager()->scopeStart(&TimerMetric::IMPORT_PDF));
        // With reporting off, the counter and the timer are still logged once each, but nothing is
        // handed on.
        QCOMPARE(log.count("INFO", "CounterMetricEntry : kidsbase-text-move incremented"), 1);
        QCOMPARE(timerLines(log).size(), 1);
        QCOMPARE(handedOn.size(), 0);

        manager()->toggleMetricsReporting(true);
        QVERIFY(Velbin::Settings::WQSettings::getInstance()->getMetricsReporting());
        manager()->updateCounter(&CounterMetric::BASE_TEXT_RESIZE);
        QCOMPARE(handedOn.size(), 1);
        // The signal's single argument is the MetricEntry. Its query form is the feature, a colon
        // and the metric name.
        const MetricEntry entry = handedOn.first().first().value<MetricEntry>();
        QCOMPARE(entry.toQueryString(), QStringLiteral("kids:base-text-resize"));
    }

    void lookupByName()
    {
        QCOMPARE(CounterMetric::fromString(QStringLiteral("text-popup-unlink")),
            &CounterMetric::TEXT_POPUP_UNLINK);
        QCOMPARE(TimerMetric::fromString(QStringLiteral("test-metric")), &TimerMetric::TEST_METRIC);

        LogCapture log;
        // An unknown timer name yields null and logs an error. The error is logged under the
        // CounterMetric category.
        QCOMPARE(TimerMetric::fromString(QStringLiteral("no-such-timer")),
            static_cast<const TimerMetric*>(nullptr));
        QVERIFY(log.lines().contains(
            QStringLiteral("ERROR CounterMetric - Trying to use an undefined TimerMetric")));

        // An unknown counter name yields the "error" counter rather than null. Counting that one
        // logs "kidserror incremented".
        manager()->updateCounter(CounterMetric::fromString(QStringLiteral("no-such-counter")));
        QVERIFY(log.lines().contains(
            QStringLiteral("ERROR CounterMetric - Trying to lookup an undefined CounterMetric")));
        QVERIFY(log.contains("INFO", "CounterMetricEntry : kidserror incremented"));
    }

    void eachKindHasItsOwnRegistryWhereTheLatestOfANameWins()
    {
        // Kept to the end of the run: the registry holds on to them.
        static const CounterMetric first(QStringLiteral("registry-twin"));
        // Both objects carry the same name. The lookup returns the one built later, which is
        // second.
        static const CounterMetric second(QStringLiteral("registry-twin"));
        QCOMPARE(CounterMetric::fromString(QStringLiteral("registry-twin")), &second);
        QCOMPARE(second.getName(), QStringLiteral("registry-twin"));

        LogCapture log;
        // Three errors follow, one per failed lookup. The counter's name is unknown among timers,
        // preview-html is a counter and not a timer, and book-open is a timer looked up as a
        // counter, which falls back to "error".
        QCOMPARE(TimerMetric::fromString(QStringLiteral("registry-twin")),
            static_cast<const TimerMetric*>(nullptr));
        QCOMPARE(TimerMetric::fromString(QStringLiteral("preview-html")),
            static_cast<const TimerMetric*>(nullptr));
        QCOMPARE(CounterMetric::fromString(QStringLiteral("book-open"))->getName(),
            QStringLiteral("error"));
        QCOMPARE(log.messages("ERROR").size(), 3);
    }

    void entryForms_data()
    {
        QTest::addColumn<QString>("feature");
        QTest::addColumn<bool>("timer");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("logForm");
        QTest::addColumn<QString>("queryForm");

        // A counter has no value. Its log form ends in "incremented", and its query form is just
        // feature:name.
        QTest::newRow("counter") << "comic" << false << QString()
                                 << "CounterMetricEntry : comicpreview-html incremented"
                                 << "comic:preview-html";
        // A timer adds "@v=<value>:u=ms" to the query form and ":<value>ms" to the log form. A
        // value of 0 is kept rather than dropped.
        QTest::newRow("timer") << "kids" << true << "5000"
                               << "TimerMetricEntry : kidsbook-open:5000ms"
                               << "kids:book-open@v=5000:u=ms";
        QTest::newRow("timer of no time") << "manga" << true << "0"
                                          << "TimerMetricEntry : mangabook-open:0ms"
                                          << "manga:book-open@v=0:u=ms";
    }

    void entryForms()
    {
        QFETCH(QString, feature);
        QFETCH(bool, timer);
        QFETCH(QString, value);
        QFETCH(QString, logForm);
        QFETCH(QString, queryForm);

        // The cast gives both branches of the conditional the common type Metric.
        const Metric* metric = timer ? static_cast<const Metric*>(&TimerMetric::BOOK_OPEN)
                                     : &CounterMetric::PREVIEW_HTML;
        const MetricEntry entry(feature, metric, value);
        QCOMPARE(entry.toLogString(), logForm);
        QCOMPARE(entry.toQueryString(), queryForm);
    }

    // The book factory sets the feature from the book-opening thread while other threads
    // record measurements.
    void featureSetFromSeveralThreads()
    {
        const QStringList features { MetricFeature::COMIC, MetricFeature::MANGA,
            MetricFeature::KIDS };
        // Three threads each run 2000 rounds, so exactly 6000 INFO lines are expected.
        const int rounds = 2000;
        LogCapture log;
        std::vector<std::unique_ptr<QThread>> threads;
        for (const QString& feature : features) {
            // Each thread captures its own feature by value. Every round sets the feature and then
            // counts at once, racing the other two threads.
            threads.emplace_back(QThread::create([feature] {
                for (int i = 0; i < rounds; ++i) {
                    // A text of its own each time, freed when the next one replaces it.
                    manager()->setFeature(QString(feature.constData(), feature.size()));
                    manager()->updateCounter(&CounterMetric::BASE_TEXT_DELETE);
                }
            }));
            threads.back()->start();
        }
        for (const auto& thread : threads)
            QVERIFY(thread->wait(10000));

        const QStringList counted = log.messages("INFO");
        // No count may be lost under the race.
        QCOMPARE(counted.size(), features.size() * rounds);
        for (const QString& line : counted) {
            // Every line must name one of the three features whole. A line naming anything else
            // would show a mixed or broken feature text.
            const bool known = line == "CounterMetricEntry : comicbase-text-delete incremented"
                || line == "CounterMetricEntry : mangabase-text-delete incremented"
                || line == "CounterMetricEntry : kidsbase-text-delete incremented";
            QVERIFY2(known, qPrintable(line));
        }
    }
};

STORIOLA_TEST(MetricManagerTest)

#include "tst_metricmanager.moc"
