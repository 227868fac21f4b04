#ifndef STORIOLA_SERVICES_UPDATEDOWNLOADTHREAD_H
#define STORIOLA_SERVICES_UPDATEDOWNLOADTHREAD_H

#include <QFileInfo>
#include <QNetworkRequest>
#include <QThread>

class QFile;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace Velbin {
namespace Update {

class UpdateInfo;

// Downloads an offered installer into the private download folder in the background:
// resumes an interrupted download once the part on disk matches the server's copy, retries
// after network failures, checks the finished file against the offer's MD5 digest, gives it
// its final name and reports it. Lives on its own thread, so that its slots run there.
// Owns its record until it hands it on with completed().
class UpdateDownloadThread : public QThread
{
    Q_OBJECT

public:
    explicit UpdateDownloadThread(UpdateInfo* update);
    ~UpdateDownloadThread() override;

    // Whether the record is the given version with the given digest.
    bool matchesVersion(int major, int minor, const QString& hash) const;

    static const int s_recheckInterval = 90000;
    static const int s_accessTimeout = 60000;
    // Failed digest checks after which the download waits for the next offer.
    static const int s_maxIntegrityFailures = 3;
    // The most bytes of an answer held in memory at once.
    static const int s_chunkSize = 64 * 1024;

signals:
    void completed(Velbin::Update::UpdateInfo* update);

public slots:
    void accessTimeout();
    void resumeDownload();
    void savePartial();
    void finished();
    void verifyResume();
    void finalizeDownload();
    void stopThread();
    void downloadFile(bool append);
    void downloadFile();

protected:
    void run() override;

private:
    bool setUpSaveFile();
    void setUpNetwork();
    void startDownload();
    void makeConnection();
    void scheduleRestart();
    void renameTmpFile();
    void wrapUp(bool success);
    // Forgets the pending answer without letting it report.
    void dropReply();
    // Writes a chunk of the answer; false, with the download ended, when the write fails.
    bool writeChunk(const QByteArray& data);
    // The size the answer may reach: the size it announces, else the ceiling; -1 when the
    // announced size is above the ceiling.
    qint64 sizeLimit() const;
    // Ends the verification of a resume when the server sends more than was asked for.
    void checkVerifying();
    // Ends a download that must not be tried again for this offer: its file is removed and
    // the offer remembered as failed.
    void failDownload(const QString& reason);

    QTimer* m_timer = nullptr;
    QNetworkAccessManager* m_network = nullptr;
    QNetworkRequest m_request;
    QNetworkReply* m_reply = nullptr;
    UpdateInfo* m_update;
    QFileInfo m_saveInfo;
    QFile* m_saveFile = nullptr;
    bool m_restartAllowed = true;
    bool m_verifying = false;

    QString m_folder;
    bool m_appending = false;
    qint64 m_verifyLength = 0;
    int m_integrityFailures = 0;
    bool m_handedOver = false;
};

} // namespace Update
} // namespace Velbin

#endif
