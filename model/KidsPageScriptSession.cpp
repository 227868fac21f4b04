#include "model/KidsPageScriptSession.h"

#include "designview/KidsBookProcessor.h"
#include "foundation/Logger.h"
#include "foundation/SignalWaiter.h"
#include "foundation/WQQWebView.h"
#include "foundation/WQQWebViewOptions.h"
#include "layout/KidsBookPageLayout.h"
#include "model/Page.h"

#include <QCoreApplication>
#include <QVariantMap>
#include <QWebFrame>

WQ_DECLARE_LOGGER("FixedLayoutBook.KidsBook.KidsPageScriptSession")

namespace Velbin {

namespace {

const char* const CONTEXT = "Velbin::KidsPageScriptSession";

QString translated(const char* text)
{
    return QCoreApplication::translate(CONTEXT, text);
}

// The call inside a guard that tells a thrown error, or a missing script, from a call that
// answers nothing.
QString guarded(const QString& expression)
{
    return QStringLiteral("(function () { try { return { ok: true, value: %1 }; } "
                          "catch (e) { return { ok: false, error: String(e) }; } })()")
        .arg(expression);
}

} // namespace

KidsPageScriptSession::KidsPageScriptSession()
    : m_processor(KidsBookProcessor::create())
{
    if (!m_processor) {
        m_error = translated(QT_TRANSLATE_NOOP(
            "Velbin::KidsPageScriptSession", "the children's page editor is not available"));
        return;
    }
    if (Utils::WQQWebView* view = m_processor->getWebView())
        view->setLoadOptions(Utils::WQQWebViewOptions::LOAD_LOCAL_RESOURCES);
}

KidsPageScriptSession::~KidsPageScriptSession()
{
    if (!m_processor)
        return;
    m_processor->setPageAndUpdateView(nullptr);
    m_processor->deleteLater();
}

bool KidsPageScriptSession::isAvailable() const
{
    return m_processor != nullptr;
}

bool KidsPageScriptSession::load(Page* page)
{
    if (!m_processor)
        return false;
    // Armed before the load: the editor may report ready inside the call.
    SignalWaiter ready(m_processor, &KidsBookProcessor::pageLoaded);
    m_processor->setPageAndUpdateView(page);
    if (ready.wait(KidsBookPageLayout::loadTimeoutMs()))
        return true;
    const QString path = page ? page->getHTMLPath() : QString();
    logger().error(QStringLiteral("The page script of %1 did not report ready in time").arg(path));
    m_error = translated(
        QT_TRANSLATE_NOOP("Velbin::KidsPageScriptSession", "page %1 did not load in time"))
                  .arg(page ? page->getName() : QString());
    return false;
}

QWebFrame* KidsPageScriptSession::frame() const
{
    return m_processor ? KidsBookProcessor::getDesignHtmlFrame(m_processor->getWebView()) : nullptr;
}

bool KidsPageScriptSession::call(const QString& expression, QVariant* result)
{
    QWebFrame* designFrame = frame();
    const QVariantMap answer = designFrame
        ? designFrame->evaluateJavaScript(guarded(expression)).toMap()
        : QVariantMap();
    if (answer.value(QStringLiteral("ok")).toBool()) {
        *result = answer.value(QStringLiteral("value"));
        return true;
    }
    const QString reason = answer.value(QStringLiteral("error")).toString();
    logger().error(QStringLiteral("Page script call %1 failed: %2").arg(expression, reason));
    m_error = translated(
        QT_TRANSLATE_NOOP("Velbin::KidsPageScriptSession", "the page script failed (%1)"))
                  .arg(reason.isEmpty() ? expression : reason);
    return false;
}

void KidsPageScriptSession::saveToModel()
{
    if (m_processor)
        m_processor->saveToModel();
}

QString KidsPageScriptSession::error() const
{
    return m_error;
}

} // namespace Velbin
