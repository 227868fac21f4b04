/*
 * Tests MetricsUploadThread, which queues MetricEntry records and sends them to the metrics
 * endpoint as a single GET whose path lists the entries. init starts a local TestHttpServer and
 * writes its URL and a marketplace id into QSettings. It also makes every answer a 200 unless a
 * test queues others. Tests control the upload interval through setInterval, queue entries with
 * logMetric, and then watch the requests the server records and the thread's queuedCount. The
 * cases cover retry after failure, a request still in flight, limits on answer size, queue size
 * and URL length, a missing endpoint, and reporting switched off in MetricManager.
 */
#include "common/LogCapture.h"
#include "common/SignalWaiter.h"
#include "common/TestHttpServer.h"
#include "common/TestRegistry.h"
#include "services/CounterMetric.h"
#include "services/MetricEntry.h"
#include "services/MetricManager.h"
#include "services/MetricsUploadThread.h"
#include "services/NetworkServices.h"
#include "services/TimerMetric.h"

#include <QAbstractEventDispatcher>
#include <QAtomicInt>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Velbin::Metrics;
using Velbin::Services::NetworkServices;

namespace {

// A timer entry with value 5000, whose query form is kids:book-open@v=5000:u=ms.
MetricEntry bookOpen()
{
    return MetricEntry(QStringLiteral("kids"), &TimerMetric::BOOK_OPEN, QStringLiteral("5000"));
}

MetricEntry popupCreate()
{
    return MetricEntry(QStringLiteral("kids"), &CounterMetric::TEXT_POPUP_CREATE, QString());
}

MetricEntry metadataEdit()
{
    return MetricEntry(QStringLiteral("comic"), &CounterMetric::METADATA_EDIT, QString());
}

// The path of a recorded batch, decoded, without the query.
QString batchPath(const TestHttpServer::Request& request)
{
    const QString target = QUrl::fromPercentEncoding(request.target);
    // indexOf returns -1 when there is no query, and left(-1) then keeps the whole target.
    return target.left(target.indexOf(QLatin1Char('?')));
}

// Counts how often a thread's event loop has gone idle: once after its start-up, then once
// after each event it handled, such as a tick of its timer. Made before the thread, so that
// it outlives the thread's loop.
class IdleLoops : public QObject
{
public:
    void watch(QThread& thread)
    {
        // The thread's dispatcher exists when it announces its start, on its own thread.
        connect(
            &thread, &QThread::started, this,
            [this] {
                // This runs on the new thread, so instance() returns that thread's dispatcher
                // rather than the main thread's. The direct connection makes the count rise on
                // that thread as it blocks, and the atomic lets the main thread read it.
                connect(
                    QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                    this, [this] { m_count.ref(); }, Qt::DirectConnection);
            },
            Qt::DirectConnection);
    }
    int count() const { return m_count.loadAcquire(); }

private:
    QAtomicInt m_count;
};

} // namespace

class MetricsUploadTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new server for every test, so request counts and queued answers never carry over.
        m_server.reset(new TestHttpServer);
        QVERIFY(m_server->start());
        QSettings settings;
        settings.setValue(QLatin1String(NetworkServices::METRICS_ENDPOINT_KEY), m_server->url());
        settings.setValue(
            QLatin1String(NetworkServices::MARKETPLACE_ID_KEY), QStringLiteral("TEST-MARKET"));
        m_server->setDefaultAnswer(TestHttpServer::answer(200));
    }

    void cleanup()
    {
        // Drops the services settings group before the server goes, so that no test's settings
        // carry into the next.
        QSettings().remove(QStringLiteral("services"));
        m_server.reset();
    }

    void noEntriesSendNothing()
    {
        setInterval(30);
        LogCapture log;
        IdleLoops idle;
        MetricsUploadThread thread;
        idle.watch(thread);
        thread.start();
        // Its look at the queue as it starts, then two ticks: each would log what it sends.
        QVERIFY(SignalWaiter::waitUntil([&idle] { return idle.count() >= 3; }, 5000));
        QCOMPARE(m_server->requestCount(), 0);
        QCOMPARE(log.lines().filter(QStringLiteral("MetricsUploadThread")), QStringList());
    }

    void queuedEntriesGoInOneRequestInOrder()
    {
        MetricsUploadThread thread;
        thread.logMetric(bookOpen());
        thread.logMetric(popupCreate());
        thread.logMetric(metadataEdit());
        QSignalSpy received(m_server.get(), &TestHttpServer::requestReceived);
        thread.start();
        QVERIFY(received.wait(5000));
        // The queue empties only once the answer has been handled, which comes after the request
        // arrives.
        QTRY_COMPARE(thread.queuedCount(), 0);
        QCOMPARE(m_server->requestCount(), 1);
        const TestHttpServer::Request request = m_server->requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        // The three entries appear in the order they were logged, each followed by a slash. The
        // session id ends the query.
        QCOMPARE(QUrl::fromPercentEncoding(request.target),
            QStringLiteral("/1/zt9/1/OE/zt9/action/kids:book-open@v=5000:u=ms/"
                           "kids:text-popup-create/comic:metadata-edit/"
                           "?marketplaceId=TEST-MARKET&requestId=zt9-request-id&session=")
                + thread.sessionId());
        QVERIFY(QUuid::fromString(thread.sessionId()) != QUuid());
    }

    // The failed batch is sent again; a success removes what it carried and no more, also
    // when more arrived while the answer was awaited.
    void failureKeepsQueueAndSuccessRemovesOnlyItsBatch()
    {
        setInterval(100);
        // The first answer is a 500. The second is a 200 held back for 500 ms.
        m_server->queueAnswer(TestHttpServer::answer(500));
        m_server->queueAnswer(TestHttpServer::answer(200, QByteArray(), 500));
        MetricsUploadThread thread;
        thread.logMetric(bookOpen());
        thread.logMetric(popupCreate());
        QSignalSpy received(m_server.get(), &TestHttpServer::requestReceived);
        thread.start();
        QVERIFY(received.wait(5000));
        // After the 500, both entries are still queued.
        QCOMPARE(thread.queuedCount(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, 5000);
        // This entry is logged after the second request has arrived, while its delayed answer is
        // still pending.
        thread.logMetric(metadataEdit());
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 3, 5000);
        QTRY_COMPARE(thread.queuedCount(), 0);
        const QList<TestHttpServer::Request> requests = m_server->requests();
        const QString both = QStringLiteral(
            "/1/zt9/1/OE/zt9/action/kids:book-open@v=5000:u=ms/kids:text-popup-create/");
        QCOMPARE(batchPath(requests.at(0)), both);
        QCOMPARE(batchPath(requests.at(1)), both);
        // The success removed only the two entries it carried. The third request holds the late
        // entry alone.
        QCOMPARE(batchPath(requests.at(2)),
            QStringLiteral("/1/zt9/1/OE/zt9/action/comic:metadata-edit/"));
    }

    void pendingRequestBlocksNextTick()
    {
        setInterval(40);
        // Each answer is held for 800 ms, so about twenty 40 ms ticks pass while the single
        // request is pending.
        m_server->setDefaultAnswer(TestHttpServer::answer(200, QByteArray(), 800));
        MetricsUploadThread thread;
        thread.logMetric(popupCreate());
        thread.start();
        QTRY_COMPARE(m_server->requestCount(), 1);
        // Ticks came while the answer was awaited; once it has come the queue is empty.
        QTRY_COMPARE_WITH_TIMEOUT(thread.queuedCount(), 0, 5000);
        // None of those ticks sent a second request.
        QCOMPARE(m_server->requestCount(), 1);
    }

    // The endpoint's answer tells by its status alone: its body is dropped as it comes, asked
    // for uncompressed, and broken off past its ceiling (the batch is then sent again).
    void anAnswerIsReadOnlyUpToItsCeiling()
    {
        TestHttpServer::Answer answer = TestHttpServer::answer(200, QByteArray(16 * 1024, 'x'));
        // With endless set, the server keeps sending body bytes without end, so only the ceiling
        // can stop the read.
        answer.endless = true;
        m_server->setDefaultAnswer(answer);
        LogCapture log;
        MetricsUploadThread thread;
        thread.logMetric(popupCreate());
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(!log.messages(QStringLiteral("WARN"))
                                      .filter(QStringLiteral("answer is longer than %1 bytes")
                                                  .arg(MetricsUploadThread::MAX_ANSWER_BYTES))
                                      .isEmpty(),
            5000);
        // The broken-off answer does not count as a success, so the entry remains queued.
        QCOMPARE(thread.queuedCount(), 1);
        QCOMPARE(
            m_server->requests().first().headers.value("accept-encoding"), QByteArray("identity"));
    }

    void batchAndQueueAreBounded()
    {
        MetricsUploadThread thread;
        // Five entries more than the queue allows. Each has its index as its feature, so entry i
        // shows as "i:base-text-move".
        for (int i = 0; i < MetricsUploadThread::MAX_QUEUED_ENTRIES + 5; ++i)
            thread.logMetric(
                MetricEntry(QString::number(i), &CounterMetric::BASE_TEXT_MOVE, QString()));
        // The queue stays at its maximum. The oldest entries are dropped to make room.
        QCOMPARE(thread.queuedCount(), int(MetricsUploadThread::MAX_QUEUED_ENTRIES));
        QSignalSpy received(m_server.get(), &TestHttpServer::requestReceived);
        thread.start();
        QVERIFY(received.wait(5000));
        const QString path = batchPath(m_server->requests().first());
        // The oldest five went; the batch starts with the oldest one kept.
        QVERIFY2(path.startsWith(QStringLiteral("/1/zt9/1/OE/zt9/action/5:")), qPrintable(path));
        // The batch respects the URL limit, so one send can take only part of the queue.
        QVERIFY(m_server->requests().first().target.size() <= MetricsUploadThread::MAX_URL_LENGTH);
        // After the first success the queue has shrunk but still holds entries, because the rest
        // did not fit in one batch.
        QTRY_VERIFY(thread.queuedCount() < MetricsUploadThread::MAX_QUEUED_ENTRIES);
        QVERIFY(thread.queuedCount() > 0);
    }

    void withoutEndpointNothingIsQueuedAndOneLineSaysSo()
    {
        QSettings().remove(QLatin1String(NetworkServices::METRICS_ENDPOINT_KEY));
        LogCapture log;
        {
            MetricsUploadThread thread;
            // With no endpoint key, the production URL is empty.
            QVERIFY(thread.metricsUrlProd().isEmpty());
            thread.logMetric(popupCreate());
            thread.start();
            QCOMPARE(thread.queuedCount(), 0);
        }
        // The block above has already destroyed the thread, so this is everything it logged in its
        // whole life: exactly one line.
        QCOMPARE(log.lines().filter(QStringLiteral("MetricsUploadThread")),
            QStringList(QStringLiteral("INFO MetricsUploadThread - No metrics endpoint is "
                                       "configured: usage metrics are not uploaded")));
    }

    void reportingOffQueuesNothing()
    {
        MetricManager* manager = MetricManager::getInstance();
        MetricsUploadThread thread;
        // A direct connection puts each hand-on into the queue before updateCounter returns, so
        // queuedCount can be read straight after.
        connect(manager, &MetricManager::logMetric, &thread, &MetricsUploadThread::logMetric,
            Qt::DirectConnection);
        manager->toggleMetricsReporting(false);
        // With reporting off, the manager emits nothing, so the queue stays empty.
        manager->updateCounter(&CounterMetric::METADATA_EDIT);
        QCOMPARE(thread.queuedCount(), 0);
        manager->toggleMetricsReporting(true);
        manager->updateCounter(&CounterMetric::METADATA_EDIT);
        QCOMPARE(thread.queuedCount(), 1);
    }

private:
    void setInterval(int milliseconds)
    {
        // Stored in QSettings under the interval key. The thread reads it there, so it has to be
        // set before the thread is built.
        QSettings().setValue(QLatin1String(NetworkServices::METRICS_INTERVAL_KEY), milliseconds);
    }

    std::unique_ptr<TestHttpServer> m_server;
};

STORIOLA_TEST(MetricsUploadTest)
#include "tst_metricsupload.moc"
