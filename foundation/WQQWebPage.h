#ifndef STORIOLA_FOUNDATION_WQQWEBPAGE_H
#define STORIOLA_FOUNDATION_WQQWEBPAGE_H

#include <QWebPage>

// The page of every web view of the program: script alerts become message boxes and script
// console lines go to the log, never to the user.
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
};

#endif
