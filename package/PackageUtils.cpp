#include "package/PackageUtils.h"

#include "foundation/QFileUtils.h"

#include <QDomDocument>
#include <QTextStream>

QList<QDomElement> PackageUtils::childElements(const QDomElement& parent, const QString& tag)
{
    QList<QDomElement> children;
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

bool PackageUtils::writeDocument(const QDomDocument& document, const QString& path)
{
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    document.save(stream, 4);
    stream.flush();
    return stream.status() == QTextStream::Ok && QFileUtils::writeBytesAtomically(path, bytes);
}
