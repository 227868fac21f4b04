#ifndef STORIOLA_MODEL_KIDSPAGEEDITOR_H
#define STORIOLA_MODEL_KIDSPAGEEDITOR_H

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

namespace Velbin {

class Page;

// The children's page editor as the book model uses it: never shown, it loads one page at a
// time, where its page script can read and rebuild the page's text boxes, tap targets and
// pop-ups, and saves the script's work back into the page. The book model builds one per
// operation through create() and deletes it afterwards.
//
// The editor lives in a higher room, which registers how one is built at start-up; until it
// has, create() answers null and the operations that need an editor report that they cannot
// run.
class KidsPageEditor : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<KidsPageEditor*()>;

    ~KidsPageEditor() override;

    // A new editor without parent; null, logged, when none is registered.
    static KidsPageEditor* create();
    // Replaces how editors are built and returns the previous way.
    static Factory setFactory(Factory factory);

    // Makes the page current and reloads the editor with its design markup; pageLoaded()
    // follows once its script is ready. A null page, or a page without design markup, leaves
    // the content as it was. False when no load was started (no page, no design markup, or
    // the load was refused because another one is running): no pageLoaded() follows then.
    virtual bool loadPage(Page* page) = 0;
    // Evaluates the script in the frame that holds the page and returns its value.
    virtual QVariant evaluateScript(const QString& script) = 0;
    // Makes the object known to the page script under the name.
    virtual void publishObject(const QString& name, QObject* object) = 0;
    // How many elements of the loaded page match the CSS selector.
    virtual int countElements(const QString& selector) = 0;
    // Once the page script is ready, hands its page stylesheet and page body to the current
    // page; nothing without a current page.
    virtual void saveToModel() = 0;

signals:
    // The page script of the loaded page has finished starting up.
    void pageLoaded();
    // The loaded page is there, and its page script did not start: no pageLoaded() follows.
    void pageNotStarted();

protected:
    explicit KidsPageEditor(QObject* parent = nullptr);
};

} // namespace Velbin

#endif
