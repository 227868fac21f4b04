#include "package/PDFImageConversionThread.h"

#include "package/PDFImporter.h"

namespace Velbin {
namespace PDF {

PDFImageConversionThread::PDFImageConversionThread(const QString& pdfPath, QObject* parent)
    : ImageConversionThread(pdfPath, parent)
    , m_importer(new PDFImporter(this))
{
    connect(m_importer, &PDFImporter::emitImportMessage, this,
        &ImageConversionThread::emitImageConversionMessage);
}

PDFImageConversionThread::~PDFImageConversionThread()
{
    stopAndWait();
}

void PDFImageConversionThread::setPagesToConvert(int pages)
{
    m_importer->setPagesToImport(pages);
}

bool PDFImageConversionThread::importImages(const QString& filePath, QStringList& images)
{
    return m_importer->importImages(filePath, images);
}

void PDFImageConversionThread::cancelImport()
{
    emit m_importer->importCancelled();
}

void PDFImageConversionThread::discardImages()
{
    m_importer->removeTemporaryFolder();
}

} // namespace PDF
} // namespace Velbin
