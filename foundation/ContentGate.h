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

    // The encoding a stylesheet's bytes were read in, so that its text is written back in it.
    struct StyleSheetEncoding
    {
        enum class By {
            // No mark, no rule, and the bytes are UTF-8 (or there are none).
            Default,
            // A byte-order mark, which is written back before the text.
            ByteOrderMark,
            // The "@charset" rule at the very start, which read itself in the encoding it names.
            CharsetRule,
            // No mark, no rule, and bytes that are no UTF-8: every byte a character.
            NotUtf8,
        };
        // UTF-8, as a stylesheet without a mark or a rule is read.
        StyleSheetEncoding()
            : by(By::Default)
            , codec(QByteArrayLiteral("UTF-8"))
        { }

        By by;
        // The codec's own name, a byte order included ("UTF-16LE").
        QByteArray codec;

        bool operator==(const StyleSheetEncoding& other) const
        {
            return by == other.by && codec == other.codec;
        }
    };

    // The text of a stylesheet's bytes, the one way the program reads a stylesheet (what it
    // serves a page, what a view, an editor or the save reads of it): the encoding a
    // byte-order mark names, else the one its "@charset" rule names at its very start (when
    // that reads the rule itself as written), else UTF-8, and ISO 8859-1 for bytes that are no
    // UTF-8. encoding (when given) receives which it was.
    static QString styleSheetText(const QByteArray& bytes, StyleSheetEncoding* encoding = nullptr);
    // The bytes a stylesheet's text is written as, the one way the program writes a stylesheet,
    // so that styleSheetText() reads back the text and what was not changed keeps its bytes:
    // in the encoding it was read in, its byte-order mark kept; without a mark, in the encoding
    // its own "@charset" rule names when that rule reads itself in it, so that the rule stays
    // true whether it was kept, added or changed (a rule taken out leaves UTF-8). Empty when
    // that encoding cannot hold the text (a character typed that it has not): refusal (when
    // given) then receives why, as a clause naming the characters, else it is emptied.
    static QByteArray styleSheetBytes(const QString& text,
        const StyleSheetEncoding& encoding = StyleSheetEncoding(), QString* refusal = nullptr);
    // Why a stylesheet's bytes are not edited as text, as a clause; empty when they are: what
    // the engine is not served as a stylesheet (markup, a picture or a font), text that holds
    // a character zero, and bytes that its encoding does not read (the text read, written back,
    // would not give them again, so that a save would change what nobody touched).
    static QString styleSheetEditRefusal(const QByteArray& bytes);
    // A stylesheet's bytes as they are served: its text, every address it gives inline that is
    // no picture the program reads left empty, in UTF-8.
    static QByteArray servedStyleSheet(const QByteArray& bytes);

    // Why a file that holds markup is not served, as a clause for a message.
    static QString markupClause();
    // Why a file that is neither a picture, a font nor a stylesheet is not served.
    static QString otherClause();
};

#endif
