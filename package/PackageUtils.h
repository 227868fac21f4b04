#ifndef STORIOLA_PACKAGE_PACKAGEUTILS_H
#define STORIOLA_PACKAGE_PACKAGEUTILS_H

#include <QDomElement>
#include <QList>
#include <QString>

class QDomDocument;
class QSaveFile;

// DOM lookups, file writing and path confinement shared by the package and navigation
// documents.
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

    // Replaces the file at path by the bytes, whole or not at all.
    static bool writeBytes(const QString& path, const QByteArray& bytes);

    // The cleaned absolute form of path (absolute, or relative to folder) when it names an
    // entry below folder once every symbolic link of the existing parts of both is resolved;
    // a null string otherwise. Work on the returned path, never on the one given: it holds no
    // "." or ".." steps that the system would resolve after following a link.
    static QString pathInsideFolder(const QString& folder, const QString& path);

    // The path with every existing leading part resolved to its canonical form.
    static QString canonicalPath(const QString& absolutePath);
};

#endif
