#ifndef STORIOLA_FOUNDATION_LOCALIZATIONUTILS_H
#define STORIOLA_FOUNDATION_LOCALIZATIONUTILS_H

#include <QString>
#include <QStringList>

// The interface language, kept under "ui/locale" and chosen from the system on first use.
class LocalizationUtils
{
public:
    LocalizationUtils() { }

    static QString getCurrentLocale();
    static void setCurrentLocale(const QString& locale);
    static QString getInstallerChoosenLanguage();

    static const QString KEY_UI_LOCALE;
    static const QStringList supportedLocales;
    static const QString DEFAULT_LOCALE;
};

#endif
