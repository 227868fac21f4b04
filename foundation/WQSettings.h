#ifndef STORIOLA_FOUNDATION_WQSETTINGS_H
#define STORIOLA_FOUNDATION_WQSETTINGS_H

#include "foundation/BookEnums.h"

#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStringList>

namespace Velbin {
namespace Settings {

// The program's preferences over the one INI store, with typed accessors and defaults.
// Every accessor reads or writes the store at the moment of the call.
class WQSettings
{
public:
    enum Attributes {
        WEB_INSPECTOR = 0,
        IGNORE_SSL = 1,
        LOG_LEVEL = 2,
        RECENT_BOOKS = 3,
        LAST_OPEN = 4,
        RESOURCES_DIR = 5,
        LIBRARY_PATH = 6,
        REPORT_METRICS = 7
    };

    static WQSettings* getInstance();
    // Fixes the store's identity (organisation and application name, INI format); runs before
    // any settings object is made, in the program and in every test executable.
    static void setIdentity();

    QString getDeviceMode();
    QString getPreferredDeviceMode(Velbin::BookType type);
    void setDeviceMode(const QString& mode);
    void getDeviceDimension(
        Velbin::BookType type, Velbin::BookOrientation orientation, int* width, int* height);

    void setMetricsReporting(bool report);
    bool getMetricsReporting();

    QStringList getRecentOpenBooks();
    void addToRecentOpenBooks(const QString& path);

    void setDefaultPath(Attributes attribute, const QString& path);
    QString getDefaultPath(Attributes attribute);

    // Whether a hidden developer switch is on.
    bool isAttributeSet(Attributes attribute);

    static const int MAX_RECENT_BOOKS = 10;

private:
    WQSettings();
    WQSettings(const WQSettings&) = delete;
    WQSettings& operator=(const WQSettings&) = delete;

    QVariant read(const QString& key, const QVariant& defaultValue);
    void write(const QString& key, const QVariant& value);

    QSettings m_settings;
    QHash<int, QString> m_attributeKeys;
    QHash<int, QString> m_attributeDigests;
    // The update threads read switches while the GUI thread uses the same store object.
    QMutex m_accessMutex;

    static const char* const s_hashSalt;
};

} // namespace Settings
} // namespace Velbin

#endif
