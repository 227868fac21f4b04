#include "common/AccessWatch.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>

// The watch of the files outside a book counts what the program does there, and, unless
// asked for every process's, nothing that other processes of the machine do.
class AccessWatchTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Runs a program of the system to its end.
    static bool run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(QStandardPaths::findExecutable(program), arguments);
        return process.waitForFinished(60000) && process.exitCode() == 0;
    }

private slots:
    void whoseAccessesCount_data()
    {
        QTest::addColumn<bool>("anyone");
        QTest::addColumn<QString>("access");
        // One line the events must hold, with "%1" the watched folder; none: no event at all.
        QTest::addColumn<QString>("seen");
        QTest::newRow("this process reads the file") << false << "read here"
                                                     << "read %1/secret";
        QTest::newRow("a thread of this process makes a file") << false << "make on a thread"
                                                               << "created %1/new";
        QTest::newRow("another process reads the file") << false << "read elsewhere"
                                                        << "";
        QTest::newRow("another process lists the folder") << false << "list elsewhere"
                                                          << "";
        QTest::newRow("another process, every process watched") << true << "read elsewhere"
                                                                << "read %1/secret";
    }

    void whoseAccessesCount()
    {
        QFETCH(bool, anyone);
        QFETCH(QString, access);
        QFETCH(QString, seen);
        const QString folder = freshFolder(m_dir, "outside");
        QVERIFY(writeFile(folder + "/secret", "SECRET"));
        AccessWatch watch(anyone ? AccessWatch::Whose::Anyone : AccessWatch::Whose::ThisProcess);
        QVERIFY(watch.watch(folder));
        if (!anyone && seen.isEmpty() && !watch.tellsProcessesApart())
            QSKIP("this system does not name the process behind an access");

        if (access == "read here") {
            QCOMPARE(readFile(folder + "/secret"), QByteArray("SECRET"));
        } else if (access == "make on a thread") {
            bool written = false;
            std::unique_ptr<QThread> thread(
                QThread::create([&] { written = writeFile(folder + "/new", "made"); }));
            thread->start();
            QVERIFY(thread->wait(60000));
            QVERIFY(written);
        } else if (access == "read elsewhere") {
            QVERIFY(run("cat", { folder + "/secret" }));
        } else {
            QVERIFY(run("ls", { "-la", folder }));
        }
        const QStringList events = watch.events();
        if (seen.isEmpty())
            QCOMPARE(events, QStringList());
        else
            QVERIFY2(events.contains(seen.arg(folder)), qPrintable(events.join(" | ")));
    }
};

STORIOLA_TEST(AccessWatchTest)

#include "tst_accesswatch.moc"
