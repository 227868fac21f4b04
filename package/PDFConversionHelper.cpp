#include "package/PDFConversionHelper.h"

#include "package/ConverterProcess.h"

namespace Velbin {
namespace PDF {

PDFConversionHelper::PDFConversionHelper(QObject* parent)
    : QObject(parent)
    , m_converter(new ConverterProcess(this))
{ }

PDFConversionHelper::~PDFConversionHelper() = default;

int PDFConversionHelper::convertFile(const QString& inputFile, const QString& outputFolder)
{
    const ConverterProcess::Result result = m_converter->run(getProgram(), getArguments(inputFile),
        outputFolder, QProcess::SeparateChannels,
        [this](const QByteArray& output) { conversionMessageHandler(output); });
    if (isCancelled())
        return -1;
    if (!result.started) {
        emit conversionMessageReady(result.errorString);
        return 0;
    }
    if (result.crashed)
        return qMax(1, result.exitCode);
    return result.exitCode;
}

bool PDFConversionHelper::isCancelled() const
{
    return m_converter->isCancelled();
}

void PDFConversionHelper::cancelConversion()
{
    m_converter->cancel();
}

void PDFConversionHelper::conversionMessageHandler(const QByteArray& output)
{
    emit conversionMessageReady(ConverterProcess::consoleText(output));
}

} // namespace PDF
} // namespace Velbin
