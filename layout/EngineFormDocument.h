#ifndef STORIOLA_LAYOUT_ENGINEFORMDOCUMENT_H
#define STORIOLA_LAYOUT_ENGINEFORMDOCUMENT_H

#include "layout/StyleLinks.h"

#include <QString>

#include <memory>

class QDomDocument;

namespace Velbin {

// A page document that the program makes itself, held as the web engine holds it once it has
// read the text DomWriter::toString(4) writes of it, and written as the engine writes it
// (PageLoader::toXhtml() of the loaded page): so a page made from the model alone needs no
// web page to be written. The indentation stays as text between the elements; an element
// without content that XHTML keeps empty (a link, a meta entry) is written "<name ... />",
// any other with its end tag; text and attribute values are escaped as the engine escapes
// them. Only documents of elements and text of printable characters are held: anything else
// gives a null document, to be written through a web page.
class EngineFormDocument : public StyleLinks
{
public:
    explicit EngineFormDocument(const QDomDocument& document);
    ~EngineFormDocument() override;
    EngineFormDocument(const EngineFormDocument&) = delete;
    EngineFormDocument& operator=(const EngineFormDocument&) = delete;

    bool isNull() const;
    // The document as XHTML text with the program's prolog; empty for a null document.
    QString toXhtml() const;

    QStringList hrefs(const QString& attribute, const QString& value) const override;
    QString firstLinkHref() const override;
    void removeLinks(const QString& attribute, const QString& value) override;
    // As the web page does it: the new link goes at the end of the first head, after the
    // indentation that closes it.
    void deDuplicateLinks(
        const QString& attribute, const QString& value, const QString& href) override;

private:
    struct Node;

    std::unique_ptr<Node> m_root;
};

} // namespace Velbin

#endif
