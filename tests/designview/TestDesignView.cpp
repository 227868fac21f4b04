/*
 * Implements a design view for tests. updateViewNTS loads the frame template around the page's
 * URL, then writes the page's design markup into the inner frame with one injected script that
 * records 'started' and, with autoReady set, reports ready. Whenever the frame's window object is
 * cleared, addBridgeObject installs a fresh TestBridge, and its loadingDone signal leads to
 * viewReady. Saving stores the frame's outer HTML and the fixed stylesheet "saved".
 */
#include "TestDesignView.h"

#include "foundation/EngineMarkup.h"
#include "foundation/EnginePage.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/WQQWebPage.h"
#include "foundation/WQQWebView.h"
#include "model/Page.h"

#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebFrame>

using namespace Velbin;

TestDesignView::TestDesignView(QWidget* parent)
    : DesignView(parent)
    , m_webView(new Utils::WQQWebView(this))
{
    m_notesSavedState = true;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_webView);
}

void TestDesignView::resetDesignView()
{
    // The bridge hook is detached first, so no bridge is added while the view is emptied.
    disconnect(getDesignHtmlFrame(m_webView), &QWebFrame::javaScriptWindowObjectCleared, this,
        &TestDesignView::addBridgeObject);
    m_webView->setDocument(EngineMarkup::empty());
}

void TestDesignView::updateViewNTS()
{
    if (!m_page)
        return;
    // loads counts each load that has a page; duringLoad is cleared before it runs, so it fires
    // once even if it starts another load.
    ++loads;
    if (duringLoad) {
        auto call = duringLoad;
        duringLoad = nullptr;
        call();
    }
    const QUrl url = QUrl::fromLocalFile(m_page->getHTMLPath());
    m_webView->setDocument(EngineMarkup::program(getDesignHtmlEmbeddedAsFrame(url)), url);
    QWebFrame* frame = getDesignHtmlFrame(m_webView);
    // UniqueConnection keeps repeated loads from connecting the same frame twice, which would add
    // the bridge twice for each clearing.
    connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this,
        &TestDesignView::addBridgeObject, Qt::UniqueConnection);
    // Shown as every page is, then given the test's own script.
    QString design = QString::fromUtf8(EngineMarkup::shown(m_page->getDesignHTML()).bytes());
    const QString script = QStringLiteral(
        "<script class=\"data-app-mrvk-wq-injected-script\">bridge.record('started');%1</script>")
                               .arg(autoReady ? QStringLiteral("bridge.emitLoadingDone();")
                                              : QString());
    // The script goes just before the last </body>, or at the end when there is none.
    const int bodyEnd = design.lastIndexOf(QLatin1String("</body>"));
    design.insert(bodyEnd < 0 ? design.size() : bodyEnd, script);
    // The test's own script is written into the page, past the door: the policy against a
    // page's own scripts would stop it.
    design.remove(QRegularExpression(QStringLiteral("<meta[^>]*app-mrvk-script-policy[^>]*>")));
    EnginePage::setContentAsGiven(
        frame, design.toUtf8(), QStringLiteral("application/xhtml+xml"), url);
    m_loadStarted = true;
}

void TestDesignView::addBridgeObject()
{
    if (bridge) {
        // An earlier bridge is disconnected in both directions and deleted, so only the new bridge
        // receives pageSpecificCSSModified.
        bridge->disconnect();
        disconnect(this, nullptr, bridge, nullptr);
        delete bridge;
    }
    bridge = new TestBridge(this);
    connect(this, &DesignView::pageSpecificCSSModified, bridge, &TestBridge::stylesheetModified);
    getDesignHtmlFrame(m_webView)->addToJavaScriptWindowObject(QStringLiteral("bridge"), bridge);
    updateJSLocale();
    connect(bridge, &TestBridge::loadingDone, this, &TestDesignView::viewReadyWrapper);
}

void TestDesignView::updateJSLocale()
{
    evaluateInDesignFrame(
        QStringLiteral("var locale = '%1';").arg(LocalizationUtils::getCurrentLocale()));
}

void TestDesignView::saveToModelNTS()
{
    m_page->setCreatedStyleSheet(getPageSpecificCSS());
    m_page->setEditedHTML(getPageSpecificHTML());
}

QString TestDesignView::getPageSpecificCSS()
{
    // A fixed value lets tests see that saving wrote the stylesheet.
    return QStringLiteral("saved");
}

QString TestDesignView::getPageSpecificHTML()
{
    return evaluateInDesignFrame(QStringLiteral("document.documentElement.outerHTML;")).toString();
}

QVariant TestDesignView::evaluateInDesignFrame(const QString& script)
{
    return getDesignHtmlFrame(m_webView)->evaluateJavaScript(script);
}

void TestDesignView::reportReady()
{
    evaluateInDesignFrame(QStringLiteral("bridge.emitLoadingDone();"));
}
