#ifndef STORIOLA_FOUNDATION_QWEBUTILS_H
#define STORIOLA_FOUNDATION_QWEBUTILS_H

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
    // The policy every shown page carries from the first element of its head on: scripts
    // come only from the program's resources (no markup of the page, no file of the book,
    // no handler, no script address), no plug-in content, no media (the engine's media player
    // opens streams, sockets, files and descriptors by itself), no connection of any kind (a
    // request by script, a socket) and no form submission.
    static const QString SCRIPT_POLICY;
    // The id of the element that carries the policy in a shown page; it is never saved.
    static const QString SCRIPT_POLICY_ID;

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
    // Takes from the element's document every way in which the page itself could run a
    // script where the program shows it and injects its own scripts afterwards: script
    // elements (SVG ones too), event handler attributes ("on..."), script addresses
    // ("javascript:" and the like) in any attribute, inline documents ("srcdoc", and data
    // addresses other than the pictures of InlinePictures::isShownPicture on an image's
    // address, in any attribute and in the CSS of style attributes, style elements and SVG
    // presentation attributes), stylesheet instructions of the document, object, embed, applet
    // and frame elements, refresh entries and SVG animations of handlers or addresses. The
    // engine reads an inline address by itself, past every manager and setting, once the
    // event loop turns after a load. Inline frames stay, sandboxed: they show their
    // document without running anything of it. The addresses of audio, video, source and
    // track elements go too: the engine's media player would open them by itself. Works on a
    // document loaded with scripts off.
    static void removePageScripts(const QWebElement& element);
    // Puts the script policy above into the element's document, as the first element of its
    // head (of the document, when the page has no head), so that it holds before anything of
    // the page is read.
    static void injectScriptPolicy(const QWebElement& element);
    // The page markup as it is shown: read as XHTML without running or loading anything,
    // with the page's scripts removed as above, the given program scripts added (in list
    // order, with the class) and the script policy put first; XHTML text, to be shown as
    // PAGE_MIME_TYPE. Empty when it cannot be read as XHTML: what is shown must be read by
    // the same parser that the scripts were taken out on; empty too when its elements nest
    // deeper than a page may (FileLimits).
    static QString withoutPageScripts(const QString& markup,
        const QStringList& programScripts = QStringList(), const QString& scriptClass = QString());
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
