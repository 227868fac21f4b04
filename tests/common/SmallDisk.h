#ifndef STORIOLA_TESTS_SMALLDISK_H
#define STORIOLA_TESTS_SMALLDISK_H

#include <QString>
#include <QTemporaryDir>

// A small memory file system mounted on a fresh folder while the object lives, to run into
// a full disk or a read-only one. Mounting needs the administrator's rights: a test checks
// isMounted() and skips without it.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes = 2 * 1024 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const;
    // The mounted folder.
    QString path() const;
    // Takes every free byte with a filler file; true when the disk is then full.
    bool fill();
    bool setReadOnly(bool readOnly);

private:
    QTemporaryDir m_folder;
    qint64 m_bytes;
    bool m_mounted;
};

#endif
