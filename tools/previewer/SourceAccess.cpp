#include "tools/previewer/SourceAccess.h"

#include "foundation/FileLimits.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QUrl>

namespace {
// A file of the source is served as it is, unless its bytes are in a format no reader of
// pictures may see (the engine hands a file a page shows as a picture to whichever of the
// toolkit's readers its bytes suit, whatever its name), or it is larger than a file of its
// kind may be: then it is not read at all.
bool isServed(const QString& path)
{
    QFile file;
    return PathUtils::openRegularFile(file, path)
        && PictureReader::refusalByContent(file.peek(PictureReader::CONTENT_HEAD_SIZE)).isEmpty()
        && FileLimits::refusalOf(file).isEmpty() && SourceAccess::documentRefusal(path).isEmpty();
}

// The names under which the web engine reads a file as markup.
const QStringList DOCUMENT_SUFFIXES = { QStringLiteral("html"), QStringLiteral("htm"),
    QStringLiteral("xhtml"), QStringLiteral("xht"), QStringLiteral("xml") };
} // namespace

QString SourceAccess::documentRefusal(const QString& path)
{
    if (!DOCUMENT_SUFFIXES.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive))
        return QString();
    QByteArray bytes;
    QString refusal;
    FileLimits::readMarkup(path, FileLimits::PAGE_BYTES, &bytes, &refusal);
    return refusal;
}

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
