#ifndef STORIOLA_FOUNDATION_INLINEPICTURES_H
#define STORIOLA_FOUNDATION_INLINEPICTURES_H

#include <QList>
#include <QString>

// Which pictures a page may carry inline, in a data address, where the web engine shows it.
//
// The engine reads such an address by itself, past the network access manager and whatever
// the view's settings say, on the turns of the event loop after a load: a drawing
// (image/svg+xml) goes to its SVG reader, which puts a document type's entities in place
// without bound (a few kilobytes of drawing make gigabytes), a stylesheet (text/css) is read
// as one and may name further addresses, a font is read as a font or, as an SVG font, as a
// drawing whatever its type. Any other picture type goes to the engine's readers of pictures,
// which choose by the bytes. So a page keeps an inline address only where it shows a picture
// in a format the program reads (PictureReader), of a type the engine does not read as
// anything else; every other inline address is taken out of what is shown.
class InlinePictures
{
public:
    // Whether the address is an inline picture the engine may be given: a data address whose
    // media type (any case, parameters allowed) is image/png, image/jpeg (image/jpg),
    // image/gif or image/bmp, and whose content, decoded as the engine decodes it (base64,
    // white space anywhere in it, or percent-encoded bytes; tabs and line breaks out of the
    // address and white space around it, as its address parser takes them), starts with a
    // picture PictureReader::formatOf takes. False for every other address, inline or not: a
    // drawing, markup, text, a font, a stylesheet, a picture type whose bytes are something
    // else, content that does not decode, and an address larger than any picture may be
    // (FileLimits::PICTURE_BYTES), which is not looked into.
    static bool isShownPicture(const QString& address);

    // The CSS text (a stylesheet, a style element's text or a style attribute's declarations)
    // with every inline address in it that is not isShownPicture() emptied, so that the engine
    // reads nothing of it: the address of url(...) becomes url(), a string that holds one
    // becomes "" (any string: image-set(), @import and a font's source name theirs in strings).
    // The text is read as the engine's CSS reader reads it, in one pass: escapes anywhere,
    // any case, white space inside url( ), comments skipped, a string or address left open at
    // the end of a line or of the text closed there. Everything else is kept as it was; a text
    // that holds no such address is returned as it came (the same QString), with *changed
    // false. An address that is inline by its first characters but cannot be read whole (an
    // address left broken, as CSS reads it) is emptied too.
    static QString withoutForeignData(const QString& css, bool* changed = nullptr);

    // An address CSS text gives, as the same reading finds it: the value of a url(), or the
    // string an import names.
    struct CssAddress
    {
        QString value;
        // Of a stylesheet it imports.
        bool import = false;
    };
    // Every address the CSS text gives, in order.
    static QList<CssAddress> addressesIn(const QString& css);
};

#endif
