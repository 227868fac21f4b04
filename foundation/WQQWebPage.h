#ifndef STORIOLA_FOUNDATION_WQQWEBPAGE_H
#define STORIOLA_FOUNDATION_WQQWEBPAGE_H

#include "foundation/EnginePage.h"

#include <QHash>
#include <QString>
#include <QUrl>

class QWebFrame;

// The page of every web view of the program: an engine page (EnginePage: it takes only the
// documents the program hands it, and refuses every navigation the program did not start);
// script alerts become message boxes and script console lines go to the log, never to the
// user.
class WQQWebPage : public EnginePage
{
    Q_OBJECT

public:
    explicit WQQWebPage(QObject* parent = nullptr);
    ~WQQWebPage() override;

    // For templates that show book pages in frames by their address: a frame of the page
    // that goes to an HTML file shows, one turn of the event loop later, that file's markup
    // without its scripts (nothing for a file outside the open book) in place of the file.
    void setFramesShowPagesWithoutScripts(bool on) { m_scriptFreeFrames = on; }
    // Page files that such frames show from markup the program gives, in place of what the
    // files hold: a page as it is before it is saved, which nothing writes to its file. Keyed
    // by path; replaces the markups given before.
    void setFrameMarkups(const QHash<QString, QString>& markups);

protected:
    void javaScriptAlert(QWebFrame* frame, const QString& message) override;
    void javaScriptConsoleMessage(
        const QString& message, int lineNumber, const QString& sourceId) override;
    bool takesOverNavigation(QWebFrame* frame, const QUrl& target, NavigationType type) override;

private:
    void showWithoutScripts(QWebFrame* frame, const QUrl& url);

    bool m_scriptFreeFrames = false;
    QHash<QString, QString> m_frameMarkups;
};

#endif
