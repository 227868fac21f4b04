#ifndef STORIOLA_FOUNDATION_GUARDEDAPPENDER_H
#define STORIOLA_FOUNDATION_GUARDEDAPPENDER_H

#include <log4cxx/appenderskeleton.h>

#include <QString>

#include <atomic>
#include <mutex>

// Passes every event on to another appender and keeps its failures in: a log file that can
// no longer be written (a full disk, a removed folder) must not throw out of a log call.
// After the first failure the appender stays silent and remembers why, until the logging
// set-up takes it off its logger (LoggingUtils::dropFailedAppenders).
class GuardedAppender : public log4cxx::AppenderSkeleton
{
public:
    GuardedAppender(const log4cxx::AppenderPtr& inner, const QString& description);

    void close() override;
    bool requiresLayout() const override;

    bool hasFailed() const;
    // What failed, with the description given at construction.
    QString failure() const;
    // True once for every failure since the last call, in any guarded appender.
    static bool takeFailureNotice();

protected:
    void append(const log4cxx::spi::LoggingEventPtr& event, log4cxx::helpers::Pool& pool) override;

private:
    void fail(const QString& reason);

    log4cxx::AppenderPtr m_inner;
    QString m_description;
    std::atomic<bool> m_failed;
    mutable std::mutex m_reasonMutex;
    QString m_reason;

    static std::atomic<bool> s_failureNotice;
};

#endif
