#include "designview/RichtextBridge.h"

#include "foundation/QFileUtils.h"

#include <QDir>
#include <QUrl>

RichtextBridge::RichtextBridge(QObject* parent)
    : QObject(parent)
{ }

QString RichtextBridge::getRelativizedPath(const QString& basePath, const QString& sourcePath)
{
    const QString base = QUrl(basePath).toLocalFile();
    // Decoded once, by the address itself: a file name may hold "#" or "%".
    const QString source = QUrl(sourcePath).toLocalFile();
    const QString relative = QFileUtils::getRelativizedPath(base, source);
    // The page folder's siblings are the book's own folders; anything further out is not
    // part of the book and is never written into it.
    if (relative.startsWith(QLatin1String("../../")) || QDir::isAbsolutePath(relative))
        return QString();
    return QFileUtils::toSafePercentEncodedPath(relative);
}
