#include "common/TestFiles.h"
#include "common/TestRegistry.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The longest the program may take to start and log what a test waits for: a second or two on
// a quiet machine, far longer on a busy one.
const int START_MS = 60000;
} // namespace

// The program's main log, as the program writes it when it starts in a home of its own.
class MainLogTest : public QObject
{
    Q_OBJECT

private:
    // Starts the program in the home (optionally with one argument), waits until the log
    // file holds the text and ends the program; the log's text, empty when it never came.
    static QString runUntil(const QString& home, const QString& logFile, const QString& text,
        const QStringList& arguments = {})
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_HOME", home + "/.config");
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(STORIOLA_BIN_DIR "/storiola"), arguments);
        if (!program.waitForStarted())
            return QString();
        const auto seen = [&] { return QString::fromUtf8(readFile(logFile)).contains(text); };
        // A program that ended before it logged the text is not waited for: how it ended
        // says why.
        const bool settled = QTest::qWaitFor(
            [&] { return seen() || program.state() == QProcess::NotRunning; }, START_MS);
        if (!seen()) {
            const QString how = !settled
                ? QStringLiteral("it still ran")
                : QStringLiteral("it ended (%1, exit code %2)")
                      .arg(program.exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                                       : QStringLiteral("exited"))
                      .arg(program.exitCode());
            qWarning("The program did not log \"%s\": %s", qPrintable(text), qPrintable(how));
        }
        program.kill();
        program.waitForFinished();
        return seen() ? QString::fromUtf8(readFile(logFile)) : QString();
    }

    static void setSwitch(const QString& home, const QString& value)
    {
        QSettings settings(home + "/.config/Marvok/QTRV.ini", QSettings::IniFormat);
        settings.setValue("settings/loglevel", value);
    }

private slots:
    void logStartsWithTheVersionLine()
    {
        QTemporaryDir home;
        const QString log = home.filePath(".velbin/QTRV.log");
        const QString text = runUntil(home.path(), log, "Completed setting up UI");
        QVERIFY(!text.isEmpty());
        const QString first = text.section('\n', 0, 0);
        QVERIFY2(first.endsWith("INFO MainWindow - Version: 1.003 and Revision:baebfe4"),
            qPrintable(first));
        QVERIFY(first.startsWith(QDate::currentDate().toString(Qt::ISODate)));
    }

    void debugLinesOnlyWithTheSwitch_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("debug");
        QTest::newRow("switch set") << "tell-me-everything" << true;
        QTest::newRow("switch wrong") << "verbose" << false;
        QTest::newRow("no switch") << QString() << false;
    }

    void debugLinesOnlyWithTheSwitch()
    {
        QFETCH(QString, value);
        QFETCH(bool, debug);
        QTemporaryDir home;
        if (!value.isNull())
            setSwitch(home.path(), value);
        // Opening a book logs its path at DEBUG, then starts the thread that reads the book,
        // whose refusal of the missing package is waited for.
        const QString book = home.filePath("missing/book.opf");
        const QString text
            = runUntil(home.path(), home.filePath(".velbin/QTRV.log"), "does not exist", { book });
        QVERIFY(!text.isEmpty());
        const QString after = QString::fromUtf8(readFile(home.filePath(".velbin/QTRV.log")));
        QCOMPARE(after.contains(" DEBUG "), debug);
    }

    void logRollsOverAtItsLimit()
    {
        QTemporaryDir home;
        const QString log = home.filePath(".velbin/QTRV.log");
        writeFile(log, QByteArray(1048576, 'x'));
        const QString text = runUntil(home.path(), log, "Completed setting up UI");
        QVERIFY(!text.isEmpty());
        QVERIFY(!text.contains("xxxxxxxx"));
        QVERIFY(text.startsWith(QDate::currentDate().toString(Qt::ISODate)));
        QCOMPARE(readFile(log + ".1").left(1048576), QByteArray(1048576, 'x'));
        QVERIFY(!QFileInfo::exists(log + ".2"));
    }

    void unmakeablePerUserFolderPutsTheLogHome()
    {
        QTemporaryDir home;
        writeFile(home.filePath(".velbin"), "a file where the folder would go");
        const QString text
            = runUntil(home.path(), home.filePath("QTRV.log"), "Completed setting up UI");
        QVERIFY(text.contains("Version: 1.003 and Revision:baebfe4"));
    }
};

STORIOLA_TEST(MainLogTest)

#include "tst_mainlog.moc"
