#ifndef STORIOLA_FOUNDATION_MARKUPREADER_H
#define STORIOLA_FOUNDATION_MARKUPREADER_H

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
// entities make it longer than the limit of its kind (expandedLength): the reader puts a few
// thousand characters at most in place of one use, but a document may use an entity a million
// times, and the reader holds a whole run of text with every entity in place as one part.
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
        // Its entities make it longer than the limit it was read within (FileLimits'
        // clause, naming them): nothing of it was read.
        bool tooLarge = false;
        // The reading was stopped (stop said so): no message.
        bool stopped = false;

        // Refused by a limit of the program's, whose clause message is, rather than by the
        // reader's rules, whose words message holds, at line and column.
        bool beyondLimits() const { return tooDeep || tooLarge; }
    };

    // Reads the XML document into document, as QDomDocument::setContent did with the
    // toolkit's older reader: without namespace processing, names are kept as written
    // (prefix included) and namespace declarations are attributes; text of white space only
    // is left out; an entity the document declares is replaced by its content, an undeclared
    // one of a document with an external document type stays a reference. Bytes are decoded
    // as the reader finds them: a byte-order mark, else the width of the first character
    // ("<"), else the encoding the XML declaration names, else UTF-8. False, with document
    // empty and the reason in problem, for markup that is not well-formed, nests deeper than
    // markup may, or whose entities make it longer than limit characters (expandedLength: the
    // limit of a file of its kind, FileLimits), which is found before anything is read. A
    // document of tens of thousands of elements takes a while: stop, when given, is asked now
    // and then (every thousand parts the reader reads) whether to go on; once it says no, the
    // reading ends there, false with the document empty.
    static bool read(QDomDocument* document, const QByteArray& bytes, bool namespaces, qint64 limit,
        Problem* problem = nullptr, const std::function<bool()>& stop = {});
    static bool read(QDomDocument* document, const QString& text, bool namespaces, qint64 limit,
        Problem* problem = nullptr);

    // How many characters the streaming reader makes of markup text: the text with every
    // entity its document type declares in place of each use (in text and in attribute
    // values; none is read in a comment, character data or a processing instruction), the
    // values its document type gives by default to the attributes of each element that takes
    // them, and the document type with its parameter entities in place. It is counted, not
    // built: the document type is read, and the rest with every entity left out, so that
    // memory and time keep in proportion to the text, whatever its entities hold. Counting
    // stops past cap, answering cap + 1. Without a declared entity or attribute list, as with
    // every real book, it is the text's length at the cost of a look for their keywords.
    // entities, when given, receives the names of the entities that make the most of it (up to
    // three), or of the parameter entities where they do ("%" and the name).
    static qint64 expandedLength(const QString& text, qint64 cap, QStringList* entities = nullptr);
    // The text the streaming reader reads bytes as: the encoding their byte-order mark names,
    // else UTF-16 or UTF-32 by the width of their first character ("<"), else the encoding
    // their XML declaration names, else UTF-8.
    static QString xmlText(const QByteArray& bytes);

    // The text of a page file's bytes, as the page loader takes them (PageLoader::decode): the
    // encoding its byte-order mark names, else UTF-16 or UTF-32 when the first character ("<")
    // takes two or four bytes, else the encoding its XML declaration names, else its HTML
    // character set, else UTF-8.
    static QString pageText(const QByteArray& bytes);
    // The text of a file as the program reads a file of HTML or text that it is handed
    // (QFileUtils::getContents): the encoding its byte-order mark or its HTML character set
    // names within its first 512 bytes, else Latin-1.
    static QString htmlText(const QByteArray& bytes);

    // How the streaming reader reads markup text as the XHTML readers take it (with namespace
    // processing), in one pass to its end: whether it is well-formed XML that names no entity
    // it does not declare, its first element, and where an element first nests deeper than
    // FileLimits::MARKUP_DEPTH (-1 when none does), at the "<" of its start tag. Markup whose
    // entities make it longer than limit characters is not read (FileLimits::entityRefusal,
    // which entityRefusal then holds): it is not well-formed, and nothing else is known.
    struct Reading
    {
        bool wellFormed = false;
        QString rootName;
        QString rootNamespace;
        qsizetype tooDeepAt = -1;
        QString entityRefusal;

        bool tooDeep() const { return tooDeepAt >= 0; }
        bool tooLarge() const { return !entityRefusal.isEmpty(); }
    };
    static Reading scan(const QString& text, qint64 limit);

private:
    static bool refuse(QDomDocument* document, const QString& reason, Problem* problem);
};

#endif
