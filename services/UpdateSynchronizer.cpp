#include "services/UpdateSynchronizer.h"

#include "foundation/Logger.h"
#include "services/NetworkServices.h"

#include <QDateTime>
#include <QSettings>

WQ_DECLARE_LOGGER("UpdateSynchronizer")

namespace Velbin {
namespace Update {

const QString UpdateSynchronizer::s_semaphoreKey = QStringLiteral("MARVOK_VELBIN_ZT9_PROGRESS");
const QString UpdateSynchronizer::s_inProgressKey = QStringLiteral("update/progress");
const QString UpdateSynchronizer::s_progressStartedKey = QStringLiteral("update/started");

UpdateSynchronizer* UpdateSynchronizer::getInstance()
{
    static UpdateSynchronizer* const s_instance
        = new UpdateSynchronizer(Services::NetworkServices::downloadSemaphoreKey());
    return s_instance;
}

UpdateSynchronizer::UpdateSynchronizer(const QString& semaphoreKey)
    : m_semaphore(semaphoreKey, 1, QSystemSemaphore::Open)
{ }

bool UpdateSynchronizer::startProgress()
{
    if (!m_semaphore.acquire()) {
        logger().error(
            QStringLiteral("Couldn't acquire the download guard: ") + m_semaphore.errorString());
        return false;
    }
    QSettings settings;
    settings.sync();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool mayDownload = true;
    if (settings.value(s_inProgressKey, false).toBool()) {
        const QDateTime started = settings.value(s_progressStartedKey).toDateTime();
        const qint64 age = started.isValid() ? started.secsTo(now) : qint64(s_progressTimeout) + 1;
        mayDownload = qAbs(age) > s_progressTimeout;
    }
    if (mayDownload) {
        settings.setValue(s_inProgressKey, true);
        settings.setValue(s_progressStartedKey, now);
        settings.sync();
    }
    m_semaphore.release();
    return mayDownload;
}

void UpdateSynchronizer::stopProgress()
{
    if (!m_semaphore.acquire()) {
        logger().error(
            QStringLiteral("Couldn't acquire the download guard: ") + m_semaphore.errorString());
        return;
    }
    QSettings settings;
    settings.setValue(s_inProgressKey, false);
    settings.sync();
    m_semaphore.release();
}

} // namespace Update
} // namespace Velbin
