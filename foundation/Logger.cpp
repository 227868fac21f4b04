#include "foundation/Logger.h"

#include "foundation/LoggingUtils.h"

#include <log4cxx/logger.h>

#include <atomic>
#include <cstdio>
#include <exception>

namespace {

// A log call never throws into the program: what a guarded log file does not catch is
// caught here and said once on the standard error stream.
template <typename Call> void guarded(Call call)
{
    static std::atomic<bool> s_reported(false);
    try {
        call();
    } catch (const std::exception& error) {
        if (!s_reported.exchange(true))
            std::fprintf(stderr, "A log line could not be written: %s\n", error.what());
    } catch (...) {
        if (!s_reported.exchange(true))
            std::fputs("A log line could not be written\n", stderr);
    }
    LoggingUtils::dropFailedAppenders();
}

} // namespace

Logger::Logger(const char* name)
    : m_logger(log4cxx::Logger::getLogger(name))
{ }

void Logger::debug(const QString& message) const
{
    guarded([&] { LOG4CXX_DEBUG(m_logger, message.toStdString()); });
}

void Logger::info(const QString& message) const
{
    guarded([&] { LOG4CXX_INFO(m_logger, message.toStdString()); });
}

void Logger::warn(const QString& message) const
{
    guarded([&] { LOG4CXX_WARN(m_logger, message.toStdString()); });
}

void Logger::error(const QString& message) const
{
    guarded([&] { LOG4CXX_ERROR(m_logger, message.toStdString()); });
}

bool Logger::isDebugEnabled() const
{
    return m_logger->isDebugEnabled();
}

QString Logger::name() const
{
    return QString::fromStdString(m_logger->getName());
}
