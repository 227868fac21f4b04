#ifndef STORIOLA_PACKAGE_EPUB_H
#define STORIOLA_PACKAGE_EPUB_H

#include <QDir>
#include <QObject>
#include <QStringList>

class UnzipWrapper;

// One EPUB archive and the folder it is unpacked into: opens and closes the archive,
// unpacks it and finds its OPF package document.
class EPub : public QObject
{
    Q_OBJECT

public:
    EPub(const QString& epubPath, const QString& outputFolder);
    ~EPub() override;

    // 0 when the archive is open afterwards, otherwise the reader's failure code.
    int open();
    void close();
    QDir extractFiles();
    // The OPF path relative to the output folder, exactly as the entry is named inside the
    // archive; null when the archive holds no OPF.
    QString getOPFPath();
    QString getEPubPath() const { return m_epubPath; }

    // Entries left out because unpacking them would have written outside the output folder.
    QStringList skippedEntries() const;
    // Names stored more than once (the first copy was unpacked), and entries that could not
    // be unpacked (none of them is on disk).
    QStringList duplicateEntries() const;
    QStringList failedEntries() const;
    // The entries the book cannot do without: its OPF and the manifest items it names, as
    // entry names. Looks the OPF up (getOPFPath) and reads it from the output folder.
    QStringList neededEntries();
    // True when unpacking stopped because an entry or the archive unpacks to too many bytes;
    // extractionLimitClause() says which, as a clause for a message.
    bool extractionLimitExceeded() const;
    QString extractionLimitClause() const;

signals:
    // What the author is told, in plain text: the names in it come from the archive, and the
    // opener escapes it for the console.
    void emitConsoleMessage(const QString& message);

private:
    QString opfFromContainer(const QStringList& entries);

    QString m_epubPath;
    QString m_outputFolder;
    QString m_opfPath;
    bool m_open = false;
    UnzipWrapper* m_unzip;
};

#endif
