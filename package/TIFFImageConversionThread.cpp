#include "package/TIFFImageConversionThread.h"

#include "package/TIFFImporter.h"

namespace Velbin {
namespace TIFF {

TIFFImageConversionThread::TIFFImageConversionThread(const QString& tiffPath, QObject* parent)
    : ImageConversionThread(tiffPath, parent)
    , m_importer(new TIFFImporter(this))
{
    connect(m_importer, &TIFFImporter::emitImportMessage, this,
        &ImageConversionThread::emitImageConversionMessage);
}

TIFFImageConversionThread::~TIFFImageConversionThread()
{
    stopAndWait();
}

bool TIFFImageConversionThread::importImages(const QString& filePath, QStringList& images)
{
    return m_importer->importImages(filePath, images);
}

void TIFFImageConversionThread::cancelImport()
{
    emit m_importer->importCancelled();
}

void TIFFImageConversionThread::discardImages()
{
    m_importer->removeTemporaryFolder();
}

} // namespace TIFF
} // namespace Velbin
