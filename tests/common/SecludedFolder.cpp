#include "common/SecludedFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QString g_path;
int g_outside = -1;

bool writeProcFile(const char* path, const QByteArray& text)
{
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool written = ::write(file, text.constData(), size_t(text.size())) == text.size();
    ::close(file);
    return written;
}

} // namespace

bool SecludedFolder::enter()
{
    if (!g_path.isEmpty())
        return true;
    // One mount point for every test program, made once and left in place: each program
    // mounts a file system of its own on it, in its own namespace; outside, it stays empty.
    const QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/storiola-tests";
    if (::mkdir(folder.constData(), 0700) == 0) {
        ::chmod(folder.constData(), 01777);
    } else if (errno != EEXIST) {
        std::fprintf(stderr, "SecludedFolder: cannot make %s: %s\n", folder.constData(),
            std::strerror(errno));
        return false;
    }
    struct stat status = {};
    if (::lstat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        std::fprintf(stderr, "SecludedFolder: %s is not a folder\n", folder.constData());
        return false;
    }
    const int outside = ::open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
    if (outside < 0)
        return false;
    const bool administrator = ::unshare(CLONE_NEWNS) == 0;
    const bool entered = administrator || (errno == EPERM && enterOwnUserNamespace());
    if (!entered) {
        std::fprintf(stderr,
            "SecludedFolder: no mount namespace of the test's own (%s): the temporary folder "
            "is shared with every process\n",
            std::strerror(errno));
        ::close(outside);
        return false;
    }
    if (!mountOwnFolder(folder)) {
        // Half-way: the namespace is a copy of the one the test started in, and holds nothing
        // of its own. The administrator goes back; anyone else keeps the copy, without rights.
        const int saved = errno;
        if (administrator)
            ::setns(outside, CLONE_NEWNS);
        else
            dropRights();
        std::fprintf(stderr, "SecludedFolder: cannot mount %s: %s\n", folder.constData(),
            std::strerror(saved));
        ::close(outside);
        return false;
    }
    if (!administrator)
        dropRights();
    g_outside = outside;
    g_path = QFile::decodeName(folder);
    qputenv("TMPDIR", folder);
    return true;
}

bool SecludedFolder::mountOwnFolder(const QByteArray& folder)
{
    // Nothing mounted here reaches the namespace the test started in.
    if (::mount("none", "/", nullptr, MS_REC | MS_SLAVE, nullptr) != 0)
        return false;
    return ::mount("storiola-tests", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777")
        == 0;
}

bool SecludedFolder::enterOwnUserNamespace()
{
    const QByteArray user = QByteArray::number(uint(::geteuid()));
    const QByteArray group = QByteArray::number(uint(::getegid()));
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    // The test's own user and group, the same inside as outside.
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
    return !g_path.isEmpty();
}

QString SecludedFolder::path()
{
    return g_path;
}

QString SecludedFolder::outsideNamespace()
{
    if (g_outside < 0)
        return QString();
    return QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(g_outside);
}
