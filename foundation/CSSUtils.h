#ifndef STORIOLA_FOUNDATION_CSSUTILS_H
#define STORIOLA_FOUNDATION_CSSUTILS_H

#include <QList>
#include <QString>
#include <QStringList>

// Edits of stylesheet text by plain text search: the "@font-face" blocks of a stylesheet
// file, a font name throughout a file, and one rule of a stylesheet held in memory.
// A file that cannot be read is never rewritten, and a rewritten file replaces the old one
// only once it has been written whole.
class CSSUtils
{
public:
    // One url() of a stylesheet text or of a computed style value: where it stands, from "url("
    // up to and including its ")", and the address it names, its quotes and CSS escapes
    // resolved. The address is the URL as written: its percent-encoding is left to whoever
    // turns it into a file (decoded once).
    struct Url
    {
        int start = 0;
        int length = 0;
        QString address;
    };

    // The url()s of the text in their order, as CSS reads them: quoted with either quote or
    // unquoted, with escapes ("\'", "\)", "\27 "); those inside comments and strings are no
    // url()s, and a url() that CSS reads as broken (a blank or a quote inside an unquoted
    // address, a string left open) names nothing.
    static QList<Url> urls(const QString& css);
    // "url(address)", every character that would end it or start an escape escaped, so that
    // urls() and the web engine read back the same address.
    static QString urlText(const QString& address);

    // The font-family values of the "@font-face" blocks that contain the text (every block
    // for an empty text), double quotes removed, surrounding white space kept.
    static QStringList getFontFaces(const QString& cssFilePath, const QString& text);
    // Rewrites the file without the "@font-face" blocks that contain the name.
    static void deleteFontFaces(const QString& cssFilePath, const QString& fontName);
    // Rewrites the file with every occurrence of the name replaced by the default font.
    static void repaceWithDefaultFont(
        const QString& cssFilePath, const QString& fontName, const QString& defaultFontName);
    // Replaces every rule that the selector (a regular expression) starts by
    // "selector { declarations }", or appends that rule when there is none.
    static void setSelectedRule(QString* css, const QString& selector, const QString& declarations);
    // The text with the url()s that name a file inside the book folder written relative to
    // toFolder, percent-encoded: file URLs, absolute paths, and paths relative to fromFolder
    // (left as they are when both folders are the same). Every other url() is kept as it is
    // and, unless it is a data URL, listed in outside: a file outside the book, a web or
    // resource address.
    static QString rebaseUrls(const QString& css, const QString& fromFolder,
        const QString& toFolder, const QString& bookFolder, QStringList* outside = nullptr);

    static const QString FONT_FACE;
    static const QString FONT_FAMILY;
};

#endif
