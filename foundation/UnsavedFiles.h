#ifndef STORIOLA_FOUNDATION_UNSAVEDFILES_H
#define STORIOLA_FOUNDATION_UNSAVEDFILES_H

#include <QString>

// Files of the open book that only its next save writes: each path inside the book folder
// with the file outside it that holds the bytes until then. Whoever reads such a path (the
// views' network access, the page thumbnails, the picture worker) reads the held file, so
// that the book folder stays as it was until the save. Shared by every thread.
class UnsavedFiles
{
public:
    // From now on the path's bytes are those of the file.
    static void hold(const QString& path, const QString& file);
    static void release(const QString& path);
    // The file that holds the path's bytes; empty when the path is no unsaved file.
    static QString heldFile(const QString& path);
    // The file to read for the path: its held file, or the path itself.
    static QString readable(const QString& path);
    // Whether the path names a file on disk or an unsaved one.
    static bool exists(const QString& path);
};

#endif
