#include "tools/grevlin/QuibBuilder.h"
#include "foundation/FileLimits.h"
#include "foundation/MarkupReader.h"
#include "foundation/PageCheck.h"
#include "foundation/PathUtils.h"
#include "foundation/PictureReader.h"
#include "foundation/ServedFile.h"

#include "package/ArchiveUtils.h"
#include "tools/QuibFormat.h"
#include "tools/ZipWriter.h"
#include "tools/grevlin/PageImageFinder.h"
#include "tools/grevlin/ProgressWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace {
const QString QUIB_SUFFIX = QStringLiteral("quib");
// The most a file of the book may hold by its name, as the program reads files of its kind;
// 0 for a file held to the limit of what its bytes make it (a picture, a font, any other).
qint64 limitByName(const QString& entry)
{
    const QString suffix = QFileInfo(entry).suffix().toLower();
    if (suffix == QLatin1String("opf") || suffix == QLatin1String("ncx"))
        return FileLimits::PACKAGE_BYTES;
    static const QStringList pages = { QStringLiteral("html"), QStringLiteral("htm"),
        QStringLiteral("xhtml"), QStringLiteral("xhtm"), QStringLiteral("css") };
    if (pages.contains(suffix))
        return FileLimits::PAGE_BYTES;
    return suffix == QLatin1String("xml") ? FileLimits::FILE_BYTES : 0;
}

// Why the program would not read a document it reads beside the package (its navigation, an
// archive's container), as it reads them; empty when it would. A link that leads out of the
// book folder is not followed.
QString documentRefusal(const QString& bookFolder, const QString& path)
{
    if (PathUtils::pathInsideFolder(bookFolder, path).isNull())
        return QStringLiteral("it lies outside the book folder");
    if (PathUtils::isSpecialFile(path))
        return QStringLiteral("it is not a regular file");
    QByteArray bytes;
    QString refusal;
    if (!FileLimits::read(path, FileLimits::PACKAGE_BYTES, &bytes, &refusal))
        return refusal.isEmpty() ? QStringLiteral("it cannot be read") : refusal;
    QDomDocument document;
    MarkupReader::Problem problem;
    if (MarkupReader::read(&document, bytes, false, FileLimits::PACKAGE_BYTES, &problem))
        return QString();
    return problem.beyondLimits()
        ? problem.message
        : QStringLiteral("it is not read: %1 (line %2)").arg(problem.message).arg(problem.line);
}

// Puts the finished file in place of target. A link at target is replaced, not followed.
bool replaceFile(const QString& finished, const QString& target)
{
    const QFileInfo existing(target);
    if (existing.isDir() && !existing.isSymLink())
        return false;
    if ((existing.exists() || existing.isSymLink()) && !QFile::remove(target))
        return false;
    return QFile::rename(finished, target);
}

// A plain file name made of the base name's letters, digits, dots, hyphens and underscores.
QString safeFileName(const QString& baseName)
{
    QString name;
    for (const QChar c : baseName)
        name += (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')
                    || c == QLatin1Char('.'))
            ? c
            : QLatin1Char('_');
    return name.isEmpty() || name.startsWith(QLatin1Char('.')) ? QStringLiteral("book") + name
                                                               : name;
}
} // namespace

QuibBuilder::QuibBuilder(
    const BookPackage& package, const Options& options, ProgressWriter* progress)
    : m_package(package)
    , m_options(options)
    , m_progress(progress)
{ }

bool QuibBuilder::build(const QString& outputPath)
{
    // Listed before any file of this build exists in the book folder.
    const QStringList files = sourceFiles(outputPath);
    if (!withinLimits(files) || !pagesShownWhole() || !documentsReadable(files))
        return false;
    collectPages();
    m_progress->line(QStringLiteral("Collected %1 page images from %2 pages")
                         .arg(m_imageOrder.size())
                         .arg(m_pages.size()));
    QTemporaryFile source(QDir::tempPath() + QStringLiteral("/grevlin-source-XXXXXX.zip"));
    if (!source.open())
        return fail(QStringLiteral("Error: Unable to create a temporary file"));
    source.close();
    if (!writeSource(source.fileName(), files))
        return false;
    m_progress->line(QStringLiteral("Packed source archive: %1 entries").arg(files.size()));
    // A name ending in ".quib" keeps a file left behind by a killed build out of later
    // source archives.
    QTemporaryFile quib(m_package.folder() + QStringLiteral("/.grevlin-XXXXXX.quib"));
    if (!quib.open())
        return fail(QStringLiteral("Error: Unable to write in %1").arg(m_package.folder()));
    quib.close();
    if (!writeQuib(quib.fileName(), source.fileName()))
        return false;
    if (!replaceFile(quib.fileName(), outputPath)) {
        QFile::remove(quib.fileName());
        return fail(QStringLiteral("Error: Unable to write %1").arg(outputPath));
    }
    quib.setAutoRemove(false);
    m_progress->line(QStringLiteral("Wrote %1").arg(QDir::toNativeSeparators(outputPath)));
    return true;
}

QStringList QuibBuilder::sourceFiles(const QString& outputPath) const
{
    const QDir folder(m_package.folder());
    QStringList entries;
    QDirIterator it(folder.absolutePath(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = folder.relativeFilePath(info.filePath());
        if (info.isSymLink()
            && (info.isDir() || !PathUtils::isInsideFolder(folder.path(), info.filePath()))) {
            if (m_options.verbose)
                m_progress->line(QStringLiteral("Skipped link %1").arg(relative));
        } else if (info.isDir()) {
            entries << relative + QLatin1Char('/');
        } else if (isBookLog(info.absoluteFilePath())) {
            if (m_options.verbose)
                m_progress->line(QStringLiteral("Skipped the book's log %1").arg(relative));
        } else if (info.isFile() && info.suffix().compare(QUIB_SUFFIX, Qt::CaseInsensitive) != 0
            && info.absoluteFilePath() != QFileInfo(outputPath).absoluteFilePath()
            && info.absoluteFilePath() != m_package.opfPath()) {
            entries << relative;
        }
    }
    entries.sort();
    entries.prepend(folder.relativeFilePath(m_package.opfPath()));
    return entries;
}

bool QuibBuilder::isBookLog(const QString& path) const
{
    // The log and the backups its rolling keeps beside it ("<log>.1").
    for (const QString& log : m_package.logFiles()) {
        if (path == log)
            return true;
        bool number = false;
        if (path.startsWith(log + QLatin1Char('.')))
            path.mid(log.size() + 1).toInt(&number);
        if (number)
            return true;
    }
    return false;
}

bool QuibBuilder::withinLimits(const QStringList& files)
{
    const QDir folder(m_package.folder());
    qint64 total = 0;
    for (const QString& entry : files) {
        QFile file;
        // A file that cannot be opened fails the packing, with its own reason.
        if (entry.endsWith(QLatin1Char('/'))
            || !PathUtils::openRegularFile(file, folder.absoluteFilePath(entry)))
            continue;
        // Every file is held to what the program reads of its kind: the package and its
        // navigation, a page or a stylesheet by its name (the compiler reads them too), and
        // every file by its bytes, as whoever unpacks the book holds each entry (a picture,
        // a font or any other file of the book).
        const qint64 limit = limitByName(entry);
        QString refusal = limit > 0 ? FileLimits::refusal(file.size(), limit) : QString();
        if (refusal.isEmpty())
            refusal = FileLimits::refusalOf(file);
        if (!refusal.isEmpty())
            return fail(QStringLiteral("Error: %1 is not packed: %2").arg(entry, refusal));
        total += file.size();
    }
    // Told before anything is packed: packing gigabytes takes minutes.
    return total <= ArchiveUtils::totalLimit() || tooLargeInAll(total, 0);
}

bool QuibBuilder::tooLargeInAll(qint64 files, qint64 packed)
{
    const QString packedClause = packed > 0
        ? QStringLiteral(" and pack into %1").arg(FileLimits::sizeText(packed))
        : QString();
    return fail(QStringLiteral("Error: The book is not packed: its files take %1%2, and neither "
                               "the previewer nor the program opens a book whose files take "
                               "more than %3")
                    .arg(FileLimits::sizeText(files), packedClause,
                        FileLimits::sizeText(ArchiveUtils::totalLimit())));
}

QList<BookPackage::Item> QuibBuilder::pages() const
{
    // The table-of-contents page is read as a page is, whether the spine lists it or not.
    QList<BookPackage::Item> pages = m_package.spine();
    const BookPackage::Item toc = m_package.tocPage();
    if (!toc.path.isEmpty() && QFileInfo(toc.path).isFile())
        pages << toc;
    return pages;
}

bool QuibBuilder::pagesShownWhole()
{
    // Whoever shows the book (the previewer, the program) shows a page as the program does,
    // serving it nothing but pictures, fonts and stylesheets, by their bytes, and applying no
    // stylesheet instruction: a book whose pages it would not show whole is packed for nobody
    // to show as it is written.
    const QDir folder(m_package.folder());
    for (const BookPackage::Item& item : pages()) {
        if (item.path.isEmpty())
            continue;
        const QString page = folder.relativeFilePath(item.path);
        const QList<PageCheck::Problem> problems = PageCheck::of(folder.absolutePath(), item.path);
        if (problems.isEmpty())
            continue;
        const PageCheck::Problem& problem = problems.first();
        if (problem.loaded.isEmpty())
            return fail(
                QStringLiteral("Error: %1 is not packed: %2").arg(page, problem.why.text()));
        const bool file = QFileInfo(problem.loaded).isAbsolute();
        return fail(
            QStringLiteral("Error: %1 is not packed: it loads %2, which no page is served: %3")
                .arg(page, file ? folder.relativeFilePath(problem.loaded) : problem.loaded,
                    problem.why.text()));
    }
    return true;
}

bool QuibBuilder::documentsReadable(const QStringList& files)
{
    const QDir folder(m_package.folder());
    QStringList documents;
    const QString navigation = m_package.navigationPath();
    const QFileInfo navigationFile(navigation);
    if (navigationFile.exists() || navigationFile.isSymLink())
        documents << navigation;
    // The program looks for the container by this pattern, folders first, then files in the
    // order the archive holds them, which is the order they are packed in.
    const QRegularExpression container(QRegularExpression::anchoredPattern(".*container.xml"));
    for (const QString& entry : files) {
        if (!entry.endsWith(QLatin1Char('/')) && container.match(entry).hasMatch()) {
            documents << folder.absoluteFilePath(entry);
            break;
        }
    }
    for (const QString& document : qAsConst(documents)) {
        const QString refusal = documentRefusal(folder.absolutePath(), document);
        if (!refusal.isEmpty())
            return fail(QStringLiteral("Error: %1 is not packed: %2")
                            .arg(folder.relativeFilePath(document), refusal));
    }
    return true;
}

void QuibBuilder::collectPages()
{
    const PageImageFinder finder(m_package.folder());
    const QDir folder(m_package.folder());
    for (const BookPackage::Item& item : m_package.spine()) {
        QJsonArray images;
        if (!item.path.isEmpty())
            for (const QString& path : finder.imagesOf(item.path))
                if (isPicture(path))
                    images.append(imageEntry(path, QString()));
        if (m_options.verbose)
            m_progress->line(QStringLiteral("Page %1: %2 (%3 images)")
                                 .arg(QString::number(m_pages.size() + 1), item.href,
                                     QString::number(images.size())));
        m_pages.append(
            QJsonObject { { QStringLiteral("document"), folder.relativeFilePath(item.path) },
                { QStringLiteral("images"), images } });
    }
    const BookPackage::Item cover = m_package.cover();
    if (cover.mediaType.startsWith(QLatin1String("image/")) && QFileInfo(cover.path).isFile()
        && isPicture(cover.path))
        m_coverEntry = imageEntry(cover.path, QStringLiteral("cover"));
}

bool QuibBuilder::isPicture(const QString& path)
{
    // The compiled book's pictures are read by whoever shows it: only pictures that the
    // program reads go in as pictures (every file stays in the source).
    QString refusal = PictureReader::check(path);
    // Nor one of more pixels than any reader is served (a page that shows one is not packed
    // at all: this is the cover).
    if (refusal.isEmpty()) {
        const ServedFile served(path);
        if (served.kind() == ContentGate::Kind::Picture)
            refusal = served.why().text();
    }
    if (refusal.isEmpty())
        return true;
    m_progress->line(QStringLiteral("Skipped the picture %1: %2")
                         .arg(QDir(m_package.folder()).relativeFilePath(path), refusal));
    return false;
}

QString QuibBuilder::imageEntry(const QString& path, const QString& name)
{
    if (m_imageEntries.contains(path))
        return m_imageEntries.value(path);
    const QString number = name.isEmpty()
        ? QStringLiteral("%1").arg(m_imageOrder.size() + 1, 4, 10, QLatin1Char('0'))
        : name;
    const QString suffix = QFileInfo(path).suffix().toLower();
    const QString entry = QString::fromLatin1(QuibFormat::PAGES_FOLDER) + number
        + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    m_imageOrder << path;
    m_imageEntries.insert(path, entry);
    return entry;
}

bool QuibBuilder::writeSource(const QString& archivePath, const QStringList& files)
{
    ZipWriter zip(archivePath);
    if (!zip.open())
        return fail(QStringLiteral("Error: %1").arg(zip.errorString()));
    const QDir folder(m_package.folder());
    for (const QString& entry : files) {
        if (m_options.verbose)
            m_progress->line(QStringLiteral("Adding %1").arg(entry));
        const QString path = folder.absoluteFilePath(entry);
        const bool added = entry.endsWith(QLatin1Char('/'))
            ? zip.addFolder(entry, QFileInfo(path).lastModified())
            : zip.addFile(entry, path, m_options.level);
        if (!added)
            return fail(QStringLiteral("Error: %1").arg(zip.errorString()));
    }
    if (!zip.close())
        return fail(QStringLiteral("Error: %1").arg(zip.errorString()));
    // Whoever unpacks the source (the previewer, the program as it opens a compiled book)
    // takes no more from an archive than a book may unpack to in all, nor copies a larger
    // source out of the compiled book: a book beyond it would be packed for nobody to open.
    const qint64 packed = QFileInfo(archivePath).size();
    const qint64 limit = ArchiveUtils::totalLimit();
    return (zip.contentBytes() <= limit && packed <= limit)
        || tooLargeInAll(zip.contentBytes(), packed);
}

namespace {
// What makes most of a manifest of total bytes, as a clause (", 7.5 MB of them its title"):
// a title or a language of millions of characters, which a package's entities may make, or a
// page's document name. Empty when no one of them makes more than half of it.
QString largestPart(const QJsonObject& manifest, qint64 total)
{
    QString largest;
    qint64 largestBytes = 0;
    const auto weigh = [&](const QJsonValue& text, const QString& what) {
        // The text as the manifest holds it, escapes and all, without its quotes.
        const qint64 bytes
            = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact).size() - 4;
        if (bytes > largestBytes) {
            largestBytes = bytes;
            largest = what;
        }
    };
    weigh(manifest.value(QStringLiteral("title")), QStringLiteral("its title"));
    weigh(manifest.value(QStringLiteral("language")), QStringLiteral("its language"));
    const QJsonArray pages = manifest.value(QStringLiteral("pages")).toArray();
    for (int i = 0; i < pages.size(); ++i)
        weigh(pages.at(i).toObject().value(QStringLiteral("document")),
            QStringLiteral("the document name of its page %1").arg(i + 1));
    if (2 * largestBytes <= total)
        return QString();
    return QStringLiteral(", %1 of them %2").arg(FileLimits::sizeText(largestBytes), largest);
}
} // namespace

bool QuibBuilder::writeQuib(const QString& quibPath, const QString& sourcePath)
{
    // A book is packed only for a reader to open it.
    const QJsonObject object = manifest();
    const QByteArray contents = QJsonDocument(object).toJson();
    if (contents.size() > QuibFormat::MANIFEST_BYTES)
        return fail(QStringLiteral("Error: The book is not packed: its manifest takes %1 for its "
                                   "%2 pages%3, and neither the previewer nor the program reads a "
                                   "manifest larger than %4")
                        .arg(FileLimits::sizeText(contents.size()))
                        .arg(m_pages.size())
                        .arg(largestPart(object, contents.size()),
                            FileLimits::sizeText(QuibFormat::MANIFEST_BYTES)));
    ZipWriter zip(quibPath);
    bool written = zip.open()
        && zip.addData(
            QString::fromLatin1(QuibFormat::MIMETYPE_ENTRY), QByteArray(QuibFormat::MIMETYPE), 0)
        && zip.addData(QString::fromLatin1(QuibFormat::MANIFEST_ENTRY), contents, m_options.level);
    for (int i = 0; written && i < m_imageOrder.size(); ++i)
        written = zip.addFile(
            m_imageEntries.value(m_imageOrder.at(i)), m_imageOrder.at(i), m_options.level);
    // The source archive is compressed already: it is stored as it is.
    written = written && zip.addFile(sourceEntry(), sourcePath, 0) && zip.close();
    return written || fail(QStringLiteral("Error: %1").arg(zip.errorString()));
}

QJsonObject QuibBuilder::manifest() const
{
    QJsonObject object { { QStringLiteral("format"), QuibFormat::FORMAT_VERSION },
        { QStringLiteral("title"), m_package.title() },
        { QStringLiteral("language"), m_package.language() },
        { QStringLiteral("locale"), m_options.locale },
        { QStringLiteral("package"), QFileInfo(m_package.opfPath()).fileName() },
        { QStringLiteral("source"), sourceEntry() }, { QStringLiteral("pages"), m_pages } };
    if (!m_coverEntry.isEmpty())
        object.insert(QStringLiteral("cover"), m_coverEntry);
    return object;
}

QString QuibBuilder::sourceEntry() const
{
    return QString::fromLatin1(QuibFormat::SOURCE_FOLDER)
        + safeFileName(QFileInfo(m_package.opfPath()).completeBaseName()) + QStringLiteral(".zip");
}

bool QuibBuilder::fail(const QString& error)
{
    m_error = error;
    return false;
}
