#ifndef STORIOLA_FOUNDATION_EXTERNALPROGRAMUTILS_H
#define STORIOLA_FOUNDATION_EXTERNALPROGRAMUTILS_H

#include <QString>
#include <QStringList>

// Where the program finds the outside programs it runs (the book compiler, the Quib source
// extractor, the PDF and TIFF tools): the folders of programFolders() in order, then the
// search path (PATH), where the system installs the PDF and TIFF tools. The first executable
// file of the name wins.
//
// Tests run from their own folder, not from the program's: they point the lookup at the
// folder where the tool programs are built, or at a folder of fake programs, with
// setOverrideFolder(). That folder is searched before every other; a build without the
// tests has no such folder.
class ExternalProgramUtils
{
public:
    // The absolute path of the named program (a plain file name), or a null string when no
    // folder holds an executable file of that name.
    static QString findProgram(const QString& name);
    // As findProgram(), but never empty: a program found nowhere gets the path it would have
    // in the application's own folder, so that starting it fails with the system's own
    // reason ("No such file or directory") for the console.
    static QString programPath(const QString& name);

    // The program's own folders, searched first: the override folder (when set), then the
    // folder of the application's executable.
    static QStringList programFolders();

#ifdef STORIOLA_WITH_TESTS
    // Tests only: a folder searched before all others; an empty text removes it.
    static void setOverrideFolder(const QString& folder);
    static QString overrideFolder();
#endif
};

#endif
