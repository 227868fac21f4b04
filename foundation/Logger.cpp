/*
 * Wraps one named log4cxx logger. Each level method flattens its message with oneLine and then
 * logs it inside guarded. guarded swallows any exception and afterwards asks LoggingUtils to drop
 * appenders that have failed. A log file that breaks during one call is therefore gone before the
 * next call.
 */
#include "foundation/Logger.h"

#include "foundation/LoggingUtils.h"

#include <log4cxx/logger.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>

namespace {

// A log call never throws into the program: what a guarded log file does not catch is
// caught here and said once on the standard error stream.
template <typename Call> void guarded(Call call)
{
    // Each lambda type gets its own instantiation of this template, so each of the four level
    // methods has its own flag and can print to stderr once.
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
    // Runs after every call, whether or not it threw, so an appender that failed quietly is also
    // taken off.
    LoggingUtils::dropFailedAppenders();
}

} // namespace

Logger::Logger(const char* name)
    : m_logger(log4cxx::Logger::getLogger(name))
{ }

void Logger::debug(const QString& message) const
{
    guarded([&] { LOG4CXX_DEBUG(m_logger, oneLine(message).toStdString()); });
}

void Logger::info(const QString& message) const
{
    guarded([&] { LOG4CXX_INFO(m_logger, oneLine(message).toStdString()); });
}

void Logger::warn(const QString& message) const
{
    guarded([&] { LOG4CXX_WARN(m_logger, oneLine(message).toStdString()); });
}

void Logger::error(const QString& message) const
{
    guarded([&] { LOG4CXX_ERROR(m_logger, oneLine(message).toStdString()); });
}

QString Logger::oneLine(const QString& message)
{
    const auto isBreak = [](QChar c) {
        const ushort code = c.unicode();
        // Treated as breaks: C0 controls below 0x20, DEL and C1 controls (0x7f–0x9f), and U+2028
        // and U+2029, the line and paragraph separators.
        return code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x2028 || code == 0x2029;
    };
    // Most messages hold none of these and are returned as they are, without a copy.
    if (std::none_of(message.cbegin(), message.cend(), isBreak))
        return message;
    QString line;
    // The extra 16 leaves room for a few escapes before the string has to grow.
    line.reserve(message.size() + 16);
    for (const QChar c : message) {
        if (!isBreak(c))
            line.append(c);
        else if (c == QLatin1Char('\n'))
            line.append(QLatin1String("\\n"));
        else if (c == QLatin1Char('\r'))
            line.append(QLatin1String("\\r"));
        else if (c == QLatin1Char('\t'))
            line.append(QLatin1String("\\t"));
        else
            line.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
    }
    return line;
}

bool Logger::isDebugEnabled() const
{
    return m_logger->isDebugEnabled();
}

QString Logger::name() const
{
    return QString::fromStdString(m_logger->getName());
}
