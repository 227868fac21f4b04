#ifndef STORIOLA_FOUNDATION_WQQWEBPAGE_H
#define STORIOLA_FOUNDATION_WQQWEBPAGE_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebPage>

class QWebFrame;

// The page of every web view of the program: script alerts become message boxes and script
// console lines go to the log, never to the user. A frame of the page shows only what the
// program puts into it through the loads below: links, form submissions, refresh entries,
// scripts, history steps and frames the markup opens by itself are refused (a jump to a mark
// of the document the program gave the frame excepted), so that no other document, with
// scripts of its own, takes the place of the one the program loaded.
class WQQWebPage : public QWebPage
{
    Q_OBJECT

public:
    explicit WQQWebPage(QObject* parent = nullptr);
    ~WQQWebPage() override;

    // The program's own loads into a frame. Any frame takes them; a frame of this kind of
    // page takes no other. An empty base address stands for "about:blank".
    static void setHtml(QWebFrame* frame, const QString& html, const QUrl& baseUrl = QUrl());
    static void setContent(QWebFrame* frame, const QByteArray& data,
        const QString& mimeType = QString(), const QUrl& baseUrl = QUrl());
    static void load(QWebFrame* frame, const QUrl& url);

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
    bool acceptNavigationRequest(
        QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;

private:
    template <class Load> static void programLoad(QWebFrame* frame, const QUrl& address, Load load);
    void showWithoutScripts(QWebFrame* frame, const QUrl& url);

    bool m_scriptFreeFrames = false;
    QHash<QString, QString> m_frameMarkups;
    // The frame that the program gives a document now.
    QWebFrame* m_programFrame = nullptr;
};

#endif
