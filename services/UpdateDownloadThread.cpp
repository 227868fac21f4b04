/*
 * Downloads an offered installer into a temporary file in the download folder, on the object's own
 * thread. run() checks the record (a digest is present, the address is http or https), takes the
 * UpdateSynchronizer guard and chooses the save file. It then either starts afresh or, when bytes
 * were saved earlier, first fetches the last few saved bytes to confirm the partial file still
 * matches the server's copy. Data flows from the reply through savePartial() and writeChunk() into
 * the file, and savedBytes tracks what was written. finished() sends each request's end to a
 * retry, to verification or to finalizeDownload(); every ending passes through wrapUp() or
 * stopThread().
 */
#include "services/UpdateDownloadThread.h"

#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "services/NetworkServices.h"
#include "services/UpdateInfo.h"
#include "services/UpdateSynchronizer.h"
#include "services/UpdateUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

WQ_DECLARE_LOGGER("UpdateDownloadThread")

namespace Velbin {
namespace Update {

using Services::NetworkServices;
using Utils::UpdateUtils;

// The thread owns update from here until completed() is emitted. Moving onto itself makes its
// slots run on this thread.
UpdateDownloadThread::UpdateDownloadThread(UpdateInfo* update)
    : m_update(update)
{
    qRegisterMetaType<UpdateInfo*>();
    moveToThread(this);
}

// The queued stopThread runs in the thread's own loop, and wait() blocks until run() has unwound.
UpdateDownloadThread::~UpdateDownloadThread()
{
    // A download still running is stopped as the manager would, so that its state is kept
    // and the guard released.
    if (isRunning())
        QMetaObject::invokeMethod(this, &UpdateDownloadThread::stopThread, Qt::QueuedConnection);
    wait();
    // stopThread() deletes and nulls the record, so this only frees a record that no path has
    // freed or handed over.
    if (!m_handedOver)
        delete m_update;
}

bool UpdateDownloadThread::matchesVersion(int major, int minor, const QString& hash) const
{
    return m_update && m_update->major() == major && m_update->minor() == minor
        && m_update->hash() == hash;
}

void UpdateDownloadThread::run()
{
    // These early returns come before the guard is taken, so there is no progress to release.
    if (!m_update)
        return;
    // Without a digest, finalizeDownload() could never confirm the file.
    if (m_update->hash().trimmed().isEmpty()) {
        logger().warn(QStringLiteral("Not downloading an update that has no digest to check"));
        return;
    }
    // An installer comes from the web: an address of another kind (a local file, a resource,
    // data) is neither opened nor given a file in the download folder.
    const QString scheme = QUrl(m_update->url()).scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        logger().error(QStringLiteral("Not downloading the update from %1: only http and https "
                                      "addresses are downloaded")
                           .arg(m_update->url()));
        return;
    }
    // A false result is taken as another download already running; this one leaves without
    // touching any file.
    if (!UpdateSynchronizer::getInstance()->startProgress()) {
        logger().info(QStringLiteral("Killed duplicate download thread"));
        return;
    }
    m_saveFile = new QFile;
    m_timer = new QTimer;
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &UpdateDownloadThread::accessTimeout);
    // No file can be chosen: retries are barred and the thread ends with no result.
    if (!setUpSaveFile()) {
        m_restartAllowed = false;
        wrapUp(false);
    } else {
        // Persisted now, so the chosen save location and byte count survive even if no byte
        // arrives.
        m_update->saveUpdateInfo();
        setUpNetwork();
        // A positive count means an earlier run left a partial file at the kept location; it is
        // verified before anything is appended.
        if (m_update->savedBytes() > 0)
            resumeDownload();
        else
            startDownload();
    }
    exec();
    m_reply = nullptr;
    delete m_network;
    m_network = nullptr;
    delete m_timer;
    m_timer = nullptr;
    delete m_saveFile;
    m_saveFile = nullptr;
}

// A kept location is reused only if it is absolute, not a folder, directly in the download folder,
// and inside it according to PathUtils. Otherwise a new temporary name is built from the
// installer's file name.
bool UpdateDownloadThread::setUpSaveFile()
{
    m_folder = UpdateUtils::downloadFolder();
    if (m_folder.isEmpty())
        return false;
    const QString saved = m_update->saveLocation();
    if (!saved.isEmpty()) {
        const QFileInfo savedInfo(saved);
        if (savedInfo.isAbsolute() && !savedInfo.isDir()
            && QDir(savedInfo.absolutePath()) == QDir(m_folder)
            && PathUtils::isInsideFolder(m_folder, saved)) {
            m_saveInfo = savedInfo;
            return true;
        }
        logger().warn(
            QStringLiteral("Ignoring a download kept outside the download folder: ") + saved);
    }
    const QString name = UpdateUtils::installerFileName(m_update->url());
    if (name.isEmpty())
        return false;
    const QString finalPath = PathUtils::pathInsideFolder(m_folder, name);
    if (finalPath.isEmpty()) {
        logger().error(QStringLiteral("The update file name leaves the download folder: ") + name);
        return false;
    }
    // Frees the final name for renameTmpFile() to take.
    if (QFileInfo::exists(finalPath))
        QFile::remove(finalPath);
    // For example, "setup.dmg" with process id 4321 gives "setup.dmg.tmp4321". If that exists and
    // is not writable, attempt 0 yields "setup-0.dmg.tmp4321", then "setup-0-1.dmg.tmp4321". The
    // part before the first dot grows each time.
    QString tmpName = name + QStringLiteral(".tmp%1").arg(QCoreApplication::applicationPid());
    const QDir folder(m_folder);
    for (int attempt = 0;; ++attempt) {
        const QFileInfo candidate(folder.absoluteFilePath(tmpName));
        if (!candidate.exists() || candidate.isWritable())
            break;
        const int dot = tmpName.indexOf(QLatin1Char('.'));
        tmpName = QStringLiteral("%1-%2.%3")
                      .arg(tmpName.left(dot))
                      .arg(attempt)
                      .arg(tmpName.mid(dot + 1));
    }
    // The new file starts empty, so the stored count is reset to match it.
    m_update->setSavedBytes(0);
    m_saveInfo = QFileInfo(folder.absoluteFilePath(tmpName));
    m_update->setSaveLocation(m_saveInfo.absoluteFilePath());
    return true;
}

void UpdateDownloadThread::setUpNetwork()
{
    m_network = new QNetworkAccessManager;
    m_request = QNetworkRequest(QUrl(m_update->url()));
    m_request.setRawHeader("User-Agent", UpdateUtils::userAgent());
    // Only a default; each start, resume or restart rewrites Range before its request.
    m_request.setRawHeader("Range", "bytes=0-");
    NetworkServices::askForPlainAnswer(&m_request);
    UpdateUtils::setSslConfig(&m_request);
}

// Deleting the partial file and zeroing the count keeps the file and savedBytes in agreement at 0
// before a whole-file request.
void UpdateDownloadThread::startDownload()
{
    logger().info(QStringLiteral("Starting download from beginning"));
    if (m_saveInfo.exists())
        QFile::remove(m_saveInfo.absoluteFilePath());
    m_update->setSavedBytes(0);
    m_request.setRawHeader("Range", "bytes=0-");
    downloadFile(false);
}

// The no-argument form continues the existing file; the restart timer uses it.
void UpdateDownloadThread::downloadFile()
{
    downloadFile(true);
}

void UpdateDownloadThread::downloadFile(bool append)
{
    m_saveFile->setFileName(m_saveInfo.absoluteFilePath());
    // Unbuffered, so that a failing write shows at once and the count stays true.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered
        | (append ? QIODevice::Append : QIODevice::Truncate);
    if (!m_saveFile->open(mode)) {
        logger().info(
            QStringLiteral("Couldn't open file for writing: ") + m_saveFile->errorString());
        wrapUp(false);
        return;
    }
    // True only when continuing after at least one saved byte. savePartial() and finished() use it
    // to spot a server that ignores or rejects the range.
    m_appending = append && m_update->savedBytes() > 0;
    logger().info(QStringLiteral("Downloading update from ") + m_update->url());
    makeConnection();
}

void UpdateDownloadThread::makeConnection()
{
    // With the network down, the file is closed and a retry scheduled in place of a request.
    if (NetworkServices::isNetworkDown(m_network)) {
        if (m_saveFile->isOpen())
            m_saveFile->close();
        scheduleRestart();
        return;
    }
    m_reply = m_network->get(m_request);
    // The answer is held in memory only a chunk at a time: the network waits while the
    // file is written.
    m_reply->setReadBufferSize(m_verifying ? m_verifyLength + 1 : s_chunkSize);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateDownloadThread::finished);
    if (m_verifying)
        connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownloadThread::checkVerifying);
    else
        connect(m_reply, &QNetworkReply::readyRead, this, &UpdateDownloadThread::savePartial);
    // The single-shot timer is re-armed after each batch in savePartial(), so it measures silence
    // between data rather than the whole transfer.
    m_timer->start(NetworkServices::downloadTimeout());
}

// The timer is stopped while data is handled and re-armed at the end, so slow disk writes do not
// count as network silence.
void UpdateDownloadThread::savePartial()
{
    if (!m_reply)
        return;
    m_timer->stop();
    // A server that answers a continuing request with the whole file is not appended to.
    if (m_appending
        && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200) {
        logger().info(QStringLiteral("The server sent the whole file again"));
        dropReply();
        m_saveFile->close();
        startDownload();
        return;
    }
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 200 && status != 206) {
        // An error page is no part of the installer.
        m_reply->readAll();
        m_timer->start(NetworkServices::downloadTimeout());
        return;
    }
    const QByteArray encoding = NetworkServices::answerEncoding(m_reply);
    if (!encoding.isEmpty()) {
        failDownload(QStringLiteral("The update download came encoded (%1) though it was asked "
                                    "for none")
                         .arg(QString::fromLatin1(encoding)));
        return;
    }
    // Checked on every readyRead, since the headers are in place once data arrives.
    const qint64 limit = sizeLimit();
    if (limit < 0) {
        failDownload(QStringLiteral("The update is larger than the download limit of %1 bytes")
                         .arg(NetworkServices::downloadCeiling()));
        return;
    }
    while (m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray data = m_reply->read(s_chunkSize);
        // savedBytes includes bytes from earlier sessions, so the limit applies to the whole
        // installer. For example, with a limit of 1000 and 990 saved, a 20-byte chunk gives 1010
        // and the download fails.
        if (qint64(m_update->savedBytes()) + data.size() > limit) {
            failDownload(
                QStringLiteral("The update download ran past its size of %1 bytes").arg(limit));
            return;
        }
        if (!writeChunk(data))
            return;
    }
    m_timer->start(NetworkServices::downloadTimeout());
}

// A short write still advances the count by the bytes written; the failure path then resets the
// count to the file's real size on disk.
bool UpdateDownloadThread::writeChunk(const QByteArray& data)
{
    const qint64 written = m_saveFile->write(data);
    if (written > 0)
        m_update->setSavedBytes(m_update->savedBytes() + quint64(written));
    if (written == data.size())
        return true;
    logger().error(QStringLiteral("Couldn't write the update file: ") + m_saveFile->errorString());
    // The count never exceeds what the file holds.
    m_saveFile->close();
    m_update->setSavedBytes(
        quint64(qMax<qint64>(0, QFileInfo(m_saveInfo.absoluteFilePath()).size())));
    m_restartAllowed = false;
    dropReply();
    wrapUp(false);
    return false;
}

// For example, "Content-Range: bytes 500-999/2000" gives 2000, or -1 if the ceiling is 1000. A
// total that does not parse, such as "*", falls back to the ceiling. Content-Length is used only
// with status 200, because on a 206 it gives the part's length, not the installer's.
qint64 UpdateDownloadThread::sizeLimit() const
{
    const qint64 ceiling = NetworkServices::downloadCeiling();
    // The whole installer's size as the answer announces it: the total of a partial answer,
    // the length of a whole one.
    qint64 announced = -1;
    const QByteArray range = m_reply->rawHeader("Content-Range");
    const int slash = range.lastIndexOf('/');
    bool known = false;
    if (slash >= 0)
        announced = range.mid(slash + 1).trimmed().toLongLong(&known);
    else if (m_reply->hasRawHeader("Content-Length")
        && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200)
        announced = m_reply->rawHeader("Content-Length").trimmed().toLongLong(&known);
    if (!known)
        return ceiling;
    return announced > ceiling ? -1 : announced;
}

void UpdateDownloadThread::checkVerifying()
{
    // More than the bytes asked for: the server sends the whole file, which is not compared
    // but fetched again from the start.
    if (!m_reply || m_reply->bytesAvailable() <= m_verifyLength)
        return;
    // dropReply() disconnects before aborting, so the abort does not reach finished() and
    // verifyResume().
    dropReply();
    m_verifying = false;
    m_timer->stop();
    startDownload();
}

void UpdateDownloadThread::failDownload(const QString& reason)
{
    logger().error(reason);
    dropReply();
    if (m_saveFile->isOpen())
        m_saveFile->close();
    // Clearing the location and count keeps a later attempt from resuming the removed file.
    QFile::remove(m_saveInfo.absoluteFilePath());
    m_update->setSavedBytes(0);
    m_update->setSaveLocation(QString());
    UpdateUtils::rememberFailedOffer(m_update->major(), m_update->minor(), m_update->hash());
    m_restartAllowed = false;
    wrapUp(false);
}

void UpdateDownloadThread::accessTimeout()
{
    m_timer->stop();
    // Said first: the aborted answer reports its error at once.
    logger().info(QStringLiteral("Download timed out"));
    if (m_reply)
        m_reply->abort();
}

// The 416 case is tested before the general error branch, because a 416 answer is itself an error.
void UpdateDownloadThread::finished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_timer->stop();
    if (m_saveFile->isOpen())
        m_saveFile->close();
    if (reply->error() != QNetworkReply::NoError && m_appending && !m_verifying
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 416) {
        // Nothing is left after the bytes on disk: the file already holds the whole installer.
        logger().info(QStringLiteral("The download was already complete"));
        reply->deleteLater();
        m_reply = nullptr;
        finalizeDownload();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        logger().warn(reply->errorString());
        reply->deleteLater();
        m_reply = nullptr;
        scheduleRestart();
        return;
    }
    // A verification reply that ended without error is compared in verifyResume(), which also
    // frees it.
    if (m_verifying) {
        verifyResume();
        return;
    }
    reply->deleteLater();
    m_reply = nullptr;
    finalizeDownload();
}

// The lambda checks m_restartAllowed again, since a stop or failure may come during the wait. When
// not verifying, it continues from the saved count: 5000 bytes saved gives "bytes=5000-".
void UpdateDownloadThread::scheduleRestart()
{
    if (!m_restartAllowed)
        return;
    logger().info(QStringLiteral("Scheduling restart"));
    QTimer::singleShot(NetworkServices::downloadRecheckInterval(), this, [this]() {
        if (!m_restartAllowed)
            return;
        if (m_verifying) {
            resumeDownload();
        } else {
            m_request.setRawHeader(
                "Range", QByteArray("bytes=") + QByteArray::number(m_update->savedBytes()) + '-');
            downloadFile();
        }
    });
}

// For example, 5000 bytes saved gives a length of 11 and "bytes=4989-4999", whose inclusive ends
// cover 11 bytes. With 4 saved, the length is 4 and the range "bytes=0-3".
void UpdateDownloadThread::resumeDownload()
{
    logger().info(QStringLiteral("Attempting to resume download"));
    m_verifying = true;
    const qint64 saved = qint64(m_update->savedBytes());
    // The last 11 bytes on disk, or all of them when fewer are saved.
    m_verifyLength = qMin<qint64>(11, saved);
    m_request.setRawHeader("Range",
        QByteArray("bytes=") + QByteArray::number(saved - m_verifyLength) + '-'
            + QByteArray::number(saved - 1));
    makeConnection();
}

void UpdateDownloadThread::verifyResume()
{
    m_verifying = false;
    QNetworkReply* reply = m_reply;
    const QByteArray bytes = reply ? reply->readAll() : QByteArray();
    const qint64 count = bytes.size();
    if (reply)
        reply->deleteLater();
    m_reply = nullptr;
    // Both the length and the bytes must match; a short answer or any difference starts the
    // download again from zero.
    if (count == m_verifyLength
        && UpdateUtils::matchLastBytes(m_saveInfo.absoluteFilePath(), bytes, count)) {
        logger().info(QStringLiteral("Partial match verified. Resuming..."));
        m_request.setRawHeader(
            "Range", QByteArray("bytes=") + QByteArray::number(m_update->savedBytes()) + '-');
        downloadFile(true);
        return;
    }
    startDownload();
}

// Each failed digest check starts again from scratch after the recheck interval. The third failure
// gives up through failDownload().
void UpdateDownloadThread::finalizeDownload()
{
    if (UpdateUtils::checkIntegrity(m_saveInfo.absoluteFilePath(), m_update->hash())) {
        m_update->setCompleted(true);
        renameTmpFile();
        wrapUp(true);
        return;
    }
    if (++m_integrityFailures >= s_maxIntegrityFailures) {
        failDownload(QStringLiteral("The downloaded update failed its check %1 times: giving up "
                                    "until the feed offers another")
                         .arg(m_integrityFailures));
        return;
    }
    logger().info(QStringLiteral("Scheduling restart"));
    QTimer::singleShot(NetworkServices::downloadRecheckInterval(), this, [this]() {
        if (m_restartAllowed)
            startDownload();
    });
}

// For example, "/d/setup.dmg.tmp4321" gives the target "/d/setup.dmg" and the suffix "tmp4321". If
// that rename fails, "/d/setup-tmp4321.dmg" is tried, or "/d/setup-tmp4321" when the name has no
// dot after its first character. If both fail, the file keeps its temporary name and recorded
// location.
void UpdateDownloadThread::renameTmpFile()
{
    const QString tmpPath = m_saveInfo.absoluteFilePath();
    const int lastDot = tmpPath.lastIndexOf(QLatin1Char('.'));
    const QString target = tmpPath.left(lastDot);
    const QString tmpSuffix = tmpPath.mid(lastDot + 1);
    if (QFile::rename(tmpPath, target)) {
        m_saveInfo = QFileInfo(target);
        m_update->setSaveLocation(target);
        return;
    }
    const QFileInfo targetInfo(target);
    const int targetDot = targetInfo.fileName().lastIndexOf(QLatin1Char('.'));
    QString alternative;
    if (targetDot > 0) {
        const int cut = target.size() - targetInfo.fileName().size() + targetDot;
        alternative
            = QStringLiteral("%1-%2.%3").arg(target.left(cut), tmpSuffix, target.mid(cut + 1));
    } else {
        alternative = target + QLatin1Char('-') + tmpSuffix;
    }
    if (!QFileInfo::exists(alternative) && QFile::rename(tmpPath, alternative)) {
        m_saveInfo = QFileInfo(alternative);
        m_update->setSaveLocation(alternative);
    }
}

// m_handedOver is set before the emit, so the destructor never deletes the record passed to the
// receiver. The guard is released on success and failure alike.
void UpdateDownloadThread::wrapUp(bool success)
{
    if (m_saveFile && m_saveFile->isOpen())
        m_saveFile->close();
    if (m_timer)
        m_timer->stop();
    m_update->saveUpdateInfo();
    if (success) {
        m_handedOver = true;
        emit completed(m_update);
    }
    UpdateSynchronizer::getInstance()->stopProgress();
    exit(0);
}

// A record not handed over is saved before it is deleted, so a later run can restore its progress.
// Restarts are barred first so a pending retry timer does nothing.
void UpdateDownloadThread::stopThread()
{
    m_restartAllowed = false;
    if (m_reply) {
        logger().info(
            QStringLiteral("Aborting pending download at %1 bytes").arg(m_update->savedBytes()));
        dropReply();
    }
    if (m_timer)
        m_timer->stop();
    if (m_saveFile && m_saveFile->isOpen())
        m_saveFile->close();
    if (m_update && !m_handedOver) {
        m_update->saveUpdateInfo();
        delete m_update;
        m_update = nullptr;
    }
    UpdateSynchronizer::getInstance()->stopProgress();
    exit(0);
}

// Disconnecting before the abort keeps the aborted reply's finished signal from reaching
// finished() and scheduling a restart.
void UpdateDownloadThread::dropReply()
{
    if (!m_reply)
        return;
    disconnect(m_reply, nullptr, this, nullptr);
    m_reply->abort();
    m_reply->deleteLater();
    m_reply = nullptr;
}

} // namespace Update
} // namespace Velbin
