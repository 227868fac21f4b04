/*
 * Runs the recogniser once per call and turns how it ended into a Result. recognize() finds the
 * program, writes the images into a fresh temporary folder, runs the program there through the
 * ExternalProcess the constructor set up, and reads the text it leaves beside its output base
 * name. Outcomes are checked in a fixed order: cancel, no start, timeout, crash or non-zero exit,
 * then a missing or blank result.
 */
#include "package/TextRecognizer.h"

#include "foundation/ExternalProgramUtils.h"
#include "foundation/Logger.h"
#include "package/ExternalProcess.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

WQ_DECLARE_LOGGER("TextRecognizer")

namespace Velbin {

const QString TextRecognizer::PROGRAM = QStringLiteral("tesseract");
const int TextRecognizer::DEFAULT_TIME_LIMIT_MS = 30000;

namespace {
#ifdef STORIOLA_WITH_TESTS
// Zero means no override, so timeLimitMs() falls back to the default.
int s_timeLimitMs = 0;
#endif
// What the recogniser says is kept for the message of a failure: its last words.
const int OUTPUT_KEPT = 4096;
const int REASON_SHOWN = 400;

// Logs the message and also returns it as the Result's text for the author.
TextRecognizer::Result failure(TextRecognizer::Outcome outcome, const QString& message)
{
    logger().warn(message);
    TextRecognizer::Result result;
    result.outcome = outcome;
    result.text = message;
    return result;
}

// Above REASON_SHOWN characters only the tail is kept, after an ellipsis: trimmed output of 1000
// characters becomes 403.
QString lastWords(const QByteArray& output)
{
    const QString text = QString::fromLocal8Bit(output).trimmed();
    if (text.size() <= REASON_SHOWN)
        return text;
    return QStringLiteral("...") + text.right(REASON_SHOWN);
}
} // namespace

TextRecognizer::TextRecognizer()
    : m_process(new ExternalProcess)
{
    // Each entry splits at its first '=': "OMP_THREAD_LIMIT=1" gives the name OMP_THREAD_LIMIT and
    // the value 1.
    QProcessEnvironment environment;
    for (const QString& variable : TextRecognizer::environment())
        environment.insert(
            variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    m_process->setEnvironment(environment);
    // The limit is read once here, so a test override set later does not reach this object.
    m_process->setTimeLimit(timeLimitMs());
}

TextRecognizer::~TextRecognizer() = default;

QStringList TextRecognizer::options()
{
    return { QStringLiteral("-l"), QStringLiteral("eng"), QStringLiteral("--psm"),
        QStringLiteral("1") };
}

QStringList TextRecognizer::environment()
{
    return { QStringLiteral("OMP_THREAD_LIMIT=1") };
}

#ifdef STORIOLA_WITH_TESTS
void TextRecognizer::setTimeLimitMs(int ms)
{
    s_timeLimitMs = ms;
}
#endif

int TextRecognizer::timeLimitMs()
{
#ifdef STORIOLA_WITH_TESTS
    if (s_timeLimitMs > 0)
        return s_timeLimitMs;
#endif
    return DEFAULT_TIME_LIMIT_MS;
}

void TextRecognizer::cancel()
{
    m_process->cancel();
}

TextRecognizer::Result TextRecognizer::recognize(
    const QImage& artwork, const QImage& region, const QImage& grey)
{
    const QString program = ExternalProgramUtils::findProgram(PROGRAM);
    if (program.isEmpty())
        return failure(PROGRAM_MISSING,
            tr("Text could not be detected: the text recognition program (%1) was not found.")
                .arg(PROGRAM));

    // The folder is removed with everything in it when recognize() returns.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/ocr-XXXXXX"));
    if (!folder.isValid())
        return failure(FAILED, tr("Text could not be detected: no temporary folder."));
    const QString input = folder.filePath(QStringLiteral("grays.jpg"));
    const QString outputBase = folder.filePath(QStringLiteral("DetectedText"));
    // Only the grey image's save is checked, since it alone is the input.
    artwork.save(folder.filePath(QStringLiteral("result.jpg")), "JPG", 100);
    region.save(folder.filePath(QStringLiteral("region.jpg")), "JPG");
    if (!grey.save(input, "JPG"))
        return failure(FAILED, tr("Text could not be detected: the image could not be written."));

    // The output is kept to its last OUTPUT_KEPT bytes: chunks of 3000 and then 2000 bytes leave
    // the last 4096 of the 5000.
    QByteArray said;
    const ExternalProcess::Result run = m_process->run(program,
        QStringList { input, outputBase } + options(), folder.path(), QProcess::MergedChannels,
        [&said](const QByteArray& output) { said = (said + output).right(OUTPUT_KEPT); });
    // Checked before the other outcomes, so a cancelled run never reads as a failure.
    if (m_process->isCancelled()) {
        logger().info(QStringLiteral("Text detection was cancelled"));
        Result cancelled;
        cancelled.outcome = CANCELLED;
        return cancelled;
    }
    if (!run.started)
        return failure(FAILED,
            tr("Text could not be detected: %1 did not start (%2).").arg(PROGRAM, run.errorString));
    // Seconds round up: 30000 ms gives 30, and 1500 ms gives 2.
    if (run.timedOut)
        return failure(TIMED_OUT,
            tr("Text detection ran out of time: %1 did not finish within %n second(s). This "
               "does not mean that the area holds no text; try again when the computer is less "
               "busy, or with a smaller tap target.",
                nullptr, (timeLimitMs() + 999) / 1000)
                .arg(PROGRAM));
    if (run.crashed || run.exitCode != 0) {
        // The recogniser's own words explain the failure when there are any.
        QString reason = lastWords(said);
        if (reason.isEmpty())
            reason = run.crashed ? tr("it crashed") : tr("exit code %1").arg(run.exitCode);
        return failure(
            FAILED, tr("Text could not be detected: %1 failed (%2).").arg(PROGRAM, reason));
    }
    QFile text(outputBase + QStringLiteral(".txt"));
    if (!text.open(QIODevice::ReadOnly))
        return failure(FAILED, tr("Text could not be detected: %1 wrote no result.").arg(PROGRAM));
    const QString recognised = QString::fromUtf8(text.readAll());
    // Blank output counts as no text; real text is returned untrimmed.
    if (recognised.trimmed().isEmpty())
        return failure(NO_TEXT, tr("No text was detected in the tap target's area."));
    Result result;
    result.outcome = RECOGNIZED;
    result.text = recognised;
    return result;
}

} // namespace Velbin
