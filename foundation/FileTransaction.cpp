#include "foundation/FileTransaction.h"

#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "foundation/QFileUtils.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

WQ_DECLARE_LOGGER("FileTransaction")

namespace {

const QString JOURNAL_NAME = QStringLiteral(".wq-save-journal");
const QByteArray JOURNAL_HEADER = "wq-save-journal 1";
const QByteArray JOURNAL_END = "end";
const QString TEMPORARY_SUFFIX = QStringLiteral(".wq-new");
const int RANDOM_LENGTH = 8;
const int NAME_ATTEMPTS = 16;
const char* const CONTEXT = "FileTransaction";
const char* const WRITE_FAILED
    = QT_TRANSLATE_NOOP("FileTransaction", "%1 could not be written: %2");
const char* const READ_ONLY
    = QT_TRANSLATE_NOOP("FileTransaction", "%1 is read-only: the save does not replace it.");
const char* const OUTSIDE = QT_TRANSLATE_NOOP("FileTransaction",
    "%1 lies outside the book folder: the save does not "
    "write there.");
// The longest path a file system takes, in bytes; a journal writes each byte of a path as
// at most three.
const qint64 LONGEST_PATH = 4096;

// The hidden temporary name of a file: "." + its name + "." + eight letters or digits +
// ".wq-new", beside it.
const QRegularExpression& temporaryName()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\.(.+)\\.[a-z0-9]{%1}\\.wq-new$").arg(RANDOM_LENGTH));
    return pattern;
}

QString randomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < RANDOM_LENGTH; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(36)]);
    return part;
}

QString temporaryFor(const QString& target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.')
        + randomPart() + TEMPORARY_SUFFIX;
}

bool isTemporaryOf(const QString& temporary, const QString& target)
{
    const QFileInfo temp(temporary);
    const QFileInfo final(target);
    const QRegularExpressionMatch match = temporaryName().match(temp.fileName());
    return match.hasMatch() && match.captured(1) == final.fileName()
        && temp.absolutePath() == final.absolutePath();
}

// Every path of a transaction in one form, so that two spellings of a file are one file.
QString keyOf(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The cleaned absolute form of path when it names a file inside the folder, links resolved,
// or a link whose own folder is inside though it leads out: renaming onto such a link
// replaces the link itself and writes nothing where it led. A null string otherwise.
QString placeInside(const QString& folder, const QString& path)
{
    const QString inside = PathUtils::pathInsideFolder(folder, path);
    if (!inside.isNull())
        return inside;
    const QString cleaned = QDir::cleanPath(QDir(folder).absoluteFilePath(path));
    const QFileInfo info(cleaned);
    if (info.isSymLink() && PathUtils::isInsideFolder(folder, info.absolutePath()))
        return cleaned;
    return QString();
}

QString translated(const char* text)
{
    return QCoreApplication::translate(CONTEXT, text);
}

// A rename or removal in a folder lasts through a crash once the folder itself is synced.
void syncFolder(const QString& folder)
{
#ifdef Q_OS_UNIX
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
#else
    Q_UNUSED(folder)
#endif
}

// Replaces the target by the temporary file in one step of the file system.
bool renameOnto(const QString& temporary, const QString& target, QString* error)
{
    std::error_code code;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(temporary).toStdString()),
        std::filesystem::path(QFile::encodeName(target).toStdString()), code);
    if (code && error)
        *error = QString::fromStdString(code.message());
    return !code;
}

QByteArray encoded(const QString& path)
{
    return QUrl::toPercentEncoding(path, "/");
}

QString decoded(const QByteArray& text)
{
    return QUrl::fromPercentEncoding(text);
}

#ifdef STORIOLA_WITH_TESTS
FileTransaction::PassObserver& passObserver()
{
    static FileTransaction::PassObserver observer;
    return observer;
}
#endif

// Tells a test's observer how far a pass is; nothing in a build without the tests.
void notePass([[maybe_unused]] int done, [[maybe_unused]] int total)
{
#ifdef STORIOLA_WITH_TESTS
    const FileTransaction::PassObserver observer = passObserver();
    if (observer)
        observer(done, total);
#endif
}

// The files of the folder and the length of the longest path among them, relative to it.
struct FolderExtent
{
    qint64 files = 0;
    qint64 longestPath = 0;
};

FolderExtent extentOf(const QString& folder)
{
    FolderExtent extent;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        ++extent.files;
        extent.longestPath = qMax(
            extent.longestPath, qint64(QFile::encodeName(root.relativeFilePath(it.next())).size()));
    }
    return extent;
}

// The longest journal a save of a folder of that extent writes: an entry ("R", two paths,
// spaces, a line end) for each of its files.
qint64 journalLimitOf(const FolderExtent& extent)
{
    const qint64 longestEntry = 5 + 2 * 3 * qMin(extent.longestPath, LONGEST_PATH);
    return JOURNAL_HEADER.size() + JOURNAL_END.size() + 2 + (extent.files + 1) * longestEntry;
}

// Does what the journal of the folder lists and removes it. A journal that did not reach its
// end was written by a pass that never began: it is only removed. A journal larger than any
// save of the folder could write is removed unread.
FileTransaction::Recovery finishJournal(const QString& folder)
{
    FileTransaction::Recovery recovery;
    const QString journal = QDir(folder).filePath(JOURNAL_NAME);
    const QFileInfo info(journal);
    if (!info.exists() && !info.isSymLink())
        return recovery;
    recovery.journal = journal;
    const FolderExtent extent = extentOf(folder);
    const qint64 limit = journalLimitOf(extent);
    QList<QByteArray> lines;
    if (!info.isFile() || info.isSymLink()) {
        logger().warn(QStringLiteral("Save journal %1 is no file; removed").arg(journal));
        recovery.outcome = FileTransaction::Recovery::Refused;
    } else if (info.size() > limit) {
        logger().warn(
            QStringLiteral("Save journal %1 holds %2 bytes, more than any save of the folder "
                           "writes (%3); removed unread")
                .arg(journal)
                .arg(info.size())
                .arg(limit));
        recovery.outcome = FileTransaction::Recovery::Refused;
    } else {
        QFile file(journal);
        if (file.open(QIODevice::ReadOnly))
            lines = file.read(limit).split('\n');
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const bool whole
        = lines.size() >= 2 && lines.first() == JOURNAL_HEADER && lines.last() == JOURNAL_END;
    if (recovery.outcome == FileTransaction::Recovery::Refused) {
        // Said above.
    } else if (!whole) {
        logger().warn(QStringLiteral("Save journal %1 is incomplete; ignored").arg(journal));
        recovery.outcome = lines.isEmpty() || lines.first() == JOURNAL_HEADER
            ? FileTransaction::Recovery::Unfinished
            : FileTransaction::Recovery::Refused;
    } else if (lines.size() - 2 > extent.files) {
        logger().warn(QStringLiteral("Save journal %1 lists %2 files, more than the folder holds; "
                                     "removed unfollowed")
                          .arg(journal)
                          .arg(lines.size() - 2));
        recovery.outcome = FileTransaction::Recovery::Refused;
    } else {
        logger().info(QStringLiteral("Finishing an interrupted save in %1").arg(folder));
        recovery.outcome = FileTransaction::Recovery::Finished;
        for (const QByteArray& line : lines.mid(1, lines.size() - 2)) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 3 && fields.at(0) == "R") {
                // Only a temporary file of this program, beside a file inside the folder.
                const QString temporary
                    = PathUtils::pathInsideFolder(folder, decoded(fields.at(1)));
                const QString target = placeInside(folder, decoded(fields.at(2)));
                const QFileInfo temp(temporary);
                const bool ours
                    = !temporary.isNull() && !target.isNull() && isTemporaryOf(temporary, target);
                // The pass had put this one in place before it was cut short.
                if (ours && !temp.exists() && !temp.isSymLink() && QFileInfo::exists(target)) {
                    ++recovery.placedBefore;
                    continue;
                }
                if (!ours || !temp.isFile() || temp.isSymLink()) {
                    logger().warn(QStringLiteral("Save journal entry %1 ignored")
                                      .arg(QString::fromUtf8(line)));
                    ++recovery.ignored;
                    continue;
                }
                QString error;
                if (renameOnto(temporary, target, &error))
                    ++recovery.placed;
                else
                    logger().error(
                        QStringLiteral("Could not put %1 in place: %2").arg(target, error));
            } else if (fields.size() == 2 && fields.at(0) == "D") {
                const QString target = PathUtils::pathInsideFolder(folder, decoded(fields.at(1)));
                if (!target.isNull() && QFileInfo(target).isFile() && QFile::remove(target)) {
                    ++recovery.removed;
                } else if (target.isNull()) {
                    logger().warn(QStringLiteral("Save journal entry %1 ignored")
                                      .arg(QString::fromUtf8(line)));
                    ++recovery.ignored;
                }
            } else {
                logger().warn(
                    QStringLiteral("Save journal entry %1 ignored").arg(QString::fromUtf8(line)));
                ++recovery.ignored;
            }
        }
    }
    QFile::remove(journal);
    syncFolder(folder);
    return recovery;
}

} // namespace

FileTransaction::FileTransaction(const QString& journalFolder)
    : m_journalFolder(QFileInfo(journalFolder).absoluteFilePath())
{ }

FileTransaction::~FileTransaction()
{
    discard();
}

bool FileTransaction::stage(const QString& path, const QByteArray& bytes, Order order)
{
    // As a saved file does, a link is followed while it leads to a file inside the folder: the
    // file it names gets the bytes. A link that leads out is replaced itself, by the file.
    const QFileInfo info(path);
    QString target = keyOf(path);
    if (info.isSymLink()) {
        const QString followed = keyOf(info.symLinkTarget());
        if (!PathUtils::pathInsideFolder(m_journalFolder, followed).isNull())
            target = followed;
    }
    const bool replacingLink = QFileInfo(target).isSymLink();
    if (m_removalSet.remove(target))
        m_removals.removeAll(target);
    if (m_staged.contains(target)) {
        QFile::remove(m_staged.take(target));
        for (QList<Entry>* list : { &m_entries, &m_finalEntries }) {
            for (int i = list->size() - 1; i >= 0; --i) {
                if (list->at(i).target == target)
                    list->removeAt(i);
            }
        }
    }
    if (!replacingLink && QFileUtils::holdsBytes(target, bytes))
        return true;

    QFile file;
    bool created = false;
    const auto fail = [&](const QString& reason) {
        logger().error(QStringLiteral("Could not write %1: %2").arg(target, reason));
        m_error = translated(WRITE_FAILED).arg(QDir::toNativeSeparators(target), reason);
        if (file.isOpen())
            file.close();
        if (created)
            file.remove();
        return false;
    };
    // Nothing outside the folder is written, through a link or a path: a folder on the way
    // that leads out is refused.
    if (placeInside(m_journalFolder, target).isNull()) {
        logger().error(
            QStringLiteral("Refused to write %1: it lies outside %2").arg(target, m_journalFolder));
        m_error = translated(OUTSIDE).arg(QDir::toNativeSeparators(target));
        return false;
    }
    if (replacingLink)
        logger().info(QStringLiteral("%1 is a link that leads out of %2: the save replaces the "
                                     "link by the file")
                          .arg(target, m_journalFolder));
    // A folder in the file's place would stop the pass half way: it is refused here.
    if (!replacingLink && QFileInfo(target).isDir())
        return fail(QString::fromLocal8Bit(std::strerror(EISDIR)));
    // The author made the file read-only: a rename would replace it all the same.
    if (!replacingLink && QFileInfo(target).isFile()
        && !(QFile::permissions(target) & QFileDevice::WriteOwner)) {
        logger().error(QStringLiteral("Refused to replace the read-only file %1").arg(target));
        m_error = translated(READ_ONLY).arg(QDir::toNativeSeparators(target));
        return false;
    }
    QString temporary;
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        temporary = temporaryFor(target);
        file.setFileName(temporary);
        created = file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        if (created)
            break;
        if (QFileInfo::exists(temporary) || QFileInfo(temporary).isSymLink())
            continue;
        break;
    }
    if (!created)
        return fail(file.errorString());
    if (!replacingLink && QFileInfo(target).isFile())
        file.setPermissions(QFile::permissions(target));
    // The rename comes later: every byte must be on the disk before it, a full disk said.
    if (file.write(bytes) != bytes.size() || !file.flush() || !QFileUtils::syncToDisk(file))
        return fail(file.errorString());
    file.close();
    (order == Final ? m_finalEntries : m_entries).append(Entry { target, temporary });
    m_staged.insert(target, temporary);
    return true;
}

void FileTransaction::stageRemoval(const QString& path)
{
    const QString target = keyOf(path);
    if (PathUtils::pathInsideFolder(m_journalFolder, target).isNull()) {
        logger().warn(QStringLiteral("Refused to remove %1: it lies outside %2")
                          .arg(target, m_journalFolder));
        return;
    }
    if (!m_removalSet.contains(target)) {
        m_removalSet.insert(target);
        m_removals << target;
    }
}

bool FileTransaction::isStaged(const QString& path) const
{
    const QString target = keyOf(path);
    return m_removalSet.contains(target) || m_staged.contains(target);
}

QString FileTransaction::stagedFile(const QString& path) const
{
    const QString target = keyOf(path);
    if (m_removalSet.contains(target))
        return QString();
    return m_staged.value(target, path);
}

bool FileTransaction::isEmpty() const
{
    return m_entries.isEmpty() && m_finalEntries.isEmpty() && m_removals.isEmpty();
}

QString FileTransaction::journalPath() const
{
    return QDir(m_journalFolder).filePath(JOURNAL_NAME);
}

QString FileTransaction::relativeToJournal(const QString& path) const
{
    if (placeInside(m_journalFolder, path).isNull())
        return QString();
    return QDir(m_journalFolder).relativeFilePath(path);
}

bool FileTransaction::writeJournal()
{
    QByteArray text = JOURNAL_HEADER + '\n';
    int covered = 0;
    for (const QList<Entry>* list : { &m_entries, &m_finalEntries }) {
        for (const Entry& entry : *list) {
            const QString temporary = relativeToJournal(entry.temporary);
            const QString target = relativeToJournal(entry.target);
            if (temporary.isNull() || target.isNull())
                continue;
            text += "R " + encoded(temporary) + ' ' + encoded(target) + '\n';
            ++covered;
        }
    }
    for (const QString& removal : qAsConst(m_removals)) {
        const QString target = relativeToJournal(removal);
        if (target.isNull())
            continue;
        text += "D " + encoded(target) + '\n';
        ++covered;
    }
    // One rename is whole by itself: only a pass of several needs the journal.
    if (covered == 0 || m_entries.size() + m_finalEntries.size() + m_removals.size() < 2)
        return true;
    text += JOURNAL_END + '\n';
    // The journal itself appears whole or not at all.
    const QString journal = journalPath();
    const QString temporary = temporaryFor(journal);
    QFile file(temporary);
    QString error;
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        && file.write(text) == text.size() && file.flush() && QFileUtils::syncToDisk(file);
    if (!written)
        error = file.errorString();
    file.close();
    if (!written || !renameOnto(temporary, journal, &error)) {
        QFile::remove(temporary);
        logger().error(
            QStringLiteral("Could not write the save journal %1: %2").arg(journal, error));
        m_error = translated(WRITE_FAILED).arg(QDir::toNativeSeparators(journal), error);
        return false;
    }
    syncFolder(m_journalFolder);
    return true;
}

void FileTransaction::removeJournal()
{
    if (QFileInfo::exists(journalPath())) {
        QFile::remove(journalPath());
        syncFolder(m_journalFolder);
    }
}

bool FileTransaction::commit()
{
    m_changed.clear();
    if (isEmpty())
        return true;
    // A pass of an earlier save that could not be finished comes first.
    const Recovery earlier = finishJournal(m_journalFolder);
    if (earlier.outcome != Recovery::NoJournal)
        logger().warn(QStringLiteral("A save journal was left in %1; it was dealt with before "
                                     "this save")
                          .arg(m_journalFolder));
    notePass(-1, m_entries.size() + m_finalEntries.size());
    if (!writeJournal()) {
        discard();
        return false;
    }
    const QList<Entry> entries = m_entries + m_finalEntries;
    const QStringList removals = m_removals;
    m_entries.clear();
    m_finalEntries.clear();
    m_staged.clear();
    m_removals.clear();
    m_removalSet.clear();

    bool complete = true;
    QSet<QString> folders;
    for (int i = 0; i < entries.size(); ++i) {
        notePass(i, entries.size());
        const Entry& entry = entries.at(i);
        QString error;
        if (renameOnto(entry.temporary, entry.target, &error)) {
            m_changed << entry.target;
            folders.insert(QFileInfo(entry.target).absolutePath());
            continue;
        }
        complete = false;
        logger().error(QStringLiteral("Could not put %1 in place: %2").arg(entry.target, error));
        m_error = translated(WRITE_FAILED).arg(QDir::toNativeSeparators(entry.target), error);
    }
    notePass(entries.size(), entries.size());
    for (const QString& removal : removals) {
        if (QFile::remove(removal)) {
            m_changed << removal;
            folders.insert(QFileInfo(removal).absolutePath());
        } else if (QFileInfo::exists(removal)) {
            logger().warn(QStringLiteral("File %1 could not be deleted").arg(removal));
        }
    }
    for (const QString& folder : qAsConst(folders))
        syncFolder(folder);
    if (complete)
        removeJournal();
    return complete;
}

void FileTransaction::discard()
{
    for (const QList<Entry>* list : { &m_entries, &m_finalEntries }) {
        for (const Entry& entry : *list)
            QFile::remove(entry.temporary);
    }
    m_entries.clear();
    m_finalEntries.clear();
    m_staged.clear();
    m_removals.clear();
    m_removalSet.clear();
}

QString FileTransaction::errorString() const
{
    return m_error;
}

QStringList FileTransaction::changedFiles() const
{
    return m_changed;
}

FileTransaction::Recovery FileTransaction::recover(
    const QString& journalFolder, const QStringList& otherFolders)
{
    const QString folder = QFileInfo(journalFolder).absoluteFilePath();
    Recovery recovery = finishJournal(folder);
    for (const QString& other : QStringList(folder) + otherFolders) {
        // A folder that leads out of the book, by a link, is not swept.
        const QString inside
            = other == folder ? folder : PathUtils::pathInsideFolder(folder, other);
        if (inside.isNull()) {
            logger().warn(QStringLiteral("Left %1 alone: it lies outside %2").arg(other, folder));
            continue;
        }
        const QDir dir(inside);
        const QStringList leftovers
            = dir.entryList(QStringList(QStringLiteral(".*") + TEMPORARY_SUFFIX),
                QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& name : leftovers) {
            if (!temporaryName().match(name).hasMatch())
                continue;
            logger().info(QStringLiteral("Removing %1 left by an unfinished save").arg(name));
            if (QFile::remove(dir.filePath(name)))
                ++recovery.leftovers;
        }
    }
    return recovery;
}

#ifdef STORIOLA_WITH_TESTS
void FileTransaction::setPassObserver(const PassObserver& observer)
{
    passObserver() = observer;
}
#endif
