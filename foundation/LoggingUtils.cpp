/*
 * Sets up log4cxx on the root logger. configureDefaults sets the root to INFO and adds a stderr
 * console appender, found again by its name. Rolling log files are wrapped in a GuardedAppender
 * before they are attached. dropFailedAppenders removes wrapped files that have failed and reports
 * them through the appenders that remain. The Level enum is mapped to and from log4cxx levels
 * here, so callers never touch log4cxx types.
 */
#include "foundation/LoggingUtils.h"

#include "foundation/GuardedAppender.h"

#include <log4cxx/consoleappender.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/logger.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/rolling/fixedwindowrollingpolicy.h>
#include <log4cxx/rolling/rollingfileappender.h>
#include <log4cxx/rolling/sizebasedtriggeringpolicy.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace log4cxx;

const char* const LoggingUtils::TTCC_PATTERN = "%d{ISO8601} [%t] %p %c - %m%n";

namespace {
LevelPtr toLog4cxx(LoggingUtils::Level level)
{
    switch (level) {
    case LoggingUtils::Level::Debug:
        return log4cxx::Level::getDebug();
    case LoggingUtils::Level::Info:
        return log4cxx::Level::getInfo();
    case LoggingUtils::Level::Warn:
        return log4cxx::Level::getWarn();
    case LoggingUtils::Level::Error:
        return log4cxx::Level::getError();
    }
    // Reached only by a Level value outside the enum, which then maps to INFO.
    return log4cxx::Level::getInfo();
}

const char* const STDERR_APPENDER_NAME = "stderr";
} // namespace

void LoggingUtils::configureDefaults()
{
    LoggerPtr root = Logger::getRootLogger();
    root->setLevel(log4cxx::Level::getInfo());
    // The root level is still reset on every call; only the stderr appender is added once.
    if (root->getAppender(STDERR_APPENDER_NAME))
        return;
    auto layout = std::make_shared<PatternLayout>(TTCC_PATTERN);
    auto console = std::make_shared<ConsoleAppender>(layout, ConsoleAppender::getSystemErr());
    console->setName(STDERR_APPENDER_NAME);
    // INFO lines go only to the files, while stderr shows warnings and errors.
    console->setThreshold(log4cxx::Level::getWarn());
    helpers::Pool pool;
    console->activateOptions(pool);
    root->addAppender(console);
}

void LoggingUtils::setRootLevel(Level level)
{
    Logger::getRootLogger()->setLevel(toLog4cxx(level));
}

LoggingUtils::Level LoggingUtils::rootLevel()
{
    const LevelPtr level = Logger::getRootLogger()->getLevel();
    // A null level counts as Debug. Any other level rounds up to the next named one, so TRACE maps
    // to Debug and a custom level between DEBUG and INFO maps to Info.
    if (!level || level->toInt() <= log4cxx::Level::DEBUG_INT)
        return Level::Debug;
    if (level->toInt() <= log4cxx::Level::INFO_INT)
        return Level::Info;
    if (level->toInt() <= log4cxx::Level::WARN_INT)
        return Level::Warn;
    return Level::Error;
}

LoggingUtils::AppenderHandle LoggingUtils::addRollingFileAppender(
    const QString& path, qint64 maxFileSize, int maxBackupIndex)
{
    const QFileInfo info(path);
    // If the folder cannot be created, nothing is attached and the caller gets null.
    if (!QDir().mkpath(info.absolutePath()))
        return nullptr;
    auto appender = std::make_shared<rolling::RollingFileAppender>();
    appender->setLayout(std::make_shared<PatternLayout>(TTCC_PATTERN));
    appender->setFile(info.absoluteFilePath().toStdString());
    appender->setAppend(true);
    // The backups' names are a pattern in which "%" is special: a book folder may hold one.
    QString backups = info.absoluteFilePath();
    // E.g. "/books/50%/app.log" gives the pattern "/books/50%%/app.log.%i". The backups are then
    // named app.log.1 up to app.log.N, with N being maxBackupIndex.
    backups.replace(QLatin1Char('%'), QStringLiteral("%%"));
    auto rolling = std::make_shared<rolling::FixedWindowRollingPolicy>();
    rolling->setFileNamePattern((backups + QStringLiteral(".%i")).toStdString());
    rolling->setMinIndex(1);
    rolling->setMaxIndex(maxBackupIndex);
    auto trigger = std::make_shared<rolling::SizeBasedTriggeringPolicy>();
    trigger->setMaxFileSize(static_cast<size_t>(maxFileSize));
    appender->setRollingPolicy(rolling);
    appender->setTriggeringPolicy(trigger);
    helpers::Pool pool;
    appender->activateOptions(pool);
    // The file not existing after activation is taken to mean it could not be opened, and the
    // appender is never attached.
    if (!QFileInfo::exists(info.absoluteFilePath()))
        return nullptr;
    // A log file that cannot be written any more must not end the program.
    auto guarded = std::make_shared<GuardedAppender>(
        appender, QStringLiteral("Log file %1").arg(info.absoluteFilePath()));
    // The wrapper is both attached and returned, so removeAppender and dropFailedAppenders act on
    // the very object the root logger holds.
    Logger::getRootLogger()->addAppender(guarded);
    return guarded;
}

void LoggingUtils::removeAppender(const AppenderHandle& appender)
{
    if (!appender)
        return;
    Logger::getRootLogger()->removeAppender(appender);
    // Closed only after it is detached, so no further log call reaches it.
    appender->close();
}

void LoggingUtils::dropFailedAppenders()
{
    // A cheap check, so the appenders are scanned only when a GuardedAppender has raised a failure
    // notice.
    if (!GuardedAppender::takeFailureNotice())
        return;
    LoggerPtr root = Logger::getRootLogger();
    QStringList failures;
    // Messages are collected first and logged only after every failed appender is removed, so no
    // report is sent to a broken file.
    for (const AppenderPtr& appender : root->getAllAppenders()) {
        const auto guarded = std::dynamic_pointer_cast<GuardedAppender>(appender);
        if (guarded && guarded->hasFailed()) {
            root->removeAppender(appender);
            failures << guarded->failure();
        }
    }
    // Said once, to the logs that still work.
    for (const QString& failure : qAsConst(failures)) {
        // Any exception is swallowed, since this runs after each log call and must not throw into
        // the program.
        try {
            LOG4CXX_ERROR(Logger::getLogger("LoggingUtils"),
                QStringLiteral("%1; it is no longer written to").arg(failure).toStdString());
        } catch (...) { }
    }
}
