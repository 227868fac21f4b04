#ifndef STORIOLA_TESTS_ARCHIVES_ZIPFIXTURE_H
#define STORIOLA_TESTS_ARCHIVES_ZIPFIXTURE_H

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// Writes small zip archives for the tests, hostile ones included: any stored name, entries
// marked as symbolic links, and byte patches applied to the finished archive.
class ZipFixture
{
public:
    struct Entry
    {
        QByteArray name;
        QByteArray data;
        bool symlink = false;
        // For entries that lie about themselves: when any of these is set, the data goes in
        // as given (deflated by the fixture for method 8) under this method, declared size
        // and checksum; -1 keeps the true value.
        int method = -1;
        qint64 declaredSize = -1;
        qint64 declaredCrc = -1;
    };

    static bool write(const QString& path, const QList<Entry>& entries);
    // Replaces the first occurrence of from (everywhere it occurs when all is set) with to,
    // which must have the same length.
    static bool patch(
        const QString& path, const QByteArray& from, const QByteArray& to, bool all = true);
    static QByteArray containerXml(const QString& fullPath);
};

using ZipEntries = QList<ZipFixture::Entry>;
Q_DECLARE_METATYPE(ZipFixture::Entry)
Q_DECLARE_METATYPE(ZipEntries)

#endif
