#ifndef STORIOLA_FOUNDATION_MARKUPCOUNT_H
#define STORIOLA_FOUNDATION_MARKUPCOUNT_H

#include <QString>
#include <QStringList>

// How large markup text is once its readers have read it and the program writes it: the text
// with every entity its document type declares in place of each use (in text and attribute
// values) and every value the document type gives an attribute by default, in UTF-8, with the
// byte-order mark a file of its kind is written with (a page's; the package and the navigation
// are written without one). It is counted on the very text
// the streaming reader then reads, and nothing of what it counts is built: a document may use
// an entity a million times, and the toolkit's reader holds a whole run of text with every use
// in place as one part, and puts an attribute list's defaults in place as it reads the
// document type.
//
// The count is the least of a second reader it can be, and fails closed. The document type is
// read by the rules of XML before any reader sees it (DocumentType): the general entities it
// declares and the attribute lists with their defaults. What it holds beyond that (parameter
// entities, one of the five predefined entities declared again, anything the rules do not
// allow) is not counted, and the document is then not read at all. The rest of the document is read
// by the toolkit's reader without its type, every entity undeclared, with a resolver that counts
// each use and puts nothing in its place; a rest that this reading cannot read to its end is not
// counted either, since the entities put in place could make it read further.
class MarkupCount
{
public:
    // The byte-order mark that starts a page or a stylesheet the program writes.
    static constexpr int MARK_BYTES = 3;

    struct Result
    {
        // The size in bytes; past cap, cap + 1 (counting stops there).
        qint64 length = 0;
        // Beyond the cap: the entities that make the most of it (up to three), or, with
        // defaults true, the values given by default; both empty when the text alone is.
        QStringList entities;
        bool defaults = false;
        // The document type holds what the count does not read (length is then cap + 1).
        bool uncounted = false;
        // Why, for the log.
        QString detail;
    };

    // mark: the bytes of the mark a file of its kind is written with (MARK_BYTES or none).
    static Result of(const QString& text, qint64 cap, int mark = MARK_BYTES);

    // The size of text written as it is: its UTF-8 bytes and the mark.
    static qint64 plainLength(const QString& text, int mark = MARK_BYTES);
};

#endif
