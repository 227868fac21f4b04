/*
 * Tests the memory readers. getSystemAvailableMemory reads this machine and logs exactly one INFO
 * line naming MemTotal and MemAvailable. getAvailableMemoryFrom parses a meminfo-style file at a
 * given path into bytes. A missing MemAvailable line, a value that is not a number, an empty file
 * and a missing file all give 0.
 */
#include "common/LogCapture.h"
#include "common/TestRegistry.h"
#include "foundation/SystemUtils.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class SystemUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void thisMachine()
    {
        LogCapture log;
        QVERIFY(SystemUtils::getSystemAvailableMemory() > 0);
        const QStringList lines = log.messages("INFO");
        // Exactly one INFO line: a second log per call fails this check.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith("Available Memory (RAM): MemTotal:"));
        QVERIFY(lines.first().contains("MemAvailable:"));
    }

    void meminfo_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("above 4 GiB") << QByteArray("MemTotal:       16318748 kB\nMemFree:  100 kB\n"
                                                   "MemAvailable:    8388608 kB\nBuffers:  4 kB\n")
                                     << Q_INT64_C(8589934592);
        QTest::newRow("no available line")
            << QByteArray("MemTotal: 1024 kB\nMemFree: 5 kB\n") << qint64(0);
        QTest::newRow("not a number") << QByteArray("MemAvailable: lots kB\n") << qint64(0);
        QTest::newRow("empty") << QByteArray() << qint64(0);
    }

    void meminfo()
    {
        QFETCH(QByteArray, contents);
        QFETCH(qint64, bytes);
        QTemporaryDir dir;
        // Each row writes its bytes into a fresh temporary folder, so the reader sees only that
        // row's contents.
        QFile file(dir.filePath("meminfo"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        QCOMPARE(SystemUtils::getAvailableMemoryFrom(file.fileName()), bytes);
    }

    void missingSourceGivesZero()
    {
        QCOMPARE(SystemUtils::getAvailableMemoryFrom("/nonexistent/meminfo"), qint64(0));
    }
};

STORIOLA_TEST(SystemUtilsTest)

#include "tst_systemutils.moc"
