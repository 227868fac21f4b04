#ifndef STORIOLA_DESIGNVIEW_KIDSBOOKPROCESSOR_H
#define STORIOLA_DESIGNVIEW_KIDSBOOKPROCESSOR_H

#include <QWidget>

#include <functional>

class QWebFrame;
class QWebView;

namespace Velbin {

class Page;

namespace Utils {
class WQQWebView;
}

// The children's page editor as the book model uses it: built without parent and never
// shown, it loads one page at a time into its web view, where the page script can read and
// rebuild the page's text boxes, tap targets and pop-ups, and saves the script's work back
// into the page. The book model builds one per operation through create() and deletes it
// afterwards.
//
// The editor itself registers how a processor is built; until it has, create() answers
// null and the operations that need a processor report that they cannot run.
class KidsBookProcessor : public QWidget
{
    Q_OBJECT

public:
    using Factory = std::function<KidsBookProcessor*()>;

    ~KidsBookProcessor() override;

    // A new processor without parent; null, logged, when no editor is registered.
    static KidsBookProcessor* create();
    // Replaces how processors are built and returns the previous way.
    static Factory setFactory(Factory factory);

    // Makes the page current and reloads the view with its design markup. A null page, or a
    // page without design markup, leaves the view's content as it was. False when no load was
    // started (see KidsPageEditor::loadPage).
    virtual bool setPageAndUpdateView(Page* page) = 0;
    // Once the page script is ready, hands its page stylesheet and page body to the current
    // page; nothing without a current page.
    virtual void saveToModel() = 0;
    virtual Utils::WQQWebView* getWebView() const = 0;

    // The frame that holds the page: the first child frame of the view's main frame, or the
    // main frame itself when it has none.
    static QWebFrame* getDesignHtmlFrame(QWebView* view);

signals:
    // The page script of the loaded page has finished starting up.
    void pageLoaded();

protected:
    explicit KidsBookProcessor(QWidget* parent = nullptr);
};

} // namespace Velbin

#endif
