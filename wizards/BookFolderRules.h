#ifndef STORIOLA_WIZARDS_BOOKFOLDERRULES_H
#define STORIOLA_WIZARDS_BOOKFOLDERRULES_H

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The rules that every new-book page collecting a title and a folder follows: which
// characters a title or folder name may hold, when a folder may take a new book, which
// folder is proposed for a title and which folders are remembered once a book is made.
class BookFolderRules
{
    Q_DECLARE_TR_FUNCTIONS(BookFolderRules)

public:
    // A title or a folder name passes when it holds none of * " / \ : < > ? | #.
    static QRegularExpression characterRule();
    static bool passesCharacterRule(const QString& text);

    // The folder text without its trailing separators, then trimmed.
    static QString folderPath(const QString& text);

    // The folder acceptance rule for the folder text as getFolderPath() reads it: an empty
    // text when the folder may take the book, else the message that says why not.
    // nonEmptyMessage is the page's own text for a folder that holds entries.
    static QString checkFolder(const QString& folder, const QString& nonEmptyMessage);

    // The folder new books are proposed in: the user's documents folder, or the home folder
    // when there is no documents folder.
    static QString defaultFolder();
    // The folder proposed for a new book with the title, one the acceptance rule takes: the
    // folder named after the title (after "New Book" while there is none) in the default
    // folder, or, when that one holds something, the first "<name>-N" (N from 1) beside it
    // that does not.
    static QString proposedFolder(const QString& title);
    // The folder to propose for the title while the current folder lies under the default
    // folder; a null string when the current folder stays as it is.
    static QString proposedFolder(const QString& currentFolder, const QString& title);

    // Remembers the book's folder as the last opened one and its parent as the library.
    static void rememberFolders(const QString& folder);

    // The red list of a page's messages; empty for no messages.
    static QString errorListHtml(const QStringList& errors);

private:
    // Whether the path is taken for a new book: a file, or a folder that lists an entry.
    static bool isTaken(const QString& path);
};

#endif
