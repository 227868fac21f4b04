#ifndef STORIOLA_FOUNDATION_PAGEADDRESSES_H
#define STORIOLA_FOUNDATION_PAGEADDRESSES_H

#include <QList>
#include <QString>
#include <QStringList>

// The addresses a page makes a web engine load, as the program reads a page: its XHTML read by
// the XML rules (what the engine is handed of a page, EngineText) and its CSS read as the
// engine's CSS reader reads it (InlinePictures). The one list of what is a load, which the
// program's markup filter (EngineMarkup) and the book compiler both go by: the sources of a
// page's pictures, frames, objects, embeds, applets, scripts and media and the documents its
// drawings name (SVG image, use, feImage), an input's picture, the backgrounds of its body and
// tables, its stylesheet links, and every url() of its style attributes, style elements and
// SVG presentation attributes; in a stylesheet, every url() and the stylesheets it imports.
// Links a reader follows only when asked (an a element's href, a form's action) are no loads.
class PageAddresses
{
public:
    enum class Kind {
        // Where a page shows a picture: an img's source or list of sources, an SVG image's
        // link, an input's picture, a video's poster, a background attribute.
        Picture,
        // A stylesheet it links or imports.
        StyleSheet,
        // Any other load: a frame's, an object's, a script's, a medium's, a drawing's
        // document (a frame's own, given inline in its srcdoc, as an inline address), or what
        // CSS names (a picture, a font, a cursor).
        Other,
        // Where a refresh takes the page: no load of the page's, but an inline address the
        // engine would read by itself all the same.
        Navigation,
    };

    struct Address
    {
        // As the markup or the stylesheet gives it, its escapes and references read.
        QString reference;
        Kind kind = Kind::Other;
        // Given in CSS (a style attribute or element, a presentation attribute, a stylesheet).
        bool inCss = false;
        // Where the markup gives it (local names, lower case); empty for CSS.
        QString element;
        QString attribute;
    };

    // Every address well-formed XHTML text loads, in document order; each candidate of a list
    // of sources on its own. Empty for text that is no well-formed XML.
    static QList<Address> ofPage(const QString& xhtml);
    // Every address stylesheet text loads: each url() and each stylesheet it imports.
    static QList<Address> ofStyleSheet(const QString& css);
    // The stylesheet instructions (xml-stylesheet) of the text's own level, before its root or
    // after it, whose transform or stylesheet a reader of XML applies to the whole document.
    static bool namesStyleSheetInstruction(const QString& text);

    // Whether a page may keep the inline address it gives there: only a picture the program
    // reads (InlinePictures::isShownPicture), only where a page shows one picture (an img's
    // source, an SVG image's link), or in CSS.
    static bool keepsInlineAddress(const Address& address);

    // Whether an attribute of that (local, lower-case) name gives an address, of a load or a
    // link: the attributes whose inline addresses no shown page keeps.
    static bool isAddressAttribute(const QString& attribute);
    // Whether an inline address starts the value (or, in a list of sources, stands anywhere in
    // it), as the engine reads an address's start: white space and controls passed over, any
    // case.
    static bool givesInlineAddress(const QString& attribute, const QString& value);
};

#endif
