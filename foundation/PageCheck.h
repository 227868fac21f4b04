#ifndef STORIOLA_FOUNDATION_PAGECHECK_H
#define STORIOLA_FOUNDATION_PAGECHECK_H

#include "foundation/Refusal.h"

#include <QList>
#include <QString>

// Whether a page of a book is one the program shows whole: read as the program reads a page
// (its limits, its encoding, its declarations), made XHTML as the program shows it
// (EngineText), and loading nothing that the program does not serve a page: every address it
// names (PageAddresses), in its markup, its CSS and the stylesheets it links or imports, is a
// file of the book served as its kind (ServedFile) or a picture given inline where a page
// keeps one. The one check the book compiler packs a book by, and the program tells before a
// build, each in its own words.
class PageCheck
{
public:
    struct Problem
    {
        // The file of the book it loads, or the start of the address it gives inline; empty
        // where the page itself is refused.
        QString loaded;
        Refusal why;
        // The file whose text names what it loads: the page's own (its markup, style elements
        // and attributes included), or a stylesheet the page links or one that imports.
        QString in;
    };

    // What the page at pagePath, a page of the book in bookFolder, is refused for; none when
    // the program shows it whole. A missing page or file is not this check's.
    static QList<Problem> of(const QString& bookFolder, const QString& pagePath);
};

#endif
