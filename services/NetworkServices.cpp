/*
 * Reads the online services' addresses, intervals and limits from the application settings on
 * every call, falling back to defaults. It also supplies small helpers for network requests and
 * answers.
 */
#include "services/NetworkServices.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>

namespace Velbin {
namespace Services {

const char* const NetworkServices::UPDATE_FEED_KEY = "services/updatefeed";
const char* const NetworkServices::METRICS_ENDPOINT_KEY = "services/metricsendpoint";
const char* const NetworkServices::MARKETPLACE_ID_KEY = "services/marketplaceid";
const char* const NetworkServices::METRICS_INTERVAL_KEY = "services/metricsinterval";
const char* const NetworkServices::METRICS_TIMEOUT_KEY = "services/metricstimeout";
const char* const NetworkServices::CHECK_INTERVAL_KEY = "services/updatecheckinterval";
const char* const NetworkServices::CHECK_TIMEOUT_KEY = "services/updatetimeout";
const char* const NetworkServices::DOWNLOAD_RECHECK_KEY = "services/downloadrecheckinterval";
const char* const NetworkServices::DOWNLOAD_TIMEOUT_KEY = "services/downloadtimeout";
const char* const NetworkServices::DOWNLOAD_CEILING_KEY = "services/downloadceiling";
const char* const NetworkServices::SEMAPHORE_KEY = "services/downloadsemaphorekey";

namespace {

QString text(const char* key, const QString& defaultValue = QString())
{
    // The default is used only when the key is absent. A key that is present but blank, or holds
    // only spaces, yields an empty string after trimming.
    return QSettings().value(QLatin1String(key), defaultValue).toString().trimmed();
}

} // namespace

QString NetworkServices::updateFeedUrl()
{
    return text(UPDATE_FEED_KEY);
}

QString NetworkServices::metricsEndpoint()
{
    return text(METRICS_ENDPOINT_KEY);
}

QString NetworkServices::marketplaceId()
{
    return text(MARKETPLACE_ID_KEY, QStringLiteral("STORIOLA-DESKTOP"));
}

int NetworkServices::metricsUploadInterval()
{
    return interval(METRICS_INTERVAL_KEY, 120000);
}

int NetworkServices::metricsRequestTimeout()
{
    return interval(METRICS_TIMEOUT_KEY, 60000);
}

int NetworkServices::updateCheckInterval()
{
    return interval(CHECK_INTERVAL_KEY, 3600000);
}

int NetworkServices::updateRequestTimeout()
{
    return interval(CHECK_TIMEOUT_KEY, 30000);
}

int NetworkServices::downloadRecheckInterval()
{
    return interval(DOWNLOAD_RECHECK_KEY, 90000);
}

int NetworkServices::downloadTimeout()
{
    return interval(DOWNLOAD_TIMEOUT_KEY, 60000);
}

qint64 NetworkServices::downloadCeiling()
{
    bool ok = false;
    const qint64 value = QSettings().value(QLatin1String(DOWNLOAD_CEILING_KEY)).toLongLong(&ok);
    // Unparsable or non-positive values take 512 * 1024 * 1024 = 536870912 bytes, computed as
    // qint64.
    return ok && value > 0 ? value : qint64(512) * 1024 * 1024;
}

QString NetworkServices::downloadSemaphoreKey()
{
    const QString key = text(SEMAPHORE_KEY);
    // Unlike the default passed to text(), this fallback also replaces a value that is set but
    // blank.
    return key.isEmpty() ? QStringLiteral("MARVOK_VELBIN_ZT9_PROGRESS") : key;
}

bool NetworkServices::isNetworkDown(QNetworkAccessManager* network)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return network->networkAccessible() == QNetworkAccessManager::NotAccessible;
    QT_WARNING_POP
}

void NetworkServices::askForPlainAnswer(QNetworkRequest* request)
{
    request->setRawHeader("Accept-Encoding", "identity");
}

QByteArray NetworkServices::answerEncoding(const QNetworkReply* reply)
{
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    // Example: a header " GZIP " gives "gzip", while a missing header or "identity" gives an empty
    // array.
    return encoding == "identity" ? QByteArray() : encoding;
}

int NetworkServices::interval(const char* key, int defaultValue)
{
    bool ok = false;
    const int value = QSettings().value(QLatin1String(key)).toInt(&ok);
    // Example: "abc" fails toInt and "-5" is not positive, so both return defaultValue, while
    // "30000" returns 30000.
    return ok && value > 0 ? value : defaultValue;
}

} // namespace Services
} // namespace Velbin
