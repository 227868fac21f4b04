/*
 * Carries one save of a fixed-layout book through a file transaction. The constructor pins the
 * pages' stylesheet link state. beginContents lists the pages in the package and stages the
 * unsaved converted pictures. stagePages writes the changed pages under a deadline and lists the
 * files they use, and endContents stages removals, the navigation and, last, the package. Each
 * step checks m_failed first, so after a failure the remaining steps do nothing and commit()
 * discards the transaction. commit() alone settles the book: on failure it keeps it dirty with the
 * error, and on success it notes pages saved and updates the unsaved-picture records.
 */
#include "model/BookSave.h"

#include "foundation/Constants.h"
#include "foundation/FileLimits.h"
#include "foundation/Logger.h"
#include "foundation/PageLoader.h"
#include "foundation/QFileUtils.h"
#include "foundation/UnsavedFiles.h"
#include "layout/Layout.h"
#include "model/FixedLayoutBook.h"
#include "model/Page.h"
#include "model/UnsavedPictures.h"
#include "package/NcxDocument.h"
#include "package/OPFDocument.h"
#include "package/PackageUtils.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QMap>

WQ_DECLARE_LOGGER("FixedLayoutBook")

namespace Velbin {

BookSave::BookSave(FixedLayoutBook& book)
    : m_book(book)
    , m_transaction(book.bookFolder)
{
    // The pages' stylesheet links cannot change while the save runs: they are looked at once.
    m_book.m_fixedLinkState = QString();
    m_book.m_fixedLinkState = m_book.styleSheetLinkState();
}

BookSave::~BookSave()
{
    // Cleared whether or not the save committed, so the book no longer holds the state taken when
    // the save began.
    m_book.m_fixedLinkState = QString();
    // commit() sets m_committed whatever its outcome, so only a save dropped before commit() logs
    // this warning.
    if (!m_committed)
        logger().warn(QStringLiteral("A save of %1 was left unfinished; nothing of it was written")
                          .arg(m_book.bookFolder));
}

bool BookSave::stageContents()
{
    beginContents();
    bool done = false;
    while (!done) {
        // With no deadline, one call stages every remaining page; the loop ends early only on a
        // failure, so endContents finds m_nextPage at the end.
        if (!stagePages(QDeadlineTimer(QDeadlineTimer::Forever), &done))
            return false;
    }
    return endContents();
}

void BookSave::beginContents()
{
    if (m_failed)
        return;
    // The package's page list is rebuilt from the book's current order, each page's href with its
    // page properties.
    QList<QPair<QString, int>> listed;
    listed.reserve(m_book.pages.size());
    for (const Page* page : qAsConst(m_book.pages))
        listed.append({ m_book.packageHref(page), page->pageProperties });
    m_book.opfDocument->setPages(listed);
    m_book.removeMissingFilesFromManifest();
    QSet<QString> shown;
    const bool everyPageRead = shownPictures(&shown);
    // Unsaved pictures are staged before any page, so a failure here stops the save before a page
    // is written.
    if (!stageUnsavedPictures(shown)) {
        m_failed = true;
        return;
    }
    // Replaced sources leave the package only when every page has been read.
    dropReplacedPictures(shown, everyPageRead);
    logger().info(QStringLiteral("Saving pages..."));
    // The page list is copied so endContents can tell whether the book's pages changed between the
    // calls.
    m_pages.clear();
    for (Page* page : qAsConst(m_book.pages))
        m_pages << page;
    m_nextPage = 0;
}

bool BookSave::stagePages(const QDeadlineTimer& until, bool* done)
{
    *done = false;
    if (m_failed)
        return false;
    // Only the pages that may have changed are written; the others' files stay untouched.
    while (m_nextPage < m_pages.size()) {
        // m_nextPage advances before the page is handled, so a later call resumes with the next
        // page. Example: with a deadline already expired, each call stages at most one page that
        // needs saving and returns with *done false until the last page is passed.
        Page* page = m_pages.at(m_nextPage++);
        if (!page) {
            logger().error(QStringLiteral("A page of %1 went while the book was saved")
                               .arg(m_book.bookFolder));
            m_failed = true;
            return false;
        }
        if (!page->needsSaving())
            continue;
        QString markup;
        if (!page->saveInto(m_transaction, &markup)) {
            // The page's own problem comes first, then the transaction's error; the general
            // message is used only when neither says anything.
            if (!page->saveProblem().isEmpty())
                m_error = page->saveProblem();
            else
                m_error = m_transaction.errorString().isEmpty()
                    ? tr("Page %1 could not be saved: its markup could not be had.")
                          .arg(QDir::toNativeSeparators(page->getHTMLPath()))
                    : m_transaction.errorString();
            m_failed = true;
            return false;
        }
        // Noted as saved only in commit(), once the files are in place.
        m_savedPages << page;
        addPageFilesToManifest(page, markup);
        if (until.hasExpired())
            break;
    }
    *done = m_nextPage >= m_pages.size();
    return true;
}

bool BookSave::endContents()
{
    if (m_failed)
        return false;
    // The package lists the pages as they were begun with.
    bool samePages = m_pages.size() == m_book.pages.size();
    for (int i = 0; samePages && i < m_pages.size(); ++i)
        samePages = m_pages.at(i) == m_book.pages.at(i);
    if (!samePages || m_nextPage < m_pages.size()) {
        logger().error(QStringLiteral("The pages of %1 changed while the book was saved")
                           .arg(m_book.bookFolder));
        m_failed = true;
        return false;
    }
    // A deleted page's file is removed only when its path is not already staged, so a file written
    // again at that path in this save is kept.
    for (const QString& file : qAsConst(m_book.m_filesToRemove)) {
        if (!m_transaction.isStaged(file))
            m_transaction.stageRemoval(file);
    }
    // A book without navigation gets one beside the package file, under the default name.
    if (!m_book.ncxDocument)
        m_book.ncxDocument = new NcxDocument(QDir(QFileInfo(m_book.opfPath).absolutePath())
                                                 .absoluteFilePath(WQ_DEFAULT_NCX_FILE_NAME),
            m_book.opfDocument);
    m_book.addLogManifestItem();
    // The package names every page: it comes last in the pass, after the navigation. Neither
    // is written when the program would not read it again, and then nothing of the save is.
    QString refusal;
    if (!m_book.ncxDocument->saveInto(m_transaction, &refusal)) {
        // A refusal with no reason leaves m_error empty; commit() then takes the transaction's
        // error instead.
        if (!refusal.isEmpty())
            m_error = tr("The navigation file %1 was not saved: %2. No file of the book was "
                         "written.")
                          .arg(QDir::toNativeSeparators(m_book.ncxDocument->filePath()), refusal);
        m_failed = true;
        return false;
    }
    if (!m_book.opfDocument->saveInto(m_transaction, &refusal)) {
        if (!refusal.isEmpty())
            m_error = tr("The package %1 was not saved: %2. No file of the book was written.")
                          .arg(QDir::toNativeSeparators(m_book.opfPath), refusal);
        m_failed = true;
        return false;
    }
    return true;
}

bool BookSave::stage(const QString& path, const QByteArray& bytes)
{
    if (m_failed)
        return false;
    // Any staging failure fails the whole save; nothing reaches the book before commit().
    if (m_transaction.stage(path, bytes))
        return true;
    m_failed = true;
    return false;
}

void BookSave::fail(const QString& message)
{
    m_failed = true;
    m_failureMessage = message;
}

void BookSave::placeFiles()
{
    // Runs the transaction's commit at most once; m_passDone keeps its result.
    if (m_failed || m_passRun)
        return;
    m_passRun = true;
    m_passDone = m_transaction.commit();
}

bool BookSave::commit()
{
    // Marked first, so the destructor does not warn whichever way the save ends.
    m_committed = true;
    bool done = !m_failed;
    if (done) {
        placeFiles();
        done = m_passDone;
    } else {
        m_transaction.discard();
        logger().error(QStringLiteral("Files of %1 could not be written; every file of the book "
                                      "is left as it was")
                           .arg(m_book.bookFolder));
    }
    // A step's own message is kept; only without one does the transaction's error explain the
    // outcome.
    if (m_error.isEmpty())
        m_error = m_transaction.errorString();
    if (!done) {
        m_book.m_saveError = m_error;
        // The author must not take the book for saved.
        m_book.dirty = true;
        logger().error(
            QStringLiteral("The book in %1 was not saved completely").arg(m_book.bookFolder));
        emit m_book.emitConsoleMessage(m_failureMessage.isEmpty()
                ? tr("The book could not be saved completely; it keeps its unsaved changes")
                : m_failureMessage);
        return false;
    }
    m_book.m_saveError.clear();
    // What the author is told of the save that she did not ask for is shown her.
    bool told = false;
    // Only pages actually written in this save are noted as saved and checked for a form note.
    for (Page* page : qAsConst(m_savedPages)) {
        page->noteSaved();
        // The author is told what the save changed of a page's form that she did not.
        if (!page->savedFormNote().isEmpty()) {
            logger().info(QStringLiteral("%1 was written in the program's own form")
                              .arg(page->getHTMLPath()));
            emit m_book.emitConsoleMessage(page->savedFormNote());
            told = true;
        }
    }
    if (m_book.m_unsavedPictures) {
        // Every copy listed while staging counts as written, also those no page showed and that
        // were therefore not staged.
        for (const QString& copy : qAsConst(m_settledCopies))
            m_book.m_unsavedPictures->written(copy);
        for (const QString& thumbnail : qAsConst(m_settledThumbnails))
            m_book.m_unsavedPictures->thumbnailWritten(thumbnail);
        // Dropped sources are forgotten only now, when the package without them is in place.
        for (const QString& source : qAsConst(m_droppedSources))
            m_book.m_unsavedPictures->forgetSource(source);
    }
    // Walked from the end so removeAt does not shift entries still to be visited; a path that
    // still exists stays listed for the next save.
    for (int i = m_book.m_filesToRemove.size() - 1; i >= 0; --i) {
        if (!QFileInfo::exists(m_book.m_filesToRemove.at(i)))
            m_book.m_filesToRemove.removeAt(i);
    }
    // Clean by default; any page still holding unparsable markup below sets it dirty again.
    m_book.dirty = false;
    // The author's markup that a page could not take is not in the page's file, which keeps
    // the page's last well-formed version: she is told, and the book keeps that change.
    for (Page* page : qAsConst(m_book.pages)) {
        // A null malformedMarkup means the page holds no edit it could not take.
        if (page->malformedMarkup().isNull())
            continue;
        m_book.dirty = true;
        const PageLoader::XhtmlProblem problem = page->malformedMarkupProblem();
        logger().warn(QStringLiteral("%1 was saved without the author's markup, which is not "
                                     "well-formed XHTML")
                          .arg(page->getHTMLPath()));
        emit m_book.emitConsoleMessage(
            tr("%1 was saved as its last well-formed version: your HTML edit of it is not "
               "well-formed XHTML (line %2, column %3: %4). Correct it in the HTML tab, then "
               "save again.")
                .arg(page->getName().toHtmlEscaped())
                .arg(problem.line)
                .arg(problem.column)
                .arg(problem.message.toHtmlEscaped()));
        told = true;
    }
    // The console is forced open once, however many messages were sent.
    if (told)
        emit m_book.forceShowConsole();
    return true;
}

bool BookSave::shownPictures(QSet<QString>* pictures) const
{
    bool everyPageRead = true;
    for (const Page* page : qAsConst(m_book.pages)) {
        // A page with no layout or with an unread reason adds no pictures and marks the set
        // incomplete; a layout not yet parsed adds its pictures but also marks it incomplete.
        const Layout* layout = page->getLayout();
        // A page the program does not read may show any picture of the book.
        if (!layout || !page->unreadReason().isEmpty()) {
            everyPageRead = false;
            continue;
        }
        everyPageRead = everyPageRead && layout->isParsed();
        for (int side = 0; side < layout->sideCount(); ++side) {
            const QString picture = layout->getImagePath(PageSide(side));
            if (!picture.isEmpty())
                pictures->insert(QDir::cleanPath(QFileInfo(picture).absoluteFilePath()));
        }
    }
    return everyPageRead;
}

bool BookSave::stageUnsavedPictures(const QSet<QString>& shown)
{
    if (!m_book.m_unsavedPictures)
        return true;
    for (const QString& copy : m_book.m_unsavedPictures->paths()) {
        // Every held copy is settled, shown or not; only a shown one is staged, with bytes read
        // from its held file.
        m_settledCopies << copy;
        if (!shown.contains(copy))
            continue;
        const QString file = UnsavedFiles::heldFile(copy);
        const QString thumbnail = QFileUtils::getThumbFileName(copy);
        const QString heldThumbnail = UnsavedFiles::heldFile(thumbnail);
        // A shown copy whose held file is missing fails the save, with a message naming the copy.
        if (!QFileInfo(file).isFile()) {
            logger().error(QStringLiteral("The converted picture %1 is not in %2; the book is not "
                                          "saved")
                               .arg(copy, file));
            m_error = tr("The converted page image %1 could not be read; the book was not saved.")
                          .arg(QDir::toNativeSeparators(copy));
            m_failed = true;
            return false;
        }
        // The thumbnail is staged only when a held one exists; a failed stage has already set
        // m_failed.
        if (!stage(copy, QFileUtils::getContentsAsBytes(file, FileLimits::PICTURE_BYTES))
            || (QFileInfo(heldThumbnail).isFile()
                && !stage(thumbnail,
                    QFileUtils::getContentsAsBytes(heldThumbnail, FileLimits::PICTURE_BYTES)))) {
            m_error = m_transaction.errorString();
            return false;
        }
        logger().info(QStringLiteral("Writing the converted picture %1").arg(copy));
    }
    // The thumbnails made while the book was shown go beside their pictures, when they are
    // still those of pictures a page shows.
    const QMap<QString, QString> thumbnails = m_book.m_unsavedPictures->heldThumbnails();
    // Keys are thumbnail paths, values the pictures they were made from. A thumbnail is skipped
    // when its picture is not shown, its held file is missing or empty, or it is older than the
    // picture's readable file.
    for (auto it = thumbnails.cbegin(); it != thumbnails.cend(); ++it) {
        const QFileInfo made(UnsavedFiles::heldFile(it.key()));
        if (!shown.contains(it.value()) || !made.isFile() || made.size() == 0
            || made.lastModified() < QFileInfo(UnsavedFiles::readable(it.value())).lastModified())
            continue;
        if (!stage(it.key(),
                QFileUtils::getContentsAsBytes(made.filePath(), FileLimits::PICTURE_BYTES))) {
            m_error = m_transaction.errorString();
            return false;
        }
        m_settledThumbnails << it.key();
    }
    return true;
}

void BookSave::dropReplacedPictures(const QSet<QString>& shown, bool everyPageRead)
{
    // A page not read yet may still show such a picture: it stays listed until it is read.
    if (!m_book.m_unsavedPictures || !everyPageRead)
        return;
    for (const QString& source : m_book.m_unsavedPictures->replacedSources()) {
        // A replaced source still shown by some page stays in the package and in the records.
        if (shown.contains(source))
            continue;
        m_droppedSources << source;
        // A null result means the package did not list the source; it is still forgotten after
        // commit.
        if (!m_book.opfDocument->deleteManifestItem(source).isNull())
            logger().info(QStringLiteral("%1 is shown by its converted copy; it leaves the "
                                         "package")
                              .arg(source));
    }
}

void BookSave::addPageFilesToManifest(const Page* page, const QString& markup)
{
    // Keys are lower-case suffixes. Any other suffix is typed as a font: a file ending in .ttf
    // becomes application/x-font-ttf, while .PNG becomes image/png once lowered.
    static const QMap<QString, QString> mediaTypes {
        { QStringLiteral("css"), QStringLiteral("text/css") },
        { QStringLiteral("png"), QStringLiteral("image/png") },
        { QStringLiteral("jpg"), QStringLiteral("image/jpeg") },
        { QStringLiteral("jpeg"), QStringLiteral("image/jpeg") },
        { QStringLiteral("gif"), QStringLiteral("image/gif") },
        { QStringLiteral("svg"), QStringLiteral("image/svg+xml") },
        { QStringLiteral("js"), QStringLiteral("text/javascript") },
    };
    // The files as the save leaves them: the page's own stylesheet may only be staged yet. A
    // file outside the book (a stylesheet it links or imports, a picture, reached by a path
    // or a link) is neither listed nor opened.
    const auto exists = [this](const QString& path) {
        if (m_book.insideBook(path).isNull())
            return false;
        // The file the save staged for the path, or what stagedFile gives for an unstaged one; an
        // empty result counts as absent.
        const QString file = m_transaction.stagedFile(path);
        return !file.isEmpty() && QFileInfo(file).isFile();
    };
    // A stylesheet the save does not write (the book's template) is read once a save.
    const auto styleSheetText = [this](const QString& path) {
        const QString file = m_transaction.stagedFile(path);
        if (file.isEmpty())
            return QString();
        // A stylesheet staged in this save is read from its staged file each time; only unstaged
        // ones are cached, keyed by book path.
        if (file != path)
            return QFileUtils::getStyleSheetContents(file);
        auto cached = m_styleSheetTexts.constFind(path);
        if (cached == m_styleSheetTexts.constEnd())
            cached = m_styleSheetTexts.insert(path, QFileUtils::getStyleSheetContents(path));
        return cached.value();
    };
    for (const QString& file : page->usedFiles(markup, exists, styleSheetText)) {
        // usedFiles may still name files outside the book; those are not listed.
        if (m_book.insideBook(file).isNull())
            continue;
        const QString suffix = QFileInfo(file).suffix().toLower();
        // Fonts are typed as the font stylesheet's own entries are.
        const QString mediaType
            = mediaTypes.value(suffix, QStringLiteral("application/x-font-") + suffix);
        // Listed by its href relative to the package file.
        m_book.opfDocument->addManifestItem(
            PackageUtils::hrefOfPath(QFileUtils::getRelativizedPath(m_book.opfPath, file)),
            QString(), mediaType, false);
    }
}

} // namespace Velbin
