#ifndef STORIOLA_FOUNDATION_MARKUPREADER_H
#define STORIOLA_FOUNDATION_MARKUPREADER_H

#include "foundation/Refusal.h"

#include <QString>
#include <QStringList>

#include <functional>

class QByteArray;
class QDomDocument;

// How the program and its tools read the markup of a book: the text of a page's bytes, and
// every document tree (a page, the package, the navigation, the container, the table of
// contents). A book is untrusted input, and the toolkit's document tree, the web engine and
// the program's own walks follow its elements down on the stack of the thread that reads it:
// a hundred thousand levels overflow it. So a tree is built here only, by the toolkit's
// streaming XML reader, which keeps the open elements in a list of its own rather than on the
// stack: it decodes the bytes itself, puts the entities the document declares in place of
// each use, and stops at the first element nested deeper than FileLimits::MARKUP_DEPTH,
// keeping nothing. The depth of what it reads is therefore the depth of what it builds, however
// the document is encoded and whatever its entities hold. Nor does it read a document whose
// entities make it larger than the limit of its kind (MarkupCount): the reader puts a few
// thousand characters at most in place of one use, but a document may use an entity a million
// times, and the reader holds a whole run of text with every entity in place as one part.
// Bytes are decoded once, here, and the reader and the count are both handed that text: the
// reader then reads no encoding of its own, so that nothing a document declares can make the
// two read it apart.
class MarkupReader
{
public:
    // Why a document was not read, and where the reader stopped (from 1).
    struct Problem
    {
        // The reader's words, or FileLimits' clause when the elements nest too deep.
        QString message;
        qint64 line = 0;
        qint64 column = 0;
        bool tooDeep = false;
        // Its entities make it larger than the limit it was read within (FileLimits'
        // clause, naming them), or it would be written so: nothing of it was read.
        bool tooLarge = false;
        // Refused for what a document of its kind may not be (its encoding, declarations of
        // its own), as the clause message says: nothing of it was read.
        bool refused = false;
        // Why, for tooLarge and refused, to be told later in the language of then.
        Refusal refusal;
        // The reading was stopped (stop said so): no message.
        bool stopped = false;

        // Refused by a limit of the program's, whose clause message is, rather than by the
        // reader's rules, whose words message holds, at line and column.
        bool beyondLimits() const { return tooDeep || tooLarge || refused; }
    };

    // Reads the XML document into document, as QDomDocument::setContent did with the
    // toolkit's older reader: without namespace processing, names are kept as written
    // (prefix included) and namespace declarations are attributes; text of white space only
    // is left out; an entity the document declares is replaced by its content, an undeclared
    // one of a document with an external document type stays a reference. False, with
    // document empty and the reason in problem, for markup that is not well-formed, nests
    // deeper than markup may, or whose entities make it larger than limit (the limit of a file
    // of its kind, FileLimits) once written (MarkupCount), which is found before anything is
    // read. A document of tens of thousands of elements takes a while: stop, when given, is
    // asked now and then (every thousand parts the reader reads) whether to go on; once it says
    // no, the reading ends there, false with the document empty.
    //
    // The bytes of a document of the package's kind (the package, its navigation, an archive's
    // container): decoded as packageText() says, and refused, with the reason, in any other
    // encoding or when its document type has an internal subset (declarations of its own).
    static bool read(QDomDocument* document, const QByteArray& bytes, bool namespaces, qint64 limit,
        Problem* problem = nullptr, const std::function<bool()>& stop = {});
    // Decoded text (a page's, as pageText() makes it): the reader reads this text and no
    // encoding its declaration names.
    static bool read(QDomDocument* document, const QString& text, bool namespaces, qint64 limit,
        Problem* problem = nullptr, const std::function<bool()>& stop = {});

    // The text of a document of the package's kind, which is written in UTF-8 or UTF-16 alone:
    // the encoding its byte-order mark names, else UTF-16 by the width of its first character
    // ("<"), else UTF-8. A null refusal with the text; the reason (Refusal::encoding) for a
    // document in any other encoding: a mark or width of UTF-32, a declaration that names
    // another in a document written a byte a character.
    static Refusal packageText(const QByteArray& bytes, QString* text);

    // The text of a page file's bytes, the one way the program reads a page (its views, the
    // page model, the limits, the save, the compiler and the previewer): the encoding its
    // byte-order mark names, else UTF-16 or UTF-32 when the first character ("<") takes two or
    // four bytes, else the encoding its XML declaration names, else its HTML character set,
    // else UTF-8. A declaration is read as XML reads it, in the family of encodings its first
    // bytes show: one that names an encoding that does not read those bytes as they are (an
    // EBCDIC code page, UTF-16 or UTF-32 in a file written a byte a character) or that no
    // codec knows is an error, refused with the reason (Refusal::declaredEncoding), text left
    // null; so is a character set an HTML page names in that way, which HTML passes over for
    // UTF-8 as this does.
    static Refusal pageText(const QByteArray& bytes, QString* text);
    // The same, the text alone: null for a page whose encoding is refused.
    static QString pageText(const QByteArray& bytes);

    // How the streaming reader reads markup text as the XHTML readers take it (with namespace
    // processing), in one pass to its end: whether it is well-formed XML that names no entity
    // it does not declare, its first element, and where an element first nests deeper than
    // FileLimits::MARKUP_DEPTH (-1 when none does), at the "<" of its start tag. Markup that
    // the count refuses (FileLimits::countRefusal: its entities make it larger than limit once
    // written, or its document type cannot be counted) is not read, the reason in refusal: it
    // is not well-formed, and nothing else is known.
    struct Reading
    {
        bool wellFormed = false;
        QString rootName;
        QString rootNamespace;
        qsizetype tooDeepAt = -1;
        Refusal refusal;

        bool tooDeep() const { return tooDeepAt >= 0; }
        bool tooLarge() const { return !refusal.isNull(); }
    };
    static Reading scan(const QString& text, qint64 limit);

private:
    static bool refuse(QDomDocument* document, const Refusal& reason, Problem* problem);
};

#endif
