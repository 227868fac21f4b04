/*
 * Gives the image conversion thread a PDF importer and passes on, through that importer, how many
 * pages to render.
 */
#include "package/PDFImageConversionThread.h"

#include "package/PDFImporter.h"

namespace Velbin {
namespace PDF {

PDFImageConversionThread::PDFImageConversionThread(const QString& pdfPath, QObject* parent)
    : ImageConversionThread(pdfPath, new PDFImporter, parent)
{ }

void PDFImageConversionThread::setPagesToConvert(int pages)
{
    getImporter()->setPagesToImport(pages);
}

PDFImporter* PDFImageConversionThread::getImporter() const
{
    // The cast rests on the constructor handing the base a PDFImporter.
    return static_cast<PDFImporter*>(ImageConversionThread::getImporter());
}

} // namespace PDF
} // namespace Velbin
