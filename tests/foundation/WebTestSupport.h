#ifndef STORIOLA_TESTS_FOUNDATION_WEBTESTSUPPORT_H
#define STORIOLA_TESTS_FOUNDATION_WEBTESTSUPPORT_H

#include "common/SignalWaiter.h"
#include "common/TestFiles.h"
#include "foundation/WQQWebPage.h"

#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

// Page loads for the web tests, each bounded: a page that does not load fails the test. The
// loads are the program's own, the only ones a page of the program takes.
namespace WebTestSupport {

const int LOAD_TIMEOUT_MS = 15000;

inline bool setHtmlAndWait(QWebView& view, const QString& html, const QUrl& baseUrl = QUrl())
{
    SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
    WQQWebPage::setHtml(view.page()->mainFrame(), html, baseUrl);
    return loaded.wait(LOAD_TIMEOUT_MS);
}

inline bool loadAndWait(QWebView& view, const QUrl& url)
{
    SignalWaiter loaded(view.page(), &QWebPage::loadFinished);
    WQQWebPage::load(view.page()->mainFrame(), url);
    return loaded.wait(LOAD_TIMEOUT_MS);
}

inline QVariant evaluate(QWebView& view, const QString& script)
{
    return view.page()->mainFrame()->evaluateJavaScript(script);
}

} // namespace WebTestSupport

#endif
