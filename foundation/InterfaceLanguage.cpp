#include "foundation/InterfaceLanguage.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
const QChar ELLIPSIS(0x2026);

struct Current
{
    QMutex mutex;
    QString code = InterfaceLanguage::defaultCode();
};

Current& currentLanguage()
{
    static Current language;
    return language;
}
} // namespace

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

void InterfaceLanguage::setCurrent(const QString& code)
{
    Current& language = currentLanguage();
    QMutexLocker lock(&language.mutex);
    language.code = code;
}

QString InterfaceLanguage::current()
{
    Current& language = currentLanguage();
    QMutexLocker lock(&language.mutex);
    return language.code;
}

QLocale InterfaceLanguage::locale()
{
    return QLocale(current());
}

QString InterfaceLanguage::shownText(const QString& text)
{
    if (text.size() <= SHOWN_LENGTH)
        return text;
    // A character outside the first plane is not cut in two.
    const int kept = text.at(SHOWN_LENGTH - 1).isHighSurrogate() ? SHOWN_LENGTH - 1 : SHOWN_LENGTH;
    return text.left(kept) + ELLIPSIS;
}

QString InterfaceLanguage::editedText(const QString& text, const QString& field)
{
    if (text.size() <= SHOWN_LENGTH)
        return field;
    const QString shown = shownText(text);
    if (field == shown)
        return text;
    // The field's text is compared with what it was given: the author's edit lies between
    // their common start and their common end, and the ellipsis, last of what was given, is
    // kept when it lies outside the edit.
    const int ellipsis = shown.size() - 1;
    const int common = qMin(shown.size(), field.size());
    int start = 0;
    while (start < common && field.at(start) == shown.at(start))
        ++start;
    if (start == shown.size())
        return text + field.mid(shown.size());
    if (start < field.size() && field.endsWith(ELLIPSIS))
        return field.left(field.size() - 1) + text.mid(ellipsis);
    return field;
}
