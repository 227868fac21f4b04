/*
 * Records Qt warnings and critical messages into process-wide lists through a handler that the
 * constructor installs and the destructor replaces with the previous one; each construction
 * empties the lists.
 */
#include "common/MessageCapture.h"

#include <QMutex>

namespace {
QMutex s_mutex;
QStringList s_criticals;
QStringList s_warnings;

// Every other message type is dropped, not passed on to the previous handler.
void handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&s_mutex);
    if (type == QtCriticalMsg)
        s_criticals << message;
    else if (type == QtWarningMsg)
        s_warnings << message;
}
} // namespace

MessageCapture::MessageCapture()
{
    QMutexLocker lock(&s_mutex);
    s_criticals.clear();
    s_warnings.clear();
    m_previous = qInstallMessageHandler(handler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList MessageCapture::criticals() const
{
    QMutexLocker lock(&s_mutex);
    return s_criticals;
}

QStringList MessageCapture::warnings() const
{
    QMutexLocker lock(&s_mutex);
    return s_warnings;
}
