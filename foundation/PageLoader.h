#ifndef STORIOLA_FOUNDATION_PAGELOADER_H
#define STORIOLA_FOUNDATION_PAGELOADER_H

#include <QString>
#include <QUrl>

class QByteArray;
class QWebPage;

namespace Velbin {

// The program's one way to load markup into a web page that no one sees, and to give a
// page's document back as XHTML.
//
// Page markup is loaded as XHTML (an XML document), so that what is read back keeps its
// closed empty elements, its declaration and its DOCTYPE. Markup that is not well-formed
// XHTML, as imported books may hold, is read as HTML once and turned into XHTML first
// (EngineText). The engine is handed the page as the program only reads it
// (EngineMarkup::read: its document as it is, with the engine's policy, which is taken out
// again when the document is given back, and with its own content policies held from the
// engine, which are given back as the page has them).
// Markup is in memory, so every load is over when the call returns: the engine parses the
// document inside the call, and whatever the document names outside itself (frames, objects,
// refused addresses) is stopped instead of waited for. No load turns an event loop. A load
// that leaves no document reports false and leaves the caller to keep what it had.
class PageLoader
{
public:
    static const QString XHTML_NAMESPACE;

    // Loads page markup as XHTML. False when it was refused or left no document, when it is
    // larger than a page may be, declares anything of its own in its document type or nests
    // deeper than markup may (FileLimits::markupRefusal), or the engine reads it so as HTML.
    [[nodiscard]] static bool load(
        QWebPage& page, const QString& markup, const QUrl& baseUrl = QUrl());
    // The same for the bytes of a page file, decoded as decode() does.
    [[nodiscard]] static bool load(
        QWebPage& page, const QByteArray& bytes, const QUrl& baseUrl = QUrl());
    // Loads markup as HTML, as it comes (fragments of the clipboard).
    [[nodiscard]] static bool loadHtml(
        QWebPage& page, const QString& html, const QUrl& baseUrl = QUrl());

    // The page's document as XHTML text with the prolog above.
    static QString toXhtml(const QWebPage& page);
    // The markup as well-formed XHTML text with the prolog above: well-formed XHTML only
    // gets that prolog; anything else is read as HTML and written as XML. Empty markup
    // gives empty text.
    static QString toXhtml(const QString& markup);
    // Whether the text is well-formed XML whose root is the XHTML html element, nested no
    // deeper than markup may be (FileLimits::MARKUP_DEPTH), within a page's limits
    // (FileLimits::countRefusal).
    static bool isXhtml(const QString& markup);
    // What toXhtml() changes of the markup beyond its prolog: nothing, or markup that is not
    // well-formed XHTML read as HTML and written as XML.
    enum class Rewrite { None, FromHtml };
    static Rewrite rewriteOf(const QString& markup);

    // Why markup is not well-formed XHTML, and where the XML parser stopped (from 1).
    struct XhtmlProblem
    {
        QString message;
        qint64 line = 0;
        qint64 column = 0;

        bool isNull() const { return message.isEmpty(); }
    };
    // What keeps markup, as written, from being read as XHTML; a null problem when nothing
    // does. References to the entities that XHTML's document type declares count as
    // well-formed, as the XHTML parser reads them; elements nested deeper than markup may be
    // (FileLimits) do not, where the element that goes too deep starts, nor markup beyond a
    // page's other limits, at its start. The message ends
    // without a full stop: it is shown inside a sentence of its own.
    static XhtmlProblem xhtmlProblem(const QString& markup);

    // The text of a page file's bytes (MarkupReader::pageText: UTF-8 unless a byte-order
    // mark, the width of the first character, the XML declaration or a charset meta entry
    // says otherwise); null for a page in an encoding that does not read it.
    static QString decode(const QByteArray& bytes);

#ifdef STORIOLA_WITH_TESTS
    // While suspended, no page loads: every load reports false at once. Lets a test see
    // what a failed load leaves behind.
    static void setLoadingSuspended(bool suspended);
#endif
};

} // namespace Velbin

#endif
