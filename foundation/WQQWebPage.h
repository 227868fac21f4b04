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

protected:
    void javaScriptAlert(QWebFrame* frame, const QString& message) override;
    void javaScriptConsoleMessage(
        const QString& message, int lineNumber, const QString& sourceId) override;
    bool acceptNavigationRequest(
        QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
};

#endif
