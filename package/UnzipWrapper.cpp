#include "package/UnzipWrapper.h"
#include "foundation/PathUtils.h"

#include "foundation/FileLimits.h"
#include "foundation/Logger.h"
#include "package/ArchiveUtils.h"
#include "package/UnpackedEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QVector>

#include <unzip.h>

WQ_DECLARE_LOGGER("UnzipWrapper")

namespace {
const int COPY_BUFFER_SIZE = 256 * 1024;
// An archive is unpacked by workers when its files hold this much or more.
const qint64 PARALLEL_BYTES = 16 * 1024 * 1024;
const int PARALLEL_WORKERS = 4;
// General purpose flag bit 11: the entry name is stored as UTF-8.
const uLong FLAG_UTF8_NAME = 0x800;

const char* const LOCATE_FAILED = QT_TRANSLATE_NOOP("UnzipWrapper", "Unable to locate File: ");
const char* const INFO_FAILED
    = QT_TRANSLATE_NOOP("UnzipWrapper", "Unable to retrieve File Information: ");
const char* const OPEN_FAILED = QT_TRANSLATE_NOOP("UnzipWrapper", "Unable to retrieve Open File: ");
const char* const CLOSE_FAILED = QT_TRANSLATE_NOOP("UnzipWrapper", "Error closing file: ");
const char* const CREATE_FAILED = QT_TRANSLATE_NOOP("UnzipWrapper", "Unable to create File: ");
const char* const WRITE_FAILED = QT_TRANSLATE_NOOP("UnzipWrapper", "Unable to write File: ");
const char* const OUTSIDE_REFUSED
    = QT_TRANSLATE_NOOP("UnzipWrapper", "Refused to write outside the output folder: ");
const char* const UNSAFE_SKIPPED
    = QT_TRANSLATE_NOOP("UnzipWrapper", "Unsafe archive entry skipped: ");
const char* const PARENT_FAILED = QT_TRANSLATE_NOOP("UnzipWrapper", "Unable to create directory: ");
const char* const FOLDER_FAILED
    = QT_TRANSLATE_NOOP("UnzipWrapper", "Unable to create directory %1 under %2");
const char* const EXTRACT_FAILED = QT_TRANSLATE_NOOP("UnzipWrapper", "Extracting File %1 failed!");
const char* const SIZE_MISMATCH
    = QT_TRANSLATE_NOOP("UnzipWrapper", "File size differs from the archive's record: ");
const char* const DUPLICATE_ENTRY = QT_TRANSLATE_NOOP(
    "UnzipWrapper", "Archive entry appears more than once, only its first copy is used: ");
const char* const TOTAL_EXCEEDED
    = QT_TRANSLATE_NOOP("UnzipWrapper", "Unpacking stopped: %1 unpacks to more than %2 in all.");
const char* const ENTRY_EXCEEDED = QT_TRANSLATE_NOOP("UnzipWrapper",
    "Unpacking stopped: %1 holds %2, which unpacks to more than %3, the most the program "
    "takes of a file of its kind.");

unzFile handleOf(void* handle)
{
    return static_cast<unzFile>(handle);
}

// True for a file that holds nothing but an end-of-archive record without entries.
bool isEmptyArchive(const QString& path)
{
    const int recordSize = 22;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < recordSize)
        return false;
    const QByteArray record = file.read(recordSize);
    const int commentSize = quint8(record.at(20)) | (quint8(record.at(21)) << 8);
    return record.startsWith("PK\x05\x06") && record.mid(4, 16) == QByteArray(16, '\0')
        && file.size() == recordSize + commentSize;
}
} // namespace

UnzipWrapper::UnzipWrapper(const QString& archivePath)
    : m_archivePath(archivePath)
{ }

UnzipWrapper::~UnzipWrapper()
{
    close();
}

int UnzipWrapper::open()
{
    if (isOpen())
        return 0;
    m_handle = unzOpen64(QFile::encodeName(m_archivePath).constData());
    // minizip refuses an archive without entries; it is a valid archive all the same.
    m_emptyArchive = !m_handle && isEmptyArchive(m_archivePath);
    return isOpen() ? 0 : 1;
}

int UnzipWrapper::close()
{
    m_emptyArchive = false;
    if (!m_handle)
        return UNZ_OK;
    const int result = unzClose(handleOf(m_handle));
    m_handle = nullptr;
    return result;
}

QStringList UnzipWrapper::list()
{
    if (m_listed || !m_handle) {
        m_listed = m_listed || m_emptyArchive;
        return m_entries;
    }
    QStringList folders;
    QStringList files;
    if (!readEntries(&folders, &files))
        return m_entries;
    m_entries = folders + files;
    m_listed = true;
    for (const QString& name : qAsConst(m_skipped))
        report(UNSAFE_SKIPPED, ArchiveUtils::displayName(name));
    for (const QString& name : qAsConst(m_duplicates))
        report(DUPLICATE_ENTRY, ArchiveUtils::displayName(name));
    return m_entries;
}

bool UnzipWrapper::readEntries(QStringList* folders, QStringList* files)
{
    unz_global_info64 global;
    if (unzGetGlobalInfo64(handleOf(m_handle), &global) != UNZ_OK)
        return false;
    int result = unzGoToFirstFile(handleOf(m_handle));
    while (result == UNZ_OK && readCurrentEntry(folders, files))
        result = unzGoToNextFile(handleOf(m_handle));
    return true;
}

bool UnzipWrapper::readCurrentEntry(QStringList* folders, QStringList* files)
{
    const unzFile handle = handleOf(m_handle);
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    // The whole stored name, NUL bytes included: a name cut at a NUL would look harmless.
    QByteArray raw(int(info.size_filename) + 1, '\0');
    if (unzGetCurrentFileInfo64(
            handle, &info, raw.data(), uLong(raw.size()), nullptr, 0, nullptr, 0)
        != UNZ_OK)
        return false;
    raw.chop(1);
    // Decoded with the explicit size: the QByteArray overloads would stop at a NUL.
    const QString name = (info.flag & FLAG_UTF8_NAME)
        ? QString::fromUtf8(raw.constData(), raw.size())
        : QString::fromLatin1(raw.constData(), raw.size());
    if (!ArchiveUtils::isSafeEntryName(name)
        || ArchiveUtils::isSymbolicLink(quint32(info.version), quint32(info.external_fa))) {
        m_skipped << name;
        return true;
    }
    if (m_positions.contains(name)) {
        if (!m_duplicates.contains(name))
            m_duplicates << name;
        return true;
    }
    unz64_file_pos position;
    if (unzGetFilePos64(handle, &position) != UNZ_OK)
        return false;
    m_positions.insert(
        name, { position.pos_in_zip_directory, position.num_of_file, info.uncompressed_size });
    (name.endsWith(QLatin1Char('/')) ? folders : files)->append(name);
    return true;
}

int UnzipWrapper::extractFile(const QString& entryName, const QString& outputFolder)
{
    std::atomic<qint64> budget { extractionLimit() };
    std::atomic<bool> stop { false };
    list();
    return extractEntry({ m_handle, nullptr, &budget, &stop }, entryName, outputFolder);
}

QDir UnzipWrapper::extractAll(const QString& outputFolder)
{
    const QStringList entries = list();
    QDir().mkpath(outputFolder);
    const QDir output(outputFolder);
    // What the archive records is enough to refuse it before anything is unpacked, never to
    // let it through: the bytes are counted again as they are inflated. No entry's kind is
    // known yet, so each may say it holds as much as a file of the largest kind.
    const qint64 budget = extractionLimit();
    qint64 declared = 0;
    for (const QString& entry : entries) {
        const quint64 size = m_positions.value(entry).size;
        if (size > quint64(ArchiveUtils::MAX_ENTRY_BYTES)) {
            reportLimitExceeded(entry, ArchiveUtils::MAX_ENTRY_BYTES);
            return output;
        }
        declared += qint64(size);
    }
    if (declared > budget) {
        reportLimitExceeded(QString(), budget);
        return output;
    }
    // Inflating is most of the time of opening a large book: the files of a large archive are
    // unpacked by a few workers, each with a reader of its own, when they are many.
    const int workers = declared >= PARALLEL_BYTES && entries.size() >= 2 * PARALLEL_WORKERS
        ? qBound(1, QThread::idealThreadCount(), PARALLEL_WORKERS)
        : 1;
    if (workers < 2 || !extractInParallel(entries, outputFolder, workers))
        extractInTurn(entries, outputFolder);
    return output;
}

void UnzipWrapper::extractInTurn(const QStringList& entries, const QString& outputFolder)
{
    const QDir output(outputFolder);
    std::atomic<qint64> budget { extractionLimit() };
    std::atomic<bool> stop { false };
    const Reader reader { m_handle, nullptr, &budget, &stop };
    for (const QString& entry : entries) {
        if (m_limitExceeded)
            break;
        const QString target = output.absoluteFilePath(entry);
        if (entry.endsWith(QLatin1Char('/'))) {
            if (!PathUtils::isInsideFolder(outputFolder, target) || !output.mkpath(entry)) {
                report(FOLDER_FAILED, entry, outputFolder);
                m_failed << entry;
            }
            continue;
        }
        const QString parent = QFileInfo(target).absolutePath();
        if (!QFileInfo(parent).isDir() && !QDir().mkpath(parent))
            report(PARENT_FAILED, parent);
        // An entry that met a limit stops the archive, which is refused whole: it is told so,
        // not as an entry that failed.
        if (extractEntry(reader, entry, outputFolder) != 0 && !m_limitExceeded) {
            report(EXTRACT_FAILED, entry, QString());
            m_failed << entry;
        }
    }
}

bool UnzipWrapper::extractInParallel(
    const QStringList& entries, const QString& outputFolder, int workers)
{
    // Made in turn, every folder comes before the file that needs it. A file named like the
    // folder of another file would make the outcome depend on which comes first: such an
    // archive is unpacked in turn.
    QSet<QString> files;
    for (const QString& entry : entries)
        if (!entry.endsWith(QLatin1Char('/')))
            files.insert(entry);
    for (const QString& entry : entries) {
        for (int at = entry.indexOf(QLatin1Char('/')); at > 0 && at + 1 < entry.size();
             at = entry.indexOf(QLatin1Char('/'), at + 1))
            if (files.contains(entry.left(at)))
                return false;
    }

    // The folders, in the order and with the reports of an extraction in turn; the files'
    // notes wait for their place in that order.
    const QDir output(outputFolder);
    QVector<QList<Note>> notes(entries.size());
    QVector<int> results(entries.size(), 0);
    QVector<int> fileIndexes;
    for (int i = 0; i < entries.size(); ++i) {
        const QString& entry = entries.at(i);
        const QString target = output.absoluteFilePath(entry);
        if (entry.endsWith(QLatin1Char('/'))) {
            if (!PathUtils::isInsideFolder(outputFolder, target) || !output.mkpath(entry))
                results[i] = 1;
            continue;
        }
        const QString parent = QFileInfo(target).absolutePath();
        if (!QFileInfo(parent).isDir() && !QDir().mkpath(parent))
            notes[i] << Note { PARENT_FAILED, parent, QString() };
        fileIndexes << i;
    }

    std::atomic<qint64> budget { extractionLimit() };
    std::atomic<bool> stop { false };
    std::atomic<int> next { 0 };
    // Each worker writes only the places of the entries it takes, never the containers.
    int* const result = results.data();
    QList<Note>* const noted = notes.data();
    QList<QThread*> threads;
    QVector<void*> handles;
    for (int w = 0; w < workers; ++w) {
        void* handle = unzOpen64(QFile::encodeName(m_archivePath).constData());
        if (!handle)
            break;
        handles << handle;
        threads << QThread::create([&, handle] {
            for (int k = next++; k < fileIndexes.size() && !stop; k = next++) {
                const int i = fileIndexes.at(k);
                result[i] = extractEntry(
                    { handle, noted + i, &budget, &stop }, entries.at(i), outputFolder);
            }
        });
        threads.last()->start();
    }
    for (QThread* thread : qAsConst(threads)) {
        thread->wait();
        delete thread;
    }
    for (void* handle : qAsConst(handles))
        unzClose(handleOf(handle));
    if (handles.isEmpty()) {
        for (int i : qAsConst(fileIndexes))
            results[i] = extractEntry(
                { m_handle, &notes[i], &budget, &stop }, entries.at(i), outputFolder);
    }

    // Told as an extraction in turn tells it, up to the entry that met the limit (an archive
    // whose entries unpack to more than they declare; which of them meets it depends on the
    // workers' pace): what the workers unpacked after it goes with the refused archive.
    for (int i = 0; i < entries.size(); ++i) {
        const QString& entry = entries.at(i);
        for (const Note& note : qAsConst(notes.at(i))) {
            if (!note.text)
                reportLimitExceeded(note.first, note.second.toLongLong());
            else if (note.second.isNull())
                report(note.text, note.first);
            else
                report(note.text, note.first, note.second);
        }
        if (m_limitExceeded)
            break;
        if (results.at(i) != 0) {
            if (entry.endsWith(QLatin1Char('/')))
                report(FOLDER_FAILED, entry, outputFolder);
            else
                report(EXTRACT_FAILED, entry, QString());
            m_failed << entry;
        }
    }
    return true;
}

qint64 UnzipWrapper::extractionLimit() const
{
    if (m_extractionLimit > 0)
        return m_extractionLimit;
    return ArchiveUtils::totalLimit();
}

QString UnzipWrapper::limitClause() const
{
    if (!m_limitExceeded)
        return QString();
    if (m_limitEntry.isEmpty())
        return tr("its files unpack to more than %1 in all")
            .arg(FileLimits::sizeText(m_limitBytes));
    return tr("its entry %1 unpacks to more than %2, the most the program takes of a file of "
              "its kind")
        .arg(ArchiveUtils::displayName(m_limitEntry), FileLimits::sizeText(m_limitBytes));
}

int UnzipWrapper::extractEntry(
    const Reader& reader, const QString& entryName, const QString& outputFolder)
{
    const auto found = m_positions.constFind(entryName);
    if (!reader.handle || found == m_positions.constEnd()) {
        note(reader, LOCATE_FAILED, entryName);
        return 1;
    }
    unz64_file_pos position;
    position.pos_in_zip_directory = found->directoryOffset;
    position.num_of_file = found->fileNumber;
    if (unzGoToFilePos64(handleOf(reader.handle), &position) != UNZ_OK) {
        note(reader, LOCATE_FAILED, entryName);
        return 1;
    }
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(handleOf(reader.handle), &info, nullptr, 0, nullptr, 0, nullptr, 0)
        != UNZ_OK) {
        note(reader, INFO_FAILED, entryName);
        return 1;
    }
    const QString target = QDir::cleanPath(QDir(outputFolder).absoluteFilePath(entryName));
    if (!PathUtils::isInsideFolder(outputFolder, target) || QFileInfo(target).isSymLink()) {
        note(reader, OUTSIDE_REFUSED, entryName);
        return 1;
    }
    const EntryRecord record { quint64(info.uncompressed_size), quint64(info.compressed_size),
        quint32(info.compression_method) };
    return copyCurrentEntry(reader, entryName, target, record);
}

int UnzipWrapper::copyCurrentEntry(const Reader& reader, const QString& entryName,
    const QString& target, const EntryRecord& record)
{
    const unzFile handle = handleOf(reader.handle);
    // Opened before the target is made: an entry that cannot be read leaves no empty file.
    if (unzOpenCurrentFile(handle) != UNZ_OK) {
        note(reader, OPEN_FAILED, entryName);
        return 1;
    }
    QFile output(target);
    // Unbuffered: the copy writes whole buffers of its own.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        unzCloseCurrentFile(handle);
        note(reader, CREATE_FAILED, entryName);
        return 1;
    }
    const int result = copyCurrentData(reader, entryName, output, record);
    // Whatever went wrong, no partial or unchecked file stays behind.
    if (result != 0)
        output.remove();
    return result;
}

int UnzipWrapper::copyCurrentData(
    const Reader& reader, const QString& entryName, QFile& output, const EntryRecord& record)
{
    const unzFile handle = handleOf(reader.handle);
    QByteArray buffer(COPY_BUFFER_SIZE, '\0');
    UnpackedEntry unpacked;
    quint64 written = 0;
    for (;;) {
        const int count = unzReadCurrentFile(handle, buffer.data(), unsigned(buffer.size()));
        if (count == 0)
            break;
        if (count < 0) {
            logger().warn(QStringLiteral("Reading %1 failed (%2)").arg(entryName).arg(count));
            unzCloseCurrentFile(handle);
            return 1;
        }
        if (!unpacked.take(buffer.constData(), count)) {
            unzCloseCurrentFile(handle);
            noteLimitExceeded(reader, entryName, unpacked.limit());
            return 1;
        }
        // Taken whole or not at all: workers share the budget.
        if (reader.budget->fetch_sub(count) < count) {
            unzCloseCurrentFile(handle);
            noteLimitExceeded(reader, QString(), extractionLimit());
            return 1;
        }
        written += quint64(count);
        if (output.write(buffer.constData(), count) != count) {
            unzCloseCurrentFile(handle);
            note(reader, WRITE_FAILED, entryName);
            return 1;
        }
    }
    // The library checks the checksum only when the data ends where the record says it
    // does; a record that promises more (or a stored entry whose two sizes differ) would
    // otherwise pass as a short file.
    const bool sizeHolds = written == record.uncompressedSize
        && (record.method != 0 || record.compressedSize == record.uncompressedSize);
    if (unzCloseCurrentFile(handle) != UNZ_OK) {
        note(reader, CLOSE_FAILED, entryName);
        return 1;
    }
    if (!sizeHolds) {
        note(reader, SIZE_MISMATCH, entryName);
        return 1;
    }
    if (!output.flush()) {
        note(reader, WRITE_FAILED, entryName);
        return 1;
    }
    return 0;
}

void UnzipWrapper::note(const Reader& reader, const char* text, const QString& argument)
{
    if (reader.notes)
        *reader.notes << Note { text, argument, QString() };
    else
        report(text, argument);
}

void UnzipWrapper::noteLimitExceeded(const Reader& reader, const QString& entryName, qint64 limit)
{
    reader.stop->store(true);
    if (reader.notes)
        *reader.notes << Note { nullptr, entryName, QString::number(limit) };
    else
        reportLimitExceeded(entryName, limit);
}

void UnzipWrapper::reportLimitExceeded(const QString& entryName, qint64 limit)
{
    m_limitExceeded = true;
    m_limitEntry = entryName;
    m_limitBytes = limit;
    const QString size = FileLimits::sizeText(limit);
    if (entryName.isEmpty()) {
        logger().error(QStringLiteral("Unpacking stopped: %1 unpacks to more than %2 bytes in all.")
                           .arg(m_archivePath)
                           .arg(limit));
        emit emitConsoleMessage(tr(TOTAL_EXCEEDED).arg(m_archivePath, size));
        return;
    }
    const QString name = ArchiveUtils::displayName(entryName);
    logger().error(QStringLiteral("Unpacking stopped: %1 holds %2, which unpacks to more than %3 "
                                  "bytes.")
                       .arg(m_archivePath, name)
                       .arg(limit));
    emit emitConsoleMessage(tr(ENTRY_EXCEEDED).arg(m_archivePath, name, size));
}

void UnzipWrapper::report(const char* text, const QString& argument)
{
    logger().warn(QString::fromLatin1(text) + argument);
    emit emitConsoleMessage(tr(text) + argument);
}

void UnzipWrapper::report(const char* text, const QString& first, const QString& second)
{
    const QString english = QString::fromLatin1(text);
    const QString translated = tr(text);
    logger().warn(second.isNull() ? english.arg(first) : english.arg(first, second));
    emit emitConsoleMessage(
        second.isNull() ? translated.arg(first) : translated.arg(first, second));
}
