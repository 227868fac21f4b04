/*
 * Installs a compiled translation and switches the interface language for the object's lifetime.
 * Only when both loading and installing succeed does the destructor remove it and restore the
 * previous language.
 */
#include "common/TranslationScope.h"
#include "foundation/InterfaceLanguage.h"

#include <QCoreApplication>

TranslationScope::TranslationScope(const QString& code)
    : m_previous(InterfaceLanguage::current())
{
    // The && short-circuits: a failed load installs nothing.
    m_loaded = m_translator.load(
                   QStringLiteral("qtrv_") + code, QStringLiteral(STORIOLA_BIN_DIR "/locale"))
        && QCoreApplication::installTranslator(&m_translator);
    if (m_loaded)
        InterfaceLanguage::setCurrent(code);
}

TranslationScope::~TranslationScope()
{
    if (m_loaded) {
        QCoreApplication::removeTranslator(&m_translator);
        InterfaceLanguage::setCurrent(m_previous);
    }
}
