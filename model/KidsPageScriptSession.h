#ifndef STORIOLA_MODEL_KIDSPAGESCRIPTSESSION_H
#define STORIOLA_MODEL_KIDSPAGESCRIPTSESSION_H

#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <functional>

namespace Velbin {

class KidsPageEditor;
class Page;

// One use of the off-screen children's page editor: pages are loaded into it one after the
// other and its page script is asked about them or made to change them. The editor's page
// script starts on its window's load event, after replies that end on later turns of the
// event loop, so a load is answered from the event loop: nothing waits for it. Every load has
// a time limit and every script call is checked, so that a page whose script does not answer
// stops the work with a reason instead of passing on nothing.
class KidsPageScriptSession : public QObject
{
    Q_OBJECT

public:
    // Whether the page's script is ready: false when the load could not start, the script
    // did not start once the page had loaded, or it did not report ready in time (error()
    // says which).
    using Loaded = std::function<void(bool ready)>;

    // Builds the editor.
    explicit KidsPageScriptSession(QObject* parent = nullptr);
    // Empties the editor and lets it go on the next turn of the event loop. A load under way
    // is not answered.
    ~KidsPageScriptSession() override;

    KidsPageScriptSession(const KidsPageScriptSession&) = delete;
    KidsPageScriptSession& operator=(const KidsPageScriptSession&) = delete;

    // False when no editor could be built; error() says so.
    bool isAvailable() const;
    // Starts loading the page and returns; loaded is called from the event loop, never inside
    // this call, once the page script is ready or the load has failed. A new load replaces
    // one under way, which is then not answered.
    void load(Page* page, Loaded loaded);
    // Makes the object known to the page script of the loaded page under the name.
    void publishObject(const QString& name, QObject* object);
    // How many elements of the loaded page match the CSS selector; 0 without an editor.
    int countElements(const QString& selector);
    // Evaluates one call of the page script in the page's frame. False when the call threw
    // or the script is missing; the result is then left alone.
    bool call(const QString& expression, QVariant* result);
    // What the page script's work would make of the loaded page, read without handing it to
    // the page: the page stylesheet (empty when the script keeps none) and the page body.
    // False, with error() set and nothing of the page changed, when the script failed or gave
    // no page body.
    bool pageContent(QString* styleSheet, QString* body);
    // Why the last failing step failed, for the author.
    QString error() const;

    // How long the editor's page script may take to report ready.
    static int readyTimeoutMs();
#ifdef STORIOLA_WITH_TESTS
    static void setReadyTimeoutMs(int milliseconds);
#endif

private:
    void scriptReady();
    void scriptNotStarted();
    void readyTimedOut();
    // Stops listening for the load under way.
    void stopWaiting();
    // Calls the load's answer from the event loop, unless another load comes first.
    void answer(bool ready);

    KidsPageEditor* m_editor;
    QString m_error;
    // The load under way: its answer, its time limit, the page's names for the messages.
    Loaded m_loaded;
    QTimer m_readyTimer;
    QMetaObject::Connection m_readyConnection;
    QMetaObject::Connection m_notStartedConnection;
    bool m_waiting = false;
    quint64 m_loadNumber = 0;
    QString m_pageName;
    QString m_pagePath;
};

} // namespace Velbin

#endif
