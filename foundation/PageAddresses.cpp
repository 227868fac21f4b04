/*
 * Lists the addresses that a page's markup and its style sheets name. Each address carries its
 * kind, whether it came from CSS, and the element and attribute that gave it. ofPage reads the
 * XHTML with the streaming reader and takes addresses from loading attributes, refresh metas,
 * inline frame documents and stylesheet links. It sends style attributes, SVG presentation
 * attributes and the text of style elements through ofStyleSheet. The other functions judge single
 * values: whether a page names an xml-stylesheet instruction outside its elements, and whether an
 * address is an inline data: address.
 */
#include "foundation/PageAddresses.h"

#include "foundation/DocumentType.h"
#include "foundation/InlinePictures.h"

#include <QXmlStreamReader>

namespace {

// Compared with an element's namespace URI; inside SVG, every attribute that is not an address
// attribute is read as CSS, since a value such as fill="url(#g)" can name an address.
const QString SVG_NAMESPACE = QStringLiteral("http://www.w3.org/2000/svg");

// Attributes whose value is an address.
const QStringList ADDRESS_ATTRIBUTES = { QStringLiteral("href"), QStringLiteral("src"),
    QStringLiteral("action"), QStringLiteral("formaction"), QStringLiteral("data"),
    QStringLiteral("codebase"), QStringLiteral("background"), QStringLiteral("poster"),
    QStringLiteral("lowsrc"), QStringLiteral("dynsrc"), QStringLiteral("cite"),
    QStringLiteral("longdesc"), QStringLiteral("usemap"), QStringLiteral("manifest"),
    QStringLiteral("ping"), QStringLiteral("icon"), QStringLiteral("srcset") };

// The elements whose addresses the engine loads, and the attributes that give them.
const QStringList LOADING_ELEMENTS = { QStringLiteral("img"), QStringLiteral("image"),
    QStringLiteral("use"), QStringLiteral("feimage"), QStringLiteral("iframe"),
    QStringLiteral("frame"), QStringLiteral("object"), QStringLiteral("embed"),
    QStringLiteral("applet"), QStringLiteral("script"), QStringLiteral("input"),
    QStringLiteral("video"), QStringLiteral("audio"), QStringLiteral("source"),
    QStringLiteral("track"), QStringLiteral("body"), QStringLiteral("table"), QStringLiteral("td"),
    QStringLiteral("th") };
const QStringList LOADING_ATTRIBUTES
    = { QStringLiteral("src"), QStringLiteral("href"), QStringLiteral("data"),
          QStringLiteral("poster"), QStringLiteral("background"), QStringLiteral("srcset") };

// Keeps what follows the last colon, lowercased, so "svg:IMAGE" and "xlink:href" compare as
// "image" and "href"; with no colon, lastIndexOf gives -1 and mid(0) keeps the whole name.
QString localName(const QStringRef& qualified)
{
    return qualified.mid(qualified.lastIndexOf(QLatin1Char(':')) + 1).toString().toLower();
}

// A poster or background counts as a picture on any element, src only on img and input, and href
// only on image; ofPage asks this only for a listed loading element and attribute.
bool isPicturePlace(const QString& element, const QString& attribute)
{
    return (element == QLatin1String("img")
               && (attribute == QLatin1String("src") || attribute == QLatin1String("srcset")))
        || (element == QLatin1String("image") && attribute == QLatin1String("href"))
        || (element == QLatin1String("input") && attribute == QLatin1String("src"))
        || attribute == QLatin1String("poster") || attribute == QLatin1String("background");
}

// The candidates of a list of sources: each address up to the white space or comma that ends
// it, with what describes it (its width or density) passed over.
QStringList candidatesOf(const QString& list)
{
    QStringList candidates;
    int i = 0;
    const int size = list.size();
    // For example, "a.png 1x, b.png 2x": separators are skipped, the address runs up to the space
    // ("a.png"), " 1x" is passed over up to the comma, and the next round yields "b.png".
    while (i < size) {
        while (i < size && (list.at(i).isSpace() || list.at(i) == QLatin1Char(',')))
            ++i;
        const int start = i;
        while (i < size && !list.at(i).isSpace())
            ++i;
        QString address = list.mid(start, i - start);
        // A comma ends an address that is not followed by white space.
        while (address.endsWith(QLatin1Char(',')))
            address.chop(1);
        if (!address.isEmpty())
            candidates << address;
        // What describes it, up to the comma that ends the candidate.
        while (i < size && list.at(i) != QLatin1Char(','))
            ++i;
    }
    return candidates;
}

// Where a refresh's content takes the page: what follows "url=" after its delay, quotes taken
// off; the whole content where it names no address so.
QString refreshTarget(const QStringRef& content)
{
    // For "5; url='next.xhtml'": the text after the semicolon is "url='next.xhtml'", the text
    // after "=" is "'next.xhtml'", and the quotes come off. With no semicolon, separator is -1 and
    // mid(0) keeps the whole content.
    const int separator = content.indexOf(QLatin1Char(';'));
    QString target = content.mid(separator + 1).trimmed().toString();
    if (target.startsWith(QLatin1String("url"), Qt::CaseInsensitive)) {
        const int equals = target.indexOf(QLatin1Char('='));
        // The trimmed text before "=" must be exactly three characters, so "url =" qualifies but
        // "urlx=" does not.
        if (equals >= 0 && target.leftRef(equals).trimmed().size() == 3)
            target = target.mid(equals + 1).trimmed();
    }
    // Quotes come off only when the same mark opens and closes the value.
    if (target.size() >= 2 && (target.startsWith('"') || target.startsWith('\''))
        && target.endsWith(target.at(0)))
        target = target.mid(1, target.size() - 2);
    return target;
}

void addCss(QList<PageAddresses::Address>* addresses, const QString& css)
{
    for (const PageAddresses::Address& address : PageAddresses::ofStyleSheet(css))
        addresses->append(address);
}

} // namespace

QList<PageAddresses::Address> PageAddresses::ofPage(const QString& xhtml)
{
    QList<Address> addresses;
    QXmlStreamReader reader(xhtml);
    reader.setNamespaceProcessing(true);
    // The depth of the open style element, or -1 when none is open. While it is set, nested
    // elements are not read for addresses and their text gathers in styleText.
    int styleDepth = -1;
    int depth = 0;
    QString styleText;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            // Depth is still counted inside a style element, so its own end tag can be told apart
            // from the end tags of elements nested in it.
            if (styleDepth >= 0)
                break;
            const QString element = localName(reader.qualifiedName());
            const bool svg = reader.namespaceUri() == SVG_NAMESPACE;
            const QXmlStreamAttributes attributes = reader.attributes();
            // rel is split on spaces, so "alternate stylesheet" also counts as a style sheet link.
            const bool link = element == QLatin1String("link")
                && attributes.value(QStringLiteral("rel"))
                       .toString()
                       .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                       .contains(QLatin1String("stylesheet"), Qt::CaseInsensitive);
            if (element == QLatin1String("meta")
                && attributes.value(QStringLiteral("http-equiv"))
                        .trimmed()
                        .compare(QLatin1String("refresh"), Qt::CaseInsensitive)
                    == 0)
                addresses.append({ refreshTarget(attributes.value(QStringLiteral("content"))),
                    Kind::Navigation, false, element, QStringLiteral("content") });
            for (const QXmlStreamAttribute& attribute : attributes) {
                const QString name = localName(attribute.qualifiedName());
                const QString value = attribute.value().toString();
                // A frame's own document, given inline.
                if (element == QLatin1String("iframe") && name == QLatin1String("srcdoc"))
                    addresses.append({ QStringLiteral("data:text/html,") + value, Kind::Other,
                        false, element, name });
                if (name == QLatin1String("style") || (svg && !ADDRESS_ATTRIBUTES.contains(name)))
                    addCss(&addresses, value);
                if (link && name == QLatin1String("href"))
                    addresses.append({ value, Kind::StyleSheet, false, element, name });
                // An address is recorded only for a listed element carrying a listed attribute; an
                // a element's href, for example, is not recorded.
                if (!LOADING_ELEMENTS.contains(element) || !LOADING_ATTRIBUTES.contains(name))
                    continue;
                const Kind kind = isPicturePlace(element, name) ? Kind::Picture : Kind::Other;
                if (name == QLatin1String("srcset")) {
                    for (const QString& candidate : candidatesOf(value))
                        addresses.append({ candidate, kind, false, element, name });
                } else {
                    addresses.append({ value, kind, false, element, name });
                }
            }
            // The style element's own attributes were read above; from here on, its text is
            // collected until its end tag.
            if (element == QLatin1String("style")) {
                styleDepth = depth;
                styleText.clear();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth == styleDepth) {
                styleDepth = -1;
                addCss(&addresses, styleText);
            }
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (styleDepth >= 0)
                styleText += reader.text();
            break;
        default:
            break;
        }
    }
    // A reading error drops every address found so far, so malformed markup yields an empty list.
    return reader.hasError() ? QList<Address>() : addresses;
}

QList<PageAddresses::Address> PageAddresses::ofStyleSheet(const QString& css)
{
    QList<Address> addresses;
    // An @import is a StyleSheet and every other CSS address is Other; all are marked as from CSS,
    // with no element or attribute.
    for (const InlinePictures::CssAddress& address : InlinePictures::addressesIn(css))
        addresses.append({ address.value, address.import ? Kind::StyleSheet : Kind::Other, true,
            QString(), QString() });
    return addresses;
}

bool PageAddresses::namesStyleSheetInstruction(const QString& text)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::ProcessingInstruction:
            // Only instructions outside every element count: those before the root and those after
            // it.
            if (depth == 0
                && reader.processingInstructionTarget().compare(
                       QLatin1String("xml-stylesheet"), Qt::CaseInsensitive)
                    == 0)
                return true;
            break;
        default:
            break;
        }
    }
    // What the XML rules do not read whole is read up to its root by the prolog's reader.
    if (reader.hasError()) {
        // A negative root start means no root was found, so the whole text is searched.
        const int root = DocumentType::rootStart(text);
        return text.leftRef(root < 0 ? text.size() : root)
            .contains(QLatin1String("<?xml-stylesheet"), Qt::CaseInsensitive);
    }
    return false;
}

bool PageAddresses::keepsInlineAddress(const Address& address)
{
    // Only CSS addresses, an img src and an image href qualify; a srcset candidate does not.
    const bool place = address.inCss
        || (address.element == QLatin1String("img") && address.attribute == QLatin1String("src"))
        || (address.element == QLatin1String("image")
            && address.attribute == QLatin1String("href"));
    return place && InlinePictures::isShownPicture(address.reference.trimmed());
}

bool PageAddresses::isAddressAttribute(const QString& attribute)
{
    return ADDRESS_ATTRIBUTES.contains(attribute);
}

bool PageAddresses::givesInlineAddress(const QString& attribute, const QString& value)
{
    QString address;
    address.reserve(value.size());
    // Every character at or below a space (white space and control characters) is dropped and the
    // rest is lowercased, so " DA\tTA:" reads as "data:".
    for (const QChar c : value) {
        if (c.unicode() > 0x20)
            address.append(c.toLower());
    }
    static const QLatin1String data("data:");
    // A srcset may hold a data: candidate after another one, so any occurrence counts there; every
    // other attribute must start with it.
    return attribute == QLatin1String("srcset") ? address.contains(data) : address.startsWith(data);
}
