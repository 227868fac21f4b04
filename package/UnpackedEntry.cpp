/*
 * Counts an entry's inflated bytes against a limit that switches to its kind's once the first
 * KIND_HEAD_SIZE bytes are in.
 */
#include "package/UnpackedEntry.h"

#include "foundation/FileLimits.h"
#include "package/ArchiveUtils.h"

UnpackedEntry::UnpackedEntry()
    : m_limit(ArchiveUtils::MAX_ENTRY_BYTES)
{ }

bool UnpackedEntry::take(const char* bytes, qint64 count)
{
    if (m_head.size() < FileLimits::KIND_HEAD_SIZE && count > 0) {
        m_head.append(bytes, int(qMin<qint64>(count, FileLimits::KIND_HEAD_SIZE - m_head.size())));
        // The limit is set only once, when the head fills.
        if (m_head.size() == FileLimits::KIND_HEAD_SIZE)
            m_limit = FileLimits::limitOf(m_head);
    }
    m_count += count;
    return m_count <= m_limit;
}
