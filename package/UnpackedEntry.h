#ifndef STORIOLA_PACKAGE_UNPACKEDENTRY_H
#define STORIOLA_PACKAGE_UNPACKEDENTRY_H

#include <QByteArray>
#include <QtGlobal>

// What one entry of an archive unpacks to, counted on the bytes as they are inflated, never on
// the sizes the archive records. An entry may unpack to no more than a file of its kind may
// hold (FileLimits::limitOf), its kind told by its own first bytes, never by its name; until
// they are in, the largest limit of any kind holds (ArchiveUtils::MAX_ENTRY_BYTES).
class UnpackedEntry
{
public:
    UnpackedEntry();

    // Counts the next bytes the entry unpacks to; false once they take it past its limit.
    bool take(const char* bytes, qint64 count);
    // The most the entry may unpack to, as far as its bytes so far tell.
    qint64 limit() const { return m_limit; }
    qint64 count() const { return m_count; }

private:
    QByteArray m_head;
    qint64 m_count = 0;
    qint64 m_limit;
};

#endif
