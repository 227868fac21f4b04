#ifndef STORIOLA_FOUNDATION_FONTRENAME_H
#define STORIOLA_FOUNDATION_FONTRENAME_H

#include <QByteArray>
#include <QString>

// Gives an sfnt font (TrueType or OpenType outlines) a new family name: the family, full,
// PostScript and typographic family names of its name table are replaced, the tables are laid
// out again and every checksum is fixed. Returns non-zero on success, with the renamed font in
// output; zero for collections, other formats and malformed data (fonts come from books, so
// nothing in them is trusted).
extern "C" int renameFontData(
    const QByteArray& fontData, const QString& familyName, QByteArray& output);

#endif
