#include "foundation/UnsavedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex& lock()
{
    static QMutex s_lock;
    return s_lock;
}

QHash<QString, QString>& held()
{
    static QHash<QString, QString> s_held;
    return s_held;
}

QString key(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

void UnsavedFiles::hold(const QString& path, const QString& file)
{
    QMutexLocker locker(&lock());
    held().insert(key(path), file);
}

void UnsavedFiles::release(const QString& path)
{
    QMutexLocker locker(&lock());
    held().remove(key(path));
}

QString UnsavedFiles::heldFile(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QMutexLocker locker(&lock());
    return held().value(key(path));
}

QString UnsavedFiles::readable(const QString& path)
{
    const QString file = heldFile(path);
    return file.isEmpty() ? path : file;
}

bool UnsavedFiles::exists(const QString& path)
{
    return !heldFile(path).isEmpty() || QFileInfo::exists(path);
}
