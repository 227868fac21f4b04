#ifndef STORIOLA_TOOLS_ZIPWRITER_H
#define STORIOLA_TOOLS_ZIPWRITER_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Writes a new zip archive entry by entry. Names are stored as UTF-8 with Unix
// permissions; a compression level of 0 stores an entry as it is.
class ZipWriter
{
public:
    explicit ZipWriter(const QString& path);
    ~ZipWriter();

    bool open();
    bool addFolder(const QString& name, const QDateTime& modified);
    bool addData(const QString& name, const QByteArray& data, int level);
    // Streams a local file into the archive.
    bool addFile(const QString& name, const QString& localPath, int level);
    // Writes the central directory; false when the archive is incomplete.
    bool close();
    QString errorString() const { return m_error; }
    // The bytes the entries added so far hold, as they unpack.
    qint64 contentBytes() const { return m_contentBytes; }

private:
    bool openEntry(
        const QString& name, const QDateTime& modified, int level, qint64 size, quint32 attributes);
    bool closeEntry(const QString& name);
    bool fail(const QString& error);

    QString m_path;
    void* m_handle = nullptr;
    QString m_error;
    qint64 m_contentBytes = 0;
};

#endif
