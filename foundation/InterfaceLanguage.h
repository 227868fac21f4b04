#ifndef STORIOLA_FOUNDATION_INTERFACELANGUAGE_H
#define STORIOLA_FOUNDATION_INTERFACELANGUAGE_H

#include <QLocale>
#include <QString>
#include <QStringList>

// The interface languages and the rule that picks one. Needs only QtCore, so that the
// previewer, which shows its texts in the program's language, follows the same rule.
class InterfaceLanguage
{
public:
    // The settings key under which the program keeps the author's choice.
    static QString settingsKey();
    // English, the language of the texts in the code.
    static QString defaultCode();

    // The codes of the languages the interface is translated into.
    static QStringList codes();
    // The stored choice when it is one of them, else the system's language (its name as
    // QLocale gives it, "de_AT") when it is, else English.
    static QString choose(const QString& stored, const QString& systemName);
    // The base name of the language's translation file: "qtrv_" and the code.
    static QString translationName(const QString& code);

    // The language the interface is shown in now: set where its translation is installed
    // (the program's window, the previewer), English until then. Any thread may ask.
    static void setCurrent(const QString& code);
    static QString current();
    // How that language writes numbers and sizes ("1,5 Go" in French), whatever the system's
    // own format: the numbers of a text go with its words.
    static QLocale locale();

    // The most of a book's text (its title, its author) that a line of the interface shows:
    // more than any line holds, and little enough to lay out at once.
    static constexpr int SHOWN_LENGTH = 1000;
    // The part of such a text that a line of the interface shows: the text itself, or, past
    // SHOWN_LENGTH characters, its start and an ellipsis, cut before anything lays it out (a
    // package may hold a title of millions of characters, which the toolkit would shape whole
    // at every paint, and elide only after that).
    static QString shownText(const QString& text);
};

#endif
