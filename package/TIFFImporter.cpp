#include "package/TIFFImporter.h"

#include "foundation/ImageUtils.h"
#include "package/TIFFSplitter.h"

namespace Velbin {
namespace TIFF {

TIFFImporter::TIFFImporter(QObject* parent)
    : ConvertingImporter(QStringLiteral("tiffimport"), new TIFFSplitter, parent)
{ }

QString TIFFImporter::failureMessage() const
{
    return tr("TIFF Image Extraction failed");
}

QStringList TIFFImporter::pagePatterns() const
{
    // The RGBA copy of a YCbCr file ("out.tiff") matches neither pattern.
    return { QStringLiteral("xa*.") + ImageUtils::TIFF_EXTENSION,
        QStringLiteral("*.") + ImageUtils::TIF_EXTENSION };
}

} // namespace TIFF
} // namespace Velbin
