#ifndef STORIOLA_FOUNDATION_ENGINETEXT_H
#define STORIOLA_FOUNDATION_ENGINETEXT_H

#include "foundation/EngineDocument.h"
#include "foundation/Refusal.h"

#include <QString>
#include <QStringList>

// A page's text as the web engine is given it, the same way wherever a page is shown (the
// program's views, the Font Manager, the table-of-contents copier, the previewer) and where the
// book compiler reads what a page loads: markup that is well-formed XHTML as it is, any other
// read as HTML by the engine's own reader of HTML and written as XHTML, the one form the
// program reads and writes a page in (its save writes such a page so).
class EngineText
{
public:
    // Markup read as HTML by the engine (in a page of its own that runs nothing of it and loads
    // nothing) and written as XML, keeping what the page shows and says: what HTML allows and
    // XML cannot hold is made XML first. Empty when the engine gives nothing back.
    static QString xhtmlOf(const QString& html);

    // The page's text (decoded as MarkupReader::pageText decodes a page's bytes) as well-formed
    // XHTML: as it is when it is so, else as xhtmlOf() makes it. Null, with the reason in why,
    // when it is not read: beyond a page's limits as it is (FileLimits::markupRefusalOf) or as
    // XHTML, or not made XHTML at all (why then stays null).
    static QString pageXhtml(const QString& text, Refusal* why = nullptr);
    // The page's text as a page someone looks at (EngineMarkup::shown), with the program's
    // scripts given; null as for pageXhtml().
    static EngineDocument shownPage(const QString& text, const QStringList& scripts = QStringList(),
        const QString& scriptClass = QString(), Refusal* why = nullptr);
};

#endif
