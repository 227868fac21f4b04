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

namespace Velbin {
namespace Update {

using Services::NetworkServices;

UpdateCheckThread::UpdateCheckThread()
{
    qRegisterMetaType<UpdateInfo*>();
    moveToThread(this);
}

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
    if (s_updateURL().isEmpty()) {
        logger().info(
            QStringLiteral("No update feed address is configured: updates are not checked"));
        return;
    }
    m_accessTimer = new QTimer;
    m_accessTimer->setSingleShot(true);
    connect(m_accessTimer, &QTimer::timeout, this, &UpdateCheckThread::accessTimeout);
    setUpNetwork();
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
    m_request = QNetworkRequest(QUrl(s_updateURL()));
    m_request.setRawHeader("User-Agent", Utils::UpdateUtils::userAgent());
    Utils::UpdateUtils::setSslConfig(&m_request);
}

void UpdateCheckThread::checkUpdate()
{
    if (!m_network || NetworkServices::isNetworkDown(m_network))
        return;
    // A check still waiting for its answer is not repeated.
    if (m_reply)
        return;
    logger().info(QStringLiteral("Checking for updates..."));
    m_reply = m_network->get(m_request);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateCheckThread::processReply);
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

void UpdateCheckThread::processReply()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_accessTimer->stop();
    logger().info(QStringLiteral("Processing response"));
    if (reply->error() != QNetworkReply::NoError) {
        logger().warn(reply->errorString());
    } else {
        QByteArray body = reply->readAll();
        const int zero = body.indexOf('\0');
        if (zero >= 0)
            body.truncate(zero);
        UpdateInfo* update = new UpdateInfo(QString::fromUtf8(body));
        // The record passes to the update manager, on the application's thread.
        if (QCoreApplication* application = QCoreApplication::instance())
            update->moveToThread(application->thread());
        emit updateFound(update);
    }
    reply->deleteLater();
    m_reply = nullptr;
}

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
