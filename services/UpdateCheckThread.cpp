/*
 * Fetches the update feed on the object's own thread: run() creates the timers and network manager
 * there, checks once at once and then once per configured interval, and runs the event loop until
 * stopThread() or the destructor ends it. Each check sends one GET. readAnswer() gathers the body
 * into m_answer as it arrives and refuses compressed or oversized answers. processReply() turns a
 * complete, error-free body into an UpdateInfo and emits it. m_reply marks a request in flight, so
 * at most one is outstanding, and m_accessTimer aborts a request that takes too long.
 */
#include "services/UpdateCheckThread.h"

#include "foundation/Logger.h"
#include "services/NetworkServices.h"
#include "services/UpdateInfo.h"
#include "services/UpdateUtils.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

WQ_DECLARE_LOGGER("UpdateCheckThread")

namespace {
// Caps both the reply's internal read buffer and each read in readAnswer(), so no more than 64 KiB
// of unread answer waits in the reply.
const qint64 READ_CHUNK = 64 * 1024;
} // namespace

namespace Velbin {
namespace Update {

using Services::NetworkServices;

// Registering the pointer type lets updateFound be queued across threads. Moving the object onto
// itself makes its slots, including those wired to the timers and replies made in run(), execute
// on this thread.
UpdateCheckThread::UpdateCheckThread()
{
    qRegisterMetaType<UpdateInfo*>();
    moveToThread(this);
}

// Ends the event loop and blocks until run() has returned, so the timers and manager it deletes
// are gone before the object is.
UpdateCheckThread::~UpdateCheckThread()
{
    quit();
    wait();
}

QString UpdateCheckThread::s_updateURL()
{
    return NetworkServices::updateFeedUrl();
}

void UpdateCheckThread::run()
{
    // Returning before exec() leaves both timers null, which stopThread() checks for.
    if (s_updateURL().isEmpty()) {
        logger().info(
            QStringLiteral("No update feed address is configured: updates are not checked"));
        return;
    }
    // Made here rather than in the constructor so that the timers and manager belong to this
    // thread, where their signals are handled.
    m_accessTimer = new QTimer;
    m_accessTimer->setSingleShot(true);
    connect(m_accessTimer, &QTimer::timeout, this, &UpdateCheckThread::accessTimeout);
    setUpNetwork();
    // The first check runs before the periodic timer starts, so an update is looked for right away
    // rather than after a full interval.
    checkUpdate();
    m_checkTimer = new QTimer;
    connect(m_checkTimer, &QTimer::timeout, this, &UpdateCheckThread::checkUpdate);
    m_checkTimer->start(NetworkServices::updateCheckInterval());
    exec();
    delete m_checkTimer;
    m_checkTimer = nullptr;
    delete m_accessTimer;
    m_accessTimer = nullptr;
    m_reply = nullptr;
    // Deletes the answers still held.
    delete m_network;
    m_network = nullptr;
}

void UpdateCheckThread::setUpNetwork()
{
    m_network = new QNetworkAccessManager;
    // Built once; every later check reuses this request unchanged.
    m_request = QNetworkRequest(QUrl(s_updateURL()));
    m_request.setRawHeader("User-Agent", Utils::UpdateUtils::userAgent());
    NetworkServices::askForPlainAnswer(&m_request);
    Utils::UpdateUtils::setSslConfig(&m_request);
}

void UpdateCheckThread::checkUpdate()
{
    // The manager is missing when the slot runs before run() has set it up. A network reported
    // down skips this round, and the periodic timer tries again.
    if (!m_network || NetworkServices::isNetworkDown(m_network))
        return;
    // A check still waiting for its answer is not repeated.
    if (m_reply)
        return;
    logger().info(QStringLiteral("Checking for updates..."));
    // Clears what the previous answer left, so the body and the refusal flag start fresh for this
    // request.
    m_answer.clear();
    m_refused = false;
    m_reply = m_network->get(m_request);
    // The answer is taken as it arrives: the reply holds no more than a chunk of it.
    m_reply->setReadBufferSize(READ_CHUNK);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateCheckThread::readAnswer);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateCheckThread::processReply);
    // Covers the whole exchange: processReply() stops it, while accessTimeout() aborts the reply,
    // which then finishes with an error.
    m_accessTimer->start(NetworkServices::updateRequestTimeout());
}

void UpdateCheckThread::accessTimeout()
{
    m_accessTimer->stop();
    // Said first: the aborted answer reports its error at once.
    logger().info(QStringLiteral("Update request timed out"));
    if (m_reply)
        m_reply->abort();
}

// Runs on each readyRead and once more from processReply() to drain what arrived with finished.
// The encoding is checked before any byte is appended, so a compressed body is never kept.
bool UpdateCheckThread::readAnswer()
{
    if (!m_reply || m_refused)
        return false;
    const QByteArray encoding = NetworkServices::answerEncoding(m_reply);
    if (!encoding.isEmpty()) {
        logger().warn(QStringLiteral("The update feed's answer came encoded (%1) though it was "
                                     "asked for none; it was not read")
                          .arg(QString::fromLatin1(encoding)));
        m_refused = true;
        m_answer.clear();
        m_reply->abort();
        return false;
    }
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // With the 4 MiB ceiling and 64 KiB reads, the loop stops after the read that takes m_answer
    // past 4194304 bytes, so it never exceeds the ceiling by more than one chunk.
    while (m_reply->bytesAvailable() > 0 && !m_refused) {
        m_answer += m_reply->read(qMin(m_reply->bytesAvailable(), READ_CHUNK));
        m_refused = m_answer.size() > s_feedCeiling;
    }
    // A Content-Length above the ceiling refuses the answer even while few bytes have arrived, so
    // an oversized feed is cut at its first readyRead.
    m_refused = m_refused || (announced.isValid() && announced.toLongLong() > s_feedCeiling);
    if (m_refused) {
        logger().warn(QStringLiteral("The update feed's answer is longer than %1 bytes; it is "
                                     "no feed and was not read on")
                          .arg(s_feedCeiling));
        m_answer.clear();
        m_reply->abort();
    }
    return !m_refused;
}

void UpdateCheckThread::processReply()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_accessTimer->stop();
    logger().info(QStringLiteral("Processing response"));
    // Final drain; its result only matters on the success branch below.
    const bool read = readAnswer();
    if (m_refused) {
        // Said when it was found.
    } else if (reply->error() != QNetworkReply::NoError) {
        logger().warn(reply->errorString());
    } else if (read) {
        QByteArray body = m_answer;
        m_answer.clear();
        // The body is cut at its first NUL byte, so nothing after an embedded zero reaches the
        // parser.
        const int zero = body.indexOf('\0');
        if (zero >= 0)
            body.truncate(zero);
        UpdateInfo* update = new UpdateInfo(QString::fromUtf8(body));
        // The record passes to the update manager, on the application's thread.
        if (QCoreApplication* application = QCoreApplication::instance())
            update->moveToThread(application->thread());
        emit updateFound(update);
    }
    // Deferred, because this slot runs inside the reply's own finished signal.
    reply->deleteLater();
    m_reply = nullptr;
}

// Stopping both timers first keeps a new check or a timeout from starting while the loop is asked
// to exit. A reply still pending is freed with the manager when run() unwinds.
void UpdateCheckThread::stopThread()
{
    if (m_checkTimer)
        m_checkTimer->stop();
    if (m_accessTimer)
        m_accessTimer->stop();
    exit(0);
}

} // namespace Update
} // namespace Velbin
