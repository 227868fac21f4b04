/*
 * Runs page scripts in an off-screen QWebView with recording bridges. The harness's own QWebPage
 * subclass routes alerts, confirmations, prompts and console lines into the harness's public
 * lists. Whenever the main frame clears its window object, publishBridges() adds every registered
 * bridge and the locale again. load() wraps fragments into a page, injects script tags for the
 * entry script's chain and blocks until loadFinished; waitForLoadingDone() then polls the
 * recording bridge named "bridge".
 */
#include "PageScriptHarness.h"

#include "common/SignalWaiter.h"
#include "foundation/ScriptUtils.h"

#include <QWebFrame>
#include <QWebView>

void RecordingBridge::record(const QString& name, const QVariantList& arguments)
{
    calls.append(Call { name, arguments });
}

QStringList RecordingBridge::callNames() const
{
    QStringList names;
    for (const Call& call : calls)
        names << call.name;
    return names;
}

void RecordingBridge::emitLoadingDone()
{
    record(QStringLiteral("emitLoadingDone"));
    // The call is recorded first, so waitForLoadingDone() sees it even when nothing is connected
    // to loadingDone.
    emit loadingDone();
}

void RecordingBridge::emitConsoleMessage(const QString& message)
{
    // The line is only recorded as a call; it is not added to the harness's consoleMessages.
    record(QStringLiteral("emitConsoleMessage"), { message });
}

class PageScriptHarness::Page : public QWebPage
{
public:
    Page(PageScriptHarness* harness)
        : QWebPage(harness)
        , m_harness(harness)
    { }

protected:
    void javaScriptAlert(QWebFrame*, const QString& message) override
    {
        m_harness->alerts << message;
    }
    bool javaScriptConfirm(QWebFrame*, const QString& message) override
    {
        m_harness->confirms << message;
        return m_harness->confirmAnswer;
    }
    // Every prompt is accepted with promptAnswer, which is empty unless a test sets it; prompts
    // are not recorded.
    bool javaScriptPrompt(QWebFrame*, const QString&, const QString&, QString* result) override
    {
        *result = m_harness->promptAnswer;
        return true;
    }
    void javaScriptConsoleMessage(const QString& message, int, const QString&) override
    {
        m_harness->consoleMessages << message;
    }

private:
    PageScriptHarness* m_harness;
};

PageScriptHarness::PageScriptHarness()
    : m_view(new QWebView())
{
    // The page's parent is the harness, not the view.
    m_view->setPage(new Page(this));
    m_view->resize(1024, 768);
    // The window object is cleared at each new script context, before the page's scripts run, so
    // the bridges and the locale are added again on every load.
    connect(m_view->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
        &PageScriptHarness::publishBridges);
}

PageScriptHarness::~PageScriptHarness()
{
    // The view has no parent, so it is deleted here.
    delete m_view;
}

void PageScriptHarness::addBridge(const QString& name, QObject* bridge)
{
    m_bridges.insert(name, bridge);
}

QWebFrame* PageScriptHarness::frame() const
{
    return m_view->page()->mainFrame();
}

void PageScriptHarness::publishBridges()
{
    for (auto it = m_bridges.constBegin(); it != m_bridges.constEnd(); ++it)
        frame()->addToJavaScriptWindowObject(it.key(), it.value());
    if (!m_locale.isEmpty())
        frame()->evaluateJavaScript(QStringLiteral("var locale = '%1';").arg(m_locale));
}

bool PageScriptHarness::load(const QString& markup, const QString& entryScript, const QUrl& baseUrl)
{
    // Markup without "<html" is taken as a body fragment and wrapped in a minimal document that
    // has a head.
    QString page = markup.contains(QLatin1String("<html"), Qt::CaseInsensitive)
        ? markup
        : QStringLiteral("<html><head><title>fixture</title></head><body>%1</body></html>")
              .arg(markup);
    QString scripts;
    if (!entryScript.isEmpty()) {
        // Each path of the entry script's chain is appended after "qrc" to form the tag's source.
        for (const QString& path : Velbin::ScriptUtils::getScriptList(entryScript, QStringList()))
            scripts += QStringLiteral("<script type=\"text/javascript\" src=\"qrc%1\" "
                                      "class=\"data-app-mrvk-wq-injected-script\"></script>\n")
                           .arg(path);
    }
    const int headEnd = page.indexOf(QLatin1String("</head>"), 0, Qt::CaseInsensitive);
    // A whole document without a head gets the scripts at its very start.
    page.insert(headEnd < 0 ? 0 : headEnd, scripts);
    // The waiter is made before setHtml so that a load finishing during the call is not missed.
    SignalWaiter loaded(m_view->page(), &QWebPage::loadFinished);
    // An empty base URL falls back to a qrc: address, so relative names in the page resolve within
    // the resources.
    m_view->setHtml(page, baseUrl.isEmpty() ? QUrl(QStringLiteral("qrc:/fixture.html")) : baseUrl);
    // False when the load does not finish within WAIT_MS, 15 seconds.
    return loaded.wait(WAIT_MS);
}

bool PageScriptHarness::waitForLoadingDone(int timeoutMs)
{
    // Returns false at once when no bridge is published as "bridge" or it is not a
    // RecordingBridge.
    auto* bridge = qobject_cast<RecordingBridge*>(m_bridges.value(QStringLiteral("bridge")));
    if (!bridge)
        return false;
    return SignalWaiter::waitUntil(
        [bridge] { return bridge->callNames().contains(QStringLiteral("emitLoadingDone")); },
        timeoutMs);
}

QVariant PageScriptHarness::evaluate(const QString& script)
{
    return frame()->evaluateJavaScript(script);
}
