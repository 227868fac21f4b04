/*
 * Drives GrevlinBuilder, which runs the grevlin book compiler on a book's opf file, relays what it
 * says as console lines through buildOutputReady and reports the end through buildFinished. The
 * compiled book, content.quib, is written beside the opf and then copied to a target, if one is
 * given. The init slot makes BIN_DIR the override folder, so most tests run the grevlin found
 * there, steered by GREVLIN_TEST_ settings. Tests that make FakePrograms run a fake grevlin
 * instead, steered by FAKEPROCESS_ settings. The tests cover the order of the arguments, how
 * output is split and escaped, which exit codes count as a build, the copy and its failures,
 * cancel, a crash and a missing compiler.
 */
#include "RunnerFixture.h"
#include "common/LogCapture.h"
#include "common/SignalWaiter.h"
#include "common/SmallDisk.h"
#include "common/TestRegistry.h"
#include "foundation/ExternalProgramUtils.h"
#include "foundation/LocalizationUtils.h"
#include "package/GrevlinBuilder.h"
#include "package/GrevlinMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace RunnerFixture;
using Velbin::Grevlin::GrevlinBuilder;

class GrevlinBuilderTest : public QObject
{
    Q_OBJECT

private:
    // One temporary folder for the whole test object; each test takes new names inside it, so no
    // test sees another's book, record or export.
    QTemporaryDir m_dir;
    // Raised by freshBook and by the record names, and read back in the export names.
    int m_count = 0;

    // Each call gives a new book folder, "book 1", "book 2" and so on; the opf lies in that
    // folder, which is where the compiler writes content.quib.
    QString freshBook()
    {
        return makeBook(m_dir.filePath(QStringLiteral("book %1").arg(++m_count)));
    }

    static QString outputOf(const QString& opf)
    {
        return QFileInfo(opf).absolutePath() + "/content.quib";
    }

    // Collects the console texts of a runner.
    struct Console
    {
        // Connected without a context object; the texts are kept in the order they are emitted,
        // including the empty line at the end of a build.
        explicit Console(GrevlinBuilder& builder)
        {
            connect(&builder, &GrevlinBuilder::buildOutputReady,
                [this](const QString& text) { lines << text; });
        }
        QStringList lines;
    };

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(BIN_DIR + "/grevlin").isExecutable());
        // The compiler gets this locale as "-locale de", which every expected argument list in
        // passesItsArgumentsInOrder holds.
        LocalizationUtils::setCurrentLocale("de");
    }

    void init() { ExternalProgramUtils::setOverrideFolder(BIN_DIR); }
    void cleanup() { ExternalProgramUtils::setOverrideFolder(QString()); }

    void passesItsArgumentsInOrder_data()
    {
        QTest::addColumn<bool>("shortForm");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("compression");
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QStringList>("expected");
        // The short form must give the same arguments as an explicit verbose build with
        // compression c1; with no name, no compression and no verbose flag only the locale is
        // passed.
        const QStringList preview { "-verbose", "-locale", "de", "-c1", "-o", "content.quib" };
        QTest::newRow("preview build") << false << "content.quib"
                                       << "c1" << true << preview;
        QTest::newRow("defaults") << true << "content.quib" << QString() << false << preview;
        QTest::newRow("quiet, no compression, no name")
            << false << QString() << QString() << false << QStringList { "-locale", "de" };
    }

    void passesItsArgumentsInOrder()
    {
        QFETCH(bool, shortForm);
        QFETCH(QString, name);
        QFETCH(QString, compression);
        QFETCH(bool, verbose);
        QFETCH(QStringList, expected);
        FakePrograms fakes({ "grevlin" });
        // The fake writes its arguments to this file; the counter gives each row a file of its
        // own.
        const QString record = m_dir.filePath(QStringLiteral("record-%1").arg(++m_count));
        Environment environment({ { "FAKEPROCESS_RECORD", QFile::encodeName(record) } });
        const QString opf = freshBook();

        GrevlinBuilder builder;
        QSignalSpy finished(&builder, &GrevlinBuilder::buildFinished);
        if (shortForm)
            builder.buildFile(opf, name, QString());
        else
            builder.buildFile(opf, name, QString(), compression, verbose);
        QVERIFY(finished.wait(20000));
        // The opf always comes last, with the platform's separators.
        QCOMPARE(recordedArguments(record), expected << QDir::toNativeSeparators(opf));
        QCOMPARE(builder.getBuildExitCode(), 0);
    }

    void relaysOutputAsConsoleLines()
    {
        FakePrograms fakes({ "grevlin" });
        // Each piece between form feeds is one write. "a < b & c\r\n" becomes "a &lt; b &amp; c",
        // "second\r\nthird\r\n" becomes "second\nthird", and "caf\xc3" gives "caf", because its
        // last byte is held back until "\xa9\n" completes the character.
        Environment environment({ { "FAKEPROCESS_STDOUT",
            "a < b & c\r\n\fsecond\r\nthird\r\n\fno end\fcaf\xc3\f\xa9\n" } });
        GrevlinBuilder builder;
        Console console(builder);
        QSignalSpy finished(&builder, &GrevlinBuilder::buildFinished);
        builder.buildFile(freshBook(), "content.quib", QString());
        QVERIFY(finished.wait(20000));
        // One line per read, the last line feed and every carriage return gone, the text
        // escaped; a character split between two reads arrives whole; the end adds an
        // empty line.
        QCOMPARE(console.lines,
            QStringList({ "a &lt; b &amp; c", "second\nthird", "no end", "caf",
                QString::fromUtf8("\xc3\xa9"), "" }));
    }

    void exitCodeTwoAloneIsAFailure_data()
    {
        // GREVLIN_TEST_EXIT_CODE sets the compiler's exit code. Only 2 leaves the target
        // unwritten; content.quib is still in the book folder either way.
        QTest::addColumn<QByteArray>("forced");
        QTest::addColumn<bool>("built");
        QTest::newRow("0") << QByteArray("0") << true;
        QTest::newRow("1 counts as success") << QByteArray("1") << true;
        QTest::newRow("2") << QByteArray("2") << false;
        QTest::newRow("3") << QByteArray("3") << true;
    }

    void exitCodeTwoAloneIsAFailure()
    {
        QFETCH(QByteArray, forced);
        QFETCH(bool, built);
        Environment environment({ { "GREVLIN_TEST_EXIT_CODE", forced } });
        const QString opf = freshBook();
        // Uses the number freshBook has just raised, so the export is named after its book.
        const QString target = m_dir.filePath(QStringLiteral("export %1.quib").arg(m_count));

        LogCapture log;
        GrevlinBuilder builder;
        Console console(builder);
        QSignalSpy finished(&builder, &GrevlinBuilder::buildFinished);
        builder.buildFile(opf, "content.quib", target);
        // buildFile returns before the compiler ends, so the exit code still reads -1 here.
        QCOMPARE(builder.getBuildExitCode(), -1);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(builder.getBuildExitCode(), forced.toInt());
        QVERIFY(QFileInfo(outputOf(opf)).isFile());
        QCOMPARE(QFileInfo::exists(target), built);
        if (built)
            QCOMPARE(readFile(target), readFile(outputOf(opf)));
        QCOMPARE(console.lines.last(), QString());
        QVERIFY(log.contains("INFO",
            built ? Velbin::Grevlin::GREVLIN_SUCCESS_MSG : Velbin::Grevlin::GREVLIN_FAILED_MSG));
        // The debug log names the compiled book with the platform's separators.
        QVERIFY(log.contains("DEBUG", QDir::toNativeSeparators(outputOf(opf))));
    }

    void copiesToTheTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("earlier");
        QTest::newRow("new file") << "new/Book One.quib" << QByteArray();
        QTest::newRow("existing file replaced") << "Book Two.quib" << QByteArray("an old book");
        // "%output" makes the target the compiled book itself; copying it onto itself must keep it
        // whole and report no failure.
        QTest::newRow("the compiled book itself") << "%output" << QByteArray();
        QTest::newRow("no target") << QString() << QByteArray();
    }

    void copiesToTheTarget()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, earlier);
        const QString opf = freshBook();
        if (target == "%output")
            target = outputOf(opf);
        else if (!target.isEmpty())
            target = m_dir.filePath(QStringLiteral("exports %1/%2").arg(m_count).arg(target));
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!earlier.isEmpty())
            writeFile(target, earlier);

        GrevlinBuilder builder;
        Console console(builder);
        QSignalSpy finished(&builder, &GrevlinBuilder::buildFinished);
        builder.buildFile(opf, "content.quib", target);
        QVERIFY(finished.wait(20000));
        const QByteArray book = readFile(outputOf(opf));
        // A compiled book is a zip archive, and a zip archive begins with "PK".
        QVERIFY(book.startsWith("PK"));
        if (!target.isEmpty())
            QCOMPARE(readFile(target), book);
        QVERIFY(!console.lines.join('\n').contains("Couldn't save file"));
    }

    // An export onto a full disk reports the failure and leaves an earlier export whole.
    void exportOntoAFullDiskKeepsTheEarlierFile()
    {
        // The small disk has a filesystem of its own, which fill uses up so that the copy of the
        // book cannot be written.
        SmallDisk disk;
        if (!disk.isMounted())
            QSKIP("a small disk needs the administrator's rights");
        const QString opf = freshBook();
        const QString target = disk.path() + "/book.quib";
        QVERIFY(writeFile(target, "an earlier export"));
        QVERIFY(disk.fill());
        GrevlinBuilder builder;
        Console console(builder);
        QSignalSpy finished(&builder, &GrevlinBuilder::buildFinished);
        builder.buildFile(opf, "content.quib", target);
        QVERIFY(finished.wait(20000));
        QVERIFY(console.lines.join('\n').contains("Couldn't save file"));
        // The failed copy leaves the earlier export as it was, not a cut short or empty file.
        QCOMPARE(readFile(target), QByteArray("an earlier export"));
    }

    void failedCopyKeepsTheBookInItsFolder()
    {
        const QString opf = freshBook();
        // A plain file stands where the target's folder should be, so the copy must fail. The exit
        // code stays 0, because a failed copy is no failed build, and the console names where the
        // book was left.
        writeFile(m_dir.filePath("plain-file"), "not a folder");
        LogCapture log;
        GrevlinBuilder builder;
        Console console(builder);
        QSignalSpy finished(&builder, &GrevlinBuilder::buildFinished);
        builder.buildFile(opf, "content.quib", m_dir.filePath("plain-file/book.quib"));
        QVERIFY(finished.wait(20000));
        QCOMPARE(builder.getBuildExitCode(), 0);
        QVERIFY(console.lines.contains(
            QStringLiteral("Couldn't save file at the specified location. Saved to %1")
                .arg(QDir::toNativeSeparators(outputOf(opf)))));
        QVERIFY(log.contains("INFO", "Couldn't copy file to requested location"));
        QVERIFY(QFileInfo(outputOf(opf)).isFile());
    }

    void cancelKillsTheCompilerAndCopiesNothing()
    {
        // A compiler that, after its first line, would take ten minutes over each next one.
        Environment environment({ { "GREVLIN_TEST_DELAY_MS", "600000" } });
        const QString opf = freshBook();
        const QString target = m_dir.filePath("cancelled.quib");
        LogCapture log;
        GrevlinBuilder builder;
        QSignalSpy output(&builder, &GrevlinBuilder::buildOutputReady);
        QSignalSpy finished(&builder, &GrevlinBuilder::buildFinished);
        builder.buildFile(opf, "content.quib", target);
        // The first line shows the compiler runs; the next would come only after the delay, so the
        // cancel meets a running compiler.
        QVERIFY(output.wait(20000));
        builder.cancelBuild();
        const int linesAtCancel = output.count();
        // The end of the cancel: the killed compiler's process object is gone, and with it
        // everything it could still have said.
        QVERIFY(SignalWaiter::waitUntil([&builder] { return !builder.findChild<QProcess*>(); }));
        // Nothing after the cancel: no buildFinished, no further line, an exit code of -1 and no
        // copy at the target.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(output.count(), linesAtCancel);
        QCOMPARE(builder.getBuildExitCode(), -1);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(log.contains("INFO", Velbin::Grevlin::GREVLIN_CANCELED_MSG));

        // Nothing runs any more: a second cancel only forgets.
        log.clear();
        builder.cancelBuild();
        // With no compiler running, the second cancel must log no cancel message.
        QCOMPARE(log.count("INFO", Velbin::Grevlin::GREVLIN_CANCELED_MSG), 0);
        QCOMPARE(builder.getBuildExitCode(), -1);
    }

    void crashedCompilerIsAFailedBuild()
    {
        FakePrograms fakes({ "grevlin" });
        Environment environment(
            { { "FAKEPROCESS_STDOUT", "Compiling\n" }, { "FAKEPROCESS_CRASH", "1" } });
        const QString opf = freshBook();
        // A book left in the folder by an earlier build must not pass for this one.
        writeFile(outputOf(opf), "an earlier build");
        const QString target = m_dir.filePath("crashed.quib");

        LogCapture log;
        GrevlinBuilder builder;
        Console console(builder);
        QSignalSpy finished(&builder, &GrevlinBuilder::buildFinished);
        builder.buildFile(opf, "content.quib", target);
        QVERIFY(finished.wait(20000));
        QCOMPARE(builder.getBuildExitCode(), GrevlinBuilder::FAILURE_EXIT_CODE);
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(log.contains("INFO", Velbin::Grevlin::GREVLIN_FAILED_MSG));
        QVERIFY(console.lines.contains("The book compiler stopped unexpectedly."));
        // What the compiler said before the crash is still relayed, and comes first.
        QCOMPARE(console.lines.first(), QStringLiteral("Compiling"));
    }

    void missingCompilerReportsWhyAndNeverFinishes()
    {
        FakePrograms emptyFolder;
        Environment environment({ { "PATH", QFile::encodeName(m_dir.filePath("nowhere")) } });
        GrevlinBuilder builder;
        Console console(builder);
        QSignalSpy finished(&builder, &GrevlinBuilder::buildFinished);
        // The fake folder is empty and PATH leads nowhere, so buildFile returns false at once,
        // with a single console line that says why.
        QVERIFY(!builder.buildFile(freshBook(), "content.quib", m_dir.filePath("never.quib")));
        QCOMPARE(console.lines.size(), 1);
        QVERIFY(!console.lines.first().isEmpty());
        // Whatever the failed start left queued is delivered.
        QCoreApplication::processEvents();
        // Even after queued events are delivered, a start that failed never finishes.
        QCOMPARE(finished.count(), 0);
        QCOMPARE(builder.getBuildExitCode(), -1);
        // The busy dialog's Cancel still works.
        builder.cancelBuild();
        // A cancel with nothing started leaves the exit code at -1.
        QCOMPARE(builder.getBuildExitCode(), -1);
    }
};

STORIOLA_TEST(GrevlinBuilderTest)
#include "tst_grevlinbuilder.moc"
