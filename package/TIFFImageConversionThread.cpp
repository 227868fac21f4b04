/*
 * Gives the generic conversion thread a new TIFF importer and hands that importer back with its
 * own type.
 */
#include "package/TIFFImageConversionThread.h"

#include "package/TIFFImporter.h"

namespace Velbin {
namespace TIFF {

TIFFImageConversionThread::TIFFImageConversionThread(const QString& tiffPath, QObject* parent)
    : ImageConversionThread(tiffPath, new TIFFImporter, parent)
{ }

TIFFImporter* TIFFImageConversionThread::getImporter() const
{
    // The static cast relies on the constructor having passed a TIFFImporter.
    return static_cast<TIFFImporter*>(ImageConversionThread::getImporter());
}

} // namespace TIFF
} // namespace Velbin
