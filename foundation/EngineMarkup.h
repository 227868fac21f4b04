#ifndef STORIOLA_FOUNDATION_ENGINEMARKUP_H
#define STORIOLA_FOUNDATION_ENGINEMARKUP_H

#include <QString>

// The markup of a page as a web engine is handed it, made from the text the program read and
// counted (MarkupReader, FileLimits::markupRefusal), never from the file's bytes: the engine
// then decodes nothing by itself and reads no declaration of the page's own. The prolog is the
// program's (its XML declaration and the XHTML 1.1 document type, which declares no entity of
// the page's), so that nothing a page puts before its root element reaches the engine: no
// stylesheet transform it names, no document type of its own. The entities the page's own
// document type declares are put in place as the streaming reader reads them (within the bound
// the count set), and every address the page gives inline (a "data:" address) that is no
// picture the program reads is left out: the engine would read an inline drawing with its XML
// reader, which puts its entities in place without bound, and reaches no inline address
// through the program's network access manager.
class EngineMarkup
{
public:
    // The prolog every page is given.
    static const QString XML_DECLARATION;
    static const QString XHTML_DOCTYPE;

    // Well-formed XHTML text (MarkupReader::scan reads it whole, its root the XHTML html
    // element) as the engine is handed it: the prolog above, the page's own entities in
    // place, inline addresses that are no picture left out. Null when the text is not read so
    // (the caller then does not hand it to the engine).
    static QString xhtml(const QString& text);

    // Whether the element's attribute may keep the inline address it gives: only a picture the
    // program reads, only where a page shows a picture (an img's src, an SVG image's href).
    static bool keepsInlineAddress(
        const QString& element, const QString& attribute, const QString& value);
};

#endif
