/*
 * Drives one children's page editor through a series of page loads and script calls. load()
 * listens for the editor's pageLoaded() and pageNotStarted(), starts the load and arms a
 * single-shot time limit. Whichever comes first of ready, not started or timeout goes through
 * stopWaiting() and then answer(), which posts the callback to the event loop. call() and
 * pageContent() then query the loaded page, and each failing step leaves its reason for error().
 */
#include "model/KidsPageScriptSession.h"

#include "foundation/Logger.h"
#include "layout/KidsBookPageLayout.h"
#include "model/KidsPageEditor.h"
#include "model/Page.h"

#include <QCoreApplication>
#include <QVariantMap>

WQ_DECLARE_LOGGER("FixedLayoutBook.KidsBook.KidsPageScriptSession")

namespace Velbin {

namespace {

const char* const CONTEXT = "Velbin::KidsPageScriptSession";
// The editor's page script starts once its page and the pictures it shows have arrived.
const int READY_TIMEOUT_MS = 30000;
#ifdef STORIOLA_WITH_TESTS
// Test builds read the limit from this variable, which setReadyTimeoutMs() changes; other builds
// always use the constant.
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
    // The expression becomes an immediately called function that returns {ok: true, value: ...},
    // or {ok: false, error: ...} when it throws, for example when WQKidsEdit is undefined. A call
    // that answers undefined still has ok true, so call() can tell it from a failure.
    return QStringLiteral("(function () { try { return { ok: true, value: %1 }; } "
                          "catch (e) { return { ok: false, error: String(e) }; } })()")
        .arg(expression);
}

} // namespace

KidsPageScriptSession::KidsPageScriptSession(QObject* parent)
    : QObject(parent)
    , m_editor(KidsPageEditor::create())
{
    // The session still exists without an editor: each later method checks m_editor, and load()
    // answers false through the event loop.
    if (!m_editor)
        m_error = translated(QT_TRANSLATE_NOOP(
            "Velbin::KidsPageScriptSession", "the children's page editor is not available"));
    m_readyTimer.setSingleShot(true);
    connect(&m_readyTimer, &QTimer::timeout, this, &KidsPageScriptSession::readyTimedOut);
}

KidsPageScriptSession::~KidsPageScriptSession()
{
    if (!m_editor)
        return;
    stopWaiting();
    // The connections are cut first, so nothing the editor sends while it empties or goes reaches
    // this session; deletion waits for the event loop.
    m_editor->loadPage(nullptr);
    m_editor->deleteLater();
}

bool KidsPageScriptSession::isAvailable() const
{
    return m_editor != nullptr;
}

void KidsPageScriptSession::load(Page* page, Loaded loaded)
{
    // Dropping the previous load's connections and timer, then raising m_loadNumber, discards an
    // answer already queued. Load A queues its answer under 1, load B makes the number 2, and A's
    // callback never runs.
    stopWaiting();
    ++m_loadNumber;
    m_loaded = std::move(loaded);
    if (!m_editor) {
        answer(false);
        return;
    }
    // A null page still goes to loadPage(), which refuses it, so it fails like a page without
    // design markup, with empty names.
    m_pagePath = page ? page->getHTMLPath() : QString();
    m_pageName = page ? page->getName() : QString();
    // Listened for before the load: the editor may report ready inside the call.
    m_waiting = true;
    m_readyConnection
        = connect(m_editor, &KidsPageEditor::pageLoaded, this, &KidsPageScriptSession::scriptReady);
    m_notStartedConnection = connect(
        m_editor, &KidsPageEditor::pageNotStarted, this, &KidsPageScriptSession::scriptNotStarted);
    if (!m_editor->loadPage(page)) {
        stopWaiting();
        // Nothing will report ready: stop now rather than wait.
        logger().error(QStringLiteral("The page %1 was not loaded: it has no design markup or "
                                      "another page is loading")
                           .arg(m_pagePath));
        m_error = translated(
            QT_TRANSLATE_NOOP("Velbin::KidsPageScriptSession", "page %1 could not be loaded"))
                      .arg(m_pageName);
        answer(false);
        return;
    }
    // m_waiting is already false when the editor reported ready or not started inside loadPage();
    // then no timer is needed.
    if (m_waiting)
        m_readyTimer.start(readyTimeoutMs());
}

void KidsPageScriptSession::scriptReady()
{
    stopWaiting();
    answer(true);
}

void KidsPageScriptSession::scriptNotStarted()
{
    if (!m_waiting)
        return;
    // Nothing will report ready: stop now rather than wait for the time limit.
    stopWaiting();
    logger().error(QStringLiteral("The page script of %1 did not start").arg(m_pagePath));
    m_error = translated(QT_TRANSLATE_NOOP("Velbin::KidsPageScriptSession",
                             "page %1 could not be opened for editing"))
                  .arg(m_pageName);
    answer(false);
}

void KidsPageScriptSession::readyTimedOut()
{
    if (!m_waiting)
        return;
    stopWaiting();
    logger().error(
        QStringLiteral("The page script of %1 did not report ready in time").arg(m_pagePath));
    m_error = translated(
        QT_TRANSLATE_NOOP("Velbin::KidsPageScriptSession", "page %1 did not load in time"))
                  .arg(m_pageName);
    answer(false);
}

void KidsPageScriptSession::stopWaiting()
{
    m_waiting = false;
    m_readyTimer.stop();
    disconnect(m_readyConnection);
    disconnect(m_notStartedConnection);
}

void KidsPageScriptSession::answer(bool ready)
{
    // Never inside load(), nor inside the editor's own signal: the answer may load the next
    // page at once.
    const quint64 number = m_loadNumber;
    // Queued on this object, the call is dropped if the session is destroyed first, and it never
    // runs on the caller's stack.
    QMetaObject::invokeMethod(
        this,
        [this, number, ready] {
            if (number != m_loadNumber || !m_loaded)
                return;
            // The callback is taken out and cleared before it runs, so it may call load() again
            // without its new callback being wiped afterwards.
            const Loaded loaded = std::move(m_loaded);
            m_loaded = nullptr;
            loaded(ready);
        },
        Qt::QueuedConnection);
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

bool KidsPageScriptSession::pageContent(QString* styleSheet, QString* body)
{
    QVariant sheet;
    QVariant markup;
    // In the editor's own order: the stylesheet is read before the body.
    if (!call(QStringLiteral("WQKidsEdit.getStyleSheetFromDOM()"), &sheet)
        || !call(QStringLiteral("WQKidsEdit.getHTMLBody()"), &markup))
        return false;
    // The outputs are written only after both calls and this check succeed.
    if (!KidsBookPageLayout::isPageBody(markup.toString())) {
        logger().error(QStringLiteral("The page script gave no page body for %1").arg(m_pagePath));
        m_error = translated(QT_TRANSLATE_NOOP("Velbin::KidsPageScriptSession",
                                 "the page editor gave back no page body for %1"))
                      .arg(m_pageName);
        return false;
    }
    *styleSheet = sheet.toString();
    *body = markup.toString();
    return true;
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
