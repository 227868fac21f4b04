#ifndef STORIOLA_MODEL_BOOKUTILS_H
#define STORIOLA_MODEL_BOOKUTILS_H

#include <QString>
#include <QStringList>

// Operations over books and pages shared by the page manager, the validator, the previews
// and the web views; they keep no state.
class BookUtils
{
public:
    // The copied HTML fragment with the listed properties removed from the inline style of
    // every element; the whole fragment is kept.
    static QString getHtmlWithoutExcludedStyleAttributes(
        const QString& html, const QStringList& properties);
};

#endif
