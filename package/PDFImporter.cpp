#include "package/PDFImporter.h"

#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "package/ConverterProcess.h"
#include "package/PDFToPPMHelper.h"

WQ_DECLARE_LOGGER("PDFImporter")

namespace Velbin {
namespace PDF {

PDFImporter::PDFImporter(QObject* parent)
    : QObject(parent)
    , m_temporaryFolder(QFileUtils::createTempDir(QStringLiteral("pdfimport")))
    , m_helper(new PDFToPPMHelper(this))
    , m_pagesToImport(-1)
{
    connect(m_helper, &PDFConversionHelper::conversionMessageReady, this,
        &PDFImporter::emitImportMessage);
    connect(this, &PDFImporter::importCancelled, m_helper, &PDFConversionHelper::cancelConversion);
}

PDFImporter::~PDFImporter()
{
    removeTemporaryFolder();
}

bool PDFImporter::importImages(const QString& pdfPath, QStringList& images)
{
    // Without a folder of its own the renderer would write into whatever folder is current.
    const int result
        = m_temporaryFolder.isNull() ? 1 : m_helper->convertFile(pdfPath, m_temporaryFolder);
    if (result != 0 || m_helper->isCancelled()) {
        if (m_helper->isCancelled())
            removeTemporaryFolder();
        logger().warn(QStringLiteral("PDF import of %1 ended with %2").arg(pdfPath).arg(result));
        emit emitImportMessage(tr("PDF Image Extraction failed"));
        return false;
    }
    images << ConverterProcess::outputFiles(
        m_temporaryFolder, { QStringLiteral("*.") + ImageUtils::PPM_EXTENSION });
    return true;
}

void PDFImporter::setPagesToImport(int pages)
{
    m_pagesToImport = pages;
    m_helper->setNumberOfPagesToConvert(pages);
}

void PDFImporter::removeTemporaryFolder()
{
    if (!m_temporaryFolder.isNull() && QFileUtils::exists(m_temporaryFolder))
        QFileUtils::removeDir(m_temporaryFolder);
}

} // namespace PDF
} // namespace Velbin
