#ifndef STORIOLA_PACKAGE_ARCHIVEUTILS_H
#define STORIOLA_PACKAGE_ARCHIVEUTILS_H

#include <QString>
#include <QtGlobal>

// Rules that keep archive entries inside the folder they are unpacked into, and what
// unpacking may take, shared by the importers and by the compiler, the extractor and the
// previewer. Archives come from outside (books downloaded or sent by others), so an entry name
// is never trusted as a path, nor what an archive says of its entries as their size.
class ArchiveUtils
{
public:
    // Largest number of bytes one archive may unpack to, all its entries together.
    static const qint64 MAX_EXTRACTED_BYTES;
    // Largest number of bytes one entry may unpack to before its first bytes tell its kind:
    // the limit of the largest kind of file a book holds, a picture.
    static const qint64 MAX_ENTRY_BYTES;

    // True for a relative name that stays below the folder it is unpacked into: not empty,
    // not absolute, without a ".." segment, a backslash or a NUL character.
    static bool isSafeEntryName(const QString& name);
    // The name as it may be shown in a report: NUL characters written as "\0".
    static QString displayName(const QString& name);
    // True for an entry that an archiver on a Unix-like system stored as a symbolic link.
    static bool isSymbolicLink(quint32 versionMadeBy, quint32 externalAttributes);
    // How many bytes one archive may unpack to in all: MAX_EXTRACTED_BYTES, whatever its size.
    static qint64 totalLimit();

#ifdef STORIOLA_WITH_TESTS
    // A lower total, so that a test shows an archive past it without unpacking gigabytes;
    // 0 puts MAX_EXTRACTED_BYTES back.
    static void setTotalLimit(qint64 bytes);
#endif
};

#endif
