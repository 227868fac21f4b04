#include "foundation/Logger.h"

#include <log4cxx/logger.h>

Logger::Logger(const char* name)
    : m_logger(log4cxx::Logger::getLogger(name))
{
}

void Logger::debug(const QString& message) const
{
    LOG4CXX_DEBUG(m_logger, message.toStdString());
}

void Logger::info(const QString& message) const
{
    LOG4CXX_INFO(m_logger, message.toStdString());
}

void Logger::warn(const QString& message) const
{
    LOG4CXX_WARN(m_logger, message.toStdString());
}

void Logger::error(const QString& message) const
{
    LOG4CXX_ERROR(m_logger, message.toStdString());
}

bool Logger::isDebugEnabled() const
{
    return m_logger->isDebugEnabled();
}

QString Logger::name() const
{
    return QString::fromStdString(m_logger->getName());
}
