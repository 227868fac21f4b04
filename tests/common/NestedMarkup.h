#ifndef STORIOLA_TESTS_COMMON_NESTEDMARKUP_H
#define STORIOLA_TESTS_COMMON_NESTEDMARKUP_H

#include "foundation/Refusal.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A document whose elements nest a given number of levels deeper than its frame, in each of
// the forms that took a book's readers deeper than a count of its own had seen: the elements
// opened by an entity the document declares, once per use, and the elements written in
// UTF-16 or UTF-32 without a byte-order mark, with and without an XML declaration, beside the
// plain UTF-8 form.
class NestedMarkup
{
public:
    struct Form
    {
        QString name;
        QByteArray bytes;
        // Whether the XML rules read the document to its nesting: an entity that opens an
        // element and does not close it breaks them. A document they read is refused for its
        // depth; any other for its reading's error. (The bytes are decoded once, and the
        // reader reads that text whatever its declaration names.)
        bool readAsXml = true;
        // The entity form: HTML, which keeps no document type's entities, finds nothing
        // nested in it.
        bool byEntity = false;
        // Whether a document of the package's kind in this form is read at all (then refused
        // for its depth): UTF-8 or UTF-16, with no declarations of its own.
        bool package = true;
        // Why a reader of the package's kind reads it not at all (null where it reads it):
        // the encoding it is in, or the declarations of its own.
        Refusal packageRefusal;
    };

    // before + the levels + after, in every form: before holds the start tags the nesting
    // goes into (the root element's first), after their end tags. The nested elements are b
    // elements, the innermost holding text.
    static QList<Form> forms(const QByteArray& before, const QByteArray& after, int levels);

    // The text in the encoding named, without the byte-order mark that the toolkit's encoders
    // of UTF-16 and UTF-32 put first.
    static QByteArray withoutMark(const QString& text, const char* codec);
};

#endif
