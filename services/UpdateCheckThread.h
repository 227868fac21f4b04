#ifndef STORIOLA_SERVICES_UPDATECHECKTHREAD_H
#define STORIOLA_SERVICES_UPDATECHECKTHREAD_H

#include <QNetworkRequest>
#include <QThread>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace Velbin {
namespace Update {

class UpdateInfo;

// Fetches the update feed when started and every s_checkInterval after, and hands each
// answer, read into a record, to the update manager. Lives on its own thread, so that its
// slots run there. Does nothing without a configured feed address.
class UpdateCheckThread : public QThread
{
    Q_OBJECT

public:
    // Without a parent: the object moves to its own thread.
    UpdateCheckThread();
    ~UpdateCheckThread() override;

    // The feed's address (NetworkServices); empty when none is configured.
    static QString s_updateURL();
    static const int s_checkInterval = 3600000;
    static const int s_accessTimeout = 30000;
    // A feed is a few kilobytes: an answer longer than this is no feed and is not read on.
    static const qint64 s_feedCeiling = 4 * 1024 * 1024;

signals:
    // The record passes to the receiver.
    void updateFound(Velbin::Update::UpdateInfo* update);

public slots:
    void stopThread();
    void checkUpdate();
    void processReply();
    void accessTimeout();

protected:
    void run() override;

private:
    void setUpNetwork();
    // Takes what has arrived of the answer, up to the ceiling; false once it is passed or
    // when the answer came compressed (then it is not read at all).
    bool readAnswer();

    QTimer* m_checkTimer = nullptr;
    QTimer* m_accessTimer = nullptr;
    QNetworkAccessManager* m_network = nullptr;
    QNetworkRequest m_request;
    QNetworkReply* m_reply = nullptr;
    QByteArray m_answer;
    // The answer is refused: past the ceiling, or compressed.
    bool m_refused = false;
};

} // namespace Update
} // namespace Velbin

#endif
