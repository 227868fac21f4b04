#include "designview/RichtextBridge.h"

#include "foundation/QFileUtils.h"

#include <QUrl>

RichtextBridge::RichtextBridge(QObject* parent)
    : QObject(parent)
{ }

QString RichtextBridge::getRelativizedPath(const QString& basePath, const QString& sourcePath)
{
    const QString base = QUrl(basePath).toLocalFile();
    const QString source = QUrl(QUrl::fromPercentEncoding(sourcePath.toUtf8())).toLocalFile();
    const QString relative = QFileUtils::getRelativizedPath(base, source);
    return QFileUtils::toSafePercentEncodedPath(relative);
}
