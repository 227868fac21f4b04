/*
 * Helpers shared by the package (OPF) and navigation (NCX) documents. They look up direct child
 * elements, convert between relative file paths and hrefs, and serialize through DomWriter with a
 * fixed attribute order. Because of that order, the same document always gives the same bytes.
 * writeDocument writes those bytes atomically, and only after writeRefusal has passed them.
 */
#include "package/PackageUtils.h"

#include "foundation/DomWriter.h"
#include "foundation/FileLimits.h"
#include "foundation/QFileUtils.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {

// The attributes of each element of the package and navigation formats in the order the
// formats give them; attributes not named here follow (see DomWriter).
const DomWriter::AttributeOrder& attributeOrder()
{
    // Built once, on first use; a function-local static is initialized only once, even when
    // several threads reach it.
    static const DomWriter::AttributeOrder order {
        { QStringLiteral("package"),
            { QStringLiteral("version"), QStringLiteral("unique-identifier"),
                QStringLiteral("xmlns") } },
        { QStringLiteral("metadata"), { QStringLiteral("xmlns:dc"), QStringLiteral("xmlns:opf") } },
        { QStringLiteral("meta"), { QStringLiteral("name"), QStringLiteral("content") } },
        { QStringLiteral("item"),
            { QStringLiteral("id"), QStringLiteral("href"), QStringLiteral("media-type") } },
        { QStringLiteral("spine"), { QStringLiteral("toc") } },
        { QStringLiteral("itemref"),
            { QStringLiteral("idref"), QStringLiteral("linear"), QStringLiteral("properties") } },
        { QStringLiteral("reference"),
            { QStringLiteral("type"), QStringLiteral("title"), QStringLiteral("href") } },
        { QStringLiteral("ncx"),
            { QStringLiteral("xmlns"), QStringLiteral("version"), QStringLiteral("xml:lang") } },
        { QStringLiteral("navPoint"), { QStringLiteral("id"), QStringLiteral("playOrder") } },
        { QStringLiteral("content"), { QStringLiteral("src") } },
    };
    return order;
}

} // namespace

QList<QDomElement> PackageUtils::childElements(const QDomElement& parent, const QString& tag)
{
    QList<QDomElement> children;
    // Given a tag, firstChildElement and nextSiblingElement skip text, comments and elements with
    // other names, and never descend into grandchildren.
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag))
        children.append(child);
    return children;
}

QDomElement PackageUtils::childByAttribute(
    const QDomElement& parent, const QString& tag, const QString& attribute, const QString& value)
{
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag)) {
        if (child.attribute(attribute) == value)
            return child;
    }
    return QDomElement();
}

QString PackageUtils::hrefOfPath(const QString& relativePath)
{
    QString href;
    href.reserve(relativePath.size());
    // Example: "a#b%c.png" gives "a%23b%25c.png", and decoding that once gives the path back.
    // Spaces and non-ASCII characters are left as they are.
    for (const QChar c : relativePath) {
        if (c == QLatin1Char('%'))
            href += QLatin1String("%25");
        else if (c == QLatin1Char('#'))
            href += QLatin1String("%23");
        else if (c == QLatin1Char('?'))
            href += QLatin1String("%3F");
        else
            href += c;
    }
    return href;
}

QString PackageUtils::pathOfHref(const QString& href)
{
    // The href is taken as UTF-8 and each valid escape is decoded once; for example, "a%23b.png"
    // gives "a#b.png".
    return QUrl::fromPercentEncoding(href.toUtf8());
}

QByteArray PackageUtils::documentBytes(const QDomDocument& document)
{
    QByteArray bytes;
    // The one-argument form fills a fresh array through the two-argument form, so both forms give
    // the same bytes.
    documentBytes(document, &bytes);
    return bytes;
}

void PackageUtils::documentBytes(const QDomDocument& document, QByteArray* bytes)
{
    DomWriter::toBytes(document, bytes, attributeOrder());
}

bool PackageUtils::writeDocument(
    const QDomDocument& document, const QString& path, QString* refusal)
{
    // The bytes are made only once; the same array is checked and then written, so the file holds
    // exactly what passed the check.
    const QByteArray bytes = documentBytes(document);
    const QString refused = writeRefusal(bytes);
    // refusal is set on success too, to an empty string.
    if (refusal)
        *refusal = refused;
    if (!refused.isEmpty())
        return false;
    // A package document lies in the folder its path names, never where a link leads.
    return QFileUtils::writeBytesAtomically(path, bytes, QFileInfo(path).absolutePath());
}

QString PackageUtils::writeRefusal(const QByteArray& bytes)
{
    // PACKAGE_BYTES is the size limit here for package and navigation documents alike.
    return FileLimits::markupRefusal(bytes, FileLimits::PACKAGE_BYTES);
}
