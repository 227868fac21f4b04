#include "foundation/MarkupReader.h"

#include "foundation/DocumentType.h"
#include "foundation/FileLimits.h"

#include <QByteArray>
#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

QString stringOf(const QStringRef& reference)
{
    // An id the document type does not give is null, as the older reader left it.
    return reference.isNull() ? QString() : reference.toString();
}

// The XML declaration, as the older reader handed it on: a processing instruction named "xml"
// whose values are in single quotes, in the declaration's own order. The reader tells only
// whether the document stands alone; whether the declaration says "no" is read from its head
// (in an encoding that writes ASCII as ASCII).
QString declarationOf(const QXmlStreamReader& reader, const QString& head)
{
    QString data = QStringLiteral("version='%1'").arg(reader.documentVersion());
    if (!reader.documentEncoding().isEmpty())
        data += QStringLiteral(" encoding='%1'").arg(reader.documentEncoding());
    static const QRegularExpression standsAlone(
        QStringLiteral("^[\\x{feff}\\x{ef}\\x{bb}\\x{bf}]*\\s*<\\?xml[^>]*\\sstandalone\\s*=\\s*"
                       "[\"']no[\"']"));
    if (reader.isStandaloneDocument())
        data += QStringLiteral(" standalone='yes'");
    else if (standsAlone.match(head).hasMatch())
        data += QStringLiteral(" standalone='no'");
    return data;
}

// The encodings a document of the package's kind may be written in, by their numbers.
const int UTF8_MIB = 106;
const int UTF16_MIB = 1015;
const int UTF16BE_MIB = 1013;
const int UTF16LE_MIB = 1014;

// How far into a document its XML declaration may end: it names its version and encoding, and
// whether it stands alone, in some fifty characters.
const int DECLARATION_HEAD = 1024;
// How many parts the reader reads between two questions whether to go on.
const int STOP_TOKENS = 1024;

// Builds the document from what the reader reads, one token after the other: the open
// elements are the reader's, and the node being filled is the only one held here. The
// document type is known only once its declaration is read, and a document is made with its
// type: what comes before (the XML declaration, a comment) waits until then.
class DocumentBuilder
{
public:
    DocumentBuilder(QXmlStreamReader& reader, bool namespaces, const QString& head)
        : m_reader(reader)
        , m_namespaces(namespaces)
        , m_head(head)
    {
        m_reader.setNamespaceProcessing(namespaces);
    }

    bool build(QDomDocument* document, MarkupReader::Problem* problem,
        const std::function<bool()>& stop = {})
    {
        int depth = 0;
        bool tooDeep = false;
        bool stopped = false;
        for (int tokens = 0; !m_reader.atEnd() && !tooDeep; ++tokens) {
            if (stop && tokens % STOP_TOKENS == 0 && stop()) {
                stopped = true;
                break;
            }
            switch (m_reader.readNext()) {
            case QXmlStreamReader::StartDocument:
                if (!m_reader.documentVersion().isEmpty())
                    m_prolog.append({ QStringLiteral("xml"), declarationOf(m_reader, m_head) });
                break;
            case QXmlStreamReader::DTD:
                make(QDomImplementation().createDocumentType(m_reader.dtdName().toString(),
                    stringOf(m_reader.dtdPublicId()), stringOf(m_reader.dtdSystemId())));
                break;
            case QXmlStreamReader::StartElement:
                tooDeep = ++depth > FileLimits::MARKUP_DEPTH;
                if (!tooDeep)
                    startElement();
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                m_parent = m_parent.parentNode();
                break;
            case QXmlStreamReader::Characters:
                characters();
                break;
            case QXmlStreamReader::Comment:
                add(QString(), m_reader.text().toString());
                break;
            case QXmlStreamReader::ProcessingInstruction:
                add(m_reader.processingInstructionTarget().toString(),
                    m_reader.processingInstructionData().toString());
                break;
            case QXmlStreamReader::EntityReference:
                m_parent.appendChild(m_document.createEntityReference(m_reader.name().toString()));
                break;
            default:
                break;
            }
        }
        if (!stopped && !tooDeep && !m_reader.hasError()) {
            if (!m_made)
                make(QDomDocumentType());
            *document = m_document;
            return true;
        }
        *document = QDomDocument();
        if (problem && stopped) {
            *problem = MarkupReader::Problem();
            problem->stopped = true;
        } else if (problem) {
            problem->tooDeep = tooDeep;
            problem->message = tooDeep ? FileLimits::depthClause() : m_reader.errorString();
            problem->line = m_reader.lineNumber();
            problem->column = m_reader.columnNumber();
        }
        return false;
    }

private:
    void make(const QDomDocumentType& type)
    {
        if (m_made)
            return;
        m_document = type.isNull() ? QDomDocument(QString()) : QDomDocument(type);
        m_parent = m_document;
        m_made = true;
        for (const auto& node : qAsConst(m_prolog))
            add(node.first, node.second);
        m_prolog.clear();
    }

    // A comment (no target) or a processing instruction.
    void add(const QString& target, const QString& data)
    {
        if (!m_made) {
            m_prolog.append({ target, data });
            return;
        }
        m_parent.appendChild(target.isNull()
                ? QDomNode(m_document.createComment(data))
                : m_document.createProcessingInstruction(target, data));
    }

    void startElement()
    {
        make(QDomDocumentType());
        QDomElement element = m_namespaces
            ? m_document.createElementNS(
                m_reader.namespaceUri().toString(), m_reader.qualifiedName().toString())
            : m_document.createElement(m_reader.qualifiedName().toString());
        for (const QXmlStreamAttribute& attribute : m_reader.attributes()) {
            if (m_namespaces && !attribute.namespaceUri().isEmpty())
                element.setAttributeNS(attribute.namespaceUri().toString(),
                    attribute.qualifiedName().toString(), attribute.value().toString());
            else
                element.setAttribute(
                    attribute.qualifiedName().toString(), attribute.value().toString());
        }
        m_parent.appendChild(element);
        m_parent = element;
    }

    void characters()
    {
        if (m_reader.isCDATA())
            m_parent.appendChild(m_document.createCDATASection(m_reader.text().toString()));
        else if (!m_reader.isWhitespace())
            m_parent.appendChild(m_document.createTextNode(m_reader.text().toString()));
    }

    QXmlStreamReader& m_reader;
    const bool m_namespaces;
    const QString m_head;
    QDomDocument m_document;
    QDomNode m_parent;
    bool m_made = false;
    // What comes before the document type: a processing instruction's target and data, or a
    // comment's text with a null target.
    QList<QPair<QString, QString>> m_prolog;
};

// The encoding of markup whose first character, "<", takes two or four bytes, as the XML
// rules tell it without a byte-order mark; none for any other.
QTextCodec* codecByWidth(const QByteArray& bytes)
{
    const auto starts = [&bytes](const char* head, int size) {
        return bytes.size() >= size && bytes.startsWith(QByteArray::fromRawData(head, size));
    };
    if (starts("<\0\0\0", 4))
        return QTextCodec::codecForName("UTF-32LE");
    if (starts("\0\0\0<", 4))
        return QTextCodec::codecForName("UTF-32BE");
    if (starts("<\0", 2))
        return QTextCodec::codecForName("UTF-16LE");
    if (starts("\0<", 2))
        return QTextCodec::codecForName("UTF-16BE");
    return nullptr;
}

// The encoding the XML declaration at the start of bytes names, read as ASCII up to its end
// ("?>"); its name empty when it names none or there is none.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return QByteArray();
    const int end = bytes.indexOf("?>");
    if (end < 0 || end > DECLARATION_HEAD)
        return QByteArray();
    static const QRegularExpression declared(
        QStringLiteral("^<\\?xml\\s[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    const QRegularExpressionMatch match = declared.match(QString::fromLatin1(bytes.left(end)));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

// Whether the codec reads the ASCII characters of markup and of its declaration (letters,
// digits, white space and the marks of tags, quotes and references) as ASCII, as an encoding of
// the family of a file whose first bytes are "<?xml" must. A backslash and a tilde are left
// out: the Japanese encodings read those two bytes as the yen and the overline. A plus is in:
// UTF-7 reads what follows one as other characters, "<" among them.
bool readsAsciiAsIs(QTextCodec* codec)
{
    static const QByteArray ascii = [] {
        QByteArray all("\t\n\r <>?!=\"'/-.:_&;#[]()%+");
        for (char c = 'a'; c <= 'z'; ++c)
            all.append(c).append(char(c - 'a' + 'A'));
        for (char c = '0'; c <= '9'; ++c)
            all.append(c);
        return all;
    }();
    return codec->toUnicode(ascii) == QLatin1String(ascii);
}

// The text of decoded bytes without the byte-order mark the codec leaves at its start.
QString withoutMark(QString text)
{
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

} // namespace

bool MarkupReader::read(QDomDocument* document, const QByteArray& bytes, bool namespaces,
    qint64 limit, Problem* problem, const std::function<bool()>& stop)
{
    QString text;
    const Refusal unread = packageText(bytes, &text);
    if (!unread.isNull())
        return refuse(document, unread, problem);
    // No book the program or any common tool makes declares anything of its own there.
    if (DocumentType::hasInternalSubset(text))
        return refuse(document, Refusal(Refusal::Kind::OwnDeclarations), problem);
    return read(document, text, namespaces, limit, problem, stop);
}

bool MarkupReader::read(QDomDocument* document, const QString& text, bool namespaces, qint64 limit,
    Problem* problem, const std::function<bool()>& stop)
{
    const Refusal tooLarge = FileLimits::countRefusal(text, limit);
    if (!tooLarge.isNull())
        return refuse(document, tooLarge, problem);
    QXmlStreamReader reader(text);
    return DocumentBuilder(reader, namespaces, text.left(DECLARATION_HEAD))
        .build(document, problem, stop);
}

bool MarkupReader::refuse(QDomDocument* document, const Refusal& reason, Problem* problem)
{
    *document = QDomDocument();
    if (problem) {
        *problem = Problem();
        problem->message = reason.text();
        problem->refusal = reason;
        problem->tooLarge = reason.kind() != Refusal::Kind::Encoding
            && reason.kind() != Refusal::Kind::OwnDeclarations;
        problem->refused = !problem->tooLarge;
    }
    return false;
}

Refusal MarkupReader::packageText(const QByteArray& bytes, QString* text)
{
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec)
        codec = codecByWidth(bytes);
    if (codec && codec->mibEnum() != UTF8_MIB && codec->mibEnum() != UTF16_MIB
        && codec->mibEnum() != UTF16LE_MIB && codec->mibEnum() != UTF16BE_MIB)
        return Refusal::encoding(QString::fromLatin1(codec->name()));
    if (!codec) {
        // Written a byte a character: UTF-8, whatever else its declaration names.
        const QByteArray declared = declaredEncoding(bytes);
        if (!declared.isEmpty() && declared.compare("UTF-8", Qt::CaseInsensitive) != 0
            && declared.compare("UTF8", Qt::CaseInsensitive) != 0)
            return Refusal::encoding(QString::fromLatin1(declared));
        codec = QTextCodec::codecForMib(UTF8_MIB);
    }
    *text = withoutMark(codec->toUnicode(bytes));
    return Refusal();
}

Refusal MarkupReader::pageText(const QByteArray& bytes, QString* text)
{
    text->clear();
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec)
        codec = codecByWidth(bytes);
    if (!codec) {
        const QByteArray declared = declaredEncoding(bytes);
        if (!declared.isEmpty()) {
            codec = QTextCodec::codecForName(declared);
            if (!codec || !readsAsciiAsIs(codec))
                return Refusal::declaredEncoding(QString::fromLatin1(declared));
        }
    }
    if (!codec) {
        QTextCodec* utf8 = QTextCodec::codecForMib(UTF8_MIB);
        codec = QTextCodec::codecForHtml(bytes, utf8);
        if (!readsAsciiAsIs(codec))
            codec = utf8;
    }
    *text = withoutMark(codec->toUnicode(bytes));
    return Refusal();
}

QString MarkupReader::pageText(const QByteArray& bytes)
{
    QString text;
    return pageText(bytes, &text).isNull() ? text : QString();
}

MarkupReader::Reading MarkupReader::scan(const QString& text, qint64 limit)
{
    Reading reading;
    reading.refusal = FileLimits::countRefusal(text, limit);
    if (reading.tooLarge())
        return reading;
    QXmlStreamReader reader(text);
    bool undeclared = false;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (reading.rootName.isNull()) {
                reading.rootName = reader.name().toString();
                reading.rootNamespace = reader.namespaceUri().toString();
            }
            if (++depth > FileLimits::MARKUP_DEPTH && !reading.tooDeep()) {
                // The reader stands past the start tag it has read.
                const int after = int(qMin(reader.characterOffset(), qint64(text.size())));
                reading.tooDeepAt = qMax(0, text.lastIndexOf(QLatin1Char('<'), after - 1));
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::EntityReference:
            undeclared = true;
            break;
        default:
            break;
        }
    }
    reading.wellFormed = !reader.hasError() && !undeclared && !reading.rootName.isNull();
    return reading;
}
