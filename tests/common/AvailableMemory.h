#ifndef STORIOLA_TESTS_AVAILABLEMEMORY_H
#define STORIOLA_TESTS_AVAILABLEMEMORY_H

#include <QTemporaryDir>
#include <QtGlobal>

// While it lives, the program reads the available memory from a meminfo file of the test's
// own: a number of bytes (rounded down to whole KiB), or unknown when negative (the file
// then carries no available figure).
class AvailableMemory
{
public:
    explicit AvailableMemory(qint64 bytes);
    ~AvailableMemory();
    void set(qint64 bytes);

private:
    QTemporaryDir m_dir;
};

#endif
