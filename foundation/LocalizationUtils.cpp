#include "foundation/LocalizationUtils.h"

#include "foundation/Logger.h"

#include <QLocale>
#include <QSettings>

WQ_DECLARE_LOGGER("LocalizationUtils")

const QString LocalizationUtils::KEY_UI_LOCALE = QStringLiteral("ui/locale");
const QStringList LocalizationUtils::supportedLocales
    = { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
          QStringLiteral("it"), QStringLiteral("zh"), QStringLiteral("ja"), QStringLiteral("pt"),
          QStringLiteral("ru"), QStringLiteral("nl") };
const QString LocalizationUtils::DEFAULT_LOCALE = QStringLiteral("en");

QString LocalizationUtils::getCurrentLocale()
{
    QString locale = QSettings().value(KEY_UI_LOCALE, QString()).toString();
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
    settings.sync();
}

QString LocalizationUtils::getInstallerChoosenLanguage()
{
    const QString code = QLocale::system().name().left(2);
    if (supportedLocales.contains(code)) {
        logger().info(QStringLiteral("Using %1").arg(code));
        return code;
    }
    logger().warn(QStringLiteral("Falling back to default locale"));
    return DEFAULT_LOCALE;
}
