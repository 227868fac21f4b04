/*
 * Runs the runner's converter through an ExternalProcess and folds its result into one code: -1
 * after a cancel, 0 when it could not start (its error sent to the console as escaped text),
 * otherwise its exit code, and at least 1 when it crashed.
 */
#include "package/ConversionHelper.h"

#include "package/ExternalProcess.h"

namespace Velbin {

ConversionHelper::ConversionHelper(QObject* parent)
    : QObject(parent)
    , m_converter(new ExternalProcess(this))
{ }

ConversionHelper::~ConversionHelper() = default;

int ConversionHelper::convertFile(const QString& inputFile, const QString& outputFolder)
{
    const QString program = getProgram();
    const QString input = prepareInput(inputFile, outputFolder);
    const ExternalProcess::Result result
        = m_converter->run(program, getArguments(input), outputFolder, QProcess::SeparateChannels,
            [this](const QByteArray& output) { conversionMessageHandler(output); });
    // A cancel wins over whatever the run gave, so a converter killed on cancel reports -1, not a
    // crash code.
    if (isCancelled())
        return -1;
    if (!result.started) {
        emit conversionMessageReady(result.errorString.toHtmlEscaped());
        return 0;
    }
    // A crash that left exit code 0 would read as success; qMax makes it 1.
    if (result.crashed)
        return qMax(1, result.exitCode);
    return result.exitCode;
}

void ConversionHelper::setWatch(int intervalMs, const std::function<void()>& watch)
{
    m_converter->setWatch(intervalMs, watch);
}

bool ConversionHelper::isCancelled() const
{
    return m_converter->isCancelled();
}

void ConversionHelper::cancelConversion()
{
    m_converter->cancel();
}

QString ConversionHelper::prepareInput(const QString& inputFile, const QString& outputFolder)
{
    Q_UNUSED(outputFolder)
    return inputFile;
}

void ConversionHelper::conversionMessageHandler(const QByteArray& output)
{
    emit conversionMessageReady(ExternalProcess::consoleText(output));
}

} // namespace Velbin
