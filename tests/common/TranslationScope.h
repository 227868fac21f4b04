#pragma once

#include <QString>
#include <QTranslator>

// The program's translation into one interface language (the compiled "qtrv_<code>.qm" in
// the locale folder beside the program), installed for as long as the object lives: tr()
// then gives what an author of that language reads, plural forms included, and numbers and
// sizes are written as that language writes them (InterfaceLanguage::current). The test
// executable must depend on the translations (storiola_translations) for the file to exist.
class TranslationScope
{
public:
    explicit TranslationScope(const QString& code);
    ~TranslationScope();
    TranslationScope(const TranslationScope&) = delete;
    TranslationScope& operator=(const TranslationScope&) = delete;

    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    QString m_previous;
    bool m_loaded = false;
};
