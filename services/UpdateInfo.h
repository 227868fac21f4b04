#ifndef STORIOLA_SERVICES_UPDATEINFO_H
#define STORIOLA_SERVICES_UPDATEINFO_H

#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Velbin {
namespace Update {

// One offered installer: its version, where it is and its digest, read from the update
// feed; and how far its download has got. The record is stored in the settings ("update/*"
// and the group "releasenotes") so that a download survives a restart. A new record names
// the running version.
class UpdateInfo : public QObject
{
    Q_OBJECT

public:
    // The running version.
    static const int CURRENT_MAJOR = 1;
    static const int CURRENT_MINOR = 3;

    UpdateInfo();
    // Filled from the text of an update feed.
    explicit UpdateInfo(const QString& xml);

    void restoreUpdateInfo();
    void saveUpdateInfo();
    void parseXML(const QString& xml);

    int major() const { return m_major; }
    int minor() const { return m_minor; }
    int minOSVersionRequired() const { return m_minOSVersionRequired; }
    QString url() const { return m_url; }
    QString hash() const { return m_hash; }
    QMap<QString, QString> notes() const { return m_notes; }
    QString saveLocation() const;
    quint64 savedBytes() const;
    bool forget() const { return m_forget; }
    bool completed() const;

    void setVersion(int major, int minor);
    void setUrl(const QString& url) { m_url = url; }
    void setHash(const QString& hash) { m_hash = hash; }
    void setNotes(const QString& locale, const QString& notes) { m_notes.insert(locale, notes); }
    void setSaveLocation(const QString& path);
    void setSavedBytes(quint64 bytes);
    void setCompleted(bool completed);

    // Whether the record's version comes after the running one.
    bool isNewerThanRunning() const;

    static const QString s_majorVersionKey;
    static const QString s_minorVersionKey;
    static const QString s_urlKey;
    static const QString s_hashKey;
    static const QString s_releaseNotesGroup;
    static const QString s_saveLocationKey;
    static const QString s_savedBytesKey;
    static const QString s_forgetKey;
    static const QString s_completedKey;
    static const QStringList s_updateQuery;
    static const QString s_osElement;

private:
    int m_major;
    int m_minor;
    int m_minOSVersionRequired;
    QString m_url;
    QString m_hash;
    QMap<QString, QString> m_notes;
    QString m_saveLocation;
    quint64 m_savedBytes;
    bool m_forget;
    bool m_completed;
    // Guards save and restore, and the download state the download thread changes.
    mutable QMutex m_mutex;
};

} // namespace Update
} // namespace Velbin

#endif
