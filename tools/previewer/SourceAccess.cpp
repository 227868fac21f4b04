#include "tools/previewer/SourceAccess.h"

#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"

#include <QFileInfo>
#include <QNetworkRequest>
#include <QUrl>

namespace {
// The files of a page that are no pictures: documents, stylesheets and fonts.
const QStringList NOT_PICTURES = { QStringLiteral("html"), QStringLiteral("htm"),
    QStringLiteral("xhtml"), QStringLiteral("xhtm"), QStringLiteral("xml"), QStringLiteral("css"),
    QStringLiteral("ttf"), QStringLiteral("otf") };

// Any other file a page may show as a picture, and the engine would hand a picture it does not
// decode itself to whichever of the toolkit's readers its bytes suit: it is served only when
// its bytes are a picture the previewer reads.
bool isServed(const QString& path)
{
    return NOT_PICTURES.contains(QFileInfo(path).suffix().toLower())
        || PictureReader::check(path).isEmpty();
}
} // namespace

SourceAccess::SourceAccess(QObject* parent)
    : QNetworkAccessManager(parent)
{ }

QNetworkReply* SourceAccess::createRequest(
    Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    const QUrl url = request.url();
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    const bool sourceFile = !path.isEmpty() && !m_folder.isEmpty()
        && PathUtils::isInsideFolder(m_folder, path) && QFileInfo(path).isFile() && isServed(path);
    const bool inlinePicture
        = url.scheme() == QLatin1String("data") && url.path().startsWith(QLatin1String("image/"));
    if (operation == GetOperation && (sourceFile || inlinePicture))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    // An address of no known kind: the reply ends with an error and carries nothing.
    return QNetworkAccessManager::createRequest(
        GetOperation, QNetworkRequest(QUrl(QStringLiteral("refused:"))));
}
