#include "tools/previewer/SourceAccess.h"

#include "foundation/EngineMarkup.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureScaler.h"
#include "foundation/ServedFile.h"
#include "foundation/WQQByteArrayNetworkReply.h"

#include <QDebug>
#include <QFile>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// The sign's place in the previewer's resources: its address without the scheme.
QString signResource()
{
    return QUrl(EngineMarkup::NOT_SHOWN_SIGN).path().prepend(QLatin1Char(':'));
}

} // namespace

// The previewer's resources are linked from a library: registered by hand, not left to a
// static initialiser that the linker would drop.
static void registerResources()
{
    Q_INIT_RESOURCE(previewer);
}

SourceAccess::SourceAccess(QObject* parent)
    : QNetworkAccessManager(parent)
{
    registerResources();
}

QNetworkReply* SourceAccess::createRequest(
    Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    Q_UNUSED(outgoingData)
    const QUrl url = request.url();
    if (operation == GetOperation && url == QUrl(EngineMarkup::NOT_SHOWN_SIGN)) {
        QFile sign(signResource());
        if (sign.open(QIODevice::ReadOnly)) {
            auto* reply = new Velbin::Utils::WQQByteArrayNetworkReply(
                GetOperation, request, sign.readAll(), this);
            reply->setContentType(QByteArrayLiteral("image/svg+xml"));
            return reply;
        }
    }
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
    // A picture of a stranger's book that is not served (one of too many pixels above all)
    // is missing from its page; the console says why.
    if (!served.isServed() && !served.why().isNull())
        qWarning().noquote() << QStringLiteral("Not serving %1: %2").arg(path, served.why().text());
    if (m_scaler && served.isServed() && served.kind() == ContentGate::Kind::Picture) {
        if (QNetworkReply* copy
            = m_scaler->copyReply(path, m_pageSize, GetOperation, request, this))
            return copy;
    }
    return served.reply(GetOperation, request, this);
}
