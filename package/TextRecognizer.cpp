#include "designview/TextRecognizer.h"

#include "foundation/ExternalProgramUtils.h"
#include "foundation/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

WQ_DECLARE_LOGGER("TextRecognizer")

const QString TextRecognizer::PROGRAM = QStringLiteral("tesseract");
const int TextRecognizer::DEFAULT_TIME_LIMIT_MS = 30000;

namespace {
int s_timeLimitMs = 0;

QString tr(const char* text)
{
    return QCoreApplication::translate("TextRecognizer", text);
}

TextRecognizer::Result failure(TextRecognizer::Outcome outcome, const QString& message)
{
    logger().warn(message);
    TextRecognizer::Result result;
    result.outcome = outcome;
    result.text = message;
    return result;
}
} // namespace

void TextRecognizer::setTimeLimitMs(int ms)
{
    s_timeLimitMs = ms;
}

int TextRecognizer::timeLimitMs()
{
    return s_timeLimitMs > 0 ? s_timeLimitMs : DEFAULT_TIME_LIMIT_MS;
}

TextRecognizer::Result TextRecognizer::recognize(
    const QImage& artwork, const QImage& region, const QImage& grey)
{
    const QString program = ExternalProgramUtils::findProgram(PROGRAM);
    if (program.isEmpty())
        return failure(PROGRAM_MISSING,
            tr("Text could not be detected: the text recognition program (%1) was not found.")
                .arg(PROGRAM));

    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/ocr-XXXXXX"));
    if (!folder.isValid())
        return failure(FAILED, tr("Text could not be detected: no temporary folder."));
    const QString input = folder.filePath(QStringLiteral("grays.jpg"));
    const QString outputBase = folder.filePath(QStringLiteral("DetectedText"));
    const QString output = outputBase + QStringLiteral(".txt");
    artwork.save(folder.filePath(QStringLiteral("result.jpg")), "JPG", 100);
    region.save(folder.filePath(QStringLiteral("region.jpg")), "JPG");
    if (!grey.save(input, "JPG"))
        return failure(FAILED, tr("Text could not be detected: the image could not be written."));
    QFile::remove(output);

    QProcess process;
    process.setProcessEnvironment(QProcessEnvironment());
    process.setWorkingDirectory(folder.path());
    process.start(program,
        { input, outputBase, QStringLiteral("-l"), QStringLiteral("eng"), QStringLiteral("--psm"),
            QStringLiteral("1") });
    if (!process.waitForStarted(timeLimitMs()))
        return failure(FAILED,
            tr("Text could not be detected: %1 did not start (%2).")
                .arg(PROGRAM, process.errorString()));
    if (!process.waitForFinished(timeLimitMs())) {
        process.kill();
        process.waitForFinished(3000);
        return failure(TIMED_OUT,
            tr("Text could not be detected: %1 did not finish within %2 seconds.")
                .arg(PROGRAM)
                .arg(timeLimitMs() / 1000));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return failure(FAILED,
            tr("Text could not be detected: %1 failed (%2).")
                .arg(PROGRAM,
                    reason.isEmpty() ? tr("exit code %1").arg(process.exitCode()) : reason));
    }
    QFile text(output);
    if (!text.open(QIODevice::ReadOnly))
        return failure(FAILED, tr("Text could not be detected: %1 wrote no result.").arg(PROGRAM));
    const QString recognised = QString::fromUtf8(text.readAll());
    if (recognised.trimmed().isEmpty())
        return failure(NO_TEXT, tr("No text was detected in the tap target's area."));
    Result result;
    result.outcome = RECOGNIZED;
    result.text = recognised;
    return result;
}
