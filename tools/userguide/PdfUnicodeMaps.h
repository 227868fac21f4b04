#ifndef STORIOLA_TOOLS_USERGUIDE_PDFUNICODEMAPS_H
#define STORIOLA_TOOLS_USERGUIDE_PDFUNICODEMAPS_H

#include <QHash>
#include <QString>

class QRawFont;

// Mends the maps from glyphs to characters ("ToUnicode") that QPdfWriter writes for the fonts
// it embeds, by which a reader copies, searches and reads aloud the text of the PDF.
//
// The writer names each glyph by the lowest character that the font draws with it. A Chinese
// and Japanese font draws a radical (U+2F0A "⼊") and the ideograph it stands for (U+5165
// "入") with one glyph, so the text of the guide would read in radicals, which look the same
// and are other characters: a search for "入门" would not find it. Each radical whose glyph
// is also an ideograph's is named by that ideograph instead. The characters keep the length
// of their hexadecimal codes, so the file is mended in place and no offset changes.
class PdfUnicodeMaps
{
public:
    // The ideographs that the font draws with the glyph of a radical, by radical.
    explicit PdfUnicodeMaps(const QRawFont& font);

    // Mends the maps of the file; false, with the reason, when it cannot be read or written.
    bool mend(const QString& path, QString* error) const;

    int radicals() const { return m_ideographs.size(); }

private:
    QHash<ushort, ushort> m_ideographs;
};

#endif
