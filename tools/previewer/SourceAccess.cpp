#include "tools/previewer/SourceAccess.h"

#include "foundation/PathUtils.h"
#include "foundation/PictureScaler.h"
#include "foundation/ServedFile.h"

#include <QNetworkRequest>
#include <QUrl>

SourceAccess::SourceAccess(QObject* parent)
    : QNetworkAccessManager(parent)
{ }

QNetworkReply* SourceAccess::createRequest(
    Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    Q_UNUSED(outgoingData)
    const QUrl url = request.url();
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (operation == GetOperation && !path.isEmpty() && !m_folder.isEmpty()
        && PathUtils::isInsideFolder(m_folder, path)) {
        if (QNetworkReply* reply = servedFile(request, path))
            return reply;
    }
    // An address of no known kind: the reply ends with an error and carries nothing.
    return QNetworkAccessManager::createRequest(
        GetOperation, QNetworkRequest(QUrl(QStringLiteral("refused:"))));
}

QNetworkReply* SourceAccess::servedFile(const QNetworkRequest& request, const QString& path)
{
    // Served as the program serves a file of a book: only as the kind its bytes make it, and
    // no page inside another.
    ServedFile served(path);
    if (m_scaler && served.isServed() && served.kind() == ContentGate::Kind::Picture) {
        if (QNetworkReply* copy
            = m_scaler->copyReply(path, m_pageSize, GetOperation, request, this))
            return copy;
    }
    return served.reply(GetOperation, request, this);
}
