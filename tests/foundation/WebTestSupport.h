#ifndef STORIOLA_TESTS_FOUNDATION_WEBTESTSUPPORT_H
#define STORIOLA_TESTS_FOUNDATION_WEBTESTSUPPORT_H

#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "foundation/EngineMarkup.h"
#include "foundation/EnginePage.h"
#include "foundation/MarkupReader.h"

#include <QFile>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

// Page loads for the web tests, each bounded: a page that does not load fails the test. The
// loads are the program's own, the only ones a page of the program takes: a test's page is
// handed over as the program hands one of its own pages (EngineMarkup::program), with the
// engine's policy first.
namespace WebTestSupport {

const int LOAD_TIMEOUT_MS = 15000;

inline bool setHtmlAndWait(QWebView& view, const QString& html, const QUrl& baseUrl = QUrl())
{
    SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
    EnginePage::setDocument(view.page()->mainFrame(), EngineMarkup::program(html), baseUrl);
    return loaded.wait(LOAD_TIMEOUT_MS);
}

// The page at the address (a file, or a resource of the program's) read and handed over as
// above, its address its base.
inline bool loadAndWait(QWebView& view, const QUrl& url)
{
    SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
    if (url.scheme() == QLatin1String("qrc")) {
        if (!EnginePage::setResource(view.page()->mainFrame(), url.toString().mid(3)))
            return false;
    } else {
        QFile file(url.toLocalFile());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        EnginePage::setDocument(view.page()->mainFrame(),
            EngineMarkup::program(MarkupReader::pageText(file.readAll())), url);
    }
    return loaded.wait(LOAD_TIMEOUT_MS);
}

inline QVariant evaluate(QWebView& view, const QString& script)
{
    return view.page()->mainFrame()->evaluateJavaScript(script);
}

} // namespace WebTestSupport

#endif
