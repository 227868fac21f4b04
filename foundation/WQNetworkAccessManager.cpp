#include "foundation/WQNetworkAccessManager.h"

#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"
#include "foundation/FontRename.h"
#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"
#include "foundation/PictureScaler.h"
#include "foundation/QFileUtils.h"
#include "foundation/ServedFile.h"
#include "foundation/UnsavedFiles.h"
#include "foundation/WQQByteArrayNetworkReply.h"
#include "foundation/WQQRefusedNetworkReply.h"
#include "foundation/WQQWebViewOptions.h"
#include "foundation/WQSettings.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkRequest>
#include <QSettings>

#include <memory>

WQ_DECLARE_LOGGER("WQNetworkAccessManager")

namespace Velbin {
namespace Utils {

namespace {
const QString QRC_SCHEME = QStringLiteral("qrc");
const QString FILE_SCHEME = QStringLiteral("file");
const QString RESOURCE_ROOT_KEY = QStringLiteral("settings/resrootpath");

// A file of the book that only its next save writes exists too: it is read where it waits.
QString existingLocalFile(const QUrl& url)
{
    const QString path = url.toLocalFile();
    return !path.isEmpty() && QFileInfo(UnsavedFiles::readable(path)).isFile() ? path : QString();
}

bool endsWithOneOf(const QString& text, const char* first, const char* second)
{
    return text.endsWith(QLatin1String(first)) || text.endsWith(QLatin1String(second));
}

// A file that a page may show as a picture: anything but a document, a stylesheet or a font.
bool servedAsPicture(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return !QFileUtils::isHtmlSuffix(suffix) && !QFileUtils::isCssSuffix(suffix)
        && !QFileUtils::isFontSuffix(suffix);
}
} // namespace

QString WQNetworkAccessManager::s_bookFolder;
WQNetworkAccessManager::RefusalNotice WQNetworkAccessManager::s_refusalNotice;
QSize WQNetworkAccessManager::s_bookPageSize;
QMutex WQNetworkAccessManager::s_bookFolderMutex;
PictureScaler* WQNetworkAccessManager::s_pictureScaler = nullptr;

WQNetworkAccessManager::WQNetworkAccessManager(int loadOptions)
    : QNetworkAccessManager(nullptr)
    , m_loadOptions(loadOptions)
{
    m_developerMode
        = Settings::WQSettings::getInstance()->isAttributeSet(Settings::WQSettings::WEB_INSPECTOR);
    if (!m_developerMode)
        return;
    m_resourceRoot = QSettings().value(RESOURCE_ROOT_KEY).toString();
    if (m_resourceRoot.isEmpty() || !QFileInfo(m_resourceRoot).isDir()) {
        m_developerMode = false;
        return;
    }
    logger().warn(QStringLiteral("Developer mode: the program's stylesheets and scripts are "
                                 "served from %1")
                      .arg(m_resourceRoot));
}

WQNetworkAccessManager::~WQNetworkAccessManager() = default;

void WQNetworkAccessManager::setLoadOptions(int loadOptions)
{
    m_loadOptions = loadOptions;
}

void WQNetworkAccessManager::setBookFolder(const QString& folder, RefusalNotice notice)
{
    QMutexLocker lock(&s_bookFolderMutex);
    s_bookFolder = folder;
    s_refusalNotice = std::move(notice);
}

void WQNetworkAccessManager::clearBookFolder(const QString& folder)
{
    QMutexLocker lock(&s_bookFolderMutex);
    if (s_bookFolder == folder) {
        s_bookFolder.clear();
        s_bookPageSize = QSize();
        s_refusalNotice = nullptr;
    }
}

void WQNetworkAccessManager::setBookPageSize(const QString& folder, const QSize& size)
{
    QMutexLocker lock(&s_bookFolderMutex);
    if (s_bookFolder == folder)
        s_bookPageSize = size;
}

void WQNetworkAccessManager::setPictureScaler(PictureScaler* scaler)
{
    s_pictureScaler = scaler;
}

QString WQNetworkAccessManager::bookFolder()
{
    QMutexLocker lock(&s_bookFolderMutex);
    return s_bookFolder;
}

QNetworkReply* WQNetworkAccessManager::createRequest(
    Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    const QUrl url = request.url();
    logger().debug(QStringLiteral("Requesting ") + url.toString());
    const QString localFile = existingLocalFile(url);
    const QString scheme = url.scheme();
    // A page is data of a book: of the local files it may reach only those of the open book.
    const bool bookFile = !localFile.isEmpty() && isInsideBookFolder(localFile);
    const bool permitted = scheme == QRC_SCHEME || (scheme == FILE_SCHEME && bookFile);
    // Reported before the option is applied: the image manager lists a page's images even
    // where the view does not show them.
    if (bookFile && ImageUtils::isImageFileExtension(localFile)) {
        logger().debug(QStringLiteral("Loading image %1").arg(localFile));
        emit addImage(localFile);
    }
    const QString suffix = QFileInfo(url.toLocalFile()).suffix();
    return createRequestPrivate(
        operation, request, outgoingData, isRefused(permitted, suffix), suffix);
}

bool WQNetworkAccessManager::isRefused(bool permitted, const QString& suffix) const
{
    switch (m_loadOptions) {
    case WQQWebViewOptions::LOAD_LOCAL_RESOURCES:
        return !permitted;
    case WQQWebViewOptions::LOAD_HTML_AND_CSS:
        return !permitted || !(QFileUtils::isHtmlSuffix(suffix) || QFileUtils::isCssSuffix(suffix));
    case WQQWebViewOptions::LOAD_HTML_ONLY:
        return !permitted || !QFileUtils::isHtmlSuffix(suffix);
    default:
        return true;
    }
}

QNetworkReply* WQNetworkAccessManager::createRequestPrivate(Operation operation,
    const QNetworkRequest& request, QIODevice* outgoingData, bool refused, const QString& suffix)
{
    const QUrl url = request.url();
    const QString urlText = url.toString();
    const QString scheme = url.scheme();
    if (refused) {
        logger().debug(QStringLiteral("Rejecting") + urlText);
        emit requestRejected(url);
        return createRefusedReply(operation, request);
    }
    if (m_developerMode && scheme == QRC_SCHEME && endsWithOneOf(urlText, "css", "js")) {
        if (QNetworkReply* reply = createDeveloperResourceRequest(urlText))
            return reply;
    }
    // The program's own fonts, by their names; a book's file is a font by its bytes, and
    // renamed as it is served (createFileRequest).
    const bool isGet = operation == GetOperation;
    if (isGet && scheme == QRC_SCHEME && endsWithOneOf(urlText, "ttf", "otf")) {
        logger().debug(QStringLiteral("Requested url is a font file. So renaming the font"));
        return createCustomFontRequest(operation, request, outgoingData);
    }
    const QString localFile = existingLocalFile(url);
    if (scheme == FILE_SCHEME && !localFile.isEmpty()) {
        if (operation == GetOperation && ImageUtils::isImageFileExtension(suffix)) {
            logger().info(QStringLiteral("Loading image %1").arg(localFile));
            if (QNetworkReply* reply = createCustomImageRequest(operation, request, outgoingData))
                return reply;
        }
        return createFileRequest(operation, request, localFile);
    }
    return QNetworkAccessManager::createRequest(operation, request, outgoingData);
}

QNetworkReply* WQNetworkAccessManager::createFileRequest(
    Operation operation, const QNetworkRequest& request, const QString& localFile)
{
    // A page only reads a file (the toolkit's own reply for a file would also write one).
    QString refusal = QStringLiteral("a page only reads files");
    QNetworkReply* reply = nullptr;
    if (operation == GetOperation) {
        // A file of the book that only its next save writes is read where it waits.
        ServedFile served(UnsavedFiles::readable(localFile));
        refusal = served.why().text();
        reply = servedReply(operation, request, localFile, served, &refusal);
    }
    if (reply)
        return reply;
    logger().warn(
        QStringLiteral("Not serving %1 to a page: %2")
            .arg(localFile, refusal.isEmpty() ? QStringLiteral("it cannot be opened") : refusal));
    // The page misses a picture or a stylesheet it links: the book tells the author why.
    if (operation == GetOperation && !refusal.isEmpty()
        && (servedAsPicture(localFile) || QFileUtils::isCssSuffix(QFileInfo(localFile).suffix())))
        tellRefusal(localFile, refusal);
    emit requestRejected(request.url());
    return createRefusedReply(operation, request);
}

QNetworkReply* WQNetworkAccessManager::servedReply(Operation operation,
    const QNetworkRequest& request, const QString& path, ServedFile& served, QString* refusal)
{
    if (!served.isServed())
        return nullptr;
    // A file asked for as a font that holds none is none: it is not handed on as anything
    // else.
    const bool font = served.kind() == ContentGate::Kind::Font;
    if (QFileUtils::isFontSuffix(QFileInfo(path).suffix()) && !font) {
        logger().error(
            QStringLiteral("Unable to rename the font to ") + QFileUtils::createUniqueName());
        *refusal = QStringLiteral("it holds no font");
        return nullptr;
    }
    if (!font)
        return servedAsIsOrScaled(operation, request, UnsavedFiles::readable(path), served);
    // A font is renamed whole (within a font's limit, which the gate held it to).
    logger().debug(QStringLiteral("Requested url is a font file. So renaming the font"));
    logger().debug(QStringLiteral("Changing the font name in the font data"));
    const QByteArray bytes = served.file()->readAll();
    QByteArray renamed;
    if (bytes.size() != served.file()->size()) {
        *refusal = QStringLiteral("it could not be read whole");
        return nullptr;
    }
    if (!renamedFont(bytes, &renamed)) {
        *refusal = QStringLiteral("its font could not be given a name of its own");
        return nullptr;
    }
    auto* reply = new WQQByteArrayNetworkReply(operation, request, renamed, this);
    reply->setContentType(QByteArrayLiteral("application/octet-stream"));
    return reply;
}

bool WQNetworkAccessManager::renamedFont(const QByteArray& font, QByteArray* renamed)
{
    // The engine reads WOFF itself; what the renamer takes, it renames.
    if (font.startsWith("wOFF") || font.startsWith("wOF2")) {
        *renamed = font;
        return true;
    }
    const QString familyName = QFileUtils::createUniqueName();
    if (renameFontData(font, familyName, *renamed) == 0) {
        logger().error(QStringLiteral("Unable to rename the font to ") + familyName);
        return false;
    }
    logger().debug(QStringLiteral("Successfully renamed font to ") + familyName);
    return true;
}

QNetworkReply* WQNetworkAccessManager::createDeveloperResourceRequest(const QString& urlText)
{
    // "qrc:/css/css/common.css" is the file css/common.css of the resource folder.
    QString relative = urlText.mid(5);
    relative = relative.mid(relative.indexOf(QLatin1Char('/')) + 1);
    // The URL comes from a page, which may be a book's: it names a file of the resource
    // folder or nothing.
    const QString path = PathUtils::pathInsideFolder(m_resourceRoot, relative);
    if (path.isEmpty()) {
        logger().warn(QStringLiteral("Not serving %1 from the resource folder: it lies outside")
                          .arg(urlText));
        return nullptr;
    }
    qDebug() << "Serving locally: " << relative;
    return QNetworkAccessManager::createRequest(
        GetOperation, QNetworkRequest(QUrl::fromLocalFile(path)));
}

QNetworkReply* WQNetworkAccessManager::createRefusedReply(
    Operation operation, const QNetworkRequest& request)
{
    // No data: the reply ends with an error and the page misses the resource.
    return new WQQRefusedNetworkReply(operation, request, this);
}

QNetworkReply* WQNetworkAccessManager::createCustomFontRequest(
    Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    Q_UNUSED(outgoingData)
    const QUrl url = request.url();
    const QString path = url.scheme() == QRC_SCHEME ? url.toString().mid(3) : url.toLocalFile();
    // Renamed whole, so read whole: no more than a font may sensibly hold.
    QByteArray font;
    QString refusal;
    if (!FileLimits::read(UnsavedFiles::readable(path), FileLimits::FILE_BYTES, &font, &refusal)) {
        if (!refusal.isEmpty())
            logger().warn(QStringLiteral("Not serving %1 to a page: %2").arg(path, refusal));
        logger().error(QStringLiteral("Opening the font file for renaming failed"));
        return createRefusedReply(operation, request);
    }
    logger().debug(QStringLiteral("Changing the font name in the font data"));
    QByteArray renamed;
    if (!renamedFont(font, &renamed))
        return createRefusedReply(operation, request);
    auto* reply = new WQQByteArrayNetworkReply(operation, request, renamed, this);
    reply->setContentType(QByteArrayLiteral("application/octet-stream"));
    return reply;
}

QNetworkReply* WQNetworkAccessManager::createCustomImageRequest(
    Operation operation, const QNetworkRequest& request, QIODevice* outgoingData)
{
    Q_UNUSED(outgoingData)
    const QString imagePath = request.url().toLocalFile();
    const QString thumbPath = QFileUtils::getThumbFileName(imagePath);
    // The thumbnail is read in place of the image: a link there must not lead out of the
    // book either.
    if (!isInsideBookFolder(imagePath) || !isInsideBookFolder(thumbPath))
        return nullptr;
    QString refusal;
    if (!UnsavedFiles::heldFile(imagePath).isEmpty()) {
        // Read where it waits for the save, its thumbnail if it has one; never written.
        for (const QString& path : { thumbPath, imagePath }) {
            if (QNetworkReply* reply
                = createPictureReply(operation, request, UnsavedFiles::readable(path), &refusal))
                return reply;
        }
        if (!refusal.isEmpty())
            tellRefusal(imagePath, refusal);
        return createRefusedReply(operation, request);
    }
    const QString heldThumb = UnsavedFiles::heldFile(thumbPath);
    if (!heldThumb.isEmpty()) {
        // Made while the book is shown, it waits outside the book for its save. Until it is
        // made the picture is missing from the page, whose view is shown it again then.
        const QFileInfo made(heldThumb);
        if (!made.exists())
            return createRefusedReply(operation, request);
        if (made.lastModified() >= QFileInfo(imagePath).lastModified()) {
            if (QNetworkReply* reply = createPictureReply(operation, request, heldThumb, &refusal))
                return reply;
        }
    }
    if (PathUtils::isSpecialFile(thumbPath)) {
        logger().warn(QStringLiteral("%1 is not a regular file and is not read").arg(thumbPath));
        return createRefusedReply(operation, request);
    }
    logger().info(QStringLiteral("Loading image %1").arg(thumbPath));
    if (QNetworkReply* reply
        = createThumbnailReply(operation, request, imagePath, thumbPath, &refusal))
        return reply;
    // Showing a book writes nothing into it, and the application's thread decodes no
    // picture: a thumbnail the book lacks is made by the picture worker for the pages the
    // views show. Meanwhile, and in place of a thumbnail that is no picture, the image
    // itself is served, as any other file of the book is.
    if (refusal.isEmpty())
        logger().info(
            QStringLiteral("No thumbnail of %1; the image is served as it is").arg(imagePath));
    else
        logger().warn(QStringLiteral("The thumbnail %1 is not served: %2").arg(thumbPath, refusal));
    return nullptr;
}

QNetworkReply* WQNetworkAccessManager::createPictureReply(
    Operation operation, const QNetworkRequest& request, const QString& path, QString* refusal)
{
    ServedFile served(path);
    *refusal = served.why().text();
    if (!served.isServed())
        return nullptr;
    // A thumbnail is a file of the book like any other: its bytes, not its name, say what it
    // is, and it stands for its picture only when they are a picture the program reads.
    if (served.kind() != ContentGate::Kind::Picture) {
        *refusal = PictureReader(served.file()->peek(PictureReader::HEAD_SIZE)).refusal();
        return nullptr;
    }
    return servedAsIsOrScaled(operation, request, path, served);
}

QNetworkReply* WQNetworkAccessManager::servedAsIsOrScaled(
    Operation operation, const QNetworkRequest& request, const QString& path, ServedFile& served)
{
    if (s_pictureScaler && served.kind() == ContentGate::Kind::Picture) {
        QSize page;
        {
            QMutexLocker lock(&s_bookFolderMutex);
            page = s_bookPageSize;
        }
        if (QNetworkReply* copy = s_pictureScaler->copyReply(path, page, operation, request, this))
            return copy;
    }
    return served.reply(operation, request, this);
}

QNetworkReply* WQNetworkAccessManager::createThumbnailReply(Operation operation,
    const QNetworkRequest& request, const QString& imagePath, const QString& thumbPath,
    QString* refusal)
{
    ServedFile served(thumbPath);
    *refusal = served.why().text();
    if (!served.isServed())
        return nullptr;
    if (served.kind() != ContentGate::Kind::Picture) {
        *refusal = PictureReader(served.file()->peek(PictureReader::HEAD_SIZE)).refusal();
        return nullptr;
    }
    *refusal = ImageUtils::thumbnailMisfit(imagePath, thumbPath, served);
    return refusal->isEmpty() ? served.reply(operation, request, this) : nullptr;
}

void WQNetworkAccessManager::tellRefusal(const QString& path, const QString& reason)
{
    // The page shows a broken picture: the book tells the author why. Called outside the
    // lock, which the book may need.
    RefusalNotice notice;
    {
        QMutexLocker lock(&s_bookFolderMutex);
        notice = s_refusalNotice;
    }
    if (notice)
        notice(path, reason);
}

bool WQNetworkAccessManager::isInsideBookFolder(const QString& path)
{
    const QString folder = bookFolder();
    return !folder.isEmpty() && !PathUtils::pathInsideFolder(folder, path).isEmpty();
}

} // namespace Utils
} // namespace Velbin
