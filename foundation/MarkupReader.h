#ifndef STORIOLA_FOUNDATION_MARKUPREADER_H
#define STORIOLA_FOUNDATION_MARKUPREADER_H

#include <QString>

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
// the document is encoded and whatever its entities hold.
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
        // The reading was stopped (stop said so): no message.
        bool stopped = false;
    };

    // Reads the XML document into document, as QDomDocument::setContent did with the
    // toolkit's older reader: without namespace processing, names are kept as written
    // (prefix included) and namespace declarations are attributes; text of white space only
    // is left out; an entity the document declares is replaced by its content, an undeclared
    // one of a document with an external document type stays a reference. Bytes are decoded
    // as the reader finds them: a byte-order mark, else the width of the first character
    // ("<"), else the encoding the XML declaration names, else UTF-8. False, with document
    // empty and the reason in problem, for markup that is not well-formed or nests deeper than
    // markup may. A document of tens of thousands of elements takes a while: stop, when given,
    // is asked now and then (every thousand parts the reader reads) whether to go on; once it
    // says no, the reading ends there, false with the document empty.
    static bool read(QDomDocument* document, const QByteArray& bytes, bool namespaces,
        Problem* problem = nullptr, const std::function<bool()>& stop = {});
    static bool read(
        QDomDocument* document, const QString& text, bool namespaces, Problem* problem = nullptr);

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
    // FileLimits::MARKUP_DEPTH (-1 when none does), at the "<" of its start tag.
    struct Reading
    {
        bool wellFormed = false;
        QString rootName;
        QString rootNamespace;
        qsizetype tooDeepAt = -1;

        bool tooDeep() const { return tooDeepAt >= 0; }
    };
    static Reading scan(const QString& text);
};

#endif
