#include "package/GrevlinBuilder.h"

#include "foundation/ExternalProgramUtils.h"
#include "foundation/LocalizationUtils.h"
#include "foundation/Logger.h"
#include "foundation/XmlUtils.h"
#include "package/ExternalProcess.h"
#include "package/GrevlinMessages.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextDecoder>

WQ_DECLARE_LOGGER("GrevlinBuilder")

namespace {
const qint64 COPY_CHUNK_SIZE = 1 << 20;
}

namespace Velbin {
namespace Grevlin {

const QString GrevlinBuilder::PROGRAM = QStringLiteral("grevlin");

GrevlinBuilder::GrevlinBuilder(QObject* parent)
    : QObject(parent)
    , m_process(nullptr)
    , m_exitCode(-1)
{ }

GrevlinBuilder::~GrevlinBuilder() = default;

int GrevlinBuilder::getBuildExitCode() const
{
    return m_exitCode;
}

bool GrevlinBuilder::buildFile(const QString& filePath, const QString& outputFileName,
    const QString& tPath, const QString& compressionType, bool verbose)
{
    forgetProcess();
    // A child of the builder: a compile still running when the builder goes is killed with it.
    m_process = new ExternalProcess(this);
    m_exitCode = -1;
    m_decoder.reset(QTextCodec::codecForName("UTF-8")->makeDecoder());
    m_targetPath = tPath;
    m_outputPath
        = QDir::toNativeSeparators(QFileInfo(filePath).absoluteDir().filePath(outputFileName));
    connect(m_process, &ExternalProcess::finished, this, &GrevlinBuilder::buildFinishedHandler);

    // Only the standard output is relayed; of what the compiler says on its error channel
    // the runner keeps no more than a short tail.
    const QString program = ExternalProgramUtils::programPath(PROGRAM);
    if (!m_process->start(program, arguments(filePath, outputFileName, compressionType, verbose),
            QString(), QProcess::SeparateChannels,
            [this](const QByteArray& output) { relayOutput(output); })) {
        emit buildOutputReady(m_process->result().errorString.toHtmlEscaped());
        return false;
    }
    return true;
}

QStringList GrevlinBuilder::arguments(const QString& filePath, const QString& outputFileName,
    const QString& compressionType, bool verbose) const
{
    QStringList arguments;
    if (verbose)
        arguments << QStringLiteral("-verbose");
    arguments << QStringLiteral("-locale") << LocalizationUtils::getCurrentLocale();
    if (!compressionType.isEmpty())
        arguments << QLatin1Char('-') + compressionType;
    if (!outputFileName.isEmpty())
        arguments << QStringLiteral("-o") << outputFileName;
    arguments << QDir::toNativeSeparators(filePath);
    return arguments;
}

void GrevlinBuilder::cancelBuild()
{
    if (!m_process || !m_process->isRunning()) {
        forgetProcess();
        return;
    }
    // Kills the compiler and awaits its end; neither its remaining output nor its end reaches
    // the console or the caller (buildFinishedHandler).
    m_process->cancel();
}

void GrevlinBuilder::relayOutput(const QByteArray& output)
{
    QString text = m_decoder->toUnicode(output);
    text.remove(QLatin1Char('\r'));
    XmlUtils::xmlEncode(text);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    emit buildOutputReady(text);
}

void GrevlinBuilder::buildFinishedHandler()
{
    if (!m_process)
        return;
    if (m_process->isCancelled()) {
        logger().info(GREVLIN_CANCELED_MSG);
        logger().debug(m_outputPath);
        forgetProcess();
        return;
    }
    const ExternalProcess::Result& run = m_process->result();
    m_exitCode = run.crashed ? FAILURE_EXIT_CODE : run.exitCode;
    if (run.crashed) {
        logger().warn(QStringLiteral("The book compiler ended abnormally (%1)").arg(run.exitCode));
        emit buildOutputReady(tr("The book compiler stopped unexpectedly."));
    }
    QString message = GREVLIN_FAILED_MSG;
    if (m_exitCode != FAILURE_EXIT_CODE) {
        moveFile();
        message = GREVLIN_SUCCESS_MSG;
    }
    logger().info(message);
    logger().debug(m_outputPath);
    emit buildOutputReady(QString());
    emit buildFinished();
}

void GrevlinBuilder::moveFile()
{
    if (m_targetPath.isEmpty() || !QFileInfo(m_outputPath).isFile())
        return;
    if (copyToTarget())
        return;
    logger().info(QStringLiteral("Couldn't copy file to requested location"));
    emit buildOutputReady(tr("Couldn't save file at the specified location. Saved to %1")
                              .arg(m_outputPath.toHtmlEscaped()));
}

bool GrevlinBuilder::copyToTarget() const
{
    const QFileInfo output(m_outputPath);
    const QFileInfo target(m_targetPath);
    // The compiled book chosen as its own target is already in place.
    if (target.exists() && target.canonicalFilePath() == output.canonicalFilePath())
        return true;
    QFile in(m_outputPath);
    // Written beside the target and put in its place whole: a failed copy leaves an earlier
    // file at the target as it was.
    QSaveFile out(m_targetPath);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(COPY_CHUNK_SIZE);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            break;
        }
    }
    // A full disk may show only when the buffer is flushed, which commit() would not report.
    if (!out.flush())
        out.cancelWriting();
    return out.commit();
}

void GrevlinBuilder::forgetProcess()
{
    if (!m_process)
        return;
    m_process->disconnect(this);
    m_process->deleteLater();
    m_process = nullptr;
}

} // namespace Grevlin
} // namespace Velbin
