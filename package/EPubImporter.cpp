#include "package/EPubImporter.h"

#include "foundation/Logger.h"
#include "package/ArchiveUtils.h"
#include "package/EPub.h"

#include <QCoreApplication>

WQ_DECLARE_LOGGER("EPubImporter")

const QString EPubImporter::IMPORT_SUCCESS_MSG
    = QStringLiteral(QT_TRANSLATE_NOOP("EPubImporter", "Files successfuly extracted to %1"));
const QString EPubImporter::IMPORT_FAILURE_MSG
    = QStringLiteral(QT_TRANSLATE_NOOP("EPubImporter", "Unable to open epub file. %1"));
const QString EPubImporter::IMPORT_UNSAFE_ENTRY_MSG
    = QStringLiteral(QT_TRANSLATE_NOOP("EPubImporter",
        "Archive entry %1 was not extracted: it is not a safe "
        "relative file name."));
const QString EPubImporter::IMPORT_TOO_LARGE_MSG = QStringLiteral(QT_TRANSLATE_NOOP("EPubImporter",
    "Unable to open epub file. %1 unpacks to more than %2 "
    "bytes."));

namespace {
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
    connect(epub, &EPub::emitConsoleMessage, this, &EPubImporter::emitConsoleMessage);
    if (epub->open() != 0) {
        emit emitConsoleMessage(translated(IMPORT_FAILURE_MSG).arg(epubPath));
        logger().error(QStringLiteral("Unable to open ePub file."));
        delete epub;
        return nullptr;
    }
    epub->extractFiles();
    epub->close();
    reportSkippedEntries(epub);
    if (epub->extractionLimitExceeded()) {
        const QString limit = QString::number(epub->extractionLimit());
        emit emitConsoleMessage(translated(IMPORT_TOO_LARGE_MSG).arg(epubPath, limit));
        logger().error(QStringLiteral("ePub file exceeds the extraction limit."));
        delete epub;
        return nullptr;
    }
    emit emitConsoleMessage(translated(IMPORT_SUCCESS_MSG).arg(outputFolder));
    logger().info(QStringLiteral("Files extracted"));
    logger().debug(outputFolder);
    return epub;
}

QString EPubImporter::getOPFPath(EPub* epub)
{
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
