#ifndef STORIOLA_FOUNDATION_DOMWRITER_H
#define STORIOLA_FOUNDATION_DOMWRITER_H

#include <QHash>
#include <QString>
#include <QStringList>

class QByteArray;
class QDomDocument;
class QDomElement;

// Writes a DOM document as the DOM library's own writer does (QDomDocument::toString: each
// element on a line of its own, indented, text kept inline, the same escapes), but with every
// element's attributes in a fixed order. The library writes them in the order of a hash whose
// seed changes from one run of the program to the next, so two runs would write one document
// in two ways, and a file written anew would differ from the same file written by another
// run. The fixed order: the names the caller gives for the element's tag, in their order;
// then the namespace declarations ("xmlns", "xmlns:..."), by name; then the others, by name.
//
// For the documents the program makes and those it reads without namespace processing (every
// document it writes): the names of elements and attributes are written as they are held.
class DomWriter
{
public:
    // The attributes that come first, in their order, by the tag name of their element.
    using AttributeOrder = QHash<QString, QStringList>;

    // The names of the element's attributes in the order they are written.
    static QStringList attributeNames(
        const QDomElement& element, const AttributeOrder& order = AttributeOrder());

    // The document as QDomDocument::toString(indent) writes it: indent spaces a level (none
    // below 1), and no line breaks between elements with -1.
    static QString toString(
        const QDomDocument& document, int indent, const AttributeOrder& order = AttributeOrder());

    // The document with an indentation of 4, in the encoding its XML declaration names (UTF-8
    // without one), as the library writes it into a file, but for the ids of the document
    // type, in double quotes as the program's files have them. A document in UTF-8 is written
    // straight into the room the array already has, so that bytes kept from one write to the
    // next are written without new memory.
    static void toBytes(const QDomDocument& document, QByteArray* bytes,
        const AttributeOrder& order = AttributeOrder());
};

#endif
