#ifndef STORIOLA_TESTS_COMMON_SECLUDEDFOLDER_H
#define STORIOLA_TESTS_COMMON_SECLUDEDFOLDER_H

#include <QString>

// The temporary folder of a test program, made its own: a memory file system mounted in a
// mount namespace of the test's own, which the test's process and every program it starts
// (and what they start) see, and no other process of the machine does. Another process that
// lists or reads the temporary folder, an indexer or a cleaner, sees an empty folder in its
// place; so whatever happens to a file in it is the doing of the test and its programs.
//
// Entered first thing in a test program's main, before any thread exists (a thread keeps the
// namespace it was made in). The administrator enters it by right; anyone else through a user
// namespace of the test's own, where the system allows one, giving up there every right it
// lends once the folder is mounted, so that the test runs with the rights it started with.
class SecludedFolder
{
public:
    // Makes the folder, mounts it and makes it the process's temporary folder (TMPDIR), which
    // the programs the test starts inherit. False, with the reason on the console, where the
    // system refuses: the temporary folder is then the system's, shared with every process.
    static bool enter();
    static bool isEntered();
    // The secluded folder; empty when not entered.
    static QString path();
    // A path that names the mount namespace the test started in, where the secluded folder is
    // empty (for nsenter --mount=...), while the process lives; empty when not entered.
    static QString outsideNamespace();

private:
    static bool mountOwnFolder(const QByteArray& folder);
    static bool enterOwnUserNamespace();
    static void dropRights();
};

#endif
