#ifndef STORIOLA_SERVICES_UPDATEUTILS_H
#define STORIOLA_SERVICES_UPDATEUTILS_H

#include <QByteArray>
#include <QString>

class QNetworkRequest;

namespace Velbin {
namespace Utils {

// What the update check, the download and the update manager share.
class UpdateUtils
{
public:
    // Whether the file's MD5 digest is the expected one (hexadecimal, any case). No digest
    // to compare with fails.
    static bool checkIntegrity(const QString& path, const QString& expectedHash);
    // The SSL settings of every update request: certificates are always checked.
    static void setSslConfig(QNetworkRequest* request);
    // Whether the last count bytes of the file are the first count of bytes.
    static bool matchLastBytes(const QString& path, const QByteArray& bytes, qint64 count);

    // The private download folder ("Marvok" in the user's cache folder, mode 0700), made
    // when missing; a null string, with the reason logged, when it cannot be made private.
    static QString downloadFolder();
    // The installer's file name for an offered URL, reduced to safe characters; a null
    // string, with the reason logged, when the URL names no usable file.
    static QString installerFileName(const QString& url);
    // An offer whose download failed (its digest never matched, or it ran past its size) is
    // remembered by version and digest, so that it is not downloaded again until the feed
    // offers something else.
    static void rememberFailedOffer(int major, int minor, const QString& hash);
    static bool isFailedOffer(int major, int minor, const QString& hash);

    // "ZT9 v<major>.<minor>" of the running version.
    static QByteArray userAgent();

    static const QString s_updateDir;
    static const QString s_failedOfferKey;
};

} // namespace Utils
} // namespace Velbin

#endif
