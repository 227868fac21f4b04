#ifndef STORIOLA_MODEL_KIDSPAGESCRIPTSESSION_H
#define STORIOLA_MODEL_KIDSPAGESCRIPTSESSION_H

#include <QString>
#include <QVariant>

namespace Velbin {

class KidsPageEditor;
class Page;

// One use of the off-screen children's page editor: pages are loaded into it one after the
// other and its page script is asked about them or made to change them. Every load is
// waited for with a time limit and every script call is checked, so that a page whose
// script does not answer stops the work with a reason instead of passing on nothing.
class KidsPageScriptSession
{
public:
    // Builds the editor.
    KidsPageScriptSession();
    // Empties the editor and lets it go on the next turn of the event loop.
    ~KidsPageScriptSession();

    KidsPageScriptSession(const KidsPageScriptSession&) = delete;
    KidsPageScriptSession& operator=(const KidsPageScriptSession&) = delete;

    // False when no editor could be built; error() says so.
    bool isAvailable() const;
    // Loads the page and waits until its script is ready; false when that did not happen in
    // time.
    bool load(Page* page);
    // Makes the object known to the page script of the loaded page under the name.
    void publishObject(const QString& name, QObject* object);
    // How many elements of the loaded page match the CSS selector; 0 without an editor.
    int countElements(const QString& selector);
    // Evaluates one call of the page script in the page's frame. False when the call threw
    // or the script is missing; the result is then left alone.
    bool call(const QString& expression, QVariant* result);
    // Has the editor save the page script's work into the loaded page.
    void saveToModel();
    // Why the last failing step failed, for the author.
    QString error() const;

    // How long the editor's page script may take to report ready.
    static int readyTimeoutMs();
#ifdef STORIOLA_WITH_TESTS
    static void setReadyTimeoutMs(int milliseconds);
#endif

private:
    KidsPageEditor* m_editor;
    QString m_error;
};

} // namespace Velbin

#endif
