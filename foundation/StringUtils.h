#ifndef STORIOLA_FOUNDATION_STRINGUTILS_H
#define STORIOLA_FOUNDATION_STRINGUTILS_H

#include <QMap>
#include <QString>

// Text helpers: filling template placeholders and shortening long texts such as paths.
class StringUtils
{
public:
    // Replaces every occurrence of each key by its value, case-sensitive, keys taken in
    // ascending order; each replacement works on the result of the ones before it.
    static QString replaceContents(const QString& text, const QMap<QString, QString>& map);

    // Keeps a text of at most n characters (n + 3 with dotsOnTop) whole; a longer one keeps
    // as many characters of its start as of its end, with "..." between them. The result is
    // never longer than that limit: below 3 it holds only as many dots as fit.
    static QString shorten(const QString& text, int n, bool dotsOnTop);
};

#endif
