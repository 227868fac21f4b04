#ifndef STORIOLA_FOUNDATION_ENGINEVIEW_H
#define STORIOLA_FOUNDATION_ENGINEVIEW_H

#include "foundation/EngineDocument.h"

#include <QPointer>
#include <QUrl>
#include <QWebView>

class EnginePage;

// The web view of the program and of its tools, the one class that makes a view of the web
// engine: it shows an engine page (EnginePage) from the moment it is made, so that nothing can
// ask it for its page before it has one (the toolkit's view would then make a page of its own,
// which neither gives what it is handed the engine's policy nor refuses a navigation), and it
// takes no other kind of page. Its own loads do not compile: a document reaches its frames only
// through the page's door.
class EngineView : public QWebView
{
    Q_OBJECT

public:
    // With an engine page of its own.
    explicit EngineView(QWidget* parent = nullptr);
    ~EngineView() override;

    EnginePage* enginePage() const;
    // Shows the page from now on; a page before it whose parent the view was goes. A null page
    // changes nothing.
    void setPage(EnginePage* page);
    void setPage(QWebPage* page) = delete;

    // The only ways a document gets into the view's main frame (EnginePage): a document
    // EngineMarkup made, or the program's own page at a resource path.
    void setDocument(const EngineDocument& document, const QUrl& baseUrl = QUrl());
    bool setResource(const QString& resourcePath);
    // The view's own loads would hand the engine a document that is no EngineDocument: none
    // compiles (the page would refuse them anyway).
    void setHtml(const QString& html, const QUrl& baseUrl = QUrl()) = delete;
    void setContent(
        const QByteArray& data, const QString& mimeType = QString(), const QUrl& baseUrl = QUrl())
        = delete;
    void load(const QUrl& url) = delete;
    void setUrl(const QUrl& url) = delete;

protected:
    // With a page of a kind of its own, which becomes the view's child.
    EngineView(QWidget* parent, EnginePage* page);
    // Lets the page go at once, before what it still talks to: for a view that is going away.
    void releasePage();

private:
    QPointer<EnginePage> m_page;
};

#endif
