#include "package/PackageUtils.h"

#include <QDomDocument>
#include <QSaveFile>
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

bool PackageUtils::writeDocument(const QDomDocument& document, QSaveFile& file)
{
    QTextStream stream(&file);
    document.save(stream, 4);
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}
