/*
 * Builds an owned tree of elements and texts from a DOM document, shaped as the web engine holds
 * the text DomWriter::toString(4) writes of it, and writes that tree back as XHTML as the engine
 * would. The constructor reads the DOM through readChildren, which turns the indentation QDom puts
 * between element children into text nodes. Any node that is not an element or text, or any string
 * with a character printable() refuses, leaves m_root null. toXhtml() writes the prolog and then
 * the tree through write(). The StyleLinks methods search and edit the link elements of the same
 * tree: on a null document they return empty results or change nothing.
 */
#include "layout/EngineFormDocument.h"

#include "foundation/DomWriter.h"
#include "foundation/EngineMarkup.h"
#include "foundation/PageLoader.h"

#include <QDomDocument>
#include <QDomElement>
#include <QPair>
#include <QSet>

#include <vector>

namespace Velbin {

// An element, or a text when the name is empty.
struct EngineFormDocument::Node
{
    QString name;
    QString text;
    // Kept as an ordered list, not a map, so the attributes are written back in the order
    // DomWriter::attributeNames gave them.
    QList<QPair<QString, QString>> attributes;
    std::vector<Node> children;

    bool isText() const { return name.isEmpty(); }
    QString attribute(const QString& key) const
    {
        for (const auto& pair : attributes) {
            if (pair.first == key)
                return pair.second;
        }
        return QString();
    }
    // Needed beside attribute(): a missing attribute yields a null QString, which compares equal
    // to an empty one, so the link matchers would otherwise take a link without the attribute as
    // matching an empty value.
    bool hasAttribute(const QString& key) const
    {
        for (const auto& pair : attributes) {
            if (pair.first == key)
                return true;
        }
        return false;
    }
};

namespace {

const QString LINK = QStringLiteral("link");
const QString HREF = QStringLiteral("href");
const int INDENT = 4;

// Characters the engine reads and writes back as they are.
bool printable(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Every code below 0x20 is refused, newline and tab included, so text "a\nb" makes the
        // whole document null. Control codes 0x7f to 0x9f and noncharacters are refused as well.
        if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f)
            || c.isNonCharacter())
            return false;
        // A surrogate pair is accepted and stepped over as one character. A lone high or low
        // surrogate is refused.
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

// The elements of XHTML that hold no content, which the engine writes "<name ... />".
bool isEmptyElement(const QString& name)
{
    static const QSet<QString> names { QStringLiteral("area"), QStringLiteral("base"),
        QStringLiteral("br"), QStringLiteral("col"), QStringLiteral("embed"), QStringLiteral("hr"),
        QStringLiteral("img"), QStringLiteral("input"), QStringLiteral("link"),
        QStringLiteral("meta"), QStringLiteral("param"), QStringLiteral("source"),
        QStringLiteral("track"), QStringLiteral("wbr") };
    return names.contains(name);
}

QString escaped(const QString& text, bool inAttribute)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        // '&' is tested first, so the entities added for the other characters are not escaped
        // again. Only double quotes are escaped, because write() puts values in double quotes:
        // a<"b" becomes a&lt;&quot;b&quot;.
        if (c == QLatin1Char('&'))
            result += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            result += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            result += QStringLiteral("&gt;");
        else if (inAttribute && c == QLatin1Char('"'))
            result += QStringLiteral("&quot;");
        else
            result += c;
    }
    return result;
}

// The tree's nodes are the document's own type, private to it: these helpers take it as they
// find it.

// Reads the children of a QDom element as the engine reads what DomWriter::toString(4) writes
// of them:
// the line breaks and indentation QDom puts around element children become text, adjacent
// texts one, and an empty text none. False when something cannot be held.
template <typename Tree> bool readChildren(Tree& parent, const QDomElement& element, int depth)
{
    // pending collects text until the next element or the end. flush() appends it to a trailing
    // text child, or starts a new text child, and adds nothing when pending is empty. For two
    // element children A and B at depth 0, the children become "\n    ", A, "\n    ", B, "\n".
    QString pending;
    const auto flush = [&parent, &pending] {
        if (pending.isEmpty())
            return;
        if (!parent.children.empty() && parent.children.back().isText()) {
            parent.children.back().text += pending;
        } else {
            Tree text;
            text.text = pending;
            parent.children.push_back(std::move(text));
        }
        pending.clear();
    };
    const QDomNode first = element.firstChild();
    if (first.isNull())
        return true;
    // Indentation is added only next to element children. Where a text node is a neighbour, the
    // text stands as it is and nothing is added.
    if (!first.isText())
        pending += QLatin1Char('\n');
    for (QDomNode child = first; !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            const QString value = child.nodeValue();
            if (!printable(value))
                return false;
            pending += value;
            continue;
        }
        // Comments, CDATA and processing instructions make the whole document unheld.
        if (!child.isElement())
            return false;
        if (!child.previousSibling().isText())
            pending += QString(depth * INDENT + INDENT, QLatin1Char(' '));
        flush();
        const QDomElement childElement = child.toElement();
        Tree node;
        node.name = childElement.tagName();
        // In the order the program writes them.
        for (const QString& name : DomWriter::attributeNames(childElement)) {
            const QString value = childElement.attribute(name);
            if (!printable(name) || !printable(value))
                return false;
            node.attributes.append({ name, value });
        }
        // A failure anywhere below propagates up, so a single bad descendant leaves the
        // constructor's m_root null.
        if (!readChildren(node, childElement, depth + 1))
            return false;
        parent.children.push_back(std::move(node));
        if (!child.nextSibling().isText())
            pending += QLatin1Char('\n');
    }
    if (!element.lastChild().isText())
        pending += QString(depth * INDENT, QLatin1Char(' '));
    flush();
    return true;
}

template <typename Tree> void write(const Tree& node, QString& out)
{
    if (node.isText()) {
        out += escaped(node.text, false);
        return;
    }
    out += QLatin1Char('<') + node.name;
    for (const auto& attribute : node.attributes)
        out += QLatin1Char(' ') + attribute.first + QStringLiteral("=\"")
            + escaped(attribute.second, true) + QLatin1Char('"');
    // A childless void element is written as "<link ... />". Any other childless element gets an
    // explicit end tag, as in "<div></div>".
    if (node.children.empty()) {
        out += isEmptyElement(node.name) ? QStringLiteral(" />")
                                         : QStringLiteral("></") + node.name + QLatin1Char('>');
        return;
    }
    out += QLatin1Char('>');
    for (const Tree& child : node.children)
        write(child, out);
    out += QStringLiteral("</") + node.name + QLatin1Char('>');
}

// Every link element of the tree, in document order.
template <typename Tree> void collectLinks(const Tree& node, QList<const Tree*>* links)
{
    // The pointers point into the children vectors, so they stay valid only while the tree is
    // unchanged. Both callers use them at once.
    if (node.isText())
        return;
    if (node.name == LINK)
        links->append(&node);
    for (const Tree& child : node.children)
        collectLinks(child, links);
}

template <typename Tree>
void removeMatching(Tree& node, const QString& attribute, const QString& value)
{
    auto& children = node.children;
    for (auto it = children.begin(); it != children.end();) {
        if (!it->isText() && it->name == LINK && it->hasAttribute(attribute)
            && it->attribute(attribute) == value) {
            // erase() returns the next iterator, so the loop does not advance here. The
            // indentation text that stood around the removed link stays in place.
            it = children.erase(it);
            continue;
        }
        // Non-link nodes are searched recursively. For a text node this does nothing, since it has
        // no children.
        removeMatching(*it, attribute, value);
        ++it;
    }
}

// Search is depth-first in document order, so the result is the first element of that name.
template <typename Tree> Tree* firstElement(Tree& node, const QString& name)
{
    if (node.isText())
        return nullptr;
    if (node.name == name)
        return &node;
    for (Tree& child : node.children) {
        if (Tree* found = firstElement(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

EngineFormDocument::EngineFormDocument(const QDomDocument& document)
{
    const QDomElement root = document.documentElement();
    // A document without a root element leaves the object null.
    if (root.isNull())
        return;
    auto node = std::make_unique<Node>();
    node->name = root.tagName();
    for (const QString& name : DomWriter::attributeNames(root)) {
        const QString value = root.attribute(name);
        if (!printable(name) || !printable(value))
            return;
        node->attributes.append({ name, value });
    }
    // m_root is set only once the whole tree has been read, so a failure never leaves a partial
    // tree behind.
    if (readChildren(*node, root, 0))
        m_root = std::move(node);
}

EngineFormDocument::~EngineFormDocument() = default;

bool EngineFormDocument::isNull() const
{
    return !m_root;
}

QString EngineFormDocument::toXhtml() const
{
    if (!m_root)
        return QString();
    QString out = EngineMarkup::XML_DECLARATION + QLatin1Char('\n') + EngineMarkup::XHTML_DOCTYPE
        + QLatin1Char('\n');
    write(*m_root, out);
    return out;
}

QStringList EngineFormDocument::hrefs(const QString& attribute, const QString& value) const
{
    QStringList found;
    if (!m_root)
        return found;
    QList<const Node*> links;
    collectLinks(*m_root, &links);
    for (const Node* link : qAsConst(links)) {
        if (link->hasAttribute(attribute) && link->attribute(attribute) == value)
            found << link->attribute(HREF);
    }
    return found;
}

QString EngineFormDocument::firstLinkHref() const
{
    if (!m_root)
        return QString();
    QList<const Node*> links;
    collectLinks(*m_root, &links);
    // The first link in document order is used whatever its rel. A link without href gives a null
    // string.
    return links.isEmpty() ? QString() : links.first()->attribute(HREF);
}

void EngineFormDocument::removeLinks(const QString& attribute, const QString& value)
{
    if (m_root)
        removeMatching(*m_root, attribute, value);
}

void EngineFormDocument::deDuplicateLinks(
    const QString& attribute, const QString& value, const QString& href)
{
    // Every matching link is removed, even when no head or body follows and nothing is added back.
    removeLinks(attribute, value);
    // The web page makes the link in the body before it moves it to the head.
    Node* head = m_root ? firstElement(*m_root, QStringLiteral("head")) : nullptr;
    // Without a body no link is added, so the removal above is the only effect.
    if (!head || !firstElement(*m_root, QStringLiteral("body")))
        return;
    Node link;
    link.name = LINK;
    link.attributes = { { attribute, value }, { HREF, href },
        { QStringLiteral("rel"), QStringLiteral("stylesheet") },
        { QStringLiteral("type"), QStringLiteral("text/css") } };
    // Appended after the head's closing indentation text. The new link is therefore written right
    // before "</head>", with no line break before it.
    head->children.push_back(std::move(link));
}

} // namespace Velbin
