#ifndef STORIOLA_TESTS_MEMORYCEILING_H
#define STORIOLA_TESTS_MEMORYCEILING_H

#include <QtGlobal>

// While it lives, the test process may take little more address space than it holds when the
// ceiling is made (the system's limit on it): code that would read a file of gigabytes whole
// fails at once (its allocation fails, which ends the test program) instead of taking the
// machine's memory and time. A test of reads that must stay bounded sets one, so that the old
// fault fails quickly. The limit is the process's own and is put back as it was.
class MemoryCeiling
{
public:
    explicit MemoryCeiling(qint64 headroom = qint64(768) << 20);
    ~MemoryCeiling();
    MemoryCeiling(const MemoryCeiling&) = delete;
    MemoryCeiling& operator=(const MemoryCeiling&) = delete;

    // Whether the limit could be set.
    bool isSet() const { return m_set; }

private:
    bool m_set = false;
    quint64 m_previous = 0;
};

#endif
