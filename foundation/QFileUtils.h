#ifndef STORIOLA_FOUNDATION_QFILEUTILS_H
#define STORIOLA_FOUNDATION_QFILEUTILS_H

#include "foundation/ContentGate.h"
#include "foundation/FileLimits.h"

#include <QAtomicInt>
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QDir;
class QFileDevice;

// The program's file handling: reading and writing the book's text files, free file and
// folder names, derived paths, suffix tests, copying and deleting folder trees, and the
// way from a chosen book file to its OPF package. Failures are reported through the result
// and the log; nothing is shown to the user here.
class QFileUtils
{
public:
    static bool exists(const QString& path);

    // Whole file; empty when it cannot be opened, and (logged) when it is larger than limit
    // (a page or a stylesheet of a book is far smaller than FileLimits::FILE_BYTES), which
    // is then not read at all.
    static QByteArray getContentsAsBytes(
        const QString& path, qint64 limit = FileLimits::FILE_BYTES);
    // One of the program's own files (templates, help pages), in UTF-8. A book's page or
    // stylesheet is read by the two below, as every reader of the program reads one.
    static QString getContents(const QString& path);
    // A page of a book: its text as every reader of a page decodes it (MarkupReader::pageText);
    // empty when it is not read (no regular file, larger than a page may be, or in an encoding
    // that does not read it).
    static QString getPageContents(const QString& path);
    // A stylesheet's text, as every reader of a stylesheet decodes it
    // (ContentGate::styleSheetText); empty past a stylesheet's limit. encoding (when given)
    // receives the encoding it is read in.
    static QString getStyleSheetContents(
        const QString& path, ContentGate::StyleSheetEncoding* encoding = nullptr);
    // The same, for whoever writes the text back changed (ContentGate::styleSheetBytes, with
    // the encoding it was read in): false when it is not read, no regular file, larger than a
    // stylesheet may be or not to be opened, or not read as text that it could be written back
    // as (ContentGate::styleSheetEditRefusal); refusal (when given) then receives why, and is
    // left empty when it could not be opened. A writer writes nothing of a stylesheet it did
    // not read so.
    static bool readStyleSheet(const QString& path, QString* text,
        ContentGate::StyleSheetEncoding* encoding, QString* refusal = nullptr);
    // The bytes setContentsAsUTF8 writes: UTF-8 after its byte-order mark. A file's limit is
    // measured on these, mark included, before they are written.
    static QByteArray utf8WithByteOrderMark(const QString& text);
    // Every line without its terminator (LF or CR LF), empty lines included.
    static QStringList getContentLines(const QString& path);
    // Fill the placeholders, then write in the locale encoding without byte-order mark.
    // Both writers replace the file whole or not at all, inside the bound (see
    // writeBytesAtomically), and return whether it was written.
    static bool setContents(const QString& path, const QString& text, const QString& bound,
        const QMap<QString, QString>& placeholders = {});
    // Fill the placeholders, then write UTF-8 with byte-order mark (page markup).
    static bool setContentsAsUTF8(const QString& path, const QString& text, const QString& bound,
        const QMap<QString, QString>& placeholders = {});

    // folder/base.suffix, else the first free folder/base-N.suffix (N from 1), free on disk (no
    // file, folder or link there, a link that leads nowhere included) and among the files only
    // the next save writes (UnsavedFiles); creates nothing.
    static QString getFileName(
        const QString& folder, const QString& baseName, const QString& suffix);
    // Creates name, else name-<milliseconds> in the parent and returns its absolute path;
    // a null string when no folder can be made there after a bounded number of tries.
    static QString getUniqueDir(const QDir& parent, const QString& name);
    // Creates a private (owner-only) folder with an unpredictable name starting with
    // prefix + "-" in the system temporary folder and returns its absolute path; a null
    // string, logged, when it cannot be created.
    static QString createTempDir(const QString& prefix);
    // 24 letters and digits, always ending in "33": a fresh name for fonts served to pages.
    static QString createUniqueName();
    // <absolute folder>/<complete base name>_thumb.<suffix>; for a GIF, which the toolkit
    // does not write, <absolute folder>/<complete base name>_thumb.gif.png.
    static QString getThumbFileName(const QString& imagePath);
    // toPath relative to the folder of fromFile; empty when toPath is empty.
    static QString getRelativizedPath(const QString& fromFile, const QString& toPath);
    // UTF-8 percent-encoding; letters, digits, "-._~" and ":/\" stay as they are.
    static QString toSafePercentEncodedPath(const QString& path);
    // The local file an address names (a file URL, or a path relative to the folder or
    // absolute), percent-decoded once, as the web engine reads it: a "#" or "?" that is not
    // encoded ends the path. Empty for another scheme or a fragment alone.
    static QString localFileOfAddress(const QString& address, const QString& folder);
    // The resource folder of the help pages in the interface language.
    static QString getHelpPath();

    // These two take a whole path, the three after them a suffix; all ignore case.
    static bool isOPFSuffix(const QString& path);
    static bool isExcludedFormat(const QString& path);
    static bool isFontSuffix(const QString& suffix);
    static bool isCssSuffix(const QString& suffix);
    static bool isHtmlSuffix(const QString& suffix);
    // A folder that does not exist counts as writable; callers test existence themselves.
    static bool isFolderWritable(const QString& folder);

    // Symbolic links are copied and removed as links, never followed: a link in a book
    // folder must not make the program copy or delete files outside it.
    static bool copyRecursively(const QString& source, const QString& target);
    static bool removeDir(const QString& folder);
    // Copies the first count entries (all with -1) of the folder, in name order, into a new
    // temporary folder and returns its path; a null string when that folder cannot be made.
    static QString copyToTempDirectory(const QString& folder, int count);

    // What an importer or the page dependency copier tells the author (an entry it skipped,
    // one it could not extract, a copy cut short), as a console line.
    using Reporter = std::function<void(const QString& message)>;
    // Copies an HTML page and, as it loads, every local file it uses, into the target folder.
    // A file whose copy is cut short as the page loads, after this returns, is told to report
    // (when given).
    static bool copyHtmlWithDependencies(const QString& htmlPath, const QDir& targetFolder,
        const QString& targetName, const Reporter& report = Reporter());
    // The OPF package of a chosen .opf, .epub or .quib file; a null string otherwise.
    static QString getOPFPath(const QString& path);
    // As above; createdFolder receives the absolute path of the folder made for unpacking an
    // archive (empty when none was made), also when the unpacking then failed. A set cancel
    // flag (borrowed) stops a running source extractor; report, when given, receives the
    // importer's messages.
    static QString getOPFPath(const QString& path, QString* createdFolder,
        const QAtomicInt* cancel = nullptr, const Reporter& report = Reporter());
    static QString getOPFFromEpub(
        const QString& path, QString* createdFolder = nullptr, const Reporter& report = Reporter());
    static QString getOPFFromQuib(const QString& path, QString* createdFolder = nullptr,
        const QAtomicInt* cancel = nullptr, const Reporter& report = Reporter());

    // What the three operations above need from the importers and the page dependency
    // tracker, which live in a higher room and are registered at start-up. Without them the
    // operations fail, logged.
    struct ImportHooks
    {
        // Unpacks the archive into the folder and sets the OPF path relative to it (null when
        // there is none); false when the archive could not be imported. A set cancel flag
        // (borrowed, may be null) stops the work; the importer's messages go to report (which
        // may be empty).
        using Unpacker = std::function<bool(const QString& archive, const QString& folder,
            QString* relativeOPFPath, const QAtomicInt* cancel, const Reporter& report)>;
        Unpacker unpackEpub;
        Unpacker unpackQuib;
        // Starts loading the page and copies every local file it uses into the folder; a copy
        // cut short is told to report (which may be empty).
        std::function<void(
            const QString& htmlPath, const QString& targetFolder, const Reporter& report)>
            copyDependencies;
    };
    // Replaces the registered hooks and returns the previous ones.
    static ImportHooks setImportHooks(const ImportHooks& hooks);

    // Replaces the file at path by the bytes, whole or not at all: on any failed write the
    // old file stays as it was; logged. A file that already holds these bytes is left
    // untouched. It is a save of one file (FileTransaction), the one way a file of the
    // program is replaced whole; a read-only file is not replaced. The file must lie inside
    // the bound, links resolved (a book's folder for a file of a book; else the folder the
    // path names): a file in a folder that leads out of it is refused and nothing is written;
    // a file that is itself a link leading out is replaced, the link by the file.
    static bool writeBytesAtomically(
        const QString& path, const QByteArray& bytes, const QString& bound);
    // Why a stylesheet of a book holding exactly these bytes, byte-order mark and all, would
    // not be read again (larger than FileLimits::PAGE_BYTES), as a clause; empty when it
    // would be. Every stylesheet the program writes for a book is measured so first.
    static QString styleSheetRefusal(const QByteArray& bytes);
    // Writes the stylesheet as writeBytesAtomically() does when styleSheetRefusal() finds
    // nothing; else nothing is written, and refusal (when given) receives why.
    static bool writeStyleSheet(const QString& path, const QByteArray& bytes, const QString& bound,
        QString* refusal = nullptr);

    // True when the file at path holds exactly these bytes.
    static bool holdsBytes(const QString& path, const QByteArray& bytes);

    // The written bytes on the disk itself: a disk that runs full late says so here.
    static bool syncToDisk(QFileDevice& file);

private:
    static QString getOPFFromArchive(const QString& path, const ImportHooks::Unpacker& unpack,
        const QString& format, QString* createdFolder, const QAtomicInt* cancel,
        const Reporter& report);
    // A new folder beside an opened archive into which it is unpacked; null on failure.
    static QString extractionFolderFor(const QString& path);
};

#endif
