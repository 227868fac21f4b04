/*
 * Holds the language rules and the one current language code, which lives in a function-local
 * static guarded by a mutex so any thread can set or read it. choose() falls from the stored code
 * to the system name's first two letters to English. shownText() cuts long texts before layout.
 */
#include "foundation/InterfaceLanguage.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
const QChar ELLIPSIS(0x2026);

struct Current
{
    QMutex mutex;
    // Until setCurrent() is first called, current() gives English.
    QString code = InterfaceLanguage::defaultCode();
};

Current& currentLanguage()
{
    // A function-local static is built on first use, and C++ makes that first construction
    // thread-safe.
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
    // "de_AT" gives "de", which is kept. "C" or an empty name gives a code not in the list, so the
    // result is English.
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
