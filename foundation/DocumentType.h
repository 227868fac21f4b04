#ifndef STORIOLA_FOUNDATION_DOCUMENTTYPE_H
#define STORIOLA_FOUNDATION_DOCUMENTTYPE_H

#include <QString>

// The prolog of markup text as the rules of XML read it, the program's one reader of it, before
// any reader of the toolkit's or the web engine's sees the text: a byte-order mark, white space,
// the XML declaration, instructions and comments, then the document type (a quoted literal is
// read whole, so that a ">" or "[" in it ends nothing), its internal subset if it has one (its
// declarations passed over up to their ">" outside quotes, comments and instructions as such),
// then more instructions and comments up to the first element. The document type's name is
// matched whatever its case, as HTML reads it; XML's readers refuse any other case anyway.
//
// No document of a book may declare anything of its own there: no page, package, navigation
// or table of contents the program or a common tool writes does, and what such declarations
// put in place (entities, attribute defaults) is what makes a few kilobytes read as
// gigabytes. So the program reads only whether a document has an internal subset, and refuses
// one that has (FileLimits::countRefusal), rather than reading what it declares.
class DocumentType
{
public:
    // Whether the text's prolog holds a document type that is not plainly one without an
    // internal subset (a name, an external identifier, ">"): one that cannot be read so counts
    // as one. A prolog that is not finished holds none a reader reads.
    static bool hasInternalSubset(const QString& text);
    // Where the first element starts, past the prolog; -1 when the prolog is not finished or is
    // followed by anything but an element ("<" and a name), -2 when the text ends after a
    // whole prolog.
    static int rootStart(const QString& text);
    // Where the prolog ends (white space after it left in place): past the XML declaration,
    // instructions, comments and the document type; -1 when one of them is not finished.
    static int prologEnd(const QString& text);

    // Whether a character may not be part of a name, as far as the readings here need to tell:
    // the rules allow fewer, and a name they would not take makes the reader stop.
    static bool endsName(QChar c);
};

#endif
