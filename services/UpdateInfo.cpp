/*
 * Holds one offered update: its version, installer address, digest and per-locale release notes,
 * plus download progress (save location, saved bytes, completion and the forget flag). parseXML()
 * fills it from the feed text, choosing the most specific update element that matches the running
 * version. saveUpdateInfo() and restoreUpdateInfo() mirror the fields to QSettings under fixed
 * keys. m_mutex serialises the progress accessors and the settings round-trip.
 */
#include "services/UpdateInfo.h"

#include "foundation/Logger.h"

#include <QDomDocument>
#include <QDomElement>
#include <QMutexLocker>
#include <QSettings>
#include <QXmlQuery>
#include <QXmlResultItems>

WQ_DECLARE_LOGGER("UpdateInfo")

namespace Velbin {
namespace Update {

const QString UpdateInfo::s_majorVersionKey = QStringLiteral("update/majorversion");
const QString UpdateInfo::s_minorVersionKey = QStringLiteral("update/minorversion");
const QString UpdateInfo::s_urlKey = QStringLiteral("update/url");
const QString UpdateInfo::s_hashKey = QStringLiteral("update/hash");
const QString UpdateInfo::s_releaseNotesGroup = QStringLiteral("releasenotes");
const QString UpdateInfo::s_saveLocationKey = QStringLiteral("update/savelocation");
const QString UpdateInfo::s_savedBytesKey = QStringLiteral("update/savedbytes");
const QString UpdateInfo::s_forgetKey = QStringLiteral("update/forget");
const QString UpdateInfo::s_completedKey = QStringLiteral("update/completed");
// Tried in order, most specific first: the exact running major and minor, then the running major
// with any minor, then any version. The first query with a match is used.
const QStringList UpdateInfo::s_updateQuery = {
    QStringLiteral("//update[@major='%1' and @minor='%2']").arg(CURRENT_MAJOR).arg(CURRENT_MINOR),
    QStringLiteral("//update[@major='%1' and @minor='any']").arg(CURRENT_MAJOR),
    QStringLiteral("//update[@major='any' and @minor='any']")
};
// Appended to the chosen query to select the platform elements inside it.
const QString UpdateInfo::s_osElement = QStringLiteral("/macintosh");

// Defaults to the running version, so a record whose parse stops early is not newer by
// isNewerThanRunning().
UpdateInfo::UpdateInfo()
    : m_major(CURRENT_MAJOR)
    , m_minor(CURRENT_MINOR)
    , m_minOSVersionRequired(0)
    , m_savedBytes(0)
    , m_forget(false)
    , m_completed(false)
{
    logger().debug(QStringLiteral("UpdateInfo: Constructor-none"));
}

UpdateInfo::UpdateInfo(const QString& xml)
    : UpdateInfo()
{
    logger().debug(QStringLiteral("UpdateInfo: Constructor-xml"));
    parseXML(xml);
}

void UpdateInfo::restoreUpdateInfo()
{
    logger().debug(QStringLiteral("UpdateInfo: restoreUpdateInfo"));
    QMutexLocker lock(&m_mutex);
    QSettings settings;
    // Missing keys fall back to the running version and empty strings. The minimum OS version is
    // not stored, so it is reset to 0.
    m_major = settings.value(s_majorVersionKey, CURRENT_MAJOR).toInt();
    m_minor = settings.value(s_minorVersionKey, CURRENT_MINOR).toInt();
    m_minOSVersionRequired = 0;
    m_url = settings.value(s_urlKey).toString();
    m_hash = settings.value(s_hashKey).toString();
    m_saveLocation = settings.value(s_saveLocationKey).toString();
    m_savedBytes = settings.value(s_savedBytesKey, 0).toULongLong();
    m_forget = settings.value(s_forgetKey, false).toBool();
    m_completed = settings.value(s_completedKey, false).toBool();
    m_notes.clear();
    settings.beginGroup(s_releaseNotesGroup);
    // Each key in the group is a locale, holding that locale's notes.
    for (const QString& locale : settings.childKeys())
        m_notes.insert(locale, settings.value(locale).toString());
    settings.endGroup();
}

void UpdateInfo::saveUpdateInfo()
{
    logger().debug(QStringLiteral("UpdateInfo: saveUpdateInfo"));
    QMutexLocker lock(&m_mutex);
    QSettings settings;
    settings.setValue(s_majorVersionKey, m_major);
    settings.setValue(s_minorVersionKey, m_minor);
    settings.setValue(s_urlKey, m_url);
    settings.setValue(s_hashKey, m_hash);
    settings.setValue(s_saveLocationKey, m_saveLocation);
    settings.setValue(s_savedBytesKey, m_savedBytes);
    settings.setValue(s_forgetKey, m_forget);
    settings.setValue(s_completedKey, m_completed);
    settings.beginGroup(s_releaseNotesGroup);
    for (auto it = m_notes.constBegin(); it != m_notes.constEnd(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
}

void UpdateInfo::parseXML(const QString& xml)
{
    logger().debug(QStringLiteral("UpdateInfo: parseXML"));
    // The text is first parsed as a DOM, so a malformed feed is logged with the parser's reason;
    // QXmlQuery then does the selection.
    QDomDocument wellFormed;
    QString problem;
    if (!wellFormed.setContent(xml, &problem)) {
        logger().error(QStringLiteral("The update feed is not well-formed XML: ") + problem);
        return;
    }
    QXmlQuery query;
    if (!query.setFocus(xml))
        return;
    QString chosen;
    for (const QString& candidate : s_updateQuery) {
        query.setQuery(candidate);
        if (!query.isValid())
            continue;
        QXmlResultItems items;
        query.evaluateTo(&items);
        // A null first item means the query matched nothing.
        if (!items.next().isNull()) {
            chosen = candidate;
            break;
        }
    }
    if (chosen.isEmpty())
        return;
    query.setQuery(chosen + s_osElement);
    QString serialized;
    if (!query.isValid() || !query.evaluateTo(&serialized))
        return;
    // The chosen update elements may hold more than one platform element: the first counts.
    QDomDocument platforms;
    // Several matching update elements can each contribute a platform element, so the result is
    // wrapped in one root before parsing.
    if (!platforms.setContent(
            QStringLiteral("<platforms>") + serialized + QStringLiteral("</platforms>")))
        return;
    const QDomElement platform = platforms.documentElement().firstChildElement();
    if (platform.isNull())
        return;
    // All three attributes are required; without them the record keeps its defaults.
    if (!platform.hasAttribute(QStringLiteral("major"))
        || !platform.hasAttribute(QStringLiteral("minor"))
        || !platform.hasAttribute(QStringLiteral("minOSVersionRequired")))
        return;
    m_major = platform.attribute(QStringLiteral("major")).toInt();
    m_minor = platform.attribute(QStringLiteral("minor")).toInt();
    m_minOSVersionRequired = platform.attribute(QStringLiteral("minOSVersionRequired")).toInt();
    for (QDomNode node = platform.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QString name = node.nodeName().toLower();
        // Only the first child's value is read, for example the address text in a url element.
        const QString text = node.firstChild().nodeValue();
        if (name == QLatin1String("url")) {
            m_url = text;
        } else if (name == QLatin1String("hash")) {
            m_hash = text;
        } else if (name == QLatin1String("notes")) {
            const QDomElement notes = node.toElement();
            if (!notes.hasAttribute(QStringLiteral("locale")))
                logger().error(
                    QStringLiteral("Ignoring the release notes since no locale is specified"));
            else if (notes.attribute(QStringLiteral("locale")).isEmpty())
                logger().error(
                    QStringLiteral("Ignoring the release notes since no locale is empty"));
            else
                m_notes.insert(notes.attribute(QStringLiteral("locale")), text.trimmed());
        }
    }
}

QString UpdateInfo::saveLocation() const
{
    QMutexLocker lock(&m_mutex);
    return m_saveLocation;
}

quint64 UpdateInfo::savedBytes() const
{
    QMutexLocker lock(&m_mutex);
    return m_savedBytes;
}

bool UpdateInfo::completed() const
{
    QMutexLocker lock(&m_mutex);
    return m_completed;
}

void UpdateInfo::setVersion(int major, int minor)
{
    m_major = major;
    m_minor = minor;
}

void UpdateInfo::setSaveLocation(const QString& path)
{
    QMutexLocker lock(&m_mutex);
    m_saveLocation = path;
}

void UpdateInfo::setSavedBytes(quint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    m_savedBytes = bytes;
}

void UpdateInfo::setCompleted(bool completed)
{
    QMutexLocker lock(&m_mutex);
    m_completed = completed;
}

// Running 3.2: a record for 3.3 or 4.0 is newer; 3.2 or 2.9 is not.
bool UpdateInfo::isNewerThanRunning() const
{
    return m_major > CURRENT_MAJOR || (m_major == CURRENT_MAJOR && m_minor > CURRENT_MINOR);
}

} // namespace Update
} // namespace Velbin
