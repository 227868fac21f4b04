#include "foundation/EngineMarkup.h"

#include "foundation/InlinePictures.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

const QString EngineMarkup::XML_DECLARATION
    = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
const QString EngineMarkup::XHTML_DOCTYPE
    = QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                     "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">");

namespace {

QString localName(const QStringRef& qualified)
{
    return qualified.mid(qualified.lastIndexOf(QLatin1Char(':')) + 1).toString().toLower();
}

// The value as the engine reads the start of an address: without white space or control
// characters anywhere, in lower case.
QString addressForm(const QStringRef& value)
{
    QString result;
    result.reserve(qMin(value.size(), 16));
    for (const QChar c : value) {
        if (c.unicode() > 0x20)
            result.append(c.toLower());
        if (result.size() >= 5)
            break;
    }
    return result;
}

} // namespace

bool EngineMarkup::keepsInlineAddress(
    const QString& element, const QString& attribute, const QString& value)
{
    const bool pictureAddress
        = (element == QLatin1String("img") && attribute == QLatin1String("src"))
        || (element == QLatin1String("image") && attribute == QLatin1String("href"));
    return pictureAddress && InlinePictures::isShownPicture(value.trimmed());
}

QString EngineMarkup::xhtml(const QString& text)
{
    QXmlStreamReader reader(text);
    // Names are written as they are, prefixes and namespace declarations included.
    reader.setNamespaceProcessing(false);
    QString written = XML_DECLARATION + QLatin1Char('\n') + XHTML_DOCTYPE + QLatin1Char('\n');
    QXmlStreamWriter writer(&written);
    bool rooted = false;
    int inStyle = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            rooted = true;
            const QString element = localName(reader.qualifiedName());
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                const QString name = localName(attribute.qualifiedName());
                QString value = attribute.value().toString();
                if (name == QLatin1String("style"))
                    value = InlinePictures::withoutForeignData(value);
                if (addressForm(attribute.value()).startsWith(QLatin1String("data:"))
                    && !keepsInlineAddress(element, name, value))
                    continue;
                writer.writeAttribute(attribute.qualifiedName().toString(), value);
            }
            if (element == QLatin1String("style") || inStyle > 0)
                ++inStyle;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (inStyle > 0)
                --inStyle;
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (inStyle > 0 && !reader.isCDATA())
                writer.writeCharacters(
                    InlinePictures::withoutForeignData(reader.text().toString()));
            else if (inStyle > 0)
                writer.writeCDATA(InlinePictures::withoutForeignData(reader.text().toString()));
            else
                writer.writeCurrentToken(reader);
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            // What stands before the root element is the page's prolog: not handed on.
            if (rooted)
                writer.writeCurrentToken(reader);
            break;
        case QXmlStreamReader::EntityReference:
            writer.writeCurrentToken(reader);
            break;
        default:
            // The declaration, the document type and the document's end are the program's.
            break;
        }
    }
    if (reader.hasError() || !rooted)
        return QString();
    return written;
}
