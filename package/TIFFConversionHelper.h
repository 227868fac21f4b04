#ifndef STORIOLA_PACKAGE_TIFFCONVERSIONHELPER_H
#define STORIOLA_PACKAGE_TIFFCONVERSIONHELPER_H

#include "package/ConversionHelper.h"

namespace Velbin {
namespace TIFF {

// A converter runner for TIFF files (see ConversionHelper) that makes sure the converter gets
// a file it can read: a TIFF whose pages are stored as YCbCr is first rewritten as an RGBA
// copy ("out.tiff" in the output folder), and the copy is converted instead. A cancel may
// also come while the file is probed or rewritten.
class TIFFConversionHelper : public ConversionHelper
{
    Q_OBJECT

public:
    explicit TIFFConversionHelper(QObject* parent = nullptr);

    // The probe that tells the photometric interpretation, and the RGBA rewriter.
    QString getInfoProgram() const;
    QString getConvertProgram() const;
    // The file to convert: the TIFF itself, or its RGBA copy in the output folder; a null
    // string when the probe or the rewriter could not be run to its end.
    QString cleanTIFFFile(const QString& tiffPath, const QString& outputFolder);

    static const QString INFO_PROGRAM;
    static const QString CONVERT_PROGRAM;
    static const QString RGBA_FILE_NAME;

protected:
    QString prepareInput(const QString& inputFile, const QString& outputFolder) override;

private:
    // Whether the probe ran to its end; yCbCr tells whether it found YCbCr pages.
    bool probeYCbCr(const QString& tiffPath, bool* yCbCr);
};

} // namespace TIFF
} // namespace Velbin

#endif
