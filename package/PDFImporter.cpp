/*
 * A converting importer whose helper is the PDF-to-PPM renderer and whose pages are the PPM files
 * that renderer writes.
 */
#include "package/PDFImporter.h"

#include "foundation/ImageUtils.h"
#include "package/PDFToPPMHelper.h"

namespace Velbin {
namespace PDF {

PDFImporter::PDFImporter(QObject* parent)
    : ConvertingImporter(QStringLiteral("pdfimport"), new PDFToPPMHelper, parent)
    , m_pagesToImport(-1)
{ }

void PDFImporter::setPagesToImport(int pages)
{
    m_pagesToImport = pages;
    // The count goes on to the helper, which turns it into the renderer's page range; the cast
    // holds because the constructor passes a PDFToPPMHelper.
    static_cast<PDFConversionHelper*>(helper())->setNumberOfPagesToConvert(pages);
}

QString PDFImporter::failureMessage() const
{
    return tr("PDF Image Extraction failed");
}

QStringList PDFImporter::pagePatterns() const
{
    // The file pattern by which the renderer's page images are told apart.
    return { QStringLiteral("*.") + ImageUtils::PPM_EXTENSION };
}

} // namespace PDF
} // namespace Velbin
