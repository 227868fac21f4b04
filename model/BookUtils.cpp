#include "model/BookUtils.h"

#include "foundation/Logger.h"
#include "foundation/SignalWaiter.h"
#include "foundation/WQNetworkAccessManager.h"
#include "foundation/WQQWebViewOptions.h"

#include <QWebElement>
#include <QWebElementCollection>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

WQ_DECLARE_LOGGER("BookUtils")

namespace {
// A fragment of the clipboard parses at once; the limit only guards against a stuck engine.
const int FRAGMENT_LOAD_TIMEOUT_MS = 10000;
} // namespace

QString BookUtils::getHtmlWithoutExcludedStyleAttributes(
    const QString& html, const QStringList& properties)
{
    // Only the document tree is needed: the fragment runs no script and loads nothing.
    Velbin::Utils::WQNetworkAccessManager refuseAll(Velbin::Utils::WQQWebViewOptions::LOAD_NOTHING);
    QWebPage page;
    page.setNetworkAccessManager(&refuseAll);
    page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    SignalWaiter loaded(&page, &QWebPage::loadFinished);
    page.mainFrame()->setHtml(html, QUrl());
    if (!loaded.wait(FRAGMENT_LOAD_TIMEOUT_MS)) {
        logger().warn(QStringLiteral("The copied fragment did not load; it is kept as copied"));
        return html;
    }
    const QWebElement body = page.mainFrame()->findFirstElement(QStringLiteral("body"));
    if (body.isNull())
        return html;
    for (QWebElement element : body.findAll(QStringLiteral("*"))) {
        for (const QString& property : properties) {
            if (!element.styleProperty(property, QWebElement::InlineStyle).isEmpty())
                element.setStyleProperty(property, QString());
        }
    }
    return body.toInnerXml();
}
