#ifndef STORIOLA_PACKAGE_UNZIPWRAPPER_H
#define STORIOLA_PACKAGE_UNZIPWRAPPER_H

#include <QDir>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <atomic>

// Reads one zip archive: lists its entries, extracts one of them or all of them below an
// output folder. Entries whose names would leave that folder (absolute names, ".." segments,
// backslashes, NUL characters) and symbolic links are never listed nor extracted; they are
// reported once, when the archive is first listed, and so are names stored twice. An entry
// that cannot be written in full (damaged data, a checksum or size that does not match its
// record, a method the library cannot unpack, a name the file system refuses) is reported
// and leaves no file behind. Unpacking stops when an entry unpacks to more than a file of its
// kind may hold (UnpackedEntry), or the archive to more than its extraction limit in all
// (ArchiveUtils::totalLimit), counted on the bytes as they are inflated: a small hostile
// archive does not fill the disk.
class UnzipWrapper : public QObject
{
    Q_OBJECT

public:
    explicit UnzipWrapper(const QString& archivePath);
    ~UnzipWrapper() override;

    // 0 when the archive is open afterwards, 1 when it cannot be opened.
    int open();
    int close();
    bool isOpen() const { return m_handle || m_emptyArchive; }
    // Entry names, every folder entry ("name/") before every file entry, each group in
    // archive order. Read once and kept, also while the archive is closed.
    QStringList list();
    // 0 when the entry was written below outputFolder under its own name, 1 otherwise.
    int extractFile(const QString& entryName, const QString& outputFolder);
    QDir extractAll(const QString& outputFolder);

    // The entries left out of the list because they were unsafe to extract.
    QStringList skippedEntries() const { return m_skipped; }
    // Names stored more than once; only the first entry of each name is listed and used.
    QStringList duplicateEntries() const { return m_duplicates; }
    // The entries that extractAll() could not write in full; none of them is left on disk.
    QStringList failedEntries() const { return m_failed; }
    // True once an extraction stopped because an entry or the archive unpacked to too many
    // bytes; limitClause() says which, as a clause for a message, in the interface language.
    bool limitExceeded() const { return m_limitExceeded; }
    QString limitClause() const;
    // Bytes the archive may unpack to in all; 0 or less: ArchiveUtils::totalLimit().
    void setExtractionLimit(qint64 bytes) { m_extractionLimit = bytes; }
    qint64 extractionLimit() const;

signals:
    // What the author is told, in plain text: the names in it come from the archive, and the
    // opener escapes it for the console.
    void emitConsoleMessage(const QString& message);

private:
    struct EntryPosition
    {
        quint64 directoryOffset = 0;
        quint64 fileNumber = 0;
        quint64 size = 0;
    };

    // What the archive records about the entry being read.
    struct EntryRecord
    {
        quint64 uncompressedSize = 0;
        quint64 compressedSize = 0;
        quint32 method = 0;
    };

    // What one extraction has to say, told by the thread that called extractAll() in the
    // order of the entries; text is null for a limit passed, first then names the entry
    // (empty for the archive's total) and second the limit in bytes.
    struct Note
    {
        const char* text = nullptr;
        QString first;
        QString second;
    };

    // One reader of the archive: the archive's own handle on the calling thread (its notes
    // told at once), or a handle of its own on a worker of extractAll() (notes kept).
    struct Reader
    {
        void* handle = nullptr;
        QList<Note>* notes = nullptr;
        std::atomic<qint64>* budget = nullptr;
        std::atomic<bool>* stop = nullptr;
    };

    bool readEntries(QStringList* folders, QStringList* files);
    bool readCurrentEntry(QStringList* folders, QStringList* files);
    void extractInTurn(const QStringList& entries, const QString& outputFolder);
    bool extractInParallel(const QStringList& entries, const QString& outputFolder, int workers);
    int extractEntry(const Reader& reader, const QString& entryName, const QString& outputFolder);
    int copyCurrentEntry(const Reader& reader, const QString& entryName, const QString& target,
        const EntryRecord& record);
    int copyCurrentData(
        const Reader& reader, const QString& entryName, QFile& output, const EntryRecord& record);
    void note(const Reader& reader, const char* text, const QString& argument);
    void noteLimitExceeded(const Reader& reader, const QString& entryName, qint64 limit);
    void reportLimitExceeded(const QString& entryName, qint64 limit);
    void report(const char* text, const QString& argument);
    void report(const char* text, const QString& first, const QString& second);

    QString m_archivePath;
    void* m_handle = nullptr;
    QStringList m_entries;
    QStringList m_skipped;
    QStringList m_duplicates;
    QStringList m_failed;
    QHash<QString, EntryPosition> m_positions;
    bool m_emptyArchive = false;
    bool m_listed = false;
    bool m_limitExceeded = false;
    // The entry that passed its limit, empty where the archive passed its total, and that
    // limit.
    QString m_limitEntry;
    qint64 m_limitBytes = 0;
    qint64 m_extractionLimit = 0;
};

#endif
