#include "foundation/WQSettings.h"

#include "foundation/Constants.h"
#include "foundation/Logger.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QMutexLocker>
#include <QStandardPaths>

WQ_DECLARE_LOGGER("WQSettings")

namespace Velbin {
namespace Settings {

const char* const WQSettings::s_hashSalt = "qzmvrtekplownajxbhucdyfsgio";

namespace {
const QString KEY_DEVICE_MODE = QStringLiteral("device-mode");
const int CORVEX_SHORT_SIDE = 600;
const int VELMORA_SHORT_SIDE = 758;
const int LONG_SIDE = 1024;

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
} // namespace

WQSettings* WQSettings::getInstance()
{
    // Made on the first call, whichever thread makes it (the update threads read switches);
    // it goes when the process ends, its store written at every change.
    static WQSettings instance;
    return &instance;
}

void WQSettings::setIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Marvok"));
    QCoreApplication::setApplicationName(QStringLiteral("QTRV"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

WQSettings::WQSettings()
{
    m_attributeKeys.insert(WEB_INSPECTOR, QStringLiteral("settings/webinspector"));
    m_attributeKeys.insert(IGNORE_SSL, QStringLiteral("settings/ignore-ssl"));
    m_attributeKeys.insert(LOG_LEVEL, QStringLiteral("settings/loglevel"));
    m_attributeKeys.insert(RECENT_BOOKS, QStringLiteral("ui/recent"));
    m_attributeKeys.insert(LAST_OPEN, QStringLiteral("book/lastopen"));
    m_attributeKeys.insert(RESOURCES_DIR, QStringLiteral("book/resourcesdir"));
    m_attributeKeys.insert(LIBRARY_PATH, QStringLiteral("book/librarypath"));
    m_attributeKeys.insert(REPORT_METRICS, QStringLiteral("metrics/reportmetrics"));

    // MD5 of the switch's text followed by the salt; the texts are known to the developers.
    m_attributeDigests.insert(WEB_INSPECTOR, QStringLiteral("035fbc7af8c68feb263ba7256c5bf55e"));
    m_attributeDigests.insert(IGNORE_SSL, QStringLiteral("33ed1e8fad4224f7c864231ecc10afd0"));
    m_attributeDigests.insert(LOG_LEVEL, QStringLiteral("99a5e68bc9a0a7e89ae03f8e782c1cf0"));
}

QVariant WQSettings::read(const QString& key, const QVariant& defaultValue)
{
    QMutexLocker lock(&m_accessMutex);
    return m_settings.value(key, defaultValue);
}

void WQSettings::write(const QString& key, const QVariant& value)
{
    QMutexLocker lock(&m_accessMutex);
    m_settings.setValue(key, value);
    m_settings.sync();
}

QString WQSettings::getDeviceMode()
{
    const QString mode = read(KEY_DEVICE_MODE, CORVEX_DEVICE).toString();
    if (WQ_DEVICE_MODES.contains(mode))
        return mode;
    logger().warn(QStringLiteral("Settings: Invalid Device Mode. Fallback to Velbin Corvex"));
    return WQ_DEVICE_MODES.first();
}

QString WQSettings::getPreferredDeviceMode(Velbin::BookType type)
{
    const QString mode = getDeviceMode();
    const QStringList& allowed = type == MANGA_BOOK ? FFV2_DEVICE_MODES : FFV1_DEVICE_MODES;
    return allowed.contains(mode) ? mode : allowed.first();
}

void WQSettings::setDeviceMode(const QString& mode)
{
    if (mode.isEmpty())
        return;
    write(KEY_DEVICE_MODE, mode);
}

void WQSettings::getDeviceDimension(
    Velbin::BookType type, Velbin::BookOrientation orientation, int* width, int* height)
{
    const int shortSide
        = getPreferredDeviceMode(type) == VELMORA_DEVICE ? VELMORA_SHORT_SIDE : CORVEX_SHORT_SIDE;
    const bool portrait = orientation == ORIENTATION_PORTRAIT;
    if (width)
        *width = portrait ? shortSide : LONG_SIDE;
    if (height)
        *height = portrait ? LONG_SIDE : shortSide;
}

void WQSettings::setMetricsReporting(bool report)
{
    write(m_attributeKeys.value(REPORT_METRICS), report);
}

bool WQSettings::getMetricsReporting()
{
    return read(m_attributeKeys.value(REPORT_METRICS), true).toBool();
}

QStringList WQSettings::getRecentOpenBooks()
{
    return read(m_attributeKeys.value(RECENT_BOOKS), QStringList()).toStringList();
}

void WQSettings::addToRecentOpenBooks(const QString& path)
{
    QStringList books = getRecentOpenBooks();
    books.prepend(path);
    if (books.size() > MAX_RECENT_BOOKS)
        books.removeLast();
    books.removeDuplicates();
    write(m_attributeKeys.value(RECENT_BOOKS), books);
}

void WQSettings::setDefaultPath(Attributes attribute, const QString& path)
{
    if (path.isEmpty())
        return;
    if (attribute != LAST_OPEN && attribute != RESOURCES_DIR && attribute != LIBRARY_PATH)
        return;
    write(m_attributeKeys.value(attribute), path);
}

QString WQSettings::getDefaultPath(Attributes attribute)
{
    switch (attribute) {
    case LAST_OPEN:
    case RESOURCES_DIR:
        return read(m_attributeKeys.value(attribute), documentsFolder()).toString();
    case LIBRARY_PATH:
        return read(m_attributeKeys.value(attribute), QDir::homePath()).toString();
    default:
        return documentsFolder();
    }
}

bool WQSettings::isAttributeSet(Attributes attribute)
{
    const QString key = m_attributeKeys.value(attribute);
    if (key.isEmpty()) {
        logger().error(QStringLiteral("Failed to find string mapping for the attribtue"));
        return false;
    }
    const QString digest = m_attributeDigests.value(attribute);
    if (digest.isEmpty()) {
        logger().error(QStringLiteral("Failed to find expected value for the attribtue"));
        return false;
    }
    const QString text = read(key, QString()).toString() + QLatin1String(s_hashSalt);
    const QByteArray actual
        = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
    return QString::fromLatin1(actual) == digest;
}

} // namespace Settings
} // namespace Velbin
