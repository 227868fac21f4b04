#include "foundation/InterfaceLanguage.h"

QString InterfaceLanguage::settingsKey()
{
    return QStringLiteral("ui/locale");
}

QString InterfaceLanguage::defaultCode()
{
    return QStringLiteral("en");
}

QStringList InterfaceLanguage::codes()
{
    return { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"),
        QStringLiteral("it"), QStringLiteral("zh"), QStringLiteral("ja"), QStringLiteral("pt"),
        QStringLiteral("ru"), QStringLiteral("nl") };
}

QString InterfaceLanguage::choose(const QString& stored, const QString& systemName)
{
    const QStringList supported = codes();
    if (supported.contains(stored))
        return stored;
    const QString system = systemName.left(2);
    return supported.contains(system) ? system : defaultCode();
}

QString InterfaceLanguage::translationName(const QString& code)
{
    return QStringLiteral("qtrv_") + code;
}
