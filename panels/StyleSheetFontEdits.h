#ifndef STORIOLA_PANELS_STYLESHEETFONTEDITS_H
#define STORIOLA_PANELS_STYLESHEETFONTEDITS_H

#include <QString>
#include <QStringList>

// Edits of a stylesheet's text that treat a font family name as a whole: "Sans" never
// matches inside "DejaVu Sans".
class StyleSheetFontEdits
{
public:
    struct FontFace
    {
        int start = 0; // offset of "@font-face"
        int end = 0; // offset just after its closing brace
        QString family; // unquoted, trimmed
        QString text;
    };

    // Every "@font-face" rule of the text, in order.
    static QList<FontFace> fontFaces(const QString& css);
    // The families of the "@font-face" rules, in order, each once.
    static QStringList fontFaceFamilies(const QString& css);
    // The text without the "@font-face" rules of the family.
    static QString removeFontFaces(const QString& css, const QString& family);
    // The text with every use of the family in "font-family" and "font" declarations, and
    // every quoted occurrence of the whole name, replaced by the other family.
    static QString renameFamily(
        const QString& css, const QString& family, const QString& replacement);
    // The name without surrounding blanks and quotes.
    static QString unquoted(const QString& name);
};

#endif
