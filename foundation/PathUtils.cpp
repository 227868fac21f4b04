#include "foundation/PathUtils.h"

#include <QDir>
#include <QFileInfo>

QString PathUtils::pathInsideFolder(const QString& folder, const QString& path)
{
    const QDir base(folder);
    const QString cleaned = QDir::cleanPath(base.absoluteFilePath(path));
    const QString root = canonicalPath(base.absolutePath());
    const QString target = canonicalPath(cleaned);
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (target.startsWith(prefix) && target.size() > prefix.size())
        return cleaned;
    return QString();
}

bool PathUtils::isInsideFolder(const QString& path, const QString& folder)
{
    const QString root = canonicalPath(QFileInfo(folder).absoluteFilePath());
    const QString target = canonicalPath(QFileInfo(path).absoluteFilePath());
    if (root.isEmpty() || target.isEmpty())
        return false;
    if (target == root)
        return true;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return target.startsWith(prefix);
}

QString PathUtils::canonicalPath(const QString& absolutePath)
{
    QString existing = QDir::cleanPath(absolutePath);
    QString rest;
    while (!QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            return QDir::cleanPath(absolutePath);
        rest.prepend(existing.mid(slash));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    return QDir::cleanPath(QFileInfo(existing).canonicalFilePath() + rest);
}
