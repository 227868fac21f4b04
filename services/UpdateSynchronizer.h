#ifndef STORIOLA_SERVICES_UPDATESYNCHRONIZER_H
#define STORIOLA_SERVICES_UPDATESYNCHRONIZER_H

#include <QObject>
#include <QString>

namespace Velbin {
namespace Update {

// Lets one running instance of the program download at a time. The flag "update/progress"
// and its start time "update/started" live in the settings, which every instance of the user
// sees; a lock file in the user's private runtime folder serialises reading and changing
// them. The guard is the user's own: no other account can take it or hold it. A flag older
// than a day counts as left behind by an instance that ended without clearing it.
class UpdateSynchronizer : public QObject
{
    Q_OBJECT

public:
    // The process's guard, with the key of the settings (NetworkServices).
    static UpdateSynchronizer* getInstance();

    // key names the lock file.
    explicit UpdateSynchronizer(const QString& key);

    // Whether this instance may download now; if so, the flag is set for it.
    bool startProgress();
    void stopProgress();

    static const QString s_semaphoreKey;
    static const QString s_inProgressKey;
    static const QString s_progressStartedKey;
    static const int s_progressTimeout = 86400;

private:
    // The lock file's path; empty when the private folder cannot be had.
    QString lockPath() const;

    QString m_key;
};

} // namespace Update
} // namespace Velbin

#endif
