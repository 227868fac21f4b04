#include "foundation/MarkupReader.h"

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

// How far the toolkit's HTML character set detection looks into a file.
const int CHARSET_SCAN_BYTES = 512;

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

// How much of a document's beginning its XML declaration is looked for in.
const int DECLARATION_HEAD = 200;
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

// The encoding an XML declaration at the head of bytes names; none when it names none.
QTextCodec* declaredCodec(const QByteArray& bytes)
{
    static const QRegularExpression declared(
        QStringLiteral("^\\s*<\\?xml[^>]*encoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    const QRegularExpressionMatch match
        = declared.match(QString::fromLatin1(bytes.left(DECLARATION_HEAD)));
    return match.hasMatch() ? QTextCodec::codecForName(match.captured(1).toLatin1()) : nullptr;
}

// Counts in a saturating way: every count stops at cap + 1, which means "more than cap".
class Tally
{
public:
    explicit Tally(qint64 cap)
        : m_cap(cap)
    { }

    qint64 sum(qint64 a, qint64 b) const { return qMin(a + b, m_cap + 1); }
    qint64 product(qint64 count, qint64 each) const
    {
        if (count <= 0 || each <= 0)
            return 0;
        return count > (m_cap + 1) / each ? m_cap + 1 : qMin(count * each, m_cap + 1);
    }
    bool beyond(qint64 value) const { return value > m_cap; }
    qint64 over() const { return m_cap + 1; }

private:
    const qint64 m_cap;
};

// Whether a character ends the name of a reference or a tag, as far as a count needs to tell.
bool endsName(QChar c)
{
    return c == QLatin1Char(';') || c == QLatin1Char('&') || c == QLatin1Char('<')
        || c == QLatin1Char('>') || c == QLatin1Char('/') || c == QLatin1Char('"')
        || c == QLatin1Char('\'') || c == QLatin1Char('%') || c == QLatin1Char('=') || c.isSpace();
}

// Where the name that starts at from ends.
int nameEnd(const QString& text, int from)
{
    while (from < text.size() && !endsName(text.at(from)))
        ++from;
    return from;
}

// The entities every reader puts one character in place of, whatever a document declares.
bool isPredefined(const QStringRef& name)
{
    return name == QLatin1String("amp") || name == QLatin1String("lt")
        || name == QLatin1String("gt") || name == QLatin1String("apos")
        || name == QLatin1String("quot");
}

// A name an element may have, as far as the look needs to tell: a name that is not one only
// makes the reading of the defaults stop, and then every element counts them all.
bool isElementName(const QStringRef& name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.at(0);
    if (!first.isLetter() && first != QLatin1Char('_') && first != QLatin1Char(':'))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_') || c == QLatin1Char(':')
            || c == QLatin1Char('-') || c == QLatin1Char('.');
    });
}

// Counts what the streaming reader makes of a document whose type declares entities or
// attribute lists (MarkupReader::expandedLength), in four readings of its own, none of which
// puts a declared entity in place: the parameter entities' uses, bounded by what the reader
// puts in place of one (so that the document type itself is read within the cap); the
// document type, for the entities and their values; the rest of the document without its
// type, where every entity is undeclared and an entity resolver counts each use and puts
// nothing in its place; and, where attribute lists are declared, one empty element of every
// name the document and its entities hold, for the values given to each by default.
class ExpansionCount
{
public:
    ExpansionCount(const QString& text, qint64 cap)
        : m_text(text)
        , m_tally(cap)
    { }

    qint64 length(QStringList* entities)
    {
        if (!parameterEntitiesWithinCap(entities))
            return m_tally.over();
        // Without a type that declares any, nothing is put in place.
        if (!readDocumentType())
            return m_tally.sum(m_text.size(), 0);
        if (m_lists)
            collectValueElements();
        else
            measureEntities();
        countBody();
        if (m_lists) {
            readDefaults();
            measureEntities();
        }
        qint64 total = m_tally.sum(m_text.size(), m_typeExtra);
        for (auto use = m_uses.cbegin(); use != m_uses.cend(); ++use)
            total = m_tally.sum(total, m_tally.product(use.value(), m_lengths.value(use.key())));
        for (auto element = m_elements.cbegin(); element != m_elements.cend(); ++element)
            total = m_tally.sum(total, m_tally.product(element.value(), defaults(element.key())));
        if (entities && m_tally.beyond(total))
            *entities = mostUsed();
        return total;
    }

private:
    // The resolver of the reading without the document type: every use of a name the
    // document declares, counted, and nothing put in its place.
    class UseCounter : public QXmlStreamEntityResolver
    {
    public:
        explicit UseCounter(ExpansionCount& count)
            : m_count(count)
        { }

        QString resolveUndeclaredEntity(const QString& name) override
        {
            const auto length = m_count.m_lengths.constFind(name);
            if (length != m_count.m_lengths.cend() || m_count.m_lists) {
                ++m_count.m_uses[name];
                if (length != m_count.m_lengths.cend())
                    m_count.m_bodySoFar = m_count.m_tally.sum(m_count.m_bodySoFar, *length);
            }
            // Empty, not null: a null answer leaves the reference to the reader's rules.
            return QString::fromLatin1("", 0);
        }

    private:
        ExpansionCount& m_count;
    };

    // The reader puts at most its expansion limit in place of one use of a parameter entity,
    // whatever entities that use opens in turn, and a document type whose parameter entities
    // may make more than the cap is not read at all. Parameter entities are declared by name
    // in the text (or in the value of one that is), and every use is a "%", a name and a ";":
    // each such run of the text counts, wherever it stands.
    bool parameterEntitiesWithinCap(QStringList* entities)
    {
        static const QRegularExpression declared(
            QStringLiteral("<!ENTITY\\s+%\\s+([^\\s\"'%;&<>]+)"));
        QRegularExpressionMatchIterator declarations = declared.globalMatch(m_text);
        if (!declarations.hasNext())
            return true;
        QStringList names;
        while (declarations.hasNext())
            names << QLatin1Char('%') + declarations.next().captured(1);
        qint64 uses = 0;
        for (int at = m_text.indexOf(QLatin1Char('%')); at >= 0;
             at = m_text.indexOf(QLatin1Char('%'), at + 1)) {
            const int end = nameEnd(m_text, at + 1);
            if (end > at + 1 && end < m_text.size() && m_text.at(end) == QLatin1Char(';'))
                ++uses;
        }
        static const qint64 expansion = QXmlStreamReader().entityExpansionLimit();
        if (!m_tally.beyond(m_tally.sum(m_text.size(), m_tally.product(uses, expansion))))
            return true;
        names.removeDuplicates();
        if (entities)
            *entities = names.mid(0, 3);
        return false;
    }

    // The entities the document type declares, by name (a name declared again, or as a
    // parameter entity and a general one, counts with every value it was given), and where
    // the rest of the document starts. False when the document has no type that declares any.
    bool readDocumentType()
    {
        QXmlStreamReader reader(m_text);
        reader.setNamespaceProcessing(false);
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::Invalid)
                return false;
            if (token == QXmlStreamReader::DTD)
                break;
        }
        if (reader.tokenType() != QXmlStreamReader::DTD)
            return false;
        for (const QXmlStreamEntityDeclaration& declaration : reader.entityDeclarations()) {
            // An external entity is not read: nothing is put in place of its uses.
            const bool external
                = !declaration.systemId().isEmpty() || !declaration.notationName().isEmpty();
            QString& value = m_values[declaration.name().toString()];
            if (!external)
                value += declaration.value();
        }
        m_bodyStart = int(reader.characterOffset());
        const QString typeText = reader.text().toString();
        // The type as it is read, its parameter entities in place, beyond the type as written.
        const int typeStart = m_text.lastIndexOf(QLatin1String("<!DOCTYPE"), m_bodyStart);
        m_typeExtra = qMax<qint64>(0, typeText.size() - (m_bodyStart - qMax(0, typeStart)));
        m_typeLength = typeText.size();
        m_lists = typeText.contains(QLatin1String("<!ATTLIST"));
        if (m_lists)
            m_typePart = m_text.left(m_bodyStart);
        return !m_values.isEmpty() || m_lists;
    }

    // The names of the elements the entities' values hold: an element an entity makes takes
    // its defaults too.
    void collectValueElements()
    {
        for (const QString& value : qAsConst(m_values)) {
            for (int at = value.indexOf(QLatin1Char('<')); at >= 0;
                 at = value.indexOf(QLatin1Char('<'), at + 1)) {
                const QStringRef name = value.midRef(at + 1, nameEnd(value, at + 1) - at - 1);
                if (isElementName(name))
                    m_elements.insert(name.toString(), 0);
            }
        }
    }

    // The rest of the document, read without its type: the uses of each entity, counted, and
    // where attribute lists are declared, the elements of each name. Where no list is declared
    // the entities' lengths are known, and the count stops once they make more than the cap.
    void countBody()
    {
        QXmlStreamReader reader(m_text.mid(m_bodyStart));
        reader.setNamespaceProcessing(false);
        UseCounter counter(*this);
        reader.setEntityResolver(&counter);
        m_bodySoFar = m_tally.sum(m_text.size(), m_typeExtra);
        while (!reader.atEnd() && (m_lists || !m_tally.beyond(m_bodySoFar))) {
            if (reader.readNext() == QXmlStreamReader::StartElement && m_lists)
                ++m_elements[reader.qualifiedName().toString()];
        }
        // A reader that stops here stops the document's reading here or before: each part an
        // entity puts in place is whole, and nothing else is read otherwise.
    }

    // What the document type gives each element by default, read from a document of that
    // type holding one empty element of each name. Where that reading stops before an element,
    // the element is held to take the whole type.
    void readDefaults()
    {
        QStringList names = m_elements.keys();
        if (names.isEmpty())
            return;
        QString document = m_typePart + QLatin1Char('<') + names.first() + QLatin1Char('>');
        for (const QString& name : qAsConst(names))
            document += QLatin1Char('<') + name + QStringLiteral("/>");
        document += QStringLiteral("</") + names.first() + QLatin1Char('>');
        QXmlStreamReader reader(document);
        reader.setNamespaceProcessing(false);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            qint64 given = 0;
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                if (attribute.isDefault())
                    given += attribute.qualifiedName().size() + attribute.value().size() + 4;
            }
            m_defaults.insert(reader.qualifiedName().toString(), given);
        }
    }

    qint64 defaults(const QString& element) const
    {
        if (!m_lists)
            return 0;
        const auto given = m_defaults.constFind(element);
        return given == m_defaults.cend() ? m_typeLength : *given;
    }

    // The length of each entity with every entity it uses in place and the defaults of every
    // element it holds, depth first without recursion. A cycle counts nothing where it closes:
    // the reader refuses an entity that uses itself.
    void measureEntities()
    {
        m_lengths.clear();
        for (auto entity = m_values.cbegin(); entity != m_values.cend(); ++entity)
            measure(entity.key());
    }

    void measure(const QString& root)
    {
        struct Part
        {
            QString name;
            int at;
            qint64 length;
        };
        if (m_lengths.contains(root))
            return;
        QSet<QString> open { root };
        std::vector<Part> parts { { root, 0, 0 } };
        while (!parts.empty()) {
            const QString name = parts.back().name;
            const QString value = m_values.value(name);
            int at = parts.back().at;
            qint64 length = parts.back().length;
            QString inner;
            while (at < value.size() && inner.isNull() && !m_tally.beyond(length)) {
                const QChar c = value.at(at);
                if (c != QLatin1Char('&') && c != QLatin1Char('<')) {
                    length = m_tally.sum(length, 1);
                    ++at;
                    continue;
                }
                const int end = nameEnd(value, at + 1);
                const QStringRef reference = value.midRef(at + 1, end - at - 1);
                if (c == QLatin1Char('&') && end < value.size() && value.at(end) == QLatin1Char(';')
                    && !reference.isEmpty()) {
                    const QString referred = reference.toString();
                    at = end + 1;
                    if (isPredefined(reference) || !m_values.contains(referred))
                        length = m_tally.sum(length, reference.size() + 2);
                    else if (m_lengths.contains(referred))
                        length = m_tally.sum(length, m_lengths.value(referred));
                    else if (!open.contains(referred))
                        inner = referred;
                    continue;
                }
                if (c == QLatin1Char('<') && isElementName(reference))
                    length = m_tally.sum(length, defaults(reference.toString()));
                length = m_tally.sum(length, 1);
                ++at;
            }
            parts.back().at = at;
            parts.back().length = length;
            if (!inner.isNull()) {
                open.insert(inner);
                parts.push_back({ inner, 0, 0 });
                continue;
            }
            m_lengths.insert(name, length);
            open.remove(name);
            parts.pop_back();
            if (!parts.empty())
                parts.back().length = m_tally.sum(parts.back().length, length);
        }
    }

    // The entities that make the most, for the reason: up to three.
    QStringList mostUsed() const
    {
        QList<QPair<qint64, QString>> made;
        for (auto use = m_uses.cbegin(); use != m_uses.cend(); ++use) {
            const qint64 each = m_lengths.value(use.key());
            if (each > 0)
                made.append({ m_tally.product(use.value(), each), use.key() });
        }
        std::sort(made.begin(), made.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        QStringList names;
        for (int i = 0; i < made.size() && i < 3; ++i)
            names << made.at(i).second;
        return names;
    }

    const QString& m_text;
    const Tally m_tally;
    QHash<QString, QString> m_values;
    QHash<QString, qint64> m_lengths;
    QHash<QString, qint64> m_uses;
    QHash<QString, qint64> m_elements;
    QHash<QString, qint64> m_defaults;
    QString m_typePart;
    qint64 m_typeExtra = 0;
    qint64 m_typeLength = 0;
    qint64 m_bodySoFar = 0;
    int m_bodyStart = 0;
    bool m_lists = false;
};

} // namespace

bool MarkupReader::read(QDomDocument* document, const QByteArray& bytes, bool namespaces,
    qint64 limit, Problem* problem, const std::function<bool()>& stop)
{
    const QString tooLarge = FileLimits::entityRefusal(xmlText(bytes), limit);
    if (!tooLarge.isEmpty())
        return refuse(document, tooLarge, problem);
    QXmlStreamReader reader(bytes);
    return DocumentBuilder(reader, namespaces, QString::fromLatin1(bytes.left(DECLARATION_HEAD)))
        .build(document, problem, stop);
}

bool MarkupReader::read(
    QDomDocument* document, const QString& text, bool namespaces, qint64 limit, Problem* problem)
{
    const QString tooLarge = FileLimits::entityRefusal(text, limit);
    if (!tooLarge.isEmpty())
        return refuse(document, tooLarge, problem);
    QXmlStreamReader reader(text);
    return DocumentBuilder(reader, namespaces, text.left(DECLARATION_HEAD))
        .build(document, problem);
}

bool MarkupReader::refuse(QDomDocument* document, const QString& reason, Problem* problem)
{
    *document = QDomDocument();
    if (problem) {
        *problem = Problem();
        problem->message = reason;
        problem->tooLarge = true;
    }
    return false;
}

qint64 MarkupReader::expandedLength(const QString& text, qint64 cap, QStringList* entities)
{
    // Every entity and attribute list is declared by its keyword, written out (or in a
    // parameter entity, which is declared so).
    if (!text.contains(QLatin1String("<!ENTITY")) && !text.contains(QLatin1String("<!ATTLIST")))
        return qMin<qint64>(text.size(), cap + 1);
    return ExpansionCount(text, cap).length(entities);
}

QString MarkupReader::xmlText(const QByteArray& bytes)
{
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec)
        codec = codecByWidth(bytes);
    if (!codec)
        codec = declaredCodec(bytes);
    if (!codec)
        codec = QTextCodec::codecForName("UTF-8");
    QString text = codec->toUnicode(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

QString MarkupReader::pageText(const QByteArray& bytes)
{
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec)
        codec = codecByWidth(bytes);
    if (!codec)
        codec = declaredCodec(bytes);
    if (!codec)
        codec = QTextCodec::codecForHtml(bytes, QTextCodec::codecForName("UTF-8"));
    QString text = codec->toUnicode(bytes);
    if (text.startsWith(QChar(0xfeff)))
        text.remove(0, 1);
    return text;
}

QString MarkupReader::htmlText(const QByteArray& bytes)
{
    QTextCodec* fallback = QTextCodec::codecForName("ISO-8859-1");
    QTextCodec* codec = QTextCodec::codecForHtml(bytes.left(CHARSET_SCAN_BYTES), fallback);
    return codec->toUnicode(bytes);
}

MarkupReader::Reading MarkupReader::scan(const QString& text, qint64 limit)
{
    Reading reading;
    reading.entityRefusal = FileLimits::entityRefusal(text, limit);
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
