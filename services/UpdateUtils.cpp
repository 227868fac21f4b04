/*
 * Helpers shared by the update code: remembering one failed offer in the settings, checking a
 * download's MD5 digest and tail bytes, making the private download folder, turning an offered URL
 * into a safe file name, and building the user agent. Each helper logs its reason and returns
 * false or a null string on failure.
 */
#include "services/UpdateUtils.h"

#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/WQSettings.h"
#include "services/UpdateInfo.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

WQ_DECLARE_LOGGER("UpdateUtils")

namespace Velbin {
namespace Utils {

const QString UpdateUtils::s_updateDir = QStringLiteral("Marvok");
const QString UpdateUtils::s_failedOfferKey = QStringLiteral("update/failedoffer");

namespace {

QString offerText(int major, int minor, const QString& hash)
{
    // Example: 1, 4 and " ABCD " give "1.4 abcd", so digests that differ only in case or
    // surrounding spaces match.
    return QStringLiteral("%1.%2 %3").arg(major).arg(minor).arg(hash.trimmed().toLower());
}

} // namespace

void UpdateUtils::rememberFailedOffer(int major, int minor, const QString& hash)
{
    // Only one failed offer is held; remembering another replaces it.
    QSettings().setValue(s_failedOfferKey, offerText(major, minor, hash));
}

bool UpdateUtils::isFailedOffer(int major, int minor, const QString& hash)
{
    return QSettings().value(s_failedOfferKey).toString() == offerText(major, minor, hash);
}

bool UpdateUtils::checkIntegrity(const QString& path, const QString& expectedHash)
{
    if (expectedHash.trimmed().isEmpty()) {
        logger().error(QStringLiteral("No hash to compare with"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logger().error(
            QStringLiteral("Couldn't open file to compute checksum: ") + file.errorString());
        return false;
    }
    QCryptographicHash md5(QCryptographicHash::Md5);
    // addData reads the file through to its end; a read failure fails the check.
    if (!md5.addData(&file)) {
        logger().error(
            QStringLiteral("Couldn't open file to compute checksum: ") + file.errorString());
        return false;
    }
    const QString computed = QString::fromLatin1(md5.result().toHex());
    if (computed.compare(expectedHash.trimmed(), Qt::CaseInsensitive) == 0) {
        logger().info(QStringLiteral("Checksum is valid"));
        return true;
    }
    logger().error(QStringLiteral("Checksum doesn't match! Expected %1 but got %2")
                       .arg(expectedHash, computed));
    return false;
}

void UpdateUtils::setSslConfig(QNetworkRequest* request)
{
    // Only logs when the switch is set; the request itself is left unchanged.
    Q_UNUSED(request)
    if (Settings::WQSettings::getInstance()->isAttributeSet(Settings::WQSettings::IGNORE_SSL))
        logger().warn(QStringLiteral(
            "The insecure SSL switch has no effect on update requests: certificates are checked"));
}

bool UpdateUtils::matchLastBytes(const QString& path, const QByteArray& bytes, qint64 count)
{
    // Example: count 4 needs at least 4 bytes; a 10-byte file is read from offset 6 and compared
    // with the first 4 of bytes.
    if (count < 1 || bytes.size() < count) {
        logger().error(QStringLiteral("Insufficient bytes available to compare"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logger().error(
            QStringLiteral("Couldn't open file to compare bytes: ") + file.errorString());
        return false;
    }
    if (file.size() < count || !file.seek(file.size() - count)) {
        logger().error(QStringLiteral("Couldn't seek to required location in file"));
        return false;
    }
    const QByteArray onDisk = file.read(count);
    if (onDisk.size() != count || onDisk != bytes.left(int(count))) {
        logger().warn(QStringLiteral("Mismatch found in file bytes"));
        return false;
    }
    return true;
}

QString UpdateUtils::downloadFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) {
        logger().error(QStringLiteral("No cache folder for the update download"));
        return QString();
    }
    const QString folder = QDir(cache).absoluteFilePath(s_updateDir);
    const QFileInfo before(folder);
    // A symlink or non-folder is refused before mkpath, so the path cannot lead elsewhere.
    if (before.isSymLink() || (before.exists() && !before.isDir())) {
        logger().error(QStringLiteral("The update download folder is not a folder: ") + folder);
        return QString();
    }
    if (!QDir().mkpath(folder)) {
        logger().error(QStringLiteral("Couldn't create the update download folder: ") + folder);
        return QString();
    }
    const QFile::Permissions privateMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    QFileInfo made(folder);
    if (!QFile::setPermissions(folder, privateMode) || !made.isDir() || made.isSymLink()
        || made.ownerId() != ::getuid()) {
        logger().error(
            QStringLiteral("Couldn't make the update download folder private: ") + folder);
        return QString();
    }
    // QFileInfo caches attributes; refresh picks up the mode just set before it is checked.
    made.refresh();
    // Any group or other permission bit left set fails the folder.
    if ((made.permissions() & ~privateMode) != 0) {
        logger().error(
            QStringLiteral("Couldn't make the update download folder private: ") + folder);
        return QString();
    }
    return made.absoluteFilePath();
}

QString UpdateUtils::installerFileName(const QString& url)
{
    const QString name = QUrl(url).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        logger().error(QStringLiteral("The update URL names no file: ") + url);
        return QString();
    }
    QString safe;
    for (const QChar c : name) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')
            || c == QLatin1Char('-') || c == QLatin1Char('_');
        // Example: "my setup+1.run" becomes "my_setup_1.run".
        safe += plain ? c : QLatin1Char('_');
    }
    // No hidden file and no name made only of dots.
    if (safe.startsWith(QLatin1Char('.')))
        safe.replace(0, 1, QLatin1Char('_'));
    // Long names are cut to 200 characters.
    return safe.left(200);
}

QByteArray UpdateUtils::userAgent()
{
    // With the running version 1.3 this gives "ZT9 v1.3".
    return QStringLiteral("ZT9 v%1.%2")
        .arg(Update::UpdateInfo::CURRENT_MAJOR)
        .arg(Update::UpdateInfo::CURRENT_MINOR)
        .toLatin1();
}

} // namespace Utils
} // namespace Velbin
