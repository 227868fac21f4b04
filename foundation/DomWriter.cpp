/*
 * Writes a QDomDocument in the layout of the DOM library's own writer, but with each element's
 * attributes sorted by a preferred order per tag name. codecOf takes the encoding from the XML
 * declaration; DocumentWriter then walks the nodes, writing into a QString or, for UTF-8 with a
 * target buffer, straight into bytes. toString writes text with single quotes around the document
 * type's ids; toBytes indents by four, uses double quotes, and encodes the text itself when the
 * writer did not produce bytes.
 */
#include "foundation/DomWriter.h"

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>

namespace {

bool isNamespaceDeclaration(const QString& name)
{
    return name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:"));
}

// Writes the document in the layout of the DOM library's own writer, with the attributes in
// the fixed order.
class DocumentWriter
{
public:
    // With bytes, a document in UTF-8 is written straight into them (they are cleared first,
    // their room kept); any other encoding is written as text, to be encoded whole.
    DocumentWriter(QTextCodec* codec, QByteArray* bytes, int indent, QChar typeQuote,
        const DomWriter::AttributeOrder& order)
        : m_codec(codec)
        , m_indent(indent)
        , m_typeQuote(typeQuote)
        , m_order(order)
    {
        // A Unicode encoding holds every character: nothing needs to be asked of it.
        static const QList<int> unicode { 106, 1013, 1014, 1015, 1017, 1018, 1019 };
        // For a Unicode encoding m_codec is cleared, so encoded() never asks canEncode; only UTF-8
        // with a buffer switches to writing bytes.
        if (m_codec && unicode.contains(m_codec->mibEnum())) {
            if (bytes && m_codec->mibEnum() == 106) {
                m_utf8 = m_codec;
                m_bytes = bytes;
                // A buffer that is not shared keeps its allocation for reuse; a shared one is
                // replaced, so its old contents are never copied. resize(0) then empties it either
                // way.
                if (m_bytes->isDetached())
                    m_bytes->reserve(m_bytes->capacity());
                else
                    *m_bytes = QByteArray();
                m_bytes->resize(0);
            }
            m_codec = nullptr;
        }
    }

    QString text() const { return m_text; }
    bool writesBytes() const { return m_bytes; }

    void writeDocument(const QDomDocument& document)
    {
        // The document type follows the XML declaration, as the DOM library writes it.
        bool typeWritten = false;
        // The document type goes just before the first node that is not the XML declaration, so it
        // follows the declaration when there is one; its own node is skipped where it sits. A
        // document with no child nodes gets none.
        for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
            const bool declaration
                = node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml");
            if (!typeWritten && !declaration) {
                writeDocumentType(document.doctype());
                typeWritten = true;
            }
            if (!node.isDocumentType())
                writeNode(node, 0);
        }
    }

private:
    void writeChildren(const QDomNode& parent, int depth)
    {
        for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling())
            writeNode(node, depth);
    }

    void writeDocumentType(const QDomDocumentType& type)
    {
        if (type.isNull() || type.name().isEmpty())
            return;
        put(QStringLiteral("<!DOCTYPE ") + type.name());
        // A public id is always written with PUBLIC, with the system id after it when there is
        // one; a system id alone takes SYSTEM.
        if (!type.publicId().isNull()) {
            put(QStringLiteral(" PUBLIC ") + quoted(type.publicId()));
            if (!type.systemId().isNull())
                put(QLatin1Char(' ') + quoted(type.systemId()));
        } else if (!type.systemId().isNull()) {
            put(QStringLiteral(" SYSTEM ") + quoted(type.systemId()));
        }
        if (!type.internalSubset().trimmed().isEmpty())
            put(QStringLiteral(" [") + type.internalSubset() + QLatin1Char(']'));
        put(QStringLiteral(">\n"));
    }

    void writeNode(const QDomNode& node, int depth)
    {
        // A text neighbour suppresses the indentation and line breaks around a node, so mixed
        // content gains no white space that would read back as text.
        const bool afterText = node.previousSibling().isText();
        const bool beforeText = node.nextSibling().isText();
        switch (node.nodeType()) {
        case QDomNode::ElementNode:
            writeElement(node.toElement(), depth, afterText, beforeText);
            break;
        case QDomNode::TextNode:
            // In text, quotes, tabs and line feeds stay as they are; a carriage return is still
            // referenced so that a reader's line-end normalisation cannot drop it.
            put(encoded(node.nodeValue(), false, false));
            break;
        case QDomNode::CDATASectionNode:
            // A "]]>" in the value would close the section early, so it is split across two:
            // "a]]>b" becomes <![CDATA[a]]]]><![CDATA[>b]]>.
            put(QStringLiteral("<![CDATA[")
                + node.nodeValue().replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"))
                + QStringLiteral("]]>"));
            break;
        case QDomNode::EntityReferenceNode:
            put(QLatin1Char('&') + node.nodeName() + QLatin1Char(';'));
            break;
        case QDomNode::CommentNode:
            if (!afterText)
                indent(depth);
            put(QStringLiteral("<!--") + node.nodeValue());
            // A value ending in "-" would give "--->", which is not a valid comment end, so a
            // space goes between.
            if (node.nodeValue().endsWith(QLatin1Char('-')))
                put(QLatin1Char(' '));
            put(QStringLiteral("-->"));
            // The library ends a comment's line whatever the indentation.
            if (!beforeText)
                put(QLatin1Char('\n'));
            break;
        case QDomNode::ProcessingInstructionNode:
            put(QStringLiteral("<?") + node.nodeName() + QLatin1Char(' ') + node.nodeValue()
                + QStringLiteral("?>\n"));
            break;
        default:
            break;
        }
    }

    void indent(int depth)
    {
        // An indentation below one writes no spaces, so -1 and 0 both leave elements flush left;
        // only -1 also drops the line breaks.
        const int count = m_indent < 1 ? 0 : depth * m_indent;
        if (m_bytes)
            m_bytes->append(count, ' ');
        else
            m_text += QString(count, QLatin1Char(' '));
    }

    // A line break between elements; none with an indentation of -1.
    void lineBreak()
    {
        if (m_indent != -1)
            put(QLatin1Char('\n'));
    }

    void put(QLatin1Char c)
    {
        if (m_bytes)
            m_bytes->append(c.toLatin1());
        else
            m_text += c;
    }

    // Runs of ASCII are copied as they are; the others are encoded as the whole text would
    // be, so that the bytes are those of the text encoded at once.
    void put(const QString& text)
    {
        if (!m_bytes) {
            m_text += text;
            return;
        }
        const QChar* chars = text.constData();
        const int size = text.size();
        int i = 0;
        while (i < size) {
            const int start = i;
            // ASCII is the same in UTF-8, so each ASCII run is copied one char per byte without
            // the codec; only runs at or above 0x80 go through fromUnicode, and since both halves
            // of a surrogate pair are above 0x80, a pair always lies within one such run.
            while (i < size && chars[i].unicode() < 0x80)
                ++i;
            if (i > start) {
                const int from = m_bytes->size();
                m_bytes->resize(from + i - start);
                char* to = m_bytes->data() + from;
                for (int c = start; c < i; ++c)
                    *to++ = char(chars[c].unicode());
            }
            const int wide = i;
            while (i < size && chars[i].unicode() >= 0x80)
                ++i;
            if (i > wide)
                m_bytes->append(m_utf8->fromUnicode(QStringView(chars + wide, i - wide)));
        }
    }

    void writeElement(const QDomElement& element, int depth, bool afterText, bool beforeText)
    {
        if (!afterText)
            indent(depth);
        put(QLatin1Char('<') + element.tagName());
        for (const QString& name : DomWriter::attributeNames(element, m_order)) {
            // Values are always in double quotes, so quotes are escaped, and tab, line feed and
            // carriage return are referenced, since a reader would otherwise turn them into
            // spaces.
            put(QLatin1Char(' ') + name + QStringLiteral("=\"")
                + encoded(element.attribute(name), true, true) + QLatin1Char('"'));
        }
        const QDomNode first = element.firstChild();
        // An element without children is written self-closed, as <a/>; when its first or last
        // child is text, no line break follows the start tag and no indentation precedes the end
        // tag.
        if (first.isNull()) {
            put(QStringLiteral("/>"));
        } else {
            put(QLatin1Char('>'));
            if (!first.isText())
                lineBreak();
            writeChildren(element, depth + 1);
            if (!element.lastChild().isText())
                indent(depth);
            put(QStringLiteral("</") + element.tagName() + QLatin1Char('>'));
        }
        if (!beforeText)
            lineBreak();
    }

    // An id of the document type in the writer's quote, or in the other one when it holds
    // that quote.
    QString quoted(const QString& value) const
    {
        // For example, with the quote '"', the value a"b is written as 'a"b'.
        const QChar other = m_typeQuote == QLatin1Char('"') ? QLatin1Char('\'') : QLatin1Char('"');
        const QChar quote = value.contains(m_typeQuote) ? other : m_typeQuote;
        return quote + value + quote;
    }

    // As the DOM library writes text: markup characters as entities, in attributes also quotes
    // and white space that a reader would otherwise normalise, and characters the encoding
    // cannot hold as character references.
    QString encoded(const QString& value, bool quotes, bool whiteSpace) const
    {
        QString result;
        result.reserve(value.size());
        for (int i = 0; i < value.size(); ++i) {
            const QChar c = value.at(i);
            if (c == QLatin1Char('<')) {
                result += QStringLiteral("&lt;");
            } else if (quotes && c == QLatin1Char('"')) {
                result += QStringLiteral("&quot;");
            } else if (c == QLatin1Char('&')) {
                result += QStringLiteral("&amp;");
            } else if (c == QLatin1Char('>') && i >= 2 && value.at(i - 1) == QLatin1Char(']')
                && value.at(i - 2) == QLatin1Char(']')) {
                result += QStringLiteral("&gt;");
            } else if (whiteSpace && (c == QChar(0xA) || c == QChar(0xD) || c == QChar(0x9))) {
                result
                    += QStringLiteral("&#x") + QString::number(c.unicode(), 16) + QLatin1Char(';');
            } else if (c == QChar(0xD)) {
                result += QStringLiteral("&#xd;");
            } else if (m_codec && !c.isSurrogate() && !m_codec->canEncode(c)) {
                result
                    += QStringLiteral("&#x") + QString::number(c.unicode(), 16) + QLatin1Char(';');
            } else {
                result += c;
            }
        }
        return result;
    }

    QTextCodec* m_codec;
    QTextCodec* m_utf8 = nullptr;
    QByteArray* m_bytes = nullptr;
    QString m_text;
    const int m_indent;
    const QChar m_typeQuote;
    // Held by reference, so the order passed in must outlive the writer; both public functions
    // keep the writer local.
    const DomWriter::AttributeOrder& m_order;
};

// The encoding the document's XML declaration names, else UTF-8, as the library chooses it.
QTextCodec* codecOf(const QDomDocument& document)
{
    // Only a declaration that is the very first node counts; a double- or single-quoted name the
    // toolkit does not know falls back to UTF-8.
    const QDomNode first = document.firstChild();
    if (first.isProcessingInstruction() && first.nodeName() == QLatin1String("xml")) {
        static const QRegularExpression encoding(
            QStringLiteral("encoding\\s*=\\s*((\"([^\"]*)\")|('([^']*)'))"));
        const QRegularExpressionMatch match = encoding.match(first.nodeValue());
        QString name = match.captured(3);
        if (name.isEmpty())
            name = match.captured(5);
        if (!name.isEmpty()) {
            if (QTextCodec* codec = QTextCodec::codecForName(name.toLatin1()))
                return codec;
        }
    }
    return QTextCodec::codecForName("UTF-8");
}

} // namespace

QStringList DomWriter::attributeNames(const QDomElement& element, const AttributeOrder& order)
{
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList names;
    names.reserve(attributes.count());
    for (int i = 0; i < attributes.count(); ++i)
        names << attributes.item(i).nodeName();
    const QStringList preferred = order.value(element.tagName());
    // Rank is the place in the preferred list, then namespace declarations, then every other
    // attribute, with ties sorted by name. With preferred (id, class), the attributes href, xmlns
    // and class sort as class, xmlns, href; a tag missing from order has an empty list.
    const auto rank = [&preferred](const QString& name) {
        const int place = preferred.indexOf(name);
        if (place >= 0)
            return place;
        return isNamespaceDeclaration(name) ? preferred.size() : preferred.size() + 1;
    };
    std::sort(names.begin(), names.end(), [&rank](const QString& a, const QString& b) {
        const int first = rank(a);
        const int second = rank(b);
        return first != second ? first < second : a < b;
    });
    return names;
}

QString DomWriter::toString(const QDomDocument& document, int indent, const AttributeOrder& order)
{
    // The library's quote.
    DocumentWriter writer(codecOf(document), nullptr, indent, QLatin1Char('\''), order);
    writer.writeDocument(document);
    return writer.text();
}

void DomWriter::toBytes(
    const QDomDocument& document, QByteArray* bytes, const AttributeOrder& order)
{
    QTextCodec* codec = codecOf(document);
    // The quote the program's files have always had.
    DocumentWriter writer(codec, bytes, 4, QLatin1Char('"'), order);
    writer.writeDocument(document);
    // Text kept by the writer, in any encoding other than UTF-8, is encoded whole here; toUtf8
    // covers a null codec.
    if (!writer.writesBytes())
        *bytes = codec ? codec->fromUnicode(writer.text()) : writer.text().toUtf8();
}
