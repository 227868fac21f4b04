#include "RunnerFixture.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"
#include "package/ExternalProcess.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

using namespace RunnerFixture;
using Velbin::ExternalProcess;

// The runner's wait as the converters use it: on a worker that turns no event loop, the
// program's output must still arrive as it is written, and a cancel from another thread or
// the time limit must still end a program that would run on.
class ExternalProcessTest : public QObject
{
    Q_OBJECT

    // Runs the program on a worker without an event loop; each batch of output is kept, and
    // opens the gate for the next (a line added to the gate file, see FAKEPROCESS_CHUNK_GATE).
    static ExternalProcess::Result runOnWorker(ExternalProcess& runner, const QString& program,
        QList<QByteArray>* said, const QString& gate)
    {
        ExternalProcess::Result result;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            result = runner.run(program, {}, QString(), QProcess::SeparateChannels,
                [said, gate](const QByteArray& output) {
                    said->append(output);
                    QFile file(gate);
                    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
                        file.write("relayed\n");
                });
        }));
        worker->start();
        if (!worker->wait(60000))
            qFatal("the runner did not return");
        return result;
    }

private slots:
    void relaysOutputInOrderAsItComes()
    {
        FakePrograms fakes({ QStringLiteral("chatty") });
        const QString gate = fakes.folder() + QStringLiteral("/gate");
        const Environment environment({ { "FAKEPROCESS_STDOUT", "one\ftwo\fthree" },
            { "FAKEPROCESS_CHUNK_GATE", QFile::encodeName(gate) } });
        ExternalProcess runner;
        QList<QByteArray> said;
        const ExternalProcess::Result result
            = runOnWorker(runner, fakes.folder() + QStringLiteral("/chatty"), &said, gate);
        QVERIFY(result.started);
        QVERIFY(!result.crashed);
        QCOMPARE(result.exitCode, 0);
        // Each word came while the program still ran: it says the next only once the one
        // before was relayed (or, should it never be, all at its end, twenty seconds later).
        QCOMPARE(said, QList<QByteArray>({ "one", "two", "three" }));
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
            { { "FAKEPROCESS_RECORD", record.toUtf8() }, { "FAKEPROCESS_DELAY_MS", "600000" } });
        ExternalProcess runner;
        // The limit counts from the program's own word that it runs.
        ExternalProcess::setStartObserver(
            [record] { FakeProgramFixture::sleepUntilRecorded(record); });
        const auto noObserver = qScopeGuard([] { ExternalProcess::setStartObserver(nullptr); });
        if (!cancel)
            runner.setTimeLimit(500);
        ExternalProcess::Result result;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            result = runner.run(fakes.folder() + QStringLiteral("/hung"), {}, QString(),
                QProcess::MergedChannels, nullptr);
        }));
        worker->start();
        QVERIFY(waitForRecord(record));
        if (cancel)
            runner.cancel();
        QVERIFY(worker->wait(20000));
        QVERIFY(endedEarly(record));
        QVERIFY(result.started);
        QVERIFY(result.crashed);
        QCOMPARE(result.timedOut, !cancel);
        QCOMPARE(runner.isCancelled(), cancel);
    }

    // A converter's page files are what the folder's own listing gives for its patterns, in
    // plain name order: any letter case of the suffix, hidden files, links to files; no
    // folder, no link that leads nowhere or to a folder, no named pipe, no other suffix.
    void outputFilesAreTheFoldersFiles_data()
    {
        QTest::addColumn<QStringList>("patterns");
        QTest::newRow("one suffix") << QStringList { QStringLiteral("*.ppm") };
        QTest::newRow("two suffixes")
            << QStringList { QStringLiteral("*.ppm"), QStringLiteral("*.tif") };
        QTest::newRow("another wildcard") << QStringList { QStringLiteral("page-?.ppm") };
    }

    void outputFilesAreTheFoldersFiles()
    {
        QFETCH(QStringList, patterns);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QDir dir(folder.path());
        for (const char* name : { "page-2.ppm", "page-1.ppm", "B.PPM", ".hidden.ppm", "page-3.tif",
                 "page-4.png", "ppm", "a.ppm.page.jpg" })
            QVERIFY(writeFile(dir.filePath(QLatin1String(name)), "P6"));
        QVERIFY(dir.mkdir(QStringLiteral("folder.ppm")));
        QVERIFY(QFile::link(dir.filePath("page-1.ppm"), dir.filePath("link.ppm")));
        QVERIFY(QFile::link(dir.filePath("gone"), dir.filePath("broken.ppm")));
        QVERIFY(QFile::link(dir.filePath("folder.ppm"), dir.filePath("tofolder.ppm")));
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath("pipe.ppm")).constData(), 0600) == 0);

        QStringList expected;
        for (const QString& name : dir.entryList(patterns, QDir::Files | QDir::Hidden))
            expected << dir.absoluteFilePath(name);
        std::sort(expected.begin(), expected.end());
        QVERIFY(!expected.isEmpty());
        QCOMPARE(ExternalProcess::outputFiles(folder.path(), patterns), expected);
    }
};

STORIOLA_TEST(ExternalProcessTest)
#include "tst_externalprocess.moc"
