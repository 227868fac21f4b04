/*
 * Gives the TIFF conversion a file it can read. prepareInput() passes each file to
 * cleanTIFFFile(), which runs the info program over it. Only when that output names a YCbCr
 * photometric interpretation does it run the rewriter, which writes an RGBA copy into the output
 * folder, and returns the copy's path. Both programs run through the converter() runner. A run
 * that did not start, one that crashed, or a cancel seen after either run gives a null string.
 */
#include "package/TIFFConversionHelper.h"

#include "foundation/ExternalProgramUtils.h"
#include "foundation/Logger.h"
#include "package/ExternalProcess.h"

#include <QDir>

WQ_DECLARE_LOGGER("TIFFConversionHelper")

namespace {
const QByteArray YCBCR_MARK = QByteArrayLiteral("Photometric Interpretation: YCbCr");
}

namespace Velbin {
namespace TIFF {

const QString TIFFConversionHelper::INFO_PROGRAM = QStringLiteral("tiffinfo");
const QString TIFFConversionHelper::CONVERT_PROGRAM = QStringLiteral("tiff2rgba");
const QString TIFFConversionHelper::RGBA_FILE_NAME = QStringLiteral("out.tiff");

TIFFConversionHelper::TIFFConversionHelper(QObject* parent)
    : ConversionHelper(parent)
{ }

QString TIFFConversionHelper::getInfoProgram() const
{
    return ExternalProgramUtils::programPath(INFO_PROGRAM);
}

QString TIFFConversionHelper::getConvertProgram() const
{
    return ExternalProgramUtils::programPath(CONVERT_PROGRAM);
}

QString TIFFConversionHelper::prepareInput(const QString& inputFile, const QString& outputFolder)
{
    return cleanTIFFFile(inputFile, outputFolder);
}

QString TIFFConversionHelper::cleanTIFFFile(const QString& tiffPath, const QString& outputFolder)
{
    // An empty path stays empty, and the probe is given it as it is.
    const QString absolute = tiffPath.isEmpty() ? tiffPath : QDir().absoluteFilePath(tiffPath);
    bool yCbCr = false;
    if (!probeYCbCr(absolute, &yCbCr) || isCancelled()) {
        logger().warn(QStringLiteral("Could not probe %1").arg(tiffPath));
        return QString();
    }
    // No YCbCr pages: the original file, by its absolute path, is converted directly.
    if (!yCbCr)
        return absolute;

    // The name is fixed, so each YCbCr input rewritten into the same folder replaces the copy
    // written before it.
    const QString rgba = QDir(outputFolder).absoluteFilePath(RGBA_FILE_NAME);
    const ExternalProcess::Result converted = converter()->run(getConvertProgram(),
        { QStringLiteral("-c"), QStringLiteral("none"), absolute, rgba }, QString(),
        QProcess::MergedChannels, nullptr);
    if (!converted.started || converted.crashed || isCancelled()) {
        logger().warn(QStringLiteral("Could not rewrite %1 as RGBA").arg(tiffPath));
        return QString();
    }
    return rgba;
}

bool TIFFConversionHelper::probeYCbCr(const QString& tiffPath, bool* yCbCr)
{
    // The probe describes every page: look for the mark as its text passes instead of
    // keeping all of it.
    QByteArray tail;
    const ExternalProcess::Result probe = converter()->run(getInfoProgram(), { tiffPath },
        QString(), QProcess::MergedChannels, [&tail, yCbCr](const QByteArray& output) {
            // Only the last mark-length bytes are carried over, so a mark split between two chunks
            // ("Photometric Interp" ending one, "retation: YCbCr" starting the next) is still
            // found. Once found, the flag stays true.
            tail += output;
            *yCbCr = *yCbCr || tail.contains(YCBCR_MARK);
            tail = tail.right(YCBCR_MARK.size());
        });
    return probe.started && !probe.crashed;
}

} // namespace TIFF
} // namespace Velbin
