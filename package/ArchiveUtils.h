#ifndef STORIOLA_PACKAGE_ARCHIVEUTILS_H
#define STORIOLA_PACKAGE_ARCHIVEUTILS_H

#include <QString>
#include <QtGlobal>

// Rules that keep archive entries inside the folder they are unpacked into, shared by the
// importers and by the compiler and extractor programs. Archives come from outside (books
// downloaded or sent by others), so an entry name is never trusted as a path.
class ArchiveUtils
{
public:
    // Largest number of bytes one archive may unpack to, whatever its size.
    static const qint64 MAX_EXTRACTED_BYTES;
    // Largest ratio of unpacked bytes to archive bytes before unpacking stops.
    static const qint64 MAX_EXPANSION_RATIO;

    // True for a relative name that stays below the folder it is unpacked into: not empty,
    // not absolute, without a ".." segment, a backslash or a NUL character.
    static bool isSafeEntryName(const QString& name);
    // The name as it may be shown in a report: NUL characters written as "\0".
    static QString displayName(const QString& name);
    // True for an entry that an archiver on a Unix-like system stored as a symbolic link.
    static bool isSymbolicLink(quint32 versionMadeBy, quint32 externalAttributes);
    // How many bytes an archive of the given size may unpack to.
    static qint64 extractionLimit(qint64 archiveSize);
};

#endif
