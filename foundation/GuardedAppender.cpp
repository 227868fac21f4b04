/*
 * Wraps a log4cxx appender, forwarding each event to its doAppend and catching any exception from
 * it or from close. The first failure sets m_failed for good, stores its reason under a mutex for
 * failure(), and raises a process-wide flag that takeFailureNotice clears; later events are
 * dropped.
 */
#include "foundation/GuardedAppender.h"

#include <exception>

std::atomic<bool> GuardedAppender::s_failureNotice(false);

GuardedAppender::GuardedAppender(const log4cxx::AppenderPtr& inner, const QString& description)
    : m_inner(inner)
    , m_description(description)
    , m_failed(false)
{
    // A null inner appender leaves the name unset and makes append and close do nothing.
    if (m_inner)
        setName(m_inner->getName());
}

void GuardedAppender::close()
{
    if (!m_inner)
        return;
    try {
        m_inner->close();
    } catch (const std::exception& error) {
        fail(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        fail(QStringLiteral("unknown error"));
    }
}

bool GuardedAppender::requiresLayout() const
{
    return false;
}

bool GuardedAppender::hasFailed() const
{
    return m_failed.load();
}

QString GuardedAppender::failure() const
{
    std::lock_guard<std::mutex> lock(m_reasonMutex);
    return QStringLiteral("%1: %2").arg(m_description, m_reason);
}

bool GuardedAppender::takeFailureNotice()
{
    // Read first: every log call asks, and a failure is rare.
    return s_failureNotice.load(std::memory_order_relaxed) && s_failureNotice.exchange(false);
}

void GuardedAppender::append(
    const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& pool)
{
    if (!m_inner || m_failed.load())
        return;
    try {
        m_inner->doAppend(event, pool);
    } catch (const std::exception& error) {
        fail(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        fail(QStringLiteral("unknown error"));
    }
}

void GuardedAppender::fail(const QString& reason)
{
    // The exchange lets only the first failure store its reason and raise the notice; later ones
    // are ignored.
    if (m_failed.exchange(true))
        return;
    {
        std::lock_guard<std::mutex> lock(m_reasonMutex);
        m_reason = reason;
    }
    s_failureNotice.store(true);
}
