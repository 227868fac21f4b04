#ifndef STORIOLA_TESTS_COMMON_SECLUDEDFOLDER_H
#define STORIOLA_TESTS_COMMON_SECLUDEDFOLDER_H

#include <QByteArray>
#include <QString>

// The temporary folder of a test program, made its own. Each program makes a folder of its
// own in the system's temporary folder, under a name nobody can guess ("storiola-tests-" and
// six random characters, made by mkdtemp, which takes no folder that stands there already),
// looks that the running user owns it and nobody else may enter it, and mounts a memory file
// system on it in a mount namespace of the program's own, which the program and every program
// it starts (and what they start) see, and no other process of the machine does: another
// process that lists or reads the temporary folder, an indexer or a cleaner, sees an empty
// folder, closed to it, in its place. So whatever happens to a file in it is the doing of the
// test and its programs, and no other user can reach, remove or replace it.
//
// Entered first thing in a test program's main, before any thread exists (a thread keeps the
// namespace it was made in). The administrator enters it by right; anyone else through a user
// namespace of the program's own, where the system allows one, giving up there every right it
// lends once the folder is mounted, so that the test runs with the rights it started with.
// Where the system gives no namespace, the folder is the program's temporary folder all the
// same, unmounted: its own by its name, owner and mode, but seen by every process of the
// user's; the tests that need the namespace skip then (requireNamespace).
//
// A keeper process, started before the namespace in the namespace the program started in,
// removes the folder when the program ends, whichever way it ends: a crash, an abort, a kill
// at ctest's time limit.
class SecludedFolder
{
public:
    enum class Outcome {
        // In a namespace of the program's own, the folder mounted.
        Entered,
        // The system gives the program no namespace: the folder is its temporary folder,
        // unmounted.
        Unsecluded,
        // The folder could not be made the program's own: the program must not run.
        Failed,
    };

    // Makes the folder, mounts it where the system allows and makes it the process's
    // temporary folder (TMPDIR), which the programs the test starts inherit. Says on the
    // console why, unless it entered.
    static Outcome enter();
    // Called at the normal end of the program, once every thread is gone: the keeper removes
    // the folder and is waited for.
    static void leave();

    static bool isEntered();
    // The folder; empty before enter() made it.
    static QString path();
    // Why the program has no namespace of its own; empty when it has.
    static QString unsecludedReason();
    // A path that names the mount namespace the test started in, where the secluded folder is
    // empty (for nsenter --mount=...), while the process lives; empty when not entered.
    static QString outsideNamespace();

    // Why the folder cannot be a program's own temporary folder: it is no folder (a link to
    // one is none), another user owns it, or others may enter it. Empty when it can.
    static QString refusal(const QByteArray& folder);

private:
    static bool startKeeper(const QByteArray& folder);
    static bool mountOwnFolder(const QByteArray& folder);
    static bool enterOwnUserNamespace();
    static void dropRights();
};

// The first line of a test that needs the namespace (a watch of accesses, where other
// processes' accesses would count): skipped, saying why, where the system gives none.
#define SECLUDED_FOLDER_REQUIRED()                                                                 \
    do {                                                                                           \
        if (!SecludedFolder::isEntered())                                                          \
            QSKIP(qPrintable(SecludedFolder::unsecludedReason()));                                 \
    } while (false)

#endif
