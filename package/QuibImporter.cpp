/*
 * Opens a Quib book in one call: it makes a Quib holding the caller's cancel flag, passes its
 * console messages on, and runs the extractor. On success it unpacks the source and hands the Quib
 * to the caller; on any non-zero result it deletes the Quib and returns null.
 */
#include "package/QuibImporter.h"

#include "foundation/Logger.h"
#include "package/Quib.h"

WQ_DECLARE_LOGGER("QuibImporter")

QuibImporter::QuibImporter(QObject* parent)
    : QObject(parent)
{ }

Quib* QuibImporter::importQuib(
    const QString& quibPath, const QString& outputFolder, const QAtomicInt* cancel)
{
    auto* quib = new Quib(quibPath, outputFolder);
    quib->setCancelFlag(cancel);
    connect(quib, &Quib::emitConsoleMessage, this, &QuibImporter::emitConsoleMessage);
    emit emitConsoleMessage(tr("Opening Quib: ") + quibPath);
    if (quib->open() != 0) {
        logger().error(QStringLiteral("Unable to open quib file."));
        delete quib;
        return nullptr;
    }
    // A missing archive is only told on the console: the Quib is still returned, and its
    // getOPFPath() is then null.
    quib->extractSource();
    emit emitConsoleMessage(tr("Quib Opened: %1").arg(quibPath));
    logger().info(QStringLiteral("Opened quib file"));
    logger().debug(quibPath);
    return quib;
}
