#ifndef STORIOLA_FOUNDATION_ENGINEPAGE_H
#define STORIOLA_FOUNDATION_ENGINEPAGE_H

#include "foundation/EngineDocument.h"

#include <QUrl>
#include <QWebPage>

class QWebFrame;

// The page of every web engine view of the program and of the previewer, the one door into the
// engine. A frame of such a page shows only a document the program hands it through
// setDocument(), which is always one EngineMarkup made, carrying the engine's policy of what
// it may load; any navigation the program did not start there itself is refused (a link, a
// form, a refresh, a script's or a frame's own navigation, a history step), a jump to a mark of
// the document the program gave the frame excepted, so that no other document takes the place
// of the one the program loaded. Plug-ins, Java and media (whose player opens what a page names
// past the network access manager) are off in every such page.
class EnginePage : public QWebPage
{
    Q_OBJECT

public:
    explicit EnginePage(QObject* parent = nullptr);
    ~EnginePage() override;

    // Hands the frame the document, with the base address its relative addresses resolve
    // against (none for "about:blank"): the only way a document gets into a frame of an engine
    // page. Any frame takes it. A null document leaves the frame as it is.
    static void setDocument(
        QWebFrame* frame, const EngineDocument& document, const QUrl& baseUrl = QUrl());
    // The program's own page at a resource path (":/..."), as EngineMarkup::program() makes
    // it, with the resource's address as its base; false when there is no such resource.
    static bool setResource(QWebFrame* frame, const QString& resourcePath);

#ifdef STORIOLA_WITH_TESTS
    // Hands the frame the bytes as they are, past the door: for the tests that show what
    // each other wall holds alone.
    static void setContentAsGiven(QWebFrame* frame, const QByteArray& bytes,
        const QString& mimeType, const QUrl& baseUrl = QUrl());
#endif

    // Whether the frame's document carries one of the program's policies where EngineMarkup
    // puts it: the first element of its head, or of its root where it has no head.
    static bool carriesPolicy(const QWebFrame* frame);

signals:
    // A navigation the program did not start was refused (a refresh, a link, a frame's own).
    void navigationRefused(const QUrl& target);

protected:
    bool acceptNavigationRequest(
        QWebFrame* frame, const QNetworkRequest& request, NavigationType type) override;
    // A navigation the program did not start, which a kind of page may take over instead of
    // refusing it (it then gives the frame a document itself, later); false refuses it.
    virtual bool takesOverNavigation(QWebFrame* frame, const QUrl& target, NavigationType type);

private:
    static void programLoad(
        QWebFrame* frame, const QByteArray& bytes, const QString& mimeType, const QUrl& baseUrl);

    // The frame that the program gives a document now.
    QWebFrame* m_programFrame = nullptr;
};

#endif
