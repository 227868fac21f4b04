#ifndef STORIOLA_PACKAGE_PACKAGEUTILS_H
#define STORIOLA_PACKAGE_PACKAGEUTILS_H

#include <QDomElement>
#include <QList>
#include <QString>

class QDomDocument;
class QSaveFile;

// DOM lookups and document writing shared by the package and navigation documents.
class PackageUtils
{
public:
    // The direct child elements of parent named tag, in document order.
    static QList<QDomElement> childElements(const QDomElement& parent, const QString& tag);

    // The first direct child element named tag whose attribute equals value exactly; a child
    // without the attribute counts as having an empty value. Null when none matches.
    static QDomElement childByAttribute(const QDomElement& parent, const QString& tag,
        const QString& attribute, const QString& value);

    // Writes the whole document to the opened file with an indentation of 4 and commits it,
    // in the encoding named by the document's XML declaration (UTF-8 without one). The file
    // on disk is replaced only when everything was written.
    static bool writeDocument(const QDomDocument& document, QSaveFile& file);
};

#endif
