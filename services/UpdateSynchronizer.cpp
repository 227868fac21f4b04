/*
 * Keeps one instance downloading at a time. startProgress and stopProgress each take a lock file
 * for up to ten seconds, then read or write the shared progress flag and its start time in the
 * settings. The lock is released when the QLockFile leaves scope at the end of each call.
 */
#include "services/UpdateSynchronizer.h"

#include "foundation/Logger.h"
#include "services/NetworkServices.h"

#include "services/UpdateUtils.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

WQ_DECLARE_LOGGER("UpdateSynchronizer")

namespace Velbin {
namespace Update {

const QString UpdateSynchronizer::s_semaphoreKey = QStringLiteral("MARVOK_VELBIN_ZT9_PROGRESS");
const QString UpdateSynchronizer::s_inProgressKey = QStringLiteral("update/progress");
const QString UpdateSynchronizer::s_progressStartedKey = QStringLiteral("update/started");

namespace {
// Another instance holds the guard only while it reads and changes two settings.
const int LOCK_WAIT_MS = 10000;
} // namespace

UpdateSynchronizer* UpdateSynchronizer::getInstance()
{
    static UpdateSynchronizer instance(Services::NetworkServices::downloadSemaphoreKey());
    return &instance;
}

UpdateSynchronizer::UpdateSynchronizer(const QString& key)
    : m_key(key)
{ }

QString UpdateSynchronizer::lockPath() const
{
    // The user's runtime folder, private to the user and never full; without one, the user's
    // private download folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // A runtime location that is missing or not a folder falls back to the download folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = Utils::UpdateUtils::downloadFolder();
    if (folder.isEmpty())
        return QString();
    QString name = m_key;
    // Every character outside letters, digits, "_", "." and "-" becomes "_", so the key always
    // yields a single file name.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    return QDir(folder).filePath(QStringLiteral(".") + name + QStringLiteral(".lock"));
}

bool UpdateSynchronizer::startProgress()
{
    const QString path = lockPath();
    QLockFile guard(path);
    // A guard that cannot be had refuses the download rather than risking two at once.
    if (path.isEmpty() || !guard.tryLock(LOCK_WAIT_MS)) {
        logger().error(QStringLiteral("Couldn't acquire the download guard: ") + path);
        return false;
    }
    QSettings settings;
    // Re-read first so a flag written by another instance is seen.
    settings.sync();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool mayDownload = true;
    if (settings.value(s_inProgressKey, false).toBool()) {
        const QDateTime started = settings.value(s_progressStartedKey).toDateTime();
        const qint64 age = started.isValid() ? started.secsTo(now) : qint64(s_progressTimeout) + 1;
        // qAbs also treats a start more than a day in the future as stale. Example: started 7200 s
        // ago gives 7200, not above 86400, so another instance is still downloading and this one
        // waits.
        mayDownload = qAbs(age) > s_progressTimeout;
    }
    if (mayDownload) {
        settings.setValue(s_inProgressKey, true);
        settings.setValue(s_progressStartedKey, now);
        settings.sync();
    }
    return mayDownload;
}

void UpdateSynchronizer::stopProgress()
{
    const QString path = lockPath();
    QLockFile guard(path);
    // If the guard fails, the flag stays set and only expires after s_progressTimeout.
    if (path.isEmpty() || !guard.tryLock(LOCK_WAIT_MS)) {
        logger().error(QStringLiteral("Couldn't acquire the download guard: ") + path);
        return;
    }
    QSettings settings;
    settings.setValue(s_inProgressKey, false);
    settings.sync();
}

} // namespace Update
} // namespace Velbin
