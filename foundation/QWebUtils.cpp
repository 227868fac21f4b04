#include "foundation/QWebUtils.h"

#include "foundation/FileLimits.h"
#include "foundation/InlinePictures.h"
#include "foundation/Logger.h"
#include "foundation/PageLoader.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebViewOptions.h"

#include <QRegularExpression>
#include <QWebElement>
#include <QWebElementCollection>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

WQ_DECLARE_LOGGER("QWebUtils")

namespace Velbin {

const QString QWebUtils::protocol = QStringLiteral("qrc");
const QString QWebUtils::PAGE_MIME_TYPE = QStringLiteral("application/xhtml+xml");
const QString QWebUtils::SCRIPT_POLICY
    = QStringLiteral("script-src qrc:; object-src 'none'; media-src 'none'; connect-src 'none'; "
                     "form-action 'none'");
const QString QWebUtils::SCRIPT_POLICY_ID = QStringLiteral("app-mrvk-script-policy");

namespace {
const QString HEAD = QStringLiteral("head");
const QString LINK = QStringLiteral("link");
const QString SCRIPT = QStringLiteral("script");
const QString MAGNIFY_ATTRIBUTE = QStringLiteral("data-app-mrvk-magnify");
} // namespace

void QWebUtils::injectStyleSheet(const QWebElement& element, const QString& resourcePath)
{
    QWebElement link = appendToHead(element, LINK);
    if (link.isNull())
        return;
    link.setAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    link.setAttribute(QStringLiteral("href"), protocol + resourcePath);
    link.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
}

void QWebUtils::injectScriptTags(
    const QWebElement& element, const QStringList& resourcePaths, const QString& className)
{
    for (const QString& path : resourcePaths) {
        QWebElement script = appendToHead(element, SCRIPT, QStringLiteral(" "));
        if (script.isNull())
            return;
        script.setAttribute(QStringLiteral("type"), QStringLiteral("text/javascript"));
        script.setAttribute(QStringLiteral("src"), protocol + path);
        script.setAttribute(QStringLiteral("class"), className);
    }
}

namespace {

// Elements that are script, or that hold a document or plug-in content of their own.
const QStringList ACTIVE_ELEMENTS = { QStringLiteral("script"), QStringLiteral("object"),
    QStringLiteral("embed"), QStringLiteral("applet"), QStringLiteral("frame") };
// SVG animations, which can give any attribute a new value while the page is shown.
const QStringList ANIMATION_ELEMENTS
    = { QStringLiteral("set"), QStringLiteral("animate"), QStringLiteral("animatecolor"),
          QStringLiteral("animatemotion"), QStringLiteral("animatetransform") };
// Attributes whose value is an address.
const QStringList URL_ATTRIBUTES = { QStringLiteral("href"), QStringLiteral("src"),
    QStringLiteral("action"), QStringLiteral("formaction"), QStringLiteral("data"),
    QStringLiteral("codebase"), QStringLiteral("background"), QStringLiteral("poster"),
    QStringLiteral("lowsrc"), QStringLiteral("dynsrc"), QStringLiteral("cite"),
    QStringLiteral("longdesc"), QStringLiteral("usemap"), QStringLiteral("manifest"),
    QStringLiteral("ping"), QStringLiteral("icon"), QStringLiteral("srcset") };
// Elements whose address the engine hands to its media player, which opens every scheme it
// knows (streams, sockets, files, descriptors) by itself, past the network access manager.
const QStringList MEDIA_ELEMENTS = { QStringLiteral("audio"), QStringLiteral("video"),
    QStringLiteral("source"), QStringLiteral("track") };
const QString XLINK_NAMESPACE = QStringLiteral("http://www.w3.org/1999/xlink");
const QString SVG_NAMESPACE = QStringLiteral("http://www.w3.org/2000/svg");
const QStringList SCRIPT_SCHEMES
    = { QStringLiteral("javascript:"), QStringLiteral("vbscript:"), QStringLiteral("livescript:") };

// The value as a browser reads the start of an address: without white space or control
// characters anywhere, in lower case.
QString addressForm(const QString& value)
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

// A picture given inline may stay where a picture is shown, when it is one the program reads;
// any other inline document goes (a drawing among them, whose reader the engine would give it).
bool isAllowedDataAddress(const QString& element, const QString& attribute, const QString& value)
{
    return ((element == QLatin1String("img") && attribute == QLatin1String("src"))
               || (element == QLatin1String("image") && attribute == QLatin1String("href")))
        && InlinePictures::isShownPicture(value);
}

// Whether the attribute's value gives an inline address: at its start, or, in a list of
// pictures for the engine to choose from (srcset), anywhere.
bool givesDataAddress(const QString& attribute, const QString& address)
{
    static const QLatin1String data("data:");
    return attribute == QLatin1String("srcset") ? address.contains(data) : address.startsWith(data);
}

QString localName(const QString& name)
{
    return name.mid(name.indexOf(QLatin1Char(':')) + 1).toLower();
}

void neutraliseAttributes(QWebElement& node, const QString& element)
{
    // Addresses of SVG and MathML links live in the XLink namespace.
    static const QStringList namespaces = { QString(), XLINK_NAMESPACE };
    for (const QString& space : namespaces) {
        const QStringList names = node.attributeNames(space);
        for (const QString& name : names) {
            const QString local = localName(name);
            const QString value
                = space.isEmpty() ? node.attribute(name) : node.attributeNS(space, local);
            const QString address = addressForm(value);
            const bool handler = local.startsWith(QLatin1String("on"));
            const bool inlineDocument = local == QLatin1String("srcdoc");
            const bool script = isScriptAddress(address);
            const bool media = local == QLatin1String("src") && MEDIA_ELEMENTS.contains(element);
            const bool data = URL_ATTRIBUTES.contains(local) && givesDataAddress(local, address)
                && !isAllowedDataAddress(element, local, value);
            if (!(handler || inlineDocument || script || data || media))
                continue;
            if (space.isEmpty())
                node.removeAttribute(name);
            else
                node.removeAttributeNS(space, local);
        }
    }
}

// The inline addresses that CSS in the element's attributes gives: its style attribute's, and
// for an SVG element every attribute's, since the engine reads a presentation attribute
// (cursor, fill, mask, ...) as the property of that name.
void neutraliseStyleAttributes(QWebElement& node)
{
    const bool svg = node.namespaceUri() == SVG_NAMESPACE;
    const QStringList names = node.attributeNames();
    for (const QString& name : names) {
        if (!svg && localName(name) != QLatin1String("style"))
            continue;
        bool changed = false;
        const QString css = InlinePictures::withoutForeignData(node.attribute(name), &changed);
        if (changed)
            node.setAttribute(name, css);
    }
}

// The text as a script's string literal.
QString scriptString(const QString& text)
{
    QString literal = QStringLiteral("\"");
    literal.reserve(text.size() + 2);
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == '"' || u == '\\' || u == 0x2028 || u == 0x2029 || c.isSurrogate())
            literal.append(QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0')));
        else
            literal.append(c);
    }
    literal.append(QLatin1Char('"'));
    return literal;
}

// The inline addresses that a style element's stylesheet gives, HTML or SVG. The toolkit's
// element functions read and write the text of HTML elements only, so the element's text is
// reached by the element's own script call, which runs this one line of the program's whatever
// the page's settings (the page's own scripts are off and never ran). A stylesheet whose text
// cannot be read or written is emptied: nothing of it is shown rather than what it names.
void neutraliseStyleElement(QWebElement& style)
{
    const QVariant text = style.evaluateJavaScript(QStringLiteral("this.textContent"));
    bool changed = false;
    const QString css = InlinePictures::withoutForeignData(text.toString(), &changed);
    if (text.isValid() && !changed)
        return;
    if (text.isValid())
        style.evaluateJavaScript(QStringLiteral("this.textContent = %1").arg(scriptString(css)));
    if (!text.isValid()
        || style.evaluateJavaScript(QStringLiteral("this.textContent")).toString() != css) {
        logger().warn(QStringLiteral("A page's style element could not be read; it is emptied"));
        style.removeAllChildren();
    }
}

// Takes every stylesheet instruction out of the document's own level, where the engine reads
// one wherever it stands (after the root element too) and loads the address it names, an
// inline stylesheet among them. Those before the root element go when a page is read
// (PageLoader), but what comes after it is kept.
void removeStyleSheetInstructions(QWebElement& root)
{
    static const QString remove
        = QStringLiteral("(function (document) {"
                         "  var removed = 0;"
                         "  for (var node = document.firstChild; node;) {"
                         "    var next = node.nextSibling;"
                         "    if (node.nodeType === 7 && node.target === 'xml-stylesheet') {"
                         "      document.removeChild(node);"
                         "      ++removed;"
                         "    }"
                         "    node = next;"
                         "  }"
                         "  return removed;"
                         "})(this.ownerDocument)");
    if (!root.evaluateJavaScript(remove).isValid())
        logger().warn(QStringLiteral("A page's stylesheet instructions could not be looked at"));
}

} // namespace

void QWebUtils::removePageScripts(const QWebElement& element)
{
    const QWebElement document = element.document();
    QWebElement root = document;
    removeStyleSheetInstructions(root);
    QList<QWebElement> all = document.findAll(QStringLiteral("*")).toList();
    all.prepend(document);
    for (QWebElement node : all) {
        const QString name = node.localName().toLower();
        const QString target = localName(node.attribute(QStringLiteral("attributeName")));
        const bool refresh = name == QLatin1String("meta")
            && node.attribute(QStringLiteral("http-equiv"))
                    .trimmed()
                    .compare(QLatin1String("refresh"), Qt::CaseInsensitive)
                == 0;
        const bool animatesActiveAttribute = ANIMATION_ELEMENTS.contains(name)
            && (target.startsWith(QLatin1String("on")) || target == QLatin1String("href")
                || target == QLatin1String("src"));
        if (ACTIVE_ELEMENTS.contains(name) || refresh || animatesActiveAttribute) {
            node.removeFromDocument();
            continue;
        }
        neutraliseAttributes(node, name);
        neutraliseStyleAttributes(node);
        if (name == QLatin1String("style"))
            neutraliseStyleElement(node);
        // A frame shows its document, but runs nothing of it and cannot reach this one.
        if (name == QLatin1String("iframe"))
            node.setAttribute(QStringLiteral("sandbox"), QStringLiteral(""));
    }
}

void QWebUtils::injectScriptPolicy(const QWebElement& element)
{
    QWebElement root = element.document();
    for (QWebElement old : root.findAll(QStringLiteral("#") + SCRIPT_POLICY_ID))
        old.removeFromDocument();
    // Markup put into the root element lands there (markup put into the head is dropped), so
    // the policy is made first in the root and then moved to the top of the head. A page read
    // as XHTML has no head when it names none, and the engine makes none in a fragment: the
    // policy then stays the root's first element, where the engine reads it all the same.
    root.prependInside(QStringLiteral("<meta/>"));
    QWebElement meta = root.firstChild();
    if (meta.localName().compare(QLatin1String("meta"), Qt::CaseInsensitive) != 0) {
        logger().warn(QStringLiteral("The script policy could not be put into a page"));
        return;
    }
    meta.setAttribute(QStringLiteral("id"), SCRIPT_POLICY_ID);
    meta.setAttribute(QStringLiteral("http-equiv"), QStringLiteral("Content-Security-Policy"));
    meta.setAttribute(QStringLiteral("content"), SCRIPT_POLICY);
    QWebElement head = root.findFirst(HEAD);
    if (!head.isNull())
        head.prependInside(meta.takeFromDocument());
}

QString QWebUtils::withoutPageScripts(
    const QString& markup, const QStringList& programScripts, const QString& scriptClass)
{
    // Markup nested deeper than a page may be is not shown: the engine would follow it down;
    // nor markup whose entities make more than a page holds, which it would build whole.
    const QString refused = FileLimits::markupRefusal(markup, FileLimits::PAGE_BYTES);
    if (!refused.isEmpty()) {
        logger().warn(QStringLiteral("A page is not shown: %1").arg(refused));
        return QString();
    }
    Utils::WQNetworkAccessManager refuseAll(Utils::WQQWebViewOptions::LOAD_NOTHING);
    QWebPage page;
    page.setNetworkAccessManager(&refuseAll);
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    page.settings()->setAttribute(QWebSettings::MediaEnabled, false);
    if (!PageLoader::load(page, markup) || !PageLoader::isXhtml(page.mainFrame()->toHtml())) {
        logger().warn(QStringLiteral("A page could not be read as XHTML to remove its scripts; "
                                     "it is not shown"));
        return QString();
    }
    const QWebElement document = page.mainFrame()->documentElement();
    removePageScripts(document);
    injectScriptTags(document, programScripts, scriptClass);
    injectScriptPolicy(document);
    return PageLoader::toXhtml(page);
}

QString QWebUtils::getLinkHref(
    const QWebElement& element, const QString& attributeName, const QString& attributeValue)
{
    const QWebElementCollection links
        = element.findAll(linkSelector(attributeName, attributeValue));
    if (links.count() == 0)
        return QString();
    return links.last().attribute(QStringLiteral("href"));
}

void QWebUtils::deDuplicateLinks(const QWebElement& element, const QString& attributeName,
    const QString& attributeValue, const QString& href)
{
    const QWebElementCollection links
        = element.findAll(linkSelector(attributeName, attributeValue));
    for (QWebElement link : links)
        link.removeFromDocument();
    QWebElement link = appendToHead(element, LINK);
    if (link.isNull())
        return;
    link.setAttribute(attributeName, attributeValue);
    link.setAttribute(QStringLiteral("href"), href);
    link.setAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    link.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
}

QString QWebUtils::cleanMrvkAttributes(const QString& markup)
{
    static const QRegularExpression attribute(MAGNIFY_ATTRIBUTE + QStringLiteral("=\"[^\"]*\""));
    QString result = markup;
    int from = 0;
    for (;;) {
        const QRegularExpressionMatch match = attribute.match(result, from);
        if (!match.hasMatch())
            return result;
        const QString found = match.captured(0);
        QString requoted = found;
        requoted.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
        requoted.replace(QLatin1Char('"'), QLatin1Char('\''));
        requoted.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        result.replace(found, requoted);
        from = match.capturedStart(0) + requoted.size();
    }
}

QWebElement QWebUtils::appendToHead(
    const QWebElement& element, const QString& tagName, const QString& content)
{
    QWebElement head = element.findFirst(HEAD);
    if (head.isNull()) {
        logger().debug(QStringLiteral("No head to add a %1 element to").arg(tagName));
        return QWebElement();
    }
    // Markup appended inside the head is dropped by the engine: the element is made in the
    // body, taken out of the document and then moved into the head.
    QWebElement body = head.document().findFirst(QStringLiteral("body"));
    if (body.isNull()) {
        logger().debug(QStringLiteral("No body to make a %1 element in").arg(tagName));
        return QWebElement();
    }
    body.appendInside(QStringLiteral("<%1>%2</%1>").arg(tagName, content));
    QWebElement created = body.lastChild().takeFromDocument();
    head.appendInside(created);
    return head.lastChild();
}

QString QWebUtils::linkSelector(const QString& attributeName, const QString& attributeValue)
{
    return LINK + QLatin1Char('[') + attributeName + QLatin1Char('=') + attributeValue
        + QLatin1Char(']');
}

QString QWebUtils::getHtmlWithoutStyleProperties(const QString& html, const QStringList& properties)
{
    // Only the document tree is needed: the fragment runs no script and loads nothing.
    Utils::WQNetworkAccessManager refuseAll(Utils::WQQWebViewOptions::LOAD_NOTHING);
    QWebPage page;
    page.setNetworkAccessManager(&refuseAll);
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    page.settings()->setAttribute(QWebSettings::MediaEnabled, false);
    if (!PageLoader::loadHtml(page, html)) {
        logger().warn(QStringLiteral("The copied fragment did not load; it is kept as copied"));
        return html;
    }
    const QWebElement body = page.mainFrame()->findFirstElement(QStringLiteral("body"));
    if (body.isNull())
        return html;
    for (QWebElement element : body.findAll(QStringLiteral("*"))) {
        for (const QString& property : properties) {
            if (!element.styleProperty(property, QWebElement::InlineStyle).isEmpty())
                element.setStyleProperty(property, QString());
        }
    }
    return body.toInnerXml();
}

} // namespace Velbin
