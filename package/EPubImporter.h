#ifndef STORIOLA_PACKAGE_EPUBIMPORTER_H
#define STORIOLA_PACKAGE_EPUBIMPORTER_H

#include <QObject>

class EPub;

// Unpacks an EPUB archive into a folder and finds its OPF package document, so that a book
// can be opened from an EPUB file or from the source archive inside a Quib file.
class EPubImporter : public QObject
{
    Q_OBJECT

public:
    static const QString IMPORT_SUCCESS_MSG;
    static const QString IMPORT_FAILURE_MSG;
    static const QString IMPORT_UNSAFE_ENTRY_MSG;
    static const QString IMPORT_TOO_LARGE_MSG;
    static const QString IMPORT_FAILED_ENTRY_MSG;
    static const QString IMPORT_DUPLICATE_ENTRY_MSG;
    static const QString IMPORT_PARTIAL_MSG;
    static const QString IMPORT_NEEDED_MISSING_MSG;

    explicit EPubImporter(QObject* parent = nullptr);

    // The unpacked archive, owned by the caller; null when it cannot be opened, unpacks to
    // more than its extraction limit, or a file the book needs (its OPF or a manifest item)
    // could not be unpacked or is stored twice. Every entry that could not be unpacked, and
    // every name stored twice, is reported; success is reported only when there is none.
    EPub* importEPub(const QString& epubPath, const QString& outputFolder);
    // The OPF path of an imported archive, relative to its output folder; null when none.
    QString getOPFPath(EPub* epub);

signals:
    // What the author is told, in plain text: the names in it come from the archive, and the
    // opener escapes it for the console.
    void emitConsoleMessage(const QString& message);

private:
    void reportSkippedEntries(const EPub* epub);
    // Reports the entries that failed or were stored twice; false when the book needs one.
    bool checkTroubledEntries(EPub* epub, const QString& epubPath, const QString& outputFolder);
};

#endif
