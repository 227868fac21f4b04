/*
 * Drives the update life cycle. init restores the stored record and either offers a finished
 * installer, resumes its download or drops it, then starts the check thread. The check thread's
 * updateFound feeds downloadUpdate, which filters offers and starts or replaces the download
 * thread; that thread's completed feeds processUpdate, which makes the result the ready update.
 * showUpdatePrompt, called from init or programClosed, verifies and offers that update, and
 * runUpdate opens it. Whoever receives an UpdateInfo pointer owns it: each path keeps it, passes
 * it to a download thread or deletes it.
 */
#include "services/UpdateManager.h"

#include "foundation/Constants.h"
#include "foundation/DesktopUtils.h"
#include "foundation/ExternalProgramUtils.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/Logger.h"
#include "services/NetworkServices.h"
#include "services/UpdateCheckThread.h"
#include "services/UpdateDownloadThread.h"
#include "services/UpdateInfo.h"
#include "services/UpdateUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>

WQ_DECLARE_LOGGER("UpdateManager")

namespace Velbin {
namespace Update {

// Marked for extraction only; showUpdatePrompt translates them at display time with the same
// context.
const char* const UpdateManager::UPDATE_TITLE_TEXT
    = QT_TRANSLATE_NOOP("Velbin::Update::UpdateManager", "An update for %1 is available.");
const char* const UpdateManager::UPDATE_DESC_TEXT
    = QT_TRANSLATE_NOOP("Velbin::Update::UpdateManager",
        "Do you want to install this update? You will be prompted to save your open books.");

namespace {

// Compares major and minor only, not the digest; downloadUpdate pairs it with an integrity check
// against the new offer's digest.
bool sameVersion(const UpdateInfo* a, const UpdateInfo* b)
{
    return a->major() == b->major() && a->minor() == b->minor();
}

} // namespace

UpdateManager::UpdateManager()
{
    // Needed so UpdateInfo* can be carried by the check and download threads' signals across
    // threads.
    qRegisterMetaType<UpdateInfo*>();
    // However the program's event loop ends (the window's close, which stopped them already,
    // or a quit from elsewhere), the threads are stopped as it ends.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &UpdateManager::closeThreads);
}

UpdateManager::~UpdateManager()
{
    // Threads are stopped and joined before deletion, so no running QThread is destroyed.
    closeThreads();
    delete m_checkThread;
    delete m_downloadThread;
    delete m_readyUpdate;
}

void UpdateManager::setDialogParent(QWidget* parent)
{
    m_dialogParent = parent;
}

bool UpdateManager::isOSVersionEligibleForUpgrade(int minimum)
{
    // This platform has no system version code of that numbering: it counts as unknown.
    const int current = 0;
    // With current fixed at 0, every minimum passes.
    return current == 0 || current >= minimum;
}

bool UpdateManager::servicesConfigured()
{
    return !Services::NetworkServices::updateFeedUrl().isEmpty();
}

void UpdateManager::init()
{
    // stored ends up in exactly one place: the ready update, the download thread, or deleted.
    UpdateInfo* stored = new UpdateInfo;
    stored->restoreUpdateInfo();
    if (stored->completed()) {
        if (!stored->isNewerThanRunning()) {
            delete stored;
        } else {
            m_readyUpdate = stored;
            // If the prompt was shown, init stops here; a decline already relaunches the check
            // inside showUpdatePrompt(true).
            if (showUpdatePrompt(true))
                return;
            // Cleared before deleting so m_readyUpdate never points at freed memory.
            m_readyUpdate = nullptr;
            delete stored;
        }
    } else if (!stored->url().isEmpty() && stored->isNewerThanRunning() && servicesConfigured()
        && !stored->hash().trimmed().isEmpty()
        && !Utils::UpdateUtils::isFailedOffer(stored->major(), stored->minor(), stored->hash())) {
        // An interrupted download goes on.
        launchDownload(stored);
    } else {
        delete stored;
    }
    // The check also runs when an interrupted download was resumed; a newer offer then replaces it
    // through downloadUpdate.
    launchCheck();
}

void UpdateManager::launchCheck()
{
    if (!servicesConfigured()) {
        logger().info(
            QStringLiteral("No update feed address is configured: updates are not checked"));
        return;
    }
    logger().info(QStringLiteral("Launching check thread"));
    // A previous check thread is told to stop and joined before it is deleted and replaced.
    if (m_checkThread) {
        emit stopCheck();
        m_checkThread->wait();
        delete m_checkThread;
    }
    m_checkThread = new UpdateCheckThread;
    connect(m_checkThread, &UpdateCheckThread::updateFound, this, &UpdateManager::downloadUpdate);
    connect(this, &UpdateManager::stopCheck, m_checkThread, &UpdateCheckThread::stopThread);
    m_checkThread->start();
}

void UpdateManager::launchDownload(UpdateInfo* update)
{
    logger().info(QStringLiteral("Launching download thread"));
    // Any earlier download thread reaching here has already ended or been joined, so deleting it
    // is the last step of its life.
    delete m_downloadThread;
    m_downloadThread = new UpdateDownloadThread(update);
    connect(
        m_downloadThread, &UpdateDownloadThread::completed, this, &UpdateManager::processUpdate);
    connect(
        this, &UpdateManager::stopDownload, m_downloadThread, &UpdateDownloadThread::stopThread);
    m_downloadThread->start();
}

// Takes ownership of update. Offers are rejected in order: unsupported system, not newer, no
// digest, previously failed, already downloaded with a matching file; every rejection deletes the
// offer.
void UpdateManager::downloadUpdate(UpdateInfo* update)
{
    if (!update)
        return;
    if (!isOSVersionEligibleForUpgrade(update->minOSVersionRequired())) {
        logger().info(QStringLiteral("Unsupported OS Version"));
        delete update;
        return;
    }
    if (!update->isNewerThanRunning()) {
        if (update->major() != UpdateInfo::CURRENT_MAJOR
            || update->minor() != UpdateInfo::CURRENT_MINOR)
            logger().info(QStringLiteral("Ignoring older update v%1.%2")
                              .arg(update->major())
                              .arg(update->minor()));
        delete update;
        return;
    }
    if (update->hash().trimmed().isEmpty()) {
        logger().warn(QStringLiteral("Ignoring an update offer without a digest"));
        delete update;
        return;
    }
    if (Utils::UpdateUtils::isFailedOffer(update->major(), update->minor(), update->hash())) {
        logger().info(QStringLiteral("Not downloading v%1.%2 again: its download failed before")
                          .arg(update->major())
                          .arg(update->minor()));
        delete update;
        return;
    }
    // Example: ready v1.4 and a new v1.4 offer whose digest matches the file on disk is dropped; a
    // different digest falls through to a new download.
    if (m_readyUpdate && sameVersion(m_readyUpdate, update)
        && Utils::UpdateUtils::checkIntegrity(m_readyUpdate->saveLocation(), update->hash())) {
        logger().info(QStringLiteral("Already downloaded this update"));
        delete update;
        return;
    }
    if (m_downloadThread && m_downloadThread->isRunning()) {
        // Same version and digest as the running download: keep it rather than restarting.
        if (m_downloadThread->matchesVersion(update->major(), update->minor(), update->hash())) {
            logger().info(QStringLiteral("Already downloading this update"));
            delete update;
            return;
        }
        logger().info(QStringLiteral("Stopping out of date download"));
        emit stopDownload();
        m_downloadThread->wait();
        delete m_downloadThread;
        m_downloadThread = nullptr;
    }
    launchDownload(update);
}

void UpdateManager::processUpdate(UpdateInfo* info)
{
    if (!info)
        return;
    logger().info(QStringLiteral("Update ready v%1.%2").arg(info->major()).arg(info->minor()));
    // Guards against the thread handing back the object already held, which would be deleted and
    // then kept.
    if (m_readyUpdate != info)
        delete m_readyUpdate;
    m_readyUpdate = info;
    // Reset so a newly completed download can be offered even after an earlier prompt.
    m_prompted = false;
}

bool UpdateManager::programClosed()
{
    // Threads are joined first, so no thread is still writing the installer while it is checked
    // and offered.
    closeThreads();
    return showUpdatePrompt(false);
}

void UpdateManager::closeThreads()
{
    if (m_checkThread) {
        emit stopCheck();
        m_checkThread->wait();
    }
    if (m_downloadThread) {
        emit stopDownload();
        m_downloadThread->wait();
    }
}

bool UpdateManager::showUpdatePrompt(bool checkWhenDeclined)
{
    if (!m_readyUpdate || m_prompted)
        return false;
    // m_prompted stays false on a failed check, so a later call can try again after a fresh
    // download.
    if (!Utils::UpdateUtils::checkIntegrity(m_readyUpdate->saveLocation(), m_readyUpdate->hash()))
        return false;
    m_prompted = true;
    if (!m_readyUpdate->isNewerThanRunning()) {
        logger().info(QStringLiteral("Ignoring older update"));
        return false;
    }
    QMessageBox box(m_dialogParent);
    box.setWindowTitle(Velbin::APP_LONG_NAME);
    box.setText(QCoreApplication::translate("Velbin::Update::UpdateManager", UPDATE_TITLE_TEXT)
                    .arg(Velbin::APP_LONG_NAME));
    box.setInformativeText(
        QCoreApplication::translate("Velbin::Update::UpdateManager", UPDATE_DESC_TEXT));
    // QMap::value gives an empty text when the feed has no notes for the current locale.
    box.setDetailedText(m_readyUpdate->notes().value(LocalizationUtils::getCurrentLocale()));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes) {
        logger().info(QStringLiteral("Update skipped"));
        if (checkWhenDeclined)
            launchCheck();
        // A declined prompt still counts as shown.
        return true;
    }
    runUpdate();
    // Emitted even when the launch failed; runUpdate has then already told the author where the
    // installer is.
    emit installRequested();
    return true;
}

void UpdateManager::runUpdate()
{
    // The installer is the launcher's one argument; no shell reads it.
    const QString launcher = ExternalProgramUtils::findProgram(QStringLiteral("xdg-open"));
    // startDetached runs the installer independently of this process, so it survives the program's
    // exit.
    if (launcher.isEmpty()
        || !QProcess::startDetached(launcher, QStringList() << m_readyUpdate->saveLocation())) {
        logger().error(QStringLiteral("Couldn't launch downloaded update"));
        DesktopUtils::showOpenFailure(
            tr("The installer of the update could not be started: %1")
                .arg(QDir::toNativeSeparators(m_readyUpdate->saveLocation())),
            tr("You can start it yourself once %1 has closed.").arg(Velbin::APP_LONG_NAME),
            m_dialogParent);
    }
}

} // namespace Update
} // namespace Velbin
