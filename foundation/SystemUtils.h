#ifndef STORIOLA_FOUNDATION_SYSTEMUTILS_H
#define STORIOLA_FOUNDATION_SYSTEMUTILS_H

#include <QtGlobal>

class QString;

// Facts about the machine the program runs on.
class SystemUtils
{
public:
    // The memory available to programs, in bytes; 0 when it cannot be read.
    static qint64 getSystemAvailableMemory();

    // The same, read from a file in the kernel's meminfo format.
    static qint64 getAvailableMemoryFrom(const QString& meminfoPath);

    // The memory the program's process holds in the machine's memory now, in bytes; 0 when it
    // cannot be read. Cheap enough to ask often: one small read, nothing logged.
    static qint64 residentMemory();

#ifdef STORIOLA_WITH_TESTS
    // Tests only: getSystemAvailableMemory() reads this file instead of the kernel's; an
    // empty path restores the kernel's.
    static void setMeminfoPath(const QString& meminfoPath);
#endif
};

#endif
