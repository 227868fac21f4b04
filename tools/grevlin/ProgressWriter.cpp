/*
 * Writes each line to standard output as UTF-8, ending in LF or CR LF, flushed at once, after an
 * optional delay.
 */
#include "tools/grevlin/ProgressWriter.h"

#include <QThread>

#include <cstdio>

ProgressWriter::ProgressWriter(bool crlf, int delayMs)
    : m_crlf(crlf)
    , m_delayMs(delayMs)
{ }

void ProgressWriter::line(const QString& text)
{
    // m_lines counts every call, so the first line never waits; a delay of zero or less never
    // sleeps.
    if (m_lines++ > 0 && m_delayMs > 0)
        QThread::msleep(ulong(m_delayMs));
    const QByteArray bytes = text.toUtf8() + (m_crlf ? "\r\n" : "\n");
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}
