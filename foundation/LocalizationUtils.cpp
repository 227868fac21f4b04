/*
 * Keeps the interface language code in QSettings under KEY_UI_LOCALE. When that code is missing or
 * not supported, getCurrentLocale picks one from the system locale and stores it, so later calls
 * read it straight back.
 */
#include "foundation/LocalizationUtils.h"

#include "foundation/InterfaceLanguage.h"
#include "foundation/Logger.h"

#include <QLocale>
#include <QSettings>

WQ_DECLARE_LOGGER("LocalizationUtils")

const QString LocalizationUtils::KEY_UI_LOCALE = InterfaceLanguage::settingsKey();
const QStringList LocalizationUtils::supportedLocales = InterfaceLanguage::codes();
const QString LocalizationUtils::DEFAULT_LOCALE = InterfaceLanguage::defaultCode();

QString LocalizationUtils::getCurrentLocale()
{
    QString locale = QSettings().value(KEY_UI_LOCALE, QString()).toString();
    // An empty or unsupported stored code is replaced, not just ignored for this call, so the
    // choice is made only once.
    if (locale.isEmpty() || !supportedLocales.contains(locale)) {
        locale = getInstallerChoosenLanguage();
        setCurrentLocale(locale);
    }
    return locale;
}

void LocalizationUtils::setCurrentLocale(const QString& locale)
{
    QSettings settings;
    settings.setValue(KEY_UI_LOCALE, locale);
    // Writes the setting to storage now rather than at some later point.
    settings.sync();
}

QString LocalizationUtils::getInstallerChoosenLanguage()
{
    const QString code = InterfaceLanguage::choose(QString(), QLocale::system().name());
    // Logs info when the choice matches the system locale's two-letter language, e.g. "de" for
    // "de_DE"; any other result is logged as a fallback.
    if (code == QLocale::system().name().left(2))
        logger().info(QStringLiteral("Using %1").arg(code));
    else
        logger().warn(QStringLiteral("Falling back to default locale"));
    return code;
}
