#include "package/Quib.h"

#include "foundation/ExternalProgramUtils.h"
#include "foundation/Logger.h"
#include "package/EPub.h"
#include "package/EPubImporter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

WQ_DECLARE_LOGGER("Quib")

namespace {
const QString EXTRACTOR_NAME = QStringLiteral("striptool");
// How often a running extractor is checked for a cancel.
const int CANCEL_POLL_MS = 50;

// Waits for the process to end; a set cancel flag kills it, on the waiting thread.
bool waitUnlessCancelled(QProcess& process, const QAtomicInt* cancel, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!process.waitForFinished(CANCEL_POLL_MS)) {
        if (process.state() == QProcess::NotRunning)
            return false;
        if ((cancel && cancel->loadAcquire()) || deadline.hasExpired()) {
            process.kill();
            process.waitForFinished(Quib::START_TIMEOUT_MS);
            return false;
        }
    }
    return true;
}
} // namespace

Quib::Quib(const QString& quibPath, const QString& outputFolder)
    : m_quibPath(quibPath)
    , m_outputFolder(outputFolder)
{ }

Quib::~Quib()
{
    delete m_epub;
}

QString Quib::extractorProgram()
{
    return ExternalProgramUtils::findProgram(EXTRACTOR_NAME);
}

int Quib::open()
{
    QProcess process;
    // Its output is not used; dropping it keeps a talkative extractor from filling memory.
    process.setStandardOutputFile(QProcess::nullDevice());
    const QString program = extractorProgram();
    if (!program.isEmpty()) {
        process.start(program, { m_quibPath, QStringLiteral("-outdir=") + m_outputFolder },
            QIODevice::ReadWrite);
        if (process.waitForStarted(START_TIMEOUT_MS))
            process.closeWriteChannel();
    }
    const bool finished
        = !program.isEmpty() && waitUnlessCancelled(process, m_cancel, m_extractTimeoutMs);
    if (process.state() != QProcess::NotRunning) {
        // A hung extractor must not hold the book opening for ever.
        logger().warn(
            QStringLiteral("Extractor did not finish within %1 ms").arg(m_extractTimeoutMs));
        process.kill();
        process.waitForFinished(START_TIMEOUT_MS);
    }
    if (!finished || process.exitStatus() != QProcess::NormalExit) {
        logger().warn(QStringLiteral("Extractor did not run: %1").arg(process.errorString()));
        emit emitConsoleMessage(tr("Internal Error: %1").arg(m_quibPath));
        return 2;
    }
    if (process.exitCode() != 0) {
        logger().warn(QStringLiteral("Extractor ended with %1: %2")
                          .arg(process.exitCode())
                          .arg(QString::fromUtf8(process.readAllStandardError()).trimmed()));
        emit emitConsoleMessage(tr("Error: Source Not Found in %1").arg(m_quibPath));
        return 1;
    }
    return 0;
}

void Quib::extractSource()
{
    const QDir output(QFileInfo(m_quibPath).absoluteDir().absoluteFilePath(m_outputFolder));
    const QStringList archives
        = output.entryList({ QStringLiteral("*.epub"), QStringLiteral("*.zip") },
            QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    if (archives.isEmpty()) {
        emit emitConsoleMessage(tr("Error: Source not found!"));
        return;
    }
    QString archive = output.absoluteFilePath(archives.first());
    // Unpack from a private sub-folder, so that an entry named like the archive itself can
    // neither overwrite the archive while it is read nor be deleted with it afterwards.
    QTemporaryDir holding(output.absoluteFilePath(QStringLiteral(".qtrv-source-XXXXXX")));
    const QString held = holding.filePath(archives.first());
    if (holding.isValid() && QFile::rename(archive, held))
        archive = held;
    EPubImporter importer;
    connect(&importer, &EPubImporter::emitConsoleMessage, this, &Quib::emitConsoleMessage);
    m_epub = importer.importEPub(archive, output.absolutePath());
    if (m_epub)
        connect(m_epub, &EPub::emitConsoleMessage, this, &Quib::emitConsoleMessage);
    QFile::remove(archive);
}

QString Quib::getOPFPath()
{
    return m_epub ? m_epub->getOPFPath() : QString();
}
