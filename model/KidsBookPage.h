#ifndef STORIOLA_MODEL_KIDSBOOKPAGE_H
#define STORIOLA_MODEL_KIDSBOOKPAGE_H

#include "foundation/BookEnums.h"
#include "model/Page.h"

#include <QVariant>

#include <functional>

namespace Velbin {

class KidsBookPageLayout;
class KidsPageScriptSession;

// One page of a children's book: a single page, or a two-page spread whose two sides carry
// an image each. The markup work is its layout's. What text boxes, tap targets and pop-ups
// the page carries only the children's page script can tell: for that the page is loaded
// into the off-screen children's page editor.
class KidsBookPage : public Page
{
    Q_OBJECT

public:
    // A new page for the book's page list; it starts dirty.
    KidsBookPage(const QString& imageFolder, const QString& htmlPath, const QString& title,
        FixedLayoutBook* book);
    // A page saved in the book, read from its XHTML file.
    KidsBookPage(const QString& htmlPath, FixedLayoutBook* book, const QString& title);

    // "Page-" and the page's position from 1, whatever title it was given.
    QString getName() const override;

    bool isWQCreatedPage() const;
    void setTitle(const QString& title);
    KidsBookPageLayout* kidsLayout() const;

    using Page::getImagePath;
    QString getImagePath(PageSide side) const;
    void setImagePath(const QString& path, PageSide side);
    using Page::updateImagePath;
    void updateImagePath(
        PageSide side, const QString& imagePath, const QString& prefix, const QRect& clipRect);
    // The page body as the editor's page script produced it.
    void setHTMLBody(const QString& body);
    // The page's markup with that body, the page left as it is (null when refused, as
    // KidsBookPageLayout::markupWithBody() tells).
    QString markupWithBody(const QString& body);

    // Answers whether the page is empty: no image on either side and no tap target or pop-up
    // anchor in the page. A page with an image is answered at once, inside the call; any
    // other is loaded into an editor of its own and answered from the event loop once its
    // script is ready. A page that cannot be looked into counts as not empty. Nothing is
    // answered once the page or the receiver is gone.
    void isEmpty(QObject* receiver, std::function<void(bool empty)> answer);
    // Answers with the page script's description of the side's text boxes, tap targets and
    // pop-ups, positions relative to the side: in a spread book from the event loop, once the
    // page has loaded into an editor of its own; in a single-page book at once, with a null
    // value. read tells whether the page could be asked at all. Nothing is answered once the
    // page or the receiver is gone.
    void getElementsData(PageSide side, QObject* receiver,
        std::function<void(const QVariant& data, bool read)> answer);

private:
    // Loads the page into an editor of its own and hands it, once the page script is ready
    // or the load failed (ready), to the step; the editor goes afterwards.
    void withPageScript(
        QObject* receiver, std::function<void(KidsPageScriptSession& session, bool ready)> step);
    void createLayout(const QString& htmlPath);
    bool isSpreadBook() const;
};

} // namespace Velbin

#endif
