#include "foundation/EngineMarkup.h"

#include "foundation/DocumentType.h"
#include "foundation/InlinePictures.h"
#include "foundation/PageAddresses.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

const QString EngineMarkup::XML_DECLARATION
    = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
const QString EngineMarkup::XHTML_DOCTYPE
    = QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                     "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">");
const QString EngineMarkup::BOOK_POLICY
    = QStringLiteral("default-src 'none'; script-src qrc:; style-src 'unsafe-inline' qrc: file:; "
                     "img-src qrc: file:; font-src qrc: file:");
const QString EngineMarkup::PROGRAM_POLICY
    = EngineMarkup::BOOK_POLICY + QStringLiteral("; frame-src file:");
const QString EngineMarkup::POLICY_ID = QStringLiteral("app-mrvk-script-policy");
const QString EngineMarkup::NOT_SHOWN_SIGN = QStringLiteral("qrc:/icon/icons/not-shown.svg");
const QString EngineMarkup::HELD_EQUIV = QStringLiteral("data-app-mrvk-http-equiv");

namespace {

const QString XHTML_NAMESPACE = QStringLiteral("http://www.w3.org/1999/xhtml");
const QString SVG_NAMESPACE = QStringLiteral("http://www.w3.org/2000/svg");
const QString XHTML_TYPE = QStringLiteral("application/xhtml+xml");
const QString HTML_TYPE = QStringLiteral("text/html; charset=utf-8");

// Elements that hold a document or plug-in content of their own.
const QStringList ACTIVE_ELEMENTS = { QStringLiteral("object"), QStringLiteral("embed"),
    QStringLiteral("applet"), QStringLiteral("frame") };
// SVG animations, which can give any attribute a new value while the page is shown.
const QStringList ANIMATION_ELEMENTS
    = { QStringLiteral("set"), QStringLiteral("animate"), QStringLiteral("animatecolor"),
          QStringLiteral("animatemotion"), QStringLiteral("animatetransform") };
// Elements whose address the engine hands to its media player, which opens every scheme it
// knows (streams, sockets, files, descriptors) by itself, past the network access manager.
const QStringList MEDIA_ELEMENTS = { QStringLiteral("audio"), QStringLiteral("video"),
    QStringLiteral("source"), QStringLiteral("track") };
// The names under which a page can give the engine a content policy of its own.
const QStringList PAGE_POLICIES = { QStringLiteral("content-security-policy"),
    QStringLiteral("content-security-policy-report-only"), QStringLiteral("x-webkit-csp"),
    QStringLiteral("x-content-security-policy") };
const QStringList SCRIPT_SCHEMES
    = { QStringLiteral("javascript:"), QStringLiteral("vbscript:"), QStringLiteral("livescript:") };

QString localName(const QStringRef& qualified)
{
    return qualified.mid(qualified.lastIndexOf(QLatin1Char(':')) + 1).toString().toLower();
}

// The value as the engine reads the start of an address: without white space or control
// characters anywhere, in lower case.
QString addressForm(const QStringRef& value)
{
    QString result;
    result.reserve(value.size());
    for (const QChar c : value) {
        if (c.unicode() > 0x20)
            result.append(c.toLower());
    }
    return result;
}

bool isScriptAddress(const QString& address)
{
    for (const QString& scheme : SCRIPT_SCHEMES) {
        if (address.startsWith(scheme))
            return true;
    }
    return false;
}

// The value's start up to its scheme's colon, as written: what a selector of the attribute's
// start must match.
QString inlinePrefix(const QString& value)
{
    return value.left(value.indexOf(QLatin1Char(':')) + 1);
}

// The text as a string of CSS, in double quotes.
QString cssString(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    quoted.replace(QLatin1Char('\n'), QStringLiteral("\\A "));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Writes the shown form of a page: see EngineMarkup::shown().
class ShownWriter
{
public:
    ShownWriter(const QString& text, const QStringList& scripts, const QString& scriptClass)
        : m_reader(text)
        , m_writer(&m_written)
        , m_scripts(scripts)
        , m_scriptClass(scriptClass)
    {
        // Names are written as they are, prefixes included; the namespaces are known so that
        // an SVG element's presentation attributes are told apart.
        m_reader.setNamespaceProcessing(true);
    }

    // Null when the text is not read whole.
    QString write(int* inlinePictures)
    {
        m_written = EngineMarkup::XML_DECLARATION + QLatin1Char('\n') + EngineMarkup::XHTML_DOCTYPE
            + QLatin1Char('\n');
        while (!m_reader.atEnd()) {
            const QXmlStreamReader::TokenType token = m_reader.readNext();
            if (m_skipDepth >= 0) {
                passSkipped(token);
                continue;
            }
            if (m_styleDepth >= 0) {
                readStyle(token);
                continue;
            }
            switch (token) {
            case QXmlStreamReader::StartElement:
                startElement();
                break;
            case QXmlStreamReader::EndElement:
                endElement();
                break;
            case QXmlStreamReader::Characters:
                if (m_depth == 1 && m_policyPending && !m_reader.isWhitespace())
                    writePolicy();
                if (m_depth > 0)
                    m_writer.writeCurrentToken(m_reader);
                break;
            case QXmlStreamReader::Comment:
            case QXmlStreamReader::ProcessingInstruction:
                // What stands before or after the root element is the page's prolog or past
                // its end: not handed on.
                if (m_depth > 0)
                    m_writer.writeCurrentToken(m_reader);
                break;
            case QXmlStreamReader::EntityReference:
                // An entity no document type of the page's declares: no page the engine is
                // handed names one.
                return QString();
            default:
                // The declaration, the document type and the document's end are the program's.
                break;
            }
        }
        if (m_reader.hasError() || !m_rooted)
            return QString();
        *inlinePictures = m_inlinePictures;
        return m_written;
    }

private:
    void passSkipped(QXmlStreamReader::TokenType token)
    {
        if (token == QXmlStreamReader::StartElement) {
            ++m_depth;
        } else if (token == QXmlStreamReader::EndElement) {
            if (m_depth == m_skipDepth)
                m_skipDepth = -1;
            --m_depth;
        }
    }

    // A style element's stylesheet is its text, whatever comments, instructions or sections
    // part it in the markup: read whole, its inline addresses emptied, written as one text.
    void readStyle(QXmlStreamReader::TokenType token)
    {
        if (token == QXmlStreamReader::Characters) {
            m_styleText += m_reader.text();
        } else if (token == QXmlStreamReader::StartElement) {
            ++m_depth;
        } else if (token == QXmlStreamReader::EndElement) {
            if (m_depth == m_styleDepth) {
                m_styleDepth = -1;
                m_writer.writeCharacters(InlinePictures::withoutForeignData(m_styleText));
                m_styleText.clear();
                m_writer.writeEndElement();
            }
            --m_depth;
        }
    }

    void startElement()
    {
        ++m_depth;
        const QString element = localName(m_reader.qualifiedName());
        const bool xhtml = m_reader.namespaceUri() == XHTML_NAMESPACE;
        if (m_depth == 1) {
            m_rooted = true;
            m_policyPending = true;
        } else if (m_depth == 2 && m_policyPending
            && !(xhtml && element == QLatin1String("head"))) {
            writePolicy();
        }
        if (isTakenOut(element)) {
            m_skipDepth = m_depth;
            return;
        }
        m_writer.writeStartElement(m_reader.qualifiedName().toString());
        for (const QXmlStreamNamespaceDeclaration& declaration : m_reader.namespaceDeclarations()) {
            m_writer.writeAttribute(declaration.prefix().isEmpty()
                    ? QStringLiteral("xmlns")
                    : QStringLiteral("xmlns:") + declaration.prefix(),
                declaration.namespaceUri().toString());
        }
        writeAttributes(element);
        if (element == QLatin1String("iframe"))
            m_writer.writeAttribute(QStringLiteral("sandbox"), QString());
        if (m_depth == 2 && m_policyPending) {
            m_headDepth = m_depth;
            writePolicy();
        }
        if (element == QLatin1String("style"))
            m_styleDepth = m_depth;
    }

    void endElement()
    {
        const QString element = localName(m_reader.qualifiedName());
        const bool xhtml = m_reader.namespaceUri() == XHTML_NAMESPACE;
        if (m_depth == m_headDepth)
            writeScripts();
        if ((m_depth == 2 && xhtml && element == QLatin1String("body")) || m_depth == 1) {
            if (m_policyPending)
                writePolicy();
            writeInlineMarks();
        }
        m_writer.writeEndElement();
        --m_depth;
    }

    bool isTakenOut(const QString& element) const
    {
        if (ACTIVE_ELEMENTS.contains(element))
            return true;
        const QXmlStreamAttributes attributes = m_reader.attributes();
        // Only the program's scripts, from its resources, which are all a page runs anyway.
        if (element == QLatin1String("script"))
            return !addressForm(attributes.value(QStringLiteral("src")))
                        .startsWith(QLatin1String("qrc:"));
        // What the program puts into a page for the engine is its own to put there, once.
        const QStringRef id = attributes.value(QStringLiteral("id"));
        if (id == EngineMarkup::POLICY_ID
            || id == EngineMarkup::POLICY_ID + QStringLiteral("-pictures"))
            return true;
        // A refresh; and a policy of the page's own, which could only refuse more than the
        // program's, the program's own scripts among it, and blank the page: the page's file
        // keeps it, the engine is not handed it (nor such a policy as the read form holds it,
        // in a page made of what a read form gave).
        if (element == QLatin1String("meta")) {
            const QString equiv
                = attributes.value(QStringLiteral("http-equiv")).trimmed().toString().toLower();
            const QString held
                = attributes.value(EngineMarkup::HELD_EQUIV).trimmed().toString().toLower();
            return equiv == QLatin1String("refresh") || PAGE_POLICIES.contains(equiv)
                || PAGE_POLICIES.contains(held);
        }
        if (ANIMATION_ELEMENTS.contains(element)) {
            const QString target = localName(attributes.value(QStringLiteral("attributeName")));
            return target.startsWith(QLatin1String("on")) || target == QLatin1String("href")
                || target == QLatin1String("src");
        }
        return false;
    }

    void writeAttributes(const QString& element)
    {
        const bool svg = m_reader.namespaceUri() == SVG_NAMESPACE;
        for (const QXmlStreamAttribute& attribute : m_reader.attributes()) {
            const QString name = localName(attribute.qualifiedName());
            const QString address = addressForm(attribute.value());
            QString value = attribute.value().toString();
            const bool media = name == QLatin1String("src") && MEDIA_ELEMENTS.contains(element);
            // A frame runs nothing of its document, whatever it allows itself.
            const bool sandbox
                = element == QLatin1String("iframe") && name == QLatin1String("sandbox");
            if (name.startsWith(QLatin1String("on")) || name == QLatin1String("srcdoc")
                || isScriptAddress(address) || media || sandbox)
                continue;
            if (PageAddresses::isAddressAttribute(name)
                && PageAddresses::givesInlineAddress(name, value)) {
                if (!EngineMarkup::keepsInlineAddress(element, name, value))
                    continue;
                noteInlinePicture(element, value);
            }
            // An SVG element's presentation attributes (cursor, fill, mask, ...) are read as
            // the properties of their names.
            if (svg || name == QLatin1String("style"))
                value = InlinePictures::withoutForeignData(value);
            m_writer.writeAttribute(attribute.qualifiedName().toString(), value);
        }
    }

    void noteInlinePicture(const QString& element, const QString& value)
    {
        ++m_inlinePictures;
        const QString prefix = inlinePrefix(value);
        if (element == QLatin1String("img") && !m_inlinePrefixes.contains(prefix))
            m_inlinePrefixes << prefix;
    }

    void writePolicy()
    {
        m_policyPending = false;
        // A page without a head is given one, as the engine's HTML reader gives one, for the
        // policy and the program's scripts, which look for the head to put their styles in.
        const bool headMade = m_headDepth < 0;
        if (headMade) {
            m_writer.writeStartElement(QStringLiteral("head"));
            m_writer.writeAttribute(QStringLiteral("xmlns"), XHTML_NAMESPACE);
        }
        m_writer.writeStartElement(QStringLiteral("meta"));
        m_writer.writeAttribute(QStringLiteral("xmlns"), XHTML_NAMESPACE);
        m_writer.writeAttribute(QStringLiteral("id"), EngineMarkup::POLICY_ID);
        m_writer.writeAttribute(
            QStringLiteral("http-equiv"), QStringLiteral("Content-Security-Policy"));
        m_writer.writeAttribute(QStringLiteral("content"), EngineMarkup::BOOK_POLICY);
        m_writer.writeEndElement();
        if (headMade) {
            writeScripts();
            m_writer.writeEndElement();
        }
    }

    void writeScripts()
    {
        for (const QString& path : qAsConst(m_scripts)) {
            m_writer.writeStartElement(QStringLiteral("script"));
            m_writer.writeAttribute(QStringLiteral("xmlns"), XHTML_NAMESPACE);
            m_writer.writeAttribute(QStringLiteral("type"), QStringLiteral("text/javascript"));
            m_writer.writeAttribute(QStringLiteral("src"), QStringLiteral("qrc") + path);
            if (!m_scriptClass.isEmpty())
                m_writer.writeAttribute(QStringLiteral("class"), m_scriptClass);
            m_writer.writeCharacters(QStringLiteral(" "));
            m_writer.writeEndElement();
        }
        m_scripts.clear();
    }

    // The program's sign in place of each picture given inline, which the policy keeps the
    // engine from reading.
    void writeInlineMarks()
    {
        if (m_inlinePrefixes.isEmpty())
            return;
        QStringList selectors;
        for (const QString& prefix : qAsConst(m_inlinePrefixes))
            selectors << QStringLiteral("img[src^=%1]").arg(cssString(prefix));
        m_writer.writeStartElement(QStringLiteral("style"));
        m_writer.writeAttribute(QStringLiteral("xmlns"), XHTML_NAMESPACE);
        m_writer.writeAttribute(
            QStringLiteral("id"), EngineMarkup::POLICY_ID + QStringLiteral("-pictures"));
        m_writer.writeAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
        m_writer.writeCharacters(selectors.join(QStringLiteral(", "))
            + QStringLiteral(" { content: url(\"%1\") !important; background: #d8d8d8; }")
                  .arg(EngineMarkup::NOT_SHOWN_SIGN));
        m_writer.writeEndElement();
        m_inlinePrefixes.clear();
    }

    QXmlStreamReader m_reader;
    QString m_written;
    QXmlStreamWriter m_writer;
    QStringList m_scripts;
    const QString m_scriptClass;
    int m_depth = 0;
    int m_skipDepth = -1;
    int m_styleDepth = -1;
    int m_headDepth = -1;
    QString m_styleText;
    bool m_rooted = false;
    bool m_policyPending = false;
    int m_inlinePictures = 0;
    QStringList m_inlinePrefixes;
};

bool isPagePolicy(const QXmlStreamAttributes& attributes)
{
    return PAGE_POLICIES.contains(
        attributes.value(QStringLiteral("http-equiv")).trimmed().toString().toLower());
}

// Where the name of the attribute starts in the start tag, as XML writes one: its name, then
// each attribute, white space, "=", a quoted value; -1 when it has none of that name.
int attributeNameAt(const QStringRef& tag, const QString& name)
{
    int at = 1;
    while (at < tag.size() && !DocumentType::endsName(tag.at(at)))
        ++at;
    while (at < tag.size()) {
        while (at < tag.size() && tag.at(at).isSpace())
            ++at;
        const int start = at;
        while (at < tag.size() && tag.at(at) != QLatin1Char('=') && !tag.at(at).isSpace()
            && tag.at(at) != QLatin1Char('>') && tag.at(at) != QLatin1Char('/'))
            ++at;
        if (at == start)
            return -1;
        if (tag.mid(start, at - start) == name)
            return start;
        while (at < tag.size() && tag.at(at) != QLatin1Char('"') && tag.at(at) != QLatin1Char('\''))
            ++at;
        if (at >= tag.size())
            return -1;
        const int end = tag.indexOf(tag.at(at), at + 1);
        if (end < 0)
            return -1;
        at = end + 1;
    }
    return -1;
}

// The text with the http-equiv attribute of every content policy of the page's own renamed
// EngineMarkup::HELD_EQUIV, so that the engine reads none; null when the text is not read whole.
QString withPagePoliciesHeld(const QString& xhtml)
{
    QXmlStreamReader reader(xhtml);
    reader.setNamespaceProcessing(true);
    QList<int> renamed;
    int tokenStart = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const int tokenEnd = int(reader.characterOffset());
        if (token == QXmlStreamReader::StartElement && reader.name() == QLatin1String("meta")
            && reader.namespaceUri() == XHTML_NAMESPACE && isPagePolicy(reader.attributes())) {
            const int at = attributeNameAt(
                xhtml.midRef(tokenStart, tokenEnd - tokenStart), QStringLiteral("http-equiv"));
            if (at >= 0)
                renamed.prepend(tokenStart + at);
        }
        tokenStart = tokenEnd;
    }
    if (reader.hasError())
        return QString();
    QString text = xhtml;
    for (const int at : qAsConst(renamed))
        text.replace(at, 10, EngineMarkup::HELD_EQUIV);
    return text;
}

// Where the policy goes into well-formed XHTML text, and where its root element ends: the
// text's offsets, past the start tag of its head when the head is the root's first element,
// else past the root's start tag. A start tag that closes itself is opened for the policy:
// closeTag then names the element whose end tag follows it.
struct Placement
{
    int policyAt = -1;
    int rootEnd = -1;
    QString closeTag;
};

Placement placementIn(const QString& xhtml)
{
    Placement placement;
    QXmlStreamReader reader(xhtml);
    reader.setNamespaceProcessing(true);
    int depth = 0;
    bool childSeen = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            const bool root = depth == 1;
            const bool head = depth == 2 && !childSeen && reader.namespaceUri() == XHTML_NAMESPACE
                && reader.name() == QLatin1String("head");
            childSeen = childSeen || depth == 2;
            if (root || head) {
                placement.policyAt = int(reader.characterOffset());
                placement.closeTag.clear();
                if (xhtml.midRef(placement.policyAt - 2, 2) == QLatin1String("/>"))
                    placement.closeTag = reader.qualifiedName().toString();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth-- == 1)
                placement.rootEnd = int(reader.characterOffset());
            break;
        case QXmlStreamReader::EntityReference:
            return Placement();
        default:
            break;
        }
    }
    if (reader.hasError() || placement.rootEnd < 0)
        return Placement();
    return placement;
}

QString withHtmlPolicy(const QString& html, const QString& policy);

} // namespace

EngineDocument EngineMarkup::shown(
    const QString& xhtml, const QStringList& scripts, const QString& scriptClass)
{
    int inlinePictures = 0;
    const QString written = ShownWriter(xhtml, scripts, scriptClass).write(&inlinePictures);
    if (written.isNull())
        return EngineDocument();
    return EngineDocument(written, XHTML_TYPE, inlinePictures);
}

EngineDocument EngineMarkup::read(const QString& given)
{
    const QString xhtml = withPagePoliciesHeld(given);
    if (xhtml.isNull())
        return EngineDocument();
    const int root = DocumentType::rootStart(xhtml);
    const Placement placement = root < 0 ? Placement() : placementIn(xhtml);
    if (placement.policyAt < 0)
        return EngineDocument();
    const QString policy = policyElement(BOOK_POLICY, true);
    QString text = XML_DECLARATION + QLatin1Char('\n') + XHTML_DOCTYPE + QLatin1Char('\n');
    if (placement.closeTag.isEmpty()) {
        text += xhtml.midRef(root, placement.policyAt - root) + policy;
    } else {
        text += xhtml.midRef(root, placement.policyAt - 2 - root) + QLatin1Char('>') + policy
            + QStringLiteral("</") + placement.closeTag + QLatin1Char('>');
    }
    text += xhtml.midRef(placement.policyAt, placement.rootEnd - placement.policyAt);
    return EngineDocument(text, XHTML_TYPE);
}

EngineDocument EngineMarkup::html(const QString& html)
{
    return EngineDocument(withHtmlPolicy(html, BOOK_POLICY), HTML_TYPE);
}

EngineDocument EngineMarkup::program(const QString& html)
{
    return EngineDocument(withHtmlPolicy(html, PROGRAM_POLICY), HTML_TYPE);
}

EngineDocument EngineMarkup::programXhtml(const QString& xhtml)
{
    return read(xhtml);
}

EngineDocument EngineMarkup::empty()
{
    return EngineDocument(policyElement(BOOK_POLICY, false), HTML_TYPE);
}

QString EngineMarkup::policyElement(const QString& policy, bool xhtml)
{
    return QStringLiteral("<meta %1id=\"%2\" http-equiv=\"Content-Security-Policy\" "
                          "content=\"%3\"%4>")
        .arg(xhtml ? QStringLiteral("xmlns=\"%1\" ").arg(XHTML_NAMESPACE) : QString(), POLICY_ID,
            policy, xhtml ? QStringLiteral("/") : QString());
}

bool EngineMarkup::keepsInlineAddress(
    const QString& element, const QString& attribute, const QString& value)
{
    return PageAddresses::keepsInlineAddress(
        { value, PageAddresses::Kind::Picture, false, element, attribute });
}

namespace {

bool isHtmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
        || c == QLatin1Char('\f') || c == QLatin1Char('\r');
}

// Where the comment that starts at the offset ends, as HTML reads one: "<!-->" and "<!--->"
// end at once, any other at its first "-->" or "--!>"; -1 when the text ends inside it.
int htmlCommentEnd(const QString& html, int at)
{
    const int content = at + 4;
    if (html.midRef(content, 1) == QLatin1String(">"))
        return content + 1;
    if (html.midRef(content, 2) == QLatin1String("->"))
        return content + 2;
    const int plain = html.indexOf(QLatin1String("-->"), content);
    const int bang = html.indexOf(QLatin1String("--!>"), content);
    if (plain < 0 && bang < 0)
        return -1;
    if (bang < 0 || (plain >= 0 && plain < bang))
        return plain + 3;
    return bang + 4;
}

// Where the prolog of HTML text ends (white space after it left in place) as the engine's HTML
// reader reads it, the only reading that decides what the engine takes for the document's
// first element: white space, comments, the document type and what the reader takes for a
// comment ("<?...", "<!..." of any other kind), each of the last two ending at its first ">",
// quotes or not. -1 when the text ends inside one of them.
int htmlPrologEnd(const QString& html)
{
    int at = html.startsWith(QChar(0xFEFF)) ? 1 : 0;
    // White space after the prolog is left in place.
    int prologEnd = at;
    while (at < html.size()) {
        if (isHtmlSpace(html.at(at))) {
            ++at;
            continue;
        }
        int end = -1;
        if (html.midRef(at, 4) == QLatin1String("<!--")) {
            end = htmlCommentEnd(html, at);
        } else if (html.midRef(at, 2) == QLatin1String("<!")
            || html.midRef(at, 2) == QLatin1String("<?")) {
            end = html.indexOf(QLatin1Char('>'), at + 2);
            end = end < 0 ? -1 : end + 1;
        } else {
            return prologEnd;
        }
        if (end < 0)
            return -1;
        at = end;
        prologEnd = end;
    }
    return prologEnd;
}

QString withHtmlPolicy(const QString& html, const QString& policy)
{
    // Past the prolog as the engine reads it, so that the document type keeps the engine's
    // mode: the engine's HTML reader puts a meta element found before the root into the head
    // it makes, and the page's own head and root join it. Where the prolog does not end, at
    // the very start: nothing of the text comes before the policy either way.
    const int at = qMax(0, htmlPrologEnd(html));
    QString text = html;
    text.insert(at, EngineMarkup::policyElement(policy, false));
    return text;
}

} // namespace
