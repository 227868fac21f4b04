/*
 * Makes the books the program works on, through one process-wide instance. createBook builds a new
 * manga, kids' or comic book, marks that kind as the metrics feature, and copies the cover and
 * table of contents into the package's folder before handing the metadata to the book. getBook
 * first finishes or drops a save that was cut short, then checks the path, reads and validates the
 * package once, and accepts only kids' books this tool family made whose package a save would
 * take. Each refusal is told through emitConsoleMessage as rich text with escaped paths and
 * reasons, or through notCreatedByTool.
 */
#include "model/BookFactory.h"

#include "foundation/Constants.h"
#include "foundation/FileTransaction.h"
#include "foundation/Logger.h"
#include "foundation/PathUtils.h"
#include "model/ComicBook.h"
#include "model/KidsBook.h"
#include "model/MangaBook.h"
#include "package/FixedLayoutBookOPFValidator.h"
#include "package/OPFDocument.h"
#include "package/OpeningSteps.h"
#include "services/MetricFeature.h"
#include "services/MetricManager.h"
#include "services/ScopedTimer.h"
#include "services/TimerMetric.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <memory>

WQ_DECLARE_LOGGER("FixedLayoutBook.BookFactory")

namespace Velbin {

namespace {
// Compared by createdBySupportedToolVersion with the start of the package's generator and of the
// first part of its source history.
const QString GENERATOR_PREFIX = QStringLiteral("Panelora");
const QString CREATOR_PREFIX = QStringLiteral("QTRV");
} // namespace

// A function-local static: it is built on the first call, its initialisation runs once even if two
// threads call together, and it is destroyed at exit.
BookFactory* BookFactory::getInstance()
{
    static BookFactory instance;
    return &instance;
}

BookFactory::BookFactory() = default;

// The metadata is taken by value: copyCover and copyToc change this copy (its flags and paths),
// and only the changed copy reaches the book. An unknown type returns null before any feature is
// set or any book is built.
FixedLayoutBook* BookFactory::createBook(BookMetadata metadata, const QString& folder)
{
    Metrics::MetricManager* metrics = Metrics::MetricManager::getInstance();
    FixedLayoutBook* book = nullptr;
    switch (metadata.bookType) {
    case MANGA_BOOK:
        metrics->setFeature(Metrics::MetricFeature::MANGA);
        book = new MangaBook(metadata, folder);
        break;
    case KIDS_BOOK:
        metrics->setFeature(Metrics::MetricFeature::KIDS);
        book = new KidsBook(metadata, folder);
        break;
    case COMIC_BOOK:
        metrics->setFeature(Metrics::MetricFeature::COMIC);
        book = new ComicBook(metadata, folder);
        break;
    default:
        return nullptr;
    }
    // Both copies land in the package file's folder. A metadata whose coverCopied is already true,
    // as the BookMetadata constructor leaves it, copies nothing and sends no message.
    const QString opfPath = book->getOPFFilePath();
    metadata.copyCover(opfPath);
    if (!metadata.coverCopied)
        emit emitConsoleMessage(tr("Cover image could not be scaled or copied!"));
    // The table of contents' files follow as its page loads, after this returns.
    metadata.copyToc(opfPath, [this](const QString& message) { emit emitConsoleMessage(message); });
    book->setBookMetadata(metadata);
    return book;
}

// Each message is rich text, so the journal's path is shown with native separators and escaped.
// For Finished, %n takes recovery.placed, so placed 1 picks the singular form. The ignored and
// leftover counts are told after any outcome, NoJournal included.
void BookFactory::tellRecovery(const FileTransaction::Recovery& recovery)
{
    const QString journal = QDir::toNativeSeparators(recovery.journal).toHtmlEscaped();
    switch (recovery.outcome) {
    case FileTransaction::Recovery::NoJournal:
        break;
    case FileTransaction::Recovery::Finished:
        // The files the save had put in place before it was cut short are its own, not
        // strangers to the book.
        emit emitConsoleMessage(tr("The last save of this book was cut short while it was "
                                   "putting its files in place. It has now been finished from "
                                   "its journal %1: %n file(s) were put in place now; files it "
                                   "had put in place before it was cut short: %2; files "
                                   "removed: %3.",
            nullptr, recovery.placed)
                                    .arg(journal)
                                    .arg(recovery.placedBefore)
                                    .arg(recovery.removed));
        break;
    case FileTransaction::Recovery::Unfinished:
        emit emitConsoleMessage(tr("The last save of this book was cut short before it changed "
                                   "any file. The book opens as it was before that save; its "
                                   "journal %1 was removed.")
                                    .arg(journal));
        break;
    case FileTransaction::Recovery::Refused:
        emit emitConsoleMessage(tr("The save journal %1 is not one that a save of this book "
                                   "could have written. It was removed without changing any "
                                   "file.")
                                    .arg(journal));
        break;
    }
    if (recovery.ignored > 0)
        emit emitConsoleMessage(tr("%n entries of the save journal named files outside the book "
                                   "or no file of a save; they were ignored.",
            nullptr, recovery.ignored));
    if (recovery.leftovers > 0)
        emit emitConsoleMessage(tr("%n temporary file(s) left by a save that was cut short were "
                                   "removed.",
            nullptr, recovery.leftovers));
}

FixedLayoutBook* BookFactory::getBook(const QString& opfPath, const QAtomicInt* cancel)
{
    // commit() is reached only at the end, when a book is returned; every early return leaves the
    // timer uncommitted.
    Metrics::ScopedTimer timer(&Metrics::TimerMetric::TEST_METRIC);

    const QString shownPath = QDir::toNativeSeparators(opfPath).toHtmlEscaped();
    // A save cut short in its last pass is finished before the package is read.
    const QString folder = QFileInfo(opfPath).absolutePath();
    // Recovery runs on the package's folder even when the checks below go on to refuse the path;
    // the list names the book's HTML folder inside it.
    tellRecovery(
        FileTransaction::recover(folder, { folder + QLatin1Char('/') + WQ_DEFAULT_DIR_HTML }));
    // Opening a named pipe would wait for a writer for ever.
    if (PathUtils::isSpecialFile(opfPath)) {
        logger().error(QStringLiteral("Package %1 is not a regular file").arg(opfPath));
        emit emitConsoleMessage(
            tr("The book %1 cannot be opened: it is not a regular file.").arg(shownPath));
        return nullptr;
    }
    // Also false for a folder or a link to nothing, so those end here with a message.
    if (!QFileInfo(opfPath).isFile()) {
        logger().error(QStringLiteral("Package %1 does not exist").arg(opfPath));
        emit emitConsoleMessage(
            tr("The book %1 cannot be opened: there is no such file.").arg(shownPath));
        return nullptr;
    }
    // The package is read once: checked, then handed to the book.
    auto package = std::make_unique<OPFDocument>(opfPath);
    // A read that fails while a cancel is set is the cancel's doing, so it returns null with no
    // log and no message.
    if (!package->initialize(cancel)) {
        if (OpeningSteps::stopped(cancel))
            return nullptr;
        logger().error(
            QStringLiteral("Package %1 could not be read: %2").arg(opfPath, package->getError()));
        // The reason is a clause (the package is too large) or the parser's words: either
        // goes into the sentence.
        emit emitConsoleMessage(tr("The book %1 cannot be opened: its package could not be "
                                   "read (%2).")
                                    .arg(shownPath, package->getError().toHtmlEscaped()));
        return nullptr;
    }
    FixedLayoutBookOPFValidator validator(package.get());
    // A failed validate() refuses the book; a non-empty error after it passes is passed on below
    // as a warning. The error is escaped before its newlines become <br>, so those tags stay
    // markup.
    if (!validator.validate()) {
        logger().error(
            QStringLiteral("Package %1 was refused: %2").arg(opfPath, validator.error().trimmed()));
        emit emitConsoleMessage(tr("The book %1 cannot be opened: %2")
                                    .arg(shownPath,
                                        validator.error().trimmed().toHtmlEscaped().replace(
                                            QLatin1Char('\n'), QStringLiteral("<br>"))));
        return nullptr;
    }
    if (!validator.error().isEmpty())
        emit emitConsoleMessage(validator.error().toHtmlEscaped());
    // Manga and comic packages, and kids' books from other tools, are not reported as errors:
    // notCreatedByTool lets the receiver decide, and the unique_ptr frees the package on return.
    if (package->getBookType() != KIDS_BOOK || !createdBySupportedToolVersion(package.get())) {
        logger().info(QStringLiteral("Not a book made by this program: %1").arg(opfPath));
        emit notCreatedByTool(opfPath);
        return nullptr;
    }
    if (OpeningSteps::stopped(cancel))
        return nullptr;
    // release() hands the package to the constructor, so the unique_ptr no longer frees it from
    // here on; the constructor also gets cancel and may stop part way.
    auto* book = new KidsBook(opfPath, package.release(), cancel);
    if (OpeningSteps::stopped(cancel)) {
        // Stopped on its way: what it read is of no use.
        delete book;
        return nullptr;
    }
    // A package that every save would refuse is not opened: the author's edits could never
    // reach the disk.
    const Refusal unsaveable = book->packageSaveRefusal();
    // A null Refusal means a save would take the package.
    if (!unsaveable.isNull()) {
        delete book;
        logger().error(
            QStringLiteral("Package %1 could not be saved: %2").arg(opfPath, unsaveable.text()));
        emit emitConsoleMessage(tr("The book %1 cannot be opened: its package could not be "
                                   "read (%2).")
                                    .arg(shownPath, unsaveable.text().toHtmlEscaped()));
        return nullptr;
    }
    // The feature is set only for a book that is returned, after every check has passed.
    Metrics::MetricManager::getInstance()->setFeature(Metrics::MetricFeature::KIDS);
    timer.commit();
    return book;
}

bool BookFactory::createdBySupportedToolVersion(OPFDocument* package)
{
    // A null package counts as not made by the tool.
    if (!package)
        return false;
    const QString generator = package->getMetadata(OPFMetadata::WQ_METADATA_GENERATOR, true);
    if (!generator.startsWith(GENERATOR_PREFIX))
        return false;
    // For example, a source of "QTRV/1.003" passes with two parts and a first part that starts
    // with the prefix, while a bare "QTRV" fails with one part.
    const QStringList parts
        = package->getMetadata(OPFMetadata::WQ_METADATA_SOURCE, false).split(QLatin1Char('/'));
    return parts.size() >= 2 && parts.first().startsWith(CREATOR_PREFIX);
}

} // namespace Velbin
