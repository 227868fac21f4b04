#ifndef STORIOLA_FOUNDATION_CONTENTGATE_H
#define STORIOLA_FOUNDATION_CONTENTGATE_H

#include "foundation/PictureReader.h"
#include "foundation/Refusal.h"

#include <QByteArray>
#include <QCoreApplication>

// What a web engine may be handed of a book's file that a page asks for (a picture, a
// stylesheet, a font, a frame's or an object's document, an external entity, a transform):
// decided from the file's bytes, never from its name or from what asks for it. The engine
// chooses its reader by the type a reply names, else by the file's name, and some of its readers
// read far more than they are given: its XML reader puts a document type's entities in place
// without bound (an SVG drawing, a feed, any XML under any name), and applies a document's
// stylesheet transform. So a file is served only as one of the kinds below, under the type of
// that kind, so that the engine reads it as that and nothing else:
// - a picture in a format the picture reader takes (PictureReader::formatOf), within the limit
//   of a picture, which the engine hands to its decoders of pictures;
// - a font (TrueType, OpenType, WOFF), within the limit of a font;
// - a stylesheet: text that is no markup, within the limit of a stylesheet, served as UTF-8
//   with every address it gives inline that is no picture left empty;
// - a page: markup whose root element is html, within the limit of a page, which its server
//   then reads as the program reads a page (FileLimits::markupRefusal) and serves only as the
//   text the engine is handed of a page (EngineMarkup), never as its bytes.
// No other markup (a drawing, a feed, a transform, any other XML, under any name and in any
// encoding), and nothing of any other kind.
class ContentGate
{
    Q_DECLARE_TR_FUNCTIONS(ContentGate)

public:
    enum class Kind { Refused, Picture, Font, StyleSheet, Page };

    struct Verdict
    {
        Kind kind = Kind::Refused;
        // The type the reply names.
        QByteArray contentType;
        // Why it is not served (Kind::Refused).
        Refusal why;

        bool served() const { return kind != Kind::Refused; }
    };

    // How many of the file's first bytes decide.
    static constexpr int HEAD_SIZE = PictureReader::CONTENT_HEAD_SIZE;

    // The kind of a file whose first bytes are head (HEAD_SIZE of them, all of a shorter
    // file) and whose size is size.
    static Verdict of(const QByteArray& head, qint64 size);

    // The text of a stylesheet's bytes, the one way the program reads a stylesheet (what it
    // serves a page, what a view or the save reads of it): the encoding a byte-order mark
    // names, else the one its "@charset" rule names at its very start (when that reads the
    // rule itself as written), else UTF-8, and ISO 8859-1 for bytes that are no UTF-8.
    static QString styleSheetText(const QByteArray& bytes);
    // A stylesheet's bytes as they are served: its text, every address it gives inline that is
    // no picture the program reads left empty, in UTF-8.
    static QByteArray servedStyleSheet(const QByteArray& bytes);

    // Why a file that holds markup is not served, as a clause for a message.
    static QString markupClause();
    // Why a file that is neither a picture, a font nor a stylesheet is not served.
    static QString otherClause();
};

#endif
