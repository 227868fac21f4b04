#ifndef STORIOLA_SERVICES_UPDATEMANAGER_H
#define STORIOLA_SERVICES_UPDATEMANAGER_H

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace Velbin {
namespace Update {

class UpdateCheckThread;
class UpdateDownloadThread;
class UpdateInfo;

// Keeps the program up to date: restores an earlier download at start, runs the update
// check, starts and replaces the background download, and offers a downloaded, verified and
// newer installer, at start or at quit. On the author's Yes it opens the installer and asks
// for the window to close (installRequested). Without a configured feed address it neither
// checks nor downloads. Owns its threads and the ready update; stops and joins the threads
// (closeThreads: the check, then the download) when the program's event loop ends
// (aboutToQuit) and when it goes.
class UpdateManager : public QObject
{
    Q_OBJECT

public:
    UpdateManager();
    ~UpdateManager() override;

    // The parent of the update prompt.
    void setDialogParent(QWidget* parent);

    static const char* const UPDATE_TITLE_TEXT;
    static const char* const UPDATE_DESC_TEXT;

    // The ready update, for the tests and the window.
    UpdateInfo* readyUpdate() const { return m_readyUpdate; }
    UpdateCheckThread* checkThread() const { return m_checkThread; }
    UpdateDownloadThread* downloadThread() const { return m_downloadThread; }

    static bool isOSVersionEligibleForUpgrade(int minimum);

signals:
    void installRequested();
    void stopCheck();
    void stopDownload();

public slots:
    void init();
    // Stops the threads and offers a ready update; true when the prompt was shown.
    bool programClosed();
    void downloadUpdate(Velbin::Update::UpdateInfo* update);
    void processUpdate(Velbin::Update::UpdateInfo* info);
    void closeThreads();

private:
    void launchCheck();
    void launchDownload(UpdateInfo* update);
    bool showUpdatePrompt(bool checkWhenDeclined);
    void runUpdate();
    static bool servicesConfigured();

    UpdateCheckThread* m_checkThread = nullptr;
    UpdateDownloadThread* m_downloadThread = nullptr;
    UpdateInfo* m_readyUpdate = nullptr;
    bool m_prompted = false;

    QPointer<QWidget> m_dialogParent;
};

} // namespace Update
} // namespace Velbin

#endif
