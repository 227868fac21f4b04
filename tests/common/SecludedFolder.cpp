#include "common/SecludedFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <linux/capability.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString g_path;
QString g_unsecludedReason;
bool g_entered = false;
int g_outside = -1;
// The write end of the pipe whose end tells the keeper that the program is over, and the read
// end of the one the keeper holds until it removed the folder.
int g_keeperHears = -1;
int g_keeperDone = -1;
// How long the normal end waits for the keeper.
const int KEEPER_WAIT_MS = 60000;

bool writeProcFile(const char* path, const QByteArray& text)
{
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = ::write(file, text.constData(), size_t(text.size())) == text.size();
    ::close(file);
    return written;
}

int removeEntry(const char* path, const struct stat*, int, FTW*)
{
    ::remove(path);
    return 0;
}

// The keeper's whole life, in the process forked before any thread was made: it waits for the
// program's end, removes the folder (whatever the program left in it where it had no
// namespace; outside the namespace the mounted folder is empty) and ends.
[[noreturn]] void keep(const char* folder, int hears, int done)
{
    char byte = 0;
    for (;;) {
        const ssize_t read = ::read(hears, &byte, 1);
        if (read == 0 || (read < 0 && errno != EINTR))
            break;
    }
    // Depth first, links not followed, no other file system entered.
    ::nftw(folder, removeEntry, 16, FTW_DEPTH | FTW_PHYS | FTW_MOUNT);
    ::close(done);
    ::_exit(0);
}

// The system refuses a namespace to this process (no right, none allowed, too many).
bool refusedBySystem(int error)
{
    return error == EPERM || error == EINVAL || error == ENOSPC || error == EUSERS
        || error == ENOSYS || error == EACCES;
}

} // namespace

SecludedFolder::Outcome SecludedFolder::enter()
{
    if (!g_path.isEmpty())
        return g_entered ? Outcome::Entered : Outcome::Unsecluded;
    QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/storiola-tests-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        std::fprintf(stderr, "SecludedFolder: cannot make a folder in %s: %s\n",
            qPrintable(QDir::tempPath()), std::strerror(errno));
        return Outcome::Failed;
    }
    // Made by this call, with the mode 0700; looked at all the same, as it stands now.
    const QString refused = refusal(folder);
    if (!refused.isEmpty()) {
        std::fprintf(stderr, "SecludedFolder: %s\n", qPrintable(refused));
        return Outcome::Failed;
    }
    if (!startKeeper(folder)) {
        std::fprintf(stderr, "SecludedFolder: cannot start the process that removes %s: %s\n",
            folder.constData(), std::strerror(errno));
        ::rmdir(folder.constData());
        return Outcome::Failed;
    }
    g_path = QFile::decodeName(folder);
    qputenv("TMPDIR", folder);

    const int outside = ::open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
    const bool administrator = ::unshare(CLONE_NEWNS) == 0;
    if (!administrator) {
        const int refusedByRights = errno;
        if (refusedByRights != EPERM || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            const int error = refusedByRights != EPERM ? refusedByRights : errno;
            if (outside >= 0)
                ::close(outside);
            if (!refusedBySystem(error)) {
                std::fprintf(stderr, "SecludedFolder: cannot make a mount namespace: %s\n",
                    std::strerror(error));
                return Outcome::Failed;
            }
            g_unsecludedReason = QStringLiteral(
                "this system gives the test program no mount namespace of its own (%1): its "
                "temporary folder %2 is seen by the user's other processes")
                                     .arg(QString::fromLocal8Bit(std::strerror(error)), g_path);
            std::fprintf(stderr, "SecludedFolder: %s\n", qPrintable(g_unsecludedReason));
            return Outcome::Unsecluded;
        }
        if (!enterOwnUserNamespace()) {
            std::fprintf(stderr, "SecludedFolder: cannot map the user into its namespace: %s\n",
                std::strerror(errno));
            return Outcome::Failed;
        }
    }
    // From here on the namespace is the program's: a folder that cannot be mounted there is a
    // fault, never a reason to run without.
    if (!mountOwnFolder(folder)) {
        std::fprintf(stderr, "SecludedFolder: cannot mount %s: %s\n", folder.constData(),
            std::strerror(errno));
        return Outcome::Failed;
    }
    if (!administrator)
        dropRights();
    g_outside = outside;
    g_entered = true;
    return Outcome::Entered;
}

void SecludedFolder::leave()
{
    if (g_keeperHears < 0)
        return;
    ::close(g_keeperHears);
    g_keeperHears = -1;
    pollfd done = { g_keeperDone, POLLIN, 0 };
    char byte = 0;
    while (::poll(&done, 1, KEEPER_WAIT_MS) > 0) {
        const ssize_t read = ::read(g_keeperDone, &byte, 1);
        if (read == 0 || (read < 0 && errno != EINTR))
            break;
    }
    ::close(g_keeperDone);
    g_keeperDone = -1;
}

bool SecludedFolder::startKeeper(const QByteArray& folder)
{
    int hears[2];
    int done[2];
    if (::pipe2(hears, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(done, O_CLOEXEC) != 0) {
        ::close(hears[0]);
        ::close(hears[1]);
        return false;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(hears[1]);
        ::close(done[0]);
        // Its own session, and a grandchild of the program: whatever ends the program and
        // the processes it started (ctest's kill at the time limit) leaves it to do its part.
        ::setsid();
        if (::fork() != 0)
            ::_exit(0);
        // Nothing of the program's is held open by the keeper: whoever reads the program's
        // output or waits for another of its handles to close is not kept waiting.
        const int nothing = ::open("/dev/null", O_RDWR);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(nothing, STDERR_FILENO);
        for (int handle = STDERR_FILENO + 1; handle < 1024; ++handle) {
            if (handle != hears[0] && handle != done[1])
                ::close(handle);
        }
        keep(folder.constData(), hears[0], done[1]);
    }
    ::close(hears[0]);
    ::close(done[1]);
    if (child < 0) {
        ::close(hears[1]);
        ::close(done[0]);
        return false;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    g_keeperHears = hears[1];
    g_keeperDone = done[0];
    return true;
}

QString SecludedFolder::refusal(const QByteArray& folder)
{
    const QString name = QFile::decodeName(folder);
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return QStringLiteral("%1 is no folder of its own: %2")
            .arg(name, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status = {};
    const bool known = ::fstat(handle, &status) == 0;
    ::close(handle);
    if (!known || !S_ISDIR(status.st_mode))
        return QStringLiteral("%1 is no folder").arg(name);
    if (status.st_uid != ::geteuid())
        return QStringLiteral("%1 belongs to another user (%2)").arg(name).arg(status.st_uid);
    if ((status.st_mode & 077) != 0)
        return QStringLiteral("%1 is open to other users (mode %2)")
            .arg(name)
            .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'));
    return QString();
}

bool SecludedFolder::mountOwnFolder(const QByteArray& folder)
{
    // Nothing mounted here reaches the namespace the test started in.
    if (::mount("none", "/", nullptr, MS_REC | MS_SLAVE, nullptr) != 0)
        return false;
    return ::mount("storiola-tests", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0700")
        == 0;
}

bool SecludedFolder::enterOwnUserNamespace()
{
    // The test's own user and group, the same inside as outside.
    const QByteArray user = QByteArray::number(uint(::geteuid()));
    const QByteArray group = QByteArray::number(uint(::getegid()));
    return writeProcFile("/proc/self/setgroups", "deny")
        && writeProcFile("/proc/self/uid_map", user + ' ' + user + " 1")
        && writeProcFile("/proc/self/gid_map", group + ' ' + group + " 1");
}

void SecludedFolder::dropRights()
{
    __user_cap_header_struct header = {};
    header.version = _LINUX_CAPABILITY_VERSION_3;
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capset, &header, data) != 0)
        std::fprintf(stderr, "SecludedFolder: cannot give up the namespace's rights: %s\n",
            std::strerror(errno));
}

bool SecludedFolder::isEntered()
{
    return g_entered;
}

QString SecludedFolder::path()
{
    return g_path;
}

QString SecludedFolder::unsecludedReason()
{
    return g_unsecludedReason;
}

QString SecludedFolder::outsideNamespace()
{
    if (g_outside < 0)
        return QString();
    return QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(g_outside);
}
