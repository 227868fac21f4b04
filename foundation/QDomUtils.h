#ifndef STORIOLA_FOUNDATION_QDOMUTILS_H
#define STORIOLA_FOUNDATION_QDOMUTILS_H

class QDomDocument;
class QDomElement;
class QDomNode;
class QString;

// Lookups in DOM documents, script elements, and the test that tells whether the markup a
// view shows still equals the markup the book holds for a page.
class QDomUtils
{
public:
    QDomUtils() { }

    // The first element in document order whose "id" equals the id; a null element if none.
    static QDomElement getElementbyId(const QDomDocument& document, const QString& id);
    // The element itself or its first descendant (parents before children) with that id.
    static QDomElement getInternalElementbyId(const QDomElement& element, const QString& id);
    // The first direct child whose attribute equals the value (a missing attribute reads as
    // empty text); grandchildren are not searched.
    static QDomElement elementByAttr(
        const QDomElement& parent, const QString& attribute, const QString& value);
    // Appends a script element loading the URL; its single-space text keeps it from being
    // written as an empty element, which browsers would not close.
    static void addScriptTag(QDomDocument& document, QDomNode& parent, const QString& source);

    // True when the bodies and the heads are the same documents: the layout of white space,
    // the quotes around attribute values and their order, how a character is written (a
    // reference or itself) and whether an empty element is self-closed do not count; every
    // character of the text and of the names and values of the markup does.
    static bool isHTMLEqual(const QString& first, const QString& second);
};

#endif
