#ifndef STORIOLA_TOOLS_QUIBREADER_H
#define STORIOLA_TOOLS_QUIBREADER_H

#include <QJsonObject>
#include <QList>
#include <QStringList>

class QIODevice;

// Reads a Quib container (see QuibFormat.h): checks that a file is one, reads its manifest
// and copies single entries out, each no larger than its kind may be, counted as it is
// inflated: the source archive no more than a book may unpack to (ArchiveUtils::totalLimit),
// any other entry no more than the reader asks for and never more than a file of the largest
// kind (ArchiveUtils::MAX_ENTRY_BYTES).
class QuibReader
{
public:
    explicit QuibReader(const QString& path);
    ~QuibReader();

    // False when the file is no zip archive or no Quib; errorString() says which.
    bool open();
    QString errorString() const { return m_error; }

    QJsonObject manifest() const { return m_manifest; }
    // The entry of the source archive: "source/" and a plain name ending in ".epub" or
    // ".zip"; empty when the Quib carries no source.
    QString sourceEntry() const;
    // The image entries of every page, in reading order.
    QList<QStringList> pageImages() const;

    bool hasEntry(const QString& name) { return locate(name); }
    // The size an entry says it unpacks to, as its archive records it (a reading stops at
    // what it really holds); -1 when it is missing or unsafe.
    qint64 entrySize(const QString& name);
    // Copies the source archive's entry into output; false when it is missing, unsafe or
    // larger than allowed.
    bool copyEntry(const QString& name, QIODevice* output);
    // An entry read as the kind whose limit is maxSize; empty when it is missing, unsafe or
    // larger.
    QByteArray readEntry(const QString& name, qint64 maxSize);

private:
    bool locate(const QString& name);
    bool copyCurrent(QIODevice* output, qint64 limit);
    bool firstEntryIsMimetype();

    QString m_path;
    void* m_handle = nullptr;
    QJsonObject m_manifest;
    QString m_error;
};

#endif
