#include "model/KidsPageScriptSession.h"

#include "foundation/Logger.h"
#include "foundation/SignalWaiter.h"
#include "model/KidsPageEditor.h"
#include "model/Page.h"

#include <QCoreApplication>
#include <QVariantMap>

WQ_DECLARE_LOGGER("FixedLayoutBook.KidsBook.KidsPageScriptSession")

namespace Velbin {

namespace {

const char* const CONTEXT = "Velbin::KidsPageScriptSession";
// The editor's page script starts once its page and the pictures it shows have arrived,
// which takes turns of the event loop.
const int READY_TIMEOUT_MS = 30000;
#ifdef STORIOLA_WITH_TESTS
int s_readyTimeoutMs = READY_TIMEOUT_MS;
#endif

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
    : m_editor(KidsPageEditor::create())
{
    if (!m_editor)
        m_error = translated(QT_TRANSLATE_NOOP(
            "Velbin::KidsPageScriptSession", "the children's page editor is not available"));
}

KidsPageScriptSession::~KidsPageScriptSession()
{
    if (!m_editor)
        return;
    m_editor->loadPage(nullptr);
    m_editor->deleteLater();
}

bool KidsPageScriptSession::isAvailable() const
{
    return m_editor != nullptr;
}

bool KidsPageScriptSession::load(Page* page)
{
    if (!m_editor)
        return false;
    // Armed before the load: the editor may report ready inside the call.
    SignalWaiter ready(m_editor, &KidsPageEditor::pageLoaded);
    const QString path = page ? page->getHTMLPath() : QString();
    if (!m_editor->loadPage(page)) {
        // Nothing will report ready: stop now rather than wait.
        logger().error(QStringLiteral("The page %1 was not loaded: it has no design markup or "
                                      "another page is loading")
                           .arg(path));
        m_error = translated(
            QT_TRANSLATE_NOOP("Velbin::KidsPageScriptSession", "page %1 could not be loaded"))
                      .arg(page ? page->getName() : QString());
        return false;
    }
    if (ready.wait(readyTimeoutMs()))
        return true;
    logger().error(QStringLiteral("The page script of %1 did not report ready in time").arg(path));
    m_error = translated(
        QT_TRANSLATE_NOOP("Velbin::KidsPageScriptSession", "page %1 did not load in time"))
                  .arg(page ? page->getName() : QString());
    return false;
}

void KidsPageScriptSession::publishObject(const QString& name, QObject* object)
{
    if (m_editor)
        m_editor->publishObject(name, object);
}

int KidsPageScriptSession::countElements(const QString& selector)
{
    return m_editor ? m_editor->countElements(selector) : 0;
}

bool KidsPageScriptSession::call(const QString& expression, QVariant* result)
{
    const QVariantMap answer
        = m_editor ? m_editor->evaluateScript(guarded(expression)).toMap() : QVariantMap();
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
    if (m_editor)
        m_editor->saveToModel();
}

QString KidsPageScriptSession::error() const
{
    return m_error;
}

int KidsPageScriptSession::readyTimeoutMs()
{
#ifdef STORIOLA_WITH_TESTS
    return s_readyTimeoutMs;
#else
    return READY_TIMEOUT_MS;
#endif
}

#ifdef STORIOLA_WITH_TESTS
void KidsPageScriptSession::setReadyTimeoutMs(int milliseconds)
{
    s_readyTimeoutMs = milliseconds;
}
#endif

} // namespace Velbin
