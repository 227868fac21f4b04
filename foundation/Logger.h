#ifndef STORIOLA_FOUNDATION_LOGGER_H
#define STORIOLA_FOUNDATION_LOGGER_H

#include <QString>

#include <memory>

namespace log4cxx {
class Logger;
}

// A named logger of the program. Each source file keeps one, cached, through
// WQ_DECLARE_LOGGER; the name is fixed per file (usually the class name).
class Logger
{
public:
    explicit Logger(const char* name);

    void debug(const QString& message) const;
    void info(const QString& message) const;
    void warn(const QString& message) const;
    void error(const QString& message) const;
    bool isDebugEnabled() const;

    // The message as one line of the log: line breaks and other control characters, which
    // text from a book may hold, are written as escapes, so that no such text starts a line
    // of its own or forges one.
    static QString oneLine(const QString& message);
    QString name() const;

private:
    std::shared_ptr<log4cxx::Logger> m_logger;
};

// Defines the file's cached logger, reached as logger() in that file.
#define WQ_DECLARE_LOGGER(NAME)                                                                    \
    namespace {                                                                                    \
    const Logger& logger()                                                                         \
    {                                                                                              \
        static const Logger s_logger(NAME);                                                        \
        return s_logger;                                                                           \
    }                                                                                              \
    }

#endif
