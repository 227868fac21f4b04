#ifndef STORIOLA_TOOLS_GREVLIN_PROGRESSWRITER_H
#define STORIOLA_TOOLS_GREVLIN_PROGRESSWRITER_H

#include <QString>

// Writes the compiler's progress to its standard output, one UTF-8 line at a time, each
// flushed at once so that a reader sees the lines while the build runs.
class ProgressWriter
{
public:
    ProgressWriter(bool crlf, int delayMs);

    void line(const QString& text);

private:
    bool m_crlf;
    int m_delayMs;
    int m_lines = 0;
};

#endif
