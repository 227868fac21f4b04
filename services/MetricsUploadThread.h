#ifndef STORIOLA_SERVICES_METRICSUPLOADTHREAD_H
#define STORIOLA_SERVICES_METRICSUPLOADTHREAD_H

#include "services/MetricEntry.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QThread>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace Velbin {
namespace Metrics {

// Sends the measurements handed over while reporting is on to the metrics endpoint: one GET
// per batch, the measurements written into the URL path, at once when the thread starts and
// then every SLEEP_TIME milliseconds. A batch leaves the queue only when the endpoint has
// answered it without error. Without a configured endpoint nothing is queued or sent.
class MetricsUploadThread : public QThread
{
    Q_OBJECT

public:
    // The path under the endpoint, followed by one segment per measurement.
    static const QString METRICS_PATH;
    static const int SLEEP_TIME = 120000;
    // Bounds of one batch and of the queue; beyond the queue's bound the oldest entries go.
    static const int MAX_BATCH_ENTRIES = 100;
    static const int MAX_URL_LENGTH = 4000;
    static const int MAX_QUEUED_ENTRIES = 2000;
    // The endpoint's answer says nothing but its status: its body is read and dropped as it
    // arrives, and an answer longer than this is broken off (the batch stays queued).
    static const qint64 MAX_ANSWER_BYTES = 64 * 1024;

    // Reads the endpoint, the marketplace id and the interval from the settings. Its owner
    // starts it and stops it (stop() or the destructor) before the application object goes.
    explicit MetricsUploadThread(QObject* parent = nullptr);
    // Ends the event loop and waits for the thread.
    ~MetricsUploadThread() override;

    // Ends the event loop and waits for the thread; what is queued is not sent.
    void stop();

    // METRICS_URL_PROD: the endpoint followed by METRICS_PATH; empty without an endpoint.
    QString metricsUrlProd() const;
    QString sessionId() const;
    int queuedCount() const;

public slots:
    // Appends the entry to the queue; callable from any thread.
    void logMetric(const Velbin::Metrics::MetricEntry& entry);

protected:
    void run() override;

private:
    void uploadMetrics();
    void removeEntries(QNetworkReply* reply);
    void dropAnswer(QNetworkReply* reply);

    // The queue, oldest first, each entry with its running number.
    QList<QPair<quint64, MetricEntry>> m_queue;
    mutable QMutex m_mutex;
    QTimer* m_timer = nullptr;
    QString m_sessionId;
    QString m_querySuffix;
    QNetworkAccessManager* m_network = nullptr;

    QString m_metricsUrlProd;
    int m_interval;
    quint64 m_nextNumber = 0;
    // The running numbers of the batch whose answer is awaited.
    bool m_pending = false;
    quint64 m_batchFirst = 0;
    quint64 m_batchLast = 0;
    // What has arrived of the answer to the batch on its way.
    qint64 m_answerBytes = 0;
};

} // namespace Metrics
} // namespace Velbin

#endif
