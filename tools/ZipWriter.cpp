/*
 * Builds a zip archive through minizip's zip API. open() creates the file; each add call opens one
 * entry with openEntry(), writes its bytes and closes it with closeEntry(); close() writes the
 * central directory. Entries go in one at a time, in call order, through the one handle, and
 * contentBytes() sums the uncompressed bytes written. Each failure records its message through
 * fail(), which returns false, so a step's result and its error come from one expression.
 */
#include "tools/ZipWriter.h"
#include "foundation/PathUtils.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace {
const int COPY_BUFFER_SIZE = 65536;
// In the "version made by" field, the high byte 3 names Unix, so readers take the upper half of
// the external attributes as a Unix mode; 20 means zip version 2.0.
const uLong MADE_BY_UNIX = (3 << 8) | 20;
// General-purpose bit 11, which marks the stored name as UTF-8.
const uLong FLAG_UTF8_NAME = 0x800;
const quint32 FILE_ATTRIBUTES = (0100644u << 16);
// Mode 040755 (a folder, rwxr-xr-x) sits in the upper half, plus the MS-DOS folder bit 0x10 in the
// low byte.
const quint32 FOLDER_ATTRIBUTES = (040755u << 16) | 0x10;
// An entry whose expected size reaches this value is written as zip64: a 4 GiB file of 4294967296
// bytes is.
const qint64 ZIP32_LIMIT = Q_INT64_C(0xffffffff);

zipFile handleOf(void* handle)
{
    return static_cast<zipFile>(handle);
}

zip_fileinfo fileInfo(const QDateTime& modified, quint32 attributes)
{
    QDateTime local = modified.isValid() ? modified.toLocalTime() : QDateTime::currentDateTime();
    // The DOS time that zip stores cannot hold a year before 1980, so earlier times become its
    // first moment.
    if (local.date().year() < 1980)
        local = QDateTime(QDate(1980, 1, 1), QTime(0, 0));
    zip_fileinfo info = {};
    info.tmz_date.tm_year = uInt(local.date().year());
    // The struct counts months from 0, so March is 2.
    info.tmz_date.tm_mon = uInt(local.date().month() - 1);
    info.tmz_date.tm_mday = uInt(local.date().day());
    info.tmz_date.tm_hour = uInt(local.time().hour());
    info.tmz_date.tm_min = uInt(local.time().minute());
    info.tmz_date.tm_sec = uInt(local.time().second());
    info.external_fa = attributes;
    return info;
}
} // namespace

ZipWriter::ZipWriter(const QString& path)
    : m_path(path)
{ }

ZipWriter::~ZipWriter()
{
    if (m_handle)
        zipClose(handleOf(m_handle), nullptr);
}

bool ZipWriter::open()
{
    m_handle = zipOpen64(QFile::encodeName(m_path).constData(), APPEND_STATUS_CREATE);
    return m_handle || fail(QStringLiteral("cannot create %1").arg(m_path));
}

bool ZipWriter::addFolder(const QString& name, const QDateTime& modified)
{
    return openEntry(name, modified, 0, 0, FOLDER_ATTRIBUTES) && closeEntry(name);
}

bool ZipWriter::addData(const QString& name, const QByteArray& data, int level)
{
    // Data has no file behind it, so the entry takes the current time.
    if (!openEntry(name, QDateTime::currentDateTime(), level, data.size(), FILE_ATTRIBUTES))
        return false;
    if (zipWriteInFileInZip(handleOf(m_handle), data.constData(), unsigned(data.size())) != ZIP_OK)
        return fail(QStringLiteral("cannot write %1").arg(name));
    m_contentBytes += data.size();
    return closeEntry(name);
}

bool ZipWriter::addFile(const QString& name, const QString& localPath, int level)
{
    // Opening a named pipe waits for a writer for ever.
    if (PathUtils::isSpecialFile(localPath))
        return fail(QStringLiteral("%1 is not a regular file").arg(localPath));
    // The input is opened before the entry, so an unreadable file adds no entry.
    QFile input(localPath);
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(localPath));
    const QDateTime modified = QFileInfo(localPath).lastModified();
    if (!openEntry(name, modified, level, input.size(), FILE_ATTRIBUTES))
        return false;
    QByteArray buffer(COPY_BUFFER_SIZE, '\0');
    for (;;) {
        const qint64 count = input.read(buffer.data(), buffer.size());
        if (count < 0)
            return fail(QStringLiteral("cannot read %1").arg(localPath));
        if (count == 0)
            break;
        if (zipWriteInFileInZip(handleOf(m_handle), buffer.constData(), unsigned(count)) != ZIP_OK)
            return fail(QStringLiteral("cannot write %1").arg(name));
        m_contentBytes += count;
    }
    return closeEntry(name);
}

bool ZipWriter::close()
{
    if (!m_handle)
        return false;
    const int result = zipClose(handleOf(m_handle), nullptr);
    // Cleared even when finishing fails, so the destructor does not close the handle a second
    // time.
    m_handle = nullptr;
    return result == ZIP_OK || fail(QStringLiteral("cannot finish %1").arg(m_path));
}

bool ZipWriter::openEntry(
    const QString& name, const QDateTime& modified, int level, qint64 size, quint32 attributes)
{
    if (!m_handle)
        return fail(QStringLiteral("archive %1 is not open").arg(m_path));
    const zip_fileinfo info = fileInfo(modified, attributes);
    // A level of 0 or less stores the bytes as they are. -MAX_WBITS asks zlib for raw deflate data
    // without its own header, which is how zip entries hold it.
    const int method = level > 0 ? Z_DEFLATED : 0;
    const int result = zipOpenNewFileInZip4_64(handleOf(m_handle), name.toUtf8().constData(), &info,
        nullptr, 0, nullptr, 0, nullptr, method, level, 0, -MAX_WBITS, DEF_MEM_LEVEL,
        Z_DEFAULT_STRATEGY, nullptr, 0, MADE_BY_UNIX, FLAG_UTF8_NAME, size >= ZIP32_LIMIT ? 1 : 0);
    return result == ZIP_OK || fail(QStringLiteral("cannot add %1").arg(name));
}

bool ZipWriter::closeEntry(const QString& name)
{
    return zipCloseFileInZip(handleOf(m_handle)) == ZIP_OK
        || fail(QStringLiteral("cannot finish %1").arg(name));
}

bool ZipWriter::fail(const QString& error)
{
    m_error = error;
    return false;
}
