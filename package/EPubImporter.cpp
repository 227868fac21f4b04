/*
 * Unpacks an EPUB through EPub and decides, from what the unpacking reported, whether the caller
 * gets the archive object or null. importEPub opens the archive, extracts everything and closes it
 * before looking at any outcome. It reports skipped entries first and then refuses on an exceeded
 * extraction limit. Only when entries failed or were stored twice does checkTroubledEntries read
 * the OPF manifest, to learn whether any of them is one the book needs.
 */
#include "package/EPubImporter.h"

#include "foundation/Logger.h"
#include "package/ArchiveUtils.h"
#include "package/EPub.h"

#include <QCoreApplication>

WQ_DECLARE_LOGGER("EPubImporter")

const QString EPubImporter::IMPORT_SUCCESS_MSG
    = QStringLiteral(QT_TRANSLATE_NOOP("EPubImporter", "Files successfully extracted to %1"));
const QString EPubImporter::IMPORT_FAILURE_MSG
    = QStringLiteral(QT_TRANSLATE_NOOP("EPubImporter", "Unable to open epub file. %1"));
const QString EPubImporter::IMPORT_UNSAFE_ENTRY_MSG
    = QStringLiteral(QT_TRANSLATE_NOOP("EPubImporter",
        "Archive entry %1 was not extracted: it is not a safe "
        "relative file name."));
const QString EPubImporter::IMPORT_TOO_LARGE_MSG = QStringLiteral(
    QT_TRANSLATE_NOOP("EPubImporter", "Unable to open epub file. %1 is not unpacked: %2."));

const QString EPubImporter::IMPORT_FAILED_ENTRY_MSG
    = QStringLiteral(QT_TRANSLATE_NOOP("EPubImporter", "Archive entry %1 could not be extracted."));
const QString EPubImporter::IMPORT_DUPLICATE_ENTRY_MSG
    = QStringLiteral(QT_TRANSLATE_NOOP("EPubImporter",
        "Archive entry %1 appears more than once: only its first copy was "
        "extracted."));
const QString EPubImporter::IMPORT_PARTIAL_MSG
    = QStringLiteral(QT_TRANSLATE_NOOP("EPubImporter", "Some files could not be extracted to %1"));
const QString EPubImporter::IMPORT_NEEDED_MISSING_MSG
    = QStringLiteral(QT_TRANSLATE_NOOP("EPubImporter",
        "Unable to open epub file. %1 holds no usable copy of %2, which the "
        "book needs."));

namespace {
// The message constants hold untranslated source text, marked only for extraction. They are looked
// up here at the time of use, under the same "EPubImporter" context, so that their translations
// are found.
QString translated(const QString& text)
{
    return QCoreApplication::translate("EPubImporter", text.toUtf8().constData());
}
} // namespace

EPubImporter::EPubImporter(QObject* parent)
    : QObject(parent)
{ }

EPub* EPubImporter::importEPub(const QString& epubPath, const QString& outputFolder)
{
    auto* epub = new EPub(epubPath, outputFolder);
    // This connection stays for the EPub's whole life, so the messages it emits during later OPF
    // lookups (through getOPFPath or neededEntries) also reach this importer's listeners.
    connect(epub, &EPub::emitConsoleMessage, this, &EPubImporter::emitConsoleMessage);
    if (epub->open() != 0) {
        emit emitConsoleMessage(translated(IMPORT_FAILURE_MSG).arg(epubPath));
        logger().error(QStringLiteral("Unable to open ePub file."));
        // The EPub has no parent, so on every refusal it is deleted here and only null escapes.
        delete epub;
        return nullptr;
    }
    epub->extractFiles();
    epub->close();
    // Skipped entries only produce warnings and never cause a refusal. They are reported before
    // the limit check, so they are shown even when the import is then refused.
    reportSkippedEntries(epub);
    if (epub->extractionLimitExceeded()) {
        emit emitConsoleMessage(
            translated(IMPORT_TOO_LARGE_MSG).arg(epubPath, epub->extractionLimitClause()));
        logger().error(QStringLiteral("ePub file exceeds the extraction limit."));
        delete epub;
        return nullptr;
    }
    // This is the common path: with nothing failed or stored twice, the OPF never has to be read.
    if (epub->failedEntries().isEmpty() && epub->duplicateEntries().isEmpty()) {
        emit emitConsoleMessage(translated(IMPORT_SUCCESS_MSG).arg(outputFolder));
        logger().info(QStringLiteral("Files extracted"));
        logger().debug(outputFolder);
        return epub;
    }
    if (!checkTroubledEntries(epub, epubPath, outputFolder)) {
        delete epub;
        return nullptr;
    }
    return epub;
}

bool EPubImporter::checkTroubledEntries(
    EPub* epub, const QString& epubPath, const QString& outputFolder)
{
    const QStringList failed = epub->failedEntries();
    const QStringList duplicates = epub->duplicateEntries();
    for (const QString& entry : failed) {
        logger().warn(QStringLiteral("Archive entry not extracted: %1").arg(entry));
        emit emitConsoleMessage(translated(IMPORT_FAILED_ENTRY_MSG).arg(entry));
    }
    for (const QString& entry : duplicates) {
        logger().warn(QStringLiteral("Archive entry stored more than once: %1").arg(entry));
        emit emitConsoleMessage(translated(IMPORT_DUPLICATE_ENTRY_MSG).arg(entry));
    }
    // A needed file stored twice counts as missing: which copy the book means is unknown.
    QStringList missing;
    const QStringList needed = epub->neededEntries();
    // The OPF lookup may open the archive to extract container.xml, and it leaves the archive open
    // when that extraction fails. Closing here leaves it closed either way.
    epub->close();
    // For example, failed {"OEBPS/a.jpg"}, duplicates {"OEBPS/c1.xhtml"} and needed
    // {"OEBPS/book.opf", "OEBPS/c1.xhtml"} give missing {"OEBPS/c1.xhtml"}, which is a refusal.
    // The contains check keeps a manifest that names a file twice from listing it twice.
    for (const QString& entry : needed) {
        if ((failed.contains(entry) || duplicates.contains(entry)) && !missing.contains(entry))
            missing << entry;
    }
    if (!missing.isEmpty()) {
        emit emitConsoleMessage(translated(IMPORT_NEEDED_MISSING_MSG)
                                    .arg(epubPath, missing.join(QStringLiteral(", "))));
        logger().error(QStringLiteral("ePub file lacks files the book needs."));
        return false;
    }
    emit emitConsoleMessage(translated(IMPORT_PARTIAL_MSG).arg(outputFolder));
    logger().warn(QStringLiteral("Files extracted with failures"));
    logger().debug(outputFolder);
    return true;
}

QString EPubImporter::getOPFPath(EPub* epub)
{
    // open() returns 0 when the archive is already open, and the close() below then closes it too.
    // Callers therefore always find the archive closed afterwards.
    if (!epub || epub->open() != 0) {
        logger().error(QStringLiteral("Unable to get ePub opf file."));
        return QString();
    }
    const QString opfPath = epub->getOPFPath();
    logger().info(QStringLiteral("opfFile returned"));
    epub->close();
    return opfPath;
}

void EPubImporter::reportSkippedEntries(const EPub* epub)
{
    for (const QString& entry : epub->skippedEntries()) {
        const QString name = ArchiveUtils::displayName(entry);
        logger().warn(QStringLiteral("Unsafe archive entry not extracted: %1").arg(name));
        emit emitConsoleMessage(translated(IMPORT_UNSAFE_ENTRY_MSG).arg(name));
    }
}
