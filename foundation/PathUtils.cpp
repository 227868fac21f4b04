#include "foundation/PathUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// As many links as the system itself follows in one lookup before it gives up on a loop.
const int MAX_LINKS = 40;

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// An entry of the file system, a dangling link included (QFileInfo::exists follows links).
bool isEntry(const QString& path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

QString resolved(const QString& absolutePath, int linksLeft)
{
    QString existing = QDir::cleanPath(absolutePath);
    QString rest;
    while (!isEntry(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QDir::cleanPath(absolutePath);
        rest.prepend(existing.mid(slash));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    const QFileInfo info(existing);
    if (info.exists())
        return QDir::cleanPath(info.canonicalFilePath() + rest);
    if (linksLeft == 0)
        return QString();
    // A dangling link: its target is read from its canonical folder, so that a relative
    // target with ".." steps climbs from where the link really is.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    const QString target = QFileInfo(withSlash(folder) + info.fileName()).symLinkTarget();
    if (target.isEmpty())
        return QString();
    return resolved(target + rest, linksLeft - 1);
}
} // namespace

QString PathUtils::pathInsideFolder(const QString& folder, const QString& path)
{
    const QString cleaned = joinedPath(folder, path);
    const QString root = canonicalPath(QDir(folder).absolutePath());
    const QString target = canonicalPath(cleaned);
    if (root.isEmpty() || target.isEmpty())
        return QString();
    const QString prefix = withSlash(root);
    if (target.startsWith(prefix) && target.size() > prefix.size())
        return cleaned;
    return QString();
}

QString PathUtils::joinedPath(const QString& folder, const QString& path)
{
    QString cleaned = QDir::cleanPath(QDir(folder).absoluteFilePath(path));
    // The toolkit keeps the ".." steps that climb above the root; the system drops them.
    while (cleaned.startsWith(QLatin1String("/../")))
        cleaned.remove(0, 3);
    return cleaned == QLatin1String("/..") ? QStringLiteral("/") : cleaned;
}

bool PathUtils::isLinked(const QString& path)
{
    if (QFileInfo(path).isSymLink())
        return true;
#ifdef Q_OS_UNIX
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_nlink > 1;
#endif
    return false;
}

bool PathUtils::isSpecialFile(const QString& path)
{
#ifdef Q_OS_UNIX
    // stat() follows every link and opens nothing.
    struct stat status;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
#else
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
#endif
}

bool PathUtils::openRegularFile(QFile& file, const QString& path)
{
    // The program's embedded resources are files of its own.
    if (path.startsWith(QLatin1String(":/"))) {
        file.setFileName(path);
        return file.open(QIODevice::ReadOnly);
    }
    // A look first: opening some devices does something by itself, even without waiting.
    if (path.isEmpty() || isSpecialFile(path))
        return false;
#ifdef Q_OS_UNIX
    const int descriptor
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return false;
    struct stat status;
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0
        || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
#else
    if (!QFileInfo(path).isFile())
        return false;
    file.setFileName(path);
    return file.open(QIODevice::ReadOnly);
#endif
}

bool PathUtils::isInsideFolder(const QString& folder, const QString& path)
{
    const QString root = canonicalPath(QFileInfo(folder).absoluteFilePath());
    const QString target = canonicalPath(QFileInfo(path).absoluteFilePath());
    if (root.isEmpty() || target.isEmpty())
        return false;
    return target == root || target.startsWith(withSlash(root));
}

QString PathUtils::canonicalPath(const QString& absolutePath)
{
    return resolved(absolutePath, MAX_LINKS);
}
