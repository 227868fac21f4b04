/*
 * Queues measurements from any thread and uploads them in batches, each batch written into a GET
 * URL, from this thread's event loop. The queue, the pending flag and the batch range sit under
 * one mutex, shared by logMetric on the caller's thread and by the timer and reply handlers on
 * this thread. Only one batch is in flight at a time, and its answer decides whether its entries
 * leave the queue.
 */
#include "services/MetricsUploadThread.h"

#include "foundation/Logger.h"
#include "services/NetworkServices.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QUuid>

WQ_DECLARE_LOGGER("MetricsUploadThread")

namespace Velbin {
namespace Metrics {

using Services::NetworkServices;

const QString MetricsUploadThread::METRICS_PATH = QStringLiteral("/1/zt9/1/OE/zt9/action/");

MetricsUploadThread::MetricsUploadThread(QObject* parent)
    : QThread(parent)
    , m_sessionId(QUuid::createUuid().toString())
    , m_interval(NetworkServices::metricsUploadInterval())
{
    QString endpoint = NetworkServices::metricsEndpoint();
    // Trailing slashes are dropped because METRICS_PATH begins with one, so an endpoint ending in
    // "/" would otherwise give a double slash.
    while (endpoint.endsWith(QLatin1Char('/')))
        endpoint.chop(1);
    if (!endpoint.isEmpty())
        m_metricsUrlProd = endpoint + METRICS_PATH;
    // Built once, the suffix closes every batch URL, and its length is kept free when a batch is
    // filled.
    m_querySuffix = QStringLiteral("?marketplaceId=")
        + QString::fromLatin1(QUrl::toPercentEncoding(NetworkServices::marketplaceId()))
        + QStringLiteral("&requestId=zt9-request-id&session=") + m_sessionId;
}

MetricsUploadThread::~MetricsUploadThread()
{
    stop();
}

void MetricsUploadThread::stop()
{
    quit();
    wait();
}

QString MetricsUploadThread::metricsUrlProd() const
{
    return m_metricsUrlProd;
}

QString MetricsUploadThread::sessionId() const
{
    return m_sessionId;
}

int MetricsUploadThread::queuedCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_queue.size();
}

void MetricsUploadThread::logMetric(const MetricEntry& entry)
{
    if (m_metricsUrlProd.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    // The oldest entries go first. Running numbers keep growing, so a batch already sent is still
    // known by its range after some of its entries are dropped here.
    while (m_queue.size() >= MAX_QUEUED_ENTRIES)
        m_queue.removeFirst();
    m_queue.append(qMakePair(m_nextNumber++, entry));
}

void MetricsUploadThread::run()
{
    // The event loop still runs without an endpoint, so that stop()'s quit and wait return.
    if (m_metricsUrlProd.isEmpty()) {
        logger().info(
            QStringLiteral("No metrics endpoint is configured: usage metrics are not uploaded"));
        exec();
        return;
    }
    // Made here, so that they belong to this thread; their signals reach lambdas that run
    // on it as well.
    QNetworkAccessManager network;
    QTimer timer;
    m_network = &network;
    m_timer = &timer;
    connect(&network, &QNetworkAccessManager::finished, &network,
        [this](QNetworkReply* reply) { removeEntries(reply); });
    connect(&timer, &QTimer::timeout, &timer, [this]() { uploadMetrics(); });
    uploadMetrics();
    timer.start(m_interval);
    // m_network and m_timer point at these locals only while exec() runs, and they are cleared
    // before the locals go.
    exec();
    timer.stop();
    m_timer = nullptr;
    m_network = nullptr;
}

void MetricsUploadThread::uploadMetrics()
{
    QMutexLocker lock(&m_mutex);
    if (m_queue.isEmpty())
        return;
    // The answer to the last batch decides what leaves the queue; until it comes, nothing
    // more is sent.
    if (m_pending)
        return;
    QString url = m_metricsUrlProd;
    const int room = MAX_URL_LENGTH - m_querySuffix.size();
    int taken = 0;
    for (const auto& queued : qAsConst(m_queue)) {
        const QString segment = queued.second.toQueryString() + QLatin1Char('/');
        // The first entry is taken even when its segment alone exceeds the room, so one oversized
        // entry cannot hold up the queue.
        if (taken >= MAX_BATCH_ENTRIES || (taken > 0 && url.size() + segment.size() > room))
            break;
        url += segment;
        ++taken;
    }
    url += m_querySuffix;
    logger().info(url);
    // With the network down nothing is sent and m_pending stays false, so the next tick offers the
    // same entries again.
    if (NetworkServices::isNetworkDown(m_network))
        return;
    QNetworkRequest request { QUrl(url) };
    request.setTransferTimeout(NetworkServices::metricsRequestTimeout());
    NetworkServices::askForPlainAnswer(&request);
    m_batchFirst = m_queue.first().first;
    m_batchLast = m_queue.at(taken - 1).first;
    m_pending = true;
    m_answerBytes = 0;
    QNetworkReply* reply = m_network->get(request);
    reply->setReadBufferSize(MAX_ANSWER_BYTES);
    connect(reply, &QNetworkReply::readyRead, reply, [this, reply] { dropAnswer(reply); });
}

void MetricsUploadThread::dropAnswer(QNetworkReply* reply)
{
    m_answerBytes += reply->skip(reply->bytesAvailable());
    if (m_answerBytes > MAX_ANSWER_BYTES) {
        logger().warn(
            QStringLiteral("The metrics endpoint's answer is longer than %1 bytes; it was not "
                           "read on")
                .arg(MAX_ANSWER_BYTES));
        reply->abort();
    }
}

void MetricsUploadThread::removeEntries(QNetworkReply* reply)
{
    if (!reply)
        return;
    QMutexLocker lock(&m_mutex);
    m_pending = false;
    // On any error, including an abort from dropAnswer or a time-out, only the pending flag is
    // cleared, and the batch goes out again on a later tick.
    if (reply->error() == QNetworkReply::NoError) {
        logger().info(QStringLiteral("reply was successful and removing entries"));
        const quint64 first = m_batchFirst;
        const quint64 last = m_batchLast;
        // Entries are removed by running number, not by position, so entries added, or dropped
        // from the front, while the answer was awaited do not shift what is removed.
        auto carried = [first, last](const QPair<quint64, MetricEntry>& queued) {
            return queued.first >= first && queued.first <= last;
        };
        m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(), carried), m_queue.end());
    }
    reply->deleteLater();
}

} // namespace Metrics
} // namespace Velbin
