#ifndef STORIOLA_TOOLS_USERGUIDE_PDFUNICODEMAPS_H
#define STORIOLA_TOOLS_USERGUIDE_PDFUNICODEMAPS_H

#include <QHash>
#include <QList>
#include <QString>

class QRawFont;

// Mends the maps from glyphs to characters ("ToUnicode") that QPdfWriter writes for the fonts
// it embeds, by which a reader copies, searches and reads aloud the text of the PDF.
//
// The writer names each glyph by the lowest character that the font draws with it, and fonts
// draw several characters with one glyph: a Chinese and Japanese font a radical (U+2F0A "⼊")
// and the ideograph it stands for (U+5165 "入"), or a hyphenation point (U+2027 "‧") and the
// katakana middle dot (U+30FB "・"). The text of the guide would read in characters that look
// the same and are others: a search for "入门" would not find it. A glyph that the text draws
// for one of its characters is named by that character instead, unless the text has the lower
// one too (then the glyph cannot tell which is meant). The characters keep the length of
// their hexadecimal codes, so the file is mended in place and no offset changes.
class PdfUnicodeMaps
{
public:
    // The names to mend for the text set in the fonts (its regular and bold faces).
    PdfUnicodeMaps(const QList<QRawFont>& fonts, const QString& text);

    // Mends the maps of the file; false, with the reason, when it cannot be read or written.
    bool mend(const QString& path, QString* error) const;

private:
    void addFont(const QRawFont& font, const QString& text);

    // The text's character, by the lower character that the writer names its glyph by.
    QHash<ushort, ushort> m_written;
};

#endif
