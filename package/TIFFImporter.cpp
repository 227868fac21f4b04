#include "package/TIFFImporter.h"

#include "foundation/ImageUtils.h"
#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "package/ConverterProcess.h"
#include "package/TIFFSplitter.h"

WQ_DECLARE_LOGGER("TIFFImporter")

namespace Velbin {
namespace TIFF {

TIFFImporter::TIFFImporter(QObject* parent)
    : QObject(parent)
    , m_temporaryFolder(QFileUtils::createTempDir(QStringLiteral("tiffimport")))
    , m_splitter(new TIFFSplitter(this))
{
    connect(m_splitter, &TIFFConversionHelper::conversionMessageReady, this,
        &TIFFImporter::emitImportMessage);
    connect(
        this, &TIFFImporter::importCancelled, m_splitter, &TIFFConversionHelper::cancelConversion);
}

TIFFImporter::~TIFFImporter()
{
    removeTemporaryFolder();
}

bool TIFFImporter::importImages(const QString& tiffPath, QStringList& images)
{
    // Without a folder of its own the splitter would write into whatever folder is current.
    const int result
        = m_temporaryFolder.isNull() ? 1 : m_splitter->convertFile(tiffPath, m_temporaryFolder);
    if (result != 0 || m_splitter->isCancelled()) {
        if (m_splitter->isCancelled())
            removeTemporaryFolder();
        logger().warn(QStringLiteral("TIFF import of %1 ended with %2").arg(tiffPath).arg(result));
        emit emitImportMessage(tr("TIFF Image Extraction failed"));
        return false;
    }
    // The RGBA copy of a YCbCr file ("out.tiff") matches neither pattern.
    images << ConverterProcess::outputFiles(m_temporaryFolder,
        { QStringLiteral("xa*.") + ImageUtils::TIFF_EXTENSION,
            QStringLiteral("*.") + ImageUtils::TIF_EXTENSION });
    return true;
}

void TIFFImporter::removeTemporaryFolder()
{
    if (!m_temporaryFolder.isNull() && QFileUtils::exists(m_temporaryFolder))
        QFileUtils::removeDir(m_temporaryFolder);
}

} // namespace TIFF
} // namespace Velbin
