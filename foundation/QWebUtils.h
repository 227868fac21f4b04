#ifndef STORIOLA_FOUNDATION_QWEBUTILS_H
#define STORIOLA_FOUNDATION_QWEBUTILS_H

#include "foundation/EngineDocument.h"

#include <QString>
#include <QStringList>

class QWebElement;

namespace Velbin {

// Changes and queries on the live document of a page loaded in a web view: the program's
// stylesheets and scripts added to the head, the created-style links looked up and replaced,
// and the magnify attributes re-quoted in markup that is about to be saved or shown. The
// element argument is the document element or any element under which to search.
class QWebUtils
{
public:
    // Put before an embedded-resource path (":/...") to make its URL.
    static const QString protocol;
    // The type a page is shown as: what the book holds, read by the parser that read it
    // when its scripts were taken out.
    static const QString PAGE_MIME_TYPE;
    // Gives the document of the root element an empty head as its first element where it has
    // none: a page is shown as one with an empty head is, the program's scripts and styles
    // there. Only for the form a page is shown in; its file keeps none.
    static void giveHead(const QWebElement& root);
    // Appends <link rel="stylesheet" href="qrc:/..." type="text/css"/> to the head.
    static void injectStyleSheet(const QWebElement& element, const QString& resourcePath);
    // Appends one script element per path, in list order, to the head. Scripts added to a
    // live document do not run there; they run when the saved markup is loaded again.
    static void injectScriptTags(
        const QWebElement& element, const QStringList& resourcePaths, const QString& className);
    // The href of the last link whose attribute has the value; empty when there is none.
    static QString getLinkHref(
        const QWebElement& element, const QString& attributeName, const QString& attributeValue);
    // Removes every link whose attribute has the value and appends one new link for href.
    static void deDuplicateLinks(const QWebElement& element, const QString& attributeName,
        const QString& attributeValue, const QString& href);
    // The page markup as it is shown (EngineText::shownPage: read as XHTML, or as HTML and
    // made XHTML, without running or loading anything; its scripts, handlers, inline documents
    // and addresses taken out, the given program scripts added, in list order, with the
    // class; the engine's policy first), to be handed to a view. Null when it is not read
    // so: beyond a page's limits, or not to be made XHTML.
    static EngineDocument withoutPageScripts(const QString& markup,
        const QStringList& programScripts = QStringList(), const QString& scriptClass = QString());
    // The program's own page (HTML of its resources: a template, a help page) with the given
    // scripts and stylesheets of its resources (":/...") added to its head, in list order, as
    // HTML text to be handed to a view (EngineMarkup::program). Read in a page that runs and
    // loads nothing.
    static QString withProgramResources(const QString& html, const QStringList& scripts,
        const QString& scriptClass = QString(), const QStringList& styleSheets = QStringList());
    // The markup with every data-app-mrvk-magnify attribute written in single quotes, so that
    // the JSON inside it keeps plain double quotes.
    static QString cleanMrvkAttributes(const QString& markup);

    // The HTML fragment with the listed properties removed from the inline style of every
    // element; the whole fragment is kept.
    static QString getHtmlWithoutStyleProperties(
        const QString& html, const QStringList& properties);

private:
    static QWebElement appendToHead(
        const QWebElement& element, const QString& tagName, const QString& content = QString());
    static QString linkSelector(const QString& attributeName, const QString& attributeValue);
};

} // namespace Velbin

#endif
