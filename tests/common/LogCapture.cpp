/*
 * Captures log4cxx events as text lines for tests to inspect. LogCapture sets the root level to
 * DEBUG so that every event gets through, then attaches a CaptureAppender to the root logger; on
 * destruction it detaches the appender and restores the level. The appender formats each event as
 * level, logger name and message, and messages() filters these lines by level and strips the
 * prefix.
 */
#include "common/LogCapture.h"

#include "foundation/LoggingUtils.h"

#include <log4cxx/appenderskeleton.h>
#include <log4cxx/logger.h>
#include <log4cxx/spi/loggingevent.h>

#include <QMutex>

namespace helpers = log4cxx::helpers;

class CaptureAppender : public log4cxx::AppenderSkeleton
{
public:
    DECLARE_LOG4CXX_OBJECT(CaptureAppender)
    BEGIN_LOG4CXX_CAST_MAP()
    LOG4CXX_CAST_ENTRY(CaptureAppender)
    LOG4CXX_CAST_ENTRY_CHAIN(AppenderSkeleton)
    END_LOG4CXX_CAST_MAP()

    void close() override { }
    // Lines are formatted here, so log4cxx needs no layout for this appender.
    bool requiresLayout() const override { return false; }

    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

protected:
    // Formats the line outside the lock and appends it under the lock, since events may arrive
    // from other threads.
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool&) override
    {
        const QString line = QStringLiteral("%1 %2 - %3")
                                 .arg(QString::fromStdString(event->getLevel()->toString()),
                                     QString::fromStdString(event->getLoggerName()),
                                     QString::fromStdString(event->getMessage()));
        QMutexLocker lock(&m_mutex);
        m_lines << line;
    }

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};

IMPLEMENT_LOG4CXX_OBJECT(CaptureAppender)

LogCapture::LogCapture()
    : m_appender(std::make_shared<CaptureAppender>())
    , m_previousLevel(int(LoggingUtils::rootLevel()))
{
    LoggingUtils::setRootLevel(LoggingUtils::Level::Debug);
    log4cxx::Logger::getRootLogger()->addAppender(m_appender);
}

LogCapture::~LogCapture()
{
    log4cxx::Logger::getRootLogger()->removeAppender(m_appender);
    // The appender is removed first, so nothing logged while the level is being restored is
    // captured.
    LoggingUtils::setRootLevel(LoggingUtils::Level(m_previousLevel));
}

QStringList LogCapture::lines() const
{
    return m_appender->lines();
}

QStringList LogCapture::messages(const QString& level) const
{
    QStringList result;
    // A line such as "WARN model.Book - no cover" matches level "WARN" and yields "no cover", the
    // text after the first " - ".
    const QString prefix = level + QLatin1Char(' ');
    for (const QString& line : lines()) {
        if (!line.startsWith(prefix))
            continue;
        const int dash = line.indexOf(QStringLiteral(" - "));
        result << line.mid(dash + 3);
    }
    return result;
}

bool LogCapture::contains(const QString& level, const QString& message) const
{
    // Compares whole messages exactly, not as substrings.
    return messages(level).contains(message);
}

int LogCapture::count(const QString& level, const QString& message) const
{
    return messages(level).count(message);
}

void LogCapture::clear()
{
    m_appender->clear();
}
