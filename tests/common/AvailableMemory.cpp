/*
 * Points the program's meminfo reader at a file in a temporary folder while the object lives, and
 * clears that path when it goes.
 */
#include "common/AvailableMemory.h"

#include "common/TestFiles.h"
#include "foundation/SystemUtils.h"

AvailableMemory::AvailableMemory(qint64 bytes)
{
    set(bytes);
    SystemUtils::setMeminfoPath(m_dir.filePath(QStringLiteral("meminfo")));
}

AvailableMemory::~AvailableMemory()
{
    SystemUtils::setMeminfoPath(QString());
}

void AvailableMemory::set(qint64 bytes)
{
    QByteArray text = "MemTotal:       16000000 kB\nMemFree:         1000000 kB\n";
    // A negative count leaves the line out; 3000 bytes writes 2 kB.
    if (bytes >= 0)
        text += "MemAvailable:   " + QByteArray::number(bytes / 1024) + " kB\n";
    writeFile(m_dir.filePath(QStringLiteral("meminfo")), text);
}
