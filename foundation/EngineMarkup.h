#ifndef STORIOLA_FOUNDATION_ENGINEMARKUP_H
#define STORIOLA_FOUNDATION_ENGINEMARKUP_H

#include "foundation/EngineDocument.h"

#include <QString>
#include <QStringList>

// Every document a web engine of the program or of the previewer is handed, made in one place.
//
// The engine reads some of what a document names by itself, past the network access manager
// (an inline "data:" address, an iframe's srcdoc, a refresh), and reads an inline drawing with
// its XML reader, which puts a document type's entities in place without bound. So every
// document carries, as the first element of its head, a policy of the engine's own (its
// content security policy) that lets it load nothing but what the network access manager
// serves: the book's files (file:) and the program's resources (qrc:), pictures, stylesheets
// and fonts, scripts only of the program's resources; no inline address, no frame, object or
// media, no connection. The engine applies it to everything the document loads, to what a
// script or a stylesheet adds later and to what a frame inside it holds; the pages' navigation
// policy (EnginePage) refuses what the policy does not (a refresh, a link, a form). The access
// manager then decides what the engine reads, by the file's bytes (ContentGate); what this class
// takes out of a page's markup is a second line.
//
// A page's text reaches the engine in one of two forms, both with the program's prolog (its XML
// declaration and the XHTML 1.1 document type) in place of the page's, so that no transform
// and no document type of the page's reaches the engine, and no instruction or comment from
// before or after its root element:
// - shown(): a page someone looks at (the design views, the preview, the Font Manager, the
//   table-of-contents copier, the previewer): its scripts, handlers and script addresses, the
//   documents it would hold (object, embed, applet, frame, srcdoc), its refreshes, its own
//   content policies (which could only refuse the program's scripts and blank the page) and
//   the inline addresses that are no picture the program reads taken out, the inline
//   addresses in its CSS emptied (InlinePictures), the program's scripts added, in a head
//   made for them where the page has none (as the engine's HTML reader makes one);
// - read(): a page only the program reads or writes, in a page the engine runs nothing of
//   (the page layouts' off-screen views): its document exactly as it is, the policy added,
//   which the program takes out again before it writes the document (PageLoader::toXhtml).
class EngineMarkup
{
public:
    // The prolog every page is given.
    static const QString XML_DECLARATION;
    static const QString XHTML_DOCTYPE;
    // The policy of every document made of a book's text.
    static const QString BOOK_POLICY;
    // The policy of the program's own pages: the same, and frames of the book's files, which
    // the program fills itself (the design views, the manga views).
    static const QString PROGRAM_POLICY;
    // The id of the element that carries the policy; it is never saved.
    static const QString POLICY_ID;
    // The program's sign for a picture it does not show.
    static const QString NOT_SHOWN_SIGN;
    // What read() names the http-equiv attribute of a page's own content policy, so that the
    // engine does not apply it; the name is given back before the document is written.
    static const QString HELD_EQUIV;

    // Well-formed XHTML text (MarkupReader::scan reads it whole, its root the XHTML html
    // element) as a page someone looks at, with the given program scripts (resource paths,
    // ":/..."), in that order and with that class, last in its head. A picture given inline
    // where the page shows a picture is never read: the program's sign stands in its place.
    // Null when the text is not read so (nothing is then handed to the engine).
    static EngineDocument shown(const QString& xhtml, const QStringList& scripts = QStringList(),
        const QString& scriptClass = QString());
    // Well-formed XHTML text as a page only the program reads: its document as it is, after
    // the program's prolog, the policy first in its head, the http-equiv attribute of each
    // content policy of its own named HELD_EQUIV. Null as for shown().
    static EngineDocument read(const QString& xhtml);
    // Markup read as HTML (a page that is no XML, made XHTML through the engine; a fragment of
    // the clipboard), the policy put before anything of it but its prolog as the engine's HTML
    // reader ends one (white space, comments, the document type, each at the ">" that reader
    // ends it at), or at its very start where that prolog does not end.
    static EngineDocument html(const QString& html);
    // The program's own page: HTML text (a template, a help page) with PROGRAM_POLICY, or, as
    // xhtml, XHTML text of the program's (a notice) with BOOK_POLICY.
    static EngineDocument program(const QString& html);
    static EngineDocument programXhtml(const QString& xhtml);
    // An empty document, which loads nothing: the policy alone.
    static EngineDocument empty();

    // The element that carries a policy, as the first element of a head.
    static QString policyElement(const QString& policy, bool xhtml);

    // Whether the element's attribute may keep the inline address it gives: only a picture the
    // program reads, only where a page shows a picture (an img's src, an SVG image's href).
    static bool keepsInlineAddress(
        const QString& element, const QString& attribute, const QString& value);
};

#endif
