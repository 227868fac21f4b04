/*
 * Mounts a tmpfs of the given size on a QTemporaryDir's folder in the constructor and detaches it
 * in the destructor; fill() and setReadOnly() act only while that mount stands.
 */
#include "common/SmallDisk.h"

#include <QByteArray>
#include <QFile>

#include <sys/mount.h>
#include <sys/statvfs.h>

namespace {

QByteArray options(qint64 bytes)
{
    // The default of two megabytes gives "size=2097152".
    return "size=" + QByteArray::number(bytes);
}

} // namespace

SmallDisk::SmallDisk(qint64 bytes)
    : m_bytes(bytes)
    , m_mounted(false)
{
    if (!m_folder.isValid())
        return;
    const QByteArray target = QFile::encodeName(m_folder.path());
    m_mounted = ::mount("tmpfs", target.constData(), "tmpfs", 0, options(bytes).constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

bool SmallDisk::isMounted() const
{
    return m_mounted;
}

QString SmallDisk::path() const
{
    return m_folder.path();
}

bool SmallDisk::fill()
{
    if (!m_mounted)
        return false;
    QFile filler(m_folder.filePath(QStringLiteral("filler")));
    // Unbuffered, so each write reaches the file system and the first one that does not fit shows
    // at once.
    if (!filler.open(QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (filler.write(block) == block.size()) { }
    // The last part of a block may still fit.
    while (filler.write("f", 1) == 1) { }
    struct statvfs disk;
    return ::statvfs(QFile::encodeName(path()).constData(), &disk) == 0 && disk.f_bavail == 0;
}

bool SmallDisk::setReadOnly(bool readOnly)
{
    if (!m_mounted)
        return false;
    // A remount passes the size again; without MS_RDONLY it makes the disk writable again.
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", flags,
               options(m_bytes).constData())
        == 0;
}
