#ifndef STORIOLA_PACKAGE_UNZIPWRAPPER_H
#define STORIOLA_PACKAGE_UNZIPWRAPPER_H

#include <QDir>
#include <QHash>
#include <QObject>
#include <QStringList>

// Reads one zip archive: lists its entries, extracts one of them or all of them below an
// output folder. Entries whose names would leave that folder (absolute names, ".." segments,
// backslashes, NUL characters) and symbolic links are never listed nor extracted; they are
// reported once, when the archive is first listed. Unpacking stops when the archive grows
// past its extraction limit, which keeps a small hostile archive from filling the disk.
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
    // True once an extraction stopped because the archive unpacked to too many bytes.
    bool limitExceeded() const { return m_limitExceeded; }
    // Bytes the archive may unpack to; 0 or less: the rule of ArchiveUtils::extractionLimit.
    void setExtractionLimit(qint64 bytes) { m_extractionLimit = bytes; }
    qint64 extractionLimit() const;

signals:
    void emitConsoleMessage(const QString& message);

private:
    struct EntryPosition
    {
        quint64 directoryOffset = 0;
        quint64 fileNumber = 0;
        quint64 size = 0;
    };

    bool readEntries(QStringList* folders, QStringList* files);
    bool readCurrentEntry(QStringList* folders, QStringList* files);
    int extractEntry(const QString& entryName, const QString& outputFolder, qint64* budget);
    int copyCurrentEntry(const QString& entryName, const QString& target, qint64* budget);
    void reportLimitExceeded();
    void report(const char* text, const QString& argument);
    void report(const char* text, const QString& first, const QString& second);

    QString m_archivePath;
    void* m_handle = nullptr;
    QStringList m_entries;
    QStringList m_skipped;
    QHash<QString, EntryPosition> m_positions;
    bool m_emptyArchive = false;
    bool m_listed = false;
    bool m_limitExceeded = false;
    qint64 m_extractionLimit = 0;
};

#endif
