/*
 * Adds rolling file appenders to the log4cxx root logger through LoggingUtils and checks four
 * cases. These are a file whose writes fail, a working file, messages with control characters kept
 * on one line, and rollover in a folder named with percent signs. Each test adds an appender, logs
 * through Logger, removes the appender and inspects either the file or what LogCapture collected.
 * attached tells whether a handle is still among the root logger's appenders.
 */
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/Logger.h"
#include "foundation/LoggingUtils.h"

#include <log4cxx/logger.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Compares the handle with each root appender in turn; the result is false if the appender failed
// and was dropped, or has been removed.
bool attached(const LoggingUtils::AppenderHandle& appender)
{
    for (const auto& present : log4cxx::Logger::getRootLogger()->getAllAppenders()) {
        if (present == appender)
            return true;
    }
    return false;
}

} // namespace

class LoggingUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    // There are six writes in all, three info and three error, and none may throw. The failing
    // appender must be detached afterwards, with exactly one ERROR message naming the file, not
    // one per failed write.
    void failingLogFileIsReportedOnceAndDropped()
    {
        // Every write to this device fails as on a full disk.
        if (!QFileInfo("/dev/full").isWritable())
            QSKIP("no /dev/full here");
        LogCapture log;
        const LoggingUtils::AppenderHandle appender
            = LoggingUtils::addRollingFileAppender("/dev/full", 1 << 20, 1);
        QVERIFY(appender);
        const Logger logger("LoggingUtilsTest");
        for (int i = 0; i < 3; ++i) {
            try {
                logger.info(QStringLiteral("line %1").arg(i));
                logger.error(QStringLiteral("error %1").arg(i));
            } catch (...) {
                QFAIL("a log call threw");
            }
        }
        QVERIFY(!attached(appender));
        QCOMPARE(log.messages("ERROR").filter("/dev/full").size(), 1);
        // The other appenders got every line.
        QCOMPARE(log.messages("INFO").filter("line ").size(), 3);
        // Called even though the appender is already detached, so the test ends the same way as
        // the others.
        LoggingUtils::removeAppender(appender);
    }

    void workingLogFileGetsTheLines()
    {
        QTemporaryDir folder;
        // The misc folder does not exist inside the new temporary folder, so the file can only
        // appear if the missing folder is created.
        const QString path = folder.filePath("misc/book.log");
        const LoggingUtils::AppenderHandle appender
            = LoggingUtils::addRollingFileAppender(path, 1 << 20, 1);
        QVERIFY(appender);
        Logger("LoggingUtilsTest").warn("written to the file");
        LoggingUtils::removeAppender(appender);
        QVERIFY(!attached(appender));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The line format checked is level, logger name, a dash, then the message.
        QVERIFY(file.readAll().contains("WARN LoggingUtilsTest - written to the file"));
    }

    // Text from a book (a file name, an address) may hold line breaks and other control
    // characters: each message stays one line of the log file, with them written as escapes.
    void eachMessageIsOneLine()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("one.log");
        const LoggingUtils::AppenderHandle appender
            = LoggingUtils::addRollingFileAppender(path, 1 << 20, 1);
        QVERIFY(appender);
        Logger("LoggingUtilsTest")
            .warn(QString::fromUtf8("a\nrm -rf ~;\r\x1b[2Jb\tc\u2028d\u0085e caf\u00e9"));
        LoggingUtils::removeAppender(appender);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // trimmed drops the trailing newline, so a message written as one line gives exactly one
        // element after splitting on newline.
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        // The carriage return, escape, U+2028 and U+0085 become backslash escapes, while the
        // accented letter stays as its UTF-8 bytes. The failure message prints the line actually
        // written.
        QVERIFY2(lines.first().endsWith(
                     QString::fromUtf8("a\\nrm -rf ~;\\r\\u001b[2Jb\\tc\\u2028d\\u0085e caf\u00e9")
                         .toUtf8()),
            lines.first().constData());
    }

    // Backups roll beside the log even when its folder name holds pattern characters.
    void logRollsOverInAFolderWithPercentSigns()
    {
        QTemporaryDir folder;
        // In log4cxx rolling file name patterns, %d and %i are conversion characters, so a folder
        // name holding them must be taken literally.
        const QString path = folder.filePath("100%d %i book/misc/book.log");
        const LoggingUtils::AppenderHandle appender
            = LoggingUtils::addRollingFileAppender(path, 200, 2);
        QVERIFY(appender);
        for (int i = 0; i < 20; ++i)
            Logger("LoggingUtilsTest").warn(QStringLiteral("line number %1").arg(i));
        LoggingUtils::removeAppender(appender);
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
            QStringList({ "book.log", "book.log.1", "book.log.2" }));
    }
};

STORIOLA_TEST(LoggingUtilsTest)
#include "tst_loggingutils.moc"
