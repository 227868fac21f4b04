#ifndef STORIOLA_FOUNDATION_PATHUTILS_H
#define STORIOLA_FOUNDATION_PATHUTILS_H

#include <QString>

class QFile;

// Path confinement: the one place that decides whether a path taken from a book or an archive
// (a package href, a page link, an archive entry) stays inside a folder. Needs only QtCore, so
// that the compiler and extractor programs share it with the application.
//
// Every symbolic link on the way is followed, a dangling one too: a link to a file that does
// not exist yet is where a write through it would land, so it counts by its target.
class PathUtils
{
public:
    // The cleaned absolute form of path (absolute, or relative to folder) when it names an
    // entry below folder once every symbolic link of both is resolved; a null string
    // otherwise. Work on the returned path, never on the one given: it holds no "." or ".."
    // steps that the system would resolve after following a link.
    static QString pathInsideFolder(const QString& folder, const QString& path);

    // Where path leads from folder, as the system takes it and as the program tells of it:
    // path itself when it is absolute, else folder joined with it, cleaned of "." and ".."
    // steps; a ".." above the root stays at the root ("/book/../../../etc" is "/etc"). No
    // link is followed. The one way a path that a book names is joined to its folder.
    static QString joinedPath(const QString& folder, const QString& path);

    // Whether path (absolute, or relative to the current folder), once resolved, lies inside
    // folder or is folder itself.
    static bool isInsideFolder(const QString& folder, const QString& path);

    // Whether the file is a link: a symbolic link, or a file that another name (a hard link,
    // possibly outside the folder) shares. What is written to such a file is written there.
    static bool isLinked(const QString& path);

    // Whether path, every link followed, names a named pipe, a device or a socket. Opening a
    // named pipe waits until another program opens its other end, for ever when none does, and
    // a device or a socket is no file of a book: a file that a book names is opened only when
    // this is false. A regular file, a folder, a missing path and a resource are not special:
    // opening them succeeds or fails at once.
    static bool isSpecialFile(const QString& path);

    // Opens the file for reading only when it is a regular file, every link followed: it is
    // opened without waiting (a named pipe put in its place after a look would otherwise
    // wait) and then looked at, so that nothing but a regular file is ever read. False, and
    // the file left closed, for anything else or when it cannot be opened. An embedded
    // resource of the program (":/...") is opened as it is.
    static bool openRegularFile(QFile& file, const QString& path);

    // The path with every existing leading part resolved to its canonical form, dangling
    // links included; a null string when the links go round in a loop.
    static QString canonicalPath(const QString& absolutePath);
};

#endif
