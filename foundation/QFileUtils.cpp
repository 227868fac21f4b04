#include "foundation/QFileUtils.h"

#include "foundation/Constants.h"
#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"
#include "foundation/FileTransaction.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/Logger.h"
#include "foundation/MarkupReader.h"
#include "foundation/PathUtils.h"
#include "foundation/StringUtils.h"
#include "foundation/UnsavedFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

WQ_DECLARE_LOGGER("QFileUtils")

namespace {

const QString WRITABLE_CHECK_DIR = QStringLiteral("temp_zt9_dir_check");
// A parent folder in which this many names in a row cannot be created is given up.
const int UNIQUE_DIR_ATTEMPTS = 100;

const QDir::Filters ALL_ENTRIES
    = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The link itself, pointing where the original points; fails when the target exists.
bool copySymbolicLink(const QString& link, const QString& target)
{
    std::error_code error;
    std::filesystem::copy_symlink(nativePath(link), nativePath(target), error);
    return !error;
}

// A named pipe, a device or a socket reads as a file that cannot be opened: opening a pipe
// waits for a writer for ever.
bool refusedAsSpecial(const QString& path)
{
    if (!PathUtils::isSpecialFile(path))
        return false;
    logger().warn(QStringLiteral("%1 is not a regular file; it is not read").arg(path));
    return true;
}

// The page at source, read only as a regular file no larger nor nested deeper than a page may
// be, into a new file at target (never over one that exists). A target left half written is
// removed.
bool copyOpenedFile(const QString& source, const QString& target)
{
    QByteArray bytes;
    QString refusal;
    if (!FileLimits::readMarkup(source, FileLimits::PAGE_BYTES, &bytes, &refusal)) {
        if (!refusal.isEmpty())
            logger().warn(QStringLiteral("%1 is not read: %2").arg(source, refusal));
        return false;
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    if (out.write(bytes) == bytes.size() && out.flush())
        return true;
    out.remove();
    return false;
}

// One entry of a folder: a link as a link, a file as a file; a folder is not copied.
bool copyEntry(const QString& source, const QString& target)
{
    const QFileInfo info(source);
    if (info.isSymLink())
        return copySymbolicLink(source, target);
    return QFile::copy(source, target);
}

// In the locale's encoding, without byte-order mark.
bool writeText(const QString& path, const QString& text, const QString& bound)
{
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    stream << text;
    stream.flush();
    return QFileUtils::writeBytesAtomically(path, bytes, bound);
}

qint64 freshTimeStamp(qint64 previous)
{
    qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    while (stamp == previous) {
        QThread::msleep(1);
        stamp = QDateTime::currentMSecsSinceEpoch();
    }
    return stamp;
}

bool hasSuffix(const QString& suffix, std::initializer_list<const char*> suffixes)
{
    for (const char* known : suffixes) {
        if (suffix.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QString QFileUtils::styleSheetRefusal(const QByteArray& bytes)
{
    return FileLimits::refusal(bytes.size(), FileLimits::PAGE_BYTES);
}

bool QFileUtils::writeStyleSheet(
    const QString& path, const QByteArray& bytes, const QString& bound, QString* refusal)
{
    const QString tooLarge = styleSheetRefusal(bytes);
    if (!tooLarge.isEmpty()) {
        logger().warn(QStringLiteral("Stylesheet %1 not written: %2").arg(path, tooLarge));
        if (refusal)
            *refusal = tooLarge;
        return false;
    }
    return writeBytesAtomically(path, bytes, bound);
}

bool QFileUtils::holdsBytes(const QString& path, const QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != bytes.size())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    // Compared a block at a time: a large file needs no memory of its size.
    static const int BLOCK = 65536;
    QByteArray block(BLOCK, Qt::Uninitialized);
    for (int at = 0; at < bytes.size();) {
        const qint64 read = file.read(block.data(), qMin(BLOCK, bytes.size() - at));
        if (read <= 0 || std::memcmp(block.constData(), bytes.constData() + at, size_t(read)) != 0)
            return false;
        at += int(read);
    }
    // Nothing follows (the file may have grown since its size was read).
    char more = 0;
    return file.read(&more, 1) == 0;
}

bool QFileUtils::syncToDisk(QFileDevice& file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return file.flush();
#endif
}

bool QFileUtils::exists(const QString& path)
{
    return QFileInfo::exists(path);
}

QByteArray QFileUtils::getContentsAsBytes(const QString& path, qint64 limit)
{
    if (refusedAsSpecial(path))
        return QByteArray();
    QByteArray bytes;
    QString refusal;
    if (!FileLimits::read(path, limit, &bytes, &refusal) && !refusal.isEmpty())
        logger().warn(QStringLiteral("%1 is not read: %2").arg(path, refusal));
    return bytes;
}

QString QFileUtils::getContents(const QString& path)
{
    // The program writes its own files in UTF-8; a byte-order mark is passed over.
    return QTextCodec::codecForName("UTF-8")->toUnicode(getContentsAsBytes(path));
}

QString QFileUtils::getPageContents(const QString& path)
{
    return MarkupReader::pageText(getContentsAsBytes(path, FileLimits::PAGE_BYTES));
}

QString QFileUtils::getStyleSheetContents(
    const QString& path, ContentGate::StyleSheetEncoding* encoding)
{
    return ContentGate::styleSheetText(getContentsAsBytes(path, FileLimits::PAGE_BYTES), encoding);
}

bool QFileUtils::readStyleSheet(
    const QString& path, QString* text, ContentGate::StyleSheetEncoding* encoding, QString* refusal)
{
    QString why;
    QByteArray bytes;
    if (refusedAsSpecial(path)) {
        why = Refusal(Refusal::Kind::NotRegularFile).text();
    } else if (FileLimits::read(path, FileLimits::PAGE_BYTES, &bytes, &why)) {
        why = ContentGate::styleSheetEditRefusal(bytes);
        if (why.isEmpty()) {
            *text = ContentGate::styleSheetText(bytes, encoding);
            return true;
        }
    }
    if (!why.isEmpty())
        logger().warn(QStringLiteral("Stylesheet %1 is not read as text: %2").arg(path, why));
    if (refusal)
        *refusal = why;
    return false;
}

QByteArray QFileUtils::utf8WithByteOrderMark(const QString& text)
{
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QStringList QFileUtils::getContentLines(const QString& path)
{
    if (refusedAsSpecial(path))
        return QStringList();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList();
    QTextStream stream(&file);
    QStringList lines;
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}

bool QFileUtils::setContents(const QString& path, const QString& text, const QString& bound,
    const QMap<QString, QString>& placeholders)
{
    return writeText(path, StringUtils::replaceContents(text, placeholders), bound);
}

bool QFileUtils::setContentsAsUTF8(const QString& path, const QString& text, const QString& bound,
    const QMap<QString, QString>& placeholders)
{
    return writeBytesAtomically(
        path, utf8WithByteOrderMark(StringUtils::replaceContents(text, placeholders)), bound);
}

QString QFileUtils::getFileName(
    const QString& folder, const QString& baseName, const QString& suffix)
{
    QString name = QStringLiteral("%1/%2.%3").arg(folder, baseName, suffix);
    // A name that a file only the next save writes holds is taken too, and so is a link that
    // leads nowhere: a file written there would be written where it leads, or would replace
    // the link.
    for (int counter = 1; UnsavedFiles::exists(name) || QFileInfo(name).isSymLink(); ++counter) {
        const QString number = QString::number(counter);
        name = QStringLiteral("%1/%2-%3.%4").arg(folder, baseName, number, suffix);
    }
    return name;
}

QString QFileUtils::getUniqueDir(const QDir& parent, const QString& name)
{
    QString candidate = name;
    qint64 stamp = -1;
    for (int attempt = 0; attempt < UNIQUE_DIR_ATTEMPTS; ++attempt) {
        if (parent.mkdir(candidate))
            return QDir::cleanPath(parent.absoluteFilePath(candidate));
        stamp = freshTimeStamp(stamp);
        candidate = QStringLiteral("%1-%2").arg(name, QString::number(stamp));
    }
    logger().error(QStringLiteral("Could not create a folder named %1 in %2")
                       .arg(name, parent.absolutePath()));
    return QString();
}

QString QFileUtils::createTempDir(const QString& prefix)
{
    // A guessable name in the shared temporary folder could be taken over by another user
    // before we create it: let the system choose the name and keep the folder private.
    QTemporaryDir folder(QDir::tempPath() + QLatin1Char('/') + prefix + QStringLiteral("-XXXXXX"));
    if (!folder.isValid()) {
        logger().error(QStringLiteral("Could not create a temporary folder for %1: %2")
                           .arg(prefix, folder.errorString()));
        return QString();
    }
    folder.setAutoRemove(false);
    return QDir(folder.path()).absolutePath();
}

QString QFileUtils::createUniqueName()
{
    QString name = QString::fromLatin1(QUuid::createUuid().toRfc4122().toBase64());
    name.replace(QLatin1Char('/'), QLatin1Char('1'));
    name.replace(QLatin1Char('+'), QLatin1Char('2'));
    name.replace(QLatin1Char('='), QLatin1Char('3'));
    return name;
}

QString QFileUtils::getThumbFileName(const QString& imagePath)
{
    const QFileInfo info(imagePath);
    const QString thumbnail = info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
        + QStringLiteral("_thumb.") + info.suffix();
    // The suffix decides the format a thumbnail is written in, and the toolkit writes no GIF:
    // without a file of its own a GIF's side would be served no picture. Named after the
    // picture's suffix too, it is no thumbnail of a PNG picture of the same name.
    if (info.suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0)
        return thumbnail + QStringLiteral(".png");
    return thumbnail;
}

QString QFileUtils::getRelativizedPath(const QString& fromFile, const QString& toPath)
{
    if (toPath.isEmpty())
        return QStringLiteral("");
    const QDir fromFolder(QFileInfo(fromFile).absolutePath());
    return fromFolder.relativeFilePath(QFileInfo(toPath).absoluteFilePath());
}

QString QFileUtils::toSafePercentEncodedPath(const QString& path)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral(":/\\")));
}

QString QFileUtils::localFileOfAddress(const QString& address, const QString& folder)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return QString();
    const QUrl url(trimmed);
    QString path;
    if (url.scheme().isEmpty())
        path = url.path(QUrl::FullyDecoded);
    else if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        path = url.toLocalFile();
    if (path.isEmpty())
        return QString();
    return PathUtils::joinedPath(folder, path);
}

QString QFileUtils::getHelpPath()
{
    return QStringLiteral(":/help/help/") + LocalizationUtils::getCurrentLocale()
        + QLatin1Char('/');
}

bool QFileUtils::isOPFSuffix(const QString& path)
{
    return hasSuffix(QFileInfo(path).suffix(), { "opf" });
}

bool QFileUtils::isExcludedFormat(const QString& path)
{
    return Velbin::EXCLUDED_FORMATS.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

bool QFileUtils::isFontSuffix(const QString& suffix)
{
    return hasSuffix(suffix, { "ttf", "otf" });
}

bool QFileUtils::isCssSuffix(const QString& suffix)
{
    return hasSuffix(suffix, { "css" });
}

bool QFileUtils::isHtmlSuffix(const QString& suffix)
{
    return hasSuffix(suffix, { "html", "htm", "xhtml", "xhtm", "xml" });
}

bool QFileUtils::isFolderWritable(const QString& folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return true;
    if (!info.isWritable())
        return false;
    QDir dir(folder);
    const bool created = dir.mkdir(WRITABLE_CHECK_DIR);
    dir.rmdir(WRITABLE_CHECK_DIR);
    return created;
}

bool QFileUtils::copyRecursively(const QString& source, const QString& target)
{
    const QFileInfo sourceInfo(source);
    if (sourceInfo.isSymLink() || !sourceInfo.isDir())
        return copyEntry(source, target);
    const QFileInfo targetInfo(QDir::cleanPath(target));
    if (!targetInfo.dir().mkdir(targetInfo.fileName()))
        return false;
    const QStringList names = QDir(source).entryList(ALL_ENTRIES, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        const QString from = source + QLatin1Char('/') + name;
        const QString to = target + QLatin1Char('/') + name;
        logger().info(from + QStringLiteral(":to:") + to);
        if (!copyRecursively(from, to))
            return false;
    }
    return true;
}

bool QFileUtils::removeDir(const QString& folder)
{
    const QFileInfo folderInfo(folder);
    if (folderInfo.isSymLink())
        return QFile::remove(folder);
    if (!folderInfo.exists())
        return true;
    const QFileInfoList entries = QDir(folder).entryInfoList(ALL_ENTRIES, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        const bool removed = entry.isDir() && !entry.isSymLink()
            ? removeDir(entry.absoluteFilePath())
            : QFile::remove(entry.absoluteFilePath());
        if (!removed)
            return false;
    }
    return QDir().rmdir(folder);
}

QString QFileUtils::copyToTempDirectory(const QString& folder, int count)
{
    const QDir source(QDir(folder).absolutePath());
    const QString temporary = createTempDir(source.dirName());
    if (temporary.isNull())
        return QString();
    const QStringList names
        = source.entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    const int copies = count < 0 ? names.size() : qMin(count, names.size());
    for (int i = 0; i < copies; ++i)
        copyEntry(source.filePath(names.at(i)), temporary + QLatin1Char('/') + names.at(i));
    return temporary;
}

namespace {
QFileUtils::ImportHooks& importHooks()
{
    static QFileUtils::ImportHooks s_hooks;
    return s_hooks;
}
} // namespace

QFileUtils::ImportHooks QFileUtils::setImportHooks(const ImportHooks& hooks)
{
    const ImportHooks previous = importHooks();
    importHooks() = hooks;
    return previous;
}

// The three operations below need the page dependency tracker and the EPUB and Quib
// importers, registered at start-up. Without them they fail honestly, so that an open or a
// copy is reported as failed rather than half done.
bool QFileUtils::copyHtmlWithDependencies(const QString& htmlPath, const QDir& targetFolder,
    const QString& targetName, const Reporter& report)
{
    if (!importHooks().copyDependencies) {
        logger().error(QStringLiteral("No page dependency tracker is available"));
        return false;
    }
    const QString target = targetFolder.absoluteFilePath(targetName);
    // The page is the author's choice: a named pipe there would hold its open for ever.
    if (refusedAsSpecial(htmlPath) || !copyOpenedFile(htmlPath, target)) {
        logger().warn(QStringLiteral("File %1 could not be copied!").arg(htmlPath));
        logger().debug(target);
        return false;
    }
    importHooks().copyDependencies(htmlPath, targetFolder.absolutePath(), report);
    return true;
}

QString QFileUtils::getOPFPath(const QString& path)
{
    return getOPFPath(path, nullptr);
}

QString QFileUtils::getOPFPath(
    const QString& path, QString* createdFolder, const QAtomicInt* cancel, const Reporter& report)
{
    if (createdFolder)
        createdFolder->clear();
    const QString suffix = QFileInfo(path).suffix();
    if (hasSuffix(suffix, { "opf" }))
        return path;
    if (hasSuffix(suffix, { "epub" }))
        return getOPFFromEpub(path, createdFolder, report);
    if (hasSuffix(suffix, { "quib" }))
        return getOPFFromQuib(path, createdFolder, cancel, report);
    return QString();
}

QString QFileUtils::getOPFFromEpub(
    const QString& path, QString* createdFolder, const Reporter& report)
{
    return getOPFFromArchive(
        path, importHooks().unpackEpub, QStringLiteral("EPUB"), createdFolder, nullptr, report);
}

QString QFileUtils::getOPFFromQuib(
    const QString& path, QString* createdFolder, const QAtomicInt* cancel, const Reporter& report)
{
    return getOPFFromArchive(
        path, importHooks().unpackQuib, QStringLiteral("Quib"), createdFolder, cancel, report);
}

QString QFileUtils::getOPFFromArchive(const QString& path, const ImportHooks::Unpacker& unpack,
    const QString& format, QString* createdFolder, const QAtomicInt* cancel, const Reporter& report)
{
    logger().info(QStringLiteral("Extracting OPF"));
    logger().debug(path);
    if (!unpack) {
        logger().error(QStringLiteral("No %1 importer is available").arg(format));
        return QString();
    }
    const QString folder = extractionFolderFor(path);
    if (createdFolder)
        *createdFolder = folder;
    if (folder.isNull())
        return QString();
    QString relative;
    if (!unpack(path, folder, &relative, cancel, report)) {
        logger().error(QStringLiteral("Failed to import %1").arg(format));
        return QString();
    }
    return relative.isNull() ? QString() : QDir(folder).absoluteFilePath(relative);
}

QString QFileUtils::extractionFolderFor(const QString& path)
{
    const QFileInfo info(path);
    return getUniqueDir(info.absoluteDir(), Velbin::APP_DIR_PRE + info.completeBaseName());
}

bool QFileUtils::writeBytesAtomically(
    const QString& path, const QByteArray& bytes, const QString& bound)
{
    // One file of a save of its own: written whole beside the file it replaces and on the
    // disk, then put in place in one step. A link is followed to the file it names inside the
    // bound, and replaced when it leads out; the transaction logs what went wrong.
    FileTransaction save(bound);
    return save.stage(QFileInfo(path).absoluteFilePath(), bytes) && save.commit();
}
