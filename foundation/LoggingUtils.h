#ifndef STORIOLA_FOUNDATION_LOGGINGUTILS_H
#define STORIOLA_FOUNDATION_LOGGINGUTILS_H

#include <QString>

#include <memory>

namespace log4cxx {
class Appender;
}

// Set-up of the log: the root logger's level, the line layout and the rolling log files
// (the main log and a book's own log).
class LoggingUtils
{
public:
    using AppenderHandle = std::shared_ptr<log4cxx::Appender>;

    enum class Level { Debug, Info, Warn, Error };

    // Root logger at INFO with warnings and errors echoed on stderr; called once at start.
    static void configureDefaults();
    static void setRootLevel(Level level);
    static Level rootLevel();

    // A rolling file appender on the root logger, in the TTCC line shape with ISO 8601 dates.
    // Returns null when the file cannot be opened. Its write failures never reach the
    // caller of a log call: the file is dropped at its first failure.
    static AppenderHandle addRollingFileAppender(
        const QString& path, qint64 maxFileSize, int maxBackupIndex);
    static void removeAppender(const AppenderHandle& appender);
    // Takes every log file that failed a write off the root logger and says so once in the
    // logs that remain; the logging facade calls it after each log call.
    static void dropFailedAppenders();

    // The line layout of every log file.
    static const char* const TTCC_PATTERN;
};

#endif
