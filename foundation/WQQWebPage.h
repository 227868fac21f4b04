#ifndef STORIOLA_FOUNDATION_WQQWEBPAGE_H
#define STORIOLA_FOUNDATION_WQQWEBPAGE_H

#include <QWebPage>

// The page of every web view of the program: script alerts become message boxes and script
// console lines go to the log, never to the user. A page goes only where the program sends
// it: links, form submissions, history steps and reloads of its own are refused (a jump to a
// mark of the same document excepted), so that no other document, with scripts of its own,
// takes the place of the one the program loaded.
class WQQWebPage : public QWebPage
{
    Q_OBJECT

public:
    explicit WQQWebPage(QObject* parent = nullptr);
    ~WQQWebPage() override;

    // For templates that show book pages in frames by their address: a frame of the page
    // that goes to an HTML file shows, one turn of the event loop later, that file's markup
    // without its scripts (nothing for a file outside the open book) in place of the file.
    void setFramesShowPagesWithoutScripts(bool on) { m_scriptFreeFrames = on; }

protected:
    void javaScriptAlert(QWebFrame* frame, const QString& message) override;
    void javaScriptConsoleMessage(
        const QString& message, int lineNumber, const QString& sourceId) override;
    bool acceptNavigationRequest(
        QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;

private:
    void showWithoutScripts(QWebFrame* frame, const QUrl& url);

    bool m_scriptFreeFrames = false;
    // The frame that is given its markup now: its own load is not taken over again.
    QWebFrame* m_framePlaced = nullptr;
};

#endif
