#ifndef STORIOLA_LAYOUT_PAGESTYLESHEETS_H
#define STORIOLA_LAYOUT_PAGESTYLESHEETS_H

#include <QList>
#include <QString>
#include <QUrl>

class QDomDocument;
class QDomElement;

namespace Velbin {

// The stylesheets a saved page links, read as text, and the background image they give an
// element of the page: what a web page would compute for it, worked out without one where
// the stylesheets settle it beyond doubt. Whatever they do not settle so (a style element, an
// imported sheet, a rule that may match the element but that only a real cascade can weigh,
// a value other than one url() or none) is left to the web engine: the answer then says it
// is not settled.
class PageStyleSheets
{
public:
    // The document as read without namespaces; the page's file, against whose folder its
    // links resolve; stylesheets outside the book folder are not read here.
    PageStyleSheets(
        const QDomDocument& document, const QString& pagePath, const QString& bookFolder);

    // Whether the page's stylesheets could all be read here.
    bool isReadable() const;
    // The computed background image of the element, as the address a web page gives for
    // it ("url(file:...)", or "none"); settled false when the stylesheets do not settle it.
    QString backgroundImage(const QDomElement& element, bool* settled) const;

private:
    struct Rule
    {
        QString selectors;
        QString declarations;
        QUrl sheet;
    };

    void readSheet(const QUrl& url);
    void readRules(const QString& text, const QUrl& sheet);

    QList<Rule> m_rules;
    bool m_readable = true;
    QString m_bookFolder;
};

} // namespace Velbin

#endif
