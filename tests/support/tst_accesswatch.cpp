#include "common/AccessWatch.h"
#include "common/SecludedFolder.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <unistd.h>

// The watch of the files outside a book counts what the test's process does there and what
// the programs it starts do, and nothing that other processes of the machine do.
class AccessWatchTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Runs a program of the system to its end; false when it cannot be found, does not end
    // or fails.
    static bool run(const QString& program, const QStringList& arguments)
    {
        const QString found = QStandardPaths::findExecutable(program);
        if (found.isEmpty())
            return false;
        QProcess process;
        process.start(found, arguments);
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

private slots:
    void theTemporaryFolderIsTheTestsOwn()
    {
        SECLUDED_FOLDER_REQUIRED();
        QCOMPARE(QDir::tempPath(), SecludedFolder::path());
        QVERIFY(m_dir.path().startsWith(SecludedFolder::path() + '/'));
        // The programs the test starts see it too.
        QVERIFY(writeFile(m_dir.filePath("seen"), "seen"));
        QVERIFY(run("cat", { m_dir.filePath("seen") }));
    }

    void whoseAccessesCount_data()
    {
        QTest::addColumn<QString>("access");
        // One line the events must hold, with "%1" the watched folder; none: no event at all.
        QTest::addColumn<QString>("seen");
        QTest::newRow("this process reads the file") << "read here"
                                                     << "read %1/secret";
        QTest::newRow("a thread of this process makes a file") << "make on a thread"
                                                               << "created %1/new";
        QTest::newRow("a program the test starts reads the file") << "started reads"
                                                                  << "read %1/secret";
        QTest::newRow("what that program starts reads the file") << "started starts"
                                                                 << "read %1/secret";
        QTest::newRow("another process lists and reads the folder") << "elsewhere"
                                                                    << "";
    }

    void whoseAccessesCount()
    {
        SECLUDED_FOLDER_REQUIRED();
        QFETCH(QString, access);
        QFETCH(QString, seen);
        const QString folder = freshFolder(m_dir, "outside");
        QVERIFY(writeFile(folder + "/secret", "SECRET"));
        AccessWatch watch;
        QVERIFY(watch.watch(folder));
        QVERIFY(watch.watch(folder + "/secret"));

        if (access == "read here") {
            QCOMPARE(readFile(folder + "/secret"), QByteArray("SECRET"));
        } else if (access == "make on a thread") {
            bool written = false;
            std::unique_ptr<QThread> thread(
                QThread::create([&] { written = writeFile(folder + "/new", "made"); }));
            thread->start();
            QVERIFY(thread->wait(60000));
            QVERIFY(written);
        } else if (access == "started reads") {
            QVERIFY(run("cat", { folder + "/secret" }));
        } else if (access == "started starts") {
            // The shell forks for the first command of two, so that cat is its child.
            QVERIFY(run("sh", { "-c", "cat \"$0\" >/dev/null; true", folder + "/secret" }));
        } else {
            // A process the test did not start is in the namespace the test started in, as
            // an indexer or a cleaner of the machine is: it lists and reads every file of the
            // temporary folder that it finds, by the same paths.
            if (::geteuid() != 0)
                QSKIP("without a namespace of the administrator's, the test cannot play a "
                      "process of the machine");
            const QString outside = "--mount=" + SecludedFolder::outsideNamespace();
            QVERIFY(run("nsenter", { outside, "--", "ls", "-laR", QDir::tempPath() }));
            QVERIFY(run("nsenter",
                { outside, "--", "find", QDir::tempPath(), "-type", "f", "-exec", "head", "-c",
                    "16", "{}", "+" }));
            QVERIFY(!run("nsenter", { outside, "--", "cat", folder + "/secret" }));
        }
        const QStringList events = watch.events();
        if (seen.isEmpty())
            QVERIFY2(events.isEmpty(), qPrintable(events.join(" | ")));
        else
            QVERIFY2(events.contains(seen.arg(folder)), qPrintable(events.join(" | ")));
    }

    // Where the test's folder is its own, a watch of any other folder is refused: other
    // processes' accesses would count there.
    void aFolderOutsideTheTestsOwnIsRefused()
    {
        SECLUDED_FOLDER_REQUIRED();
        AccessWatch watch;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lies outside the test's"));
        QVERIFY(!watch.watch(QDir::currentPath()));
    }
};

STORIOLA_TEST(AccessWatchTest)

#include "tst_accesswatch.moc"
