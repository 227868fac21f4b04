#include "common/TranslationScope.h"

#include <QCoreApplication>

TranslationScope::TranslationScope(const QString& code)
{
    m_loaded = m_translator.load(
                   QStringLiteral("qtrv_") + code, QStringLiteral(STORIOLA_BIN_DIR "/locale"))
        && QCoreApplication::installTranslator(&m_translator);
}

TranslationScope::~TranslationScope()
{
    if (m_loaded)
        QCoreApplication::removeTranslator(&m_translator);
}
