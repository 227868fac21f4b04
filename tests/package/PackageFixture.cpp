/*
 * Parses small XML files written by the package tests and pulls out the parts the assertions
 * compare. A file that fails to parse comes back as a null document. The declaration check
 * re-reads the XML declaration's data as the attributes of a throwaway element. The attribute and
 * child-tag lists keep document order.
 */
#include "PackageFixture.h"

namespace PackageFixture {

QDomDocument parse(const QString& path)
{
    QDomDocument document;
    // The false turns namespace processing off, so tags are matched by the name as written in the
    // file.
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
    // For example, data version="1.0" encoding="UTF-8" becomes <x version="1.0"
    // encoding="UTF-8"/>.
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
    // With no element of that tag, item(0) is a null node, so the loop never runs and the list is
    // empty.
    const QDomElement parent = document.elementsByTagName(parentTag).item(0).toElement();
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags.append(child.tagName());
    return tags;
}

} // namespace PackageFixture
