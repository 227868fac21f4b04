#include "package/ConvertingImporter.h"

#include "foundation/Logger.h"
#include "foundation/QFileUtils.h"
#include "package/ConversionHelper.h"
#include "package/ConverterProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

WQ_DECLARE_LOGGER("ConvertingImporter")

namespace Velbin {

const QString ConvertingImporter::PAGE_NAME_PREFIX = QStringLiteral("page");

ConvertingImporter::ConvertingImporter(
    const QString& folderPrefix, ConversionHelper* helper, QObject* parent)
    : QObject(parent)
    , m_temporaryFolder(QFileUtils::createTempDir(folderPrefix))
    , m_helper(helper)
{
    m_helper->setParent(this);
    connect(m_helper, &ConversionHelper::conversionMessageReady, this,
        &ConvertingImporter::emitImportMessage);
    connect(
        this, &ConvertingImporter::importCancelled, m_helper, &ConversionHelper::cancelConversion);
}

ConvertingImporter::~ConvertingImporter()
{
    removeTemporaryFolder();
}

bool ConvertingImporter::importImages(const QString& filePath, QStringList& images)
{
    // Without a folder of its own the converter would write into whatever folder is current.
    const int result
        = m_temporaryFolder.isNull() ? 1 : m_helper->convertFile(filePath, m_temporaryFolder);
    if (result != 0 || m_helper->isCancelled()) {
        if (m_helper->isCancelled())
            removeTemporaryFolder();
        logger().warn(QStringLiteral("Import of %1 ended with %2").arg(filePath).arg(result));
        emit emitImportMessage(failureMessage());
        return false;
    }
    images << withSafeNames(ConverterProcess::outputFiles(m_temporaryFolder, pagePatterns()));
    return true;
}

void ConvertingImporter::removeTemporaryFolder()
{
    if (!m_temporaryFolder.isNull() && QFileUtils::exists(m_temporaryFolder))
        QFileUtils::removeDir(m_temporaryFolder);
}

QStringList ConvertingImporter::withSafeNames(const QStringList& files)
{
    QStringList renamed;
    for (const QString& file : files) {
        const QFileInfo info(file);
        const QString name = info.fileName();
        if (!name.isEmpty() && name.at(0).isLetterOrNumber()) {
            renamed << file;
            continue;
        }
        // "-01.ppm" becomes "page-01.ppm"; a name the converter also wrote gets a number.
        QString target = info.dir().filePath(PAGE_NAME_PREFIX + name);
        for (int counter = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++counter)
            target = info.dir().filePath(PAGE_NAME_PREFIX + QString::number(counter) + name);
        if (QFile::rename(file, target)) {
            renamed << target;
        } else {
            logger().warn(QStringLiteral("Could not rename %1 to %2").arg(file, target));
            renamed << file;
        }
    }
    return renamed;
}

} // namespace Velbin
