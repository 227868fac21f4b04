#include "common/AccessWatch.h"
#include "common/SecludedFolder.h"
#include "common/TestFiles.h"
#include "common/TestRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user and group "nobody", which no file of the test's belongs to.
const uid_t OTHER_USER = 65534;
const gid_t OTHER_GROUP = 65534;

// Where a test program run by the test below must find its folder: in this folder.
const char* const PARENT_VARIABLE = "STORIOLA_SECLUDED_FOLDER_PARENT";

// Makes a folder in parent as another user does: a child process that takes that user's
// identity and nothing else of the test's rights. It reaches the parent through the folder
// opened before, since the folders above are closed to that user.
bool makeAsAnotherUser(const QString& parent, const QByteArray& name, mode_t mode)
{
    const int folder = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        // The system calls themselves: the child of a process with threads has one.
        const bool made = ::syscall(SYS_setgroups, 0, nullptr) == 0
            && ::syscall(SYS_setresgid, OTHER_GROUP, OTHER_GROUP, OTHER_GROUP) == 0
            && ::syscall(SYS_setresuid, OTHER_USER, OTHER_USER, OTHER_USER) == 0
            && ::mkdirat(folder, name.constData(), mode) == 0
            && ::fchmodat(folder, name.constData(), mode, 0) == 0;
        ::_exit(made ? 0 : 1);
    }
    ::close(folder);
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

// Whether the test may take another user's identity: the administrator's rights to do so.
bool canPlayAnotherUser()
{
    __user_cap_header_struct header = {};
    header.version = _LINUX_CAPABILITY_VERSION_3;
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    const uint32_t needed = (1u << CAP_SETUID) | (1u << CAP_SETGID);
    return (data[0].effective & needed) == needed;
}

QString linkTarget(const QString& path)
{
    return QFileInfo(path).symLinkTarget();
}

} // namespace

// Each test program's temporary folder is its own: made afresh under a name nobody can guess,
// the running user's and closed to others, mounted in a namespace of the program's own where
// the system gives one, and gone when the program ends; a folder that another user made where
// the folder of every program once stood is neither used nor written.
class SecludedFolderTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void theTemporaryFolderIsTheProgramsOwn()
    {
        const QString folder = SecludedFolder::path();
        QCOMPARE(QDir::tempPath(), folder);
        QVERIFY2(QFileInfo(folder).fileName().startsWith(QStringLiteral("storiola-tests-")),
            qPrintable(folder));
        const QString refused = SecludedFolder::refusal(QFile::encodeName(folder));
        QVERIFY2(refused.isEmpty(), qPrintable(refused));
        const QByteArray parent = qgetenv(PARENT_VARIABLE);
        if (!parent.isEmpty())
            QCOMPARE(QFileInfo(folder).absolutePath(), QFile::decodeName(parent));
        QVERIFY(writeFile(folder + QStringLiteral("/seen"), "seen"));
    }

    // Where the system gives no namespace, the run says so here (the ctest entry
    // support.test_programs_have_namespaces is reported skipped), and every test that needs
    // one skips with the reason.
    void theProgramHasANamespaceOfItsOwn()
    {
        SECLUDED_FOLDER_REQUIRED();
        QVERIFY(linkTarget(QStringLiteral("/proc/self/ns/mnt"))
            != linkTarget(SecludedFolder::outsideNamespace()));
    }

    void onlyAFolderOfTheUsersOwnClosedToOthersIsTaken_data()
    {
        QTest::addColumn<QString>("kind");
        // What the refusal says; empty when the folder is taken.
        QTest::addColumn<QString>("refusal");
        QTest::newRow("the user's, closed") << "closed"
                                            << "";
        QTest::newRow("open to the group") << "group"
                                           << "is open to other users (mode 0750)";
        QTest::newRow("open to all") << "all"
                                     << "is open to other users (mode 1777)";
        QTest::newRow("another user's") << "another"
                                        << "belongs to another user (65534)";
        QTest::newRow("a link to the user's folder") << "link"
                                                     << "is no folder of its own";
        QTest::newRow("a file") << "file"
                                << "is no folder of its own";
        QTest::newRow("nothing") << "missing"
                                 << "is no folder of its own";
    }

    void onlyAFolderOfTheUsersOwnClosedToOthersIsTaken()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        const QString parent = freshFolder(m_dir, kind);
        const QString folder = parent + QStringLiteral("/storiola-tests-case");
        const QByteArray name = QFile::encodeName(folder);
        if (kind == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(parent + QStringLiteral("/own")));
            QVERIFY(::chmod(QFile::encodeName(parent + QStringLiteral("/own")), 0700) == 0);
            QVERIFY(QFile::link(parent + QStringLiteral("/own"), folder));
        } else if (kind == QLatin1String("file")) {
            QVERIFY(writeFile(folder, "a file"));
        } else if (kind == QLatin1String("another")) {
            if (!canPlayAnotherUser())
                QSKIP("playing another user needs the administrator's rights");
            QVERIFY(::chmod(QFile::encodeName(parent).constData(), 01777) == 0);
            QVERIFY(makeAsAnotherUser(parent, "storiola-tests-case", 0700));
        } else if (kind != QLatin1String("missing")) {
            const mode_t mode = kind == QLatin1String("group") ? 0750
                : kind == QLatin1String("all")                 ? 01777
                                                               : 0700;
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(::chmod(name.constData(), mode) == 0);
        }
        const QString said = SecludedFolder::refusal(name);
        if (refusal.isEmpty())
            QVERIFY2(said.isEmpty(), qPrintable(said));
        else
            QVERIFY2(said.startsWith(folder + QLatin1Char(' ') + refusal), qPrintable(said));
    }

    // Another user of the machine made a folder, open to all, where every test program's
    // folder once stood, under the one name it had: a test program run where it stands makes
    // a folder of its own beside it, uses it, removes it at its end, and neither enters nor
    // writes the other user's.
    void anotherUsersFolderAtTheOldPlaceIsNeitherUsedNorWritten()
    {
        if (!canPlayAnotherUser())
            QSKIP("playing another user needs the administrator's rights");
        SECLUDED_FOLDER_REQUIRED();
        // A temporary folder as the system's is: open to all, sticky.
        const QString shared = freshFolder(m_dir, QStringLiteral("shared"));
        QVERIFY(::chmod(QFile::encodeName(shared).constData(), 01777) == 0);
        QVERIFY(makeAsAnotherUser(shared, "storiola-tests", 0777));
        const QString taken = shared + QStringLiteral("/storiola-tests");
        QCOMPARE(QFileInfo(taken).ownerId(), uint(OTHER_USER));
        AccessWatch watch;
        QVERIFY(watch.watch(shared));
        QVERIFY(watch.watch(taken));

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), shared);
        environment.insert(QString::fromLatin1(PARENT_VARIABLE), shared);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral("-class"), QStringLiteral("SecludedFolderTest"),
                QStringLiteral("theTemporaryFolderIsTheProgramsOwn") });
        QVERIFY(program.waitForFinished(120000));
        const QByteArray output = program.readAll();
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
            output.constData());

        const QStringList events = watch.events();
        const QString said = events.join(QStringLiteral(" | "));
        for (const QString& event : events)
            QVERIFY2(!event.endsWith(QLatin1Char(' ') + taken)
                    && !event.contains(QLatin1Char(' ') + taken + QLatin1Char('/')),
                qPrintable(said));
        const QStringList made
            = events.filter(QStringLiteral("created %1/storiola-tests-").arg(shared));
        QCOMPARE(made.size(), 1);
        const QString own = made.first().mid(QStringLiteral("created ").size());
        QVERIFY2(events.contains(QStringLiteral("removed ") + own), qPrintable(said));
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { QStringLiteral("storiola-tests") });
        QCOMPARE(QDir(taken).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
        QCOMPARE(QFileInfo(taken).ownerId(), uint(OTHER_USER));
    }
};

STORIOLA_TEST(SecludedFolderTest)

#include "tst_secludedfolder.moc"
