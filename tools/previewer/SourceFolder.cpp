/*
 * Unpacks the source entry a Quib book carries into a private temporary folder and answers where a
 * file of that source lies on disk. unpack copies the entry into a zip file beside a "book"
 * folder, extract inflates every entry into that folder, and the zip is then removed. Each failure
 * goes through fail, which drops the folder and clears the root, so filePath answers nothing
 * afterwards. Entries are checked for unsafe names, symbolic links, and their own and total
 * unpacked sizes.
 */
#include "tools/previewer/SourceFolder.h"

#include "foundation/FileLimits.h"
#include "package/ArchiveUtils.h"
#include "package/UnpackedEntry.h"
#include "tools/QuibReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unzip.h>

namespace {
// Each read inflates at most this many bytes of an entry into the one reused buffer.
const int COPY_BUFFER_SIZE = 65536;

// The name of the current entry, NUL bytes included.
QString currentName(unzFile handle, unz_file_info64* info)
{
    // The first call only learns the name's length. The second reads the name into a buffer one
    // byte longer, and chopping that byte leaves exactly size_filename bytes. Any NUL bytes are
    // kept, so the safety check sees them.
    if (unzGetCurrentFileInfo64(handle, info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return QString();
    QByteArray raw(int(info->size_filename) + 1, '\0');
    if (unzGetCurrentFileInfo64(handle, info, raw.data(), uLong(raw.size()), nullptr, 0, nullptr, 0)
        != UNZ_OK)
        return QString();
    raw.chop(1);
    return QString::fromUtf8(raw.constData(), raw.size());
}
} // namespace

SourceFolder::SourceFolder() = default;
SourceFolder::~SourceFolder() = default;

// Always returns false, so callers can return its result. Resetting m_dir deletes the temporary
// folder along with anything already unpacked.
bool SourceFolder::fail(const QString& error)
{
    m_error = error;
    m_dir.reset();
    m_root.clear();
    return false;
}

bool SourceFolder::unpack(QuibReader& reader)
{
    const QString entry = reader.sourceEntry();
    if (entry.isEmpty())
        return fail(tr("The book carries no source."));
    // QTemporaryDir makes its folder readable by its owner only.
    m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/previewer-XXXXXX"));
    if (!m_dir->isValid())
        return fail(tr("No temporary folder could be made."));
    // The unpacked files go in a subfolder of their own, so the copied source.zip is never among
    // them.
    m_root = QDir(m_dir->filePath(QStringLiteral("book"))).absolutePath();
    QFile archive(m_dir->filePath(QStringLiteral("source.zip")));
    if (!archive.open(QIODevice::WriteOnly) || !reader.copyEntry(entry, &archive))
        return fail(tr("The book's source cannot be read."));
    archive.close();
    const bool extracted = extract(archive.fileName());
    // The zip is removed whether extraction succeeded or not.
    QFile::remove(archive.fileName());
    return extracted;
}

bool SourceFolder::extract(const QString& archivePath)
{
    const qint64 limit = ArchiveUtils::totalLimit();
    unzFile handle = unzOpen64(QFile::encodeName(archivePath).constData());
    if (!handle)
        return fail(tr("The book's source is no zip archive."));
    QDir root;
    root.mkpath(m_root);
    qint64 total = 0;
    QString error;
    QByteArray buffer(COPY_BUFFER_SIZE, '\0');
    // The loop ends when minizip reports no further entry, or at the first error. Whatever was
    // unpacked before the error is removed by fail.
    for (int status = unzGoToFirstFile(handle); status == UNZ_OK && error.isEmpty();
         status = unzGoToNextFile(handle)) {
        unz_file_info64 info;
        const QString name = currentName(handle, &info);
        if (!ArchiveUtils::isSafeEntryName(name)
            || ArchiveUtils::isSymbolicLink(quint32(info.version), quint32(info.external_fa))) {
            error = tr("The book's source holds an unsafe entry: %1")
                        .arg(ArchiveUtils::displayName(name));
            break;
        }
        const QString target = m_root + QLatin1Char('/') + name;
        // A name ending in a slash is a folder entry: it is made and has no data to read.
        if (name.endsWith(QLatin1Char('/'))) {
            root.mkpath(target);
            continue;
        }
        root.mkpath(QFileInfo(target).absolutePath());
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly) || unzOpenCurrentFile(handle) != UNZ_OK) {
            error = tr("The book's source cannot be unpacked.");
            break;
        }
        // Counted as it is inflated: what the archive records of an entry is not its size.
        UnpackedEntry unpacked;
        for (;;) {
            const int count = unzReadCurrentFile(handle, buffer.data(), unsigned(buffer.size()));
            // A negative count is an inflate error, and zero is the entry's end.
            if (count < 0) {
                error = tr("The book's source is damaged.");
                break;
            }
            if (count == 0)
                break;
            if (!unpacked.take(buffer.constData(), count)) {
                error = tr("The book's source holds %1, which unpacks to more than %2, the most "
                           "the program takes of a file of its kind.")
                            .arg(ArchiveUtils::displayName(name),
                                FileLimits::sizeText(unpacked.limit()));
                break;
            }
            // This is checked before the chunk is written, so nothing beyond the total limit ever
            // reaches the disk.
            total += count;
            if (total > limit) {
                error = tr("The book's source unpacks to more than %1 in all.")
                            .arg(FileLimits::sizeText(limit));
                break;
            }
            if (out.write(buffer.constData(), count) != count) {
                error = tr("The book's source cannot be unpacked.");
                break;
            }
        }
        // Closing an entry can report damage found only at its end. It is recorded only when no
        // earlier reason was, so the first reason is kept.
        if (unzCloseCurrentFile(handle) != UNZ_OK && error.isEmpty())
            error = tr("The book's source is damaged.");
    }
    unzClose(handle);
    return error.isEmpty() ? true : fail(error);
}

QString SourceFolder::filePath(const QString& entry) const
{
    if (m_root.isEmpty() || !ArchiveUtils::isSafeEntryName(entry))
        return QString();
    const QFileInfo file(m_root + QLatin1Char('/') + entry);
    const QString canonical = file.canonicalFilePath();
    const QString root = QFileInfo(m_root).canonicalFilePath();
    // The canonical path resolves links and "..", and is empty for a missing file. The root is
    // compared with a trailing slash, so a sibling such as "book2" does not pass as inside "book".
    if (!file.isFile() || canonical.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')))
        return QString();
    return canonical;
}
