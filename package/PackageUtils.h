#ifndef STORIOLA_PACKAGE_PACKAGEUTILS_H
#define STORIOLA_PACKAGE_PACKAGEUTILS_H

#include <QDomElement>
#include <QList>
#include <QString>

class QByteArray;
class QDomDocument;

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

    // The href of a file at the path relative to the package's folder: the path as it is,
    // but for the characters that an address reads otherwise ("%", "#", "?"), which are
    // percent-encoded, so that the href read as an address (decoded once) names the file.
    static QString hrefOfPath(const QString& relativePath);
    // The relative path an href names, decoded once; a "%" that starts no escape stays.
    static QString pathOfHref(const QString& href);

    // Writes the whole document to the file with an indentation of 4, in the encoding named
    // by the document's XML declaration (UTF-8 without one). The file on disk is replaced
    // only when everything was written (QFileUtils::writeBytesAtomically), and not at all
    // when its reader would refuse what is written: refusal, when given, then says why
    // (writeRefusal()).
    static bool writeDocument(
        const QDomDocument& document, const QString& path, QString* refusal = nullptr);

    // Why the bytes of a package or navigation document are not to be written: as written,
    // byte for byte, they are more than a file of their kind may hold, or are markup its
    // reader would refuse (FileLimits::markupRefusal); empty when they are read again.
    static QString writeRefusal(const QByteArray& bytes);

    // The bytes writeDocument writes. They depend on the document alone: the attributes of
    // the package and navigation elements come in the order the formats list them (package:
    // version, unique-identifier, xmlns; item: id, href, media-type; itemref: idref, linear,
    // properties; meta: name, content; ...), any others after them in DomWriter's order, so
    // that an unchanged document gives the same bytes in every process.
    static QByteArray documentBytes(const QDomDocument& document);
    // The same bytes, written into the array given: a document in UTF-8 is written straight
    // into the room the array already has, so that bytes kept from one write to the next
    // are written without new memory.
    static void documentBytes(const QDomDocument& document, QByteArray* bytes);
};

#endif
