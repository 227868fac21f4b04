/*
 * Edits the live document of a page loaded in a web view and builds the markup that views are
 * handed. The head injectors (injectStyleSheet, injectScriptTags, deDuplicateLinks) all go through
 * appendToHead, which needs both a head and a body and otherwise adds nothing. For that reason
 * giveHead is called first on a page that has no head. withProgramResources and
 * getHtmlWithoutStyleProperties read markup in a throwaway page that runs and loads nothing,
 * change it and serialise it again. cleanMrvkAttributes works on markup text alone.
 */
#include "foundation/QWebUtils.h"

#include "foundation/EngineMarkup.h"
#include "foundation/EnginePage.h"
#include "foundation/EngineText.h"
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

// Prepended to a resource path, so ":/css/a.css" becomes "qrc:/css/a.css".
const QString QWebUtils::protocol = QStringLiteral("qrc");
const QString QWebUtils::PAGE_MIME_TYPE = QStringLiteral("application/xhtml+xml");

namespace {
const QString HEAD = QStringLiteral("head");
const QString LINK = QStringLiteral("link");
const QString SCRIPT = QStringLiteral("script");
const QString MAGNIFY_ATTRIBUTE = QStringLiteral("data-app-mrvk-magnify");
} // namespace

void QWebUtils::injectStyleSheet(const QWebElement& element, const QString& resourcePath)
{
    QWebElement link = appendToHead(element, LINK);
    // A null element means there was no head or no body, which appendToHead has already logged, so
    // there is nothing to set.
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
        // Stops at the first failure: a missing head or body makes every later path fail the same
        // way.
        if (script.isNull())
            return;
        script.setAttribute(QStringLiteral("type"), QStringLiteral("text/javascript"));
        script.setAttribute(QStringLiteral("src"), protocol + path);
        script.setAttribute(QStringLiteral("class"), className);
    }
}

EngineDocument QWebUtils::withoutPageScripts(
    const QString& markup, const QStringList& programScripts, const QString& scriptClass)
{
    Refusal refused;
    const EngineDocument document
        = EngineText::shownPage(markup, programScripts, scriptClass, &refused);
    // The refusal's own reason is logged when there is one; either way the null document goes back
    // to the caller.
    if (!refused.isNull())
        logger().warn(QStringLiteral("A page is not shown: %1").arg(refused.text()));
    else if (document.isNull())
        logger().warn(QStringLiteral("A page could not be read as XHTML; it is not shown"));
    return document;
}

QString QWebUtils::withProgramResources(const QString& html, const QStringList& scripts,
    const QString& scriptClass, const QStringList& styleSheets)
{
    // The manager is declared before the page so that it is destroyed after it, as the page keeps
    // a pointer to it.
    Utils::WQNetworkAccessManager refuseAll(Utils::WQQWebViewOptions::LOAD_NOTHING);
    EnginePage page;
    page.setNetworkAccessManager(&refuseAll);
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    // On a failed load the HTML is returned unchanged, without the program's scripts or
    // stylesheets.
    if (!PageLoader::loadHtml(page, html))
        return html;
    const QWebElement document = page.mainFrame()->documentElement();
    // The policy the reading was given goes: the view's document gets the program's own.
    for (QWebElement policy : document.findAll(QStringLiteral("#") + EngineMarkup::POLICY_ID))
        policy.removeFromDocument();
    injectScriptTags(document, scripts, scriptClass);
    for (const QString& styleSheet : styleSheets)
        injectStyleSheet(document, styleSheet);
    return page.mainFrame()->toHtml();
}

QString QWebUtils::getLinkHref(
    const QWebElement& element, const QString& attributeName, const QString& attributeValue)
{
    const QWebElementCollection links
        = element.findAll(linkSelector(attributeName, attributeValue));
    if (links.count() == 0)
        return QString();
    // When several links match, the last one in document order wins.
    return links.last().attribute(QStringLiteral("href"));
}

void QWebUtils::deDuplicateLinks(const QWebElement& element, const QString& attributeName,
    const QString& attributeValue, const QString& href)
{
    const QWebElementCollection links
        = element.findAll(linkSelector(attributeName, attributeValue));
    // Every matching link is dropped first, so at most one remains; the new one is appended only
    // when a head and a body exist.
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
    // Matches the attribute in double quotes, with a value that holds no double quote.
    static const QRegularExpression attribute(MAGNIFY_ATTRIBUTE + QStringLiteral("=\"[^\"]*\""));
    QString result = markup;
    int from = 0;
    for (;;) {
        const QRegularExpressionMatch match = attribute.match(result, from);
        if (!match.hasMatch())
            return result;
        const QString found = match.captured(0);
        QString requoted = found;
        // The order matters: apostrophes are escaped before the quotes become apostrophes, so that
        // only the delimiters are single quotes. For example, ="{&quot;a&quot;:'x'}" becomes
        // ='{"a":&apos;x&apos;}'.
        requoted.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
        requoted.replace(QLatin1Char('"'), QLatin1Char('\''));
        requoted.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        // Replaces every identical occurrence at once; the rewritten text no longer matches the
        // pattern, so the search cannot find it again.
        result.replace(found, requoted);
        // The search resumes after the rewritten text, whose length differs from the match.
        from = match.capturedStart(0) + requoted.size();
    }
}

void QWebUtils::giveHead(const QWebElement& root)
{
    QWebFrame* frame = root.webFrame();
    // Nothing is done for an element outside a frame, or for a document that already has a head.
    if (!frame || !root.findFirst(HEAD).isNull())
        return;
    // Markup of a head put into a document loses its head element (the engine takes a
    // fragment's head out): the element is made by the document itself, with scripts on for
    // that call alone. The policy of the document runs nothing of the page's meanwhile.
    QWebSettings* settings = frame->page()->settings();
    // The page's own script setting is saved and restored straight after the one call.
    const bool scripts = settings->testAttribute(QWebSettings::JavascriptEnabled);
    settings->setAttribute(QWebSettings::JavascriptEnabled, true);
    frame->evaluateJavaScript(
        QStringLiteral("(function () { var root = document.documentElement; "
                       "root.insertBefore(document.createElementNS(root.namespaceURI, \"head\"), "
                       "root.firstChild); })()"));
    settings->setAttribute(QWebSettings::JavascriptEnabled, scripts);
    // The result is checked, because evaluating the script gives no other sign of failure.
    if (root.findFirst(HEAD).isNull())
        logger().warn(QStringLiteral("A head could not be made for a page without one"));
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
    // The new element is the body's last child; once it has been moved into the head, the head's
    // last child is what is returned.
    QWebElement created = body.lastChild().takeFromDocument();
    head.appendInside(created);
    return head.lastChild();
}

QString QWebUtils::linkSelector(const QString& attributeName, const QString& attributeValue)
{
    // The value goes in unquoted: ("id", "main") gives "link[id=main]".
    return LINK + QLatin1Char('[') + attributeName + QLatin1Char('=') + attributeValue
        + QLatin1Char(']');
}

QString QWebUtils::getHtmlWithoutStyleProperties(const QString& html, const QStringList& properties)
{
    // Only the document tree is needed: the fragment runs no script and loads nothing.
    Utils::WQNetworkAccessManager refuseAll(Utils::WQQWebViewOptions::LOAD_NOTHING);
    // As in withProgramResources, the manager outlives the page that points to it.
    EnginePage page;
    page.setNetworkAccessManager(&refuseAll);
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    page.settings()->setAttribute(QWebSettings::MediaEnabled, false);
    if (!PageLoader::loadHtml(page, html)) {
        logger().warn(QStringLiteral("The copied fragment did not load; it is kept as copied"));
        return html;
    }
    const QWebElement body = page.mainFrame()->findFirstElement(QStringLiteral("body"));
    // Without a body the fragment is returned unchanged.
    if (body.isNull())
        return html;
    for (QWebElement element : body.findAll(QStringLiteral("*"))) {
        for (const QString& property : properties) {
            // Only inline style is tested; setting an empty value removes the property from the
            // element's style attribute.
            if (!element.styleProperty(property, QWebElement::InlineStyle).isEmpty())
                element.setStyleProperty(property, QString());
        }
    }
    // Only what lies inside the body is returned, not the html, head and body around it.
    return body.toInnerXml();
}

} // namespace Velbin
