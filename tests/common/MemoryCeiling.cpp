/*
 * Lowers the process's soft address-space limit to what it holds now plus a headroom, and restores
 * the old soft limit on destruction; addressSpace() reads the current size from /proc.
 */
#include "common/MemoryCeiling.h"

#include <QFile>
#include <QList>

#include <sys/resource.h>
#include <unistd.h>

namespace {
// The address space the process holds now, from the first figure of /proc/self/statm.
qint64 addressSpace()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> figures = statm.readAll().split(' ');
    bool number = false;
    const qint64 pages = figures.value(0).toLongLong(&number);
    // statm counts pages, so 1,000 pages at a 4,096-byte page size give 4,096,000 bytes; an
    // unreadable file gives -1, and the constructor then leaves the limit alone.
    return number ? pages * qint64(::sysconf(_SC_PAGESIZE)) : -1;
}
} // namespace

MemoryCeiling::MemoryCeiling(qint64 headroom)
{
    struct rlimit limit;
    const qint64 held = addressSpace();
    if (held < 0 || ::getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    m_previous = limit.rlim_cur;
    const rlim_t wanted = rlim_t(held + headroom);
    // Only the soft limit changes; a wanted value above a finite hard limit leaves the limit
    // untouched and isSet() false.
    if (limit.rlim_max != RLIM_INFINITY && wanted > limit.rlim_max)
        return;
    limit.rlim_cur = wanted;
    m_set = ::setrlimit(RLIMIT_AS, &limit) == 0;
}

MemoryCeiling::~MemoryCeiling()
{
    if (!m_set)
        return;
    struct rlimit limit;
    if (::getrlimit(RLIMIT_AS, &limit) != 0)
        return;
    // Reads the limit again so that the current hard limit is written back as it is.
    limit.rlim_cur = rlim_t(m_previous);
    ::setrlimit(RLIMIT_AS, &limit);
}
