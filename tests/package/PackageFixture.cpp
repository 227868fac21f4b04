#include "PackageFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace PackageFixture {

QByteArray package(const QString& metadata, const QString& manifest, const QString& spine,
    const QString& guide, const QString& spineAttributes)
{
    const QString text
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<package version=\"2.0\" unique-identifier=\"{id}\" "
                         "xmlns=\"http://www.idpf.org/2007/opf\">\n"
                         "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</metadata>\n"
                         "<manifest>%2</manifest>\n"
                         "<spine%5>%3</spine>\n%4"
                         "</package>\n")
              .arg(metadata, manifest, spine, guide,
                  spineAttributes.isEmpty() ? QString() : QLatin1Char(' ') + spineAttributes);
    return text.toUtf8();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDomDocument parse(const QString& path)
{
    QDomDocument document;
    if (!document.setContent(readFile(path), false))
        return QDomDocument();
    return document;
}

bool declares(const QDomDocument& document, const QString& encoding)
{
    const QDomNode first = document.firstChild();
    if (!first.isProcessingInstruction() || first.nodeName() != QLatin1String("xml"))
        return false;
    // The declaration's pseudo-attributes, read as the attributes of an element.
    QDomDocument pseudo;
    pseudo.setContent(QStringLiteral("<x %1/>").arg(first.toProcessingInstruction().data()));
    const QDomElement declaration = pseudo.documentElement();
    return declaration.attribute("version") == QLatin1String("1.0")
        && declaration.attribute("encoding") == encoding;
}

QStringList attributes(const QDomDocument& document, const QString& tag, const QString& attribute)
{
    QStringList values;
    const QDomNodeList elements = document.elementsByTagName(tag);
    for (int i = 0; i < elements.count(); ++i)
        values.append(elements.item(i).toElement().attribute(attribute));
    return values;
}

QStringList childTags(const QDomDocument& document, const QString& parentTag)
{
    QStringList tags;
    const QDomElement parent = document.elementsByTagName(parentTag).item(0).toElement();
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags.append(child.tagName());
    return tags;
}

} // namespace PackageFixture
