#ifndef STORIOLA_TESTS_LOGCAPTURE_H
#define STORIOLA_TESTS_LOGCAPTURE_H

#include <QStringList>

#include <memory>

class CaptureAppender;

// Collects every log line written while it lives, as "LEVEL logger - message",
// with the root logger at DEBUG; the previous level comes back when it ends.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    QStringList lines() const;
    // Lines of one level ("DEBUG", "INFO", "WARN", "ERROR"), message text only.
    QStringList messages(const QString& level) const;
    bool contains(const QString& level, const QString& message) const;
    int count(const QString& level, const QString& message) const;
    void clear();

private:
    std::shared_ptr<CaptureAppender> m_appender;
    int m_previousLevel;
};

#endif
