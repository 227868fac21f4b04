#include "tools/previewer/SourceAccess.h"

#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"
#include "foundation/PathUtils.h"
#include "foundation/WQQByteArrayNetworkReply.h"

#include <QFile>
#include <QFileInfo>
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
    QFile file;
    if (!PathUtils::openRegularFile(file, path))
        return nullptr;
    const ContentGate::Verdict verdict
        = ContentGate::of(file.peek(ContentGate::HEAD_SIZE), file.size());
    // A page is shown only as the previewer hands it to the engine: no page is shown inside
    // another (a frame, an object), as the program shows none.
    if (!verdict.served() || verdict.kind == ContentGate::Kind::Page)
        return nullptr;
    // Within the limit of its kind, which the gate has held it to.
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return nullptr;
    auto* reply = new Velbin::Utils::WQQByteArrayNetworkReply(GetOperation, request,
        verdict.kind == ContentGate::Kind::StyleSheet ? ContentGate::servedStyleSheet(bytes)
                                                      : bytes,
        this);
    reply->setContentType(verdict.contentType);
    return reply;
}
