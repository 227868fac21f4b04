#ifndef STORIOLA_TESTS_COMMON_ACCESSWATCH_H
#define STORIOLA_TESTS_COMMON_ACCESSWATCH_H

#include "common/SecludedFolder.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Watches files and folders outside a book, through the system's file events, for the tests
// that show that nothing of the program opens, reads, writes, creates or removes anything
// there through a book. A look at a file's attributes (a stat) is no event; everything else
// that reaches the file's contents or a folder's entries is.
//
// What it counts are the accesses of the test's own process and of the programs it starts,
// with what they start, and no other process's: the watched paths lie in the test's secluded
// temporary folder (SecludedFolder), which no process the test did not start sees, however
// busy the machine and wherever the build tree lies. Where the system gives the test no
// namespace of its own, every process of the user's would count: it watches nothing there,
// and a test that makes one begins with SECLUDED_FOLDER_REQUIRED(), which skips it.
class AccessWatch
{
public:
    AccessWatch();
    ~AccessWatch();
    AccessWatch(const AccessWatch&) = delete;
    AccessWatch& operator=(const AccessWatch&) = delete;

    // A file, or a folder (its entries: files made, removed or renamed in it, and the
    // contents of its files). False for a path outside the secluded folder, and for every
    // path where the program has no namespace of its own: other processes' accesses would
    // count there.
    bool watch(const QString& path);
    // What happened to the watched paths since the last call, one line each ("opened x",
    // "read x", "written x", "created x", "removed x"); empty when nothing did.
    QStringList events();

private:
    bool watchByHandle(const QString& path);
    bool watchByName(const QString& path);
    QStringList eventsByHandle();
    QStringList eventsByName();
    // The system's handle of a file or folder, as its events name it; empty when it has none.
    static QByteArray handle(const QString& path);

    // The watch by handle (-1 when the system has none), which names what happened in a
    // folder by its handle; else the watch by name.
    int m_byHandle = -1;
    int m_byName = -1;
    QStringList m_paths;
    QList<int> m_watches;
    // The handles of the watched paths and their folders: an event names the folder of what
    // it happened to.
    QHash<QByteArray, QString> m_folders;
};

#endif
