#include "tools/previewer/SourceAccess.h"

#include "foundation/PathUtils.h"

#include <QFileInfo>
#include <QNetworkRequest>
#include <QUrl>

SourceAccess::SourceAccess(QObject* parent)
    : QNetworkAccessManager(parent)
{ }

QNetworkReply* SourceAccess::createRequest(
    Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    const QUrl url = request.url();
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    const bool sourceFile = !path.isEmpty() && !m_folder.isEmpty()
        && PathUtils::isInsideFolder(m_folder, path) && QFileInfo(path).isFile();
    const bool inlinePicture
        = url.scheme() == QLatin1String("data") && url.path().startsWith(QLatin1String("image/"));
    if (operation == GetOperation && (sourceFile || inlinePicture))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    // An address of no known kind: the reply ends with an error and carries nothing.
    return QNetworkAccessManager::createRequest(
        GetOperation, QNetworkRequest(QUrl(QStringLiteral("refused:"))));
}
