#include "RunnerFixture.h"
#include "common/TestRegistry.h"
#include "package/ExternalProcess.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <memory>

using namespace RunnerFixture;
using Velbin::ExternalProcess;

// The runner's wait as the converters use it: on a worker that turns no event loop, the
// program's output must still arrive as it is written, and a cancel from another thread or
// the time limit must still end a program that would run on.
class ExternalProcessTest : public QObject
{
    Q_OBJECT

    // Runs the program on a worker without an event loop; each batch of output is kept with
    // the time it came, by the clock started with the run.
    static ExternalProcess::Result runOnWorker(ExternalProcess& runner, const QString& program,
        QList<QPair<QByteArray, qint64>>* said, QElapsedTimer* clock)
    {
        ExternalProcess::Result result;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            result = runner.run(program, {}, QString(), QProcess::SeparateChannels,
                [said, clock](const QByteArray& output) {
                    said->append({ output, clock->elapsed() });
                });
        }));
        clock->start();
        worker->start();
        if (!worker->wait(60000))
            qFatal("the runner did not return");
        return result;
    }

private slots:
    void relaysOutputInOrderAsItComes()
    {
        FakePrograms fakes({ QStringLiteral("chatty") });
        const Environment environment({ { "FAKEPROCESS_STDOUT", "one\ftwo\fthree" },
            { "FAKEPROCESS_CHUNK_DELAY_MS", "400" }, { "FAKEPROCESS_DELAY_MS", "400" } });
        ExternalProcess runner;
        QList<QPair<QByteArray, qint64>> said;
        QElapsedTimer clock;
        const ExternalProcess::Result result
            = runOnWorker(runner, fakes.folder() + QStringLiteral("/chatty"), &said, &clock);
        const qint64 ended = clock.elapsed();
        QVERIFY(result.started);
        QVERIFY(!result.crashed);
        QCOMPARE(result.exitCode, 0);
        QByteArray all;
        for (const auto& batch : said)
            all += batch.first;
        QCOMPARE(all, QByteArray("onetwothree"));
        // Each word came while the program still ran (it says the next 400 ms later and ends
        // 400 ms after the last), not all at its end.
        QVERIFY(said.size() >= 3);
        QVERIFY2(said.first().second < ended - 600,
            qPrintable(QStringLiteral("first words at %1 ms, end at %2 ms")
                           .arg(said.first().second)
                           .arg(ended)));
    }

    void cancelOrTimeLimitEndsAHungProgramPromptly_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancel from another thread") << true;
        QTest::newRow("time limit") << false;
    }

    void cancelOrTimeLimitEndsAHungProgramPromptly()
    {
        QFETCH(bool, cancel);
        FakePrograms fakes({ QStringLiteral("hung") });
        const QString record = fakes.folder() + QStringLiteral("/record");
        const Environment environment(
            { { "FAKEPROCESS_RECORD", record.toUtf8() }, { "FAKEPROCESS_DELAY_MS", "60000" } });
        ExternalProcess runner;
        if (!cancel)
            runner.setTimeLimit(500);
        ExternalProcess::Result result;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            result = runner.run(fakes.folder() + QStringLiteral("/hung"), {}, QString(),
                QProcess::MergedChannels, nullptr);
        }));
        QElapsedTimer clock;
        clock.start();
        worker->start();
        QVERIFY(waitForRecord(record));
        if (cancel)
            runner.cancel();
        QVERIFY(worker->wait(20000));
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(result.started);
        QVERIFY(result.crashed);
        QCOMPARE(result.timedOut, !cancel);
        QCOMPARE(runner.isCancelled(), cancel);
    }
};

STORIOLA_TEST(ExternalProcessTest)
#include "tst_externalprocess.moc"
