#ifndef STORIOLA_SERVICES_NETWORKSERVICES_H
#define STORIOLA_SERVICES_NETWORKSERVICES_H

#include <QString>

#include <QByteArray>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace Velbin {
namespace Services {

// Where the program's online services are and how often they run. The addresses are
// settings of their own, outside the stored update record ("update/*", "releasenotes"):
//
//   "services/updatefeed"        the update feed's full URL
//   "services/metricsendpoint"   scheme, host and port of the metrics endpoint
//   "services/marketplaceid"     the marketplace id sent with every metrics batch
//
// Both addresses are empty by default, and an empty address sends nothing: the program
// checks no update feed, downloads nothing and uploads no metrics until they are set.
// The intervals, time-outs and the download guard's semaphore key may be set as well
// (tests use short ones); a missing or non-positive value takes the default.
class NetworkServices
{
public:
    static QString updateFeedUrl();
    static QString metricsEndpoint();
    static QString marketplaceId();

    static int metricsUploadInterval();
    static int metricsRequestTimeout();
    static int updateCheckInterval();
    static int updateRequestTimeout();
    static int downloadRecheckInterval();
    static int downloadTimeout();
    // The most bytes an installer download may hold (512 MiB unless set).
    static qint64 downloadCeiling();
    static QString downloadSemaphoreKey();

    // Whether the network manager knows the network to be down. A state it cannot tell
    // (containers report "unknown") counts as up.
    static bool isNetworkDown(QNetworkAccessManager* network);

    // Asks for the answer as it is, not compressed. The network stack inflates an answer it
    // asked to be compressed as the answer arrives, whatever the reply's read buffer, so that
    // no count of the bytes read could bound it: two megabytes on the wire can become
    // gigabytes. The stack leaves an answer alone when the request names its own encoding.
    static void askForPlainAnswer(QNetworkRequest* request);
    // The encoding of an answer that came compressed all the same (lower case); empty for a
    // plain one. Such an answer is not what was asked for and is not read.
    static QByteArray answerEncoding(const QNetworkReply* reply);

    static const char* const UPDATE_FEED_KEY;
    static const char* const METRICS_ENDPOINT_KEY;
    static const char* const MARKETPLACE_ID_KEY;
    static const char* const METRICS_INTERVAL_KEY;
    static const char* const METRICS_TIMEOUT_KEY;
    static const char* const CHECK_INTERVAL_KEY;
    static const char* const CHECK_TIMEOUT_KEY;
    static const char* const DOWNLOAD_RECHECK_KEY;
    static const char* const DOWNLOAD_TIMEOUT_KEY;
    static const char* const DOWNLOAD_CEILING_KEY;
    static const char* const SEMAPHORE_KEY;

private:
    static int interval(const char* key, int defaultValue);
};

} // namespace Services
} // namespace Velbin

#endif
