#ifndef STORIOLA_TESTS_COMMON_ACCESSWATCH_H
#define STORIOLA_TESTS_COMMON_ACCESSWATCH_H

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// Watches files and folders outside a book, through the system's file events, for the tests
// that show that nothing of the program opens, reads, writes, creates or removes anything
// there through a book. A look at a file's attributes (a stat) is no event; everything else
// that reaches the file's contents or a folder's entries is.
//
// On a shared machine other processes list and read folders all the time (the temporary
// folder above all). The system tells a watch which of the accesses are its own process's
// (fanotify; Linux 5.13 and later), but names no other process to it, not even one that the
// test started: each watch says whose accesses count. A system that tells nothing does not
// tell processes apart, and then every access counts, as it does for Whose::Anyone.
class AccessWatch
{
public:
    enum class Whose {
        // The accesses of the test's own process only, with all its threads: where the
        // program runs when the test drives it in the test's process. What a program that it
        // starts does is not seen.
        ThisProcess,
        // The accesses of every process: for a test whose program runs as a process of its
        // own (the compiler, the extractor, the previewer program). What it watches must lie
        // where no other process looks: in a folder of privateFolder().
        Anyone,
    };

    explicit AccessWatch(Whose whose);
    ~AccessWatch();
    AccessWatch(const AccessWatch&) = delete;
    AccessWatch& operator=(const AccessWatch&) = delete;

    // A file, or a folder (its entries: files made, removed or renamed in it, and the
    // contents of its files).
    bool watch(const QString& path);
    // What happened to the watched paths since the last call, one line each ("opened x",
    // "read x", "written x", "created x", "removed x"); empty when nothing did.
    QStringList events();
    // Whether the system names the process behind each access, so that only those of the
    // test's own process count; false where every access counts.
    bool tellsProcessesApart() const { return m_byProcess >= 0; }

    // A new, empty folder of the test's own for the files a watch of Whose::Anyone watches:
    // beside the test program, away from the system's temporary folder, which other
    // processes list and clean. Removed with the object; null when it cannot be made.
    static std::unique_ptr<QTemporaryDir> privateFolder();

private:
    bool watchByProcess(const QString& path);
    bool watchByName(const QString& path);
    QStringList eventsByProcess();
    QStringList eventsByName();
    // The system's handle of a file or folder, as its events name it; empty when it has none.
    static QByteArray handle(const QString& path);

    Whose m_whose;
    // The watch that names the process behind each access (-1 when the system has none),
    // else the watch by name.
    int m_byProcess = -1;
    int m_byName = -1;
    QStringList m_paths;
    QList<int> m_watches;
    // The handles of the watched paths and their folders: an event names the folder of what
    // it happened to.
    QHash<QByteArray, QString> m_folders;
};

#endif
