#ifndef STORIOLA_FOUNDATION_FILETRANSACTION_H
#define STORIOLA_FOUNDATION_FILETRANSACTION_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The files of one save, replaced together. Each file is first written whole to a hidden
// temporary file beside it and flushed to the disk; the files keep their old bytes until
// commit(), which renames every temporary file onto its name in one quick pass (in the order
// staged, the files staged as Final last) and then removes the files given for removal. A
// transaction that is not committed leaves every file as it was and takes its temporary
// files away.
//
// While the pass runs, a journal in the journal folder lists it. A pass cut short (the
// process killed, the machine stopped) is finished by recover() before the folder is read
// again, so that the folder then holds all of the new files, or, when the pass had not begun,
// all of the old ones: never a mix.
//
// A transaction touches nothing outside its folder (the journal folder, a book's folder):
// every path is taken once its links are resolved, and a file or a journal entry that lies
// outside is refused. A file whose own name is a link that leads out is replaced, link and
// all, by the file the save makes: the rename puts the file in the link's place inside the
// folder and writes nothing where the link led. A journal is a book's file like any other, so
// it is read as untrusted: one larger than any save of the folder could write is refused
// unread.
class FileTransaction
{
public:
    enum Order { Normal, Final };

    // What recover() found and did, for the author.
    struct Recovery
    {
        enum Outcome {
            NoJournal,
            // A pass cut short was finished.
            Finished,
            // A journal of a pass that never began (the old files stay) was removed.
            Unfinished,
            // A journal that no save of this folder could have written was removed unread or
            // unfollowed.
            Refused
        };
        Outcome outcome = NoJournal;
        // Files put in place now, and those the pass had put in place before it was cut short
        // (their temporary files gone, the files there).
        int placed = 0;
        int placedBefore = 0;
        int removed = 0;
        // Entries that named something outside the folder or no temporary file of a save.
        int ignored = 0;
        // Temporary files of a save killed before its pass, taken away.
        int leftovers = 0;
        QString journal;
    };

    explicit FileTransaction(const QString& journalFolder);
    // Discards what was not committed.
    ~FileTransaction();
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;

    // Writes the bytes to a temporary file beside path and flushes them to the disk. A link
    // at path is followed while it leads to a file inside the folder, and replaced when it
    // leads out. A file that already holds exactly these bytes is left out. False, logged and
    // kept in errorString(), when they could not be written; path itself is never touched here.
    bool stage(const QString& path, const QByteArray& bytes, Order order = Normal);
    // The file goes once the renames are done; a later stage() of the path keeps it.
    void stageRemoval(const QString& path);
    // Whether a file is staged for the path (written or to be removed).
    bool isStaged(const QString& path) const;
    // Where the bytes the path holds after commit() are now: the temporary file staged for
    // it, an empty string when it is to be removed, else the path itself.
    QString stagedFile(const QString& path) const;
    bool isEmpty() const;

    // Renames and removes; true when every staged file is now in place. A rename that fails
    // leaves the journal, and the rest of the pass is still done: recover() tries again.
    bool commit();
    // Takes the temporary files away; every file stays as it was.
    void discard();

    // The file and the system's reason of the last failure, for the author.
    QString errorString() const;
    // The files commit() replaced or removed.
    QStringList changedFiles() const;

    // Finishes a pass that the journal of the folder shows cut short, then removes temporary
    // files left over in the folder and in the other folders given (those of a save killed
    // before its pass; a folder that lies outside the journal folder is left alone). Safe to
    // call whenever nothing of that is there.
    static Recovery recover(const QString& journalFolder, const QStringList& otherFolders = {});

#ifdef STORIOLA_WITH_TESTS
    // For tests: called once every file is written and before the journal (done -1), then
    // before each rename of the pass with the renames done, and at its end.
    using PassObserver = std::function<void(int done, int total)>;
    static void setPassObserver(const PassObserver& observer);
#endif

private:
    struct Entry
    {
        QString target;
        QString temporary;
    };

    bool writeJournal();
    void removeJournal();
    QString journalPath() const;
    QString relativeToJournal(const QString& path) const;

    QString m_journalFolder;
    QList<Entry> m_entries;
    QList<Entry> m_finalEntries;
    // The temporary file of each staged target.
    QHash<QString, QString> m_staged;
    QStringList m_removals;
    QSet<QString> m_removalSet;
    QStringList m_changed;
    QString m_error;
};

#endif
