#include "package/Quib.h"

#include "foundation/ExternalProgramUtils.h"
#include "foundation/Logger.h"
#include "package/EPub.h"
#include "package/EPubImporter.h"
#include "package/ExternalProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

WQ_DECLARE_LOGGER("Quib")

namespace {
const QString EXTRACTOR_NAME = QStringLiteral("striptool");
// How often a running extractor is checked for a cancel.
const int CANCEL_POLL_MS = 50;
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
    const QString program = extractorProgram();
    if (program.isEmpty()) {
        logger().warn(
            QStringLiteral("Extractor did not run: %1 was not found").arg(EXTRACTOR_NAME));
        emit emitConsoleMessage(tr("Internal Error: %1").arg(m_quibPath));
        return 2;
    }
    Velbin::ExternalProcess extractor;
    extractor.setTimeLimit(m_extractTimeoutMs);
    const auto cancelled = [this] { return m_cancel && m_cancel->loadAcquire(); };
    // The flag is the opening's, set from another thread: the extractor is killed on this one.
    extractor.setWatch(CANCEL_POLL_MS, [&extractor, &cancelled] {
        if (cancelled())
            extractor.cancel();
    });
    if (cancelled())
        extractor.cancel();
    // Its output is not used: the runner reads it and lets it go.
    const Velbin::ExternalProcess::Result run
        = extractor.run(program, { m_quibPath, QStringLiteral("-outdir=") + m_outputFolder },
            QString(), QProcess::SeparateChannels, nullptr);
    if (run.timedOut) {
        // A hung extractor must not hold the book opening for ever.
        logger().warn(
            QStringLiteral("Extractor did not finish within %1 ms").arg(m_extractTimeoutMs));
    }
    if (!run.started || run.crashed) {
        logger().warn(
            QStringLiteral("Extractor did not run: %1")
                .arg(run.started ? QStringLiteral("it ended abnormally") : run.errorString));
        emit emitConsoleMessage(tr("Internal Error: %1").arg(m_quibPath));
        return 2;
    }
    if (run.exitCode != 0) {
        logger().warn(QStringLiteral("Extractor ended with %1: %2")
                          .arg(run.exitCode)
                          .arg(QString::fromUtf8(run.errorOutput).trimmed()));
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
